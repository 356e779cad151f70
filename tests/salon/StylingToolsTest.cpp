// Comb, dryer, hair oil, the three irons and the colour tool.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ToolsFixture.h"
#include "common/CaseName.h"

using namespace engine;
using salon_test::StrandRef;

namespace {

// Adds the dryer's two formulas to the tools fixture, so that the tests can work out the expected
// rotation and z-order from the finger's place and the strand's root.
class StylingTest : public salon_test::ToolsTest {
protected:
    static float awayFrom(Vec2 p, const Sprite* s) {
        // The result points from the finger through the root and onward. A finger straight to the
        // right gives atan2 0 and rotation 270, pointing left; one straight above gives 90 and
        // rotation 180, pointing down. Values are not wrapped and may pass 360, so the salon must
        // produce the same form.
        return 270 - std::atan2(p.y - s->positionY(), p.x - s->positionX()) * 57.29578f;
    }
    // The fraction is dropped, so strands whose distances differ by less than one unit can share a
    // z-order.
    static int dryerOrder(Vec2 p, const Sprite* s) { return static_cast<int>(1800 - s->position().distance(p)); }
};

TEST_F(StylingTest, TheAngleHelperAddsAQuarterTurnsWorthOf270) {
    // The two points do not affect the result, and it is not wrapped: 12.5 becomes 282.5 and 400
    // becomes 670.
    for (float a : {-90.0f, 0.0f, 12.5f, 400.0f})
        EXPECT_FLOAT_EQ(salon->changingAngleAccordingToCoordinateSystem({1, 2}, {300, -4}, a), a + 270);
}

TEST_F(StylingTest, TheCombLaysTouchedStrandsAlongTheDragAndLeavesBubblesAndDrops) {
    // Drops and a bubble are put on the hair first, so that the counts taken before and after
    // combing have something to show.
    for (int i = 0; i < 10; ++i) salon->Shower_Method({540, 689});
    const Vec2 began{250, 600}, p{330, 700};
    salon->Shampoo_Method(p);
    const size_t bubbles = bubbleCount(), drops = dropCount();
    ASSERT_EQ(bubbles, 1u);

    std::vector<Sprite*> touched;
    forEachStrand([&](Sprite* s, StrandRef) {
        // The strands are collected before combing, because combing turns them and the point may
        // not lie on them afterwards.
        if (hair::hitsPoint(*s, p)) touched.push_back(s);
    });
    ASSERT_GT(touched.size(), 1u);
    // The drag's start must be set before the comb moves. From (250, 600) to (330, 700) the step
    // is (80, 100), which lays the hair at about 38.7 degrees.
    salon->touchBegan(began);
    salon->CombMethod(p);
    for (Sprite* s : touched) EXPECT_NEAR(s->rotation(), hair::dragAngle(began, p), 1e-3f);
    EXPECT_EQ(bubbleCount(), bubbles);
    EXPECT_EQ(dropCount(), drops);
}

TEST_F(StylingTest, AfterTheDryerTheCombStillLaysEveryTouchedStrandAlongTheDrag) {
    // The dryer turns strands without remembering their rotation; the comb must not add the difference.
    salon->BlowerMethod({100, 900});
    const Vec2 began{250, 600}, p{330, 700};
    std::vector<Sprite*> touched;
    forEachStrand([&](Sprite* s, StrandRef) {
        // Collected after the dryer, which has turned the hair and so changed what lies under the
        // point. If the comb added its turn to the drawn rotation but measured it from an outdated
        // remembered one, the strand would miss the drag angle by their difference.
        if (s->isVisible() && hair::hitsPoint(*s, p)) touched.push_back(s);
    });
    ASSERT_FALSE(touched.empty());
    salon->touchBegan(began);
    salon->CombMethod(p);
    for (Sprite* s : touched) EXPECT_NEAR(s->rotation(), hair::dragAngle(began, p), 1e-3f);
}

TEST_F(StylingTest, TheDryerTurnsEveryVisibleFullWidthStrandAwayFromTheFinger) {
    Sprite* stub = salon->frontStrand(3);
    // At 0.04 the strand falls below the full-width limit, so the dryer must pass over it just as
    // it passes over the hidden one.
    stub->setScale(0.04f);
    Sprite* hidden = salon->backStrand(10);
    hidden->setVisible(false);
    const float stubRotation = stub->rotation(), hiddenRotation = hidden->rotation();

    const Vec2 p{700, 300};  // far from most strands: not only those under the finger turn
    salon->BlowerMethod(p);
    forEachStrand([&](Sprite* s, StrandRef r) {
        if (s == stub || s == hidden) return;
        SCOPED_TRACE(std::string(r.front ? "front " : "back ") + std::to_string(r.index));
        EXPECT_NEAR(s->rotation(), awayFrom(p, s), 1e-3f);
    });
    EXPECT_EQ(stub->rotation(), stubRotation);
    EXPECT_EQ(hidden->rotation(), hiddenRotation);
}

TEST_F(StylingTest, TheDryerDrawsFrontStrandsNearerTheFingerOverFartherOnes) {
    const Vec2 p{200, 560};
    salon->BlowerMethod(p);
    for (int i = 0; i < salon->frontCount(); ++i)
        EXPECT_EQ(salon->frontStrand(i)->zOrder(), dryerOrder(p, salon->frontStrand(i)));
    for (int i = 0; i < salon->backCount(); ++i) EXPECT_EQ(salon->backStrand(i)->zOrder(), hair::kBackZ);

    // The drawing order follows: the nearest front strand comes last among them.
    const auto order = salon->sortedChildren();
    // The strand is found by distance and not by z-order, so the check on the drawing order does
    // not lean on the value it tests.
    int nearest = 0;
    for (int i = 1; i < salon->frontCount(); ++i)
        if (salon->frontStrand(i)->position().distance(p) < salon->frontStrand(nearest)->position().distance(p))
            nearest = i;
    size_t lastFront = 0;
    for (size_t k = 0; k < order.size(); ++k)
        for (int i = 0; i < salon->frontCount(); ++i)
            if (order[k] == salon->frontStrand(i)) lastFront = k;
    EXPECT_EQ(order[lastFront], salon->frontStrand(nearest));

    // A finger farther than 1799 units from a strand leaves its order as it was.
    const int before = salon->frontStrand(0)->zOrder();
    // Front strand 0 is about 6526 from this point, so 1800 minus the distance would be far below
    // zero; the old z-order stays instead.
    salon->BlowerMethod({5000, 5000});
    EXPECT_EQ(salon->frontStrand(0)->zOrder(), before);
}

TEST_F(StylingTest, FrontStrandsOfEqualZOrderStayInTheirOrderOfCreationThroughDryerMoves) {
    // The last point reaches only the strands on the right of the head: the others keep their z-order.
    const Vec2 moves[] = {{200, 560}, {600, 400}, {610, 410}, {2050, 600}, {5000, 5000}, {283, 1003}};
    // The moves follow one another without a reset, so an order upset by one move would carry into
    // the next.
    for (const Vec2 p : moves) {
        SCOPED_TRACE("dryer at " + std::to_string(p.x) + ", " + std::to_string(p.y));
        salon->BlowerMethod(p);
        std::vector<int> drawn;  // front strand indices in drawing order
        for (const Node* n : salon->sortedChildren())
            for (int i = 0; i < salon->frontCount(); ++i)
                if (n == salon->frontStrand(i)) drawn.push_back(i);
        ASSERT_EQ(drawn.size(), static_cast<size_t>(salon->frontCount()));
        int ties = 0;
        // Looking at neighbours is enough: the list is sorted by z, so equal values stand
        // together, and rising indices from pair to pair put the whole group in order.
        for (size_t k = 1; k < drawn.size(); ++k) {
            const int a = drawn[k - 1], b = drawn[k];
            if (salon->frontStrand(a)->zOrder() != salon->frontStrand(b)->zOrder()) continue;
            ++ties;
            EXPECT_LT(a, b) << "front " << a << " and " << b << " at z " << salon->frontStrand(a)->zOrder();
        }
        EXPECT_GT(ties, 0);  // the case at stake is there
    }
}

// No dryer call is made here: the z-order has to be in place from the opening alone.
TEST_F(StylingTest, TheSceneOpensWithTheDryersDrawingOrderFromTheTopOfTheCanvas) {
    for (int i = 0; i < salon->frontCount(); ++i)
        EXPECT_EQ(salon->frontStrand(i)->zOrder(), dryerOrder({283, 1003}, salon->frontStrand(i)));
}

TEST_F(StylingTest, TheDryerWavesWhileTheFingerIsDownAndBlowsOnEveryMove) {
    selectTool(5);
    ASSERT_TRUE(salon->isToolActive(HairSalon::kDryerFlag));
    Sprite* stub = salon->frontStrand(3);
    // Shrunk before the touch, because the wave starts on touch down and must leave this strand
    // out.
    stub->setScale(0.04f);
    down({600, 400});
    EXPECT_GT(salon->frontStrand(0)->numberOfRunningActions(), 0u);
    EXPECT_EQ(stub->numberOfRunningActions(), 0u);
    move({620, 400});
    EXPECT_NEAR(salon->frontStrand(0)->rotation(), awayFrom({620, 400}, salon->frontStrand(0)), 1e-3f);
    EXPECT_EQ(node("dryerParticles")->position(), Vec2(620, 400));
    up({620, 400});
    // Lifting the finger has to stop the wave, or the hair would go on moving with no dryer over
    // it.
    EXPECT_EQ(salon->frontStrand(0)->numberOfRunningActions(), 0u);
}

struct OilCase {
    const char* name;
    float scaleX, scaleY;
    bool visible;
    float wantX, wantY;
    bool wantVisible;
};

const OilCase kOilCases[] = {
    {"cut", 1, 0.5f, true, 1, 0.6f, true},
    {"last step ends past one", 1, 0.95f, true, 1, 1.05f, true},
    {"full length does not grow", 1, 1, true, 1, 1, true},
    {"stub back to full width", 0.04f, 0.04f, true, 1, 0.14f, true},
    {"hidden short strand shows again", 1, 0.15f, false, 1, 0.25f, true},
    {"hidden long strand stays hidden", 1, 1, false, 1, 1, false},
};

class Oil : public StylingTest, public ::testing::WithParamInterface<OilCase> {};

TEST_P(Oil, RegrowsCutShavedAndHiddenStrandsInStepsOfATenth) {
    const OilCase& c = GetParam();
    Sprite* s = salon->frontStrand(0);
    const Vec2 root = s->position();  // inside the probe's box, whatever the strand's state
    s->setScale(c.scaleX, c.scaleY);
    s->setVisible(c.visible);
    salon->HairOilMethod(root);
    EXPECT_FLOAT_EQ(s->scaleX(), c.wantX);
    EXPECT_FLOAT_EQ(s->scaleY(), c.wantY);
    EXPECT_EQ(s->isVisible(), c.wantVisible);
    EXPECT_EQ(node("magicParticles")->position(), root);
    EXPECT_EQ(probe()->position(), root);
}

INSTANTIATE_TEST_SUITE_P(Styling, Oil, ::testing::ValuesIn(kOilCases), testing_support::ByLabel());

TEST_F(StylingTest, OilAfterTheTrimmerGrowsTheHairBackToFullLength) {
    const Vec2 p = along(salon->frontStrand(40), 0.5f);
    Sprite* s = salon->frontStrand(40);
    salon->TrimmerMethod(p);
    salon->TrimmerMethod(s->position());  // down to nothing at the root
    ASSERT_LT(s->scaleY(), 0.2f);
    // From below 0.2, about ten steps reach full length. The other calls must add nothing, which
    // is why the upper bound is a single step past one.
    for (int i = 0; i < 15; ++i) salon->HairOilMethod(s->position());
    EXPECT_GE(s->scaleY(), 1.0f);
    // The last step starts below 1 and can end just under 1.1; the small extra allows for rounding
    // in the repeated sums.
    EXPECT_LE(s->scaleY(), 1.1f + 1e-5f);
    EXPECT_FLOAT_EQ(s->scaleX(), 1);
}

TEST_F(StylingTest, TheIronsChangeOnlyThePictureAndStyleOfTouchedStrands) {
    struct Case {
        const char* name;
        void (*op)(HairSalon&, Vec2);
        int style;
    };
    // The straightener comes last so that it has soft curls to undo. The lambdas capture nothing,
    // which lets them be stored as plain function pointers.
    const Case cases[] = {
        {"curler", [](HairSalon& h, Vec2 p) { h.CurlMethod(p); }, hair::kCurl},
        {"soft curler", [](HairSalon& h, Vec2 p) { h.SoftCurlMethod(p); }, hair::kSoftCurl},
        {"straightener", [](HairSalon& h, Vec2 p) { h.StraightMethod(p); }, hair::kStraight},
    };
    const Vec2 p = along(salon->frontStrand(0), 0.5f);
    const std::vector<StrandRef> hit = strandsHitAt(p);
    ASSERT_GT(hit.size(), 1u);
    Sprite* stub = strand(hit.back());
    // Shrunk after the hit list is made, as it would hardly be found under this point afterwards.
    // More than one hit is required above, so at least one full strand is left in the touched
    // list.
    stub->setScale(0.04f);
    const std::vector<StrandRef> touched(hit.begin(), hit.end() - 1);
    const std::string stubPicture = stub->textureName();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Measured anew for each iron, so a change is charged to the tool that made it.
        std::vector<float> rotation, length;
        for (const StrandRef& r : touched) {
            rotation.push_back(strand(r)->rotation());
            length.push_back(strand(r)->scaleY());
        }
        c.op(*salon, p);
        for (size_t i = 0; i < touched.size(); ++i) {
            const StrandRef& r = touched[i];
            EXPECT_EQ(strand(r)->textureName(), hair::stylePicture(c.style));
            EXPECT_EQ(r.front ? salon->frontStyle(r.index) : salon->backStyle(r.index), c.style);
            EXPECT_EQ(strand(r)->rotation(), rotation[i]);
            EXPECT_EQ(strand(r)->scaleY(), length[i]);
        }
        EXPECT_EQ(stub->textureName(), stubPicture);
    }
}

