/*
 * Sends host calls to the layer in use and records their outcome. The layer lives in a static that
 * starts as the desktop table and can be swapped through setHostCallLayer. The free functions
 * callStatic and callInstance forward to it, trace the call with its found flag, and return that
 * flag. The desktop table follows, with its default answers and its lookup.
 */
#include "HostCalls.h"

#include "core/Json.h"
#include "core/Trace.h"

namespace host {

namespace {
// Built on first use. It returns the owning pointer by reference so that setHostCallLayer can
// replace the layer in place.
std::unique_ptr<HostCallLayer>& current() {
    static std::unique_ptr<HostCallLayer> layer = DesktopHostCalls::withGameHandlers();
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

// The reference is good only until the next setHostCallLayer, which destroys the old layer, so
// fetch it again for each call.
HostCallLayer& hostCalls() { return *current(); }

void setHostCallLayer(std::unique_ptr<HostCallLayer> layer) {
    // A null layer is ignored, which keeps the dereference in hostCalls() valid.
    if (layer) current() = std::move(layer);
}

bool callStatic(const std::string& cls, const std::string& method, const std::string& sig,
                const std::vector<std::string>& args, HostObject* result) {
    const bool found = hostCalls().callStatic(cls, method, sig, args, result);
    // Traced after the call because found is known only then; events the handler itself traces
    // therefore come before this one.
    traceCall(cls, method, sig, args, found);
    return found;
}

bool callInstance(const HostObject& object, const std::string& cls, const std::string& method,
                  const std::string& sig, const std::vector<std::string>& args) {
    const bool found = hostCalls().callInstance(object, cls, method, sig, args);
    // With the desktop layer, a null object is recorded as found = false, just like an unknown
    // method.
    traceCall(cls, method, sig, args, found);
    return found;
}

// ---- desktop -----------------------------------------------------------------------------------

std::unique_ptr<DesktopHostCalls> DesktopHostCalls::withGameHandlers() {
    auto t = std::make_unique<DesktopHostCalls>();
    // The desktop has no ads and no promotion: every answer is the trace entry itself.
    const Handler nothing = [](const std::vector<std::string>&) { return HostObject(); };
    // `getAd` hands back the host instance that `adshow` is then called on.
    const Handler instance = [](const std::vector<std::string>&) { return std::make_shared<int>(0); };
    for (const char* m : {"showMore", "hideMore", "mainScreenTrue", "mainScreenFalse"})
        t->add(kHostClass, m, kSigInstance, nothing);
    t->add(kHostClass, "getInstance", kSigInstance, instance);
    t->add(kHostClass, "getAd", kSigInstance, instance);
    t->add(kHostClass, "adshow", kSigVoid, nothing);
    t->add(kHostClass, "call_multilang", kSigString, nothing);
    t->add(kEngineActivityClass, "showInterstitialAd", kSigVoid, nothing);
    return t;
}

void DesktopHostCalls::add(const std::string& cls, const std::string& method, const std::string& sig, Handler h) {
    // Adding under an existing key replaces the handler, so a default from withGameHandlers can be
    // overridden.
    handlers_[Key{cls, method, sig}] = std::move(h);
}

void DesktopHostCalls::remove(const std::string& cls, const std::string& method, const std::string& sig) {
    // Later calls with this key report not found; removing an absent key does nothing.
    handlers_.erase(Key{cls, method, sig});
}

bool DesktopHostCalls::callStatic(const std::string& cls, const std::string& method, const std::string& sig,
                                  const std::vector<std::string>& args, HostObject* result) {
    auto it = handlers_.find(Key{cls, method, sig});
    if (it == handlers_.end()) return false;
    HostObject r = it->second ? it->second(args) : HostObject();
    // A miss has already returned and left the caller's object untouched, while a hit overwrites
    // it even with an empty one.
    if (result) *result = std::move(r);
    return true;
}

bool DesktopHostCalls::callInstance(const HostObject& object, const std::string& cls, const std::string& method,
                                    const std::string& sig, const std::vector<std::string>& args) {
    if (!object) return false;
    // No result pointer is passed, so whatever the handler returns is discarded.
    return callStatic(cls, method, sig, args, nullptr);
}

}  // namespace host
