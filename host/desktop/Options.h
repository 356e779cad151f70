#pragma once
// The command line of velvet-parlor. One table of options gives the parser, --help and the man page.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// One option as --help and the man page show it.
struct OptionInfo {
    const char* name;   // without the dashes
    const char* value;  // the value's name, null for a switch
    const char* help;   // one sentence or two, unwrapped
};
const std::vector<OptionInfo>& optionTable();

// Exit statuses of the runner contract.
enum ExitStatus { kExitOk = 0, kExitFailure = 1, kExitBadInput = 2, kExitScriptFailed = 3, kExitNoResources = 4 };
struct ExitInfo {
    int code;
    const char* meaning;
};
const std::vector<ExitInfo>& exitTable();

// Both `--opt value` and `--opt=value`. False with `error` set for an unknown option, a missing or malformed
// value, or options that do not go together.
bool parseOptions(int argc, const char* const* argv, Options& out, std::string& error);
std::string usage();
const char* versionText();
// The man page (roff, section 6) from the same tables as usage().
std::string manPage();

}  // namespace desktop
