// A second finger while one holds a tool: the spa follows the first finger only, so no tool is left on the
// face when both fingers are lifted.
#include <string>
#include <vector>

#include "SpaFixture.h"
#include "input/TouchDispatcher.h"

using namespace spa_test;
using engine::Vec2;

namespace {

struct FingersCase {
    const char* name;
    int page;
    const char* tool;  // the first finger's tool
    Vec2 first, second;
};

class TwoFingers : public SpaTest, public ::testing::WithParamInterface<FingersCase> {
public:
    static std::vector<FingersCase> rows() {
        return {
            {"SoapThenTheShower", 1, "soapTool", kSoapZone, kShowerZone},
            {"PluckerThenTheTweezers", 3, "plucker", {390, 220}, {644, 222}},
            {"FaceBrushThenTheFaceSoap", 5, "faceBrush", {624, 228}, {270, 260}},
        };
    }

protected:
    static void down2(Vec2 p) { down(p, 1); }
    static void move2(Vec2 p) { move(p, 1); }
    static void up2(Vec2 p) { up(p, 1); }
};

TEST_P(TwoFingers, TheFirstToolIsPutBackWhateverTheSecondFingerTouches) {
    const FingersCase& c = GetParam();
    settle();
    toPage(c.page);
    down(c.first);
    move({400, 600});
    const Vec2 held = node(c.tool)->position();
    ASSERT_LT(held.x, 1000.0f);
    down2(c.second);
    move2({450, 650});
    move({420, 600});
    up2({450, 650});
    up({420, 600});
    EXPECT_GE(node(c.tool)->position().x, 50000.0f) << "left on the face";
    EXPECT_EQ(spa->held(), 0);
    EXPECT_FALSE(game::punch);
    EXPECT_FALSE(game::soap_m_par);
    EXPECT_FALSE(game::Shower_n_Move);
    // The tool is picked again.
    down(c.first);
    move({400, 600});
    EXPECT_LT(node(c.tool)->position().x, 1000.0f);
    up({400, 600});
}

INSTANTIATE_TEST_SUITE_P(Spa, TwoFingers, ::testing::ValuesIn(TwoFingers::rows()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
