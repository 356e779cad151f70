#include "core/Scheduler.h"

#include <algorithm>

#include "core/Node.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-5;
}

void Scheduler::schedule(Node* target, const std::string& name, Fn fn, Kind kind, float interval,
                         unsigned repeat, float delay) {
    unschedule(target, name);  // the same name again restarts the timer
    auto t = std::make_unique<Timer>();
    t->target = target;
    t->name = name;
    t->fn = std::move(fn);
    t->kind = kind;
    t->interval = interval < 0 ? 0 : interval;
    t->delay = delay < 0 ? 0 : delay;
    t->repeat = kind == Kind::Once ? 0 : repeat;
    t->createdFrame = frame_;
    timers_.push_back(std::move(t));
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
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const auto& t) { return !t->dead && t->target == target && t->name == name; });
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
        double due = t->fired == 0 ? t->delay + (t->kind == Kind::Once ? 0 : t->interval) : t->interval;
        while (!t->dead && t->elapsed >= due - kTimeEpsilon) {
            t->elapsed = std::max(0.0, t->elapsed - due);
            ++t->fired;
            const bool last = t->kind == Kind::Once ||
                              (t->repeat != Node::kRepeatForever && t->fired > t->repeat);
            if (last) t->dead = true;
            Fn fn = t->fn;  // the callback may reschedule its own name
            fn(dt);
            if (t->dead || t->interval <= 0) break;  // a zero interval fires once a frame
            due = t->interval;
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
