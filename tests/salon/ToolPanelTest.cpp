// The six tool pages, tool and colour selection, the three touch handlers, the tool sounds and the hint.
#include <ostream>
#include <set>
#include <string>

#include "SalonFixture.h"
#include "render/Sprite.h"
#include "render/SpriteBatchNode.h"

using namespace salon_test;
using engine::Vec2;

namespace {

// One row of expected panel state. selectedTool and selectedBottle are never both set: a colour
// page wobbles a bottle and the other pages a tool, with -1 for the one that must stay still.
struct PageView {
    int page;
    std::set<int> tools;    // visible tools
    int firstBottle;        // visible bottles first..first+5, or -1
    HairSalon::ToolFlag flag;
    int selectedTool;       // wobbling tool, or -1
    int selectedBottle;     // wobbling bottle, or -1
    bool next, prev;
};

class Pages : public SalonTest {
protected:
    // Walks every tool and bottle, not just those on the page, so anything left visible, shadowed
    // or wobbling from the page before fails here.
    void expectView(const PageView& v) {
        SCOPED_TRACE("page " + std::to_string(v.page));
        // A wrong page ends only this helper. The calling test goes on with its next row, and the
        // trace text tells which page failed.
        ASSERT_EQ(salon->page(), v.page);
        for (int k = 0; k < HairSalon::kTools; ++k) {
            const bool shown = v.tools.count(k) > 0;
            EXPECT_EQ(salon->tool(k)->isVisible(), shown) << "tool " << k;
            EXPECT_EQ(salon->toolShadow(k)->isVisible(), shown && k != v.selectedTool) << "shadow " << k;
            // Compares two truth values. With selectedTool at -1 no k matches, so on a colour page
            // no tool may have a running action.
            EXPECT_EQ(salon->tool(k)->numberOfRunningActions() > 0, k == v.selectedTool) << "tool " << k;
        }
        for (int k = 0; k < HairSalon::kBottles; ++k) {
            // The check for firstBottle >= 0 is needed: with -1 the range test alone would hold
            // for k = 0 to 4 and expect five bottles on a tool page. A value of 6 gives bottles 6
            // to 11.
            const bool shown = v.firstBottle >= 0 && k >= v.firstBottle && k < v.firstBottle + 6;
            EXPECT_EQ(salon->bottle(k)->isVisible(), shown) << "bottle " << k;
            EXPECT_EQ(salon->bottleOverlay(k)->isVisible(), shown) << "overlay " << k;
            EXPECT_EQ(salon->bottleShadow(k)->isVisible(), shown && k != v.selectedBottle) << "bottle shadow " << k;
            EXPECT_EQ(salon->bottle(k)->numberOfRunningActions() > 0, k == v.selectedBottle) << "bottle " << k;
        }
        // The count and the flag belong together: one active tool, and it is this one. The flag
        // check alone would pass with the old tool still active.
        EXPECT_EQ(salon->activeToolCount(), 1);
        EXPECT_TRUE(salon->isToolActive(v.flag));
        EXPECT_EQ(salon->next()->isVisible(), v.next);
        EXPECT_EQ(salon->prev()->isVisible(), v.prev);
        // Opening a colour page must already set the hair colour from its selected bottle, before
        // any bottle is tapped.
        if (v.selectedBottle >= 0) {
            const engine::Color3B tint = salon->bottle(v.selectedBottle)->color();
            EXPECT_EQ(salon->hairColor()[0], tint.r);
            EXPECT_EQ(salon->hairColor()[1], tint.g);
            EXPECT_EQ(salon->hairColor()[2], tint.b);
        }
    }
};

TEST_F(Pages, ForwardThroughAllSixAndBackAgain) {
    const PageView forward[] = {
        {2, {3, 4, 5}, -1, HairSalon::kHairOilFlag, 3, -1, true, true},
        {3, {6, 7, 11}, -1, HairSalon::kScissorFlag, 6, -1, true, true},
        {4, {8, 9, 10}, -1, HairSalon::kStraightFlag, 8, -1, true, true},
        {5, {}, 0, HairSalon::kColorFlag, -1, 0, true, true},
        {6, {}, 6, HairSalon::kColorFlag, -1, 6, false, true},
    };
    for (const PageView& v : forward) {
        tapNext();
        // Outlasts the 0.3 s bounce during which another press is ignored. Without it the next tap
        // in the loop would be lost.
        advance(0.35);
        expectView(v);
    }
    // expectView only compares the hair colour with the bottle's own tint, so a wrong tint would
    // pass there. This pins bottle 0 to fixed numbers.
    const engine::Color3B first{26, 159, 202};
    EXPECT_EQ(salon->bottle(0)->color(), first);

    // Going back, each page again selects its first item, so page 5 returns to bottle 0. The back
    // button is hidden once page 1 is reached this way, though it shows when the salon opens.
    const PageView back[] = {
        {5, {}, 0, HairSalon::kColorFlag, -1, 0, true, true},
        {4, {8, 9, 10}, -1, HairSalon::kStraightFlag, 8, -1, true, true},
        {3, {6, 7, 11}, -1, HairSalon::kScissorFlag, 6, -1, true, true},
        {2, {3, 4, 5}, -1, HairSalon::kHairOilFlag, 3, -1, true, true},
        {1, {0, 1, 2}, -1, HairSalon::kShampooFlag, 0, -1, true, false},
    };
    for (const PageView& v : back) {
        tapPrev();
        advance(0.35);
        expectView(v);
    }
    // Five taps forward and five back, one sound each.
    EXPECT_EQ(played("tap button.mp3"), 10);
}

TEST_F(Pages, SelectionLiftsAndWobblesThePagesFirstTool) {
    tapNext();
    advance(0.35);
    engine::Sprite* oil = salon->tool(3);
    // 159.5 is the resting height and 1 the lift.
    EXPECT_NEAR(oil->positionY(), 159.5f + 1, 1e-3);
    EXPECT_EQ(oil->anchorPoint(), Vec2(0.5f, 0.3f));
    advance(0.5);
    EXPECT_LT(oil->rotation(), 0);  // on its way to -10
    // The tool must not be resting at the -10 end of its swing by now, so a tilt that goes there
    // and stays fails.
    advance(1.0);
    EXPECT_GT(oil->rotation(), -10);
}

TEST_F(Pages, BusyOrHiddenButtonsIgnoreTaps) {
    // On page 1 the back button shows but does nothing.
    ASSERT_TRUE(salon->prev()->isVisible());
    tapPrev();
    advance(0.35);
    EXPECT_EQ(salon->page(), 1);
    EXPECT_EQ(played("tap button.mp3"), 0);

    // A second press within the 0.3 s bounce is ignored.
    tapNext();
    // No time is advanced between the two taps, so this one falls inside the bounce. Were it
    // taken, the page would be 3.
    tapNext();
    advance(0.35);
    EXPECT_EQ(salon->page(), 2);

    // On page 6 the hidden forward button takes no tap.
    toPage(6);
    // A hidden button still has a position, so the tap lands exactly where the forward button
    // would be.
    const Vec2 where = centre(salon->next());
    tap(where);
    advance(0.35);
    EXPECT_EQ(salon->page(), 6);
}

TEST_F(Pages, BubblesAndDropsGoOnAPageChangeButNotOnAToolTap) {
    for (int i = 0; i < 3; ++i) salon->addBubble({300.0f + 10 * i, 600});
    for (int i = 0; i < 2; ++i) salon->addDrop({300.0f + 10 * i, 500});
    tap(centre(salon->tool(1)));  // towel
    // The same single frame is run after the tool tap and after the page change, so the two sets
    // of counts can be compared fairly.
    frames(1);
    EXPECT_EQ(salon->bubbles()->childCount(), 3u);
    EXPECT_EQ(salon->drops()->childCount(), 2u);

    tapNext();
    frames(1);
    EXPECT_EQ(salon->bubbles()->childCount(), 0u);
    EXPECT_EQ(salon->drops()->childCount(), 0u);
    // The counters go on from where they were.
    EXPECT_EQ(salon->bubbleTagEnd(), HairSalon::kFirstBubbleTag + 3);
    // Three bubbles used offsets 0 to 2 and two drops used 0 and 1, so the next tags are +3 and
    // +2. A counter restarted by the clearing would hand out old tags again.
    EXPECT_EQ(salon->addBubble({1, 1})->tag(), HairSalon::kFirstBubbleTag + 3);
    EXPECT_EQ(salon->addDrop({1, 1})->tag(), HairSalon::kFirstDropTag + 2);
}

// ---- tool and colour taps ---------------------------------------------------------------------------

TEST_F(SalonTest, ToolTapSelectsItAndPutsTheOldOneBack) {
    // Tool 0 is already selected when the salon opens, so this tap has to undo one selection and
    // make another.
    tap(centre(salon->tool(1)));
    EXPECT_EQ(played("tap button.mp3"), 1);
    EXPECT_EQ(salon->activeToolCount(), 1);
    EXPECT_TRUE(salon->isToolActive(HairSalon::kTowelFlag));
    EXPECT_EQ(salon->tool(1)->anchorPoint(), Vec2(0.5f, 0.3f));
    EXPECT_FALSE(salon->toolShadow(1)->isVisible());
    EXPECT_TRUE(salon->toolShadow(0)->isVisible());
    // Tool 0 is checked before the clock is advanced, so its wobble must be stopped and its place,
    // anchor and angle restored by the tap itself, not by a later animation.
    EXPECT_EQ(salon->tool(0)->numberOfRunningActions(), 0u);
    EXPECT_EQ(salon->tool(0)->position(), Vec2(140, 212));
    EXPECT_EQ(salon->tool(0)->anchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(salon->tool(0)->rotation(), 0);
    advance(0.35);
    EXPECT_NEAR(salon->tool(1)->positionY(), 133.57f + 1, 1e-3);
}

TEST_F(SalonTest, ShowerKeepsItsAnchorAndRisesHigher) {
    tap(centre(salon->tool(2)));
    EXPECT_TRUE(salon->isToolActive(HairSalon::kShowerFlag));
    advance(0.35);
    EXPECT_EQ(salon->tool(2)->anchorPoint(), Vec2(0.7f, 0.85f));
    // The shower rises 35 units where the towel rises 1, and turns about its own anchor instead of
    // (0.5, 0.3).
    EXPECT_NEAR(salon->tool(2)->positionY(), 142.64f + 35, 1e-3);
}

// Selecting the selected tool again must neither click nor restart anything. The stop-all event
// shows that the touch still ran through to its end.
TEST_F(SalonTest, TapOnTheWobblingToolDoesNothing) {
    tap(centre(salon->tool(0)));
    EXPECT_EQ(played("tap button.mp3"), 0);
    EXPECT_TRUE(salon->isToolActive(HairSalon::kShampooFlag));
    EXPECT_GT(salon->tool(0)->numberOfRunningActions(), 0u);
    // It ended as a plain touch.
    EXPECT_FALSE(events("effects_stop_all").empty());
}

TEST_F(SalonTest, BottleTapPicksItsColourWithoutLifting) {
    toPage(5);
    const Vec2 home = salon->bottle(3)->position();
    tap(centre(salon->bottle(3)));
    advance(0.35);
    EXPECT_TRUE(salon->isToolActive(HairSalon::kColorFlag));
    EXPECT_EQ(salon->activeToolCount(), 1);
    // The colour flag was already on when page 5 opened with bottle 0, so only these three
    // numbers, different from bottle 0's 26, 159, 202, prove that the tap picked bottle 3.
    EXPECT_EQ(salon->hairColor()[0], 76);
    EXPECT_EQ(salon->hairColor()[1], 231);
    EXPECT_EQ(salon->hairColor()[2], 41);
    EXPECT_EQ(salon->bottle(3)->position(), home);
    EXPECT_EQ(salon->bottleOverlay(3)->anchorPoint(), Vec2(0.5f, 0.3f));
    EXPECT_GT(salon->bottleOverlay(3)->numberOfRunningActions(), 0u);
    EXPECT_FALSE(salon->bottleShadow(3)->isVisible());
    EXPECT_EQ(salon->bottle(0)->numberOfRunningActions(), 0u);
    EXPECT_TRUE(salon->bottleShadow(0)->isVisible());
}

// ---- drags ------------------------------------------------------------------------------------------

TEST_F(SalonTest, DragEndingOnAButtonOrToolDoesNotPressIt) {
    // Where the touch began decides: it starts on the hair, so letting go over a button is no
    // press.
    drag(kOverHair, centre(salon->next()));
    advance(0.35);
    EXPECT_EQ(salon->page(), 1);
    drag(kOverHair, centre(salon->tool(1)));
    EXPECT_TRUE(salon->isToolActive(HairSalon::kShampooFlag));
    EXPECT_EQ(played("tap button.mp3"), 0);
    // The drag's end reset the touch.
    EXPECT_FALSE(salon->usedThisTouch());
    EXPECT_TRUE(salon->soundArmed());
}

TEST_F(SalonTest, MovesUnderTenUnitsDoNothing) {
    down(kOverHair);
    // Distance counts from the touch-down, not along the path. (6, 6) is about 8.5 units away and
    // (3, 9) about 9.5, both under ten, though the path walked is already about 12.7. (12, 0)
    // passes.
    move(kOverHair + Vec2{6, 6});
    move(kOverHair + Vec2{3, 9});
    EXPECT_FALSE(salon->usedThisTouch());
    EXPECT_EQ(played("shampoo rub.mp3"), 0);
    move(kOverHair + Vec2{12, 0});
    EXPECT_TRUE(salon->usedThisTouch());
    up(kOverHair);
}

struct ToolSoundCase {
    int page;
    int tool;  // -1: the page's first tool, or bottle 0 on a colour page
    const char* sound;
    bool loop;
};
// GoogleTest finds this by its name and argument type and uses it to print the case in its output.
void PrintTo(const ToolSoundCase& c, std::ostream* os) { *os << c.sound; }

class ToolSounds : public SalonTest, public ::testing::WithParamInterface<ToolSoundCase> {};

TEST_P(ToolSounds, StartOnceAtTheFirstMoveAndStopAtTheEnd) {
    const ToolSoundCase& c = GetParam();
    toPage(c.page);
    // A case with -1 needs no tap, because opening the page has already selected its first tool or
    // bottle.
    if (c.tool >= 0) {
        tap(centre(salon->tool(c.tool)));
        advance(0.35);
    }
    // Drops the sounds made while choosing the page and tool, so the counts below belong to the
    // drag alone.
    engine::Trace::instance().clear();
    down(kOverHair);
    // The first move is already about 18 units out, past the ten-unit threshold, so it starts the
    // sound. The other five must not start it again.
    for (int i = 1; i <= 6; ++i) move(kOverHair + Vec2{15.0f * i, 10.0f * i});
    auto plays = events("effect_play");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].str("file"), c.sound);
    EXPECT_EQ(plays[0].field("loop")->asBool(), c.loop);
    EXPECT_TRUE(events("effects_stop_all").empty());
    up(kOverHair + Vec2{90, 60});
    EXPECT_EQ(events("effects_stop_all").size(), 1u);

