#pragma once
// Timers keyed by target node and name: one-shot, repeating and per-frame, fired in the order they were
// scheduled. A timer created during a frame starts counting from the next frame.
// Scheduling a name that is still pending on its target keeps the time left to its next firing: the new
// callback, interval and repeat count take over from that firing on, and the new delay is ignored. A caller
// that wants a restart unschedules first.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    using Fn = std::function<void(float)>;
    enum class Kind { Once, Repeat, EveryFrame };

    void schedule(Node* target, const std::string& name, Fn fn, Kind kind, float interval, unsigned repeat,
                  float delay);
    void unschedule(Node* target, const std::string& name);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, const std::string& name) const;
    // Called at the start of each frame, before input: timers made from then on belong to this frame.
    void beginFrame(uint64_t frame) { frame_ = frame; }
    void update(float dt);
    void clear();
    size_t liveTimerCount() const;

private:
    struct Timer;
    Timer* pending(const Node* target, const std::string& name) const;

    struct Timer {
        Node* target;
        std::string name;
        Fn fn;
        Kind kind;
        double interval;
        double due;            // from the last firing (or the start) to the next one
        unsigned repeat;       // calls after the first, or Node::kRepeatForever
        unsigned fired = 0;
        double elapsed = 0;    // since the last firing (or the start)
        uint64_t createdFrame;
        bool dead = false;
    };
    std::vector<std::unique_ptr<Timer>> timers_;
    uint64_t frame_ = 0;
    bool iterating_ = false;
};

}  // namespace engine
