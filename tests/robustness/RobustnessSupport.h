#pragma once
// A fresh game process for long random runs, set up as the headless runner has it: the in-memory trace off
// (a run sends thousands of events), the SDL mixer on the dummy driver, drawing through OpenGL offscreen.
// The game can be driven back to a known scene through input alone.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/GameFixture.h"
#include "core/Director.h"
#include "core/Trace.h"
#include "media/AudioEngine.h"
#include "platform/Platform.h"
#include "render/SdlRenderer.h"
#include "render/Sprite.h"

namespace robustness {

// Every scene class the game has; the activities not built yet run as stand-ins of the same class.
inline constexpr const char* kEveryScene[] = {"SplashActivity", "Main_Theam", "Level_screen", "Spa_View",
                                              "Make_up",        "HairSalon",  "HelloWorldScene"};

// Pictures in the resources folder in use.
inline size_t pictureCount() {
    size_t n = 0;
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(engine::platform::resourceDir(), ec))
        if (f.path().extension() == ".png") ++n;
    return n;
}

// The renderer the headless runner draws with: a hidden window on SDL's offscreen driver, OpenGL where it
// exists. Small, since the pixels are not looked at. Made once for the whole program.
inline engine::SdlRenderer* headlessRenderer() {
    static std::unique_ptr<engine::SdlRenderer> renderer = [] {
        std::unique_ptr<engine::SdlRenderer> r;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return r;
        SDL_Window* w = SDL_CreateWindow("monkey", 0, 0, 192, 256, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (!w) w = SDL_CreateWindow("monkey", 0, 0, 192, 256, SDL_WINDOW_HIDDEN);
        if (w) r = engine::SdlRenderer::createForWindow(w, false);
        if (r) r->makeCurrent();
        return r;
    }();
    return renderer.get();
}

class RobustnessTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        restart();
    }
    // A fresh process again, as the runner sets it up.
    static void restart() {
        resetProcess();
        engine::platform::setResourceDir(VP_RESOURCES);
        engine::Trace::instance().setRecording(false);
        // The mixer of the runner (on SDL's dummy driver): effects end as they would for a player.
        engine::AudioEngine::instance().setBackend(engine::createSdlAudioBackend());
    }
    void TearDown() override {
        engine::Trace::instance().setRecording(true);
        GameTest::TearDown();
        engine::platform::setResourceDir(VP_RESOURCES);
    }

    static engine::Node* named(const std::string& name) {
        auto* scene = engine::Director::instance().runningScene();
        return scene ? scene->findByName(name) : nullptr;
    }
    static void tapWorldCentre(const std::string& name) {
        if (engine::Node* n = named(name)) tap(n->worldBoundingBox().center());
    }

    // A fresh activity select, reached as a player would: back keys out of anything else, then the title
    // screen's play area. The host's fit goes back to full height first, so boxes are where they are drawn.
    static void reachActivitySelect() {
        host::scaleMyView("99");
        advance(1.0);
        bool fresh = false;
        for (int attempt = 0; attempt < 40; ++attempt) {
            const std::string cls = runningClass();
            if (cls == "Level_screen" && fresh) {
                const auto* scene = engine::Director::instance().runningScene();
                advance(3.0);  // the tiles settle; a stray tile timer would change scene by now
                if (engine::Director::instance().runningScene() == scene) return;
                fresh = false;
            } else if (cls == "SplashActivity") {
                tapWorldCentre("splashPlay");
                advance(0.5);
            } else if (cls == "Main_Theam") {
                advance(1.2);
                if (engine::Node* area = named("playArea")) tap(area->boundingBox().center());
                advance(1.0);
                fresh = true;
            } else {
                advance(1.2);  // the back key arms one second after a scene opens
                backKey();
                advance(0.2);
            }
        }
        ADD_FAILURE() << "could not reach the activity select; stuck on " << runningClass();
    }
};

}  // namespace robustness
