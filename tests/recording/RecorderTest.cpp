// The recorder's file: frames gathered into step lines, touches in canvas points, and what was recorded
// still on disk when the program dies of a crash signal.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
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

TEST(Recorder, ACrashSignalStillLeavesWhatWasRecorded) {
    const fs::path file = scratch("crash.vps");
    // The crash happens in a child process, so the test itself survives to read the file.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        desktop::Recorder rec;
        std::string why;
        // _exit leaves without running the parent's copied test framework or exit handlers. Code 2
        // is a normal exit, so a failed open shows up below as a child not killed by a signal.
        if (!rec.open(file.string(), why)) ::_exit(2);
        rec.start(5, "en", 768, 1024);
        // The recorder is neither closed nor destroyed after this touch, so its line must reach
        // the disk without the destructor's help.
        rec.touch(desktop::Recorder::Touch::Down, 0, {10, 20});
        ::raise(SIGSEGV);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The recorder may save its text on a crash but must not swallow it: the process still has to
    // die of the signal.
    EXPECT_TRUE(WIFSIGNALED(status));
    const std::string got = text(file);
    EXPECT_NE(got.find("seed 5\n"), std::string::npos) << got;
    // Touch 0 is written without a number after the point, and whole coordinates without decimals.
    EXPECT_NE(got.find("down 10 20\n"), std::string::npos) << got;
    fs::remove(file);
}

}  // namespace
