// Photos are written on a thread of their own: the frame that takes one goes on at once, the photos are
// written in the order taken, and each is reported a fixed number of frames later on the virtual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "core/Trace.h"
#include "render/ImageIO.h"
#include "render/PhotoWriter.h"

using namespace engine;

namespace {

class Photos : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = render_test::makeTempDir("photos");
    }
    void TearDown() override {
        PhotoWriter::instance().finish();
        EngineTest::TearDown();
        std::filesystem::remove_all(data);
    }
    // A w x h picture of one grey.
    static std::vector<uint8_t> grey(int w, int h, uint8_t v) { return std::vector<uint8_t>(size_t(w) * size_t(h) * 4, v); }
    std::string path(const char* name) const { return (data / name).string(); }
    uint8_t firstByteOf(const char* name) const {
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(loadPng(path(name), px, w, h)) << name;
        return px.empty() ? 0 : px[0];
    }

    std::filesystem::path data;
};

TEST_F(Photos, AreWrittenInOrderAndReportedFramesLater) {
    std::vector<std::string> done;
    auto note = [&](const char* what) { return [&done, what](bool ok) { done.push_back(std::string(what) + (ok ? "" : " failed")); }; };
    frames(1);
    // Two photos of one file in one frame, and a third of another: the second replaces the first.
    PhotoWriter::instance().save(grey(64, 48, 10), 64, 48, path("a.png"), "a.png", note("first"));
    PhotoWriter::instance().save(grey(64, 48, 200), 64, 48, path("a.png"), "a.png", note("second"));
    PhotoWriter::instance().save(grey(8, 8, 90), 8, 8, path("b.png"), "b.png", note("third"));
    EXPECT_EQ(PhotoWriter::instance().pending(), 3u);
    frames(int(PhotoWriter::kReportFrames) - 1);
    EXPECT_TRUE(done.empty());
    EXPECT_TRUE(Trace::instance().eventsNamed("photo_saved").empty());
    frames(1);
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second", "third"}));
    const auto ev = Trace::instance().eventsNamed("photo_saved");
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].str("file"), "a.png");
    EXPECT_EQ(ev[2].str("file"), "b.png");
    EXPECT_EQ(PhotoWriter::instance().pending(), 0u);
    EXPECT_EQ(firstByteOf("a.png"), 200);
    EXPECT_EQ(firstByteOf("b.png"), 90);
}

TEST_F(Photos, AFailedWriteIsReportedToItsCallerOnlyAndTheNextOneStillGoes) {
    std::vector<bool> done;
    PhotoWriter::instance().save(grey(4, 4, 1), 4, 4, (data / "no" / "such" / "x.png").string(), "x.png",
                                 [&](bool ok) { done.push_back(ok); });
    PhotoWriter::instance().save(grey(4, 4, 2), 4, 4, path("y.png"), "y.png", [&](bool ok) { done.push_back(ok); });
    PhotoWriter::instance().finish();
    EXPECT_EQ(done, (std::vector<bool>{false, true}));
    const auto ev = Trace::instance().eventsNamed("photo_saved");
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].str("file"), "y.png");
}

// A director reset (tests, the runner's end) drops the frames' work: photos taken after it are still reported.
TEST_F(Photos, AreReportedAfterADirectorReset) {
    frames(30);
    PhotoWriter::instance().save(grey(4, 4, 1), 4, 4, path("x.png"), "x.png");
    Director::instance().reset();
    PhotoWriter::instance().save(grey(4, 4, 2), 4, 4, path("y.png"), "y.png");
    frames(int(PhotoWriter::kReportFrames));
    EXPECT_EQ(PhotoWriter::instance().pending(), 0u);
    EXPECT_EQ(Trace::instance().eventsNamed("photo_saved").size(), 2u);
}

}  // namespace
