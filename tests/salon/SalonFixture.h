#pragma once
// The hair salon running on the virtual clock, opened straight from a fresh launch.
#include <algorithm>
#include <string>
#include <vector>

#include "HairDefaultTable.h"
#include "HairSalon.h"
#include "common/GameFixture.h"
#include "core/Director.h"
#include "core/Trace.h"
#include "input/TouchDispatcher.h"
#include "render/Sprite.h"

namespace salon_test {

class SalonTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        launch();
        engine::Director::instance().replaceScene(HairSalon::scene());
        frames(1);
        auto* scene = engine::Director::instance().runningScene();
        ASSERT_NE(scene, nullptr);
        salon = dynamic_cast<HairSalon*>(scene->childAt(0));
        ASSERT_NE(salon, nullptr);
        engine::Trace::instance().clear();
    }

    static engine::Vec2 centre(const engine::Node* n) { return n->worldBoundingBox().center(); }
    engine::Node* node(const std::string& name) const {
        return engine::Director::instance().runningScene()->findByName(name);
    }
    static void down(engine::Vec2 p) {
        engine::TouchDispatcher::instance().queueTouchBegan(0, px(p));
        frames(1);
    }
    static void move(engine::Vec2 p) {
        engine::TouchDispatcher::instance().queueTouchMoved(0, px(p));
        frames(1);
    }
    static void up(engine::Vec2 p) {
        engine::TouchDispatcher::instance().queueTouchEnded(0, px(p));
        frames(1);
    }
    // Down at a, `steps` moves along the line, up at b.
    static void drag(engine::Vec2 a, engine::Vec2 b, int steps = 8) {
        down(a);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            move(a + (b - a) * t);
        }
        up(b);
    }
    void tapNext() { tap(centre(salon->next())); }
    void tapPrev() { tap(centre(salon->prev())); }
    // Forward page by page, each press after the button's bounce.
    void toPage(int page) {
        while (salon->page() < page) {
            tapNext();
            advance(0.35);
        }
    }
    static std::vector<std::string> effectsPlayed() {
        std::vector<std::string> out;
        for (const auto& e : events("effect_play")) out.push_back(e.str("file"));
        return out;
    }
    static int played(const std::string& file) {
        auto v = effectsPlayed();
        return static_cast<int>(std::count(v.begin(), v.end(), file));
    }
    // Somewhere over the hair, away from every button.
    static constexpr engine::Vec2 kOverHair{300, 700};

    HairSalon* salon = nullptr;
};

}  // namespace salon_test
