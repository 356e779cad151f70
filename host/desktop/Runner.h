#pragma once
// Plays a parsed script against the game through the host's entry points, the touch dispatcher and the
// director, one frame at a time; the driver decides what a frame is (virtual clock or a real window).
#include <string>

#include "Options.h"
#include "Script.h"

namespace desktop {

class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // One frame of the game; false once the player closed the window.
    virtual bool frame() = 0;
    // `frames` frames of play: on the virtual clock, or as long in real time with a window.
    virtual bool play(long frames) {
        for (long i = 0; i < frames; ++i)
            if (!frame()) return false;
        return true;
    }
    // One frame `seconds` long: a recorded frame of a window, replayed as long as it was.
    virtual bool step(float seconds) = 0;
    // The host's drawing surface changes size (the game is told separately).
    virtual void setSurface(int w, int h) = 0;
    // The current frame as a PNG of the surface size; false with the reason in `why`.
    virtual bool screenshot(const std::string& path, std::string& why) = 0;
};

class ScriptRunner {
public:
    // Relative file names of screenshot and dump go into `baseDir` ("" = the working directory).
    ScriptRunner(FrameDriver& driver, std::string baseDir) : driver_(driver), baseDir_(std::move(baseDir)) {}
    // kExitOk when every command ran (or the window was closed), kExitScriptFailed at the first command that
    // fails, with "FILE:LINE: reason" on standard error.
    int run(const Script& script);
    // The same for a script's text, checked already: each command is parsed as it comes, so a long script
    // costs its text only.
    int run(const std::string& text, const std::string& file);

private:
    // Runs one command; false (with `code` set) when the run ends here.
    bool play(const ScriptCommand& c, const std::string& file, int& code);
    int finishRun();
    bool runCommand(const ScriptCommand& c, std::string& why);
    bool resolve(const ScriptPoint& p, float& x, float& y, std::string& why) const;
    std::string pathOf(const std::string& file) const;

    FrameDriver& driver_;
    std::string baseDir_;
    bool closed_ = false;
};

}  // namespace desktop
