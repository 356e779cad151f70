// Page 3: the steamer, the pimple plucker and the tweezers, their picks and releases, the six pimples and the
// eight brow hairs, and the two celebrations with the counters they share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpaToolsFixture.h"
#include "input/Menu.h"

using namespace engine;

namespace {

// Every test starts on page 3 of a settled visit. The helpers turn a pimple or hair into a finger
// position, so a test has to pick the tool first and then name what its tip should touch.
class PageThreeTest : public spatools_test::SpaToolsTest {
protected:
    void SetUp() override {
        SpaToolsTest::SetUp();
        toPage(3);
    }

    // Left hairs come first, then right ones: with four a side, indices 0 to 3 are left and 4 to 7
    // right. The brow celebration test relies on this order.
    std::vector<Sprite*> hairs() const {
        std::vector<Sprite*> out;
        for (int i = 0; i < Spa_View::kBrowHairs; ++i) out.push_back(spa->leftBrowHair(i));
        for (int i = 0; i < Spa_View::kBrowHairs; ++i) out.push_back(spa->rightBrowHair(i));
        return out;
    }
    // The hairs overlap: a point of `target` where the tip touches no other hair still on the brow.
    Vec2 soloPoint(const Sprite* target) const {
        // Scans the target's box in whole units from its low corner and returns the first point
        // where a tip-sized box centred there meets no other hair.
        const Rect box = target->boundingBox();
        const Size tip = spa->zone("tipProbe")->boundingBox().size;
        for (float y = box.minY(); y <= box.maxY(); y += 1) {
            for (float x = box.minX(); x <= box.maxX(); x += 1) {
                const Rect at(x - tip.width / 2, y - tip.height / 2, tip.width, tip.height);
                if (!at.intersectsRect(box)) continue;
                bool alone = true;
                // Parked hairs no longer count as neighbours, so the answer depends on what has
                // been plucked so far. It has to be worked out right before each pluck, not once
                // for all hairs.
                for (const Sprite* h : hairs())
                    if (h != target && !parked(h) && h->boundingBox().intersectsRect(at)) alone = false;
                if (alone) return {x, y};
            }
        }
        // ADD_FAILURE marks the test failed but lets it run on, so a position still has to be
        // returned.
        ADD_FAILURE() << "no point of " << target->name() << " clear of the other hairs";
        return target->position();
    }
    void pluckHair(const Sprite* hair) { tipOn(kTweezersTip, soloPoint(hair)); }
    // Aims at the pimple's own position without looking for neighbours: another pimple under the
    // tip goes in the same move.
    void pluckPimple(int i) { tipOn(kPluckerTip, spa->pimple(i)->position()); }
};

TEST_F(PageThreeTest, EachToolIsPickedWhereItLiesWithItsVoiceOncePerProcess) {
    struct Case {
        const char* name;
        int code;
        const char* voice;
    };
    const Case cases[] = {
        {"steamer", 4, "i need some steam.mp3"},
        {"plucker", 5, "remove all the marks.mp3"},
        {"tweezers", 6, "remove the unwanted hair.mp3"},
    };
    // Worked out anew for each visit, because open() runs between them. The tweezers are picked in
    // their grab zone, not at the centre of their icon.
    auto pickPoint = [this](int code) {
        if (code == 4) return centre(spa->icon(7));
        if (code == 5) return centre(spa->icon(8));
        return centre(spa->zone("tweezersGrabZone"));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second round repeats the pick in a new visit: the tap sound is counted once again,
        // the voice not at all.
        for (int visit = 1; visit <= 2; ++visit) {
            Trace::instance().clear();
            const Vec2 p = pickPoint(c.code);
            down(p);
            EXPECT_EQ(spa->code(), c.code);
            EXPECT_EQ(spa->held(), 1);
            EXPECT_EQ(played("button tap.mp3"), 1);
            EXPECT_EQ(played(c.voice), visit == 1 ? 1 : 0);
            // On the press the steam sits exactly at the finger. The offset of 100 upwards appears
            // only with a move, as the follow test checks.
            if (c.code == 4) {
                EXPECT_EQ(spa->steamParticles()->position(), p);
            }
            up(p);
            EXPECT_EQ(spa->held(), 0);
            // The voice flags are process-wide: a new visit does not speak again.
            open();
            toPage(3);
        }
    }
}

TEST_F(PageThreeTest, ATouchOnPageThreeDropsTheCoatInProgress) {
    Sprite* coat = spa->overlay();
    // The tag is set by hand to stand for a half-finished coat. The checks come before the
    // release, so it is the press alone that resets the coat, even though it picks nothing.
    coat->setTag(Spa_View::kCoatInProgress);
    down({700, 600});  // nothing to pick there
    EXPECT_EQ(coat->tag(), Spa_View::kFreshCoat);
    EXPECT_EQ(coat->zOrder(), -1);
    EXPECT_EQ(spa->level(), 0);
    EXPECT_EQ(spa->held(), 0);
    up({700, 600});
}

TEST_F(PageThreeTest, ToolsFollowTheFingerAndGoHomeOnRelease) {
    struct Case {
        const char* name;
        int icon;
        const char* follower;  // "" = the icon itself
        Vec2 followerOffset;
        const char* other;
        Vec2 otherOffset;
        const char* flag;
    };
    // Offsets are from the finger, so with the finger at (600, 500) the plucker stands at (600,
    // 525) and its tip probe at (470, 540), while the tweezers' probe is at (510, 575).
    const Case cases[] = {
        {"steamer", 7, "", {0, 80}, "steam", {0, 100}, "stamapp"},
        {"plucker", 8, "plucker", {0, 25}, "tipProbe", {-130, 40}, "pimapleremv"},
        {"tweezers", 9, "tweezers", {0, 25}, "tipProbe", {-90, 75}, "eyeborecayu"},
    };
    const Vec2 finger{600, 500};  // clear of every pimple and hair
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* icon = spa->icon(c.icon);
        down(c.icon == 9 ? centre(spa->zone("tweezersGrabZone")) : centre(icon));
        // One move is enough: the places follow from the finger's position, not from the distance
        // it has travelled since the pick.
        move(finger);
        const Node* follower = *c.follower ? node(c.follower) : icon;
        EXPECT_EQ(follower->position(), finger + c.followerOffset);
        EXPECT_EQ(node(c.other)->position(), finger + c.otherOffset);
        EXPECT_FALSE(spa->menuBar().settingsMenu()->isVisible());
        // The two tools clear their icon differently: the plucker's is parked off its place, the
        // tweezers' is made invisible. The release has to undo both, hence the checks of position
        // and visibility below.
        if (c.icon == 8) {
            EXPECT_TRUE(parked(icon));
            EXPECT_EQ(follower->zOrder(), 50);
        }
        if (c.icon == 9) {
            EXPECT_FALSE(icon->isVisible());
        }
        up(finger);
        EXPECT_EQ(icon->position(), Spa_View::iconHome(c.icon));
        EXPECT_TRUE(icon->isVisible());
        if (*c.follower) {
            EXPECT_TRUE(parked(follower));
        }
        if (c.icon == 7) {
            EXPECT_TRUE(parked(node("steam")));
        }
        EXPECT_EQ(spa->held(), 0);
    }
    // Carrying a tool over empty skin and letting go counts as no work done.
    EXPECT_EQ(game::stamapp, 0);
    EXPECT_EQ(game::pimapleremv, 0);
    EXPECT_EQ(game::eyeborecayu, 0);
    EXPECT_EQ(spa->celebrations(), 0);
}

