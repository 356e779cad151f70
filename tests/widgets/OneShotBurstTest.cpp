// One-shot bursts: each emits for its file's time (an endless file for a second, one that emits nothing not
// at all) and goes once its last particle has faded; the pointer a scene keeps to its last burst is cleared
// then, unless a later burst took its place.
#include <string>

#include "OneShotBurst.h"
#include "WidgetFixture.h"
#include "media/ParticleSystem.h"

using namespace widgets_test;

namespace {

struct BurstCase {
    const char* name;
    const char* file;
    double emits;  // seconds
    double gone;   // seconds: emitting, then the longest life
};

class Bursts : public WidgetTest, public testing::WithParamInterface<BurstCase> {};

TEST_P(Bursts, EmitForTheirTimeAndGoOnceTheirParticlesHaveFaded) {
    const BurstCase& c = GetParam();
    engine::ParticleSystem* last = nullptr;
    engine::ParticleSystem* burst = addOneShotBurst(*layer, c.file, 20, &last);
    ASSERT_EQ(last, burst);
    EXPECT_EQ(burst->zOrder(), 20);
    if (c.emits > 0) {
        advance(c.emits - 0.1);
        EXPECT_TRUE(burst->isActive());
        EXPECT_GT(burst->particleCount(), 0);
        advance(0.2);
        EXPECT_FALSE(burst->isActive());
        EXPECT_EQ(layer->childCount(), 1u);  // its particles play out their life
        advance(c.gone - c.emits - 0.1);
    } else {
        frames(1);
    }
    EXPECT_EQ(layer->childCount(), 0u);
    EXPECT_EQ(last, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Files, Bursts,
                         testing::Values(BurstCase{"Timed", "PressView_Finish1Par.plist", 0.35, 0.35 + 0.9},
                                         BurstCase{"Endless", "steamSp.plist", 1.0, 1.0 + 1.5},
                                         BurstCase{"EmitsNothing", "no-such-burst.plist", 0, 0}),
                         [](const testing::TestParamInfo<BurstCase>& info) { return std::string(info.param.name); });

class LastBurst : public WidgetTest {};

TEST_F(LastBurst, AnEarlierOneGoingLeavesTheLaterOne) {
    engine::ParticleSystem* last = nullptr;
    addOneShotBurst(*layer, "PressView_Finish1Par.plist", 20, &last);
    advance(0.5);
    engine::ParticleSystem* later = addOneShotBurst(*layer, "PressView_Finish1Par.plist", 20, &last);
    advance(1.0);
    ASSERT_EQ(layer->childCount(), 1u);
    EXPECT_EQ(last, later);
    advance(1.0);
    EXPECT_EQ(last, nullptr);
}

}  // namespace
