#include "core/Scheduler.h"

#include <algorithm>

#include "core/Node.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-5;
}

void Scheduler::schedule(Node* target, const std::string& name, Fn fn, Kind kind, float interval,
                         unsigned repeat, float delay) {
    const double step = interval < 0 ? 0 : interval;
    const unsigned calls = kind == Kind::Once ? 0 : repeat;
    if (Timer* t = pending(target, name); t && t->kind != Kind::EveryFrame && kind != Kind::EveryFrame) {
        // Not a restart: only what follows the next firing changes.
        t->fn = std::move(fn);
        t->kind = kind;
        t->interval = step;
        t->repeat = calls;
        t->fired = 0;  // the repeat count runs from the next firing
        return;
    }
    unschedule(target, name);  // a per-frame callback has no time left to keep
    auto t = std::make_unique<Timer>();
    t->target = target;
    t->name = name;
    t->fn = std::move(fn);
    t->kind = kind;
    t->interval = step;
    const double wait = delay < 0 ? 0 : delay;
    t->due = kind == Kind::Once ? wait : wait + step;
    t->repeat = calls;
    t->createdFrame = frame_;
    timers_.push_back(std::move(t));
}

Scheduler::Timer* Scheduler::pending(const Node* target, const std::string& name) const {
    for (const auto& t : timers_)
        if (!t->dead && t->target == target && t->name == name) return t.get();
    return nullptr;
}

void Scheduler::unschedule(Node* target, const std::string& name) {
    for (auto& t : timers_)
        if (!t->dead && t->target == target && t->name == name) t->dead = true;
}

void Scheduler::unscheduleAll(Node* target) {
    for (auto& t : timers_)
        if (t->target == target) t->dead = true;
}

bool Scheduler::isScheduled(const Node* target, const std::string& name) const {
    return pending(target, name) != nullptr;
}

void Scheduler::update(float dt) {
    const uint64_t frame = frame_;
    iterating_ = true;
    const size_t count = timers_.size();  // timers made by these callbacks wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        Timer* t = timers_[i].get();
        if (t->dead || !t->target->isRunning()) continue;
        if (t->createdFrame >= frame) continue;  // made during this frame: it starts counting next frame
        if (t->kind == Kind::EveryFrame) {
            t->fn(dt);
            continue;
        }
        t->elapsed += dt;
        while (!t->dead && t->elapsed >= t->due - kTimeEpsilon) {
            t->elapsed = std::max(0.0, t->elapsed - t->due);
            ++t->fired;
            const bool last = t->kind == Kind::Once ||
                              (t->repeat != Node::kRepeatForever && t->fired > t->repeat);
            if (last) t->dead = true;
            Fn fn = t->fn;  // the callback may reschedule its own name
            fn(dt);
            if (t->dead) break;
            t->due = t->interval;  // after the callback: an interval it set applies to this wait
            if (t->interval <= 0) break;  // a zero interval fires once a frame
        }
    }
    iterating_ = false;
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->dead; }),
                  timers_.end());
}

void Scheduler::clear() {
    timers_.clear();
    frame_ = 0;
}

size_t Scheduler::liveTimerCount() const {
    return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->dead; }));
}

}  // namespace engine
