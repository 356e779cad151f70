// The whole spa played through touches: every tool of the five pages once, in one visit and over two, and
// the completion that follows the last of them.
#include <gtest/gtest.h>

#include <vector>

#include "SpaToolsFixture.h"
#include "media/UserDefault.h"

using namespace engine;

namespace {

struct ToolUse {
    const char* name;
    int page;
    Vec2 pick;
    std::vector<Vec2> moves;
};

// In the order a player goes through the pages. The first touch on page 2 in a process only asks for the
// cream, so it comes before the cream.
const std::vector<ToolUse> kEveryTool = {
    {"soap", 1, {250, 260}, {{250, 700}, {300, 700}}},
    {"page-1 shower", 1, {580, 340}, {{500, 560}, {510, 560}}},
    {"first touch on page 2", 2, {700, 900}, {}},
    {"cream", 2, {240, 221}, {{300, 650}, {320, 650}}},
    {"page-2 shower", 2, {580, 340}, {{500, 560}, {510, 560}}},
    {"steamer", 3, {135, 221}, {{300, 600}, {310, 600}}},
    {"pimple plucker", 3, {390, 220}, {{600, 500}, {610, 500}}},
    {"tweezers", 3, {644, 222}, {{600, 500}, {610, 500}}},
    {"face mask", 4, {235, 260}, {{380, 600}, {390, 600}}},
    {"left eye slice", 4, {420, 310}, {{470, 420}, {480, 420}}},
    {"right eye slice", 4, {526, 310}, {{600, 420}, {610, 420}}},
    {"page-4 shower", 4, {648, 370}, {{500, 560}, {510, 560}}},
    {"face brush", 5, {624, 228}, {{500, 500}, {510, 500}}},
    {"face soap", 5, {270, 260}, {{400, 500}, {410, 500}}},
};

int32_t* const kFlags[] = {&game::soap,    &game::shower1,     &game::craemappl,   &game::shower2, &game::stamapp,
                           &game::pimapleremv, &game::eyeborecayu, &game::craem3,  &game::lemonappl1,
                           &game::lemon2,  &game::shower3,     &game::powerder,    &game::craemsponeg};

class CompleteSpaTest : public spatools_test::SpaToolsTest {
protected:
    void use(const ToolUse& t) {
        SCOPED_TRACE(t.name);
        if (game::Which_Page != t.page) toPage(t.page);
        down(t.pick);
        for (Vec2 p : t.moves) move(p);
        up(t.moves.empty() ? t.pick : t.moves.back());
        advance(0.3);  // sound bursts and the menu bar settle
    }
    static int flagsLeft() {
        int k = 0;
        for (const int32_t* f : kFlags) k += *f != 0;
        return k;
    }
    static int unlockWrites() {
        int k = 0;
        for (const auto& e : events("setting_write")) k += e.str("key") == "makeUpUnlock";
        return k;
    }
    // Uses tools first..last-1; the spa completes with the last one of the whole list, not before.
    void useRange(size_t first, size_t last) {
        for (size_t i = first; i < last; ++i) {
            use(kEveryTool[i]);
            if (i + 1 < kEveryTool.size()) {
                EXPECT_EQ(unlockWrites(), 0) << "completed early, at " << kEveryTool[i].name;
            }
        }
    }
    // Every move of the last tool until the fan-out re-arms the flags 0.2 s later completes again.
    void expectCompleted() {
        EXPECT_GE(unlockWrites(), 1);
        EXPECT_TRUE(UserDefault::instance().getBool("makeUpUnlock", false));
        EXPECT_GE(spa->menuBar().picture(MenuBarLayout::kMenu)->numberOfRunningActions(), 1u);  // the pulse
        EXPECT_EQ(flagsLeft(), static_cast<int>(std::size(kFlags)));
    }
};

TEST_F(CompleteSpaTest, EveryToolOnceInOneVisitCompletesTheSpa) {
    ASSERT_EQ(flagsLeft(), static_cast<int>(std::size(kFlags)));
    useRange(0, kEveryTool.size());
    expectCompleted();
}

TEST_F(CompleteSpaTest, ToolsOfAnEarlierVisitCountTowardsCompletion) {
    const size_t firstOfSecondVisit = 8;  // pages 1 to 3, then pages 4 and 5
    useRange(0, firstOfSecondVisit);
    EXPECT_EQ(flagsLeft(), 6);
    backKey();
    advance(1.0);
    EXPECT_EQ(runningClass(), "Level_screen");
    open();
    EXPECT_EQ(flagsLeft(), 6);
    useRange(firstOfSecondVisit, kEveryTool.size());
    expectCompleted();
}

}  // namespace
