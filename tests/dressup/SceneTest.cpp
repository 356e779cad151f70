// The wardrobe's setup, the girl sliding in with the choices stored earlier, her eyes, and the ways out.
#include <algorithm>
#include <cmath>

#include "DressUpFixture.h"
#include "common/CaseName.h"
#include "GameState.h"
#include "input/ScrollView.h"

using namespace dressup_test;
using engine::Vec2;

namespace {

// One row for each layer of the girl. The picture is compared for hidden layers too, since such a
// layer still carries one: on a first visit the glasses hold charecter_makeup5_img1.png while
// visible is false.
struct Layout {
    Part part;
    const char* image;
    Vec2 start, end;
    int z;
    bool visible;
};

// The first visit: every layer's picture, slide, z-order and visibility.
const Layout kFirstVisit[] = {
    {HelloWorldScene::kEyePart, "DRESS-UP-EYE-PART.png", {1370, 871}, {367, 871}, 0, true},
    {HelloWorldScene::kEyeRight, "dresspup_singleye1.png", {1368, 871}, {390, 871}, 0, true},
    {HelloWorldScene::kEyeLeft, "dresspup_singleye1.png", {1368, 871}, {348, 871}, 0, true},
    {HelloWorldScene::kBody, "Character-body_fordresup.png", {1500, 510}, {384, 512}, 0, true},
    {HelloWorldScene::kHair, "charecter_makeup9_img2.png", {1364, 850}, {362, 836}, 5, true},
    {HelloWorldScene::kHairFlowers, "charecter_makeup_img1.png", {1397, 926}, {402, 924}, 5, false},
    {HelloWorldScene::kMascara, "Eye_Lash_ (9).png", {1397, 880}, {366, 880}, 3, true},
    {HelloWorldScene::kEarrings, "charecter_makeup4_img3.png", {1363, 844}, {369, 836}, 6, false},
    {HelloWorldScene::kLips, "charecter_makeup10_img1.png", {1367, 830}, {367, 830}, 1, true},
    {HelloWorldScene::kEyebrows, "Eye-Brow_makeup-2.png", {1368, 884}, {368, 884}, 0, true},
    {HelloWorldScene::kEyeliner, "dressupcharecter_makeup7_img1.png", {1369, 872}, {369, 873}, 1, false},
    {HelloWorldScene::kEyeShadow, "dressup1charecter_makeup8_img4.png", {1368, 880}, {367, 880}, 0, false},
    {HelloWorldScene::kBlush, "Blush1.png", {1369, 841}, {369, 841}, 0, true},
    {HelloWorldScene::kBracelet, "charecter_makeup2_img1.png", {1480, 623}, {480, 623}, 0, false},
    {HelloWorldScene::kDress, "charecter_makeup3_img1.png", {1460, 479}, {402, 479}, 3, true},
    {HelloWorldScene::kGlasses, "charecter_makeup5_img1.png", {1366, 867}, {366, 867}, 3, false},
    {HelloWorldScene::kNecklace, "charecter_makeupdressup6_img1.png", {1369, 788}, {369, 788}, 4, false},
    {HelloWorldScene::kPurseHigh, "charecter_makeupprops_img9.png", {1533, 599}, {533, 599}, 0, false},
    {HelloWorldScene::kPurseLow, "charecter_makeupprops_img8.png", {1490, 557}, {490, 557}, 3, false},
    {HelloWorldScene::kShoes, "Shoes_ (6).png", {1375, 154}, {373, 154}, 0, true},
};

using Entrance = DressUpTest;

// Checks the table twice, right after opening and again a second later, because picture, z-order
// and visibility are fixed at setup while the places are reached by the slide. SCOPED_TRACE names
// the row in a failure, as the assertions inside the loops are the same for each layer.
TEST_F(Entrance, FirstVisitSlidesTheGirlInFromTheRightInHerFirstOutfit) {
    open();
    EXPECT_EQ(runningClass(), "HelloWorldScene");
    for (const Layout& l : kFirstVisit) {
        SCOPED_TRACE(l.image);
        engine::Sprite* s = part(l.part);
        EXPECT_EQ(picture(s), l.image);
        EXPECT_EQ(s->zOrder(), l.z);
        EXPECT_EQ(s->isVisible(), l.visible);
        // The view is 768 wide, so an x above 1000 keeps the layer's position well past the right
        // edge.
        EXPECT_GT(s->positionX(), 1000) << "still off screen on the right";
    }
    EXPECT_FLOAT_EQ(part(HelloWorldScene::kEyebrows)->scale(), 0.2f);
    advance(1.0);
    for (const Layout& l : kFirstVisit) {
        SCOPED_TRACE(l.image);
        // Compared without a tolerance: after one second each layer must stand exactly on its end
        // point, not merely near it. The irises depend on this, as their rest places of 348 and
        // 390 are the base for aiming them.
        EXPECT_EQ(part(l.part)->position(), l.end);
    }
    // Equal z-orders draw in order of creation: the body over the eye part and the irises.
    engine::Node* layer = scene;
    const auto order = layer->sortedChildren();
    // Gives a layer's index in drawing order; the lower index is painted earlier and so lies
    // underneath.
    auto at = [&](Part p) { return std::find(order.begin(), order.end(), part(p)) - order.begin(); };
    // These four layers all have z-order 0, so nothing but their creation order separates them.
    // The comparisons chain into eye part, left iris, body, eyebrows; creating the body before the
    // irises would break the second one.
    EXPECT_LT(at(HelloWorldScene::kEyePart), at(HelloWorldScene::kEyeLeft));
    EXPECT_LT(at(HelloWorldScene::kEyeLeft), at(HelloWorldScene::kBody));
    EXPECT_LT(at(HelloWorldScene::kBody), at(HelloWorldScene::kEyebrows));
}

// Follows the entrance on one clock. At the start the keypad is off and the panel hidden; at 1.0 s
// the keypad is on and the panel still hidden; by 1.55 s the panel is visible; by 2.55 s all eight
// category buttons stand in the column.
TEST_F(Entrance, StepsOfTheEntrance) {
    open();
    engine::Sprite* panel = part(HelloWorldScene::kThumbPanel);
    // The panel waits to the right of the 768-wide view, so becoming visible later does not yet
    // bring it into sight. Opening a category is what moves it to (695, 464).
    EXPECT_EQ(panel->position(), Vec2(1687, 400));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FLOAT_EQ(panel->scale(), 0.9f);
    EXPECT_EQ(panel->zOrder(), 55);
    engine::Sprite* filler = part(HelloWorldScene::kFiller);
    EXPECT_EQ(filler->position(), Vec2(72, 570));
    EXPECT_EQ(filler->zOrder(), -50);
    EXPECT_FLOAT_EQ(filler->scaleX(), 2);
    EXPECT_FLOAT_EQ(filler->scaleY(), 15);
    EXPECT_EQ(game::Menu_Open_Close2, 1);
    EXPECT_EQ(scene->touchPriority(), 500);
    EXPECT_FALSE(scene->isKeypadEnabled());

    engine::ScrollView* column = scene->column();
    EXPECT_EQ(column->position(), Vec2(10, 115));
    EXPECT_EQ(column->viewSize(), engine::Size(130, 950));
    EXPECT_EQ(column->contentSize(), engine::Size(140, 1280));
    EXPECT_EQ(column->zOrder(), 22);
    EXPECT_EQ(column->touchPriority(), 500);
    // The buttons start far below the column, spaced 500 apart: button 1 at -6000, button 8 at
    // -6000 + 500 * 7 = -2500.
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(scene->categoryMenu(k)->positionY(), -6000 + 500 * (k - 1));

    advance(1.0);
    EXPECT_TRUE(scene->isKeypadEnabled());
    EXPECT_FALSE(panel->isVisible());
    advance(0.55);
    EXPECT_TRUE(panel->isVisible());
    advance(1.0);
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        // Rest places are in the column's content, 150 apart: button 1 at y 100, button 8 at 100 +
        // 150 * 7 = 1150. The view is only 950 high, so the last buttons are reached by scrolling,
        // which tapCategory does when needed.
        EXPECT_EQ(scene->categoryMenu(k)->position(), Vec2(58, 100 + 150 * (k - 1)));
        EXPECT_EQ(categoryButton(k)->tag(), k);
        EXPECT_FLOAT_EQ(categoryButton(k)->scale(), 0.95f);
        EXPECT_EQ(categoryButton(k)->textureName(), "Button" + std::to_string(k) + ".png");
        EXPECT_EQ(scene->categoryMenu(k)->className(), "MenuTouchDown");
    }
}

