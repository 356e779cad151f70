#pragma once
// Java strings as the library reads them.
#include <jni.h>

#include <string>

namespace jnistrings {

// UTF-8; "" for null (and for a string the VM cannot give, its exception cleared).
inline std::string toString(JNIEnv* env, jstring s) {
    if (!s) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    if (!chars) {
        env->ExceptionClear();
        return {};
    }
    std::string out(chars);
    env->ReleaseStringUTFChars(s, chars);
    return out;
}

}  // namespace jnistrings
