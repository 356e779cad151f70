// The salon as it opens: strands, layout, expressions, and the ways out.
#include "SalonFixture.h"
#include "core/Random.h"
#include "media/ParticleSystem.h"
#include "render/Sprite.h"

using namespace salon_test;
using engine::Vec2;

namespace {

// Checks the opened salon strand by strand against the default hairdo table: name, root, anchor,
// tint, rotation, length, style and picture. The scale carries the length in y while x stays 1, so
// a default strand is full width however short it is.
TEST_F(SalonTest, StrandsAreCreatedFromTheRootListsWithTheDefaultHairdo) {
    ASSERT_EQ(salon->frontCount(), hair::kFrontCount);
    ASSERT_EQ(salon->backCount(), hair::kBackCount);
    struct Side {
        bool front;
        int count;
        Vec2 anchor;
        int z;
    };
    // 147 and 83 must follow hair::kFrontCount and hair::kBackCount when the table changes size,
    // because the loop indexes both the table and the strands with them.
    for (const Side& side : {Side{true, 147, hair::kFrontAnchor, 0}, Side{false, 83, hair::kBackAnchor, 0}}) {
        for (int i = 0; i < side.count; ++i) {
            engine::Sprite* s = side.front ? salon->frontStrand(i) : salon->backStrand(i);
            const hair::DefaultStrand& d = side.front ? hair::kFrontDefault[i] : hair::kBackDefault[i];
            const int style = side.front ? salon->frontStyle(i) : salon->backStyle(i);
            SCOPED_TRACE((side.front ? "front " : "back ") + std::to_string(i));
            EXPECT_EQ(s->name(), std::string(side.front ? "FrontHair[" : "BackHair[") + std::to_string(i) + "]");
            EXPECT_EQ(s->position(), d.root);
            EXPECT_EQ(s->anchorPoint(), side.anchor);
            // The setup's dryer pass at (283, 1003) orders the front strands: nearer ones drawn over farther.
            const int z = side.front ? static_cast<int>(1800 - d.root.distance({283, 1003})) : side.z;
            // The cast drops the fraction. Front strand 0 has its root at (212.34, 564.95), about
            // 443.71 from the dryer point, so 1800 - 443.71 = 1356.29 becomes z 1356.
            EXPECT_EQ(s->zOrder(), z);
            EXPECT_EQ(s->color(), hair::kStrandTint);
            EXPECT_FLOAT_EQ(s->rotation(), d.rotation);
            EXPECT_FLOAT_EQ(s->scaleX(), 1);
            EXPECT_FLOAT_EQ(s->scaleY(), d.length);
            EXPECT_EQ(style, d.style);
            EXPECT_EQ(s->textureName(), hair::stylePicture(d.style));
            // The remembered rotation has to start equal to the drawn one, since both are held
            // against the same table value. The comb works with the remembered rotation later.
            EXPECT_FLOAT_EQ(side.front ? salon->previousFront(i) : salon->previousBack(i), d.rotation);
            EXPECT_TRUE(s->isVisible());
        }
    }
}

TEST_F(SalonTest, OpensOnPageOneWithTheShampooSelected) {
    EXPECT_EQ(salon->page(), 1);
    EXPECT_EQ(salon->activeToolCount(), 1);
    EXPECT_TRUE(salon->isToolActive(HairSalon::kShampooFlag));
    EXPECT_TRUE(salon->prev()->isVisible());
    EXPECT_TRUE(salon->next()->isVisible());
    EXPECT_GT(salon->tool(0)->numberOfRunningActions(), 0u);
    EXPECT_EQ(salon->tool(0)->anchorPoint(), Vec2(0.5f, 0.3f));
    EXPECT_FALSE(salon->toolShadow(0)->isVisible());
    for (int k = 0; k < HairSalon::kTools; ++k) {
        EXPECT_EQ(salon->tool(k)->isVisible(), k <= 2) << k;
        // Tool 0 is left out here because its shadow was already expected to be hidden, although
        // the selected tool itself is visible.
        if (k > 0) {
            EXPECT_EQ(salon->toolShadow(k)->isVisible(), k <= 2) << k;
        }
    }
    for (int k = 0; k < HairSalon::kBottles; ++k) EXPECT_FALSE(salon->bottle(k)->isVisible()) << k;
    EXPECT_EQ(node("lips")->textureName(), "Lips_Happy.png");
    EXPECT_TRUE(salon->hintIsEnabled());
    EXPECT_GT(salon->hint()->numberOfRunningActions(), 0u);  // the first hint plays at once
}

TEST_F(SalonTest, ResetPutsShadowsUnderTheirToolsAndBottlesInTheirRow) {
    salon->ResetAllFlag();
    for (int k = 0; k < HairSalon::kTools; ++k) {
        const engine::Sprite* t = salon->tool(k);
        // The shadow sits half a picture height below the tool's position, whatever the tool's
        // anchor is.
        EXPECT_EQ(salon->toolShadow(k)->position(),
                  Vec2(t->positionX(), t->positionY() - 0.5f * t->contentSize().height)) << k;
    }
    for (int k = 0; k < HairSalon::kBottles; ++k) {
        // The row has six places 115 apart: index 5 lands at x 93 + 575 = 668, and index 6 would
        // wrap to 93 again.
        const Vec2 place{93.0f + 115.0f * static_cast<float>(k % 6), 170};
        EXPECT_EQ(salon->bottle(k)->position(), place) << k;
        EXPECT_EQ(salon->bottleOverlay(k)->position(), place) << k;
        // Only x is compared for a bottle's shadow, so its height may change without failing this
        // test.
        EXPECT_EQ(salon->bottleShadow(k)->positionX(), place.x) << k;
    }
    EXPECT_EQ(salon->activeToolCount(), 0);
    // The shower keeps its handle anchor through every reset.
    EXPECT_EQ(salon->tool(2)->anchorPoint(), Vec2(0.7f, 0.85f));
}

struct ExpressionCase {
    const char* name;
    void (*show)(HairSalon&);
    const char* eyebrows;
    const char* lips;
};

const ExpressionCase kExpressions[] = {
    {"Happy", [](HairSalon& s) { s.Happy_Animation(); }, "Eyebrow_Happy.png", "Lips_Happy.png"},
    {"Angry", [](HairSalon& s) { s.Angry_Animation(); }, "Eyebrow_Angry.png", "Lips_Angry.png"},
    {"Sad", [](HairSalon& s) { s.Sad_Animation(); }, "Eyebrow_Sad.png", "Lips_Angry.png"},
};

class Expression : public SalonTest, public ::testing::WithParamInterface<ExpressionCase> {};

TEST_P(Expression, ReturnsToNormalAfterASecond) {
    const ExpressionCase& c = GetParam();
    salon->unschedule("Random_Animation");  // its own faces would mix in
    c.show(*salon);
    EXPECT_EQ(node("eyebrows")->textureName(), c.eyebrows);
    EXPECT_EQ(node("lips")->textureName(), c.lips);
    advance(0.9);
    EXPECT_EQ(node("lips")->textureName(), c.lips);
    advance(0.2);
    EXPECT_EQ(node("eyebrows")->textureName(), "Eyebrow_Normal.png");
    EXPECT_EQ(node("lips")->textureName(), "Lips_Normal.png");
}

INSTANTIATE_TEST_SUITE_P(Salon, Expression, ::testing::ValuesIn(kExpressions),
                         [](const auto& info) { return std::string(info.param.name); });

// The happy face is due to return at 1.0 s and the angry one, started at 0.6 s, at 1.6 s. The look
// at 1.2 s fails if the old return is still pending, and the look at 1.7 s shows that the new one
// fires. All this ends before the first 3 s tick of the random faces, so that timer can stay on.
TEST_F(SalonTest, ANewExpressionCancelsThePendingReturnOfTheLastOne) {
    salon->Happy_Animation();
    advance(0.6);
    salon->Angry_Animation();
    advance(0.6);  // the first return would have fired by now
    EXPECT_EQ(node("lips")->textureName(), "Lips_Angry.png");
    advance(0.5);
    EXPECT_EQ(node("lips")->textureName(), "Lips_Normal.png");
}

// The second blink begins while the lids still show frame 5, so seeing frame 2 after 0.1 s proves
// that the animation restarts instead of staying on its last picture.
TEST_F(SalonTest, BlinkKeepsTheLastFrameAndStartsAgainAtTheSecond) {
    engine::Node* lids = node("eyeLids");
    salon->EyeAnimation();
    advance(0.1);
    EXPECT_EQ(lids->textureName(), "Character_EyeAnimation2.png");
    advance(1.0);
    EXPECT_EQ(lids->textureName(), "Character_EyeAnimation5.png");
    salon->EyeAnimation();
    advance(0.1);
    EXPECT_EQ(lids->textureName(), "Character_EyeAnimation2.png");
}

TEST_F(SalonTest, TheCharacterPullsFacesEveryThreeSeconds) {
    // Over a minute of the 3 s timer some faces and some blinks must show.
    int faces = 0, blinks = 0;
    for (int i = 0; i < 20; ++i) {
        // A face lasts one second and is gone long before the next tick, so the look has to come
        // right after the 3 s step. The extra frame lets a tick due exactly at that moment run
        // first.
        advance(3.0);
        frames(1);
        if (node("eyebrows")->textureName() != "Eyebrow_Normal.png") ++faces;
        if (node("eyeLids")->numberOfRunningActions() > 0) ++blinks;
    }
    EXPECT_GT(blinks, 0);
    // Faces and blinks come at random, so the bound is loose: 20 looks must give more than 10
    // sightings together.
    EXPECT_GT(faces + blinks, 10);
}

// One frame is enough here, in contrast to the arrow, which waits a second before it changes the
// scene.
TEST_F(SalonTest, BackKeyGoesToTheActivitySelectAtOnce) {
    backKey();
    frames(1);
    EXPECT_EQ(runningClass(), "Level_screen");
}

TEST_F(SalonTest, ArrowLeadsToTheDressUpOneSecondLater) {
    tap(centre(node("arrowItem")));
    EXPECT_EQ(played("button tap.mp3"), 1);
    advance(0.9);
    EXPECT_EQ(runningClass(), "HairSalon");
    advance(0.2);
    EXPECT_EQ(runningClass(), "HelloWorldScene");
}

TEST_F(SalonTest, ASecondArrowTapDoesNotPutTheChangeOff) {
    tap(centre(node("arrowItem")));
    advance(0.5);
    tap(centre(node("arrowItem")));
    EXPECT_EQ(played("button tap.mp3"), 2);
    advance(0.4);
    EXPECT_EQ(runningClass(), "HairSalon");
    advance(0.2);  // 1.1 s after the first tap
    EXPECT_EQ(runningClass(), "HelloWorldScene");
}

TEST_F(SalonTest, FinishedHintSparklesAreRemoved) {
    auto sparkles = [&] {
        int n = 0;
        for (size_t i = 0; i < salon->childCount(); ++i) {
            auto* p = dynamic_cast<engine::ParticleSystem*>(salon->childAt(i));
            // An empty name marks the hint sparkles; emitters with a name are not counted.
            if (p && p->name().empty()) ++n;
        }
        return n;
    };
    advance(1.0);
    EXPECT_GE(sparkles(), 1);
    int peak = 0;
    // Two minutes hold about 20 hints. If their sparkles stayed, about 40 would pile up, far over
    // the limit of 6.
    for (int i = 0; i < 120; ++i) {
        advance(1.0);
        peak = std::max(peak, sparkles());
    }
    // Two sparkles a hint every 6 s, each gone within seconds: a handful at most at any time.
    EXPECT_LE(peak, 6);
}

}  // namespace

