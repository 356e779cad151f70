#pragma once
// What the frame benchmarks share: an offscreen SDL window with the engine's renderer, a renderer that
// records the quads the engine submits, and a raw replay of those quads straight to SDL_RenderGeometry.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "core/Director.h"
#include "core/Log.h"
#include "core/Trace.h"
#include "media/AudioEngine.h"
#include "media/RecordingAudioBackend.h"
#include "core/Renderer.h"
#include "render/SdlRenderer.h"
#include "render/Texture.h"

// Mesa's software GL keeps some allocations for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa.so\nleak:libEGL_mesa.so\nleak:swrast_dri.so\nleak:libLLVM\nleak:libgallium\n";
}

namespace frame_bench {

using namespace engine;

// Records what the engine submits, to replay it raw.
struct Recorder : Renderer {
    struct Group {
        const Texture* tex;
        BlendFunc blend;
        std::vector<Quad> quads;
    };
    std::vector<Group> groups;
    void drawQuads(const Texture* t, BlendFunc b, const Quad* q, size_t n) override {
        if (groups.empty() || groups.back().tex != t || !(groups.back().blend == b)) groups.push_back({t, b, {}});
        groups.back().quads.insert(groups.back().quads.end(), q, q + n);
    }
    void pushClip(const Rect&) override {}
    void popClip() override {}
};

constexpr float kFrame = 1.0f / 60.0f;

// Frames of the director on the virtual clock.
inline void frames(int n) {
    for (int i = 0; i < n; ++i) Director::instance().mainLoop(kFrame);
}

// A scene benchmark's start: no log, no in-memory trace, sounds recorded rather than played, no scene yet.
inline void quietEngine() {
    setLogEnabled(false);
    Trace::instance().setRecording(false);
    AudioEngine::instance().setBackend(std::make_unique<RecordingAudioBackend>());
    Director::instance().reset();
}

// A hidden 768 x 1024 window drawn through the engine's SDL renderer (Mesa's software GL headless).
struct OffscreenWindow {
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;

    bool open() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        window = SDL_CreateWindow("bench", 0, 0, 768, 1024, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (!window) return false;
        renderer = SdlRenderer::createForWindow(window, false);
        if (!renderer) return false;
        renderer->makeCurrent();
        return true;
    }
    void close() {
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
        window = nullptr;
    }
    ~OffscreenWindow() { close(); }
    // When the last sync began: what came before it in a frame is the engine's own work (timers, actions,
    // input, the tree walk and its quads handed to SDL), what follows is drawing.
    std::chrono::steady_clock::time_point syncStarted;
    // The frame is finished when its pixels can be read.
    void sync() {
        syncStarted = std::chrono::steady_clock::now();
        renderer->present();
        uint32_t px;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer->sdl(), &one, SDL_PIXELFORMAT_RGBA32, &px, 4);
    }
};

// The recorded quads as SDL vertices, ready to submit with no engine in between: only what the frame needs
// (no quad of a picture without pixels, none wholly off the canvas), so that whatever more the engine draws
// shows as its own cost.
struct RawFrame {
    struct Call {
        SDL_Texture* tex;
        SDL_BlendMode mode;
        std::vector<SDL_Vertex> verts;
        std::vector<int> indices;
    };
    std::vector<Call> calls;

