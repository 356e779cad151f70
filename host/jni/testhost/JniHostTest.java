import com.quillmoth.velvetparlor.AndroidJNI;
import com.quillmoth.velvetparlor.engine.VelvetRenderer;
import com.quillmoth.velvetparlor.velvetparlor;
import java.util.ArrayList;
import java.util.List;

/** Drives the native library as a Java host would and checks the calls it receives. */
public final class JniHostTest {
    private static final List<String> failures = new ArrayList<>();

    private static void check(boolean ok, String what) {
        if (!ok) failures.add(what);
    }

    private static void frames(int n) {
        for (int i = 0; i < n; i++) VelvetRenderer.nativeRender();
    }

    private static long count(String call) {
        synchronized (velvetparlor.class) {
            return velvetparlor.calls.stream().filter(call::equals).count();
        }
    }

    public static void main(String[] args) throws Exception {
        final String variant = args[0];
        System.load(args[1]);
        java.nio.file.Files.deleteIfExists(
            java.nio.file.Paths.get(System.getenv("XDG_DATA_HOME"), "velvet-parlor", "UserDefault.xml"));

        VelvetRenderer.nativeInit(768, 1024);
        frames(10);
        // The splash's play button, in surface pixels (top-left origin): on to the title screen.
        VelvetRenderer.nativeTouchesBegin(0, 398, 1024 - 177);
        frames(1);
        VelvetRenderer.nativeTouchesEnd(0, 398, 1024 - 177);
        frames(70);
        VelvetRenderer.nativeBackKey();  // the title answers it with getInstance
        frames(2);
        VelvetRenderer.nativeInit(768, 1024);  // the surface again: no second launch
        frames(2);
        VelvetRenderer.nativeOnPause();
        frames(2);
        VelvetRenderer.nativeOnResume();
        frames(2);
        AndroidJNI.ScaleMyView("89");
        AndroidJNI.isAdColonyAdAvailable();
        AndroidJNI.AdColonyVideoShown();
        Thread other = new Thread(() -> AndroidJNI.ScaleMyView("79"));  // handed over to the engine thread
        other.start();
        other.join();
        frames(40);
        AndroidJNI.ScaleMyView(null);  // no number from the host: ignored, the fit stays
        frames(40);

        // The callbacks' settings reached the store's file.
        java.nio.file.Path store = java.nio.file.Paths.get(System.getenv("XDG_DATA_HOME"), "velvet-parlor",
                                                           "UserDefault.xml");
        String saved = java.nio.file.Files.exists(store) ? new String(java.nio.file.Files.readAllBytes(store)) : "";
        check(saved.contains("isAdColonyAdAvailable"), "the ad callbacks store their flag");
        // "79", sent from another Java thread, was handed to the engine thread and applied last.
        check(saved.matches("(?s).*key=\"Scale_Ratio\"[^>]*>0\\.8\\d*<.*"), "the last fit (0.8) is stored, a null after it ignored: " + saved);

        if (variant.equals("full")) {
            check(count("call_multilang(13)") == 1, "call_multilang(13) exactly once");
            check(count("hideMore") == 1, "the splash hides the promotion button");
            check(count("showMore") == 1, "the title shows the promotion button");
            check(count("mainScreenTrue") == 1, "the title shows the home-screen popup");
            check(count("getInstance") == 1, "the title's back key asks for the host instance");
        } else {
            check(count("call_multilang-int(13)") == 0, "a method of another signature is not called");
            check(velvetparlor.calls.isEmpty(), "nothing else exists to be called");
        }
        for (String f : failures) System.err.println("FAIL: " + f + " in " + velvetparlor.calls);
        System.out.println(variant + ": calls " + velvetparlor.calls);
        System.exit(failures.isEmpty() ? 0 : 1);
    }
}
