#pragma once
// A running scene whose layer takes touch sets (as the scenes do) and notes them, with synthetic fingers in
// canvas points, the recorded sounds and the shared game state fresh from a new process.
#include <memory>
#include <string>
#include <vector>

#include "GameState.h"
#include "common/GameFixture.h"
#include "core/Scene.h"
#include "input/Layer.h"
#include "render/TextureCache.h"

namespace widgets_test {

using engine::Vec2;

// The scene layer: its own handlers note every phase of the touch sets they receive.
class SceneLayer : public engine::Layer {
public:
    SceneLayer() { setTouchEnabled(true); }
    void onTouchesBegan(const std::vector<engine::Touch*>&) override { log.push_back("began"); }
    void onTouchesMoved(const std::vector<engine::Touch*>&) override { log.push_back("moved"); }
    void onTouchesEnded(const std::vector<engine::Touch*>&) override { log.push_back("ended"); }
    std::vector<std::string> log;
};

class WidgetTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto& d = engine::Director::instance();
        d.setDesignResolution({768, 1024});
        d.setFrameSize({768, 1024});
        auto sc = engine::Scene::create();
        layer = sc->addChild(std::make_unique<SceneLayer>());
        d.runWithScene(std::move(sc));
        d.applyPendingScene();
    }

    // Plain white pictures under the given names.
    static void picture(const std::string& name, int w, int h) {
        std::vector<uint8_t> px(static_cast<size_t>(w * h * 4), 255);
        engine::TextureCache::instance().addPixels(name, w, h, px.data());
    }

    // Each queues one event for finger 0 and runs the frame that delivers it.
    static void down(Vec2 p) {
        engine::TouchDispatcher::instance().queueTouchBegan(0, px(p));
        frames(1);
    }
    static void move(Vec2 p) {
        engine::TouchDispatcher::instance().queueTouchMoved(0, px(p));
        frames(1);
    }
    static void up(Vec2 p) {
        engine::TouchDispatcher::instance().queueTouchEnded(0, px(p));
        frames(1);
    }
    static void cancel(Vec2 p) {
        engine::TouchDispatcher::instance().queueTouchCancelled(0, px(p));
        frames(1);
    }

    static int effectsPlayed(const std::string& file) {
        int n = 0;
        for (const auto& e : events("effect_play"))
            if (e.str("file") == file) ++n;
        return n;
    }

    SceneLayer* layer = nullptr;
};

}  // namespace widgets_test
