#pragma once
// Off-screen EGL contexts on Mesa's surfaceless platform with a pbuffer surface, as a host's GL thread
// has one: made current on the calling thread. The JVM host's helper and the renderer's tests share it.
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace egl_offscreen {

struct Context {
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
    int w = 0, h = 0;
};

enum class Api { Gles2, DesktopGl };

inline EGLDisplay display() {
    static EGLDisplay d = [] {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        EGLDisplay dpy = getPlatformDisplay
                             ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                             : EGL_NO_DISPLAY;
        EGLint major = 0, minor = 0;
        if (dpy == EGL_NO_DISPLAY || !eglInitialize(dpy, &major, &minor)) return EGL_NO_DISPLAY;
        return dpy;
    }();
    return d;
}

// A new context of w x h pixels, made current; null when none can be made.
inline Context* open(int w, int h, Api api) {
    EGLDisplay dpy = display();
    if (dpy == EGL_NO_DISPLAY) return nullptr;
    const EGLint renderable = api == Api::Gles2 ? EGL_OPENGL_ES2_BIT : EGL_OPENGL_BIT;
    const EGLint attrs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, renderable, EGL_RED_SIZE, 8,
                            EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    EGLConfig config;
    EGLint n = 0;
    if (!eglChooseConfig(dpy, attrs, &config, 1, &n) || n < 1) return nullptr;
    const EGLint size[] = {EGL_WIDTH, w, EGL_HEIGHT, h, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(dpy, config, size);
    if (surface == EGL_NO_SURFACE) return nullptr;
    eglBindAPI(api == Api::Gles2 ? EGL_OPENGL_ES_API : EGL_OPENGL_API);
    const EGLint es2[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(dpy, config, EGL_NO_CONTEXT, api == Api::Gles2 ? es2 : nullptr);
    eglBindAPI(EGL_OPENGL_ES_API);
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(dpy, surface, surface, context)) {
        if (context != EGL_NO_CONTEXT) eglDestroyContext(dpy, context);
        eglDestroySurface(dpy, surface);
        return nullptr;
    }
    return new Context{surface, context, w, h};
}

// Null: nothing current on this thread.
inline bool makeCurrent(const Context* c) {
    if (!c) return eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    return eglMakeCurrent(display(), c->surface, c->surface, c->context);
}

inline void close(Context* c) {
    if (!c) return;
    if (eglGetCurrentContext() == c->context) makeCurrent(nullptr);
    eglDestroyContext(display(), c->context);
    eglDestroySurface(display(), c->surface);
    delete c;
}

}  // namespace egl_offscreen
