package com.quillmoth.velvetparlor;

/** The host's bridge to the game's native callbacks. */
public final class AndroidJNI {
    private AndroidJNI() {}

    /** The host wants the scene shrunk to (n + 1) percent of its height; n as a decimal string. */
    public static native void ScaleMyView(String n);

    public static native void isAdColonyAdAvailable();

    public static native void AdColonyVideoShown();
}
