// The paste coats (soap, cream, mask) and the three showers that wash them off, with their celebrations.
#include "SpaFixture.h"

using namespace spa_test;
using engine::Vec2;

namespace {

class CoatAndWash : public SpaTest {
protected:
    void SetUp() override {
        SpaTest::SetUp();
        settle();
    }
    // Picks the soap and rubs it `moves` times; the finger stays down.
    void soap(int moves, Vec2 over = kOverCheek) {
        down(kSoapZone);
        rub(over, over + Vec2{10, 0}, moves);
    }
    // Picks the shower of the page in view at `zone` and showers the face `moves` times, then lets go.
    void shower(int moves, Vec2 zone = kShowerZone) {
        down(zone);
        rub(kShowerOnFace, kShowerOnFace + Vec2{4, 0}, moves);
        up(kShowerOnFace);
    }
    // The first touch on page 2 in a process only asks for the cream.
    void toCreamPage() {
        toPage(2);
        tap({700, 600});
    }
};

TEST_F(CoatAndWash, ASoapCoatGrowsByFivesAndCelebratesOnceWhenFull) {
    down(kSoapZone);
    EXPECT_EQ(spa->code(), 2);
    EXPECT_EQ(spa->overlay()->tag(), 20);
    EXPECT_EQ(spa->overlay()->zOrder(), 6);
    EXPECT_EQ(spa->overlay()->textureName(), "bubbleMask.png");
    EXPECT_EQ(spa->level(), 0);
    EXPECT_EQ(game::Partical_var_soap, 0);  // the coat was restarted
    rub(kOverCheek, kOverCheek + Vec2{10, 0}, 49);
    EXPECT_EQ(spa->level(), 245);
    EXPECT_EQ(spa->overlay()->opacity(), 245);
    EXPECT_EQ(celebrations(), 0);
    EXPECT_EQ(game::soap, 0);
    move(kOverCheek);
    EXPECT_EQ(spa->level(), 255);
    EXPECT_EQ(celebrations(), 1);
    EXPECT_TRUE(game::cream_1_complete);
    rub(kOverCheek, kOverCheek + Vec2{10, 0}, 10);
    EXPECT_EQ(celebrations(), 1);
    // The soap follows the finger; its icon waits parked.
    EXPECT_EQ(spa->soapSprite()->position(), (kOverCheek + Vec2{0, 50}));
    EXPECT_EQ(spa->icon(2)->position(), Vec2(50000, 50000));
    EXPECT_EQ(spa->eyes()->textureName(), "eye_ animation(4).png");
    up(kOverCheek);
    EXPECT_EQ(spa->soapSprite()->position(), Vec2(100000, 100000));
    EXPECT_EQ(spa->icon(2)->position(), Vec2(260, 260));
    EXPECT_EQ(spa->eyes()->textureName(), "eye_ animation(1).png");
    EXPECT_EQ(spa->held(), 0);
}

TEST_F(CoatAndWash, PickingAgainBeforeWashingGoesOnWithTheCoat) {
    soap(20);
    up(kOverCheek);
    ASSERT_EQ(spa->level(), 100);
    game::Partical_var_soap = 1;
    soap(4);
    EXPECT_EQ(spa->level(), 120);
    EXPECT_EQ(game::Partical_var_soap, 1);  // not restarted
}

TEST_F(CoatAndWash, AWashStepMarksTheCoatFreshAndTakesOneOff) {
    soap(20);
    up(kOverCheek);
    down(kShowerZone);
    EXPECT_EQ(spa->code(), 100);
    move(kShowerOnFace);
    EXPECT_EQ(spa->overlay()->tag(), 10);
    EXPECT_EQ(spa->level(), 99);
    EXPECT_EQ(spa->overlay()->opacity(), 99);
    EXPECT_EQ(spa->dirt()->opacity(), 99);
    EXPECT_EQ(game::shower1, 0);
    // The shower hangs from the finger, the spray above it, the probe where the water falls.
    EXPECT_EQ(spa->shower()->position(), (kShowerOnFace + Vec2{-40, -440}));
    EXPECT_EQ(spa->spray()->position(), (kShowerOnFace + Vec2{-90, 210}));
    EXPECT_EQ(spa->icon(3)->position(), Vec2(50000, 50000));
    up(kShowerOnFace);
    EXPECT_EQ(spa->icon(3)->position(), Vec2(561, -50));
    EXPECT_EQ(spa->shower()->position(), Vec2(50000, 50000));
    EXPECT_EQ(spa->spray()->position(), Vec2(50000, 50000));
    EXPECT_FALSE(game::Shower_n_Move);
}

TEST_F(CoatAndWash, HighUpTheShowerStopsAtFiveHundred) {
    down(kShowerZone);
    move({400, 980});
    EXPECT_EQ(spa->shower()->position(), Vec2(390, 500));
    EXPECT_EQ(spa->spray()->position(), Vec2(330, 940));
    up({400, 980});
}

// At entry the level is 255 under an invisible overlay: the shower fades the dirt without any soap, and
// the end of that wash celebrates nothing.
TEST_F(CoatAndWash, TheShowerAtEntryFadesTheDirtWithoutACelebration) {
    shower(100);
    EXPECT_EQ(spa->dirt()->opacity(), 155);
    EXPECT_TRUE(spa->dirt()->isVisible());
    shower(160);
    EXPECT_EQ(spa->level(), 0);
    EXPECT_FALSE(spa->dirt()->isVisible());
    EXPECT_EQ(spa->dirt()->zOrder(), -11);
    EXPECT_EQ(spa->overlay()->zOrder(), -11);
    EXPECT_EQ(celebrations(), 0);
    EXPECT_EQ(game::page1Cnt, 0);
}

// The full coat celebrates and re-arms `Partical_var_soap`; soap over the lips after that clears it again,
// so washing the coat off celebrates too, once per visit.
TEST_F(CoatAndWash, WashingASoapCoatThatPassedTheLipsCelebratesOncePerVisit) {
    soap(60, kOverLips);
    up(kOverLips);
    ASSERT_EQ(celebrations(), 1);
    ASSERT_EQ(game::Partical_var_soap, 0);
    shower(255);
    EXPECT_EQ(celebrations(), 2);
    EXPECT_EQ(game::page1Cnt, 1);
    EXPECT_EQ(spa->level(), 255);
    EXPECT_EQ(spa->overlay()->opacity(), 255);
    EXPECT_EQ(game::Partical_var_soap, 1);
    // A second soap and wash in the same visit: the coat is not full (guard set), the wash is guarded.
    soap(10, kOverLips);
    up(kOverLips);
    shower(300);
    EXPECT_EQ(celebrations(), 2);
    // A new visit re-arms the washing guard, not the soap's own flag.
    open();
    EXPECT_EQ(game::page1Cnt, 0);
}

TEST_F(CoatAndWash, ThePageChangeReArmsTheFullCoatGuard) {
    soap(50);
    up(kOverCheek);
    ASSERT_EQ(celebrations(), 1);
    soap(10);
    up(kOverCheek);
    EXPECT_EQ(celebrations(), 1);
    toPage(2);
    EXPECT_FALSE(game::cream_1_complete);
    EXPECT_EQ(spa->level(), 0);
    EXPECT_EQ(spa->overlay()->tag(), 10);
    toPage(1);
    soap(50);
    EXPECT_EQ(celebrations(), 2);
    up(kOverCheek);
}

// After a page change the level is 0: a shower washes nothing until a coat is laid.
TEST_F(CoatAndWash, AfterAPageChangeTheShowerWashesNothing) {
    toPage(2);
    toPage(1);
    shower(20);
    EXPECT_EQ(spa->level(), 0);
    EXPECT_EQ(spa->dirt()->opacity(), 255);
}

TEST_F(CoatAndWash, TheCreamCoatGrowsOnlyOverTheFaceAndItsWashCelebrates) {
    toCreamPage();
    down(kCreamIcon);
    EXPECT_EQ(spa->code(), 3);
    EXPECT_EQ(spa->overlay()->textureName(), "cream22.png");
    frames(1);
    EXPECT_EQ(spa->overlay()->position(), Vec2(390, 670));
    EXPECT_EQ(game::partical_var_forcream, 0);
    rub({700, 150}, {690, 150}, 10);  // beside the face
    EXPECT_EQ(spa->level(), 0);
    EXPECT_EQ(game::craemappl, 0);
    rub(kOverCheek, kOverCheek + Vec2{10, 0}, 51);
    EXPECT_EQ(spa->level(), 255);
    EXPECT_EQ(celebrations(), 1);
    EXPECT_EQ(spa->creamSprite()->position(), (kOverCheek + Vec2{10, 30}));
    up(kOverCheek);
    EXPECT_EQ(spa->icon(5)->position(), Vec2(240, 221));
    EXPECT_EQ(spa->creamSprite()->position(), Vec2(50000, 50000));
    // The cream's full coat re-armed the wash flag: lay a little more so the wash counts.
    down(kCreamIcon);
    EXPECT_EQ(game::partical_var_forcream, 1);  // coat in progress: not restarted
    up(kCreamIcon);
    shower(255);
    EXPECT_EQ(spa->level(), 0);
    EXPECT_EQ(celebrations(), 1);
    // A fresh coat (tag 10 after the wash) clears the flag; its wash celebrates.
    down(kCreamIcon);
    EXPECT_EQ(game::partical_var_forcream, 0);
    rub(kOverCheek, kOverCheek + Vec2{10, 0}, 4);  // the first move only brings the cream over the face
    up(kOverCheek);
    ASSERT_EQ(spa->level(), 15);
    shower(15);
    EXPECT_EQ(celebrations(), 2);
    EXPECT_EQ(game::page2Cnt, 1);
    EXPECT_EQ(spa->level(), 255);
    EXPECT_EQ(spa->overlay()->tag(), 10);
}

TEST_F(CoatAndWash, TheMaskGrowsWhileTheFingerTravelsAndStaysOnTheTray) {
    toPage(4);
    down(kMaskIcon);
    EXPECT_EQ(spa->code(), 7);
    EXPECT_EQ(spa->overlay()->textureName(), "cream12.png");
    rub({700, 150}, {690, 150}, 10);  // beside the face, still growing
    EXPECT_EQ(spa->level(), 50);
    EXPECT_EQ(spa->icon(11)->position(), Vec2(640, 240));
    EXPECT_EQ(spa->icon(11)->anchorPoint(), Vec2(0.1f, 1.0f));
    EXPECT_EQ(spa->icon(13)->zOrder(), 11);
    EXPECT_EQ(game::craem3, 1);  // not yet over the face
    rub(kOverCheek, kOverCheek + Vec2{10, 0}, 41);
    EXPECT_EQ(game::craem3, 0);
    EXPECT_EQ(celebrations(), 1);
    up(kOverCheek);
    EXPECT_EQ(spa->icon(11)->position(), Vec2(215, 330));
    EXPECT_EQ(spa->icon(11)->zOrder(), 20);
    EXPECT_EQ(spa->held(), 0);
    // The page-4 shower washes it off and celebrates once per visit.
    shower(255, kTrayShowerZone);
    EXPECT_EQ(spa->code(), 303);
    EXPECT_EQ(celebrations(), 2);
    EXPECT_EQ(game::page4Cnt, 1);
    EXPECT_EQ(spa->level(), 255);
    EXPECT_EQ(game::shower3, 0);
    EXPECT_EQ(spa->icon(15)->position(), Vec2(641, 20));
}

TEST_F(CoatAndWash, RubbingSoundsComeInBursts) {
    soap(6);
    EXPECT_EQ(played("cream sponge.mp3"), 1);
    const double first = events("effect_play").back().field("id")->asNumber();
    advance(0.25);  // the burst ends after 0.2 s: the next move starts the next
    EXPECT_TRUE(stopped(first));
    move(kOverCheek);
    EXPECT_EQ(played("cream sponge.mp3"), 2);
    up(kOverCheek);
}

TEST_F(CoatAndWash, ThePageTwoShowerLoopsAndStopsAtTheRelease) {
    toCreamPage();
    down(kShowerZone);
    EXPECT_EQ(spa->code(), 200);
    move(kShowerOnFace);
    auto plays = events("effect_play");
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.back().str("file"), "shower.mp3");
    EXPECT_TRUE(plays.back().field("loop")->asBool());
    const double id = plays.back().field("id")->asNumber();
    EXPECT_EQ(game::shower_varSound, static_cast<int>(id));
    up(kShowerOnFace);
    EXPECT_TRUE(stopped(id));
}

