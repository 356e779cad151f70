// velvet-parlor in a web page. The page (index.html, page.js) starts it with the runner's options in two
// steps (main opens the window while the resources and the stored settings are still on their way, vp_start
// launches the game once they are in place), and hands it pointers, keys, visibility and size changes
// through the functions exported below. Everything else is the desktop's: the bridge, the host's answers to
// the game's calls, the runner and its trace (written to the console).
#include <emscripten.h>

#include <bitset>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopHostCalls.h"
#include "NativeBridge.h"
#include "Options.h"
#include "Runner.h"
#include "Script.h"
#include "SplashActivity.h"
#include "WebDriver.h"
#include "core/Director.h"
#include "core/Random.h"
#include "core/Trace.h"
#include "input/TouchDispatcher.h"
#include "media/AudioEngine.h"
#include "media/UserDefault.h"
#include "platform/Platform.h"
#include "render/PhotoWriter.h"
#include "render/TextureCache.h"

// library.js: what SDL's own JavaScript calls, brought into the build.
extern "C" void vp_sdl_helpers();

namespace {

constexpr const char* kResources = "/res";  // packed with the page
constexpr const char* kData = "/data";      // kept in the browser's storage by the page

std::unique_ptr<web::WebDriver>& driver() {
    static auto* d = new std::unique_ptr<web::WebDriver>;
    return *d;
}

// The page learns how the run ended (its message and the console say why).
void tellPage(int code) {
    EM_ASM({ if (Module.vpExited) Module.vpExited($0); }, code);
}

int fail(int code, const std::string& message) {
    std::fprintf(stderr, "velvet-parlor: %s\n", message.c_str());
    return code;
}

// The closing events of a run, as the desktop runner writes them; then the page is told.
int finish(int code) {
    engine::PhotoWriter::instance().finish();  // every photo written and reported before the exit
    desktop::traceRunEnd(code);
    std::fflush(stdout);
    tellPage(code);
    return code;
}

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return !in.bad();
}

// A saved photo is offered to the player as a download named as the desktop album names its copies.
std::string offerPhoto(const std::string& photo) {
    char stamp[64];
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H.%M.%S", std::localtime(&now));
    const std::string name = std::string("Velvet Parlor ") + stamp + ".png";
    const int offered = EM_ASM_INT({ return Module.vpOfferPhoto ? Module.vpOfferPhoto(UTF8ToString($0), UTF8ToString($1)) : 0; },
                                   photo.c_str(), name.c_str());
    return offered ? name : std::string();
}

void tick() { driver()->tick(); }

// What the first half of the start leaves for the second.
struct Pending {
    desktop::Script script;
    bool haveScript = false;
    bool virtualClock = false;
};
Pending& pending() {
    static auto* p = new Pending;
    return *p;
}

