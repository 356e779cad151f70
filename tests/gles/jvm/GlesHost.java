import com.quillmoth.velvetparlor.engine.VelvetRenderer;
import com.quillmoth.velvetparlor.velvetparlor;
import java.awt.image.BufferedImage;
import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import javax.imageio.ImageIO;

/**
 * A Java host on an off-screen EGL context: plays a runner script through the library's entry points and
 * writes what the context shows at each screenshot. `background` also loses the context (a paused
 * GLSurfaceView), `surface W H` makes a new one and calls nativeInit, as onSurfaceCreated would.
 *
 * Usage: GlesHost LIBRARY EGL_HELPER SCRIPT OUT_DIR RESOURCES DATA_DIR
 */
public final class GlesHost {
    private static final List<String> failures = new ArrayList<>();
    private static final List<String> logLines = new ArrayList<>();
    private static int width = 768, height = 1024;
    private static long context;

    private static void check(boolean ok, String what) {
        if (!ok) failures.add(what);
    }

    private static void frames(long n) {
        for (long i = 0; i < n; i++) VelvetRenderer.nativeRender();
    }

    private static long framesFor(String seconds) {
        return Math.round(Double.parseDouble(seconds) * 60.0);
    }

    private static float px(String x) {
        return Float.parseFloat(x) * width / 768f;
    }

    private static float py(String y) {
        return (1024f - Float.parseFloat(y)) * height / 1024f;
    }

    private static long linesWith(String text) {
        synchronized (logLines) {
            return logLines.stream().filter(l -> l.contains(text)).count();
        }
    }

    private static void screenshot(Path file) throws Exception {
        byte[] rgba = EglContext.readPixels(width, height);
        BufferedImage img = new BufferedImage(width, height, BufferedImage.TYPE_INT_ARGB);
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++) {
                int i = (y * width + x) * 4;
                img.setRGB(x, y, ((rgba[i + 3] & 255) << 24) | ((rgba[i] & 255) << 16) | ((rgba[i + 1] & 255) << 8)
                                     | (rgba[i + 2] & 255));
            }
        ImageIO.write(img, "png", file.toFile());
    }

    private static void newContext(int w, int h) {
        width = w;
        height = h;
        context = EglContext.open(w, h, EglContext.GLES2);
        check(context != 0, "an EGL context of " + w + "x" + h);
        VelvetRenderer.nativeInit(w, h);
    }

    private static void play(Path script, Path out) throws Exception {
        for (String raw : Files.readAllLines(script)) {
            String line = raw.trim();
            if (line.isEmpty() || line.startsWith("#")) continue;
            String[] w = line.split("\\s+");
            switch (w[0]) {
                case "wait": frames(framesFor(w[1])); break;
                case "frames": frames(Long.parseLong(w[1])); break;
                case "down": VelvetRenderer.nativeTouchesBegin(0, px(w[1]), py(w[2])); break;
                case "move": VelvetRenderer.nativeTouchesMove(0, px(w[1]), py(w[2])); break;
                case "up": VelvetRenderer.nativeTouchesEnd(0, px(w[1]), py(w[2])); break;
                case "tap":
                    VelvetRenderer.nativeTouchesBegin(0, px(w[1]), py(w[2]));
                    frames(1);
                    VelvetRenderer.nativeTouchesEnd(0, px(w[1]), py(w[2]));
                    break;
                case "back": VelvetRenderer.nativeBackKey(); break;
                case "background":
                    VelvetRenderer.nativeOnPause();
                    EglContext.close(context);  // GLSurfaceView.onPause lets its context go
                    context = 0;
                    break;
                case "surface": newContext(Integer.parseInt(w[1]), Integer.parseInt(w[2])); break;
                case "foreground": VelvetRenderer.nativeOnResume(); break;
                case "screenshot": screenshot(out.resolve(w[1])); break;
                default: throw new IllegalArgumentException("the test host does not play: " + line);
            }
        }
        frames(1);  // as the runner does: what the last command queued still arrives
    }

    public static void main(String[] args) throws Exception {
        System.load(args[1]);
        System.load(args[0]);
        Path script = Paths.get(args[2]), out = Paths.get(args[3]);
        String resources = args[4], data = args[5];
        VelvetRenderer.nativeSetLogSink(text -> {
            synchronized (logLines) {
                logLines.add(text);
            }
        });

        // A resources folder that does not exist is said at nativeInit, and nothing starts.
        VelvetRenderer.nativeSetHost(resources + "/no-such-folder", data, "fr");
        String error = "";
        try {
            VelvetRenderer.nativeInit(width, height);
        } catch (IllegalStateException e) {
            error = e.getMessage();
        }
        check(error.contains("no-such-folder") && error.contains("does not exist"),
              "nativeInit says the resources folder is missing: \"" + error + "\"");
        check(linesWith("no-such-folder") == 1, "the missing folder is one line of the routed log");

        VelvetRenderer.nativeSetHost(resources, data, "fr");
        newContext(768, 1024);
        check(velvetparlor.calls.contains("call_multilang(19)"), "the host's language (fr, 19) reaches the game");
        play(script, out);
        // The paused frames had no context: said once, however many frames came.
        check(linesWith("no current context") == 1, "one line for the frames without a context");

        // Bad contexts: one line each, frames that draw nothing, no crash; the game goes on.
        EglContext.makeCurrent(0);
        frames(10);
        check(linesWith("no current context") == 2, "one line for frames with no context at all");
        long desktop = EglContext.open(width, height, EglContext.DESKTOP_GL);
        if (desktop != 0) {
            frames(10);
            check(linesWith("not OpenGL ES 2") == 1, "one line for frames on a desktop GL context");
            EglContext.close(desktop);
        } else {
            System.out.println("no desktop GL context on this machine: that case is not tried");
        }
        EglContext.makeCurrent(context);
        frames(2);
        byte[] shown = EglContext.readPixels(width, height);
        int lit = 0;
        for (int i = 0; i < shown.length; i += 4)
            if ((shown[i] | shown[i + 1] | shown[i + 2]) != 0) lit++;
        check(lit > width * height / 2, "a usable context again shows the scene (" + lit + " pixels lit)");
        check(linesWith("no current context") == 2 && linesWith("not OpenGL ES 2") <= 1,
              "a usable context again draws without another line");

        VelvetRenderer.nativeSetLogSink(null);
        synchronized (logLines) {
            check(!logLines.isEmpty(), "the library's log lines reached the host's sink");
            Files.write(out.resolve("log.txt"), logLines);
        }
        EglContext.close(context);
        for (String f : failures) System.err.println("FAIL: " + f);
        System.exit(failures.isEmpty() ? 0 : 1);
    }
}
