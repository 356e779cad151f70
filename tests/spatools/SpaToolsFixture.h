#pragma once
// The spa running on the virtual clock from a fresh launch, past its 2.5 s of deaf start, with helpers to
// show a page, pick and drag tools, and find the spot-removal tools and their traces on the layer.
#include <algorithm>
#include <string>
#include <vector>

#include "GameState.h"
#include "ScrollLayer.h"
#include "Spa_View.h"
#include "common/GameFixture.h"
#include "core/Director.h"
#include "core/Trace.h"
#include "input/TouchDispatcher.h"
#include "media/ParticleSystem.h"
#include "render/Sprite.h"

namespace spatools_test {

class SpaToolsTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        launch();
        open();
    }

    // A new visit of the spa; the process-wide state goes on.
    void open() {
        engine::Director::instance().replaceScene(Spa_View::scene());
        frames(1);
        auto* scene = engine::Director::instance().runningScene();
        ASSERT_NE(scene, nullptr);
        spa = dynamic_cast<Spa_View*>(scene->childAt(0));
        ASSERT_NE(spa, nullptr);
        advance(2.6);  // touches on, strip in place
        engine::Trace::instance().clear();
    }

    // The strip turns to `page`; the spa notices it when the move ends and drops the paste level 0.2 s later.
    static void toPage(int page) {
        game::Main_ScrollLayer->moveToPage(page);
        advance(0.6);
        ASSERT_EQ(game::Which_Page, page);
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
    // Moves in a straight line to `b` in `steps` events, the last exactly at b.
    static void moveAlong(engine::Vec2 a, engine::Vec2 b, int steps = 6) {
        for (int i = 1; i <= steps; ++i) move(a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps)));
    }

    static engine::Vec2 centre(const engine::Node* n) { return n->boundingBox().center(); }
    engine::Node* node(const std::string& name) const {
        return engine::Director::instance().runningScene()->findByName(name);
    }
    engine::Sprite* sprite(const std::string& name) const { return dynamic_cast<engine::Sprite*>(node(name)); }

    // Where the finger goes for the tip of the plucker or the tweezers to lie on `target`'s centre.
    static constexpr engine::Vec2 kPluckerTip{-130, 40}, kTweezersTip{-90, 75};
    static engine::Vec2 fingerFor(engine::Vec2 tipOffset, engine::Vec2 target) { return target - tipOffset; }

    // Picks: the plucker at its icon, the tweezers at their zone, the brush at its zone, the face soap at
    // its icon, a slice at its zone.
    void pickPlucker() { down(centre(spa->icon(8))); }
    void pickTweezers() { down(centre(spa->zone("tweezersGrabZone"))); }
    void pickBrush() { down(centre(spa->zone("brushGrabZone"))); }
    void pickFaceSoap() { down(centre(spa->icon(17))); }

    // Plucks one thing under the tip in a single move event.
    void tipOn(engine::Vec2 tipOffset, engine::Vec2 target) { move(fingerFor(tipOffset, target)); }

    static bool parked(const engine::Node* n) { return n->position() == Spa_View::kParked; }

    // Particle systems of `plist` on the layer.
    std::vector<engine::ParticleSystem*> systems(const std::string& plist) const {
        std::vector<engine::ParticleSystem*> out;
        for (size_t i = 0; i < spa->childCount(); ++i) {
            auto* p = dynamic_cast<engine::ParticleSystem*>(spa->childAt(i));
            if (p && p->plistFile() == plist) out.push_back(p);
        }
        return out;
    }
    static int played(const std::string& file) {
        int k = 0;
        for (const auto& e : events("effect_play"))
            if (e.str("file") == file) ++k;
        return k;
    }

    Spa_View* spa = nullptr;
};

}  // namespace spatools_test
