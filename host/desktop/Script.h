#pragma once
// The runner's script language: one command a line, checked completely before the game starts.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// `X Y` on the canvas, or `@name`: a node of the running scene, looked up when the command runs.
struct ScriptPoint {
    std::string name;  // empty for a plain point
    float x = 0, y = 0;
};

struct ScriptCommand {
    enum class Kind {
        Wait, Frames, Down, Move, Up, Tap, Drag, Back, Background, Foreground, Surface, Callback, Screenshot, Dump,
        Mark, Step, Seed, Language, Resize
    };
    Kind kind = Kind::Frames;
    int line = 0;
    long frames = 0;      // wait, frames, drag (the drag's length)
    ScriptPoint p1, p2;   // touches; drag uses both
    int w = 0, h = 0;     // surface, resize
    std::string text;     // callback name, file of screenshot / dump, mark text
    std::string arg;      // callback text
    int touch = 0;        // down, move, up: the finger (0 is the mouse and the only one other commands use)
    std::vector<float> steps;  // step: the length of each frame, in seconds
    uint32_t seed = 0;    // seed
};

struct Script {
    std::string file;  // as named on the command line, for messages
    std::vector<ScriptCommand> commands;
    // What the leading `seed` and `language` lines ask for: they set up the run before the game starts.
    std::optional<uint32_t> seed;
    std::string language;
};

// Frames of the virtual clock in `seconds` (1/60 s each, rounded to whole frames).
long framesFor(double seconds);

// A script may be this large: a long recorded play is a few megabytes, and every line costs memory.
constexpr size_t kMaxScriptBytes = 16u << 20;

// The text of the script file `path` (a file or a pipe). False with `error` ("FILE: reason") when it is a
// folder, cannot be read, or is larger than kMaxScriptBytes.
bool readScript(const std::string& path, std::string& text, std::string& error);

// Parses `text` one line at a time, handing each command to `each` as it is read, so a long script never
// stands in memory as commands; the leading `seed` and `language` go into `header` (its file named `file`,
// its command list left empty). False with `error` set to "FILE:LINE: reason" at the first line that does
// not parse, or (with `error` untouched) when `each` returns false.
using CommandSink = std::function<bool(ScriptCommand&&)>;
bool forEachCommand(const std::string& text, const std::string& file, Script& header, const CommandSink& each,
                    std::string& error);

// The whole script as a list. False with `error` set to "FILE:LINE: reason" at the first line that does not
// parse.
bool parseScript(const std::string& text, const std::string& file, Script& out, std::string& error);

}  // namespace desktop
