package com.quillmoth.velvetparlor;

import java.util.ArrayList;
import java.util.List;

/** Test host that lacks most methods: the game's calls to them must be quiet no-ops. */
public final class velvetparlor {
    public static final List<String> calls = new ArrayList<>();

    public static synchronized void record(String call) {
        calls.add(call);
    }

    // A method with the right name and the wrong signature is not the one the game asks for.
    public static void call_multilang(int id) { record("call_multilang-int(" + id + ")"); }
    public static velvetparlor hideMore() { throw new IllegalStateException("host failure"); }
}