TEST_F(PageThreeTest, EveryPimpleUnderTheTipGoesWithItsOwnSoundAndSparkle) {
    pickPlucker();
    // Saved before the pluck, because a plucked pimple moves to the parking place and its old
    // position is needed for the sparkle checks.
    const Vec2 at = spa->pimple(2)->position();
    // Two pimples under the tip in one move: both go in that move, each with its own sound and sparkle.
    spa->pimple(4)->setPosition(at + Vec2(10, 0));
    pluckPimple(2);
    EXPECT_TRUE(parked(spa->pimple(2)));
    EXPECT_TRUE(parked(spa->pimple(4)));
    EXPECT_FALSE(parked(spa->pimple(3)));
    EXPECT_EQ(game::c, 2);
    EXPECT_EQ(played("pimple remove.mp3"), 2);
    const auto sparkles = systems("delete_pimple.plist");
    ASSERT_EQ(sparkles.size(), 2u);
    EXPECT_EQ(sparkles[0]->position(), at);
    EXPECT_EQ(sparkles[1]->position(), at + Vec2(10, 0));
    EXPECT_EQ(sparkles[0]->zOrder(), 40);
    // A parked pimple is not plucked again.
    pluckPimple(3);
    // The tip returns to where pimples 2 and 4 were. The counter stays at 3: two from the first
    // move and one from pimple 3.
    move(fingerFor(kPluckerTip, at));
    EXPECT_EQ(game::c, 3);
    up(at);
}

