// Completion: all thirteen flags used, the pulse, "makeUpUnlock", the bar fanned out and the flags re-armed.
#include "SpaFixture.h"
#include "input/Menu.h"
#include "media/UserDefault.h"

using namespace spa_test;
using engine::Vec2;

namespace {

int32_t* const kFlags[] = {&game::soap,   &game::shower1,    &game::craemappl, &game::shower2, &game::stamapp,
                           &game::pimapleremv, &game::eyeborecayu, &game::craem3, &game::lemonappl1,
                           &game::lemon2, &game::shower3,    &game::powerder,  &game::craemsponeg};

class Completion : public SpaTest {
protected:
    void SetUp() override {
        SpaTest::SetUp();
        settle();
    }
    // Every flag but the soap's used up; a soap move then completes the spa.
    static void allButSoap() {
        for (int32_t* f : kFlags) *f = 0;
        game::soap = 1;
    }
    void soapMove() {
        down(kSoapZone);
        move(kOverCheek);
        up(kOverCheek);
    }
    engine::Node* menuPicture() { return spa->menuBar().picture(MenuBarLayout::kMenu); }
    static int unlockWrites() {
        int n = 0;
        for (const auto& e : events("setting_write")) n += e.str("key") == "makeUpUnlock";
        return n;
    }
};

TEST_F(Completion, TheLastFlagPulsesTheMenuUnlocksAndFansTheBarOut) {
    allButSoap();
    soapMove();
    EXPECT_EQ(menuPicture()->numberOfRunningActions(), 1u);
    EXPECT_EQ(unlockWrites(), 1);
    EXPECT_FALSE(events("settings_flush").empty());
    EXPECT_TRUE(engine::UserDefault::instance().getBool("makeUpUnlock", false));
    for (int32_t* f : kFlags) EXPECT_EQ(*f, 0);  // re-armed with the fan-out, 0.2 s later
    advance(0.25);
    for (int32_t* f : kFlags) EXPECT_EQ(*f, 1);
    EXPECT_EQ(game::Menu_Open_Close, 1);  // left as it was
    advance(0.7);
    // The pairs at their open places, the buttons taking touches, the settings button re-armed.
    const Vec2 open[] = {{180, 930}, {90, 840}, {90, 755}};
    for (int p = 0; p < 3; ++p) {
        const auto pair = static_cast<MenuBarLayout::Pair>(p);
        EXPECT_NEAR(spa->menuBar().button(pair)->positionX(), open[p].x, 0.01) << p;
        EXPECT_NEAR(spa->menuBar().button(pair)->positionY(), open[p].y, 0.01) << p;
        EXPECT_TRUE(spa->menuBar().button(pair)->isEnabled()) << p;
    }
    EXPECT_FALSE(game::setting_var1);
    // The pulse: up to 1.1 and back, 0.4 s each way, for ever.
    float top = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        top = std::max(top, menuPicture()->scale());
    }
    EXPECT_NEAR(top, 1.1f, 0.01f);
}

// The settings button folds the bar the completion fanned out (a first tap fans it out once more, since
// the completion left the bar state folded): the pulse goes on at the folded place.
TEST_F(Completion, ThePulseOutlivesAFoldOfTheBar) {
    allButSoap();
    soapMove();
    advance(1);
    for (int tapNo = 0; tapNo < 2; ++tapNo) {
        tap({90, 950});
        advance(1);
    }
    ASSERT_EQ(game::Menu_Open_Close, 1);
    EXPECT_EQ(menuPicture()->position(), Vec2(90, 940));
    float low = 2, top = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        low = std::min(low, menuPicture()->scale());
        top = std::max(top, menuPicture()->scale());
    }
    EXPECT_NEAR(top, 1.1f, 0.01f);
    EXPECT_NEAR(low, 1.0f, 0.01f);
}

TEST_F(Completion, CompletingTwiceInOneVisitAddsASecondPulse) {
    allButSoap();
    soapMove();
    advance(1);
    allButSoap();
    soapMove();
    EXPECT_EQ(menuPicture()->numberOfRunningActions(), 2u);
    EXPECT_EQ(unlockWrites(), 2);
}

TEST_F(Completion, MovesBeforeTheFanOutCompleteNothingAgain) {
    allButSoap();
    down(kSoapZone);
    move(kOverCheek);
    for (int i = 0; i < 8; ++i) move(i % 2 ? kOverCheek : Vec2{kOverCheek.x + 20, kOverCheek.y});
    up(kOverCheek);
    EXPECT_EQ(menuPicture()->numberOfRunningActions(), 1u);
    EXPECT_EQ(unlockWrites(), 1);
    advance(0.25);
    for (int32_t* f : kFlags) EXPECT_EQ(*f, 1);
}

// The flags are process-wide: tools used on an earlier visit count, entry does not reset them.
TEST_F(Completion, ToolsUsedOnAnEarlierVisitCount) {
    allButSoap();
    open();
    settle();
    for (int32_t* f : kFlags)
        if (f != &game::soap) {
            EXPECT_EQ(*f, 0);
        }
    soapMove();
    EXPECT_EQ(unlockWrites(), 1);
}

TEST_F(Completion, NothingHappensWhileAFlagIsLeft) {
    allButSoap();
    game::craemsponeg = 1;
    soapMove();
    EXPECT_EQ(unlockWrites(), 0);
    EXPECT_EQ(menuPicture()->numberOfRunningActions(), 0u);
}

}  // namespace
