#include "Runner.h"

#include "Letterbox.h"

#include <cstdio>
#include <cstring>

#include "NativeBridge.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "core/Trace.h"
#include "input/TouchDispatcher.h"
#include "platform/SafeFile.h"
#include "render/Texture.h"

// Under callgrind a mark also ends a part of the profile (named by the mark): the instruction-count bench
// counts what lies between two marks. The decodes asked for before a mark finish first, so a part's count does
// not depend on how valgrind happened to schedule the decode workers. The part is ended by callgrind's
// "dump" command rather than its dump request: the request ends the part of the calling thread only, the
// command that of every thread, so the bench can count each thread between the marks and leave out the
// sound mixer's. Outside valgrind the request is a few instructions that do nothing.
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#define VP_PROFILE_PART(text)                               \
    do {                                                    \
        if (RUNNING_ON_VALGRIND) {                          \
            engine::Texture::waitForDecodes();              \
            const std::string command = "dump " + (text);   \
            VALGRIND_MONITOR_COMMAND(command.c_str());      \
        }                                                   \
    } while (0)
#else
#define VP_PROFILE_PART(text) ((void)(text))
#endif

namespace desktop {

namespace {
engine::Vec2 surfacePixels(float x, float y) { return engine::Director::instance().convertToSurface({x, y}); }
}  // namespace

// With the base directory "out", "a.png" becomes "out/a.png" while "/tmp/a.png" stays as it is.
// `file` must not be empty when there is a base directory.
std::string ScriptRunner::pathOf(const std::string& file) const {
    if (baseDir_.empty() || file.front() == '/') return file;
    return baseDir_ + "/" + file;
}

// A named point is the centre of the node's box at the moment the command runs, so a node that has
// moved is found where it is now. On failure `x` and `y` are left alone.
bool ScriptRunner::resolve(const ScriptPoint& p, float& x, float& y, std::string& why) const {
    if (p.name.empty()) {
        x = p.x;
        y = p.y;
        return true;
    }
    engine::Scene* scene = engine::Director::instance().runningScene();
    engine::Node* n = scene ? scene->findByName(p.name) : nullptr;
    if (!n) {
        why = "no node named \"" + p.name + "\" in the running scene";
        return false;
    }
    const engine::Vec2 c = n->worldBoundingBox().center();
    x = c.x;
    y = c.y;
    return true;
}

bool ScriptRunner::runCommand(const ScriptCommand& c, std::string& why) {
    using K = ScriptCommand::Kind;
    auto& touches = engine::TouchDispatcher::instance();
    auto frames = [&](long n) {
        if (!driver_.play(n)) closed_ = true;
        return !closed_;
    };
    float x = 0, y = 0, x2 = 0, y2 = 0;
    switch (c.kind) {
        case K::Wait:
        case K::Frames: frames(c.frames); return true;
        case K::Down:
        case K::Move:
        case K::Up:
        case K::Tap: {
            if (!resolve(c.p1, x, y, why)) return false;
            const engine::Vec2 px = surfacePixels(x, y);
            if (c.kind == K::Down || c.kind == K::Tap) touches.queueTouchBegan(c.touch, px);
            if (c.kind == K::Move) touches.queueTouchMoved(c.touch, px);
            if (c.kind == K::Up) touches.queueTouchEnded(c.touch, px);
            if (c.kind == K::Tap && frames(1)) touches.queueTouchEnded(0, surfacePixels(x, y));
            return true;
        }
        case K::Drag: {
            if (!resolve(c.p1, x, y, why) || !resolve(c.p2, x2, y2, why)) return false;
            touches.queueTouchBegan(0, surfacePixels(x, y));
            const long n = c.frames > 0 ? c.frames : 1;
            for (long i = 1; i <= n; ++i) {
                if (!frames(1)) return true;
                const float t = float(i) / float(n);
                const float mx = i == n ? x2 : x + (x2 - x) * t, my = i == n ? y2 : y + (y2 - y) * t;
                touches.queueTouchMoved(0, surfacePixels(mx, my));
            }
            if (frames(1)) touches.queueTouchEnded(0, surfacePixels(x2, y2));
            return true;
        }
        case K::Back: touches.queueBackKey(); return true;
        case K::Background: host::applicationDidEnterBackground(); return true;
        case K::Foreground: host::applicationWillEnterForeground(); return true;
        // The game is given its 3:4 part of the surface (the rest is the window's band).
        case K::Surface: {
            driver_.setSurface(c.w, c.h);
            const GameSurface g = gameSurface(c.w, c.h);
            host::rendererInitialised(g.w, g.h);
            return true;
        }
        case K::Resize: {
            // A window changing size: the drawing follows, the host reports nothing.
            driver_.setSurface(c.w, c.h);
            const GameSurface g = gameSurface(c.w, c.h);
            engine::Director::instance().setFrameSize({float(g.w), float(g.h)});
            return true;
        }
        case K::Callback:
            if (c.text == "ScaleMyView") host::scaleMyView(c.arg);
            else if (c.text == "isAdColonyAdAvailable") host::isAdColonyAdAvailable();
            else host::adColonyVideoShown();
            return true;
        case K::Screenshot: {
            std::string reason;
            if (!driver_.screenshot(pathOf(c.text), reason)) {
                why = "cannot write the screenshot " + pathOf(c.text) + ": " + reason;
                return false;
            }
            return true;
        }
        case K::Dump: {
            engine::Scene* scene = engine::Director::instance().runningScene();
            const std::string text = (scene ? scene->dump() : engine::Json()).dump() + "\n";
            std::string reason;
            // Written whole or not at all: a failed dump leaves no empty file behind.
            if (!engine::files::writeFile(pathOf(c.text), text, reason, {engine::files::AtTarget::WriteInto, false})) {
                why = "cannot write the dump " + pathOf(c.text) + ": " + reason;
                return false;
            }
            return true;
        }
        case K::Mark:
            engine::trace("mark", engine::Json::object({{"text", c.text}}));
            VP_PROFILE_PART(c.text);
            return true;
        case K::Step:
            for (float s : c.steps)
                if (!driver_.step(s)) {
                    closed_ = true;
                    break;
                }
            return true;
        case K::Seed:
        case K::Language: return true;  // applied before the game started
    }
    return true;
}

bool ScriptRunner::play(const ScriptCommand& c, const std::string& file, int& code) {
    std::string why;
    if (!runCommand(c, why)) {
        std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), c.line, why.c_str());
        code = kExitScriptFailed;
        return false;
    }
    // A trace that lost events is no record of the run: stop at the command that lost them.
    if (const std::string& e = engine::Trace::instance().writeError(); !e.empty()) {
        std::fprintf(stderr, "%s:%d: cannot write the trace: %s\n", file.c_str(), c.line, e.c_str());
        code = kExitScriptFailed;
        return false;
    }
    code = kExitOk;
    return !closed_;
}

