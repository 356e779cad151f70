package com.quillmoth.velvetparlor;

import java.util.ArrayList;
import java.util.List;

/** Test host: records every static call the game makes. */
public final class velvetparlor {
    public static final List<String> calls = new ArrayList<>();
    private static final velvetparlor INSTANCE = new velvetparlor();

    public static synchronized void record(String call) {
        calls.add(call);
    }

    public static velvetparlor showMore() { record("showMore"); return INSTANCE; }
    public static velvetparlor hideMore() { record("hideMore"); return INSTANCE; }
    public static velvetparlor mainScreenTrue() { record("mainScreenTrue"); return INSTANCE; }
    public static velvetparlor mainScreenFalse() { record("mainScreenFalse"); return INSTANCE; }
    public static velvetparlor getInstance() { record("getInstance"); return INSTANCE; }
    public static velvetparlor getAd() { record("getAd"); return INSTANCE; }
    public void adshow() { record("adshow"); }
    public static void call_multilang(String id) { record("call_multilang(" + id + ")"); }
}
