#pragma once
// The host-call layer over JNI: every call finds the class and the method afresh, as the host may replace
// them, and clears any Java exception a failed lookup or a throwing host method leaves pending.
#include <jni.h>

#include "HostCalls.h"

namespace host {

class JniHostCalls : public HostCallLayer {
public:
    explicit JniHostCalls(JavaVM* vm) : vm_(vm) {}
    bool callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                    const std::vector<std::string>& args, HostObject* result) override;
    bool callInstance(const HostObject& object, const std::string& classPath, const std::string& method,
                      const std::string& signature, const std::vector<std::string>& args) override;

private:
    JNIEnv* env() const;
    JavaVM* vm_;
};

}  // namespace host
