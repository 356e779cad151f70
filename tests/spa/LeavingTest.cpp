// Leaving the spa in the middle of things: nothing it started outlives it.
#include <string>
#include <vector>

#include "SpaFixture.h"

using namespace spa_test;
using engine::Vec2;

namespace {

class Leaving : public SpaTest {};

TEST_F(Leaving, BackKeyWithTheLoopingShowerDownStopsIt) {
    settle();
    toPage(2);
    tap({700, 600});  // the first touch on page 2 only asks for the cream
    down(kShowerZone);
    move(kShowerOnFace);
    auto plays = events("effect_play");
    ASSERT_FALSE(plays.empty());
    ASSERT_TRUE(plays.back().field("loop")->asBool()) << plays.back().str("file");
    const double id = plays.back().field("id")->asNumber();
    backKey();
    frames(2);
    ASSERT_EQ(runningClass(), "Level_screen");
    EXPECT_TRUE(stopped(id)) << "the shower plays on after the spa";
    EXPECT_EQ(game::Main_ScrollLayer, nullptr);
    up(kShowerOnFace);
    advance(3);
}

// A finger held on the soap while the scene goes: later events of that finger reach nothing of the spa.
TEST_F(Leaving, AFingerDownWhenTheSceneGoesTouchesNothingAfterwards) {
    settle();
    down(kSoapZone);
    move(kOverCheek);
    backKey();
    frames(2);
    ASSERT_EQ(runningClass(), "Level_screen");
    move(kOverLips);
    up(kOverLips);
    advance(2);
    EXPECT_EQ(runningClass(), "Level_screen");
}

// Leaving with a tool held or a slice just laid, then coming back: the tool is picked and follows the
// finger again, the slice lies on the eye again, and no burst of the held tool sounds on after the spa.
struct HeldCase {
    const char* name;
    int page;
    const char* held;  // the sprite that follows the finger
    Vec2 pick, at, offset;
    const char* burst;  // sound of the held tool, or none
};

class HeldWhenTheSceneWent : public SpaTest, public ::testing::WithParamInterface<HeldCase> {
public:
    static std::vector<HeldCase> rows() {
        return {
            {"PageOneShower", 1, "showerHead", kShowerZone, kShowerOnFace, {-40, -440}, "shower.mp3"},
            {"PageTwoShower", 2, "showerHead", kShowerZone, kShowerOnFace, {-40, -440}, "shower.mp3"},
            {"PageFourShower", 4, "showerHead", kTrayShowerZone, kShowerOnFace, {-40, -440}, "shower.mp3"},
            {"FaceBrush", 5, "faceBrush", {624, 228}, {387, 795}, {0, 50}, "cream sponge.mp3"},
            {"FaceSoap", 5, "faceSoap", {270, 260}, {387, 795}, {0, 50}, "cream sponge.mp3"},
            // The finger holds the slice 50 below it: over the left eye it is laid there.
            {"LeftEyeSlice", 4, "leftEyeSpot", {420, 310}, {282, 640}, {0, 0}, nullptr},
        };
    }

protected:
    void holdOnFace() {
        const HeldCase& c = GetParam();
        if (game::Which_Page != c.page) toPage(c.page);
        if (game::ApplyTheCream == 1 && c.page == 2) tap({700, 600});  // the first touch only asks for the cream
        down(c.pick);
        move(c.at - Vec2(0, 20));
        move(c.at);
    }
    bool works() const {
        const HeldCase& c = GetParam();
        const engine::Node* n = node(c.held);
        if (std::string(c.held) == "leftEyeSpot") return n->opacity() == 250;
        return n->position() == c.at + c.offset;
    }
};

TEST_P(HeldWhenTheSceneWent, WorksOnTheNextVisit) {
    const HeldCase& c = GetParam();
    // Twice: the second round leaves a spa that was itself entered again.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        settle();
        holdOnFace();
        ASSERT_TRUE(works());
        double burst = -1;
        for (const auto& e : events("effect_play"))
            if (c.burst && e.str("file") == c.burst) burst = e.field("id")->asNumber();
        if (c.burst) {
            ASSERT_GE(burst, 0);
        }
        backKey();
        frames(2);
        ASSERT_EQ(runningClass(), "Level_screen");
        if (c.burst) {
            EXPECT_TRUE(stopped(burst)) << c.burst << " sounds on after the spa";
        }
        up(c.at);

        open();
        settle();
        holdOnFace();
        EXPECT_TRUE(works()) << "stuck since the last visit";
        up(c.at);
        advance(2);
        open();
    }
}

INSTANTIATE_TEST_SUITE_P(Leaving, HeldWhenTheSceneWent, ::testing::ValuesIn(HeldWhenTheSceneWent::rows()),
                         [](const auto& info) { return std::string(info.param.name); });

// The strip stands still while a tool is held, and turns pages again once it is put back.
TEST_F(Leaving, TheStripStandsStillWhileAToolIsHeld) {
    settle();
    down(kSoapZone);
    rub({500, 150}, {200, 150}, 6);
    up({200, 150});
    EXPECT_EQ(game::Main_ScrollLayer->position(), Vec2(0, 0));
    EXPECT_EQ(game::Which_Page, 1);
    down({600, 150});
    for (int i = 1; i <= 6; ++i) move({600.0f - 60.0f * static_cast<float>(i), 150});
    up({240, 150});
    advance(0.5);
    EXPECT_EQ(game::Which_Page, 2);
}

}  // namespace
