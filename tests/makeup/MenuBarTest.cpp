// The makeup studio's menu bar: its column of numbers, the ignored second tap, the way out.
#include "MakeupFixture.h"

using namespace makeup_test;
using engine::Vec2;

namespace {

// Each test starts 2.1 s after the studio opened, with an empty trace, so sounds counted later
// come from the test's own taps.
class MenuBar : public MakeupTest {
protected:
    void SetUp() override {
        MakeupTest::SetUp();
        enterSettled();
    }
    Vec2 settings() { return makeup->menuBar().settingsMenu()->position(); }
    engine::Menu* button(MenuBarLayout::Pair p) { return makeup->menuBar().button(p); }
    // Opens the bar and waits until its buttons take taps. A failed ASSERT leaves just this
    // helper, and the calling test runs on.
    void fanOut() {
        tap(settings());
        advance(0.9);
        ASSERT_EQ(game::Menu_Open_Close3, 2);
        ASSERT_TRUE(button(MenuBarLayout::kMenu)->isEnabled());
    }
};

TEST_F(MenuBar, SitsAtTheTopLeftWithTheMakeupNumbers) {
    EXPECT_EQ(settings(), Vec2(70, 960));
    EXPECT_EQ(makeup->menuBar().settingsMenu()->zOrder(), 650);
    // Indexed by the pair's enum value, so the order here has to match MenuBarLayout::Pair.
    const int z[] = {499, 502, 501};
    for (int p = 0; p < MenuBarLayout::kPairs; ++p) {
        const auto pair = static_cast<MenuBarLayout::Pair>(p);
        EXPECT_EQ(makeup->menuBar().picture(pair)->position(), Vec2(70, 960));
        EXPECT_EQ(makeup->menuBar().picture(pair)->zOrder(), 600);
        EXPECT_EQ(button(pair)->zOrder(), z[p]);
        EXPECT_FALSE(button(pair)->isEnabled());
    }
    EXPECT_TRUE(game::setting_var);
}

TEST_F(MenuBar, ASecondSettingsTapWithinTheReArmIsIgnoredButSounds) {
    tap(settings());
    EXPECT_EQ(game::Menu_Open_Close3, 2);
    // The flag drops with the tap and is back by 0.6 s. The tap at 0.3 s therefore plays its sound
    // but leaves the state at 2, and the third tap folds the bar to 1.
    EXPECT_FALSE(game::setting_var);
    advance(0.3);
    tap(settings());
    EXPECT_EQ(played("button tap.mp3"), 2);
    EXPECT_EQ(game::Menu_Open_Close3, 2);
    advance(0.3);
    EXPECT_TRUE(game::setting_var);
    tap(settings());
    EXPECT_EQ(game::Menu_Open_Close3, 1);
}

TEST_F(MenuBar, TheMenuItemLeavesOneSecondLaterKeepingEveryChoice) {
    openCategory(Make_up::kHairstyle);
    tapThumbnail(3);
    // Lipstick is opened from page 4, the same special case that openCategory makes.
    toPage(4);
    tap(iconCentre(12));
    advance(1.2);
    tapThumbnail(2);
    fanOut();
    tap(button(MenuBarLayout::kMenu)->position());
    advance(0.9);
    EXPECT_EQ(runningClass(), "Make_up");
    advance(0.2);
    EXPECT_EQ(runningClass(), "Level_screen");
    EXPECT_EQ(game::Hair_var, 3);
    EXPECT_EQ(game::LipStick_var, 2);
    // Builds a new studio, so the pictures below can come just from the choices kept in the game's
    // variables.
    enter();
    EXPECT_EQ(picture(makeup->layer(Make_up::kHairstyle)), "charectr2_makeup1_hair3.png");
    EXPECT_EQ(picture(makeup->layer(Make_up::kLipstick)), "charectr2_makeup1_lip2.png");
}

}  // namespace
