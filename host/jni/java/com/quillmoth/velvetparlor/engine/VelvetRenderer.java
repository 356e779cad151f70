package com.quillmoth.velvetparlor.engine;

/**
 * The engine's native entry points, called on the drawing thread. Touch points are surface pixels.
 * nativeRender draws with OpenGL ES 2 on the context current on that thread (a GLSurfaceView's renderer);
 * nativeInit is called whenever that context is new, and every picture is uploaded to it again.
 */
public final class VelvetRenderer {
    private VelvetRenderer() {}

    /** Where the library's log lines go. */
    public interface LogSink {
        void line(String text);
    }

    /**
     * What only the host knows, before nativeInit: the resources folder, the writable folder and the
     * two-letter device language. Null or empty keeps the default of each.
     */
    public static native void nativeSetHost(String resourcesDir, String writableDir, String language);

    /** Log lines go to the sink (null: standard error, or the system log on a device). */
    public static native void nativeSetLogSink(LogSink sink);

    /** Throws IllegalStateException when the resources folder does not exist. */
    public static native void nativeInit(int width, int height);

    public static native void nativeRender();

    public static native void nativeOnPause();

    public static native void nativeOnResume();

    public static native void nativeTouchesBegin(int id, float x, float y);

    public static native void nativeTouchesMove(int id, float x, float y);

    public static native void nativeTouchesEnd(int id, float x, float y);

    public static native void nativeBackKey();
}
