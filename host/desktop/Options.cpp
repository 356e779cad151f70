#include "Options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace desktop {

namespace {
bool parseLong(const char* s, long& v) {
    if (!s || !*s) return false;
    errno = 0;
    char* end = nullptr;
    v = std::strtol(s, &end, 10);
    return *end == '\0' && errno == 0;
}
}  // namespace

const char* usage() {
    return "usage: velvet-parlor [options]\n"
           "  --headless          no window and no audio device; a virtual clock of 1/60 s a frame\n"
           "                      (with no script: the launch and one second of play, then quit)\n"
           "  --script FILE       run the commands of FILE, then quit\n"
           "  --trace FILE        write the observable events to FILE as JSON Lines (- = standard output)\n"
           "  --data-dir DIR      the writable directory (settings store, saved picture)\n"
           "  --resources DIR     where pictures, sounds and particle files are read from\n"
           "  --language CODE     the two-letter device language\n"
           "  --seed N            seed of the random source (1 when headless, time-based otherwise)\n"
           "  --surface WxH       the drawing surface in pixels at start\n"
           "  --monkey N          random play of N events\n"
           "  --monkey-seconds S  random play ends after S seconds of wall-clock time, even before N events\n"
           "  --monkey-min M      ... but not before M events\n"
           "  --draw-all          headless: draw every frame and wait until it is finished (for timing\n"
           "                      frames from outside; headless runs otherwise draw only some frames)\n"
           "  --tour DIR          play the built-in tour headless, its screenshots written to DIR and all of\n"
           "                      them in one picture, DIR/index.png\n"
           "  --record FILE       play in the window and write what the player does to FILE, as a script\n"
           "  --replay FILE       play the script FILE in the window, in real time\n"
           "  --album DIR         keep a copy of every saved photo in DIR (default with a window: the\n"
           "                      pictures folder, under \"Velvet Parlor\"; headless: none)\n"
           "  --help, --version\n";
}

const char* versionText() { return "velvet-parlor 0.1.0"; }

bool parseOptions(int argc, const char* const* argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](const char*& v) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        const char* v = nullptr;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--draw-all") {
            o.drawAll = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--script" || a == "--trace" || a == "--data-dir" || a == "--resources" ||
                   a == "--language" || a == "--tour" || a == "--record" || a == "--replay" || a == "--album") {
            if (!value(v)) return false;
            if (!*v) {
                error = a + " needs a non-empty value";
                return false;
            }
            std::string& dst = a == "--script"     ? o.script
                               : a == "--trace"    ? o.trace
                               : a == "--data-dir" ? o.dataDir
                               : a == "--resources" ? o.resources
                               : a == "--language" ? o.language
                               : a == "--record"   ? o.record
                               : a == "--replay"   ? o.replay
                               : a == "--album"    ? o.album
                                                   : o.tour;
            dst = v;
        } else if (a == "--seed") {
            long n;
            if (!value(v)) return false;
            if (!parseLong(v, n) || n < 0 || n > long(UINT32_MAX)) {
                error = "--seed needs a whole number from 0 to 4294967295";
                return false;
            }
            o.seed = uint32_t(n);
        } else if (a == "--monkey") {
            long n;
            if (!value(v)) return false;
            if (!parseLong(v, n) || n < 0) {
                error = "--monkey needs a number of events";
                return false;
            }
            o.monkey = n;
        } else if (a == "--monkey-seconds" || a == "--monkey-min") {
            long n;
            if (!value(v)) return false;
            if (!parseLong(v, n) || n < 0) {
                error = a + " needs a whole number";
                return false;
            }
            if (a == "--monkey-min") o.monkeyMin = n;
            else o.monkeySeconds = double(n);
        } else if (a == "--surface") {
            if (!value(v)) return false;
            const char* x = std::strchr(v, 'x');
            long w = 0, h = 0;
            if (!x || !parseLong(std::string(v, x).c_str(), w) || !parseLong(x + 1, h) || w <= 0 || h <= 0 ||
                w > 16384 || h > 16384) {
                error = "--surface needs WIDTHxHEIGHT in pixels, e.g. 768x1024";
                return false;
            }
            o.surfaceW = int(w);
            o.surfaceH = int(h);
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    const int scripts = !o.tour.empty() + !o.script.empty() + !o.replay.empty();
    if (scripts > 1) {
        error = "only one of --tour, --script and --replay";
        return false;
    }
    if (!o.replay.empty() && o.headless) {
        error = "--replay plays in a window; for a headless replay use --script";
        return false;
    }
    if ((o.monkeySeconds > 0 || o.monkeyMin > 0) && !o.monkey) {
        error = "--monkey-seconds and --monkey-min go with --monkey N";
        return false;
    }
    if (!o.record.empty() && (o.headless || scripts > 0 || o.monkey)) {
        error = "--record records the player in the window: not with --headless, a script, --tour or --monkey";
        return false;
    }
    return true;
}

}  // namespace desktop
