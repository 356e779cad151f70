/*
 * Calls Java methods named by class path, method name and signature, either static or on an object
 * kept from an earlier call. Both entry points get the thread's JNIEnv, look up the class and
 * method, turn the strings into Java arguments and make the call its return type allows. False
 * means the method was not called; true means it was, even if it threw, which is only logged.
 * Local references are collected as they are made and deleted on every way out.
 */
#include "JniHostCalls.h"

#include "core/Log.h"

namespace host {

namespace {

// A pending exception makes the next JNI call abort the process: never leave one behind.
bool clearException(JNIEnv* e) {
    if (!e->ExceptionCheck()) return false;
    e->ExceptionClear();
    return true;
}

// Local references made for one call, released when it ends.
class LocalRefs {
public:
    explicit LocalRefs(JNIEnv* e) : e_(e) {}
    // On a thread attached from native code no return to Java frees local references, so they
    // would pile up until it detaches. DeleteLocalRef is allowed even with an exception pending.
    ~LocalRefs() {
        for (jobject o : refs_) e_->DeleteLocalRef(o);
    }
    template <class T>
    T keep(T o) {
        if (o) refs_.push_back(o);
        return o;
    }

private:
    JNIEnv* e_;
    std::vector<jobject> refs_;
};

// The game only passes strings; anything else in a signature is not ours to call.
bool buildArgs(JNIEnv* e, LocalRefs& refs, const std::string& sig, const std::vector<std::string>& args,
               std::vector<jvalue>& out) {
    const size_t close = sig.find(')');
    if (sig.empty() || sig[0] != '(' || close == std::string::npos) return false;
    // The '(' at 0 puts close at 1 or later, so close - 1 can't wrap. "()V" gives empty params and
    // a count of 0; two strings give 36 characters, 18 each, and a count of 2.
    const std::string params = sig.substr(1, close - 1);
    size_t count = 0;
    for (size_t pos = 0; pos < params.size();) {
        static const std::string kString = "Ljava/lang/String;";
        if (params.compare(pos, kString.size(), kString) != 0) return false;
        pos += kString.size();
        ++count;
    }
    // The Call...A functions take no length and read as many values as the signature declares, so
    // a shorter list would be read past its end.
    if (count != args.size()) return false;
    for (const auto& a : args) {
        jvalue v;
        v.l = refs.keep(e->NewStringUTF(a.c_str()));
        if (!v.l) {
            clearException(e);
            return false;
        }
        out.push_back(v);
    }
    return true;
}

// Needs the ')' that buildArgs has checked for: npos + 1 wraps to 0 and would give the signature's
// first letter.
char returnKind(const std::string& sig) {
    const size_t close = sig.find(')');
    return close + 1 < sig.size() ? sig[close + 1] : '?';
}

}  // namespace

// GetEnv fails on a thread the VM doesn't know yet, and attaching it then supplies the JNIEnv.
JNIEnv* JniHostCalls::env() const {
    if (!vm_) return nullptr;
    JNIEnv* e = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_4) == JNI_OK) return e;
    if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) == JNI_OK) return e;
    return nullptr;
}

bool JniHostCalls::callStatic(const std::string& classPath, const std::string& method,
                              const std::string& signature, const std::vector<std::string>& args,
                              HostObject* result) {
    JNIEnv* e = env();
    if (!e) return false;
    LocalRefs refs(e);
    jclass cls = refs.keep(e->FindClass(classPath.c_str()));
    if (clearException(e) || !cls) return false;  // clear first: a failed lookup leaves an error pending
    jmethodID m = e->GetStaticMethodID(cls, method.c_str(), signature.c_str());
    if (clearException(e) || !m) return false;
    std::vector<jvalue> jargs;
    if (!buildArgs(e, refs, signature, args, jargs)) return false;
    const jvalue* argv = jargs.empty() ? nullptr : jargs.data();
    switch (returnKind(signature)) {
        case 'V':
            e->CallStaticVoidMethodA(cls, m, argv);
            break;
        case 'L': {
            jobject o = refs.keep(e->CallStaticObjectMethodA(cls, m, argv));
            if (clearException(e)) {
                engine::log("host: %s.%s threw", classPath.c_str(), method.c_str());
                // The call was made, so this is true, with *result left as it was.
                return true;
            }
            if (result && o) {
                JavaVM* vm = vm_;
                // The local reference dies with refs, so the HostObject gets a global one. Its
                // deleter asks for a JNIEnv afresh, as it may run on another thread than e's.
                jobject global = e->NewGlobalRef(o);
                *result = HostObject(global, [vm](void* p) {
                    JNIEnv* env = nullptr;
                    if (vm && vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK)
                        env->DeleteGlobalRef(static_cast<jobject>(p));
                });
            }
            return true;
        }
        // Other return types, such as 'Z' or '[', are refused before anything is called.
        default:
            return false;
    }
    if (clearException(e)) engine::log("host: %s.%s threw", classPath.c_str(), method.c_str());
    return true;
}

// The method is looked up in classPath, not in the object's own class, so the object must be an
// instance of it.
bool JniHostCalls::callInstance(const HostObject& object, const std::string& classPath, const std::string& method,
                                const std::string& signature, const std::vector<std::string>& args) {
    JNIEnv* e = env();
    if (!e || !object) return false;
    LocalRefs refs(e);
    jclass cls = refs.keep(e->FindClass(classPath.c_str()));
    if (clearException(e) || !cls) return false;  // clear first: a failed lookup leaves an error pending
    jmethodID m = e->GetMethodID(cls, method.c_str(), signature.c_str());
    if (clearException(e) || !m) return false;
    std::vector<jvalue> jargs;
    // buildArgs comes first because returnKind relies on its check of the signature.
    if (!buildArgs(e, refs, signature, args, jargs) || returnKind(signature) != 'V') return false;
    e->CallVoidMethodA(static_cast<jobject>(object.get()), m, jargs.empty() ? nullptr : jargs.data());
    if (clearException(e)) engine::log("host: %s.%s threw", classPath.c_str(), method.c_str());
    return true;
}

}  // namespace host
