#pragma once
// The layer through which the game calls into the host application: a class looked up by class path and a
// method by name and signature, on every call. A failed lookup makes the call a no-op. Every call is
// recorded as a "host_call" trace event.
#include <memory>
#include <string>
#include <vector>

namespace host {

// The host application's class and the engine's activity class on the platform side.
inline constexpr const char* kHostClass = "com/quillmoth/velvetparlor/velvetparlor";
inline constexpr const char* kEngineActivityClass = "com/quillmoth/velvetparlor/engine/VelvetActivity";
inline constexpr const char* kSigInstance = "()Lcom/quillmoth/velvetparlor/velvetparlor;";
inline constexpr const char* kSigVoid = "()V";
inline constexpr const char* kSigString = "(Ljava/lang/String;)V";

// A host object returned by a static call (only `getAd` returns one the game uses).
using HostObject = std::shared_ptr<void>;

class HostCallLayer {
public:
    virtual ~HostCallLayer() = default;
    // Static method; false when the class or the method is not there. `result` may be null.
    virtual bool callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                            const std::vector<std::string>& args, HostObject* result) = 0;
    // Instance method on an object a static call returned; false when it is not there.
    virtual bool callInstance(const HostObject& object, const std::string& classPath, const std::string& method,
                              const std::string& signature, const std::vector<std::string>& args) = 0;
};

// The layer in use: the one the host program installed (the JNI layer, the desktop table); until then one
// that finds nothing, so every call is a no-op.
HostCallLayer& hostCalls();
void setHostCallLayer(std::unique_ptr<HostCallLayer> layer);

// The calls the game makes: through the layer in use, traced.
bool callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                const std::vector<std::string>& args = {}, HostObject* result = nullptr);
bool callInstance(const HostObject& object, const std::string& classPath, const std::string& method,
                  const std::string& signature, const std::vector<std::string>& args = {});

}  // namespace host