// The music, the volumes and the sound picture follow the switch as in every activity
// (tests/game/ActivityMenuBarTest.cpp); the party line is the wardrobe's own.
TEST_F(Entrance, ThePartyLineIsSpokenOnlyWithTheSoundOn) {
    for (int music : {1, 0}) {
        SCOPED_TRACE(music);
        game::music = music;
        engine::Trace::instance().clear();
        engine::Director::instance().replaceScene(HelloWorldScene::scene());
        frames(1);
        EXPECT_EQ(played("i need to dress up for the party today.mp3"), music);
        const auto hosts = hostMethods();
        EXPECT_NE(std::find(hosts.begin(), hosts.end(), "hideMore"), hosts.end());
    }
}

// ---- stored choices ----------------------------------------------------------------------------------

struct StoredCase {
    const char* name;
    // Points at the global that holds the choice, so one loop can store a value for any kind of
    // item.
    int32_t* var;
    int value;
    Part part;
    const char* image;  // null: hidden
};

// The value 10 has no single meaning. It hides mascara, eyeliner and flowers; it gives lips,
// lenses, eyebrows, blush, dress and shoes a plain picture; and for hair and purses it is a real
// item. It also differs from no choice at all: shoes stored as 10 show Shoes_ (1).png, while the
// first visit shows Shoes_ (6).png. Purses take two rows per value because they use two layers,
// one of which must be hidden.
const StoredCase kStored[] = {
    {"lipstick 3", &game::LipStick_var, 3, HelloWorldScene::kLips, "charecter_makeup10_img3.png"},
    {"lipstick none", &game::LipStick_var, 10, HelloWorldScene::kLips, "charecter_makeup10_img1.png"},
    {"eye lens 5, left", &game::EyeLense_var, 5, HelloWorldScene::kEyeLeft, "dresspup_singleye5.png"},
    {"eye lens 5, right", &game::EyeLense_var, 5, HelloWorldScene::kEyeRight, "dresspup_singleye5.png"},
    {"eye lens none", &game::EyeLense_var, 10, HelloWorldScene::kEyeLeft, "dresspup_singleye1.png"},
    {"eyebrows 4", &game::EyeBrow_var, 4, HelloWorldScene::kEyebrows, "charecter_makeup6_img4.png"},
    {"eyebrows none", &game::EyeBrow_var, 10, HelloWorldScene::kEyebrows, "Eye-Brow_makeup-2.png"},
    {"blush none", &game::blush_var, 10, HelloWorldScene::kBlush, "Blush1.png"},
    {"blush 6", &game::blush_var, 6, HelloWorldScene::kBlush, "Blush6.png"},
    {"hairstyle 10 is a hairstyle", &game::Hair_var, 10, HelloWorldScene::kHair, "charecter_makeup9_img10.png"},
    {"mascara 2", &game::EyeGloss_var, 2, HelloWorldScene::kMascara, "Eye_Lash_ (2).png"},
    {"mascara none", &game::EyeGloss_var, 10, HelloWorldScene::kMascara, nullptr},
    {"eyeliner 7", &game::EyeLiner_var, 7, HelloWorldScene::kEyeliner, "dressupcharecter_makeup7_img7.png"},
    {"eyeliner none", &game::EyeLiner_var, 10, HelloWorldScene::kEyeliner, nullptr},
    {"eye shadow 2", &game::EyeLash_var, 2, HelloWorldScene::kEyeShadow, "dressup1charecter_makeup8_img2.png"},
    {"earrings 6", &game::EarRing_var, 6, HelloWorldScene::kEarrings, "charecter_makeup4_img6.png"},
    {"flowers 8", &game::Hair_bow_global, 8, HelloWorldScene::kHairFlowers, "charecter_makeup_img8.png"},
    {"flowers none", &game::Hair_bow_global, 10, HelloWorldScene::kHairFlowers, nullptr},
    {"dress 10", &game::Dress_var, 10, HelloWorldScene::kDress, "charecter_makeup3_img1.png"},
    {"dress 7", &game::Dress_var, 7, HelloWorldScene::kDress, "charecter_makeup3_img7.png"},
    {"necklace 3", &game::Nackless_var, 3, HelloWorldScene::kNecklace, "charecter_makeupdressup6_img3.png"},
    {"glasses 2", &game::Goagals_var, 2, HelloWorldScene::kGlasses, "charecter_makeup5_img2.png"},
    {"bracelet 9", &game::Breaclet_var, 9, HelloWorldScene::kBracelet, "charecter_makeup2_img9.png"},
    {"shoes 10", &game::Sandel_var, 10, HelloWorldScene::kShoes, "Shoes_ (1).png"},
    {"shoes 3", &game::Sandel_var, 3, HelloWorldScene::kShoes, "Shoes_ (3).png"},
    {"purse 4 hangs low", &game::Purse_var, 4, HelloWorldScene::kPurseLow, "charecter_makeupprops_img4.png"},
    {"purse 4 leaves the high one", &game::Purse_var, 4, HelloWorldScene::kPurseHigh, nullptr},
    {"purse 10 is a high purse", &game::Purse_var, 10, HelloWorldScene::kPurseHigh, "charecter_makeupprops_img10.png"},
    {"purse 10 leaves the low one", &game::Purse_var, 10, HelloWorldScene::kPurseLow, nullptr},
};

