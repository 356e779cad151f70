#pragma once
// Named notifications on the engine's thread. Observers are keyed by an owner, which removes them
// (removeObserver) before it goes away.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class NotificationCenter {
public:
    static NotificationCenter& instance();
    using Fn = std::function<void()>;
    void addObserver(const void* owner, const std::string& name, Fn fn);
    void removeObserver(const void* owner);
    // Also a "notification" trace event, so tests and QA scripts see it.
    void post(const std::string& name);
    void clear() { observers_.clear(); }

private:
    struct Observer {
        const void* owner;
        std::string name;
        Fn fn;
    };
    std::vector<Observer> observers_;
};

}  // namespace engine