TEST_F(StylingTest, ColourSpraysEveryTouchedStrandAndCurlingKeepsTheColour) {
    toPage(5);
    ASSERT_TRUE(salon->isToolActive(HairSalon::kColorFlag));
    const int* c = salon->hairColor();
    // The colour is kept as three ints, while a sprite's tint takes bytes.
    const Color3B tint{static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2])};
    const Vec2 p = along(salon->frontStrand(0), 0.5f);
    const auto touched = strandsHitAt(p);
    ASSERT_GT(touched.size(), 1u);

    salon->ColorMethod(p);
    for (const StrandRef& r : touched) EXPECT_EQ(strand(r)->color(), tint);
    auto puffs = sprays();
    ASSERT_EQ(puffs.size(), touched.size());  // one puff per coloured strand
    // Puffs and strands are paired by index, so the puffs must appear in the order in which
    // strandsHitAt lists the strands. One z above its strand, a puff is drawn over the hair it
    // colours.
    for (size_t i = 0; i < puffs.size(); ++i) {
        EXPECT_EQ(puffs[i]->position(), p);
        EXPECT_EQ(puffs[i]->color(), tint);
        EXPECT_EQ(puffs[i]->zOrder(), strand(touched[i])->zOrder() + 1);
    }
    // A puff is short-lived and must have removed itself within 0.2 s.
    advance(0.2);
    EXPECT_TRUE(sprays().empty());

    salon->CurlMethod(p);
    for (const StrandRef& r : touched) {
        EXPECT_EQ(strand(r)->textureName(), "Curl_Hair_1.png");
        EXPECT_EQ(strand(r)->color(), tint);
    }
    // Cutting, oil and washing keep it too.
    salon->SccisorMethod(p);
    salon->HairOilMethod(p);
    salon->Shower_Method(p);
    for (const StrandRef& r : touched) EXPECT_EQ(strand(r)->color(), tint);
}

