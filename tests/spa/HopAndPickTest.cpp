// A hint makes a tool's icon hop for a second; picking that tool while it hops: the icon is parked (or, for
// the mask, follows the finger) at once instead of hopping on where it lay.
#include <string>
#include <vector>

#include "SpaFixture.h"

using namespace spa_test;
using engine::Vec2;

namespace {

struct HopCase {
    const char* name;
    int page;
    int hint, icon;  // the hint icon touched, the icon that hops
    Vec2 pick;       // where the tool is picked; {0, 0}: on the hopping icon itself
    bool followsFinger;
};

class HopAndPick : public SpaTest, public ::testing::WithParamInterface<HopCase> {
public:
    static std::vector<HopCase> rows() {
        return {
            {"Soap", 1, 1, 2, kSoapZone, false},
            {"Cream", 2, 4, 5, {0, 0}, false},
            {"Mask", 4, 10, 11, {0, 0}, true},
            {"FaceSoap", 5, 16, 17, {0, 0}, false},
            {"FaceBrush", 5, 18, 19, {624, 228}, false},
        };
    }
};

TEST_P(HopAndPick, AToolPickedWhileItsIconHopsLeavesItsPlace) {
    const HopCase& c = GetParam();
    settle();
    toPage(2);
    tap({700, 600});  // the first touch on page 2 only asks for the cream
    const Vec2 finger{400, 600};
    advance(1.2);
    if (game::Which_Page != c.page) toPage(c.page);
    const Vec2 pick = c.pick == Vec2(0, 0) ? centre(spa->icon(c.icon)) : c.pick;
    tap(centre(spa->icon(c.hint)));
    ASSERT_GT(spa->icon(c.icon)->numberOfRunningActions(), 0u);
    down(pick);
    move(finger);
    frames(3);
    if (c.followsFinger)
        EXPECT_EQ(spa->icon(c.icon)->position(), finger + Vec2(-60, 90));
    else
        EXPECT_EQ(spa->icon(c.icon)->position(), Spa_View::kParked);
    up(finger);
}

INSTANTIATE_TEST_SUITE_P(Spa, HopAndPick, ::testing::ValuesIn(HopAndPick::rows()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