int ScriptRunner::finishRun() {
    // A touch or key queued by the last command still reaches the game.
    if (!closed_) driver_.play(1);
    return kExitOk;
}

int ScriptRunner::run(const Script& script) {
    int code = kExitOk;
    for (const ScriptCommand& c : script.commands)
        if (!play(c, script.file, code)) return code;
    return finishRun();
}

int ScriptRunner::run(const std::string& text, const std::string& file) {
    int code = kExitOk;
    Script header;
    std::string error;
    if (!forEachCommand(text, file, header, [&](ScriptCommand&& c) { return play(c, file, code); }, error)) {
        if (!error.empty()) {  // it was checked before the game started: only a changed text gets here
            std::fprintf(stderr, "%s\n", error.c_str());
            return kExitBadInput;
        }
        return code;
    }
    return finishRun();
}

void traceRunEnd(int code) {
    const auto& director = engine::Director::instance();
    if (director.frameCount() > 0) {
        engine::trace("pictures", engine::Json::object({{"shown", int64_t(engine::Texture::shownCount())},
                                                        {"shown_bytes", int64_t(engine::Texture::shownBytes())},
                                                        {"held_bytes", int64_t(engine::Texture::liveDecodedBytes())}}));
        engine::trace("frame_times", engine::Json::object({{"worst_ms", director.worstFrameMs()},
                                                           {"worst_frame", int64_t(director.worstFrame())},
                                                           {"frames", int64_t(director.frameCount())}}));
    }
    engine::trace("exit", engine::Json::object({{"code", code}}));
}

}  // namespace desktop
