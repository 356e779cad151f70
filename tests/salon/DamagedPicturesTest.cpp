// A strand picture missing from the install: the salon still opens and the dryer still works, and the
// broken file is asked for a handful of times, not once per strand or per wave frame.
#include <filesystem>
#include <string>

#include "HairSalon.h"
#include "common/GameFixture.h"
#include "platform/Platform.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Builds a resource folder of links that lacks one strand picture, opens the salon from it and
// counts the missing_asset events for that file. SetUp must switch the folder and empty the
// texture cache before the launch, or a picture loaded earlier could hide the gap. The test checks
// the count after opening, clears the trace and counts again over a dryer wave. TearDown puts the
// original folder back for the tests that follow.
class DamagedPictures : public GameTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        original = engine::platform::resourceDir();
        damaged = dataDir / "resources";
        fs::create_directories(damaged);
        // Links each entry except the one under test. The targets are made absolute because a
        // relative link would be resolved from the damaged folder.
        for (const auto& e : fs::directory_iterator(original))
            if (e.path().filename() != GetParam()) fs::create_symlink(fs::absolute(e.path()), damaged / e.path().filename());
        engine::platform::setResourceDir(damaged.string());
        engine::TextureCache::instance().removeUnused();  // nothing cached from other tests
        launch();
        engine::Director::instance().replaceScene(HairSalon::scene());
        frames(1);
        // The cast gives null if the first child isn't the salon; the test asserts on this before
        // using it.
        salon = dynamic_cast<HairSalon*>(engine::Director::instance().runningScene()->childAt(0));
    }
    void TearDown() override {
        // The scene goes first, so its textures are no longer in use when the cache is emptied and
        // the folder is switched back.
        engine::Director::instance().reset();
        engine::TextureCache::instance().removeUnused();
        engine::platform::setResourceDir(original);
        GameTest::TearDown();
    }
    // Counts only what the trace holds since it was last cleared.
    static int reports(const std::string& file) {
        int n = 0;
        for (const auto& e : events("missing_asset")) n += e.str("file") == file ? 1 : 0;
        return n;
    }
    static void touch(engine::TouchDispatcher& d, int phase, engine::Vec2 p) {
        if (phase == 0) d.queueTouchBegan(0, px(p));
        if (phase == 1) d.queueTouchMoved(0, px(p));
        if (phase == 2) d.queueTouchEnded(0, px(p));
        frames(1);
    }

    std::string original;
    fs::path damaged;
    HairSalon* salon = nullptr;
};

TEST_P(DamagedPictures, AreAskedForAFewTimesOnly) {
    ASSERT_NE(salon, nullptr);
    const std::string file = GetParam();
    // Only the first straight picture must have been asked for by now; for the other two zero
    // reports are also fine.
    EXPECT_GE(reports(file), file == "Straight_Hair_1.png" ? 1 : 0);
    EXPECT_LE(reports(file), 3);

    // The dryer, waved over the hair for half a second.
    tap(salon->next()->boundingBox().center());
    advance(0.35);
    tap(salon->tool(5)->boundingBox().center());
    advance(0.35);
    ASSERT_TRUE(salon->isToolActive(HairSalon::kDryerFlag));
    // Drops the reports from opening, so the limit below covers the wave alone.
    engine::Trace::instance().clear();
    auto& d = engine::TouchDispatcher::instance();
    touch(d, 0, {300, 700});
    // Thirty moves of 12 units, one per frame, end at 300 + 360 = 660, where the finger is lifted.
    for (int i = 1; i <= 30; ++i) touch(d, 1, {300.0f + 12 * i, 700});
    touch(d, 2, {660, 700});
    EXPECT_LE(reports(file), 2);
    EXPECT_EQ(runningClass(), "HairSalon");
}

INSTANTIATE_TEST_SUITE_P(OneMissing, DamagedPictures,
                         ::testing::Values("Straight_Hair_1.png", "Straight_Hair_2.png", "Curl_Hair_2.png"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string n = info.param;
                             // Test names can't contain a dot, so the extension is cut off:
                             // Curl_Hair_2.png becomes Curl_Hair_2.
                             return n.substr(0, n.find('.'));
                         });

}  // namespace
