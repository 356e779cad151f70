#pragma once
// The spa past its 2.5 s of deaf start, with helpers for the spot-removal tools and the eye slices: their
// picks, where the finger goes for a tool's tip to lie on something, and the traces they leave on the layer.
#include <string>
#include <vector>

#include "spa/SpaFixture.h"

namespace spatools_test {

class SpaToolsTest : public spa_test::SpaTest {
protected:
    void SetUp() override {
        SpaTest::SetUp();
        settle();
    }

    // A new visit of the spa, ready for touches; the process-wide state goes on.
    void open() {
        SpaTest::open();
        settle();
        engine::Trace::instance().clear();
    }

    // Moves in a straight line to `b` in `steps` events, the last exactly at b.
    static void moveAlong(engine::Vec2 a, engine::Vec2 b, int steps = 6) {
        for (int i = 1; i <= steps; ++i) move(a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps)));
    }

    engine::Sprite* sprite(const std::string& name) const { return dynamic_cast<engine::Sprite*>(node(name)); }

    // Where the finger goes for the tip of the plucker or the tweezers to lie on `target`.
    static constexpr engine::Vec2 kPluckerTip{-130, 40}, kTweezersTip{-90, 75};
    static engine::Vec2 fingerFor(engine::Vec2 tipOffset, engine::Vec2 target) { return target - tipOffset; }
    // One move event with the tip on `target`.
    static void tipOn(engine::Vec2 tipOffset, engine::Vec2 target) { move(fingerFor(tipOffset, target)); }

    // Picks: the plucker at its icon, the tweezers at their zone, the brush at its zone, the face soap at
    // its icon.
    void pickPlucker() { down(centre(spa->icon(8))); }
    void pickTweezers() { down(centre(spa->zone("tweezersGrabZone"))); }
    void pickBrush() { down(centre(spa->zone("brushGrabZone"))); }
    void pickFaceSoap() { down(centre(spa->icon(17))); }

    static bool parked(const engine::Node* n) { return n->position() == Spa_View::kParked; }

    // Particle systems of `plist` on the layer, in the order they were added.
    std::vector<engine::ParticleSystem*> systems(const std::string& plist) const {
        std::vector<engine::ParticleSystem*> out;
        for (size_t i = 0; i < spa->childCount(); ++i) {
            auto* p = dynamic_cast<engine::ParticleSystem*>(spa->childAt(i));
            if (p && p->plistFile() == plist) out.push_back(p);
        }
        return out;
    }
};

}  // namespace spatools_test
