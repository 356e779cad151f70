/*
 * Each test gets its own temporary folder, filled in SetUp and deleted in TearDown. runScript
 * writes the script there and passes it to run, which builds a shell command, waits for the
 * program to end and collects its output into a RunResult. The trace is parsed line by line with
 * mini_json, and tests pick records from it by event name.
 */
#pragma once
// Starts velvet-parlor headless in a temporary folder with test pictures of our own, and reads back what it
// wrote: exit status, standard error, the trace and the files of the script.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MiniJson.h"

namespace runner_test {

// A file that cannot be opened reads as an empty string.
inline std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Inside single quotes the shell takes everything literally except the quote itself, so it's
// becomes 'it'\''s'.
inline std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

struct RunResult {
    int status = -1;
    std::string err;
    std::vector<mini_json::Value> trace;  // one object a line

    // The pointers lead into trace, so the RunResult must outlive them: keep it in a variable
    // before calling this.
    std::vector<const mini_json::Value*> events(const std::string& ev) const {
        std::vector<const mini_json::Value*> out;
        for (const auto& e : trace)
            if (e.str("ev") == ev) out.push_back(&e);
        return out;
    }
};

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string templ = (std::filesystem::temp_directory_path() / "vp-runner-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs a writable buffer
        // ending in a null.
        std::vector<char> buf(templ.begin(), templ.end());
        buf.push_back('\0');
        ASSERT_NE(mkdtemp(buf.data()), nullptr);
        dir = buf.data();
        std::filesystem::create_directories(dir / "res");
        std::filesystem::create_directories(dir / "data");
        // The splash scene's pictures: a solid background and a play button to tap.
        writePng("splash_lumenfox_portarit.png", 768, 1024, 40, 90, 200);
        writePng("play_portrait.png", 120, 60, 250, 200, 30);
    }
    void TearDown() override {
        // With an error code, remove_all reports a failure there instead of throwing during the
        // clean-up.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    void writePng(const std::string& name, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
        ASSERT_EQ(IMG_SavePNG(s, (dir / "res" / name).string().c_str()), 0);
        SDL_FreeSurface(s);
    }
    std::filesystem::path writeScript(const std::string& text, const std::string& name = "test.vps") {
        // The temporary stream closes at the end of this statement, so the text is on file before
        // the program starts.
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }

    // The program in `dir` (relative names of the script land there), headless, with our pictures.
    RunResult run(const std::vector<std::string>& args, bool standardOptions = true) {
        std::string cmd = "cd " + quote(dir.string()) + " && " + envPrefix + quote(VP_PROGRAM);
        if (standardOptions) {
            cmd += " --headless --resources res --data-dir data --trace trace.jsonl";
        }
        // These follow the standard options, so a test can name --trace a second time, as the
        // full-disk cases do.
        for (const auto& a : args) cmd += " " + quote(a);
        cmd += " >stdout.txt 2>stderr.txt";
        // Otherwise a run that writes no trace would be judged by the trace of the run before it.
        std::filesystem::remove(dir / "trace.jsonl");
        const int raw = std::system(cmd.c_str());
        RunResult r;
        // The status comes through the shell; -1 means that the shell could not be started or did
        // not exit normally.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.err = readText(dir / "stderr.txt");
        r.trace = readTrace(dir / "trace.jsonl");
        return r;
    }
    static std::vector<mini_json::Value> readTrace(const std::filesystem::path& file) {
        std::vector<mini_json::Value> out;
        std::istringstream lines(readText(file));
        std::string line;
        while (std::getline(lines, line)) {
            mini_json::Value v;
            std::string why;
            // A line that does not parse fails the test but still adds an entry, so entries match
            // lines.
            EXPECT_TRUE(mini_json::parse(line, v, why)) << why << ": " << line;
            out.push_back(std::move(v));
        }
        return out;
    }
    RunResult runScript(const std::string& text, std::vector<std::string> extra = {}) {
        writeScript(text);
        extra.insert(extra.begin(), {"--script", "test.vps"});
        return run(extra);
    }

    std::filesystem::path dir;
    // Placed unquoted right before the program's name, so it must end in a space.
    std::string envPrefix;  // "NAME=value " settings for the program
};

}  // namespace runner_test