class StoredChoice : public DressUpTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredChoice, ShowsAgainInItsDressUpForm) {
    const StoredCase& c = GetParam();
    *c.var = c.value;
    open();
    expectShows(part(c.part), c.image);
    EXPECT_TRUE(bursts().empty()) << "no sparkle at setup";
}

INSTANTIATE_TEST_SUITE_P(DressUp, StoredChoice, ::testing::ValuesIn(kStored), testing_support::ByLabel());

// A stored purse stands where the entrance leaves it. Purse 4 ends at (490, 557) here, whereas
// tapping the same purse in the wardrobe puts it at (499, 576), so the two places must not be
// merged.
TEST_F(Entrance, StoredPursesKeepTheirSetupPlaces) {
    game::Purse_var = 4;
    open();
    advance(1.0);
    EXPECT_EQ(part(HelloWorldScene::kPurseLow)->position(), Vec2(490, 557));
    EXPECT_FALSE(part(HelloWorldScene::kPurseHigh)->isVisible());
}

// ---- eyes ----------------------------------------------------------------------------------------------

TEST_F(Entrance, TouchesDuringTheSlideAimTheIrisesFromTheirRestPlaces) {
    open();
    // The rest places are already the end points of the slide although the sprites are still off
    // screen. Aiming from the current position instead would leave the irises wherever the touch
    // caught them.
    EXPECT_EQ(scene->eyeRest(true), Vec2(348, 871));
    EXPECT_EQ(scene->eyeRest(false), Vec2(390, 871));
    advance(0.3);
    const Vec2 finger{600, 300};
    down(finger);
    advance(0.8);  // the slide has ended under the finger
    move(finger);
    for (bool left : {true, false}) {
        const Vec2 rest = scene->eyeRest(left);
        // An iris moves 0.5 percent of the way from its rest place to the finger. For the left eye
        // that is (600 - 348) * 0.005 = 1.26 across and (300 - 871) * 0.005 = -2.855 down, so it
        // should stand at about (349.26, 868.145).
        const Vec2 want = rest + (finger - rest) * 0.005f;
        engine::Sprite* eye = left ? scene->eyeLeftSprite() : scene->eyeRightSprite();
        EXPECT_NEAR(eye->positionX(), want.x, 1e-3);
        EXPECT_NEAR(eye->positionY(), want.y, 1e-3);
    }
    up(finger);
    // Once the finger is lifted, the irises have a quarter of a second to return exactly to their
    // rest places.
    advance(0.25);
    EXPECT_EQ(scene->eyeLeftSprite()->position(), Vec2(348, 871));
    EXPECT_EQ(scene->eyeRightSprite()->position(), Vec2(390, 871));
}

