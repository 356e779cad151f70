// The strand rules the hair tools share, and the default hairdo table, without any scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "HairDefaultTable.h"
#include "HairStrands.h"
#include "common/EngineFixture.h"
#include "render/Sprite.h"

using engine::Vec2;

namespace {

// Gives the hit tests a scene and real strand sprites, because hair::hitsPoint depends on the
// picture's size, anchor, rotation and scale. The rules that need no more than a scale or a
// rotation are tested further down on a bare node.
class StrandRules : public testing_support::EngineTest {
protected:
    // A 60 x 260 strand at a root, as the salon creates them (the picture is loaded for its size).
    engine::Sprite* strand(Vec2 root, float rotation, float sx = 1, float sy = 1) {
        // The strand hangs in the scene, so the caller gets a plain pointer to use and does not
        // delete it.
        engine::Sprite* s = scene->addChild(engine::Sprite::create(hair::stylePicture(hair::kStraight)));
        s->setAnchorPoint(hair::kFrontAnchor);
        s->setPosition(root);
        s->setRotation(rotation);
        s->setScale(sx, sy);
        return s;
    }
};

struct TransformCase {
    const char* name;
    float rotation, sx, sy;  // degrees, factors
};

const TransformCase kTransforms[] = {
    {"Upright", 0, 1, 1},         {"Hanging", 180, 1, 1},   {"TurnedAndShort", -132.72f, 1, 0.57f},
    {"TurnedFar", 232.56f, 1, 1}, {"Shrunk", 45, 0.5f, 0.3f}, {"Sideways", 90, 1, 0.158f},
    {"Stub", 174.14f, 0.04f, 0.04f},
};

class HitTest : public StrandRules, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(HitTest, AgreesWithTheNodeTransform) {
    const TransformCase& c = GetParam();
    engine::Sprite* s = strand({389, 771}, c.rotation, c.sx, c.sy);
    ASSERT_GT(s->contentSize().height, 0) << "strand picture missing";
    for (float x = 200; x <= 580; x += 7.5f) {
        for (float y = 500; y <= 1040; y += 7.5f) {
            const Vec2 local = s->convertToNodeSpace({x, y});
            const engine::Size sz = s->contentSize();
            const bool expected = local.x >= -0.01f && local.x <= sz.width + 0.01f && local.y >= -0.01f &&
                                  local.y <= sz.height + 0.01f;
            const bool onEdge = std::fabs(local.x) < 0.05f || std::fabs(local.x - sz.width) < 0.05f ||
                                std::fabs(local.y) < 0.05f || std::fabs(local.y - sz.height) < 0.05f;
            if (!onEdge) {
                ASSERT_EQ(hair::hitsPoint(*s, {x, y}), expected) << "at " << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(StrandRules, HitTest, ::testing::ValuesIn(kTransforms),
                         [](const auto& info) { return std::string(info.param.name); });

// A cut only lowers the y scale, and the hit area must shrink with it. With a picture 260 high,
// the high point lies 208 above the root, a strand cut to 0.3 reaches at most 78, and the low
// point at 52 is still on it.
TEST_F(StrandRules, CutStrandIsHitOnlyOnWhatIsLeft) {
    engine::Sprite* s = strand({400, 500}, 0, 1, 1);
    const float h = s->contentSize().height;
    const Vec2 high{400, 500 + 0.8f * h};
    EXPECT_TRUE(hair::hitsPoint(*s, high));
    s->setScaleY(0.3f);
    EXPECT_FALSE(hair::hitsPoint(*s, high));
    EXPECT_TRUE(hair::hitsPoint(*s, {400, 500 + 0.2f * h}));
}

TEST_F(StrandRules, RotatedStrandIsHitAlongItsDrawnDirection) {
    // Hanging straight down from the root: hit below it, not above.
    engine::Sprite* s = strand({400, 600}, 180);
    // The points lie 150 units from the root, well within a full strand, so the direction alone
    // decides between hit and miss.
    EXPECT_TRUE(hair::hitsPoint(*s, {400, 450}));
    EXPECT_FALSE(hair::hitsPoint(*s, {400, 750}));
    // Turned a quarter clockwise: it points right.
    s->setRotation(90);
    EXPECT_TRUE(hair::hitsPoint(*s, {550, 600}));
    EXPECT_FALSE(hair::hitsPoint(*s, {250, 600}));
    // This point was a hit before the turn, so a result still based on the old rotation fails
    // here.
    EXPECT_FALSE(hair::hitsPoint(*s, {400, 450}));
}

// A zero scale has no inverse, so mapping a point into the strand would divide by zero. The answer
// must be a plain miss, even at the root itself.
TEST_F(StrandRules, ZeroScaleIsNeverHit) {
    engine::Sprite* s = strand({400, 600}, 0, 1, 0);
    EXPECT_FALSE(hair::hitsPoint(*s, {400, 600}));
}

// The rule looks at the x scale alone: 1 x 0.1 is short but full width, while 0.05 x 1 is a stub
// despite its length. The limit itself counts as a stub. As 0.05f is slightly larger than the
// double 0.05, the comparison has to be made in float.
TEST(StrandTests, FullWidthFailsOnlyForAStub) {
    engine::Node n;
    struct Case {
        float sx, sy;
        bool full;
    };
    const Case cases[] = {{1, 1, true}, {1, 0.1f, true}, {0.04f, 0.04f, false}, {0.05f, 1, false}, {0.06f, 1, true}};
    for (const Case& c : cases) {
        n.setScale(c.sx, c.sy);
        EXPECT_EQ(hair::isFullWidth(n), c.full) << c.sx << " x " << c.sy;
    }
}

// The angle is that of the step from start to end, with y growing upward: (10, 0) gives 90 and
// (-10, 0) gives -90. This is the sense in which a node's rotation turns, so the result can be
// used as a strand's rotation directly.
TEST(StrandTests, DragAngleIsClockwiseFromUp) {
    struct Case {
        Vec2 to;
        float degrees;
    };
    const Case cases[] = {{{0, 10}, 0}, {{10, 0}, 90}, {{0, -10}, 180}, {{-10, 0}, -90}, {{10, 10}, 45}};
    for (const Case& c : cases) EXPECT_NEAR(hair::dragAngle({100, 100}, Vec2{100, 100} + c.to), c.degrees, 1e-3);
}

// The drag goes 50 right and 50 down, which is 135 degrees. A strand must end there from any
// start, and the remembered rotation must move along with it, or the next drag would begin from an
// old value.
TEST(StrandTests, TurnedStrandPointsAlongTheDrag) {
    engine::Node n;
    float remembered = 0;
    for (float start : {0.0f, 232.56f, -133.06f, 180.0f}) {
        n.setRotation(start);
        remembered = start;
        const float a = hair::dragAngle({300, 700}, {350, 650});
        hair::turnAlongDrag(n, remembered, a);
        EXPECT_NEAR(n.rotation(), a, 1e-3);
        EXPECT_FLOAT_EQ(remembered, n.rotation());
    }
}

// The wave switches between picture 1 and picture 2 of the same style, so hair keeps its style
// while it moves.
TEST(StrandTests, WaveAlternatesTheTwoFramesOfEachStyle) {
    EXPECT_STREQ(hair::stylePicture(hair::kStraight), "Straight_Hair_1.png");
    EXPECT_STREQ(hair::waveFramePicture(hair::kStraight), "Straight_Hair_2.png");
    EXPECT_STREQ(hair::stylePicture(hair::kCurl), "Curl_Hair_1.png");
    EXPECT_STREQ(hair::waveFramePicture(hair::kCurl), "Curl_Hair_2.png");
    EXPECT_STREQ(hair::stylePicture(hair::kSoftCurl), "Soft_Curl_Hair_1.png");
    EXPECT_STREQ(hair::waveFramePicture(hair::kSoftCurl), "Soft_Curl_Hair_2.png");
    EXPECT_FLOAT_EQ(hair::waveFrameDelay(0), 0.05f);
    EXPECT_FLOAT_EQ(hair::waveFrameDelay(1), 0.2f);
}

// ---- the default hairdo ---------------------------------------------------------------------------

TEST(DefaultHairdo, SampleRowsAreExact) {
    struct Row {
        bool front;
        int i;
        Vec2 root;
        float rotation, length;
        int style;
    };
    // The samples include both ends of the front table, 0 and 146, and the last back row, 82, so a
    // lost or shifted row is noticed.
    const Row rows[] = {
        {true, 0, {212.34f, 564.95f}, 232.56f, 1, 1},    {true, 16, {389.02f, 771.57f}, -132.72f, 1, 1},
        {true, 39, {293.17f, 662.64f}, 174.14f, 0.341f, 1}, {true, 45, {397.02f, 681.66f}, -171.47f, 0.382f, 1},
        {true, 108, {360.06f, 744.55f}, 174.14f, 0.571f, 1}, {true, 146, {231.36f, 611.85f}, -132.72f, 1, 1},
        {false, 38, {558.79f, 521.94f}, 136.29f, 1, 3},  {false, 47, {529.83f, 372.17f}, 158.91f, 1, 2},
        {false, 59, {389.02f, 236.44f}, 181.34f, 1, 1},  {false, 82, {211.37f, 529.07f}, 226.41f, 1, 3},
    };
    for (const Row& r : rows) {
        const hair::DefaultStrand& d = r.front ? hair::kFrontDefault[r.i] : hair::kBackDefault[r.i];
        EXPECT_EQ(d.root, r.root) << (r.front ? "front " : "back ") << r.i;
        EXPECT_FLOAT_EQ(d.rotation, r.rotation) << r.i;
        EXPECT_FLOAT_EQ(d.length, r.length) << r.i;
        EXPECT_EQ(d.style, r.style) << r.i;
    }
}

TEST(DefaultHairdo, FollowsTheRunsOfTheOuterHairline) {
    struct Run {
        bool front;
        int from, to;
        float rotation;
    };
    // Both ends of a run are included, and the runs cover front 0 to 32 and back 0 to 37 without
    // gaps. Rotations are compared as written and not modulo 360: -132.72 and 227.28 would draw
    // alike but do not match.
    const Run runs[] = {
        {true, 0, 0, 232.56f},     {true, 1, 1, -132.72f},   {true, 2, 14, -133.06f},  {true, 15, 16, -132.72f},
        {true, 17, 18, 154.75f},   {true, 19, 30, 136.29f},  {true, 31, 31, 127.28f},  {true, 32, 32, 131.30f},
        {false, 0, 0, 229.01f},    {false, 1, 1, 232.47f},   {false, 2, 2, -132.72f},  {false, 3, 16, -133.06f},
        {false, 17, 17, -132.72f}, {false, 18, 18, -132.10f}, {false, 19, 19, 154.75f}, {false, 20, 33, 136.29f},
        {false, 34, 34, 127.56f},  {false, 35, 35, 130.72f}, {false, 36, 36, 146.78f}, {false, 37, 37, 148.68f},
    };
    for (const Run& r : runs)
        for (int i = r.from; i <= r.to; ++i)
            EXPECT_FLOAT_EQ((r.front ? hair::kFrontDefault : hair::kBackDefault)[i].rotation, r.rotation)
                << (r.front ? "front " : "back ") << i;

    const float shortFront[][2] = {{31, 0.158f}, {32, 0.122f}};
    // The index shares a float array with the length, so it is cast back; whole numbers this small
    // are exact in a float.
    for (const auto& s : shortFront) EXPECT_FLOAT_EQ(hair::kFrontDefault[int(s[0])].length, s[1]);
    const float shortBack[] = {0.155f, 0.127f, 0.152f, 0.127f};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(hair::kBackDefault[34 + i].length, shortBack[i]);
    for (int i = 0; i <= 30; ++i) EXPECT_FLOAT_EQ(hair::kFrontDefault[i].length, 1) << i;
    for (int i = 0; i <= 37; ++i) EXPECT_EQ(hair::kBackDefault[i].style, 1) << i;
    for (int i = 0; i < hair::kFrontCount; ++i) EXPECT_EQ(hair::kFrontDefault[i].style, 1) << i;
}

TEST(DefaultHairdo, BackRingCurlsInRunsAndTurnsSteadily) {
    struct Run {
        int from, to, style;
    };
    // The five runs cover the 45 strands from 38 to 82, with the styles mirrored around the middle
    // one: 3, 2, 1, 2, 3.
    const Run runs[] = {{38, 46, 3}, {47, 55, 2}, {56, 63, 1}, {64, 73, 2}, {74, 82, 3}};
    for (const Run& r : runs)
        for (int i = r.from; i <= r.to; ++i) EXPECT_EQ(hair::kBackDefault[i].style, r.style) << i;
    // Starts at 39 because a strand is compared with the one before it. The ring begins anew at 38
    // with 136.29, less than the 148.68 of strand 37, so an earlier start would fail.
    for (int i = 39; i <= 82; ++i) {
        EXPECT_GT(hair::kBackDefault[i].rotation, hair::kBackDefault[i - 1].rotation) << i;
        EXPECT_FLOAT_EQ(hair::kBackDefault[i].length, 1) << i;
    }
}

TEST(DefaultHairdo, InnerStrandsAreSidesOrAShortFringeAboveTheEyes) {
    const float sides[] = {-133.06f, -132.72f, -131.55f, -130.75f, 136.29f, 154.75f};
    const float fringe[] = {174.14f, -171.67f, -171.47f, -170.10f};
    for (int i = 33; i < hair::kFrontCount; ++i) {
        const hair::DefaultStrand& d = hair::kFrontDefault[i];
        // These three have rotations of their own, found in neither list, and are checked after
        // the loop.
        if (i >= 53 && i <= 55) continue;
        // Exact comparison works because the table and these lists write the same decimal values
        // as floats. A retouched angle has to be changed in both places.
        const bool side = std::find(std::begin(sides), std::end(sides), d.rotation) != std::end(sides);
        const bool fr = std::find(std::begin(fringe), std::end(fringe), d.rotation) != std::end(fringe);
        ASSERT_TRUE(side || fr) << "front " << i << " rotation " << d.rotation;
        if (side) {
            EXPECT_FLOAT_EQ(d.length, 1) << i;
        }
        if (fr) {
            EXPECT_GE(d.length, 0.28f) << i;
            EXPECT_LE(d.length, 0.5715f) << i;
            // A hanging fringe strand of the 260-unit picture must end above the eyes (centres near y 500).
            const float tip = d.root.y + 0.95f * 260 * d.length * std::cos(d.rotation * 3.14159265f / 180);
            // Rotation counts from straight up, so the cosine is negative for hanging hair. Front
            // 39 starts at y 662.64 with rotation 174.14 and length 0.341: it drops 247 * 0.341 *
            // 0.995, about 83.8, and ends near 578.8.
            EXPECT_GE(tip, 530) << i;
        }
    }
    const float kinks[][2] = {{126.57f, 0.208f}, {128.64f, 0.172f}, {129.08f, 0.161f}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(hair::kFrontDefault[53 + k].rotation, kinks[k][0]);
        EXPECT_FLOAT_EQ(hair::kFrontDefault[53 + k].length, kinks[k][1]);
    }
}

}  // namespace
