// The eyes: closed while a paste tool is dragged, reopened with a fresh blink, and eye_anim5page.
#include "SpaFixture.h"

using namespace spa_test;
using engine::Vec2;

namespace {

class Eyes : public SpaTest {
protected:
    void SetUp() override {
        SpaTest::SetUp();
        settle();
    }
};

// A release reopens the eyes and starts the blink anew: its 4 s wait comes first.
TEST_F(Eyes, ClosedWhileTheSoapRubsAndReopenedWithAFreshBlink) {
    down(kSoapZone);
    move(kOverCheek);
    EXPECT_EQ(spa->eyes()->textureName(), "eye_ animation(4).png");
    EXPECT_EQ(spa->eyes()->numberOfRunningActions(), 0u);  // the pick stopped the blink
    up(kOverCheek);
    EXPECT_EQ(spa->eyes()->textureName(), "eye_ animation(1).png");
    ASSERT_EQ(spa->eyes()->numberOfRunningActions(), 1u);
    advance(4.05);
    EXPECT_EQ(spa->eyes()->textureName(), "eye_ animation(1).png");
    advance(0.1);
    EXPECT_EQ(spa->eyes()->textureName(), "eye_ animation(4).png");
}

// On pages 3 and 5, with both slices free, the eyes reopen once and the check stops; a touch on page 4
// schedules it again.
TEST_F(Eyes, PagesThreeAndFiveReopenTheEyesOnce) {
    EXPECT_TRUE(spa->isScheduled("eye_anim5page"));
    spa->closeEyes();
    toPage(3);
    EXPECT_EQ(spa->eyes()->textureName(), "eye_ animation(1).png");
    EXPECT_FALSE(spa->isScheduled("eye_anim5page"));
    toPage(4);
    tap({700, 600});
    EXPECT_TRUE(spa->isScheduled("eye_anim5page"));
    game::lemon_apply2 = 0;  // a slice still to be laid this touch: the eyes stay as they are
    toPage(5);
    spa->closeEyes();
    frames(2);
    EXPECT_EQ(spa->eyes()->textureName(), "eye_ animation(4).png");
    EXPECT_TRUE(spa->isScheduled("eye_anim5page"));
}

}  // namespace