// A finger down and moving during the slide leaves the irises on their slide, in the face; the follow
// starts where the slide ends.
TEST_F(Entrance, IrisesStayInTheFaceUntilTheSlideEndsUnderAFinger) {
    open();
    const Vec2 finger{600, 300};
    auto inFace = [&] {
        for (engine::Sprite* eye : {scene->eyeLeftSprite(), scene->eyeRightSprite()})
            if (!part(Part::kEyePart)->boundingBox().containsPoint(eye->position())) return false;
        return true;
    };
    advance(0.3);
    down(finger);
    for (int f = 0; f < 40; ++f) {
        SCOPED_TRACE(f);
        ASSERT_TRUE(inFace());
        move(finger + Vec2{0, static_cast<float>(f % 2)});
    }
    advance(0.2);  // past the end of the slide, the finger still down
    for (bool left : {true, false}) {
        const Vec2 want = scene->eyeRest(left) + (finger + Vec2{0, 1} - scene->eyeRest(left)) * 0.005f;
        engine::Sprite* eye = left ? scene->eyeLeftSprite() : scene->eyeRightSprite();
        EXPECT_NEAR(eye->positionX(), want.x, 1e-3);
        EXPECT_NEAR(eye->positionY(), want.y, 1e-3);
    }
    up(finger);
    // A finger that comes up during the slide leaves the irises on it, to rest with the face.
    resetProcess();
    launch();
    open();
    advance(0.2);
    tap(finger);
    for (int f = 0; f < 60; ++f) {
        ASSERT_TRUE(inFace()) << f;
        frames(1);
    }
    EXPECT_EQ(scene->eyeLeftSprite()->position(), Vec2(348, 871));
    EXPECT_EQ(scene->eyeRightSprite()->position(), Vec2(390, 871));
}