    // The next touch starts it again.
    engine::Trace::instance().clear();
    drag(kOverHair, kOverHair + Vec2{60, 0}, 4);
    EXPECT_EQ(played(c.sound), 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryTool, ToolSounds,
    ::testing::Values(ToolSoundCase{1, -1, "shampoo rub.mp3", true}, ToolSoundCase{1, 1, "towel.mp3", true},
                      ToolSoundCase{1, 2, "shower.mp3", true}, ToolSoundCase{2, -1, "hair restoration.mp3", true},
                      ToolSoundCase{2, 4, "comb.mp3", true}, ToolSoundCase{2, 5, "blower.mp3", true},
                      ToolSoundCase{3, -1, "scissor cut.mp3", true}, ToolSoundCase{3, 7, "hair trimmer.mp3", true},
                      ToolSoundCase{3, 11, "razer.mp3", false},
                      ToolSoundCase{4, -1, "hair straightener.mp3", true},
                      ToolSoundCase{4, 9, "hair design machine sound.mp3", true},
                      ToolSoundCase{4, 10, "hair design machine sound.mp3", true},
                      ToolSoundCase{5, -1, "spray.mp3", true}),
    [](const ::testing::TestParamInfo<ToolSoundCase>& info) {
        // Test names may not contain a minus sign, so -1 becomes First, as in Page1ToolFirst. Page
        // and tool are both used because tools 9 and 10 share a sound.
        return "Page" + std::to_string(info.param.page) + "Tool" +
               (info.param.tool < 0 ? std::string("First") : std::to_string(info.param.tool));
    });

TEST_F(SalonTest, DryerWavesEveryFullStrandUntilTheTouchEnds) {
    toPage(2);
    tap(centre(salon->tool(5)));
    advance(0.35);
    ASSERT_TRUE(salon->isToolActive(HairSalon::kDryerFlag));
    salon->frontStrand(7)->setScale(0.04f);  // a trimmer stub stays still
    down(kOverHair);
    // Touching down is enough to start the waving; no move has been made yet.
    for (int i = 0; i < salon->frontCount(); ++i)
        EXPECT_EQ(salon->frontStrand(i)->numberOfRunningActions(), i == 7 ? 0u : 1u) << i;
    for (int i = 0; i < salon->backCount(); ++i) EXPECT_EQ(salon->backStrand(i)->numberOfRunningActions(), 1u) << i;

    // Frames alternate between the style's two pictures.
    std::set<std::string> seen;
    for (int f = 0; f < 30; ++f) {
        move(kOverHair + Vec2{0, 12.0f * (f + 1)});
        // Names gather in a set over 30 moves, so the comparison below needs both pictures to turn
        // up and no third one.
        seen.insert(salon->backStrand(40)->textureName());  // a soft curl
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Soft_Curl_Hair_1.png", "Soft_Curl_Hair_2.png"}));

    up(kOverHair);
    std::vector<std::string> shown;
    for (int i = 0; i < salon->frontCount(); ++i) {
        EXPECT_EQ(salon->frontStrand(i)->numberOfRunningActions(), 0u) << i;
        shown.push_back(salon->frontStrand(i)->textureName());
    }
    for (int i = 0; i < salon->backCount(); ++i) EXPECT_EQ(salon->backStrand(i)->numberOfRunningActions(), 0u) << i;
    // Each keeps the frame it showed.
    advance(1.0);
    // A second later the names must match those noted at the touch's end, so nothing may still be
    // switching pictures.
    for (int i = 0; i < salon->frontCount(); ++i) EXPECT_EQ(salon->frontStrand(i)->textureName(), shown[i]) << i;
}

// ---- the hint -----------------------------------------------------------------------------------------

TEST_F(SalonTest, HintStopsAfterTheFirstDragAndReturnsAfterASelection) {
    engine::Sprite* hand = salon->hint();
    EXPECT_GT(hand->numberOfRunningActions(), 0u);
    advance(6.3);  // the next round
    EXPECT_GT(hand->numberOfRunningActions(), 0u);

    drag(kOverHair, kOverHair + Vec2{80, 40});
    EXPECT_FALSE(salon->hintIsEnabled());
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hand->numberOfRunningActions(), 0u);
    // Fourteen seconds cover more than two rounds of about 6.3 s. Looking every second catches a
    // round that would play and finish in between.
    for (int i = 0; i < 14; ++i) {
        advance(1.0);
        EXPECT_EQ(hand->numberOfRunningActions(), 0u) << i;
        EXPECT_FALSE(hand->isVisible()) << i;
    }

    tap(centre(salon->tool(1)));
    EXPECT_TRUE(salon->hintIsEnabled());
    // Hides the fixture's played() helper for the rest of this test.
    bool played = false;
    // Waits up to 7 s, a little over one round, and stops as soon as the hand moves.
    for (int i = 0; i < 7 && !played; ++i) {
        advance(1.0);
        played = hand->numberOfRunningActions() > 0;
    }
    EXPECT_TRUE(played);
}

TEST_F(SalonTest, HintHandDrawsADragAcrossTheHair) {
    engine::Sprite* hand = salon->hint();
    // The opening hint would otherwise still be moving the hand, and the positions below would
    // depend on both rounds.
    salon->ResetAllFlag();  // stop the first round
    salon->ShowHint(0);
    frames(2);
    EXPECT_EQ(hand->position(), Vec2(152, 499));
    // The two waits add up to 1.95 s, by which time the hand has gone 487 units right and 173 up
    // and is hidden again.
    advance(0.85);
    advance(1.1);
    EXPECT_EQ(hand->position(), Vec2(639, 672));
    EXPECT_FALSE(hand->isVisible());
}

}  // namespace
