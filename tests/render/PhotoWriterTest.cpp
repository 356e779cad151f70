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

// A photo read back later: its pixels are asked for at the start of the next frame (the frame that took it
// does not wait for the GPU), and it keeps its place and its report frame among the others. One whose pixels
// cannot be read is its caller's failure alone; one still unread at finish is read there.
TEST_F(Photos, ReadBackLaterIsAskedForNextFrameAndKeepsItsPlace) {
    std::vector<std::string> done;
    auto note = [&](const char* what) { return [&done, what](bool ok) { done.push_back(std::string(what) + (ok ? "" : " failed")); }; };
    int captures = 0;
    auto capture = [&](uint8_t v, bool ok) {
        return [&captures, v, ok](std::vector<uint8_t>& px, int& w, int& h) {
            ++captures;
            px = grey(8, 8, v);
            w = h = 8;
            return ok;
        };
    };
    frames(1);
    PhotoWriter::instance().saveLater(capture(70, true), path("late.png"), "late.png", note("late"));
    PhotoWriter::instance().saveLater(capture(0, false), path("lost.png"), "lost.png", note("lost"));
    PhotoWriter::instance().save(grey(8, 8, 30), 8, 8, path("now.png"), "now.png", note("now"));
    EXPECT_EQ(captures, 0);
    EXPECT_EQ(PhotoWriter::instance().pending(), 3u);
    frames(1);
    EXPECT_EQ(captures, 2);
    frames(int(PhotoWriter::kReportFrames) - 2);
    EXPECT_TRUE(done.empty());
    frames(1);
    EXPECT_EQ(done, (std::vector<std::string>{"late", "lost failed", "now"}));
    const auto ev = Trace::instance().eventsNamed("photo_saved");
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].str("file"), "late.png");
    EXPECT_EQ(firstByteOf("late.png"), 70);
    EXPECT_FALSE(std::filesystem::exists(path("lost.png")));

    PhotoWriter::instance().saveLater(capture(90, true), path("exit.png"), "exit.png", note("exit"));
    PhotoWriter::instance().finish();
    EXPECT_EQ(captures, 3);
    EXPECT_EQ(done.back(), "exit");
    EXPECT_EQ(firstByteOf("exit.png"), 90);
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