TEST_F(CoatAndWash, TheCelebrationResetsCountersAndSaysOneOfFourLines) {
    engine::Trace::instance().clear();
    game::c = 5;
    game::l = 2;
    game::n = 3;
    spa->particle();
    EXPECT_EQ(game::c, 0);
    EXPECT_EQ(game::l, 0);
    EXPECT_EQ(game::n, 0);
    ASSERT_EQ(celebrations(), 1);
    EXPECT_EQ(node("celebration")->position(), Vec2(380, 600));
    EXPECT_EQ(node("celebration")->zOrder(), 20);
    const auto sounds = effectsPlayed();
    ASSERT_EQ(sounds.size(), 2u) << testing::PrintToString(sounds);
    EXPECT_EQ(sounds[0], "Partical.mp3");
    const std::vector<std::string> lines{"wow it's so clean and nice now.mp3", "thank you for helping me.mp3",
                                         "that's great.mp3", "very happy with your work.mp3"};
    EXPECT_NE(std::find(lines.begin(), lines.end(), sounds[1]), lines.end()) << sounds[1];
    // None is removed; with sound off it is silent.
    game::music = 0;
    spa->particle();
    EXPECT_EQ(celebrations(), 2);
    EXPECT_EQ(effectsPlayed().size(), 2u);
}

}  // namespace
