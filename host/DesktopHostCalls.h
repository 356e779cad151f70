#pragma once
// The desktop host's answers to the game's host calls.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "HostCalls.h"

namespace host {

// The desktop host: a table of handlers keyed by class path, method name and signature.
class DesktopHostCalls : public HostCallLayer {
public:
    using Handler = std::function<HostObject(const std::vector<std::string>& args)>;
    // With the answers of the desktop host to every call the game makes. `leave` answers the back key of the
    // splash and title screens, which on a phone leaves the game (the window closes; headless runs stay).
    static std::unique_ptr<DesktopHostCalls> withGameHandlers(std::function<void()> leave = {});

    void add(const std::string& classPath, const std::string& method, const std::string& signature, Handler h);
    void remove(const std::string& classPath, const std::string& method, const std::string& signature);
    bool callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                    const std::vector<std::string>& args, HostObject* result) override;
    bool callInstance(const HostObject& object, const std::string& classPath, const std::string& method,
                      const std::string& signature, const std::vector<std::string>& args) override;

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, Handler> handlers_;
};

}  // namespace host
