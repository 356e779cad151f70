// Page 4: the two eye slices, picked from the tray, laid on an eye, and put back on the tray by a wash, by
// pages 3 and 5, or when pushed together.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SpaToolsFixture.h"

using namespace engine;

namespace {

constexpr const char* kOpen = "eye_ animation(1).png";
constexpr const char* kClosed = "eye_ animation(4).png";

class EyeSlicesTest : public spatools_test::SpaToolsTest {
protected:
    void SetUp() override {
        SpaToolsTest::SetUp();
        toPage(4);
    }
    enum Slice { kLeft = 13, kRight = 14 };
    Vec2 grab(Slice s) const { return centre(spa->zone(s == kLeft ? "leftSliceGrabZone" : "rightSliceGrabZone")); }
    // The finger that holds a slice (50 below it) over an eye.
    static constexpr Vec2 kOverLeftEye{282, 640}, kOverRightEye{480, 640};
    static constexpr Vec2 kOnTheTray{470, 420};  // off the eyes and the return zone

    // Down on the slice's zone, along to `to`, a few moves there, and up.
    void dragSlice(Slice s, Vec2 to) {
        down(grab(s));
        moveAlong(grab(s), to);
        move(to);
        move(to);
        up(to);
    }
    Sprite* leftSpot() const { return sprite("leftEyeSpot"); }
    Sprite* rightSpot() const { return sprite("rightEyeSpot"); }
    bool shownOnEye(const Sprite* spot) const { return spot->opacity() == 250; }

