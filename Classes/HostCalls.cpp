/*
 * Forwards calls by class, method and signature strings to one replaceable layer and records each
 * forwarded call in the trace. The free functions ask the current layer first and trace
 * afterwards, because the trace entry includes whether the call was found.
 */
#include "HostCalls.h"

#include "core/Json.h"
#include "core/Trace.h"

namespace host {

namespace {
// No host yet: nothing is found.
class NoHost : public HostCallLayer {
public:
    bool callStatic(const std::string&, const std::string&, const std::string&, const std::vector<std::string>&,
                    HostObject*) override {
        // The result object is left untouched, so a caller must check the return value before
        // reading it.
        return false;
    }
    bool callInstance(const HostObject&, const std::string&, const std::string&, const std::string&,
                      const std::vector<std::string>&) override {
        return false;
    }
};

// Returns the owning pointer by reference so the setter can replace it; the static local is built
// on first use, so it is never null.
std::unique_ptr<HostCallLayer>& current() {
    static std::unique_ptr<HostCallLayer> layer = std::make_unique<NoHost>();
    return layer;
}

void traceCall(const std::string& cls, const std::string& method, const std::string& sig,
               const std::vector<std::string>& args, bool found) {
    engine::Json a = engine::Json::array();
    for (const auto& s : args) a.push(s);
    engine::trace("host_call", engine::Json::object({{"class", cls},
                                                     {"method", method},
                                                     {"signature", sig},
                                                     {"args", a},
                                                     {"found", found}}));
}
}  // namespace

HostCallLayer& hostCalls() { return *current(); }

// A null layer is ignored and the current one stays. Otherwise the old layer is destroyed, which
// invalidates references obtained earlier from hostCalls().
void setHostCallLayer(std::unique_ptr<HostCallLayer> layer) {
    if (layer) current() = std::move(layer);
}

bool callStatic(const std::string& cls, const std::string& method, const std::string& sig,
                const std::vector<std::string>& args, HostObject* result) {
    const bool found = hostCalls().callStatic(cls, method, sig, args, result);
    traceCall(cls, method, sig, args, found);
    return found;
}

bool callInstance(const HostObject& object, const std::string& cls, const std::string& method,
                  const std::string& sig, const std::vector<std::string>& args) {
    const bool found = hostCalls().callInstance(object, cls, method, sig, args);
    traceCall(cls, method, sig, args, found);
    return found;
}

}  // namespace host
