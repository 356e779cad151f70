// The recorder's file: frames gathered into step lines, touches in canvas points, and what was recorded
// still on disk when the program dies of a crash signal.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "Recorder.h"
#include "Script.h"

namespace {

namespace fs = std::filesystem;

std::string text(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The process id in the name keeps parallel runs apart, and name keeps the tests of one run apart.
fs::path scratch(const char* name) {
    return fs::temp_directory_path() / ("vp-rec-" + std::to_string(::getpid()) + "-" + name);
}

TEST(Recorder, WritesAScriptTheRunnerReadsBack) {
    const fs::path file = scratch("plain.vps");
    {
        desktop::Recorder rec;
        std::string why;
        ASSERT_TRUE(rec.open(file.string(), why)) << why;
        rec.start(77, "de", 600, 800);
        // Two frames with no input between them share one step line; the touch after them ends it,
        // so 0.02 starts a new one. The calls below thus become six commands: step, down, step,
        // up, back, step.
        rec.frame(0.0166f);
        rec.frame(0.0171f);
        rec.touch(desktop::Recorder::Touch::Down, 0, {100.25f, 200.5f});
        rec.frame(0.02f);
        rec.touch(desktop::Recorder::Touch::Up, 3, {101, 201});
        rec.command("back");
        rec.frame(0.1f);
    }  // closing writes the rest
    desktop::Script s;
    std::string error;
    ASSERT_TRUE(desktop::parseScript(text(file), file.string(), s, error)) << error;
    EXPECT_EQ(s.seed, 77u);
    EXPECT_EQ(s.language, "de");
    using K = desktop::ScriptCommand::Kind;
    ASSERT_EQ(s.commands.size(), 6u);
    EXPECT_EQ(s.commands[0].kind, K::Step);
    // Compared exactly: the file has to hold enough digits for each frame time to read back as the
    // same float, or a replay would drift from the play.
    EXPECT_EQ(s.commands[0].steps, (std::vector<float>{0.0166f, 0.0171f}));
    EXPECT_EQ(s.commands[1].kind, K::Down);
    EXPECT_EQ(s.commands[1].p1.x, 100.25f);
    EXPECT_EQ(s.commands[2].steps, (std::vector<float>{0.02f}));
    EXPECT_EQ(s.commands[3].kind, K::Up);
    EXPECT_EQ(s.commands[3].touch, 3);
    EXPECT_EQ(s.commands[4].kind, K::Back);
    EXPECT_EQ(s.commands[5].steps, (std::vector<float>{0.1f}));
    fs::remove(file);
}

// What a recording holds when its process dies by `sig` after `play`: seed 5 first, then what was played.
std::string recordedUntilDeath(const char* name, const std::function<void(desktop::Recorder&)>& play, int sig) {
    const fs::path file = scratch(name);
    const pid_t child = ::fork();
    if (child < 0) return "";
    if (child == 0) {
        desktop::Recorder rec;
        std::string why;
        if (!rec.open(file.string(), why)) ::_exit(2);
        rec.start(5, "en", 768, 1024);
        play(rec);
        ::raise(sig);
        ::_exit(0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    const std::string got = text(file);
    EXPECT_NE(got.find("seed 5\n"), std::string::npos) << got;
    fs::remove(file);
    return got;
}

TEST(Recorder, ACrashSignalStillLeavesWhatWasRecorded) {
    const std::string got = recordedUntilDeath(
        "crash.vps", [](desktop::Recorder& rec) { rec.touch(desktop::Recorder::Touch::Down, 0, {10, 20}); }, SIGSEGV);
    EXPECT_NE(got.find("down 10 20\n"), std::string::npos) << got;
}

// A recording killed outright (kill -9, a power cut) holds what was played up to its last second: the buffer
// is written at least once a second of play, not only when 16 KB have gathered.
TEST(Recorder, AKilledRecordingHoldsAllButItsLastSecond) {
    const std::string got = recordedUntilDeath(
        "killed.vps",
        [](desktop::Recorder& rec) {
            for (int f = 0; f < 12 * 60; ++f) {
                if (f % 60 == 0) rec.touch(desktop::Recorder::Touch::Down, 0, {float(f / 60), 20});
                rec.frame(1.0f / 60);
            }
        },
        SIGKILL);
    for (int s = 0; s <= 10; ++s) EXPECT_NE(got.find("down " + std::to_string(s) + " 20\n"), std::string::npos) << s;
}

// A recording that cannot be written says so once and reports it: the run ends with status 3.
TEST(Recorder, AWriteThatFailsIsReported) {
    desktop::Recorder rec;
    std::string why;
    ASSERT_TRUE(rec.open("/dev/full", why)) << why;
    rec.start(5, "en", 768, 1024);
    EXPECT_EQ(rec.writeError(), "");
    testing::internal::CaptureStderr();
    for (int f = 0; f < 3 * 60; ++f) rec.frame(1.0f / 60);
    rec.close();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(rec.writeError().find("No space left"), std::string::npos) << rec.writeError();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
