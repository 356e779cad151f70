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

        VelvetRenderer.nativeInit(768, 1024);
        frames(10);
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
        // The splash's play button, in surface pixels (top-left origin).
        VelvetRenderer.nativeTouchesBegin(0, 398, 1024 - 177);
        frames(1);
        VelvetRenderer.nativeTouchesEnd(0, 398, 1024 - 177);
        frames(30);
        VelvetRenderer.nativeBackKey();
        frames(5);

        if (variant.equals("full")) {
            check(count("call_multilang(13)") == 1, "call_multilang(13) exactly once: " + velvetparlor.calls);
        } else {
            check(count("call_multilang-int(13)") == 0, "wrong-signature method must not be called");
        }
        for (String f : failures) System.err.println("FAIL: " + f);
        System.out.println(variant + ": calls " + velvetparlor.calls);
        System.exit(failures.isEmpty() ? 0 : 1);
    }
}
