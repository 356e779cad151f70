// Scissors, trimmer and razor: cut lengths, stubs, hidden strands and the falling hair pieces.
#include <gtest/gtest.h>

#include <cmath>

#include "ToolsFixture.h"
#include "common/CaseName.h"
#include "core/Random.h"

using namespace engine;
using salon_test::StrandRef;

namespace {

// Drives the scissors, trimmer and razor at points worked out on chosen strands and compares each
// strand's scale and visibility with its state before the cut. A strand's length is its scaleY and
// its width its scaleX, so a cut lowers scaleY, a stub has both at 0.04 and a shaved-off strand is
// hidden. Points and hit lists are taken before the tool runs, because a cut changes what can be
// hit. The tests that count falling pieces run enough frames between cuts for the earlier ones to
// go. Most tests call the tool methods directly; the last one goes through page selection and a
// drag.
class CuttingTest : public salon_test::ToolsTest {
protected:
    // Gives the scaleY that makes a strand end at p: the distance from its root, cut down to a
    // whole number, over the content height. A distance of 150.7 on a height of 300 gives 150 /
    // 300 = 0.5. It doesn't read the current scaleY, so it gives the same result before and after
    // a cut.
    static float cutLength(const Sprite* s, Vec2 p) {
        return std::trunc(s->position().distance(p)) / s->contentSize().height;
    }
};

// Pairs a tool with a name for the failure trace. The lambdas capture nothing, so they convert to
// the plain function pointer.
struct ToolCase {
    const char* name;
    void (*op)(HairSalon&, Vec2);
};
// The order matters: the stub test takes entries 0 and 1 as the two cutters without an enlarged
// probe.
const ToolCase kCutters[] = {
    {"scissors", [](HairSalon& h, Vec2 p) { h.SccisorMethod(p); }},
    {"trimmer", [](HairSalon& h, Vec2 p) { h.TrimmerMethod(p); }},
    {"razor", [](HairSalon& h, Vec2 p) { h.RazorMethod(p); }},
};

TEST_F(CuttingTest, ScissorsAcrossTheFringeCutEveryCrossedStrandAtTheCrossing) {
    const Vec2 p = along(salon->frontStrand(108), 0.5f);
    // Collected before the cut, since a strand that then ends at p may no longer count as hit
    // there.
    std::vector<StrandRef> crossed = strandsHitAt(p);
    // With a single strand under p the test could not show that overlapping strands are cut
    // together.
    ASSERT_GT(crossed.size(), 1u);
    std::vector<float> expected;
    for (const StrandRef& r : crossed) expected.push_back(cutLength(strand(r), p));
    salon->SccisorMethod(p);
    EXPECT_EQ(probe()->position(), p);
    for (size_t i = 0; i < crossed.size(); ++i) {
        SCOPED_TRACE(std::string(crossed[i].front ? "front " : "back ") + std::to_string(crossed[i].index));
        EXPECT_FLOAT_EQ(strand(crossed[i])->scaleY(), expected[i]);
    }
}

class EveryCutter : public CuttingTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(EveryCutter, NeverLengthensAStrand) {
    const ToolCase& c = GetParam();
    engine::seedRandom(7);
    salon->SetDefaultHait();
    forEachStrand([](Sprite* s, StrandRef) {
        s->setScaleX(1);
        s->setVisible(true);
    });
    std::vector<float> before;
    forEachStrand([&](Sprite* s, StrandRef) { before.push_back(s->scaleY()); });
    // A sweep of points over the whole hairdo, in and beyond the strands' ends.
    for (float x = 150; x <= 620; x += 23)
        for (float y = 180; y <= 800; y += 31) c.op(*salon, {x, y});
    size_t i = 0;
    int shorter = 0;
    forEachStrand([&](Sprite* s, StrandRef) {
        EXPECT_LE(s->scaleY(), before[i]);
        shorter += s->scaleY() < before[i] ? 1 : 0;
        ++i;
    });
    EXPECT_GT(shorter, 20);
    frames(40);  // pieces fall and go
    EXPECT_TRUE(pieces().empty());
}

TEST_F(CuttingTest, ScissorsLeaveShortStrandsAndStrandsCrossedPastTheirEndAlone) {
    Sprite* s = salon->frontStrand(40);
    const float length = s->scaleY();
    // Past the end of the drawn strand the point test fails: nothing happens.
    salon->SccisorMethod(along(s, 1.1f));
    EXPECT_FLOAT_EQ(s->scaleY(), length);
    // At or below 0.2 the scissors stop cutting, wherever they cross.
    s->setScaleY(0.2f);
    salon->SccisorMethod(along(s, 0.5f));
    // Exactly 0.2 already counts as short, so this pins the boundary itself.
    EXPECT_FLOAT_EQ(s->scaleY(), 0.2f);
    EXPECT_TRUE(s->isVisible());
    EXPECT_FLOAT_EQ(s->scaleX(), 1);
}

TEST_F(CuttingTest, AboutHalfTheCutsDropAPieceThatFallsAndGoes) {
    int cuts = 0;
    size_t made = 0;
    for (int round = 0; round < 40; ++round) {
        // Full length each round, so every crossing cuts.
        forEachStrand([](Sprite* s, StrandRef) { s->setScaleY(1); });
        // The index wraps, so rounds 30 to 39 use strands 0 to 9 again.
        const Vec2 p = along(salon->frontStrand(round % 30), 0.6f);
        const auto crossed = strandsHitAt(p);
        // Counted before the scissors run; each crossed strand stands for one cut and so for one
        // chance of a piece.
        cuts += static_cast<int>(crossed.size());
        salon->SccisorMethod(p);
        made += pieces().size();
        // Lets this round's pieces disappear, otherwise the next round would count them a second
        // time.
        frames(40);
    }
    ASSERT_GT(cuts, 60);
    // The share is random, so a band is accepted: with 100 cuts, 38 to 62 pieces pass.
    EXPECT_NEAR(double(made) / cuts, 0.5, 0.12);
}

TEST_F(CuttingTest, AHairPieceIsTheCutOffEndFallingAwayInHalfASecond) {
    Sprite* s = salon->frontStrand(0);
    s->setColor({10, 200, 30});
    const Vec2 p = along(s, 0.5f);
    const float ns = cutLength(s, p);
    // Called directly, so the piece is certain and not left to the chance that applies to a
    // scissor cut.
    salon->ParticleGenerator(s, p, ns);
    auto made = pieces();
    ASSERT_EQ(made.size(), 1u);
    Sprite* piece = made.front();
    EXPECT_EQ(piece->textureName(), s->textureName());
    EXPECT_EQ(piece->position(), p);
    EXPECT_EQ(piece->anchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(piece->rotation(), 0);
    EXPECT_FLOAT_EQ(piece->scaleX(), s->scaleX());
    // The piece has the length that is cut off: a strand at 1 with ns at 0.5 gives 0.5. This call
    // leaves the strand itself at full length, so scaleY can still be read here.
    EXPECT_FLOAT_EQ(piece->scaleY(), s->scaleY() - ns);
    EXPECT_EQ(piece->color(), s->color());
    EXPECT_EQ(piece->zOrder(), s->zOrder());
    advance(0.25);
    EXPECT_LT(piece->positionY(), p.y);
    EXPECT_LT(piece->opacity(), 255);
    // Brings the total to 0.6 seconds, just past the half second the piece lasts.
    advance(0.35);
    EXPECT_TRUE(pieces().empty());
}

TEST_F(CuttingTest, TheTrimmerMakesAStubOfAStrandItCannotCutShorter) {
    Sprite* s = salon->frontStrand(40);
    s->setScaleY(0.2f);
    const Vec2 p = along(s, 0.5f);
    salon->TrimmerMethod(p);
    EXPECT_FLOAT_EQ(s->scaleX(), 0.04f);
    EXPECT_FLOAT_EQ(s->scaleY(), 0.04f);
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(hair::isFullWidth(*s));
    // Shaving always drops a piece, here at length 0.04 minus the cut length: mirrored or nothing.
    auto made = pieces();
    ASSERT_GE(made.size(), 1u);
    // Clears the first pass's pieces, so the thin piece looked for below must come from the
    // second.
    frames(40);

    // A later pass on the stub makes it a stub again with another thin piece.
    const Vec2 root = s->position();
    ASSERT_TRUE(hair::hitsPoint(*s, root));
    salon->TrimmerMethod(root);
    EXPECT_FLOAT_EQ(s->scaleX(), 0.04f);
    bool thin = false;
    // Other strands crossing the root may drop wider pieces in the same pass, so one piece of the
    // stub's width is enough.
    for (Sprite* piece : pieces()) thin = thin || piece->scaleX() == s->scaleX();
    EXPECT_TRUE(thin);
}

TEST_F(CuttingTest, TheTrimmerCutsLongStrandsLikeTheScissors) {
    const Vec2 p = along(salon->frontStrand(0), 0.5f);
    Sprite* s = salon->frontStrand(0);
    const float ns = cutLength(s, p);
    salon->TrimmerMethod(p);
    EXPECT_FLOAT_EQ(s->scaleY(), ns);
    EXPECT_FLOAT_EQ(s->scaleX(), 1);
}

TEST_F(CuttingTest, TheRazorCutsLongStrandsAndHidesShortOnes) {
    Sprite* s = salon->backStrand(59);
    const Vec2 p = along(s, 0.6f);
    salon->RazorMethod(p);
    EXPECT_FLOAT_EQ(s->scaleY(), cutLength(s, p));
    EXPECT_TRUE(s->isVisible());
    // Removes what the first cut dropped, so the piece counted below comes from the hiding.
    frames(40);

    s->setScaleY(0.15f);
    // Taken anew after the strand was shortened, because the earlier point now lies beyond its
    // end.
    const Vec2 q = along(s, 0.5f);
    salon->RazorMethod(q);
    EXPECT_FALSE(s->isVisible());
    EXPECT_FLOAT_EQ(s->scaleY(), 0.15f);
    EXPECT_GE(pieces().size(), 1u);
    EXPECT_FLOAT_EQ(probe()->scale(), 1);
}

TEST_P(EveryCutter, SkipsAHiddenStrand) {
    const ToolCase& c = GetParam();
    Sprite* s = salon->frontStrand(40);
    const Vec2 p = along(s, 0.5f);
    s->setVisible(false);
    const float length = s->scaleY();
    for (int i = 0; i < 10; ++i) c.op(*salon, p);
    EXPECT_FLOAT_EQ(s->scaleY(), length);
    EXPECT_FLOAT_EQ(s->scaleX(), 1);
    EXPECT_FALSE(s->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cutting, EveryCutter, ::testing::ValuesIn(kCutters), testing_support::ByLabel());

TEST_F(CuttingTest, AStubIsReachedByTheRazorOnlyThroughItsEnlargedProbe) {
    Sprite* s = salon->backStrand(59);
    s->setScale(0.04f);
    const Size dot = probe()->contentSize();
    // Beside the stub: off its own picture but within three probe widths.
    const Vec2 beside = s->position() + Vec2{dot.width, 0};
    ASSERT_FALSE(hair::hitsPoint(*s, beside));

    for (const ToolCase& c : {kCutters[0], kCutters[1]}) {
        SCOPED_TRACE(c.name);
        c.op(*salon, beside);
        EXPECT_TRUE(s->isVisible());
        EXPECT_FLOAT_EQ(s->scaleY(), 0.04f);
    }
    // Too far for the enlarged probe too.
    salon->RazorMethod(s->position() + Vec2{3 * dot.width, 0});
    EXPECT_TRUE(s->isVisible());

    salon->RazorMethod(beside);
    EXPECT_FALSE(s->isVisible());
    EXPECT_FLOAT_EQ(probe()->scale(), 1);  // back to its size after the test
}

TEST_F(CuttingTest, TheCuttingPageCutsThroughTheTouchFlow) {
    selectTool(6);
    ASSERT_TRUE(salon->isToolActive(HairSalon::kScissorFlag));
    const float before = salon->frontStrand(108)->scaleY();
    const Vec2 a = along(salon->frontStrand(108), 0.3f);
    drag(a + Vec2{-60, 0}, a + Vec2{60, 0}, 8);
    EXPECT_LT(salon->frontStrand(108)->scaleY(), before);
    // Several moves of the drag pass over hair, yet the sound starts once for the whole drag.
    EXPECT_EQ(played("scissor cut.mp3"), 1);
}

// The uncut hairdo's mass behind the strands goes with the first cut of any strand, front or back, and
// the stubs and hidden strands of the trimmer and razor, and comes back once the oil has grown every
// strand back to at least its first length.
TEST_F(CuttingTest, TheHairdosMassShowsOnlyWhileNoStrandIsCut) {
    ASSERT_TRUE(salon->mass()->isVisible());
    struct Cut {
        const char* name;
        void (*apply)(HairSalon&, engine::Sprite*);
    };
    const Cut cuts[] = {
        {"shorter", [](HairSalon& h, engine::Sprite* s) { s->setScaleY(0.5f * s->scaleY()), h.SccisorMethod({1, 1}); }},
        {"stub", [](HairSalon& h, engine::Sprite* s) { s->setScale(0.04f), h.TrimmerMethod({1, 1}); }},
        {"hidden", [](HairSalon& h, engine::Sprite* s) { s->setVisible(false), h.RazorMethod({1, 1}); }},
    };
    for (const Cut& c : cuts)
        for (engine::Sprite* s : {salon->frontStrand(40), salon->backStrand(60)}) {
            salon->SetDefaultHait();
            for (int i = 0; i < salon->frontCount(); ++i) salon->frontStrand(i)->setScale(1), salon->frontStrand(i)->setVisible(true);
            for (int i = 0; i < salon->backCount(); ++i) salon->backStrand(i)->setScale(1), salon->backStrand(i)->setVisible(true);
            salon->HairOilMethod({1, 1});
            ASSERT_TRUE(salon->mass()->isVisible()) << c.name;
            c.apply(*salon, s);
            EXPECT_FALSE(salon->mass()->isVisible()) << c.name;
            // The oil regrows what it reaches in tenths: grown back, the mass returns.
            s->setScale(1);
            s->setVisible(true);
            salon->HairOilMethod({1, 1});
            EXPECT_TRUE(salon->mass()->isVisible()) << c.name;
        }
}

}  // namespace
