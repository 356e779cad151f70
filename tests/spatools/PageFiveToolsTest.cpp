// Page 5: the face brush and the face soap rubbing away the nine invisible spots, their once-per-visit
// celebrations, and the hint hops of icons 17 and 19.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SpaToolsFixture.h"

using namespace engine;

namespace {

struct PageFiveTool {
    const char* name;
    int code;
    int icon;
    const char* sprite;
    int32_t* completion;
    int32_t* visitGuard;
};

const PageFiveTool kTools[] = {
    {"face brush", 8, 19, "faceBrush", &game::craemsponeg, &game::page5Cnt1},
    {"face soap", 9, 17, "faceSoap", &game::powerder, &game::page5Cnt2},
};

class PageFiveTest : public spatools_test::SpaToolsTest {
protected:
    void SetUp() override {
        SpaToolsTest::SetUp();
        toPage(5);
    }
    void pick(const PageFiveTool& t) { t.code == 8 ? pickBrush() : pickFaceSoap(); }
    // The tool held 50 above the finger lies on spot i.
    static Vec2 fingerOnSpot(int i) { return spotPlace(i) - Vec2(0, 50); }
    static Vec2 spotPlace(int i) {
        static const Vec2 kPlaces[] = {{340, 550}, {238, 654}, {266, 565}, {406, 483}, {533, 634},
                                       {462, 574}, {431, 666}, {385, 719}, {387, 845}};
        return kPlaces[i];
    }
    int spotsParked() const {
        int k = 0;
        for (int i = 0; i < Spa_View::kBrushSpots; ++i) k += parked(spa->brushSpot(i));
        return k;
    }
    // A full round over the face: every spot under the tool once.
    void brushAll() {
        for (int i = 0; i < Spa_View::kBrushSpots; ++i) move(fingerOnSpot(i));
    }
    static constexpr Vec2 kAway{700, 900};
};

TEST_F(PageFiveTest, EachToolRubsAwayTheSpotsUnderItWhileItFollowsTheFinger) {
    for (const PageFiveTool& t : kTools) {
        SCOPED_TRACE(t.name);
        advance(0.3);  // the last rubbing sound has ended
        Trace::instance().clear();
        pick(t);
        EXPECT_EQ(spa->code(), t.code);
        EXPECT_EQ(game::c, 0);
        EXPECT_EQ(played("button tap.mp3"), t.code == 8 ? 1 : 0);  // the face soap is picked silently
        EXPECT_EQ(spotsParked(), 0);

        const Vec2 finger = fingerOnSpot(3);
        move(finger);
        Node* tool = node(t.sprite);
        EXPECT_EQ(tool->position(), finger + Vec2(0, 50));
        EXPECT_EQ(spa->foamParticles()->position(), finger);
        EXPECT_TRUE(parked(spa->icon(t.icon)));
        EXPECT_EQ(*t.completion, 0);
        EXPECT_TRUE(spa->faceTouched());
        EXPECT_EQ(played("cream sponge.mp3"), 1);
        EXPECT_FALSE(spa->menuBar().picture(MenuBarLayout::kMenu)->isVisible());
        // Every spot the tool's box reaches is taken, and each counts once.
        int under = 0;
        for (int i = 0; i < Spa_View::kBrushSpots; ++i) {
            const bool reached = Rect(spotPlace(i).x - 30, spotPlace(i).y - 30, 60, 60)
                                     .intersectsRect(tool->boundingBox());
            EXPECT_EQ(parked(spa->brushSpot(i)), reached) << "spot " << i;
            under += reached;
        }
        EXPECT_GE(under, 1);
        EXPECT_EQ(game::c, under);
        move(finger + Vec2(1, 0));
        EXPECT_EQ(game::c, under);

        up(finger);
        EXPECT_EQ(game::c, 1);
        EXPECT_TRUE(parked(tool));
        EXPECT_TRUE(parked(spa->foamParticles()));
        EXPECT_EQ(spa->icon(t.icon)->position(), Spa_View::iconHome(t.icon));
        EXPECT_EQ(spotsParked(), under);  // gone until the next pick
        EXPECT_EQ(spa->celebrations(), 0);
    }
}

TEST_F(PageFiveTest, SpotsTakenByTheBrushComeBackOnlyWithTheNextPick) {
    pick(kTools[0]);
    move(fingerOnSpot(0));
    move(fingerOnSpot(4));
    up(kAway);
    const int gone = spotsParked();
    ASSERT_GE(gone, 2);
    // Touches that pick nothing leave them gone; the face soap's pick puts all nine back, and it must then
    // rub all nine itself.
    down(kAway);
    up(kAway);
    EXPECT_EQ(spotsParked(), gone);
    pick(kTools[1]);
    EXPECT_EQ(spotsParked(), 0);
    for (int i = 0; i < Spa_View::kBrushSpots - 1; ++i) move(fingerOnSpot(i));
    EXPECT_EQ(spa->celebrations(), 0);
    move(fingerOnSpot(Spa_View::kBrushSpots - 1));
    EXPECT_EQ(spa->celebrations(), 1);
    up(kAway);
}

// Brushing shows its effect: the face's dirt fades with every spot taken, and is gone after nine, for good.
TEST_F(PageFiveTest, EachBrushedSpotLightensTheDirtUntilNineTakeItOff) {
    Sprite* dirt = spa->dirt();
    ASSERT_EQ(dirt->opacity(), 255);
    pick(kTools[0]);
    for (int i = 0; i < Spa_View::kBrushSpots; ++i) {
        move(fingerOnSpot(i));
        EXPECT_EQ(int(dirt->opacity()), std::max(0, 255 - Spa_View::kDirtPerSpot * spotsParked())) << "spot " << i;
    }
    EXPECT_EQ(dirt->opacity(), 0);
    up(kAway);
    // The next pick puts the spots back, not the dirt.
    pick(kTools[1]);
    brushAll();
    EXPECT_EQ(dirt->opacity(), 0);
    up(kAway);
}

TEST_F(PageFiveTest, EachToolCelebratesNineSpotsOncePerVisit) {
    for (const PageFiveTool& t : kTools) {
        SCOPED_TRACE(t.name);
        const int before = spa->celebrations();
        pick(t);
        brushAll();
        EXPECT_EQ(spa->celebrations(), before + 1);
        EXPECT_EQ(*t.visitGuard, 1);
        up(kAway);
        // A second round in the same visit: `c` passes nine again, without a celebration.
        pick(t);
        brushAll();
        EXPECT_GE(game::c, 9);
        EXPECT_EQ(spa->celebrations(), before + 1);
        up(kAway);
    }
    open();
    toPage(5);
    EXPECT_EQ(game::page5Cnt1, 0);
    EXPECT_EQ(game::page5Cnt2, 0);
    pick(kTools[0]);
    brushAll();
    EXPECT_EQ(spa->celebrations(), 1);
    up(kAway);
}

TEST_F(PageFiveTest, IconSixteenHopsIconSeventeenEveryTimeIconEighteenOnlyWhenIconNineteenIsStill) {
    Sprite* soapIcon = spa->icon(17);
    Sprite* brushIcon = spa->icon(19);
    // Quick touches, each in the middle of the hop before: every one starts a hop of its own, and the icon
    // comes down where it belongs.
    for (int i = 0; i < 6; ++i) {
        down(centre(spa->icon(16)));
        up(centre(spa->icon(16)));
        advance(0.1);
    }
    EXPECT_EQ(soapIcon->numberOfRunningActions(), 6u);
    EXPECT_EQ(played("it's gonna be refreshing.mp3"), 1);
    EXPECT_EQ(played("button tap.mp3"), 6);

    Trace::instance().clear();
    for (int i = 0; i < 2; ++i) {
        down(centre(spa->icon(18)));
        up(centre(spa->icon(18)));
    }
    EXPECT_EQ(brushIcon->numberOfRunningActions(), 1u);
    EXPECT_EQ(played("Need to get ready.mp3"), 1);
    EXPECT_EQ(played("button tap.mp3"), 1);
    advance(1.1);
    EXPECT_EQ(brushIcon->position(), Spa_View::iconHome(19));
    EXPECT_EQ(soapIcon->position(), Spa_View::iconHome(17));
    down(centre(spa->icon(18)));
    up(centre(spa->icon(18)));
    EXPECT_EQ(brushIcon->numberOfRunningActions(), 1u);
    EXPECT_EQ(played("Need to get ready.mp3"), 1);  // once per process
    EXPECT_EQ(spa->code(), 0);
}

TEST_F(PageFiveTest, BrushingBetweenTwoPimplesCanKeepThePimpleCelebrationAway) {
    toPage(3);
    pickPlucker();
    for (int i = 0; i < 3; ++i) tipOn(kPluckerTip, spa->pimple(i)->position());
    up(kAway);
    ASSERT_EQ(game::c, 3);
    toPage(5);
    pick(kTools[0]);
    move(fingerOnSpot(8));
    up(kAway);  // c is 1 again
    toPage(3);
    pickPlucker();
    for (int i = 3; i < Spa_View::kPimples; ++i) tipOn(kPluckerTip, spa->pimple(i)->position());
    up(kAway);
    EXPECT_EQ(game::c, 4);
    EXPECT_EQ(spa->celebrations(), 0);
}

}  // namespace
