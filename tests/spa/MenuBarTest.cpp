// The spa's menu bar: its places, hidden while a tool is dragged, the menu and share items, and page 5.
#include <filesystem>

#include "SpaFixture.h"
#include "input/Menu.h"
#include "render/PhotoWriter.h"

using namespace spa_test;
using engine::Vec2;

namespace {

class SpaMenuBar : public SpaTest {
protected:
    engine::Node* picture(int p) { return spa->menuBar().picture(static_cast<MenuBarLayout::Pair>(p)); }
    engine::Menu* button(int p) { return spa->menuBar().button(static_cast<MenuBarLayout::Pair>(p)); }
    // True only when the whole bar shows. If some nodes show and others don't, `all` is false and
    // `any` true, so the check fails. An empty node list fails too, because it leaves `all` true
    // and `any` false.
    bool barVisible() {
        bool all = true, any = false;
        for (engine::Node* n : spa->menuBar().nodes()) {
            all = all && n->isVisible();
            any = any || n->isVisible();
        }
        EXPECT_EQ(all, any) << "the bar is shown or hidden whole";
        return all;
    }
    // Unfolds the bar with a real tap and waits until its items take touches. The tap adds a
    // button sound to the trace, and the wait uses up 0.9 s of the entry timers, so tests that
    // count sounds or expect the first voice must allow for both.
    void fanOut() {
        tap(centre(node("settingsItem")));
        advance(0.9);
        ASSERT_EQ(game::Menu_Open_Close, 2);
        ASSERT_TRUE(button(MenuBarLayout::kMenu)->isEnabled());
    }
};

TEST_F(SpaMenuBar, BuiltFoldedWithTheSpaPlaces) {
    EXPECT_EQ(game::Menu_Open_Close, 1);
    EXPECT_FALSE(game::setting_var1);
    EXPECT_EQ(spa->menuBar().settingsMenu()->position(), Vec2(90, 950));
    EXPECT_EQ(spa->menuBar().settingsMenu()->zOrder(), 650);
    // Indexed by the same number that `button()` casts to a pair, so the order must match that
    // enum. All three lie below the pictures at 600 and the settings menu at 650.
    const int buttonZ[] = {502, 499, 498};
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(picture(p)->position(), Vec2(90, 950)) << p;
        EXPECT_EQ(picture(p)->zOrder(), 600) << p;
        EXPECT_EQ(button(p)->zOrder(), buttonZ[p]) << p;
        EXPECT_FALSE(button(p)->isEnabled()) << p;
    }
}

TEST_F(SpaMenuBar, HiddenWhileAToolIsDraggedAndBackAfterTheRelease) {
    settle();
    down(kSoapZone);
    // Picking the tool is not enough to hide the bar; the first move does it.
    EXPECT_TRUE(barVisible());
    move(kOverCheek);
    EXPECT_FALSE(barVisible());
    up(kOverCheek);
    EXPECT_TRUE(barVisible());
    // 0.1 s after a release it is shown again, even if something hid it meanwhile.
    spa->hideSettingPanel();
    advance(0.12);
    EXPECT_TRUE(barVisible());
}

TEST_F(SpaMenuBar, MenuLeavesAtOnceAndTheFirstVoiceNeverComes) {
    fanOut();  // 0.9 s after entry: "apply some soap.mp3" is still due
    tap(centre(node("menuItem")));
    frames(1);
    EXPECT_EQ(runningClass(), "Level_screen");
    EXPECT_FALSE(events("effects_stop_all").empty());
    // One tap sound from the settings item in `fanOut()`, one from the menu item.
    EXPECT_EQ(played("button tap.mp3"), 2);
    // Runs the clock to about 1.9 s after entry, past the moment the voice was due, so a count of
    // zero means it was cancelled and not merely late.
    advance(1);
    EXPECT_EQ(played("apply some soap.mp3"), 0);
}

TEST_F(SpaMenuBar, ShareSavesThePhotoWithoutTheBarAndCancelsTheFirstVoice) {
    fanOut();
    tap(centre(node("shareItem")));
    engine::PhotoWriter::instance().finish();  // the photo written and reported
    ASSERT_EQ(events("photo_saved").size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "Image_Save.png"));
    EXPECT_TRUE(barVisible());
    advance(1);
    EXPECT_EQ(played("apply some soap.mp3"), 0);
    EXPECT_EQ(runningClass(), "Spa_View");
}

// Every touch on page 5 counts the bar as open: the next settings tap folds it.
TEST_F(SpaMenuBar, ATouchOnPageFiveCountsTheBarAsOpen) {
    settle();
    toPage(5);
    tap({700, 600});
    EXPECT_EQ(game::Menu_Open_Close, 2);
    // The tap's effect comes in two steps: by 0.55 s the items are enabled, and by 0.85 s
    // `setting_var1` is false again.
    advance(0.55);
    EXPECT_TRUE(button(MenuBarLayout::kShare)->isEnabled());
    advance(0.3);
    EXPECT_FALSE(game::setting_var1);
}

}  // namespace
