// Leaving the spa in the middle of things: nothing it started outlives it.
#include "SpaFixture.h"

using namespace spa_test;
using engine::Vec2;

namespace {

class Leaving : public SpaTest {};

TEST_F(Leaving, BackKeyWithTheLoopingShowerDownStopsIt) {
    settle();
    toPage(2);
    tap({700, 600});  // the first touch on page 2 only asks for the cream
    down(kShowerZone);
    move(kShowerOnFace);
    auto plays = events("effect_play");
    ASSERT_FALSE(plays.empty());
    ASSERT_TRUE(plays.back().field("loop")->asBool()) << plays.back().str("file");
    const double id = plays.back().field("id")->asNumber();
    backKey();
    frames(2);
    ASSERT_EQ(runningClass(), "Level_screen");
    EXPECT_TRUE(stopped(id)) << "the shower plays on after the spa";
    EXPECT_EQ(game::Main_ScrollLayer, nullptr);
    up(kShowerOnFace);
    advance(3);
}

// A finger held on the soap while the scene goes: later events of that finger reach nothing of the spa.
TEST_F(Leaving, AFingerDownWhenTheSceneGoesTouchesNothingAfterwards) {
    settle();
    down(kSoapZone);
    move(kOverCheek);
    backKey();
    frames(2);
    ASSERT_EQ(runningClass(), "Level_screen");
    move(kOverLips);
    up(kOverLips);
    advance(2);
    EXPECT_EQ(runningClass(), "Level_screen");
}

// The strip stands still while a tool is held, and turns pages again once it is put back.
TEST_F(Leaving, TheStripStandsStillWhileAToolIsHeld) {
    settle();
    down(kSoapZone);
    rub({500, 150}, {200, 150}, 6);
    up({200, 150});
    EXPECT_EQ(game::Main_ScrollLayer->position(), Vec2(0, 0));
    EXPECT_EQ(game::Which_Page, 1);
    down({600, 150});
    for (int i = 1; i <= 6; ++i) move({600.0f - 60.0f * static_cast<float>(i), 150});
    up({240, 150});
    advance(0.5);
    EXPECT_EQ(game::Which_Page, 2);
}

}  // namespace