// The first half of the start, which needs neither the resources nor the stored settings: the options, the
// trace, the script, and the window with its renderer (the WebGL context's drawing buffer and shaders), made
// while the page still waits for those. Returns -1 when the page may go on with vp_start.
int open(int argc, char** argv) {
    using namespace desktop;
    // The page's own flag: the page (or a test) advances the clock, one call at a time.
    bool virtualClock = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--virtual-clock") == 0) virtualClock = true;
        else args.push_back(argv[i]);
    }
    Options o;
    std::string error;
    if (!parseOptions(int(args.size()), args.data(), o, error)) return finish(fail(kExitBadInput, error));

    host::setHostCallLayer(host::DesktopHostCalls::withGameHandlers());
    auto& trace = engine::Trace::instance();
    trace.setRecording(false);
    if (!trace.openFile(o.trace.empty() ? "-" : o.trace)) return finish(fail(kExitBadInput, "--trace " + o.trace + ": cannot write"));
    // Every flush of the settings goes on to the browser's storage.
    trace.setListener([](const engine::TraceEvent& e) {
        if (e.ev == "settings_flush") EM_ASM({ if (Module.vpPersist) Module.vpPersist(); });
    });

    auto& p = pending();
    p.virtualClock = virtualClock;
    p.haveScript = !o.script.empty();
    if (p.haveScript) {
        std::string text;
        if (!readFile(o.script, text)) return finish(fail(kExitBadInput, o.script + ": cannot read the script"));
        if (!parseScript(text, o.script, p.script, error)) return finish(fail(kExitBadInput, error));
    }
    engine::platform::setResourceDir(o.resources.empty() ? kResources : o.resources);
    engine::platform::setWritableDir(o.dataDir.empty() ? kData : o.dataDir);
    if (!o.language.empty()) engine::platform::setDeviceLanguage(o.language);
    else if (!p.script.language.empty()) engine::platform::setDeviceLanguage(p.script.language);
    const uint32_t seed = o.seed ? *o.seed : p.script.seed ? *p.script.seed : (p.haveScript || virtualClock) ? 1u : uint32_t(std::time(nullptr));
    engine::seedRandom(seed);

    auto& director = engine::Director::instance();
    if (!director.inputSource()) director.setInputSource(&engine::TouchDispatcher::instance());
    driver() = std::make_unique<web::WebDriver>();
    if (!driver()->open(o.surfaceW > 0 ? o.surfaceW : 768, o.surfaceH > 0 ? o.surfaceH : 1024)) return finish(kExitFailure);
    return -1;
}

// The second half, once the resources and the stored settings are in place: the game launches and plays
// (or plays the script).
int start() {
    using namespace desktop;
    // Storage the page could not open: the settings live in memory from the start, and the game says so.
    char refused[512] = {};
    EM_ASM({
        const why = Module.vpStorageRefused ? Module.vpStorageRefused() : "";
        if (why) stringToUTF8(why, $0, $1);
    }, refused, int(sizeof refused));
    if (refused[0]) engine::UserDefault::instance().hostCopyFailed(refused);

    engine::platform::setPhotoKeeper(offerPhoto);
    host::rendererInitialised(driver()->game().w, driver()->game().h);
    engine::Director::instance().applyPendingScene();

    auto& p = pending();
    if (p.haveScript) {
        driver()->setDrawEvery(6);  // as the headless runner: screenshots draw their own frame
        ScriptRunner runner(*driver(), "/tmp");
        return finish(runner.run(p.script));
    }
    tellPage(-1);  // playing
    if (!p.virtualClock) emscripten_set_main_loop(tick, 0, 0);
    return 0;
}

template <typename F>
int guarded(F&& f) {
    try {
        return f();
    } catch (const std::exception& e) {
        return finish(fail(desktop::kExitFailure, std::string("stopped: ") + e.what()));
    }
}

}  // namespace

