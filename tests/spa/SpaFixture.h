#pragma once
// The spa running on the virtual clock, opened straight from a fresh launch.
#include <algorithm>
#include <string>
#include <vector>

#include "GameState.h"
#include "ScrollLayer.h"
#include "SpaState.h"
#include "Spa_View.h"
#include "common/GameFixture.h"
#include "core/Director.h"
#include "core/Trace.h"
#include "input/TouchDispatcher.h"
#include "media/ParticleSystem.h"
#include "render/Sprite.h"

namespace spa_test {

class SpaTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        launch();
        open();
    }

    // A new visit of the spa; the trace starts empty.
    void open() { enterScene(spa); }
    // Past the entry timers: the strip in place, touches on.
    void settle() { advance(2.6); }

    static engine::Vec2 centre(const engine::Node* n) { return n->worldBoundingBox().center(); }
    engine::Node* node(const std::string& name) const {
        return engine::Director::instance().runningScene()->findByName(name);
    }
    // `count` moves that swing between a and b, one per frame.
    static void rub(engine::Vec2 a, engine::Vec2 b, int count) {
        for (int i = 0; i < count; ++i) move(i % 2 ? a : b);
    }
    // The strip turned to `page` and resting there.
    void toPage(int page) {
        ASSERT_NE(game::Main_ScrollLayer, nullptr);
        game::Main_ScrollLayer->moveToPage(page);
        advance(0.6);  // the move, then chnagerendettexture 0.2 s after it
        ASSERT_EQ(game::Which_Page, page);
        frames(1);
    }
    static bool stopped(double id) {
        for (const auto& e : events("effect_stop"))
            if (e.field("id")->asNumber() == id) return true;
        return false;
    }
    int celebrations() const { return spa->celebrations(); }

    // Places in the zones and on the face.
    static constexpr engine::Vec2 kSoapZone{250, 260};
    static constexpr engine::Vec2 kShowerZone{580, 340};
    static constexpr engine::Vec2 kTrayShowerZone{648, 370};
    static constexpr engine::Vec2 kCreamIcon{240, 221};
    static constexpr engine::Vec2 kMaskIcon{235, 260};
    // The soap at the finger + (0, 50) lies on the lips; a spot above them misses them.
    static constexpr engine::Vec2 kOverLips{380, 470};
    static constexpr engine::Vec2 kOverCheek{250, 700};
    // A finger whose shower probe, at + (-124, 104), lies on the face overlay.
    static constexpr engine::Vec2 kShowerOnFace{500, 560};

    Spa_View* spa = nullptr;
};

}  // namespace spa_test
