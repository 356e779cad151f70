// velvet-parlor: the game in a desktop window, or headless for tests and QA scripts.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "Album.h"
#include "ContactSheet.h"
#include "DesktopHostCalls.h"
#include "Drivers.h"
#include "Monkey.h"
#include "render/PhotoWriter.h"
#include "NativeBridge.h"
#include "Options.h"
#include "Recorder.h"
#include "Runner.h"
#include "Script.h"
#include "Tour.h"
#include "core/Director.h"
#include "core/Random.h"
#include "core/Trace.h"
#include "input/TouchDispatcher.h"
#include "media/AudioEngine.h"
#include "media/MessageBox.h"
#include "platform/Platform.h"

// Mesa keeps a few allocations for the life of the process; sanitizer builds are told they are not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa.so\nleak:libEGL_mesa.so\nleak:swrast_dri.so\nleak:libLLVM\nleak:libgallium\n"
           "leak:libdbus-1.so\nleak:libX11.so\n";
}
// Mesa's dynamic TLS blocks are recorded wrongly by the sanitizer's __tls_get_addr tracking, which can kill
// its leak check at exit; none of our own data lives in dynamic TLS.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace {

int fail(int code, const std::string& message) {
    std::fprintf(stderr, "velvet-parlor: %s\n", message.c_str());
    return code;
}

// The installed program's resources are in the data folder beside it; the build tree's program has a link
// to the source tree's. "" when neither is there (a tree moved away, a broken install).
std::string findResources(std::string& looked) {
    char* base = SDL_GetBasePath();
    if (!base) return "";
    const std::filesystem::path dir(base);
    SDL_free(base);
    for (const std::filesystem::path& candidate : {dir / VP_RESOURCES_FROM_PROGRAM, dir / "Resources"}) {
        const std::string path = candidate.lexically_normal().string();
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) return path;
        looked += (looked.empty() ? "" : " or ") + path;
    }
    return "";
}

// The exit event, then the game torn down while the engine's caches still stand. A trace that could not be
// written fails a run that had gone well otherwise.
int finish(int code) {
    auto& trace = engine::Trace::instance();
    engine::PhotoWriter::instance().finish();  // every photo written and reported before the exit
    desktop::traceRunEnd(code);
    if (!trace.closeFile() || !trace.writeError().empty()) {
        if (code == desktop::kExitOk) {  // otherwise the run has failed and said why already
            std::fprintf(stderr, "velvet-parlor: cannot write the trace: %s\n", trace.writeError().c_str());
            code = desktop::kExitScriptFailed;
        }
    }
    engine::Director::instance().reset();
    engine::AudioEngine::instance().shutdown();  // no mixer thread left running into static destructors
    return code;
}