TEST_F(StylingTest, ColourLeavesStubsAndHiddenStrandsUntinted) {
    const Vec2 p = along(salon->frontStrand(0), 0.5f);
    const auto touched = strandsHitAt(p);
    ASSERT_GE(touched.size(), 2u);
    Sprite* stub = strand(touched[0]);
    Sprite* hidden = strand(touched[1]);
    // A stub is no longer under a point along the old length; keep it under by testing at its root.
    stub->setScale(0.04f);
    hidden->setVisible(false);
    // Two sprays test the two rules apart: the one at the root reaches the stub in spite of its
    // size, and the one at the old point reaches the hidden strand, which still has its full
    // length there.
    salon->ColorMethod(stub->position());
    salon->ColorMethod(p);
    EXPECT_EQ(stub->color(), hair::kStrandTint);
    EXPECT_EQ(hidden->color(), hair::kStrandTint);
}

// The short cut under the strands takes a colour sprayed over the dome of her head, so no gap at the
// crown shows the old colour; a run along the long side locks leaves it as it is.
TEST_F(StylingTest, ColourOverTheCrownTintsTheShortCutUnderTheStrands) {
    toPage(5);
    const int* c = salon->hairColor();
    const Color3B tint{static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2])};
    ASSERT_NE(tint, hair::kStrandTint);
    salon->ColorMethod({120, 420});  // beside her jaw, over the long locks
    salon->ColorMethod({660, 600});
    EXPECT_EQ(salon->cap()->color(), hair::kStrandTint);
    salon->ColorMethod({390, 760});  // the crown
    EXPECT_EQ(salon->cap()->color(), tint);
}

// The mass behind the strands takes the colour most back strands have.
TEST_F(StylingTest, TheMassBehindTheStrandsTakesTheBackStrandsCommonestColour) {
    toPage(5);
    const int* c = salon->hairColor();
    const Color3B tint{static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2])};
    for (int i = 0; i < salon->backCount() / 2 - 1; ++i) salon->backStrand(i)->setColor(tint);
    salon->ColorMethod({2, 2});  // touches nothing
    EXPECT_EQ(salon->mass()->color(), hair::kStrandTint) << "fewer than half";
    salon->backStrand(salon->backCount() - 1)->setColor(tint);
    salon->backStrand(salon->backCount() - 2)->setColor(tint);
    salon->ColorMethod({2, 2});
    EXPECT_EQ(salon->mass()->color(), tint);
}

}  // namespace
