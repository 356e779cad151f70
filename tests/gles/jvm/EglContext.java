/** Off-screen EGL contexts for the test host, as a GLSurfaceView would make them. */
final class EglContext {
    private EglContext() {}

    static final int GLES2 = 0;
    static final int DESKTOP_GL = 1;

    /** A new context of w x h pixels, made current; 0 when none can be made. */
    static native long open(int w, int h, int api);

    /** 0: nothing current. */
    static native boolean makeCurrent(long handle);

    static native void close(long handle);

    /** RGBA rows top first. */
    static native byte[] readPixels(int w, int h);
}