    // A mask coat, then one wash step of the page-4 shower: the slices come off 1.2 s later.
    void washOnce() {
        down(centre(spa->icon(11)));
        moveAlong(centre(spa->icon(11)), {380, 600}, 8);
        up({380, 600});
        ASSERT_GT(spa->level(), 0);
        const int before = spa->level();
        down(centre(spa->zone("trayShowerGrabZone")));
        ASSERT_EQ(spa->code(), 303);
        move({500, 560});  // the shower's probe over the coat
        EXPECT_EQ(spa->level(), before - 1);
        up({500, 560});
    }
};

TEST_F(EyeSlicesTest, DraggingASliceClearsItsFlagEvenWhenItGoesBackToTheTray) {
    struct Case {
        Slice slice;
        int32_t* flag;
    };
    for (const Case& c : {Case{kLeft, &game::lemonappl1}, Case{kRight, &game::lemon2}}) {
        SCOPED_TRACE(c.slice);
        Sprite* icon = spa->icon(c.slice);
        Trace::instance().clear();
        down(grab(c.slice));
        EXPECT_EQ(spa->code(), c.slice == kLeft ? 301 : 302);
        EXPECT_EQ(icon->tag(), 1);
        EXPECT_EQ(icon->zOrder(), 30);
        EXPECT_EQ(played("button tap.mp3"), 1);
        move(kOnTheTray);
        EXPECT_EQ(icon->position(), kOnTheTray + Vec2(0, 50));
        EXPECT_EQ(node(c.slice == kLeft ? "showerProbe" : "rightSliceProbe")->position(), kOnTheTray + Vec2(0, 50));
        EXPECT_EQ(spa->eyes()->textureName(), kClosed);
        EXPECT_EQ(*c.flag, 0);
        up(kOnTheTray);
        EXPECT_EQ(icon->position(), Spa_View::iconHome(c.slice));
        EXPECT_NE(icon->opacity(), 0);  // still on the tray
        EXPECT_EQ(icon->tag(), 0);
        EXPECT_EQ(spa->held(), 0);
        EXPECT_EQ(spa->eyes()->textureName(), kOpen);
        EXPECT_FALSE(spa->slicesOnEye());
    }
    EXPECT_EQ(spa->icon(kLeft)->zOrder(), 29);
}

TEST_F(EyeSlicesTest, ALaidSliceStaysOnTheEyeAndCannotBePickedUntilAWashPutsItBack) {
    down(grab(kLeft));
    moveAlong(grab(kLeft), kOverLeftEye);
    move(kOverLeftEye);
    EXPECT_TRUE(shownOnEye(leftSpot()));
    EXPECT_FALSE(shownOnEye(rightSpot()));
    EXPECT_EQ(spa->icon(kLeft)->opacity(), 0);
    EXPECT_TRUE(spa->slicesOnEye());
    EXPECT_FALSE(game::lemon_apply1);
    up(kOverLeftEye);
    EXPECT_TRUE(parked(spa->icon(kLeft)));
    EXPECT_EQ(spa->eyes()->textureName(), kClosed);  // she keeps her eyes closed under the slice
    EXPECT_TRUE(game::lemon_apply1);

    Trace::instance().clear();
    down(grab(kLeft));
    EXPECT_EQ(spa->held(), 0);
    EXPECT_NE(spa->icon(kLeft)->tag(), 1);
    EXPECT_EQ(played("button tap.mp3"), 0);
    up(grab(kLeft));

    washOnce();
    advance(1.0);
    EXPECT_TRUE(shownOnEye(leftSpot()));
    advance(0.3);
    EXPECT_FALSE(shownOnEye(leftSpot()));
    EXPECT_EQ(spa->icon(kLeft)->position(), Spa_View::iconHome(kLeft));
    EXPECT_EQ(spa->icon(kLeft)->opacity(), 250);
    EXPECT_FALSE(spa->slicesOnEye());
    EXPECT_EQ(spa->eyes()->textureName(), kOpen);
    down(grab(kLeft));
    EXPECT_EQ(spa->held(), 1);
    up(grab(kLeft));
}

TEST_F(EyeSlicesTest, EachEyeTakesOneSliceAndTheLeftSliceOnTheRightEyeStaysThere) {
    // The left slice on the right eye, then on over the left eye in the same touch: it stays on the right
    // eye, and no other slice may be laid in that touch.
    down(grab(kLeft));
    moveAlong(grab(kLeft), kOverRightEye);
    move(kOverRightEye);
    EXPECT_TRUE(shownOnEye(rightSpot()));
    EXPECT_EQ(game::lemon_apply2, 0);
    moveAlong(kOverRightEye, kOverLeftEye);
    move(kOverLeftEye);
    EXPECT_FALSE(shownOnEye(leftSpot()));
    up(kOverLeftEye);
    EXPECT_TRUE(game::lemon_apply1);
    EXPECT_EQ(game::lemon_apply2, 1);

    // The right slice over the taken right eye is not laid; over the free left eye it is.
    down(grab(kRight));
    moveAlong(grab(kRight), kOverRightEye);
    move(kOverRightEye);
    EXPECT_NE(spa->icon(kRight)->opacity(), 0);
    moveAlong(kOverRightEye, kOverLeftEye);
    move(kOverLeftEye);
    EXPECT_TRUE(shownOnEye(leftSpot()));
    EXPECT_EQ(spa->icon(kRight)->opacity(), 0);
    up(kOverLeftEye);
    EXPECT_TRUE(shownOnEye(leftSpot()));
    EXPECT_TRUE(shownOnEye(rightSpot()));
    EXPECT_TRUE(parked(spa->icon(kLeft)));
    EXPECT_TRUE(parked(spa->icon(kRight)));
    EXPECT_EQ(spa->eyes()->textureName(), kClosed);
}

TEST_F(EyeSlicesTest, BothSlicesLieOnTheirOwnEyesAtOnce) {
    dragSlice(kLeft, kOverLeftEye);
    dragSlice(kRight, kOverRightEye);
    EXPECT_TRUE(shownOnEye(leftSpot()));
    EXPECT_TRUE(shownOnEye(rightSpot()));
    EXPECT_EQ(game::lemonappl1, 0);
    EXPECT_EQ(game::lemon2, 0);
    EXPECT_TRUE(spa->slicesOnEye());
}

// The blink keeps running beside the slices but never opens an eye a slice lies on, however long it lies
// there; the slices taken off, she opens her eyes and blinks again.
struct LaidSlices {
    const char* name;
    std::vector<std::pair<int, Vec2>> laid;  // each slice, and where the finger leaves it
};

class BlinkUnderSlices : public EyeSlicesTest, public ::testing::WithParamInterface<LaidSlices> {
public:
    static std::vector<LaidSlices> rows() {
        return {
            {"LeftSliceOnTheLeftEye", {{kLeft, kOverLeftEye}}},
            {"RightSliceOnTheRightEye", {{kRight, kOverRightEye}}},
            {"LeftSliceOnTheRightEye", {{kLeft, kOverRightEye}}},
            {"BothSlices", {{kLeft, kOverLeftEye}, {kRight, kOverRightEye}}},
        };
    }
};

TEST_P(BlinkUnderSlices, LeavesTheEyesClosed) {
    for (const auto& [slice, to] : GetParam().laid) dragSlice(static_cast<Slice>(slice), to);
    ASSERT_TRUE(shownOnEye(leftSpot()) || shownOnEye(rightSpot()));
    for (int f = 0; f < 12 * 60; ++f) {
        frames(1);
        ASSERT_EQ(spa->eyes()->textureName(), kClosed) << f / 60.0 << " s after the slices were laid";
    }
    spa->Lemon_setPosition(0);
    EXPECT_EQ(spa->eyes()->textureName(), kOpen);
    advance(4.15);
    EXPECT_EQ(spa->eyes()->textureName(), kClosed) << "blinking again";
}

INSTANTIATE_TEST_SUITE_P(PageFour, BlinkUnderSlices, ::testing::ValuesIn(BlinkUnderSlices::rows()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EyeSlicesTest, PagesThreeAndFiveTakeTheSlicesOffTheEyes) {
    for (int page : {3, 5}) {
        SCOPED_TRACE(page);
        toPage(4);
        dragSlice(kLeft, kOverLeftEye);
        dragSlice(kRight, kOverRightEye);
        ASSERT_TRUE(shownOnEye(leftSpot()));
        toPage(page);
        // Every frame of these pages hides them from the eyes and shows them on the tray ...
        EXPECT_FALSE(shownOnEye(leftSpot()));
        EXPECT_FALSE(shownOnEye(rightSpot()));
        EXPECT_EQ(spa->icon(kLeft)->opacity(), 250);
        leftSpot()->setOpacity(250);
        frames(1);
        EXPECT_FALSE(shownOnEye(leftSpot()));
        // ... and the first move there puts them back in their places.
        down({700, 700});
        move({690, 700});
        frames(1);
        EXPECT_EQ(spa->icon(kLeft)->position(), Spa_View::iconHome(kLeft));
        EXPECT_EQ(spa->icon(kRight)->position(), Spa_View::iconHome(kRight));
        EXPECT_FALSE(spa->slicesOnEye());
        EXPECT_EQ(spa->eyes()->textureName(), kOpen);
        up({690, 700});
    }
}

TEST_F(EyeSlicesTest, SlicesPushedTogetherGoBackToTheTray) {
    // The right slice held where the left one lies: their probes meet.
    dragSlice(kLeft, kOverLeftEye);
    down(grab(kRight));
    moveAlong(grab(kRight), kOverLeftEye);
    move(kOverLeftEye);
    EXPECT_NE(spa->icon(kRight)->opacity(), 0);  // the left eye is taken
    up(kOverLeftEye);
    // The next move on page 4 with no slice in hand notices them, and the tray gets them back 0.5 s later.
    down(centre(spa->zone("trayShowerGrabZone")));
    move({700, 400});
    advance(0.4);
    EXPECT_TRUE(shownOnEye(leftSpot()));
    advance(0.2);
    EXPECT_FALSE(shownOnEye(leftSpot()));
    EXPECT_EQ(spa->icon(kLeft)->position(), Spa_View::iconHome(kLeft));
    up({700, 400});
}

TEST_F(EyeSlicesTest, TheReturnZoneBringsBothSlicesHome) {
    down(grab(kLeft));
    move(kOnTheTray);
    ASSERT_NE(spa->icon(kLeft)->position(), Spa_View::iconHome(kLeft));
    spa->icon(kRight)->setPosition({600, 300});
    move(centre(spa->zone("sliceReturnZone")));
    EXPECT_EQ(spa->icon(kRight)->position(), Spa_View::iconHome(kRight));
    EXPECT_EQ(spa->icon(kLeft)->position(), Spa_View::iconHome(kLeft));
    up(centre(spa->zone("sliceReturnZone")));
}

}  // namespace
