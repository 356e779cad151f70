#pragma once
// A fresh process for the game: engine, shared state, settings store and host bridge back to their start,
// a private data directory, and the trace recording. Time runs on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "GameState.h"
#include "DesktopHostCalls.h"
#include "NativeBridge.h"
#include "core/Director.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "core/Random.h"
#include "core/Trace.h"
#include "input/TouchDispatcher.h"
#include "media/AudioEngine.h"
#include "media/RecordingAudioBackend.h"
#include "media/UserDefault.h"
#include "platform/Platform.h"

namespace testing_support {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogEnabled(false);
        dataDir = std::filesystem::temp_directory_path() /
                  ("vp-game-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::platform::setWritableDir(dataDir.string());
        engine::platform::setDeviceLanguage("en");
        resetProcess();
    }
    void TearDown() override {
        resetProcess();
        std::filesystem::remove_all(dataDir);
    }
    static void resetProcess() {
        engine::Director::instance().reset();
        engine::TouchDispatcher::instance().reset();
        engine::NotificationCenter::instance().clear();
        engine::UserDefault::instance().close();
        engine::AudioEngine::instance().setBackend(std::make_unique<engine::RecordingAudioBackend>());
        host::resetForTests();
        host::setHostCallLayer(host::DesktopHostCalls::withGameHandlers());
        game::resetGameStateForTests();
        engine::seedRandom(1);
        engine::Trace::instance().clear();
    }

    static void launch(int w = 768, int h = 1024) {
        host::rendererInitialised(w, h);
        frames(1);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::instance().mainLoop(1.0f / 60.0f);
    }
    static void advance(double seconds) { frames(static_cast<int>(std::lround(seconds * 60.0))); }

    // Canvas point to the surface pixels the host would report (exact fit).
    // A new scene of layer class L, after whatever the test set in the shared state, running with its layer
    // in `layer`; the trace starts empty.
    template <class L>
    static void enterScene(L*& layer) {
        engine::Director::instance().replaceScene(L::scene());
        frames(1);
        auto* scene = engine::Director::instance().runningScene();
        ASSERT_NE(scene, nullptr);
        layer = dynamic_cast<L*>(scene->childAt(0));
        ASSERT_NE(layer, nullptr);
        engine::Trace::instance().clear();
    }

    static engine::Vec2 px(engine::Vec2 canvas) { return engine::Director::instance().convertToSurface(canvas); }
    // A finger (0 unless told) goes down, moves, comes up; each is delivered in a frame of its own.
    static void down(engine::Vec2 canvas, int finger = 0) {
        engine::TouchDispatcher::instance().queueTouchBegan(finger, px(canvas));
        frames(1);
    }
    static void move(engine::Vec2 canvas, int finger = 0) {
        engine::TouchDispatcher::instance().queueTouchMoved(finger, px(canvas));
        frames(1);
    }
    static void up(engine::Vec2 canvas, int finger = 0) {
        engine::TouchDispatcher::instance().queueTouchEnded(finger, px(canvas));
        frames(1);
    }
    static void tap(engine::Vec2 canvas) {
        down(canvas);
        up(canvas);
    }
    static void backKey() {
        engine::TouchDispatcher::instance().queueBackKey();
        frames(1);
    }

    static std::vector<engine::TraceEvent> events(const std::string& ev) {
        return engine::Trace::instance().eventsNamed(ev);
    }
    // The sound effects started since the trace was cleared, in order, and how often `file` was.
    static std::vector<std::string> effectsPlayed() {
        std::vector<std::string> out;
        for (const auto& e : events("effect_play")) out.push_back(e.str("file"));
        return out;
    }
    static int played(const std::string& file) {
        int n = 0;
        for (const auto& e : events("effect_play")) n += e.str("file") == file;
        return n;
    }
    static std::vector<std::string> hostMethods() {
        std::vector<std::string> out;
        for (const auto& e : events("host_call")) out.push_back(e.str("method"));
        return out;
    }
    static std::string runningClass() {
        auto* s = engine::Director::instance().runningScene();
        return s ? s->sceneClass() : std::string();
    }

    std::filesystem::path dataDir;
};

}  // namespace testing_support