namespace {

// The salon is opened again because SetUp cleared the trace of the first opening. A recorded
// missing file becomes one failure with its name.
TEST_F(SalonTest, OpensWithoutAMissingFile) {
    engine::Director::instance().replaceScene(HairSalon::scene());
    frames(1);
    for (const auto& e : events("missing_asset")) ADD_FAILURE() << e.str("file");
}

TEST(SalonAssets, EveryListedFileIsInTheResources) {
    const auto names = HairSalon::assetNames();
    // The lower bound keeps an empty or badly shortened list from passing, since the loop below
    // would then have little or nothing to check.
    EXPECT_GT(names.size(), 60u);
    for (const auto& name : names) EXPECT_TRUE(engine::platform::resourceExists(name)) << name;
}

}  // namespace

namespace {

// The tool follows the finger that took it: a second finger neither steers it nor puts it back.
TEST_F(SalonTest, ASecondFingerNeverMovesTheHeldTool) {
    engine::Node* hand = node("shampooHand");
    down({200, 300});
    move({210, 310});
    ASSERT_EQ(hand->position(), Vec2(210, 310));
    down({660, 720}, 1);
    move({650, 700}, 1);
    EXPECT_EQ(hand->position(), Vec2(210, 310));
    up({650, 700}, 1);
    move({220, 320});
    EXPECT_EQ(hand->position(), Vec2(220, 320)) << "the first finger still holds it";
    up({220, 320});
    // Once the first finger is up, a finger that came down meanwhile takes nothing.
    down({300, 600});
    down({660, 720}, 1);
    up({300, 600});
    const Vec2 left = hand->position();
    move({640, 700}, 1);
    EXPECT_EQ(hand->position(), left);
    up({640, 700}, 1);
}

}  // namespace
