// The celebration guards: each coat and wash celebration comes only while its guard allows i
#include <string>
#include <tuple>
#include <vector>

#include "SpaFixture.h"

using namespace spa_test;
using engine::Vec2;

namespace {

class Guards : public SpaTest {
protected:
    void SetUp() override {
        SpaTest::SetUp();
        settle();
    }
    void lay(Vec2 pick, int moves, Vec2 over = kOverCheek) {
        down(pick);
        rub(over, over + Vec2{10, 0}, moves);
        up(over);
    }
    void wash(Vec2 zone, int moves) {
        down(zone);
        rub(kShowerOnFace, kShowerOnFace + Vec2{4, 0}, moves);
        up(kShowerOnFace);
    }
    void toCreamPage() {
        toPage(2);
        tap({700, 600});  // the first touch on page 2 only asks for the cream
    }
};

class Guard;

struct GuardCase {
    const char* name;
    int page;
    void (*arm)();  // sets the guard so the event must not celebrate
    void (*play)(Guard&);
};

class Guard : public Guards, public ::testing::WithParamInterface<std::tuple<GuardCase, bool>> {
public:
    static std::vector<GuardCase> rows() {
        return {
            {"FullSoapCoat", 1, [] { game::cream_1_complete = true; }, [](Guard& g) { g.lay(kSoapZone, 60); }},
            {"FullCreamCoat", 2, [] { game::cream_2_complete = true; }, [](Guard& g) { g.lay(kCreamIcon, 60); }},
            {"FullMaskCoat", 4, [] { game::cream_shining_complete = true; }, [](Guard& g) { g.lay(kMaskIcon, 60); }},
            {"PageOneWash", 1, [] { game::page1Cnt = 1; },
             [](Guard& g) {
                 g.lay(kSoapZone, 10, kOverLips);
                 g.wash(kShowerZone, 60);
             }},
            {"PageTwoWash", 2, [] { game::page2Cnt = 1; },
             [](Guard& g) {
                 g.lay(kCreamIcon, 10);
                 g.wash(kShowerZone, 60);
             }},
            {"PageFourWash", 4, [] { game::page4Cnt = 1; },
             [](Guard& g) {
                 g.lay(kMaskIcon, 10);
                 g.wash(kTrayShowerZone, 60);
             }},
        };
    }
};

TEST_P(Guard, TheCelebrationComesOnlyWhileItAllowsIt) {
    const auto& [c, guarded] = GetParam();
    if (c.page == 2) toCreamPage();
    if (c.page == 4) toPage(4);
    // Set after the entry and the page change, which clear the full-coat guards.
    if (guarded) c.arm();
    const int before = celebrations();
    c.play(*this);
    EXPECT_EQ(celebrations() - before, guarded ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Spa, Guard, ::testing::Combine(::testing::ValuesIn(Guard::rows()), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Guarded" : "Open");
                         });

}  // namespace
