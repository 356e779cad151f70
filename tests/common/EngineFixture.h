#pragma once
// A running empty scene on the virtual clock: frames of 1/60 s, nothing drawn.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Director.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Scene.h"
#include "core/Trace.h"
#include "input/TouchDispatcher.h"

namespace testing_support {

constexpr float kFrame = 1.0f / 60.0f;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogEnabled(false);
        auto& d = engine::Director::instance();
        d.reset();
        engine::TouchDispatcher::instance().reset();  // no finger left down by an earlier test
        engine::Trace::instance().clear();
        engine::seedRandom(1);
        auto s = engine::Scene::create();
        scene = s.get();
        d.runWithScene(std::move(s));
        d.applyPendingScene();
    }
    void TearDown() override {
        engine::Director::instance().reset();
        engine::Trace::instance().clear();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::instance().mainLoop(kFrame);
    }
    static void advance(double seconds) { frames(static_cast<int>(std::lround(seconds * 60.0))); }

    engine::Scene* scene = nullptr;
};

}  // namespace testing_support
