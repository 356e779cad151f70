package com.quillmoth.velvetparlor.engine;

import com.quillmoth.velvetparlor.velvetparlor;

/** Test stand-in for the engine's host activity. */
public final class VelvetActivity {
    private VelvetActivity() {}

    public static void showInterstitialAd() {
        velvetparlor.record("showInterstitialAd");
    }
}
