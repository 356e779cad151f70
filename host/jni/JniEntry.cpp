// Native methods of the Java side: the library load, the engine's renderer and lifecycle entry points
// (class com.quillmoth.velvetparlor.engine.VelvetRenderer) and the host's bridge callbacks
// (class com.quillmoth.velvetparlor.AndroidJNI).
#include <jni.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "JniFrame.h"
#include "JniHostCalls.h"
#include "JniStrings.h"
#include "NativeBridge.h"
#include "core/Director.h"
#include "core/Log.h"
#include "input/TouchDispatcher.h"
#include "render/PhotoWriter.h"

namespace {

// Written by every renderer initialisation (a host may recreate its drawing thread), read on any thread.
std::atomic<bool> g_haveEngineThread{false};
// Holds an id that matches no running thread until nativeInit stores one. The flag is written
// after it, so a reader that sees true also finds a stored id.
std::atomic<std::thread::id> g_engineThread;

// Callbacks may arrive on any Java thread; the engine and the game state belong to the engine's thread.
void onEngineThread(std::function<void()> fn) {
    // Before the first nativeInit the flag is false, so everything is posted. On the engine's
    // thread fn runs at once and is finished when the caller goes on; from other threads the
    // caller can't count on that.
    if (g_haveEngineThread && std::this_thread::get_id() == g_engineThread.load()) {
        fn();
        return;
    }
    // A posted closure may run after the JNI call that made it has returned, so it must own what
    // it uses and hold no JNIEnv or jstring.
    engine::Director::instance().postToMainThread(std::move(fn));
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    host::setHostCallLayer(std::make_unique<host::JniHostCalls>(vm));
    jniframe::setVm(vm);
    return JNI_VERSION_1_4;
}

// ---- the engine's renderer ---------------------------------------------------------------------

JNIEXPORT void JNICALL Java_com_quillmoth_velvetparlor_engine_VelvetRenderer_nativeInit(JNIEnv* env, jclass, jint w,
                                                                                        jint h) {
    g_engineThread = std::this_thread::get_id();
    g_haveEngineThread = true;
    // A phone runs on the real clock: a photo is reported once written, no frame waits for it.
    engine::PhotoWriter::instance().setReportWhenWritten(true);
    jniframe::init(env, w, h);
}

JNIEXPORT void JNICALL Java_com_quillmoth_velvetparlor_engine_VelvetRenderer_nativeRender(JNIEnv*, jclass) {
    jniframe::render();
}

JNIEXPORT void JNICALL Java_com_quillmoth_velvetparlor_engine_VelvetRenderer_nativeOnPause(JNIEnv*, jclass) {
    onEngineThread([] { host::applicationDidEnterBackground(); });
}

JNIEXPORT void JNICALL Java_com_quillmoth_velvetparlor_engine_VelvetRenderer_nativeOnResume(JNIEnv*, jclass) {
    onEngineThread([] { host::applicationWillEnterForeground(); });
}

// Touches and the back key go to the dispatcher's queue from whichever thread Java calls on,
// without onEngineThread. Coordinates are passed on unscaled.
JNIEXPORT void JNICALL Java_com_quillmoth_velvetparlor_engine_VelvetRenderer_nativeTouchesBegin(JNIEnv*, jclass,
                                                                                                jint id, jfloat x,
                                                                                                jfloat y) {
    engine::TouchDispatcher::instance().queueTouchBegan(id, {x, y});
}

JNIEXPORT void JNICALL Java_com_quillmoth_velvetparlor_engine_VelvetRenderer_nativeTouchesMove(JNIEnv*, jclass,
                                                                                               jint id, jfloat x,
                                                                                               jfloat y) {
    engine::TouchDispatcher::instance().queueTouchMoved(id, {x, y});
}

JNIEXPORT void JNICALL Java_com_quillmoth_velvetparlor_engine_VelvetRenderer_nativeTouchesEnd(JNIEnv*, jclass,
                                                                                              jint id, jfloat x,
                                                                                              jfloat y) {
    engine::TouchDispatcher::instance().queueTouchEnded(id, {x, y});
}

JNIEXPORT void JNICALL Java_com_quillmoth_velvetparlor_engine_VelvetRenderer_nativeBackKey(JNIEnv*, jclass) {
    engine::TouchDispatcher::instance().queueBackKey();
}

// ---- the host's bridge callbacks ---------------------------------------------------------------

JNIEXPORT void JNICALL Java_com_quillmoth_velvetparlor_AndroidJNI_ScaleMyView(JNIEnv* env, jclass, jstring text) {
    // No string at all is not a number the host sent (an empty one is: it gives 0); it would squash the scene.
    if (!text) {
        engine::log("ScaleMyView: the host sent null instead of a number; ignored");
        return;
    }
    std::string s = jnistrings::toString(env, text);
    onEngineThread([s] { host::scaleMyView(s); });
}

JNIEXPORT void JNICALL Java_com_quillmoth_velvetparlor_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jclass) {
    onEngineThread([] { host::isAdColonyAdAvailable(); });
}

JNIEXPORT void JNICALL Java_com_quillmoth_velvetparlor_AndroidJNI_AdColonyVideoShown(JNIEnv*, jclass) {
    onEngineThread([] { host::adColonyVideoShown(); });
}

}  // extern "C"
