// QA scripts are written by hand, so the runner's parser meets every kind of typo. Whatever the text, it
// either gives commands that the runner can play as they are, or one "FILE:LINE: reason".
#include <cstddef>
#include <cstdint>
#include <string>

#include "Script.h"
#include "FuzzQuiet.h"

namespace {
void check(bool ok) {
    if (!ok) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    long lines = 0;
    for (char c : text) lines += c == '\n';
    if (!text.empty() && text.back() != '\n') ++lines;

    desktop::Script script;
    std::string error;
    const bool ok = desktop::parseScript(text, "fuzz.txt", script, error);
    if (!ok) {
        check(error.rfind("fuzz.txt:", 0) == 0);
        const long line = std::strtol(error.c_str() + 9, nullptr, 10);
        check(line >= 1 && line <= lines);
        check(error.find(": ", 9) != std::string::npos);
        return 0;
    }
    int last = 0;
    using K = desktop::ScriptCommand::Kind;
    for (const auto& c : script.commands) {
        check(c.line > last && c.line <= lines);
        last = c.line;
        check(c.frames >= 0 && c.frames <= 24L * 3600 * 60);
        if (c.kind == K::Surface) check(c.w >= 1 && c.h >= 1 && c.w <= 16384 && c.h <= 16384);
        if (c.kind == K::Screenshot || c.kind == K::Dump) check(!c.text.empty());
        for (const auto* p : {&c.p1, &c.p2})
            if (p->name.empty()) check(p->x == p->x && p->y == p->y);  // never NaN
    }
    return 0;
}