// A second finger neither aims the eyes nor ends the first finger's aim.
TEST_F(Entrance, TheEyesFollowTheFirstFingerOnly) {
    openSettled();
    const Vec2 first{600, 300}, second{200, 500};
    down(first);
    const Vec2 aimed = scene->eyeLeftSprite()->position();
    down(second, 1);
    move(second + Vec2{10, 10}, 1);
    up(second, 1);
    advance(0.3);
    EXPECT_EQ(scene->eyeLeftSprite()->position(), aimed);
    move(first + Vec2{0, 100});
    EXPECT_NE(scene->eyeLeftSprite()->position(), aimed);
    up(first + Vec2{0, 100});
}

TEST_F(Entrance, ATouchOnTheColumnOrThePanelLeavesTheEyesAlone) {
    openSettled();
    // The first point lies in the column, which spans x 10 to 140; the second lies on the panel
    // once a category is open. Category 3 is opened at the end of each pass, so the panel is in
    // view for the second.
    const Vec2 places[] = {{70, 600}, {700, 300}};
    // The panel counts where it waits, off screen, too: bring it in by opening a category first.
    for (Vec2 p : places) {
        SCOPED_TRACE(p.x);
        const Vec2 left = scene->eyeLeftSprite()->position();
        down(p);
        // The flag is demanded for the column point; at x 700 the second half of the condition
        // holds by itself, and the still eye below is the check that counts.
        EXPECT_TRUE(scene->panelTouch() || p.x > 600);
        move(p + Vec2{0, 30});
        // An eye that followed the finger would show it: at x 70 the left iris would move by (70 -
        // 348) * 0.005 = -1.39.
        EXPECT_EQ(scene->eyeLeftSprite()->position(), left);
        up(p + Vec2{0, 30});
        EXPECT_FALSE(scene->panelTouch());
        openCategory(3);
        advance(0.5);
    }
    EXPECT_TRUE(scene->isScheduled("randomEyeFun")) << "the glance kept running";
}

