// The makeup studio's setup: the layers and their stored choices, the eyes, and the ways out.
#include <cmath>

#include "MakeupFixture.h"

using namespace makeup_test;
using engine::Vec2;

namespace {

using Scene = MakeupTest;

// ---- layers and stored choices --------------------------------------------------------------------

TEST_F(Scene, FirstVisitShowsTheNaturalFace) {
    // A launch with no choices made. Some categories still show a picture, such as eyeliner 1 and
    // mascara 9, while others stay hidden until something is chosen.
    enter();
    EXPECT_EQ(picture(makeup->layer(Make_up::kEyeliner)), "charectr2_makeup4_eyebrow1.png");
    EXPECT_TRUE(makeup->layer(Make_up::kEyeliner)->isVisible());
    EXPECT_EQ(picture(makeup->layer(Make_up::kMascara)), "charectr2_makeup6_eyelenc9.png");
    EXPECT_TRUE(makeup->layer(Make_up::kMascara)->isVisible());
    for (int c : {Make_up::kBlush, Make_up::kEyeShadow, Make_up::kEarrings, Make_up::kHairFlowers})
        EXPECT_FALSE(makeup->layer(c)->isVisible()) << c;
    // The second argument picks a category's second sprite; earrings and hairstyle have one, and
    // it stays hidden here.
    EXPECT_FALSE(makeup->layer(Make_up::kEarrings, 1)->isVisible());
    EXPECT_FALSE(makeup->layer(Make_up::kHairstyle, 1)->isVisible());
    EXPECT_EQ(picture(makeup->leftEye()), "makeupview_singleye1.png");
    EXPECT_EQ(picture(makeup->rightEye()), "makeupview_singleye1.png");
    EXPECT_EQ(picture(makeup->layer(Make_up::kLipstick)), "spa_view_Lips.png");
    EXPECT_EQ(picture(makeup->layer(Make_up::kEyebrows)), "spa_view_Eye-Brow.png");
    EXPECT_EQ(picture(makeup->layer(Make_up::kHairstyle)), "charectr2_makeup1_hair2.png");
    EXPECT_EQ(makeup->eyes().eyeRestLeft(), Vec2(304, 638));
    EXPECT_EQ(makeup->eyes().eyeRestRight(), Vec2(496, 638));
    EXPECT_FLOAT_EQ(makeup->eyes().eyeFollow(), 0.015f);
    EXPECT_EQ(game::Menu_Open_Close3, 1);
    // Page turns are armed about two seconds after setup, so the flag is still down one frame in.
    EXPECT_FALSE(game::scrollFlag);
}

TEST_F(Scene, LayersStandWhereTheLayoutPutsThem) {
    enter();
    struct Place {
        const char* name;
        Vec2 pos;
        int z;
    };
    // Nodes are looked up by name, so renaming one in the studio breaks its row here. The orders
    // matter as much as the places: the eyes at 1 lie under the face at 2, and the hair at 6 lies
    // over both.
    const Place places[] = {
        {"background", {384, 512}, 0}, {"body", {399, 214}, 1},        {"eyeWhite", {400, 637}, 1},
        {"eyeLeft", {304, 638}, 1},    {"eyeRight", {496, 638}, 1},    {"face", {399, 360}, 2},
        {"eyebrows", {407, 697}, 2},   {"panel", {385, 130}, 16},      {"thumbPanel", {899, 642}, 50},
        {"lips", {400, 445}, 2},       {"hair", {382, 420}, 6},        {"hairSecond", {382, 425}, 5},
        {"eyeliner", {398, 640}, 3},   {"mascara", {399, 673}, 5},     {"blush", {402, 497}, 3},
        {"eyeShadow", {398, 660}, 2},  {"earring", {398, 464}, 15},    {"earringSecond", {395, 456}, 2},
        {"hairFlowers", {542, 916}, 20}, {"nextButton", {70, 855}, 500}, {"nextMenu", {70, 855}, 499},
    };
    for (const Place& p : places) {
        engine::Node* n = makeup->getChildByName(p.name);
        // Ends the test at a missing name, before the null pointer is used below.
        ASSERT_NE(n, nullptr) << p.name;
        EXPECT_EQ(n->position(), p.pos) << p.name;
        EXPECT_EQ(n->zOrder(), p.z) << p.name;
    }
    EXPECT_EQ(makeup->bottomPanel()->scaleY(), 1.2f);
    EXPECT_EQ(makeup->thumbPanelSprite()->scale(), 0.9f);
    for (const char* tagged : {"eyebrows", "eyeliner", "eyeShadow"}) {
        EXPECT_EQ(makeup->getChildByName(tagged)->tag(), 10);
    }
    const engine::Rect area = makeup->strip()->getTouchArea();
    EXPECT_EQ(area.origin, Vec2(1, 50));
    EXPECT_EQ(area.size.width, 768);
    EXPECT_EQ(area.size.height, 200);
    EXPECT_EQ(makeup->strip()->getPageCount(), 5);
    EXPECT_EQ(makeup->strip()->zOrder(), 20);
    for (int k = 1; k <= 18; ++k) {
        // Four icons to a page, counted from 1: icons 1 to 4 give page 1, icon 5 gives (5 - 1) / 4
        // + 1 = 2, and icons 17 and 18 give page 5, the last.
        EXPECT_EQ(makeup->icon(k)->parent(), makeup->page((k - 1) / 4 + 1)) << k;
        EXPECT_EQ(makeup->icon(k)->tag(), k);
        EXPECT_EQ(makeup->icon(k)->zOrder(), 20);
    }
    // The strip slides in from the left in 1.5 s.
    EXPECT_NEAR(makeup->strip()->positionX(), -5000, 100);
    advance(1.6);
    EXPECT_EQ(makeup->strip()->position(), Vec2(0, 0));
    EXPECT_EQ(game::Which_Page, 1);
    // Both arrows wait off screen.
    EXPECT_EQ(makeup->column().nextArrowMenu()->position(), Make_up::kParked);
    EXPECT_EQ(makeup->column().prevArrowMenu()->position(), Make_up::kParked);
}

// One row: the game variable to set, the value to put in it, and what the layer must show after
// setup. A null picture means the name is not checked, as in the rows whose layer is hidden.
struct Stored {
    int32_t* variable;
    int value;
    int category;
    int layer;  // 0 first, 1 second
    const char* picture;
    bool visible;
};

// Joins the studio fixture with the table of rows, so each row gets its own launch.
class StoredChoice : public MakeupTest, public ::testing::WithParamInterface<Stored> {};

TEST_P(StoredChoice, IsShownAgainOnItsLayer) {
    // The value goes in after the launch done by SetUp and before enter(), because setup is where
    // the studio reads it.
    const Stored& s = GetParam();
    *s.variable = s.value;
    enter();
    engine::Sprite* layer = makeup->layer(s.category, s.layer);
    EXPECT_EQ(layer->isVisible(), s.visible);
    if (s.picture) {
        EXPECT_EQ(picture(layer), s.picture);
    }
    // Setup keeps the layers' own places, orders and scales.
    if (s.category == Make_up::kEarrings) {
        EXPECT_EQ(layer->position(), Vec2(398, 464));
        EXPECT_EQ(layer->zOrder(), 15);
        EXPECT_FALSE(makeup->layer(s.category, 1)->isVisible());
    }
    if (s.category == Make_up::kHairstyle) {
        EXPECT_EQ(layer->position(), Vec2(382, 420));
        EXPECT_FALSE(makeup->layer(s.category, 1)->isVisible());
    }
    if (s.category == Make_up::kEyeShadow) {
        EXPECT_EQ(layer->scale(), 1);
        EXPECT_EQ(layer->zOrder(), 2);
    }
    if (s.category == Make_up::kEyeLens) {
        // One stored lens dresses both eyes, so the two sprites must never disagree after setup.
        EXPECT_EQ(picture(makeup->rightEye()), picture(makeup->leftEye()));
    }
    // Nothing sounds or sparkles for it.
    frames(2);
    // Counts particle systems that are direct children of the studio; one hung deeper in the tree
    // would not be seen.
    EXPECT_EQ(sparkles(makeup), 0);
}

// The value 10 has three meanings here. Earrings, eyeliner, blush, eye shadow and hair flowers
// hide their layer; lips, eyebrows, lenses and mascara go back to the picture of a first visit;
// for the hairstyle it is an ordinary choice with its own picture, hair10.
const Stored kStored[] = {
    {&game::EarRing_var, 6, Make_up::kEarrings, 0, "charectr2_makeup8_eyerings6.png", true},
    {&game::EarRing_var, 3, Make_up::kEarrings, 0, "charectr2_makeup8_eyerings3.png", true},
    {&game::EarRing_var, 10, Make_up::kEarrings, 0, nullptr, false},
    {&game::Hair_var, 4, Make_up::kHairstyle, 0, "charectr2_makeup1_hair4.png", true},
    {&game::Hair_var, 5, Make_up::kHairstyle, 0, "charectr2_makeup1_hair5.png", true},
    {&game::Hair_var, 10, Make_up::kHairstyle, 0, "charectr2_makeup1_hair10.png", true},
    {&game::LipStick_var, 10, Make_up::kLipstick, 0, "spa_view_Lips.png", true},
    {&game::LipStick_var, 3, Make_up::kLipstick, 0, "charectr2_makeup1_lip3.png", true},
    {&game::EyeLense_var, 5, Make_up::kEyeLens, 0, "makeupview_singleye5.png", true},
    {&game::EyeLense_var, 10, Make_up::kEyeLens, 0, "makeupview_singleye1.png", true},
    {&game::EyeBrow_var, 2, Make_up::kEyebrows, 0, "charectr2_makeup3_eyebrow2.png", true},
    {&game::EyeBrow_var, 10, Make_up::kEyebrows, 0, "spa_view_Eye-Brow.png", true},
    {&game::EyeLiner_var, 7, Make_up::kEyeliner, 0, "charectr2_makeup4_eyebrow7.png", true},
    {&game::EyeLiner_var, 10, Make_up::kEyeliner, 0, nullptr, false},
    {&game::EyeGloss_var, 4, Make_up::kMascara, 0, "charectr2_makeup6_eyelenc4.png", true},
    {&game::EyeGloss_var, 10, Make_up::kMascara, 0, "charectr2_makeup6_eyelenc9.png", true},
    {&game::blush_var, 2, Make_up::kBlush, 0, "charectr2_makeup5_chaepmakeup2.png", true},
    {&game::blush_var, 10, Make_up::kBlush, 0, nullptr, false},
    {&game::EyeLash_var, 8, Make_up::kEyeShadow, 0, "charectr2_makeup5_eyebrow8.png", true},
    {&game::EyeLash_var, 10, Make_up::kEyeShadow, 0, nullptr, false},
    {&game::Hair_bow_global, 9, Make_up::kHairFlowers, 0, "charectr2_makeup9_hairbow9.png", true},
    {&game::Hair_bow_global, 10, Make_up::kHairFlowers, 0, nullptr, false},
};
// No name function is given, so gtest names the rows by index, and a row inserted in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Makeup, StoredChoice, ::testing::ValuesIn(kStored));

// ---- eyes -----------------------------------------------------------------------------------------

TEST_F(Scene, EyesFollowAFingerOnTheFaceAndComeBackWhenItLifts) {
    enterSettled();
    const Vec2 finger{600, 800};
    down(finger);
    const Vec2 rl{304, 638}, rr{496, 638};
    // Traced for the left eye: x is 304 + (600 - 304) * 0.015 = 308.44 and y is 638 + (800 - 638)
    // * 0.015 = 640.43.
    EXPECT_NEAR(makeup->leftEye()->positionX(), rl.x + (finger.x - rl.x) * 0.015f, 1e-3);
    EXPECT_NEAR(makeup->leftEye()->positionY(), rl.y + (finger.y - rl.y) * 0.015f, 1e-3);
    EXPECT_NEAR(makeup->rightEye()->positionX(), rr.x + (finger.x - rr.x) * 0.015f, 1e-3);
    EXPECT_FALSE(makeup->isScheduled("randomEyeFun"));
    const Vec2 later{100, 900};
    move(later);
    // Measured from the rest place again, not from the last position: 496 + (100 - 496) * 0.015 =
    // 490.06. Adding up moves instead would make the eyes drift.
    EXPECT_NEAR(makeup->rightEye()->positionX(), rr.x + (later.x - rr.x) * 0.015f, 1e-3);
    EXPECT_NEAR(makeup->rightEye()->positionY(), rr.y + (later.y - rr.y) * 0.015f, 1e-3);
    // No glance while the finger is down, however long.
    advance(5);
    EXPECT_NEAR(makeup->rightEye()->positionX(), rr.x + (later.x - rr.x) * 0.015f, 1e-3);
    up(later);
    // The timer is back as soon as the finger lifts, while the eyes still need about 0.2 s to
    // return to rest.
    EXPECT_TRUE(makeup->isScheduled("randomEyeFun"));
    advance(0.25);
    EXPECT_EQ(makeup->leftEye()->position(), rl);
    EXPECT_EQ(makeup->rightEye()->position(), rr);
}

TEST_F(Scene, ATouchOnEitherPanelNeverMovesTheEyes) {
    enter();
    // The bottom panel, a second before the first glance: the touch's end restarts nothing.
    advance(3);
    const Vec2 onPanel{700, 60};
    ASSERT_TRUE(makeup->bottomPanel()->boundingBox().containsPoint(onPanel));
    // Where the finger comes down decides for the whole touch. Sliding from the panel up to the
    // face must not wake the eyes, and lifting it there clears the mark for the next touch.
    down(onPanel);
    EXPECT_TRUE(makeup->eyes().touchOnPanel());
    move({300, 900});
    EXPECT_EQ(makeup->leftEye()->position(), Vec2(304, 638));
    up({300, 900});
    EXPECT_FALSE(makeup->eyes().touchOnPanel());
    // About 4.7 s after setup, when the glance is fully out. A timer restarted by this touch would
    // not fire before 7 s, and the eyes would still be at rest.
    advance(1.7);  // the glance of 4 s after setup, on time
    const Vec2 d = makeup->leftEye()->position() - Vec2{304, 638};
    // The direction is random, but each makeup glance moves 6 along one axis, so the sum of both
    // distances is 6 whichever was drawn: (-6, 0) and (0, 6) both pass.
    EXPECT_NEAR(std::abs(d.x) + std::abs(d.y), 6, 0.01);

    // The thumbnail panel, once a category brought it in.
    advance(2);
    openCategory(Make_up::kHairstyle);
    // A spot well above the panel's centre; the next line makes sure it is still inside the
    // panel's box.
    const Vec2 onThumbs = centre(makeup->thumbPanelSprite()) + Vec2{0, 300};
    ASSERT_TRUE(makeup->thumbPanelSprite()->boundingBox().containsPoint(onThumbs));
    // With the timer gone and the last glance over, nothing but the touch could move the eyes. It
    // also lets the end check that lifting the finger starts no new timer.
    makeup->unschedule("randomEyeFun");
    advance(2.1);  // any glance over
    down(onThumbs);
    move({300, 900});
    EXPECT_EQ(makeup->leftEye()->position(), Vec2(304, 638));
    up({300, 900});
    EXPECT_FALSE(makeup->isScheduled("randomEyeFun"));
}

TEST_F(Scene, TheIdleGlanceLooksAwayAndBackEveryFourSeconds) {
    enter();
    // The glance starts 4 s after setup; offsets are ±6 and come back by 6 s.
    advance(4.75);
    const Vec2 d = makeup->leftEye()->position() - Vec2{304, 638};
    EXPECT_NEAR(std::abs(d.x) + std::abs(d.y), 6, 0.01);
    // Both eyes must shift by the same amount, or they would look in different directions.
    EXPECT_EQ(makeup->rightEye()->position() - Vec2(496, 638), d);
    EXPECT_GT(makeup->leftEye()->scale(), 1.01f);
    advance(1.5);
    EXPECT_EQ(makeup->leftEye()->position(), Vec2(304, 638));
    EXPECT_EQ(makeup->leftEye()->scale(), 1);
}

// ---- leaving --------------------------------------------------------------------------------------

TEST_F(Scene, NextLeavesForTheDressUpOneSecondLater) {
    enterSettled();
    tap(makeup->nextButtonMenu()->position());
    EXPECT_EQ(played("button tap.mp3"), 1);
    EXPECT_EQ(game::choose, 1);
    // The tap starts the button's own animation, which plays during the second before the scene
    // changes.
    EXPECT_GT(makeup->nextButtonSprite()->numberOfRunningActions(), 0u);
    // 0.9 s and then 1.1 s after the tap, one check on either side of the one-second delay.
    advance(0.9);
    EXPECT_EQ(runningClass(), "Make_up");
    advance(0.2);
    EXPECT_EQ(runningClass(), "HelloWorldScene");
}

TEST_F(Scene, TheBackKeyWorksAfterOneSecond) {
    // Not enterSettled, which would let 2.1 s pass and skip the time in which the key is ignored.
    enter();
    backKey();
    frames(1);
    EXPECT_EQ(runningClass(), "Make_up");
    // The first press was dropped, not kept for later: the studio leaves on the second press.
    advance(1);
    backKey();
    frames(1);
    EXPECT_EQ(runningClass(), "Level_screen");
}

TEST_F(Scene, TheStripTurnsPagesOnlyAfterTwoSeconds) {
    enter();
    // 1.9 s is just before page turns are armed and 2.1 s just after. It also explains the wait in
    // enterSettled: a page turned sooner would not count.
    advance(1.9);
    EXPECT_FALSE(game::scrollFlag);
    advance(0.2);
    EXPECT_TRUE(game::scrollFlag);
}

TEST_F(Scene, SetupAsksForTheBannerAndHidesTheCrossPromotion) {
    engine::Trace::instance().clear();
    // Opens the scene directly, because enter() clears the trace at its end and would throw away
    // the calls checked here.
    engine::Director::instance().replaceScene(Make_up::scene());
    frames(1);
    const auto calls = hostMethods();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "adshow"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "hideMore"), calls.end());
    auto music = events("music_play");
    // Must stop the test when the list is empty, since the next line reads its first entry.
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].str("file"), "LEVEL SCREEN.mp3");
}

}  // namespace

namespace {

// One finger at a time: while a finger aims the eyes, a second one neither aims them nor opens a category.
TEST_F(Scene, ASecondFingerNeitherAimsTheEyesNorOpensACategory) {
    enterSettled();
    const Vec2 first{600, 800};
    down(first);
    const Vec2 aimed = makeup->leftEye()->position();
    down(iconCentre(1), 1);
    move(iconCentre(1) + Vec2{-200, 300}, 1);
    EXPECT_EQ(makeup->leftEye()->position(), aimed);
    up(iconCentre(1) + Vec2{-200, 300}, 1);
    advance(1.2);
    EXPECT_FALSE(makeup->isCategoryOpen(Make_up::kHairstyle));
    EXPECT_EQ(makeup->leftEye()->position(), aimed);
    up(first);
    tap(iconCentre(1));
    EXPECT_TRUE(makeup->isCategoryOpen(Make_up::kHairstyle)) << "a finger alone opens it";
}

}  // namespace
