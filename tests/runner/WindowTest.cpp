// A real window on a virtual X server: it opens at 3:4 in about 90% of the screen's height and shows the
// scene. Skipped where no X server program is installed.
#include <SDL_image.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RunnerFixture.h"

namespace {

class WindowRun : public runner_test::RunnerTest {
protected:
    // Starts Xvfb as a child process and learns through a pipe which display it took. A skip or
    // failure here keeps the test body from running, but TearDown is still called.
    void SetUp() override {
        RunnerTest::SetUp();
        if (!std::filesystem::exists("/usr/bin/Xvfb")) GTEST_SKIP() << "no Xvfb here";
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        xvfb = fork();
        ASSERT_GE(xvfb, 0);
        if (xvfb == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                  "tcp", static_cast<char*>(nullptr));
            // Reached only if execl fails. _exit ends the child without running the exit handlers
            // and flushing the output buffers copied from the test process.
            _exit(127);
        }
        // With the parent's copy closed, the read below ends at once if Xvfb dies, instead of
        // waiting for the timeout.
        close(fds[1]);
        // Xvfb writes the display number it took once it is ready.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c;
        while (poll(&p, 1, 15000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) GTEST_SKIP() << "Xvfb did not start here";
        envPrefix = "DISPLAY=:" + number + " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ";
    }
    void TearDown() override {
        // Stays -1 when the test was skipped before the fork; kill with -1 would signal every
        // process it is allowed to.
        if (xvfb > 0) {
            kill(xvfb, SIGTERM);
            // Collects the ended child, so that no zombie is left.
            waitpid(xvfb, nullptr, 0);
        }
        RunnerTest::TearDown();
    }
    pid_t xvfb = -1;
};

TEST_F(WindowRun, OpensAtThreeByFourAndShowsTheScene) {
    writeScript("wait 0.5\nscreenshot window.png\ntap @splashPlay\nwait 0.5\n");
    // The standard options are spelled out here without --headless.
    const auto r = run({"--script", "test.vps", "--resources", "res", "--data-dir", "data", "--trace", "trace.jsonl"},
                       false);
    ASSERT_EQ(r.status, 0) << r.err;
    SDL_Surface* shot = IMG_Load((dir / "window.png").string().c_str());
    ASSERT_NE(shot, nullptr);
    // 90% of the screen's 1024 rows is about 922, which makes the width about 691.
    EXPECT_NEAR(shot->h, 1024 * 0.9, 4);
    EXPECT_NEAR(double(shot->w) / shot->h, 0.75, 0.01);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + 30 * rgba->pitch + 30 * 4;
    EXPECT_NEAR(p[0], 40, 3);
    EXPECT_NEAR(p[1], 90, 3);
    EXPECT_NEAR(p[2], 200, 3);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    const auto scenes = r.events("scene");
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes[1]->str("class"), "Main_Theam");
}

}  // namespace