// By the first check 2.1 + 4.5 = 6.6 s have passed since the opening, so a five-second wait that
// the tap had not restarted would be over by then. The second check comes 5.75 s after the tap,
// when the glance has been made.
TEST_F(Entrance, GlanceRestartsFiveSecondsAfterATouch) {
    openSettled();
    tap({400, 500});
    advance(4.5);
    const Vec2 rest = scene->eyeLeftSprite()->position();
    EXPECT_EQ(rest, Vec2(348, 871)) << "no glance yet";
    advance(0.6 + 0.65);
    const Vec2 d = scene->eyeLeftSprite()->position() - rest;
    // Adding the two absolute offsets leaves the direction open, so (-2, 0) and (0, 2) both pass.
    EXPECT_NEAR(std::abs(d.x) + std::abs(d.y), 2, 1e-3) << "a glance of 2 points";
}

// ---- leaving ---------------------------------------------------------------------------------------------

class Leaving : public DressUpTest {
protected:
    // Whether a tap at p takes her back to the makeup studio (the scene change itself is cancelled).
    bool tapGoesBack(Vec2 p) {
        game::choose_lebel = 0;
        tap(p);
        scene->unschedule("tapeffect_formdress");
        return game::choose_lebel == 2;
    }
};

TEST_F(Leaving, NextOpensTheHairSalonASecondAfterTheFirstTap) {
    openSettled();
    tap({700, 850});
    EXPECT_EQ(played("button tap.mp3"), 1);
    advance(0.5);
    // The checks fall 0.9 s and 1.1 s after the first tap. Had this second tap restarted the wait,
    // the salon would open only 1.5 s after the first and the last check would fail.
    tap({700, 850});  // a second tap keeps the first one's time
    advance(0.4);
    EXPECT_EQ(runningClass(), "HelloWorldScene");
    advance(0.2);
    EXPECT_EQ(runningClass(), "HairSalon");
}

// The arrow's picture lies right of its button: every point where it is drawn and the settings button
// is not drawn over it must go back to the makeup studio.
TEST_F(Leaving, EveryVisiblePointOfTheBackArrowGoesBackToTheMakeup) {
    openSettled();
    const engine::Sprite* picture = scene->backArrowPicture();
    const engine::Rect arrow = picture->worldBoundingBox();
    const engine::MenuItem* settings = scene->menuBar().settingsMenu()->items().front();
    int tried = 0;
    for (float x = arrow.minX() + 1; x < arrow.maxX(); x += 2) {
        for (float y = arrow.minY() + 1; y < arrow.maxY(); y += 2) {
            if (!picture->drawsNear(picture->convertToNodeSpace({x, y}), 0)) continue;
            if (settings->containsCanvasPoint({x, y}) && settings->showsNear({x, y})) continue;
            ASSERT_TRUE(tapGoesBack({x, y})) << x << "," << y;
            ++tried;
        }
    }
    EXPECT_GT(tried, 50);
    EXPECT_EQ(scene->backArrowButton()->position(), Vec2(600, 940));
    EXPECT_EQ(scene->backArrowPicture()->position(), Vec2(650, 940));

    tap(centre(scene->backArrowPicture()));
    advance(1.05);
    EXPECT_EQ(runningClass(), "Make_up");
}

