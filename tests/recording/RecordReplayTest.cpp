// A play in a real window (SDL's offscreen video driver, frames as long as the clock says, input through SDL's
// event queue) is recorded, replayed headless on the virtual clock, and both runs are compared event by event.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Drivers.h"
#include "Recorder.h"
#include "Runner.h"
#include "Script.h"
#include "common/GameFixture.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "core/Trace.h"
#include "platform/Platform.h"

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa.so\nleak:libEGL_mesa.so\nleak:swrast_dri.so\nleak:libLLVM\nleak:libgallium\n"
           "leak:libdbus-1.so\nleak:libX11.so\n";
}

namespace {

namespace fs = std::filesystem;
constexpr int kW = 384, kH = 512;

// What a player and a QA script can observe: the scene flow, sounds, host calls, settings and photos.
// Effect ids count on across the two runs of this one process: they are compared by order of appearance.
std::vector<std::string> observable() {
    std::map<double, int> ids;
    static const char* kinds[] = {"scene",      "music_play",   "music_stop",    "music_volume", "effects_volume",
                                  "effect_play", "effect_stop", "host_call",     "setting_write", "settings_flush",
                                  "photo_saved", "lifecycle",   "message_box"};
    std::vector<std::string> out;
    for (const auto& e : engine::Trace::instance().events())
        for (const char* k : kinds)
            if (e.ev == k) {
                engine::Json fields = e.fields;
                if (const engine::Json* id = e.field("id")) {
                    auto it = ids.emplace(id->asNumber(), int(ids.size()) + 1).first;
                    fields.set("id", engine::Json(it->second));
                }
                std::ostringstream line;
                line.precision(9);
                line << e.t << " " << e.ev << " " << fields.dump();
                out.push_back(line.str());
            }
    return out;
}

class RecordReplay : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::platform::setResourceDir(VP_RESOURCES);
        recording = dataDir / "play.vps";
    }

    static void launch(desktop::SdlDriver& driver) {
        host::rendererInitialised(driver.surfaceWidth(), driver.surfaceHeight());
        engine::Director::instance().applyPendingScene();
    }

    // Window pixels of a canvas point (the window is the surface: no high-density scaling offscreen).
    static void pushMouse(Uint32 type, float cx, float cy) {
        SDL_Event e{};
        e.type = type;
        const int x = int(cx * kW / 768.0f), y = int((1024.0f - cy) * kH / 1024.0f);
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = 0, e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.x = x, e.button.y = y, e.button.which = 0, e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        SDL_PushEvent(&e);
    }
    static void pushWindow(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    }
    static void pushKey(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    // Real frames of the window for `seconds` of its clock.
    static void play(desktop::SdlDriver& d, double seconds) {
        const Uint64 end = SDL_GetPerformanceCounter() + Uint64(seconds * double(SDL_GetPerformanceFrequency()));
        while (SDL_GetPerformanceCounter() < end) ASSERT_TRUE(d.frame());
    }
    static engine::Vec2 centreOf(const std::string& name) {
        auto* scene = engine::Director::instance().runningScene();
        auto* n = scene ? scene->findByName(name) : nullptr;
        EXPECT_NE(n, nullptr) << name;
        return n ? n->worldBoundingBox().center() : engine::Vec2{};
    }
    static void click(desktop::SdlDriver& d, const std::string& name) {
        const auto c = centreOf(name);
        pushMouse(SDL_MOUSEBUTTONDOWN, c.x, c.y);
        ASSERT_TRUE(d.frame());
        ASSERT_TRUE(d.frame());
        pushMouse(SDL_MOUSEBUTTONUP, c.x, c.y);
    }

    fs::path recording;
};

TEST_F(RecordReplay, AWindowedPlayReplaysHeadlessToTheSameEvents) {
    std::vector<std::string> recorded;
    {
        engine::seedRandom(4242);
        desktop::SdlDriver window;
        ASSERT_TRUE(window.open(false, kW, kH));
        desktop::Recorder rec;
        std::string why;
        ASSERT_TRUE(rec.open(recording.string(), why)) << why;
        rec.start(4242, engine::platform::deviceLanguage(), window.surfaceWidth(), window.surfaceHeight());
        window.setRecorder(&rec);
        launch(window);
        play(window, 1.0);
        click(window, "splashPlay");
        play(window, 2.2);
        ASSERT_EQ(runningClass(), "Main_Theam");
        click(window, "soundArea");  // sound off: a settings write and volumes
        play(window, 0.4);
        // A drag across the title, minimised and restored, then on to the activity select and back.
        pushMouse(SDL_MOUSEBUTTONDOWN, 450, 480);
        for (int i = 1; i <= 6; ++i) {
            ASSERT_TRUE(window.frame());
            pushMouse(SDL_MOUSEMOTION, 450 + 30 * i, 480 + 10 * i);
        }
        ASSERT_TRUE(window.frame());
        pushMouse(SDL_MOUSEBUTTONUP, 630, 540);
        play(window, 0.3);
        pushWindow(SDL_WINDOWEVENT_MINIMIZED);
        play(window, 0.3);
        pushWindow(SDL_WINDOWEVENT_RESTORED);
        play(window, 0.3);
        click(window, "playArea");
        play(window, 2.0);
        ASSERT_EQ(runningClass(), "Level_screen");
        pushKey(SDLK_ESCAPE);
        play(window, 1.0);
        pushKey(SDLK_F5);  // the host's fit callback, as a tester gives it in the window
        play(window, 0.5);
        window.setRecorder(nullptr);
        rec.close();
        recorded = observable();
    }
    // The play reached what the comparison is about.
    for (const char* ev : {" scene ", " lifecycle ", " setting_write ", " effect_play ", " host_call ", "Scale_Ratio"})
        EXPECT_TRUE(std::any_of(recorded.begin(), recorded.end(),
                                [&](const std::string& l) { return l.find(ev) != std::string::npos; }))
            << ev;

    // The replay, in a fresh process state and data folder, from the file alone.
    resetProcess();
    fs::remove_all(dataDir / "data");
    engine::platform::setWritableDir((dataDir / "data").string());
    std::ifstream in(recording);
    std::stringstream text;
    text << in.rdbuf();
    desktop::Script script;
    std::string error;
    ASSERT_TRUE(desktop::parseScript(text.str(), recording.string(), script, error)) << error;
    ASSERT_TRUE(script.seed.has_value());
    engine::seedRandom(*script.seed);
    engine::platform::setDeviceLanguage(script.language);
    desktop::SdlDriver headless;
    ASSERT_TRUE(headless.open(true, kW, kH));
    launch(headless);
    desktop::ScriptRunner runner(headless, dataDir.string());
    ASSERT_EQ(runner.run(script), desktop::kExitOk);
    const auto replayed = observable();

    // The runner plays one frame more after a script, for what its last command queued.
    ASSERT_GE(replayed.size(), recorded.size());
    for (size_t i = 0; i < recorded.size(); ++i) ASSERT_EQ(replayed[i], recorded[i]) << "event " << i;
}

}  // namespace
