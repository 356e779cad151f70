// The hair salon under load. A touch-moved event with the comb active must stay within 20 microseconds
// over the 230 default strands; the salon's frame with the dryer wave on every strand must stay within
// 1.15 times the same quads submitted straight to SDL_RenderGeometry.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "HairSalon.h"
#include "HairStrands.h"
#include "core/Director.h"
#include "core/Log.h"
#include "core/Renderer.h"
#include "core/Trace.h"
#include "media/AudioEngine.h"
#include "media/RecordingAudioBackend.h"
#include "render/SdlRenderer.h"
#include "render/Sprite.h"
#include "render/Texture.h"

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa.so\nleak:libEGL_mesa.so\nleak:swrast_dri.so\nleak:libLLVM\nleak:libgallium\n";
}

namespace {

using namespace engine;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 300;

void frames(int n) {
    for (int i = 0; i < n; ++i) Director::instance().mainLoop(kFrame);
}

// The salon running, page 2, with tool `k` of that page tapped.
HairSalon* openSalonWithPageTwoTool(int k) {
    setLogEnabled(false);
    Trace::instance().setRecording(false);
    AudioEngine::instance().setBackend(std::make_unique<RecordingAudioBackend>());
    Director::instance().reset();
    Director::instance().replaceScene(HairSalon::scene());
    frames(1);
    auto* salon = dynamic_cast<HairSalon*>(Director::instance().runningScene()->childAt(0));
    salon->touchEnded(salon->next()->boundingBox().center());
    frames(30);
    salon->touchEnded(salon->tool(k)->boundingBox().center());
    frames(30);
    return salon;
}

// ---- the touch-moved handler --------------------------------------------------------------------------

// Alternating points 20 units apart, so every move is accepted.
void BM_CombMove(benchmark::State& state) {
    HairSalon* salon = openSalonWithPageTwoTool(4);
    if (!salon->isToolActive(HairSalon::kCombFlag)) {
        state.SkipWithError("comb not selected");
        return;
    }
    const Vec2 a{300, 700}, b{320, 700};
    salon->touchBegan(a);
    bool flip = false;
    for (auto _ : state) {
        salon->touchMoved(flip ? a : b);
        flip = !flip;
    }
    salon->touchEnded(a);
    Director::instance().reset();
}
BENCHMARK(BM_CombMove)->Unit(benchmark::kMicrosecond);

// What every accepted comb move does to the hair: all 230 strands hit-tested, each one hit and full-width
// turned along the drag with its rotation remembered.
void BM_CombStrandPass(benchmark::State& state) {
    HairSalon* salon = openSalonWithPageTwoTool(4);
    const Vec2 began{330, 740};
    const Vec2 points[] = {{300, 700}, {360, 690}, {420, 700}, {470, 650}};
    std::vector<float> prevFront(static_cast<size_t>(salon->frontCount())), prevBack(static_cast<size_t>(salon->backCount()));
    for (int i = 0; i < salon->frontCount(); ++i) prevFront[i] = salon->frontStrand(i)->rotation();
    for (int i = 0; i < salon->backCount(); ++i) prevBack[i] = salon->backStrand(i)->rotation();
    size_t n = 0, turned = 0;
    for (auto _ : state) {
        const Vec2 p = points[n++ % 4];
        const float angle = hair::dragAngle(began, p);
        for (int i = 0; i < salon->frontCount(); ++i) {
            Sprite* s = salon->frontStrand(i);
            if (s->isVisible() && hair::isFullWidth(*s) && hair::hitsPoint(*s, p)) {
                hair::turnAlongDrag(*s, prevFront[i], angle);
                ++turned;
            }
        }
        for (int i = 0; i < salon->backCount(); ++i) {
            Sprite* s = salon->backStrand(i);
            if (s->isVisible() && hair::isFullWidth(*s) && hair::hitsPoint(*s, p)) {
                hair::turnAlongDrag(*s, prevBack[i], angle);
                ++turned;
            }
        }
    }
    state.counters["strands_turned_per_move"] = double(turned) / double(state.iterations());
    Director::instance().reset();
}
BENCHMARK(BM_CombStrandPass)->Unit(benchmark::kMicrosecond);

// ---- the frame with the dryer wave ------------------------------------------------------------------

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

struct Window {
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
    ~Window() {
        Director::instance().setRenderer(nullptr);
        Director::instance().reset();
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
    }
    // The frame is finished when its pixels can be read.
    void sync() {
        renderer->present();
        uint32_t px;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer->sdl(), &one, SDL_PIXELFORMAT_RGBA32, &px, 4);
    }
};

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
            Call c{g.tex ? g.tex->sdlTexture(r) : nullptr, SdlRenderer::blendMode(g.blend), {}, {}};
            for (const Quad& q : g.quads) {
                const int base = int(c.verts.size());
                for (const Vertex& v : q.v)
                    c.verts.push_back({{v.x, 1024 - v.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}});
                for (int k : {0, 1, 2, 2, 1, 3}) c.indices.push_back(base + k);
            }
            calls.push_back(std::move(c));
        }
    }
    void draw(Window& w) {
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

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

template <class F>
double timed(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The whole frame of the director (timers, the 230 wave animations, drawing) against a replay of one such
// frame's quads; both alternate so drift of the machine touches them alike.
void BM_WaveFrameAgainstRawBaseline(benchmark::State& state) {
    Window w;
    if (!w.open()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    HairSalon* salon = openSalonWithPageTwoTool(5);
    if (!salon->isToolActive(HairSalon::kDryerFlag)) {
        state.SkipWithError("dryer not selected");
        return;
    }
    salon->touchBegan({300, 700});  // the wave starts on every strand
    frames(20);                     // strands now show either of their two frames

    Recorder rec;
    Director::instance().drawScene(rec);
    RawFrame raw(rec, w.renderer->sdl());
    Director::instance().setRenderer(w.renderer.get());
    auto engineFrame = [&] {
        w.renderer->beginFrame();
        Director::instance().mainLoop(kFrame);
        w.sync();
    };
    for (int i = 0; i < 10; ++i) {  // warm up: uploads, shader compiles
        engineFrame();
        raw.draw(w);
    }
    int calls = 0;
    for (auto _ : state) {
        std::vector<double> engineMs, rawMs;
        for (int i = 0; i < kFrames; ++i) {
            engineMs.push_back(timed(engineFrame));
            calls = w.renderer->drawCalls();
            rawMs.push_back(timed([&] { raw.draw(w); }));
        }
        const double e = median(engineMs), r = median(rawMs);
        state.SetIterationTime(e / 1000);
        state.counters["engine_median_ms"] = e;
        state.counters["raw_median_ms"] = r;
        state.counters["ratio"] = r > 0 ? e / r : 0;
        state.counters["draw_calls"] = calls;
        state.counters["raw_calls"] = double(raw.calls.size());
    }
    salon->touchEnded({300, 700});
}
BENCHMARK(BM_WaveFrameAgainstRawBaseline)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