int runGame(int argc, char** argv) {
    using namespace desktop;
    Options o;
    std::string error;
    if (!parseOptions(argc, argv, o, error)) return fail(kExitBadInput, error + " (see --help)");
    if (o.help) {
        std::fputs(usage().c_str(), stdout);
        return kExitOk;
    }
    if (o.version) {
        std::printf("%s\n", versionText());
        return kExitOk;
    }
    const bool headless = o.headless || !o.tour.empty();
    // In a window the back key of the first screens closes it, as it leaves the game on a phone; scripts
    // and headless runs play on.
    const bool windowPlay = !headless && o.script.empty();
    host::setHostCallLayer(host::DesktopHostCalls::withGameHandlers(windowPlay ? [] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    } : std::function<void()>()));
    engine::Trace::instance().setRecording(false);  // the file is the record; memory stays flat on long runs
    if (!o.tour.empty()) {
        // Made first: the tour's trace is often written into its folder.
        std::error_code ec;
        std::filesystem::create_directories(o.tour, ec);
    }
    if (!o.trace.empty() && !engine::Trace::instance().openFile(o.trace))
        return fail(kExitBadInput, "--trace " + o.trace + ": cannot write: " + engine::Trace::instance().openError());

    // The whole script is checked before anything starts; a file's commands are parsed again as they run,
    // so only its text stays in memory.
    Script script;
    bool haveScript = false;
    std::string baseDir, scriptText;
    const std::string scriptFile = !o.script.empty() ? o.script : o.replay;
    if (!scriptFile.empty()) {
        if (!readScript(scriptFile, scriptText, error)) return finish(fail(kExitBadInput, error));
        if (!forEachCommand(scriptText, scriptFile, script, [](ScriptCommand&&) { return true; }, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return finish(kExitBadInput);
        }
        haveScript = true;
    } else if (!o.tour.empty()) {
        if (!parseScript(tourScript(), "<tour>", script, error)) return fail(kExitFailure, error);
        std::error_code ec;
        std::filesystem::create_directories(o.tour, ec);
        if (!std::filesystem::is_directory(o.tour, ec))
            return finish(fail(kExitBadInput, o.tour + ": cannot make the folder"));
        baseDir = o.tour;
        haveScript = true;
    }

    if (!o.resources.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(o.resources, ec))
            return finish(fail(kExitBadInput, "--resources " + o.resources + ": no such folder"));
        engine::platform::setResourceDir(o.resources);
    } else {
        // Without its pictures the game would play blank: say so instead.
        std::string looked;
        const std::string found = findResources(looked);
        if (found.empty())
            return finish(fail(kExitNoResources, "no resources folder (looked for " + looked +
                                                     "); --resources DIR names one"));
        engine::platform::setResourceDir(found);
    }
    if (!o.dataDir.empty()) engine::platform::setWritableDir(o.dataDir);
    // The command line wins over what a recorded script asks for.
    if (!o.language.empty()) engine::platform::setDeviceLanguage(o.language);
    else if (!script.language.empty()) engine::platform::setDeviceLanguage(script.language);

    Recorder recorder;
    if (!o.record.empty() && !recorder.open(o.record, error)) return finish(fail(kExitBadInput, "--record " + error));
    // Photos are kept in the album with a window, headless only where one is asked for.
    std::string albumDir = !o.album.empty() ? o.album : headless ? std::string() : defaultAlbumDir();
    if (!albumDir.empty()) {
        // A whole path: the trace promises the album copy's full path, whatever the working directory.
        std::error_code ec;
        const std::filesystem::path whole = std::filesystem::absolute(albumDir, ec);
        if (!ec) albumDir = whole.lexically_normal().string();
    }
    Album album(albumDir);

    if (headless) {
        // Before SDL starts anything: no display and no sound device.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    const uint32_t seed = o.seed     ? *o.seed
                          : script.seed ? *script.seed
                          : headless    ? 1u
                                        : uint32_t(std::time(nullptr));
    engine::seedRandom(seed);

    auto& director = engine::Director::instance();
    if (!director.inputSource()) director.setInputSource(&engine::TouchDispatcher::instance());

    // With a window the player sees the box; headless runs only trace it.
    if (!headless) engine::MessageBox::setPresentation(engine::MessageBox::Presentation::Dialog);
    // A window runs on the real clock: a photo is reported once written, no frame waits for it.
    if (!headless) engine::PhotoWriter::instance().setReportWhenWritten(true);

    SdlDriver driver;
    if (!driver.open(headless, o.surfaceW, o.surfaceH)) return finish(kExitFailure);
    driver.setDrawAll(o.drawAll);
    engine::platform::setPhotoKeeper([&album](const std::string& photo) { return album.keep(photo); });
    // However the run ends, photos under way are written and copied while the album still stands.
    struct AlbumClosed {
        ~AlbumClosed() {
            engine::PhotoWriter::instance().finish();
            engine::platform::setPhotoKeeper(nullptr);
        }
    } albumClosed;
    if (recorder.isOpen()) {
        recorder.start(seed, engine::platform::deviceLanguage(), driver.surfaceWidth(), driver.surfaceHeight());
        driver.setRecorder(&recorder);
    }
    host::rendererInitialised(driver.game().w, driver.game().h);
    director.applyPendingScene();  // the first scene runs before the first script command looks for its nodes

    int code = kExitOk;
    if (haveScript) {
        ScriptRunner runner(driver, baseDir);
        code = scriptFile.empty() ? runner.run(script) : runner.run(scriptText, scriptFile);
        if (!o.tour.empty() && code == kExitOk) {
            // The whole tour in one picture, its screenshots in the order they were taken.
            std::vector<std::string> shots;
            for (const ScriptCommand& c : script.commands)
                if (c.kind == ScriptCommand::Kind::Screenshot) shots.push_back((std::filesystem::path(o.tour) / c.text).string());
            const std::string sheet = (std::filesystem::path(o.tour) / "index.png").string();
            if (!writeContactSheet(shots, sheet)) code = fail(kExitScriptFailed, sheet + ": cannot write the contact sheet");
        }
    } else if (o.monkey) {
        MonkeyOptions m;
        m.events = *o.monkey;
        m.maxSeconds = o.monkeySeconds;
        m.minEvents = o.monkeyMin;
        m.seed = seed;
        m.surfaceWidth = driver.surfaceWidth();
        m.surfaceHeight = driver.surfaceHeight();
        m.renderer = driver.renderer();
        if (o.drawAll) m.drawEvery = 1;
        code = runMonkey(m);
    } else if (headless) {
        driver.play(60);  // nothing to play: the launch, one second of it
    } else {
        driver.runInteractive();
    }
    driver.setRecorder(nullptr);
    recorder.close();
    if (!recorder.writeError().empty() && code == kExitOk) code = kExitScriptFailed;  // a recording with holes
    engine::PhotoWriter::instance().finish();
    engine::platform::setPhotoKeeper(nullptr);
    return finish(code);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Decoded pictures are large and short-lived (freed once uploaded): a fixed threshold keeps them in
    // blocks of their own that go back to the system when freed, instead of a heap that only grows.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    try {
        return runGame(argc, argv);
    } catch (const std::exception& e) {
        return finish(fail(desktop::kExitFailure, std::string("stopped: ") + e.what()));
    }
}
