#pragma once
// Delivers the host's touches and back key at the start of each frame: first to targeted single-touch
// receivers by priority, then to the touch sets of enabled layers.
//
// The dispatcher installs itself as the director's input source the first time instance() is called
// (every layer calls it when it is created, so a game never has to); install() does it again explicitly,
// for a host that swapped input sources.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "core/Director.h"
#include "core/Touch.h"

namespace engine {

class Layer;
class Node;

// A targeted receiver claims a touch by answering true on began; it then gets that touch's moves and end.
// A receiver that is destroyed unregisters itself.
class TouchReceiver {
public:
    virtual ~TouchReceiver();
    // The node that draws what the receiver takes touches for, if any: among receivers of one priority, the
    // one drawn on top is asked first.
    virtual const Node* touchNode() const { return nullptr; }
    virtual bool onTouchBegan(Touch* touch) = 0;
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch* t) { onTouchEnded(t); }
};

class TouchDispatcher : public InputSource {
public:
    static TouchDispatcher& instance();
    void install();

    // Touch sets of layers, ordered by the layer's touch priority (lower first), then by registration.
    void addLayer(Layer* layer);
    void removeLayer(Layer* layer);
    // A lower priority is asked first. Among equal priorities, receivers whose nodes are in the running scene
    // go from the one drawn last (on top) to the one drawn first, so a touch reaches what is seen there; the
    // others keep their places in order of registration. Adding a receiver that is already registered changes
    // nothing. Changes made while a touch is dispatched count from the next touch.
    void addTargeted(TouchReceiver* r, int priority, bool swallows);
    void removeTargeted(TouchReceiver* r);
    bool isTargeted(const TouchReceiver* r) const;
    // Layers that take the back key, in order of registration.
    void addKeypad(Layer* layer);
    void removeKeypad(Layer* layer);

    // Host side: surface pixels, top-left origin. Safe to call from another thread; the events are converted
    // to canvas coordinates and delivered in order on the next frame.
    void queueTouchBegan(int id, Vec2 surfacePx);
    void queueTouchMoved(int id, Vec2 surfacePx);
    void queueTouchEnded(int id, Vec2 surfacePx);
    void queueTouchCancelled(int id, Vec2 surfacePx);
    void queueBackKey();

    // Touches are dropped while this is off, and while the director runs a scene transition.
    void setDispatchEvents(bool on) { dispatchEvents_ = on; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    void deliverPending() override;
    void sceneChanged() override;
    // Forgets every registration, queued event and touch (tests start clean).
    void reset();

    size_t activeTouchCount() const { return touches_.size(); }
    // The targeted receivers in the order a touch that began now would ask them, each with its swallow flag.
    std::vector<std::pair<const TouchReceiver*, bool>> askingOrder() const;
    const Touch* activeTouch(int id) const;

private:
    TouchDispatcher() = default;

    enum class Phase { Began, Moved, Ended, Cancelled, Back };
    struct Event {
        Phase phase;
        int id;
        Vec2 px;  // in canvas points, converted when queued
    };
    // Entries are shared so that a dispatch can walk a snapshot; unregistering clears the pointer, which
    // the walk checks before every call.
    struct Targeted {
        TouchReceiver* receiver;
        int priority;
        bool swallows;
        std::vector<int> claimed;
    };
    struct LayerEntry {
        Layer* layer;
        int priority;
    };

    void queue(Phase phase, int id, Vec2 px);
    void deliver(Phase phase, const std::vector<Event>& run);
    void dispatch(Phase phase, const std::vector<Touch*>& touches);
    std::vector<std::shared_ptr<Targeted>> inAskingOrder() const;
    void deliverBack();
    bool accepting() const;

    std::vector<std::shared_ptr<Targeted>> targeted_;
    std::vector<std::shared_ptr<LayerEntry>> layers_;
    std::vector<std::shared_ptr<LayerEntry>> keypad_;
    std::map<int, std::unique_ptr<Touch>> touches_;
    std::vector<std::unique_ptr<Touch>> dropped_;
    mutable std::mutex queueMutex_;
    std::vector<Event> queue_;
    bool dispatchEvents_ = true;
};

}  // namespace engine
