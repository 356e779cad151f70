#include "DesktopHostCalls.h"

namespace host {

std::unique_ptr<DesktopHostCalls> DesktopHostCalls::withGameHandlers(std::function<void()> leave) {
    auto t = std::make_unique<DesktopHostCalls>();
    // The desktop has no ads and no promotion: every answer is the trace entry itself.
    const Handler nothing = [](const std::vector<std::string>&) { return HostObject(); };
    // `getAd` hands back the host instance that `adshow` is then called on.
    const Handler instance = [](const std::vector<std::string>&) { return std::make_shared<int>(0); };
    for (const char* m : {"showMore", "hideMore", "mainScreenTrue", "mainScreenFalse"})
        t->add(kHostClass, m, kSigInstance, nothing);
    // Only the back key of the first screens asks for the bare instance.
    t->add(kHostClass, "getInstance", kSigInstance, [instance, leave](const std::vector<std::string>& args) {
        if (leave) leave();
        return instance(args);
    });
    t->add(kHostClass, "getAd", kSigInstance, instance);
    t->add(kHostClass, "adshow", kSigVoid, nothing);
    t->add(kHostClass, "call_multilang", kSigString, nothing);
    t->add(kEngineActivityClass, "showInterstitialAd", kSigVoid, nothing);
    return t;
}

void DesktopHostCalls::add(const std::string& cls, const std::string& method, const std::string& sig, Handler h) {
    handlers_[Key{cls, method, sig}] = std::move(h);
}

void DesktopHostCalls::remove(const std::string& cls, const std::string& method, const std::string& sig) {
    handlers_.erase(Key{cls, method, sig});
}

bool DesktopHostCalls::callStatic(const std::string& cls, const std::string& method, const std::string& sig,
                                  const std::vector<std::string>& args, HostObject* result) {
    auto it = handlers_.find(Key{cls, method, sig});
    if (it == handlers_.end()) return false;
    // Calling an empty std::function throws, so an entry without a handler counts as found and
    // yields an empty object.
    HostObject r = it->second ? it->second(args) : HostObject();
    if (result) *result = std::move(r);
    return true;
}

bool DesktopHostCalls::callInstance(const HostObject& object, const std::string& cls, const std::string& method,
                                    const std::string& sig, const std::vector<std::string>& args) {
    if (!object) return false;
    // The handler does not receive the object, which lets static and instance methods share one
    // table.
    return callStatic(cls, method, sig, args, nullptr);
}

}  // namespace host
