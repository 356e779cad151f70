#include "Options.h"

#include <getopt.h>

#include <charconv>
#include <cstring>

#ifndef VP_VERSION
#error "VP_VERSION comes from the project's version in CMakeLists.txt"
#endif

namespace desktop {

const std::vector<OptionInfo>& optionTable() {
    static const std::vector<OptionInfo> table = {
        {"headless", nullptr,
         "No window and no audio device: offscreen drawing and a virtual clock of 1/60 s a frame, as fast as the "
         "machine goes. With nothing else to play: the launch and one second of play, then quit."},
        {"script", "FILE", "Run the commands of FILE, then quit; with a window the script plays in real time."},
        {"trace", "FILE", "Write the observable events to FILE as JSON Lines (- is standard output)."},
        {"data-dir", "DIR",
         "The writable directory: the settings store and the saved picture (default: $XDG_DATA_HOME/velvet-parlor)."},
        {"resources", "DIR",
         "Where pictures, sounds and particle files are read from (default: the folder installed beside the "
         "program)."},
        {"language", "CODE", "The two-letter device language (default: from the locale)."},
        {"seed", "N", "Seed of the random source (1 when headless, time-based otherwise)."},
        {"surface", "WxH", "The drawing surface in pixels at start (768x1024 headless, else the window's size)."},
        {"monkey", "N", "Random play of N events across every scene on the virtual clock."},
        {"monkey-seconds", "S",
         "With --monkey: random play ends after S seconds of wall-clock time, even before its N events (the same "
         "events as a full run, fewer of them)."},
        {"monkey-min", "M", "With --monkey-seconds: but never before M events."},
        {"tour", "DIR",
         "Play the built-in tour headless, its screenshots written to DIR and all of them in one picture, "
         "DIR/index.png."},
        {"draw-all", nullptr,
         "Headless: draw every frame and wait until it is finished, for timing frames from outside (headless "
         "runs otherwise draw only some frames)."},
        {"record", "FILE", "Play in the window and write what the player does to FILE, as a script."},
        {"replay", "FILE", "Play the script FILE in the window, in real time."},
        {"album", "DIR",
         "Keep a copy of every saved photo in DIR (default with a window: the pictures folder, under "
         "\"Velvet Parlor\"; headless: none)."},
        {"help", nullptr, "Print this help and quit."},
        {"version", nullptr, "Print the version and quit."},
    };
    return table;
}

const std::vector<ExitInfo>& exitTable() {
    static const std::vector<ExitInfo> table = {
        {kExitOk, "success"},
        {kExitFailure, "anything not listed here"},
        {kExitBadInput, "bad options, or a script that does not parse (checked before the game starts)"},
        {kExitScriptFailed, "a script command failed while running, or a file could not be written"},
        {kExitNoResources, "no resources folder beside the program (and no --resources)"},
    };
    return table;
}

const char* versionText() { return "velvet-parlor " VP_VERSION; }

namespace {

// Words of `text` in lines of at most `width` columns, each starting with `indent`.
std::string wrap(const std::string& text, size_t indent, size_t width) {
    std::string out, line;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        if (!line.empty() && indent + line.size() + 1 + word.size() > width) {
            out += std::string(indent, ' ') + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    if (!line.empty()) out += std::string(indent, ' ') + line + "\n";
    return out;
}

std::string optionHead(const OptionInfo& o) { return std::string("--") + o.name + (o.value ? std::string(" ") + o.value : ""); }

// Roff text: a line starting with a dot or quote would be a request, a backslash an escape.
std::string roff(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
    return out;
}

template <typename T>
bool parseNumber(const char* s, T& v) {
    const char* end = s + std::strlen(s);
    const auto r = std::from_chars(s, end, v);
    return *s && r.ec == std::errc() && r.ptr == end;
}

}  // namespace

std::string usage() {
    std::string out = "usage: velvet-parlor [options]   (--opt VALUE or --opt=VALUE)\n";
    constexpr size_t kColumn = 22, kWidth = 80;
    for (const OptionInfo& o : optionTable()) {
        std::string head = "  " + optionHead(o);
        std::string text = wrap(o.help, kColumn, kWidth);
        if (head.size() + 1 < kColumn) {
            text.replace(0, head.size(), head);
            out += text;
        } else {
            out += head + "\n" + text;
        }
    }
    return out;
}

std::string manPage() {
    std::string m;
    m += ".TH VELVET\\-PARLOR 6 \"\" \"" + roff(versionText()) + "\" \"Games\"\n";
    m += ".SH NAME\nvelvet\\-parlor \\- a children's makeover game\n";
    m += ".SH SYNOPSIS\n.B velvet\\-parlor\n[\\fIoptions\\fR]\n";
    m += ".SH DESCRIPTION\n"
         "A face spa, a makeup studio, a dress-up wardrobe and a hair salon whose hair strands are washed, cut, "
         "styled and coloured one by one.\n"
         ".PP\nThe mouse is the finger; Escape or Backspace is the back key (on the first screens it closes the "
         "game). F5, F6 and F7 send the callbacks a phone's host would: \"79\" (which the game turns into an 80% "
         "fit, for a banner), a video ad available, a video ad shown.\n"
         ".PP\nRun headless, the program is the runner of QA scripts: see the options below and the runner's "
         "contract, headless-runner.md, in the source.\n";
    m += ".SH OPTIONS\nEvery value may follow its option as the next argument or after an equals sign.\n";
    for (const OptionInfo& o : optionTable()) {
        if (o.value) m += ".TP\n.BI \"\\-\\-" + roff(o.name) + " \" " + roff(o.value);
        else m += ".TP\n.B \\-\\-" + roff(o.name);
        m += "\n" + roff(o.help) + "\n";
    }
    m += ".SH EXIT STATUS\n";
    for (const ExitInfo& e : exitTable()) m += ".TP\n.B " + std::to_string(e.code) + "\n" + roff(e.meaning) + "\n";
    m += ".SH FILES\n"
         ".TP\n.I $XDG_DATA_HOME/velvet\\-parlor\nThe settings (UserDefault.xml) and the last photo (Image_Save.png).\n"
         ".TP\n.I $XDG_PICTURES_DIR/Velvet Parlor\nA copy of every photo, named by its date and time.\n";
    return m;
}

bool parseOptions(int argc, const char* const* argv, Options& o, std::string& error) {
    const auto& table = optionTable();
    std::vector<option> longOptions;
    for (size_t i = 0; i < table.size(); ++i)
        longOptions.push_back({table[i].name, table[i].value ? required_argument : no_argument, nullptr, int(256 + i)});
    longOptions.push_back({nullptr, 0, nullptr, 0});
    // getopt wants writable arguments; it may reorder them.
    std::vector<std::string> copies(argv, argv + argc);
    std::vector<char*> args;
    for (auto& s : copies) args.push_back(s.data());
    args.push_back(nullptr);

    optind = 0;  // glibc: start over (the parser keeps state between calls)
    opterr = 0;  // our own messages
    for (;;) {
        const int c = getopt_long(argc, args.data(), "+:h", longOptions.data(), nullptr);
        if (c == -1) break;
        const std::string given = optind > 0 && optind <= argc ? args[optind - 1] : "";
        if (c == '?') {
            if (optopt >= 256) error = std::string("--") + table[size_t(optopt - 256)].name + " takes no value";
            else if (optopt) error = std::string("unknown option -") + char(optopt);
            else error = "unknown option " + given;
            return false;
        }
        if (c == ':') {
            error = (optopt >= 256 ? std::string("--") + table[size_t(optopt - 256)].name : given) + " needs a value";
            return false;
        }
        if (c == 'h') {
            o.help = true;
            continue;
        }
        const std::string name = table[size_t(c - 256)].name;
        const char* v = optarg;
        if (v && !*v) {
            error = "--" + name + " needs a non-empty value";
            return false;
        }
        std::string* text = name == "script"      ? &o.script
                            : name == "trace"     ? &o.trace
                            : name == "data-dir"  ? &o.dataDir
                            : name == "resources" ? &o.resources
                            : name == "language"  ? &o.language
                            : name == "tour"      ? &o.tour
                            : name == "record"    ? &o.record
                            : name == "replay"    ? &o.replay
                            : name == "album"     ? &o.album
                                                  : nullptr;
        if (text) {
            *text = v;
        } else if (name == "monkey-seconds" || name == "monkey-min") {
            long n;
            if (!parseNumber(v, n) || n < 0) {
                error = "--" + name + " needs a whole number";
                return false;
            }
            if (name == "monkey-min") o.monkeyMin = n;
            else o.monkeySeconds = double(n);
        } else if (name == "headless") {
            o.headless = true;
        } else if (name == "draw-all") {
            o.drawAll = true;
        } else if (name == "help") {
            o.help = true;
        } else if (name == "version") {
            o.version = true;
        } else if (name == "seed") {
            uint32_t n;
            if (!parseNumber(v, n)) {
                error = "--seed needs a whole number from 0 to 4294967295";
                return false;
            }
            o.seed = n;
        } else if (name == "monkey") {
            long n;
            if (!parseNumber(v, n) || n < 0) {
                error = "--monkey needs a number of events";
                return false;
            }
            o.monkey = n;
        } else if (name == "surface") {
            const char* x = std::strchr(v, 'x');
            int w = 0, h = 0;
            if (!x || !parseNumber(std::string(v, x).c_str(), w) || !parseNumber(x + 1, h) || w <= 0 || h <= 0 ||
                w > 16384 || h > 16384) {
                error = "--surface needs WIDTHxHEIGHT in pixels, e.g. 768x1024";
                return false;
            }
            o.surfaceW = w;
            o.surfaceH = h;
        }
    }
    if (optind < argc) {
        error = std::string("unexpected argument ") + args[optind];
        return false;
    }
    const int scripts = !o.tour.empty() + !o.script.empty() + !o.replay.empty();
    if (scripts > 1) {
        error = "only one of --tour, --script and --replay";
        return false;
    }
    if (!o.replay.empty() && o.headless) {
        error = "--replay plays in a window; for a headless replay use --script";
        return false;
    }
    if ((o.monkeySeconds > 0 || o.monkeyMin > 0) && !o.monkey) {
        error = "--monkey-seconds and --monkey-min go with --monkey N";
        return false;
    }
    if (!o.record.empty() && (o.headless || scripts > 0 || o.monkey)) {
        error = "--record records the player in the window: not with --headless, a script, --tour or --monkey";
        return false;
    }
    return true;
}

}  // namespace desktop
