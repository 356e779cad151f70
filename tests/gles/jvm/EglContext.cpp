// The JVM test host's stand-in for a GLSurfaceView: off-screen EGL contexts made current on the calling
// thread, and the pixels read back as the host sees them.
#include <GLES2/gl2.h>
#include <jni.h>

#include <vector>

#include "EglOffscreen.h"

extern "C" {

// api 0: OpenGL ES 2; 1: desktop OpenGL (a context the library must refuse). 0 when none can be made.
JNIEXPORT jlong JNICALL Java_EglContext_open(JNIEnv*, jclass, jint w, jint h, jint api) {
    using egl_offscreen::Api;
    return reinterpret_cast<jlong>(egl_offscreen::open(w, h, api == 0 ? Api::Gles2 : Api::DesktopGl));
}

// 0: no context current on this thread.
JNIEXPORT jboolean JNICALL Java_EglContext_makeCurrent(JNIEnv*, jclass, jlong handle) {
    return egl_offscreen::makeCurrent(reinterpret_cast<egl_offscreen::Context*>(handle));
}

JNIEXPORT void JNICALL Java_EglContext_close(JNIEnv*, jclass, jlong handle) {
    egl_offscreen::close(reinterpret_cast<egl_offscreen::Context*>(handle));
}

// The current surface's pixels, RGBA rows top first (GL reads them bottom up).
JNIEXPORT jbyteArray JNICALL Java_EglContext_readPixels(JNIEnv* env, jclass, jint w, jint h) {
    std::vector<unsigned char> px(size_t(w) * size_t(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    jbyteArray out = env->NewByteArray(jsize(px.size()));
    if (!out) return nullptr;
    const size_t row = size_t(w) * 4;
    for (int y = 0; y < h; ++y)
        env->SetByteArrayRegion(out, jsize(size_t(h - 1 - y) * row), jsize(row),
                                reinterpret_cast<const jbyte*>(px.data() + size_t(y) * row));
    return out;
}

}  // extern "C"
