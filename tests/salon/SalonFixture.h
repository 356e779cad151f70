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
        enterScene(salon);
    }

    static engine::Vec2 centre(const engine::Node* n) { return n->worldBoundingBox().center(); }
    engine::Node* node(const std::string& name) const {
        return engine::Director::instance().runningScene()->findByName(name);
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
    // Somewhere over the hair, away from every button.
    static constexpr engine::Vec2 kOverHair{300, 700};

    HairSalon* salon = nullptr;
};

}  // namespace salon_test
