/*
 * Keeps one flat list of observers and calls those registered under the posted name, in the order
 * they were added. The trace event goes out before the first observer runs.
 */
#include "core/NotificationCenter.h"

#include <algorithm>

#include "core/Trace.h"

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter c;
    return c;
}

void NotificationCenter::addObserver(const void* owner, const std::string& name, Fn fn) {
    observers_.push_back({owner, name, std::move(fn)});
}

void NotificationCenter::removeObserver(const void* owner) {
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [owner](const Observer& o) { return o.owner == owner; }),
                     observers_.end());
}

void NotificationCenter::post(const std::string& name) {
    trace("notification", Json::object({{"name", name}}));
    // Observers may remove themselves while notified: call a copy.
    std::vector<Observer> now = observers_;
    // An observer added by one of these calls is not in the copy, so it first hears the next post.
    for (auto& o : now)
        if (o.name == name && o.fn) o.fn();
}

}  // namespace engine
