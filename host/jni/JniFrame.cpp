// The JNI library's frame and host set-up (class com.quillmoth.velvetparlor.engine.VelvetRenderer).
#include "JniFrame.h"

#include <filesystem>
#include <memory>
#include <string>

#include "JniStrings.h"
#include "NativeBridge.h"
#include "core/Director.h"
#include "core/Log.h"
#include "platform/Platform.h"
#include "render/gles/Gles2Renderer.h"

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace jniframe {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
JavaVM* g_vm = nullptr;

engine::Gles2Renderer& gles() {
    static auto* r = new engine::Gles2Renderer;  // lives as long as the library: the host owns the context
    return *r;
}

// The host's sink: an object with a method `void line(String)`, held by a global reference.
jobject g_sink = nullptr;
jmethodID g_sinkLine = nullptr;

JNIEnv* envOfThisThread() {
    if (!g_vm) return nullptr;
    JNIEnv* e = nullptr;
    if (g_vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_4) == JNI_OK) return e;
    // A decoding thread: attached for good, as a daemon, so it never holds the VM open.
    if (g_vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&e), nullptr) == JNI_OK) return e;
    return nullptr;
}

void toJavaSink(const char* line) {
    JNIEnv* e = envOfThisThread();
    if (!e || !g_sink || e->ExceptionCheck()) return;  // a pending exception forbids calling Java
    jstring text = e->NewStringUTF(line);
    if (text) {
        e->CallVoidMethod(g_sink, g_sinkLine, text);
        e->DeleteLocalRef(text);
    }
    if (e->ExceptionCheck()) e->ExceptionClear();  // a sink that throws loses its line, nothing else
}

void defaultSink() {
#ifdef __ANDROID__
    engine::setLogSink([](const char* line) { __android_log_write(ANDROID_LOG_INFO, "velvet", line); });
#else
    engine::setLogSink({});
#endif
}

}  // namespace

void setVm(JavaVM* vm) {
    g_vm = vm;
    defaultSink();
}

bool init(JNIEnv* env, int width, int height) {
    const std::string& res = engine::platform::resourceDir();
    std::error_code ec;
    if (!std::filesystem::is_directory(res, ec)) {
        const std::string why = "the resources folder \"" + res + "\" does not exist";
        engine::log("nativeInit: %s", why.c_str());
        if (jclass c = env->FindClass("java/lang/IllegalStateException")) env->ThrowNew(c, why.c_str());
        return false;
    }
    host::rendererInitialised(width, height);
    gles().contextLost();
    return true;
}

void render() {
    auto& director = engine::Director::instance();
    engine::Gles2Renderer& r = gles();
    const engine::Size px = director.frameSize();
    const bool drawing = r.beginFrame(int(px.width), int(px.height));
    if (drawing) r.makeCurrent();
    director.setRenderer(drawing ? &r : nullptr);
    director.mainLoop(kFrame);
    // In the background nothing advances, but the surface still shows the paused scene.
    if (drawing && !director.isAnimating()) director.drawScene(r);
    r.endFrame();
}

}  // namespace jniframe

extern "C" {

// Before nativeInit: where the resources are read, where the game may write, the device language. An
// empty or null string keeps that default ("Resources" in the working folder, the user's data folder, the
// locale).
JNIEXPORT void JNICALL Java_com_quillmoth_velvetparlor_engine_VelvetRenderer_nativeSetHost(JNIEnv* env, jclass,
                                                                                           jstring resources,
                                                                                           jstring writable,
                                                                                           jstring language) {
    using namespace engine::platform;
    if (std::string s = jnistrings::toString(env, resources); !s.empty()) setResourceDir(s);
    if (std::string s = jnistrings::toString(env, writable); !s.empty()) setWritableDir(s);
    if (std::string s = jnistrings::toString(env, language); !s.empty()) setDeviceLanguage(s);
}

// Log lines go to `sink.line(String)`; null: back to the default.
JNIEXPORT void JNICALL Java_com_quillmoth_velvetparlor_engine_VelvetRenderer_nativeSetLogSink(JNIEnv* env, jclass,
                                                                                              jobject sink) {
    engine::setLogSink({});
    if (jniframe::g_sink) env->DeleteGlobalRef(jniframe::g_sink);
    jniframe::g_sink = nullptr;
    jniframe::g_sinkLine = nullptr;
    if (!sink) {
        jniframe::defaultSink();
        return;
    }
    jclass c = env->GetObjectClass(sink);
    jmethodID line = c ? env->GetMethodID(c, "line", "(Ljava/lang/String;)V") : nullptr;
    if (c) env->DeleteLocalRef(c);
    if (!line) {
        env->ExceptionClear();
        jniframe::defaultSink();
        engine::log("nativeSetLogSink: the sink has no method line(String): lines stay where they went");
        return;
    }
    jniframe::g_sink = env->NewGlobalRef(sink);
    jniframe::g_sinkLine = line;
    engine::setLogSink(jniframe::toJavaSink);
}

}  // extern "C"
