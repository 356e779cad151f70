package com.quillmoth.velvetparlor.engine;

/** The engine's native entry points, called on the drawing thread. Touch points are surface pixels. */
public final class VelvetRenderer {
    private VelvetRenderer() {}

    public static native void nativeInit(int width, int height);

    public static native void nativeRender();

    public static native void nativeOnPause();

    public static native void nativeOnResume();

    public static native void nativeTouchesBegin(int id, float x, float y);

    public static native void nativeTouchesMove(int id, float x, float y);

    public static native void nativeTouchesEnd(int id, float x, float y);

    public static native void nativeBackKey();
}
