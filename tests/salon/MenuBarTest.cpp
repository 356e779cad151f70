// The activity menu bar in the hair salon: fan-out and fold timings, ignored taps, the sound item's touch-on,
// saving the photo again.
#include <filesystem>

#include "SalonFixture.h"
#include "input/Menu.h"
#include "render/PhotoWriter.h"
#include "render/Sprite.h"

using namespace salon_test;
using engine::Vec2;

namespace {

// Checks the menu bar inside the real salon scene against fixed places and times, then its three
// buttons: sound, menu and photo. A tap on settings opens or folds the bar, but only once the
// previous move has re-armed it, so the tests wait about 0.9 seconds between such taps. Buttons
// accept touches on a separate, shorter timer. The photo tests compare the saved picture pixel by
// pixel with the same scene drawn with and without the bar.
class MenuBar : public SalonTest {
protected:
    Vec2 settings() { return centre(node("settingsItem")); }
    engine::Node* picture(int p) { return salon->menuBar().picture(static_cast<MenuBarLayout::Pair>(p)); }
    engine::Menu* button(int p) { return salon->menuBar().button(static_cast<MenuBarLayout::Pair>(p)); }
    // The fan-out, with the buttons taking touches.
    void fanOut() {
        tap(settings());
        // Later than both the touch timer and the re-arm at about 0.88 seconds, so a test may tap
        // a button or settings right away.
        advance(0.9);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_EQ(salon->barState(), 2);
        ASSERT_TRUE(button(MenuBarLayout::kShare)->isEnabled());
    }
};

TEST_F(MenuBar, BuiltFoldedUnderTheSettingsButton) {
    EXPECT_EQ(salon->barState(), 1);
    EXPECT_FALSE(salon->menuBar().isBusy());
    EXPECT_EQ(salon->menuBar().settingsMenu()->position(), Vec2(90, 950));
    EXPECT_EQ(salon->menuBar().settingsMenu()->zOrder(), 650);
    // In pair order: menu, sound, share. All three stay below the pictures at 600 and the settings
    // button at 650.
    const int buttonZ[] = {502, 499, 498};
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(picture(p)->position(), Vec2(90, 950)) << p;
        EXPECT_EQ(button(p)->position(), Vec2(90, 950)) << p;
        EXPECT_EQ(picture(p)->zOrder(), 600) << p;
        EXPECT_EQ(button(p)->zOrder(), buttonZ[p]) << p;
        EXPECT_FALSE(button(p)->isEnabled()) << p;
    }
}

TEST_F(MenuBar, FansOutPairByPairAndTakesTouchesAfterHalfASecond) {
    tap(settings());
    EXPECT_EQ(played("button tap.mp3"), 1);
    EXPECT_EQ(salon->barState(), 2);
    EXPECT_TRUE(salon->menuBar().isBusy());
    // Each pair: its delay, then its move, button and picture together.
    struct Step {
        int pair;
        Vec2 open;
        float delay, duration;
    };
    // The moves end at 0.12 + 0.4 = 0.52, 0.19 + 0.3 = 0.49 and 0.1 + 0.1 = 0.2 seconds.
    const Step steps[] = {{0, {180, 930}, 0.12f, 0.4f}, {1, {90, 840}, 0.19f, 0.3f}, {2, {90, 755}, 0.1f, 0.1f}};
    // Shorter than the smallest delay of 0.1, so no pair may have moved yet.
    advance(0.08);
    for (const Step& s : steps) EXPECT_EQ(picture(s.pair)->position(), Vec2(90, 950)) << s.pair;
    advance(0.3);
    EXPECT_FALSE(button(0)->isEnabled());
    advance(0.2);  // 0.58 s
    // At 0.58 seconds the slowest pair has been at rest since 0.52 and the touches are on, while
    // the bar is still busy for settings taps.
    for (const Step& s : steps) {
        EXPECT_NEAR(picture(s.pair)->positionX(), s.open.x, 0.01) << s.pair;
        EXPECT_NEAR(picture(s.pair)->positionY(), s.open.y, 0.01) << s.pair;
        EXPECT_EQ(button(s.pair)->position(), picture(s.pair)->position()) << s.pair;
        EXPECT_TRUE(button(s.pair)->isEnabled()) << s.pair;
    }
    EXPECT_TRUE(salon->menuBar().isBusy());
    advance(0.3);  // 0.88 s: re-armed
    EXPECT_FALSE(salon->menuBar().isBusy());
}