extern "C" {

// Touch `finger` (0 is the mouse, at most 9) goes down (0), moves (1) or comes up (2) at canvas pixel (x, y).
// A finger that comes down on the band reaches nothing; one that slides onto it stays at the game's edge.
EMSCRIPTEN_KEEPALIVE void vp_touch(int kind, int finger, float x, float y) {
    static std::bitset<10> down;
    if (!driver() || finger < 0 || finger >= int(down.size())) return;
    if (kind != 0 && !down[finger]) return;
    const auto px = desktop::toGameSurface(driver()->game(), {x, y}, kind != 0);
    if (!px) return;
    auto& touches = engine::TouchDispatcher::instance();
    if (kind == 0) touches.queueTouchBegan(finger, *px);
    else if (kind == 1) touches.queueTouchMoved(finger, *px);
    else touches.queueTouchEnded(finger, *px);
    down[finger] = kind != 2;
}

EMSCRIPTEN_KEEPALIVE void vp_back() { engine::TouchDispatcher::instance().queueBackKey(); }

// The page hidden or shown again: the host's pause and resume.
EMSCRIPTEN_KEEPALIVE void vp_visibility(int hidden) {
    if (!host::launched()) return;
    if (hidden) host::applicationDidEnterBackground();
    else host::applicationWillEnterForeground();
}

// The canvas has w x h pixels now: the drawing follows, the host reports nothing (the runner's `resize`).
EMSCRIPTEN_KEEPALIVE void vp_resize(int w, int h) {
    if (!driver() || w <= 0 || h <= 0) return;
    driver()->setSurface(w, h);
    engine::Director::instance().setFrameSize({float(driver()->game().w), float(driver()->game().h)});
}

// The host's native callbacks, sent from the page (the runner's `callback NAME TEXT`).
EMSCRIPTEN_KEEPALIVE int vp_callback(const char* name, const char* text) {
    if (!host::launched()) return 0;
    const std::string n = name;
    if (n == "ScaleMyView") host::scaleMyView(text ? text : "");
    else if (n == "isAdColonyAdAvailable") host::isAdColonyAdAvailable();
    else if (n == "AdColonyVideoShown") host::adColonyVideoShown();
    else return 0;
    return 1;
}

// The page's copy of the settings to IndexedDB after a flush: kept (1) or failed (0, with the reason).
EMSCRIPTEN_KEEPALIVE void vp_storage(int kept, const char* why) {
    auto& settings = engine::UserDefault::instance();
    if (kept) settings.hostCopyKept();
    else settings.hostCopyFailed(why ? why : "");
}

// Virtual clock: `frames` frames of 1/60 s, each drawn.
EMSCRIPTEN_KEEPALIVE void vp_advance(int frames) {
    if (!driver()) return;
    for (int i = 0; i < frames; ++i) driver()->frame();
}

// The current frame as a PNG in the page's file system; 0 when it could not be made.
EMSCRIPTEN_KEEPALIVE int vp_screenshot(const char* path) {
    std::string why;
    if (!driver() || !driver()->screenshot(path, why)) {
        std::fprintf(stderr, "velvet-parlor: screenshot %s: %s\n", path, why.c_str());
        return 0;
    }
    return 1;
}

// Every sound of the resources decoded as the game decodes an effect, then let go: how many were tried on the
// first line, then the names of those that fail, one a line (each traced and logged with its reason).
EMSCRIPTEN_KEEPALIVE const char* vp_check_sounds() {
    static std::string report;
    std::string failed;
    int tried = 0;
    std::error_code ec;
    auto& audio = engine::AudioEngine::instance();
    for (const auto& f : std::filesystem::directory_iterator(engine::platform::resourceDir(), ec)) {
        const std::string ext = f.path().extension().string(), name = f.path().filename().string();
        if (ext != ".mp3" && ext != ".wav" && ext != ".ogg") continue;
        ++tried;
        if (!audio.preloadEffect(name)) failed += name + "\n";
        audio.unloadEffect(name);
    }
    if (ec) std::fprintf(stderr, "velvet-parlor: the resources cannot be listed: %s\n", ec.message().c_str());
    report = std::to_string(tried) + "\n" + failed;
    return report.c_str();
}

// The page starts the game in two calls: main, then vp_start once the resources and settings are in.
EMSCRIPTEN_KEEPALIVE void vp_start() { guarded(start); }

// The resources are in the page's files, after main: the first scene's pictures decode now, while the page
// may still wait for the stored settings (the splash then finds them in the cache).
EMSCRIPTEN_KEEPALIVE void vp_resources_in() {
    guarded([] {
        for (const std::string& f : SplashActivity::assetNames())
            if (f.size() > 4 && f.compare(f.size() - 4, 4, ".png") == 0) engine::TextureCache::instance().addImage(f);
        return 0;
    });
}

}  // extern "C"

int main(int argc, char** argv) {
    vp_sdl_helpers();
    return guarded([&] { return open(argc, argv); });
}
