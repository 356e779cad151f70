#pragma once
// The command line of velvet-parlor.
#include <cstdint>
#include <optional>
#include <string>

namespace desktop {

struct Options {
    bool headless = false;
    std::string script;      // --script FILE
    std::string trace;       // --trace FILE ("-" = standard output)
    std::string dataDir;     // --data-dir DIR
    std::string resources;   // --resources DIR
    std::string language;    // --language CODE
    std::optional<uint32_t> seed;
    int surfaceW = 0, surfaceH = 0;  // --surface WxH; 0 = the default of the mode
    std::optional<long> monkey;
    double monkeySeconds = 0;  // --monkey-seconds S: random play ends early after S seconds (0 = never)
    long monkeyMin = 0;        // --monkey-min M: but not before M events
    std::string tour;        // --tour DIR: the built-in tour, headless, screenshots into DIR
    bool drawAll = false;    // --draw-all: headless, every frame drawn and finished
    std::string record;      // --record FILE: what the player does in the window, as a script
    std::string replay;      // --replay FILE: a script played in the window, in real time
    std::string album;       // --album DIR: where copies of saved photos go ("" = the default of the mode)
    bool help = false, version = false;
};

// False with `error` set for an unknown option, a missing or malformed value.
bool parseOptions(int argc, const char* const* argv, Options& out, std::string& error);
const char* usage();
const char* versionText();

}  // namespace desktop