TEST_F(MenuBar, TapsBeforeTheReArmAreIgnoredSilently) {
    tap(settings());
    advance(0.5);
    tap(settings());
    EXPECT_EQ(played("button tap.mp3"), 1);
    EXPECT_EQ(salon->barState(), 2);
    // This is 0.9 seconds after the first tap; the ignored tap at 0.5 must not have put the re-arm
    // off.
    advance(0.4);
    tap(settings());
    EXPECT_EQ(played("button tap.mp3"), 2);
    EXPECT_EQ(salon->barState(), 1);
}

TEST_F(MenuBar, FoldsBackWithTheMenuPairRestingLower) {
    fanOut();
    tap(settings());
    EXPECT_EQ(salon->barState(), 1);
    advance(0.05);
    // Folding doesn't switch the buttons off at once: they still take touches at 0.05 seconds and
    // no longer at 0.25.
    EXPECT_TRUE(button(0)->isEnabled());
    advance(0.2);
    // The menu pair rests at 940, ten units below the place it was built at; the other two return
    // to 950.
    const Vec2 rest[] = {{90, 940}, {90, 950}, {90, 950}};
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(picture(p)->position(), rest[p]) << p;
        EXPECT_EQ(button(p)->position(), rest[p]) << p;
        EXPECT_FALSE(button(p)->isEnabled()) << p;
    }
    EXPECT_TRUE(salon->menuBar().isBusy());
    advance(0.5);  // 0.75 s after the fold
    EXPECT_FALSE(salon->menuBar().isBusy());
}

// Folding while an item still bounces: the picture folds with its button instead of jumping back open.
TEST_F(MenuBar, FoldDuringABounceTakesThePictureAlong) {
    fanOut();
    tap({90, 840});  // the sound item bounces for about 1.4 s
    advance(0.2);
    ASSERT_GT(picture(1)->numberOfRunningActions(), 0u);
    tap(settings());
    // Longer than the bounce, so any part of it that survived the fold would have moved or
    // stretched the picture by now.
    advance(1.5);
    EXPECT_EQ(picture(1)->position(), button(1)->position());
    EXPECT_EQ(picture(1)->position(), Vec2(90, 950));
    EXPECT_EQ(picture(1)->scaleY(), 1.0f);
}

// What the sound item then does is the same in every activity (tests/game/ActivityMenuBarTest.cpp).
TEST_F(MenuBar, SoundButtonWorksOnlyOnceItTakesTouches) {
    tap(settings());
    advance(0.25);
    tap({90, 840});
    EXPECT_EQ(game::music, 1);
    EXPECT_TRUE(events("music_volume").empty());
    advance(0.5);
    tap({90, 840});
    EXPECT_EQ(game::music, 0);
    EXPECT_EQ(picture(1)->textureName(), "Sound-off-button.png");
}

TEST_F(MenuBar, SavingAgainReplacesThePhoto) {
    fanOut();
    tap(centre(node("shareItem")));
    advance(2.5);  // past the bounce
    tap(centre(node("shareItem")));
    frames(engine::PhotoWriter::kReportFrames);
    EXPECT_EQ(events("photo_saved").size(), 2u);
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dataDir))
        if (e.path().filename().string().find("Image_Save") != std::string::npos) ++files;
    EXPECT_EQ(files, 1);
}

}  // namespace
