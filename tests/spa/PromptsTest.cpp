// Voice prompts: once per process (not per visit), at most one per release.
#include "SpaFixture.h"

using namespace spa_test;
using engine::Vec2;

namespace {

class Prompts : public SpaTest {
protected:
    void SetUp() override {
        SpaTest::SetUp();
        settle();
    }
    // The globals in `game` outlive the scene while the trace is cleared, so a prompt counted as 0
    // after this was held back by what the earlier visit left behind.
    void revisit() {
        open();
        settle();
    }
};

TEST_F(Prompts, TheFirstTouchOnPageTwoOnlyAsksForTheCreamOncePerProcess) {
    toPage(2);
    // Pressed without lifting, so that the held tool and its code can be read while the finger is
    // still down.
    down(kCreamIcon);
    EXPECT_EQ(played("apply the cream.mp3"), 1);
    EXPECT_EQ(spa->held(), 0);  // the touch did nothing else
    // The prompt is the latest effect started, so its id is the last in the trace; it is needed
    // below to see that this very sound is stopped about a second later.
    const double id = events("effect_play").back().field("id")->asNumber();
    up(kCreamIcon);
    advance(1.05);
    EXPECT_TRUE(stopped(id));
    down(kCreamIcon);
    EXPECT_EQ(spa->code(), 3);
    up(kCreamIcon);
    revisit();  // the trace starts empty again
    toPage(2);
    down(kCreamIcon);
    EXPECT_EQ(played("apply the cream.mp3"), 0);
    EXPECT_EQ(spa->code(), 3);
    up(kCreamIcon);
}

TEST_F(Prompts, TheMaskHintHopsEveryTimeAndSpeaksOnce) {
    toPage(4);
    const Vec2 hint{170, 200};
    tap(hint);
    EXPECT_EQ(played("put on some mask.mp3"), 1);
    EXPECT_GT(spa->icon(11)->numberOfRunningActions(), 0u);
    // Outlasts the one-second hop, so an action running after the next tap must belong to a new
    // hop.
    advance(1.1);
    tap(hint);
    EXPECT_GT(spa->icon(11)->numberOfRunningActions(), 0u);
    revisit();  // the trace starts empty again
    toPage(4);
    tap(hint);
    EXPECT_EQ(played("put on some mask.mp3"), 0);
}

TEST_F(Prompts, SoapOverTheLipsAsksForTheShowerOnce) {
    down(kSoapZone);
    // The soap lies 50 above the finger, here at about (250, 750), clear of the lips. This round
    // is the control: a release after soaping elsewhere says nothing.
    rub(kOverCheek, kOverCheek + Vec2{10, 0}, 4);
    up(kOverCheek);
    EXPECT_EQ(played("wash it with the shower.mp3"), 0);
    down(kSoapZone);
    rub(kOverLips, kOverLips + Vec2{10, 0}, 4);
    up(kOverLips);
    EXPECT_EQ(played("wash it with the shower.mp3"), 1);
    EXPECT_EQ(game::shower_varSound, 3);
    // The same rub over the lips again: the count must stay at 1, now that the variable has moved
    // on to 3.
    down(kSoapZone);
    rub(kOverLips, kOverLips + Vec2{10, 0}, 4);
    up(kOverLips);
    EXPECT_EQ(played("wash it with the shower.mp3"), 1);
}

// Cream and mask both armed: one release says one line, the next release the other.
TEST_F(Prompts, AtMostOnePromptPerRelease) {
    // Arms both prompts directly, without playing through the cream and the mask. Each release
    // speaks one line and moves its variable on, to 3 and then to 5, so the third tap finds
    // nothing armed and the sum stays 2.
    game::shower_varSound2 = 1;
    game::shower_varSound3 = 1;
    tap({700, 600});
    EXPECT_EQ(played("shower please.mp3"), 1);
    EXPECT_EQ(played("wash it with the shower.mp3"), 0);
    tap({700, 600});
    EXPECT_EQ(played("wash it with the shower.mp3"), 1);
    EXPECT_EQ(game::shower_varSound2, 3);
    EXPECT_EQ(game::shower_varSound3, 5);
    tap({700, 600});
    EXPECT_EQ(played("shower please.mp3") + played("wash it with the shower.mp3"), 2);
}

TEST_F(Prompts, TheSoapHintMakesTheSoapHopButNotTwiceAtOnce) {
    tap({144, 190});
    ASSERT_EQ(spa->icon(2)->numberOfRunningActions(), 1u);
    tap({144, 190});
    // Still one action: a tap during the hop starts no second one, so the icon comes down at its
    // own place, (260, 260).
    EXPECT_EQ(spa->icon(2)->numberOfRunningActions(), 1u);
    advance(1.1);
    EXPECT_EQ(spa->icon(2)->position(), Vec2(260, 260));
}

}  // namespace