// The pimples' sparkles and the celebration go once their particles have faded; the celebrations still count.
TEST_F(PageThreeTest, SparklesAndTheCelebrationGoOnceTheyAreOver) {
    pickPlucker();
    for (int i = 0; i < Spa_View::kPimples; ++i) pluckPimple(i);
    ASSERT_EQ(spa->celebrations(), 1);
    EXPECT_EQ(systems("delete_pimple.plist").size(), 6u);
    EXPECT_EQ(systems("PressView_Finish1Par.plist").size(), 1u);
    advance(3.0);
    EXPECT_TRUE(systems("delete_pimple.plist").empty());
    EXPECT_TRUE(systems("PressView_Finish1Par.plist").empty());
    EXPECT_EQ(spa->celebrations(), 1);
    up(spa->pimple(0)->position());
}

struct PimpleCase {
    const char* name;
    bool brushReleasedFirst;  // a page-5 release leaves c at 1
    bool lastTwoInOneMove;    // pimples 4 and 5 under the tip together
    std::vector<int> after;   // celebrations after each pluck move
};

const PimpleCase kPimpleCases[] = {
    {"OneAtATime", false, false, {0, 0, 0, 0, 0, 1}},
    {"AfterAPageFiveRelease", true, false, {0, 0, 0, 0, 1, 1}},
    {"FiveToSevenInOneMove", true, true, {0, 0, 0, 0, 0}},
};

class PimpleCelebration : public PageThreeTest, public ::testing::WithParamInterface<PimpleCase> {};

TEST_P(PimpleCelebration, NeedsTheSharedCounterToHitSixExactly) {
    const PimpleCase& c = GetParam();
    open();
    game::c = 0;
    if (c.brushReleasedFirst) {
        toPage(5);
        pickBrush();
        up({700, 900});
        ASSERT_EQ(game::c, 1);
    }
    toPage(3);
    pickPlucker();
    std::vector<int> after;
    for (int i = 0; i < Spa_View::kPimples; ++i) {
        if (c.lastTwoInOneMove && i == 4) {
            spa->pimple(5)->setPosition(spa->pimple(4)->position());
            pluckPimple(4);
            after.push_back(spa->celebrations());
            break;
        }
        pluckPimple(i);
        after.push_back(spa->celebrations());
    }
    up({700, 600});
    EXPECT_EQ(after, c.after);
    for (int i = 0; i < Spa_View::kPimples; ++i) EXPECT_TRUE(parked(spa->pimple(i)));
}

