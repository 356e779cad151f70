// The JVM test host's stand-in for a GLSurfaceView: off-screen EGL contexts on Mesa's surfaceless platform
// (a pbuffer surface), made current on the calling thread, and the pixels read back as the host sees them.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <jni.h>

#include <cstdio>
#include <vector>

namespace {

struct Context {
    EGLSurface surface;
    EGLContext context;
    int w, h;
};

EGLDisplay display() {
    static EGLDisplay d = [] {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        EGLDisplay dpy = getPlatformDisplay
                             ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                             : EGL_NO_DISPLAY;
        EGLint major = 0, minor = 0;
        if (dpy == EGL_NO_DISPLAY || !eglInitialize(dpy, &major, &minor)) {
            std::fprintf(stderr, "egl: no surfaceless display (0x%x)\n", eglGetError());
            return EGL_NO_DISPLAY;
        }
        return dpy;
    }();
    return d;
}

}  // namespace

extern "C" {

// api 0: OpenGL ES 2; 1: desktop OpenGL (a context the library must refuse). 0 when none can be made.
JNIEXPORT jlong JNICALL Java_EglContext_open(JNIEnv*, jclass, jint w, jint h, jint api) {
    EGLDisplay dpy = display();
    if (dpy == EGL_NO_DISPLAY) return 0;
    const EGLint renderable = api == 0 ? EGL_OPENGL_ES2_BIT : EGL_OPENGL_BIT;
    const EGLint attrs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, renderable, EGL_RED_SIZE, 8,
                            EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    EGLConfig config;
    EGLint n = 0;
    if (!eglChooseConfig(dpy, attrs, &config, 1, &n) || n < 1) return 0;
    const EGLint size[] = {EGL_WIDTH, w, EGL_HEIGHT, h, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(dpy, config, size);
    if (surface == EGL_NO_SURFACE) return 0;
    eglBindAPI(api == 0 ? EGL_OPENGL_ES_API : EGL_OPENGL_API);
    const EGLint es2[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(dpy, config, EGL_NO_CONTEXT, api == 0 ? es2 : nullptr);
    eglBindAPI(EGL_OPENGL_ES_API);
    if (context == EGL_NO_CONTEXT) {
        eglDestroySurface(dpy, surface);
        return 0;
    }
    if (!eglMakeCurrent(dpy, surface, surface, context)) {
        eglDestroyContext(dpy, context);
        eglDestroySurface(dpy, surface);
        return 0;
    }
    return reinterpret_cast<jlong>(new Context{surface, context, w, h});
}

// 0: no context current on this thread.
JNIEXPORT jboolean JNICALL Java_EglContext_makeCurrent(JNIEnv*, jclass, jlong handle) {
    auto* c = reinterpret_cast<Context*>(handle);
    if (!c) return eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    return eglMakeCurrent(display(), c->surface, c->surface, c->context);
}

JNIEXPORT void JNICALL Java_EglContext_close(JNIEnv*, jclass, jlong handle) {
    auto* c = reinterpret_cast<Context*>(handle);
    if (!c) return;
    if (eglGetCurrentContext() == c->context) eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display(), c->context);
    eglDestroySurface(display(), c->surface);
    delete c;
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
