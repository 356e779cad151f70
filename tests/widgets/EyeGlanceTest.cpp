// The shared eye glance and eye follow with each scene's row of numbers, on a plain layer.
#include <cmath>
#include <memory>

#include "EyeGlance.h"
#include "common/EngineFixture.h"
#include "core/Random.h"
#include "input/Layer.h"
#include "render/Sprite.h"

using namespace testing_support;
using engine::Vec2;

namespace {

std::string sceneName(const ::testing::TestParamInfo<EyeScene>& info) {
    return info.param == EyeScene::Makeup ? "Makeup" : "DressUp";
}

class Eyes : public EngineTest, public ::testing::WithParamInterface<EyeScene> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        layer = scene->addChild(engine::Layer::create());
        left = layer->addChild(engine::Sprite::create());
        right = layer->addChild(engine::Sprite::create());
        left->setPosition(kLeft);
        right->setPosition(kRight);
        eyes = std::make_unique<EyeGlance>(*layer, layout(), "randomEyeFun", [this](float) {
            ++glances;
            eyes->glance();
        });
        eyes->setEyes(left, right, kLeft, kRight);
        eyes->startGlance();
    }
    const EyeLayout& layout() const { return eyeLayout(GetParam()); }

    static constexpr Vec2 kLeft{300, 600}, kRight{500, 600};
    engine::Layer* layer = nullptr;
    engine::Sprite* left = nullptr;
    engine::Sprite* right = nullptr;
    std::unique_ptr<EyeGlance> eyes;
    int glances = 0;
};

TEST_P(Eyes, TheRowsHoldEachScenesNumbers) {
    const EyeLayout& l = layout();
    if (GetParam() == EyeScene::Makeup) {
        EXPECT_FLOAT_EQ(l.follow, 0.015f);
        EXPECT_EQ(l.glanceOffset[0], Vec2(-6, 0));
        EXPECT_EQ(l.glanceOffset[3], Vec2(0, 6));
        EXPECT_FLOAT_EQ(l.glancePulse[2], 1.02f);
        EXPECT_EQ(l.restartInterval, 4);
    } else {
        EXPECT_FLOAT_EQ(l.follow, 0.005f);
        EXPECT_EQ(l.glanceOffset[1], Vec2(2, 0));
        EXPECT_EQ(l.glanceOffset[2], Vec2(0, -2));
        for (float k : l.glancePulse) EXPECT_FLOAT_EQ(k, 1.05f);
        EXPECT_EQ(l.restartInterval, 5);
    }
    EXPECT_EQ(l.glanceInterval, 4);
}

TEST_P(Eyes, AGlanceGoesOutByItsOffsetAndComesBackInTwoSeconds) {
    layer->unschedule("randomEyeFun");
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        engine::seedRandom(seed);
        const uint32_t r = engine::randomU32() & 3u;
        engine::seedRandom(seed);
        eyes->glance();
        advance(0.65);  // pulse and look out
        EXPECT_EQ(left->position(), kLeft + layout().glanceOffset[r]) << seed;
        EXPECT_EQ(right->position(), kRight + layout().glanceOffset[r]) << seed;
        EXPECT_NEAR(left->scale(), layout().glancePulse[r], 1e-5) << seed;
        advance(1.45);
        EXPECT_EQ(left->position(), kLeft) << seed;
        EXPECT_EQ(left->scale(), 1) << seed;
    }
}

TEST_P(Eyes, FollowAFingerAndRestartTheGlanceAfterTheTouch) {
    advance(4.05);
    EXPECT_EQ(glances, 1);
    advance(0.5);
    const Vec2 finger{700, 100};
    eyes->touchBegan(finger, false);
    EXPECT_FALSE(layer->isScheduled("randomEyeFun"));
    const float f = layout().follow;
    EXPECT_NEAR(left->positionX(), kLeft.x + (finger.x - kLeft.x) * f, 1e-4);
    EXPECT_NEAR(right->positionY(), kRight.y + (finger.y - kRight.y) * f, 1e-4);
    eyes->touchMoved({0, 1000});
    EXPECT_NEAR(left->positionY(), kLeft.y + (1000 - kLeft.y) * f, 1e-4);
    eyes->touchEnded();
    // Back to rest in 0.2 s; the next glance one restart interval after the touch.
    advance(0.25);
    EXPECT_EQ(left->position(), kLeft);
    EXPECT_EQ(right->position(), kRight);
    advance(layout().restartInterval - 0.35);
    EXPECT_EQ(glances, 1);
    advance(0.2);
    EXPECT_EQ(glances, 2);
}

// A finger that comes down while a glance is under way, and stays still: the eyes look at it, not where
// the glance would have taken them.
TEST_P(Eyes, AFingerThatComesDownDuringAGlanceTakesTheEyesOver) {
    for (float into : {0.15f, 1.0f, 1.5f}) {  // looking out, holding, coming back
        layer->unschedule("randomEyeFun");
        left->setPosition(kLeft);
        right->setPosition(kRight);
        eyes->glance();
        advance(into);
        const Vec2 finger{700, 100};
        eyes->touchBegan(finger, false);
        advance(2.1);
        EXPECT_EQ(left->position(), eyes->followPlace(kLeft, finger)) << into;
        EXPECT_EQ(right->position(), eyes->followPlace(kRight, finger)) << into;
        EXPECT_EQ(left->scale(), 1) << into;
        eyes->touchEnded();
        advance(0.25);
    }
}

TEST_P(Eyes, ATouchThatBeganOnAPanelLeavesTheEyesAndTheTimerAlone) {
    advance(1);
    eyes->touchBegan({700, 100}, true);
    eyes->touchMoved({0, 1000});
    EXPECT_EQ(left->position(), kLeft);
    eyes->touchEnded();
    EXPECT_FALSE(eyes->touchOnPanel());
    advance(3.1);  // still the timer from the start
    EXPECT_EQ(glances, 1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, Eyes, ::testing::Values(EyeScene::Makeup, EyeScene::DressUp), sceneName);

}  // namespace
