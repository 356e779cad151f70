#include "SalonFixture.h"

using namespace salon_test;

namespace {

class Leaving : public SalonTest {};

// The back key during a drag: the finger's end never reaches the salon, yet its looping tool sound stops.
TEST_F(Leaving, BackKeyMidDragStopsTheLoopingToolSound) {
    down({300, 700});
    move({330, 700});
    auto plays = events("effect_play");
    ASSERT_FALSE(plays.empty());
    const auto& loop = plays.back();
    ASSERT_TRUE(loop.field("loop")->asBool()) << loop.str("file");
    const double id = loop.field("id")->asNumber();
    backKey();
    frames(2);
    ASSERT_EQ(runningClass(), "Level_screen");
    bool stopped = false;
    for (const auto& e : events("effect_stop")) stopped |= e.field("id")->asNumber() == id;
    EXPECT_TRUE(stopped) << "the loop of " << loop.str("file") << " plays on after the salon";
    up({330, 700});
}

}  // namespace
