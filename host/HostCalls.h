#pragma once
// The layer through which the game calls into the host application: a class looked up by class path and a
// method by name and signature, on every call. A failed lookup makes the call a no-op.
// Each call is recorded as a "host_call" trace event.
#include <memory>
#include <string>
#include <vector>

namespace host {

// A host object returned by a static call (only `getAd` returns one the game uses).
using HostObject = std::shared_ptr<void>;

class HostCallLayer {
public:
    virtual ~HostCallLayer() = default;
    // Static method; returns false when the class or the method is not there.
    virtual bool callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                            const std::vector<std::string>& args, HostObject* result) = 0;
    // Instance method on an object a static call returned.
    virtual bool callInstance(const HostObject& object, const std::string& classPath, const std::string& method,
                              const std::string& signature, const std::vector<std::string>& args) = 0;
};

// The layer in use: the JNI one once a virtual machine is known, the desktop table otherwise.
HostCallLayer& hostCalls();
void setHostCallLayer(std::unique_ptr<HostCallLayer> layer);

}  // namespace host