    RawFrame(const Recorder& rec, SDL_Renderer* r) {
        for (const auto& g : rec.groups) {
            if (g.tex && g.tex->isTransparent()) continue;  // untextured quads (a colour layer) are drawn
            Call c{g.tex ? g.tex->sdlTexture(r) : nullptr, SdlRenderer::blendMode(g.blend), {}, {}};
            if (g.tex && !c.tex) continue;
            for (const Quad& q : g.quads) {
                if (offCanvas(q)) continue;
                const int base = int(c.verts.size());
                for (const Vertex& v : q.v)
                    c.verts.push_back({{v.x, 1024 - v.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}});
                for (int k : {0, 1, 2, 2, 1, 3}) c.indices.push_back(base + k);
            }
            if (!c.verts.empty()) calls.push_back(std::move(c));
        }
    }
    static bool offCanvas(const Quad& q) {
        float x0 = q.v[0].x, x1 = x0, y0 = q.v[0].y, y1 = y0;
        for (const Vertex& v : q.v) {
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
        return x1 <= 0 || y1 <= 0 || x0 >= 768 || y0 >= 1024;
    }
    void draw(OffscreenWindow& w) {
        SDL_Renderer* r = w.renderer->sdl();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Call& c : calls) {
            if (c.tex) SDL_SetTextureBlendMode(c.tex, c.mode);
            SDL_RenderGeometry(r, c.tex, c.verts.data(), int(c.verts.size()), c.indices.data(), int(c.indices.size()));
        }
        w.sync();
    }
};

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

template <class F>
double timed(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Engine frames and raw replays alternate, so drift of the machine touches them alike; the counters carry
// both medians, their ratio and the draw calls.
template <class EngineFrame>
void compareWithRaw(benchmark::State& state, OffscreenWindow& w, RawFrame& raw, EngineFrame&& engineFrame,
                    int frames) {
    for (int i = 0; i < 10; ++i) {  // warm up: uploads, shader compiles
        engineFrame();
        raw.draw(w);
    }
    int calls = 0;
    size_t quads = 0;
    for (const auto& c : raw.calls) quads += c.indices.size() / 6;
    for (auto _ : state) {
        std::vector<double> engineMs, rawMs, ownMs;
        for (int i = 0; i < frames; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            engineMs.push_back(timed(engineFrame));
            ownMs.push_back(std::chrono::duration<double, std::milli>(w.syncStarted - t0).count());
            calls = w.renderer->drawCalls();
            rawMs.push_back(timed([&] { raw.draw(w); }));
        }
        const double e = median(engineMs), r = median(rawMs), own = median(ownMs);
        state.SetIterationTime(e / 1000);
        state.counters["engine_median_ms"] = e;
        state.counters["raw_median_ms"] = r;
        state.counters["ratio"] = r > 0 ? e / r : 0;
        state.counters["draw_calls"] = calls;
        state.counters["raw_calls"] = double(raw.calls.size());
        // The engine's own share of the frame, which drawing cannot hide: at most a tenth of the raw draw.
        state.counters["engine_work_us"] = own * 1000;
        state.counters["engine_share_pct"] = r > 0 ? 100 * own / r : 0;
        state.counters["quads"] = double(quads);
        state.counters["rounds"] = frames;  // pairs of alternated frames
        state.counters["ns_per_quad"] = quads ? own * 1e6 / double(quads) : 0;
    }
}

// The director's whole frames (timers, actions, drawing) of the running scene against a replay of one such
// frame's quads. `beforeFrame` runs ahead of each of the director's frames (a scene kept busy, say).
inline void compareDirectorWithRaw(benchmark::State& state, OffscreenWindow& w, int frames,
                                   const std::function<void()>& beforeFrame = {}) {
    Recorder rec;
    Director::instance().drawScene(rec);
    RawFrame raw(rec, w.renderer->sdl());
    Director::instance().setRenderer(w.renderer.get());
    compareWithRaw(state, w, raw,
                   [&] {
                       if (beforeFrame) beforeFrame();
                       w.renderer->beginFrame();
                       Director::instance().mainLoop(1.0f / 60.0f);
                       w.sync();
                   },
                   frames);
}

// The offscreen window of a scene's benchmark: the director let go of its renderer and its scene before the
// window closes.
struct SceneWindow : OffscreenWindow {
    ~SceneWindow() {
        Director::instance().setRenderer(nullptr);
        Director::instance().reset();
        close();
    }
};

}  // namespace frame_bench