// Fanned, the bar's menu disc rests 36 points from the arrow: each is drawn whole, and each takes the taps
// on it (the menu, drawn on top, also takes a near miss of its disc).
TEST_F(Leaving, TheFannedMenuDiscLeavesTheBackArrowReadableAndEachTakesItsOwnTaps) {
    openSettled();
    tap({700, 960});
    advance(1.0);
    const engine::Sprite* house = scene->menuBar().picture(MenuBarLayout::kMenu);
    const engine::Menu* houseButton = scene->menuBar().button(MenuBarLayout::kMenu);
    const engine::Sprite* arrow = scene->backArrowPicture();
    ASSERT_EQ(house->position(), Vec2(615, 950));
    ASSERT_TRUE(houseButton->isEnabled());
    auto draws = [](const engine::Sprite* s, Vec2 p, float slack) { return s->drawsNear(s->convertToNodeSpace(p), slack); };
    const engine::Rect h = house->worldBoundingBox(), a = arrow->worldBoundingBox();
    const float x0 = std::min(h.minX(), a.minX()), x1 = std::max(h.maxX(), a.maxX());
    const float y0 = std::min(h.minY(), a.minY()), y1 = std::max(h.maxY(), a.maxY());
    // The child-sized disc may rest on the arrow's tip, never on more of it.
    int onHouse = 0, onArrow = 0, arrowPixels = 0, shared = 0;
    for (float x = std::floor(x0) + 0.5f; x < x1; x += 1)
        for (float y = std::floor(y0) + 0.5f; y < y1; y += 1) {
            const bool onH = draws(house, {x, y}, 0), onA = draws(arrow, {x, y}, 0);
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            if (onA) ++arrowPixels;
            if (onH && onA) ++shared;
            if (onH) {
                ASSERT_NE(houseButton->itemAt({x, y}), nullptr);
                ++onHouse;
            }
            if (onA && !draws(house, {x, y}, engine::MenuItem::kTapSlack) && int(x) % 2 == 0 && int(y) % 2 == 0) {
                ASSERT_TRUE(tapGoesBack({x, y}));
                ++onArrow;
            }
        }
    EXPECT_GT(onHouse, 400);
    EXPECT_GT(onArrow, 50);
    EXPECT_LT(shared * 20, arrowPixels) << shared << " of the arrow's " << arrowPixels << " pixels under the disc";
}

// The first press comes while the keypad is still off and must do nothing. The second works after
// a single frame, without the one-second wait that the buttons have.
TEST_F(Leaving, BackKeyAfterASecondGoesToTheActivitySelect) {
    open();
    backKey();
    EXPECT_EQ(runningClass(), "HelloWorldScene");
    advance(1.0);
    backKey();
    frames(1);
    EXPECT_EQ(runningClass(), "Level_screen");
}

TEST_F(Leaving, MenuItemGoesToTheActivitySelectASecondLaterKeepingTheChoices) {
    openSettled();
    wear(HelloWorldScene::kDresses, 4);
    tap({700, 960});  // settings: the bar fans out
    advance(0.6);
    tap({615, 950});
    advance(0.9);
    EXPECT_EQ(runningClass(), "HelloWorldScene");
    advance(0.2);
    EXPECT_EQ(runningClass(), "Level_screen");
    // Leaving by the menu item must not reset the outfit; the title screen is what clears it.
    EXPECT_EQ(game::Dress_var, 4);
}

}  // namespace
