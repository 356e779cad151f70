#pragma once
// A fresh game process for long random runs: the in-memory trace is off (a run sends thousands of events),
// and the game can be driven back to a known scene through input alone.
#include <filesystem>
#include <string>

#include "GameFixture.h"
#include "core/Director.h"
#include "core/Trace.h"
#include "platform/Platform.h"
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

class RobustnessTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::platform::setResourceDir(VP_RESOURCES);
        engine::Trace::instance().setRecording(false);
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