INSTANTIATE_TEST_SUITE_P(PageThree, PimpleCelebration, ::testing::ValuesIn(kPimpleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageThreeTest, APluckedHairShowsTheTweezersClosedForAFifthOfASecond) {
    pickTweezers();
    Sprite* tweezers = sprite("tweezers");
    move({600, 500});
    EXPECT_EQ(tweezers->textureName(), "Open-Tweezer.png");
    Sprite* hair = spa->rightBrowHair(1);
    // The flick appears at the hair's own position, which may differ from the clear point where
    // the tip touched it.
    const Vec2 at = hair->position();
    pluckHair(hair);
    EXPECT_TRUE(parked(hair));
    // n counts hairs of the right brow and l those of the left.
    EXPECT_EQ(game::n, 1);
    EXPECT_EQ(game::l, 0);
    EXPECT_EQ(played("eyebrow hair pik.mp3"), 1);
    const auto flicks = systems("eyebrowPick.plist");
    ASSERT_EQ(flicks.size(), 1u);
    EXPECT_EQ(flicks[0]->position(), at);
    EXPECT_EQ(flicks[0]->scaleX(), 0.5f);
    EXPECT_EQ(flicks[0]->scaleY(), 0.5f);
    EXPECT_EQ(tweezers->textureName(), "Tweezer.png");
    // The two steps add up to 0.25 s: at 0.1 s the tweezers are still closed, and past 0.2 s they
    // are open again.
    advance(0.1);
    EXPECT_EQ(tweezers->textureName(), "Tweezer.png");
    advance(0.15);
    EXPECT_EQ(tweezers->textureName(), "Open-Tweezer.png");
    // The plucker's tip does not take hairs, nor the tweezers' pimples.
    up({600, 500});
    pickPlucker();
    tipOn(kPluckerTip, spa->leftBrowHair(0)->position());
    EXPECT_FALSE(parked(spa->leftBrowHair(0)));
    up({600, 500});
    pickTweezers();
    tipOn(kTweezersTip, spa->pimple(0)->position());
    EXPECT_FALSE(parked(spa->pimple(0)));
    up({600, 500});
}

struct BrowCase {
    const char* name;
    bool pimplesBeforeLastHair;
    int celebrations;  // in all
};

const BrowCase kBrowCases[] = {
    {"AllEightHairs", false, 1},
    {"ThePimplesCelebrateBeforeTheLastHair", true, 1},
};

class BrowCelebration : public PageThreeTest, public ::testing::WithParamInterface<BrowCase> {};

TEST_P(BrowCelebration, ComesWithTheEighthHairUnlessAnotherCelebrationCameBetween) {
    const BrowCase& c = GetParam();
    open();
    toPage(3);
    std::vector<Sprite*> order = hairs();
    std::swap(order[3], order[7]);  // the last hair plucked is a left one
    pickTweezers();
    for (size_t i = 0; i + 1 < order.size(); ++i) pluckHair(order[i]);
    EXPECT_EQ(game::l, 3);
    EXPECT_EQ(game::n, 4);
    EXPECT_EQ(spa->celebrations(), 0);
    up({600, 500});
    if (c.pimplesBeforeLastHair) {
        pickPlucker();
        for (int i = 0; i < Spa_View::kPimples; ++i) pluckPimple(i);
        up({600, 500});
        ASSERT_EQ(spa->celebrations(), 1);
        EXPECT_EQ(game::l, 0);
        EXPECT_EQ(game::n, 0);
    }
    pickTweezers();
    pluckHair(order.back());
    up({600, 500});
    EXPECT_EQ(spa->celebrations(), c.celebrations);
    for (const Sprite* h : hairs()) EXPECT_TRUE(parked(h));
}

INSTANTIATE_TEST_SUITE_P(PageThree, BrowCelebration, ::testing::ValuesIn(kBrowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageThreeTest, RemovedPimplesAndHairsStayGoneForTheVisitAndComeBackWithTheNext) {
    pickPlucker();
    pluckPimple(0);
    up({600, 500});
    pickTweezers();
    pluckHair(spa->leftBrowHair(2));
    up({600, 500});
    // Changing pages within a visit keeps what was removed; only open() further down puts the
    // pimple and the hair back at their starting places.
    toPage(1);
    toPage(3);
    EXPECT_TRUE(parked(spa->pimple(0)));
    EXPECT_TRUE(parked(spa->leftBrowHair(2)));
    open();
    EXPECT_EQ(spa->pimple(0)->position(), Vec2(402, 796));
    EXPECT_EQ(spa->leftBrowHair(2)->position(), Vec2(267, 777));
}

}  // namespace
