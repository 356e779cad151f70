// One frame of the hair salon's heaviest picture, drawn headless: a full-screen background, 230 rotated and
// tinted strands of 24 x 420 pixels and two particle-like batches. The same quads are also submitted straight
// to SDL_RenderGeometry with no engine in between; the engine's frame should stay within 1.15 times that.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/Director.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "render/SdlRenderer.h"
#include "render/Sprite.h"
#include "render/SpriteBatchNode.h"
#include "render/Texture.h"
#include "render/TextureCache.h"

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa.so\nleak:libEGL_mesa.so\nleak:swrast_dri.so\nleak:libLLVM\nleak:libgallium\n";
}

namespace {

using namespace engine;
constexpr int kFrames = 300;

std::vector<uint8_t> picture(int w, int h, bool soft) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
            const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
            p[0] = uint8_t(255 - y * 120 / h);
            p[1] = uint8_t(200 - x * 100 / w);
            p[2] = uint8_t(150 + (x * y) % 100);
            p[3] = soft ? uint8_t(std::max(0.0f, 255 * (1 - 2 * std::sqrt(dx * dx + dy * dy)))) : 255;
        }
    return px;
}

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

struct World {
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<Scene> scene;

    bool open() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setLogEnabled(false);
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        window = SDL_CreateWindow("bench", 0, 0, 768, 1024, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (!window) return false;
        renderer = SdlRenderer::createForWindow(window, false);
        if (!renderer) return false;
        renderer->makeCurrent();

        auto& cache = TextureCache::instance();
        const auto bg = picture(768, 1024, false), strand = picture(24, 420, false), dot = picture(32, 32, true);
        Texture* bgTex = cache.addPixels("bench:background", 768, 1024, bg.data());
        Texture* strandTex = cache.addPixels("bench:strand", 24, 420, strand.data());
        Texture* dotTex = cache.addPixels("bench:dot", 32, 32, dot.data());

        scene = Scene::create();
        auto back = Sprite::createWithTexture(bgTex);
        back->setPosition(384, 512);
        scene->addChild(std::move(back));
        auto hair = Node::create();
        for (int i = 0; i < 230; ++i) {
            auto s = Sprite::createWithTexture(strandTex);
            s->setAnchorPoint({0.5f, 1.0f});
            s->setPosition(234 + float(i % 46) * 6.5f, 800 - float(i / 46) * 12);
            s->setRotation(-40 + float(i) * 80 / 230);
            s->setColor({uint8_t(200 + i % 55), uint8_t(120 + i % 100), uint8_t(60 + i % 70)});
            hair->addChild(std::move(s), i % 5);
        }
        scene->addChild(std::move(hair), 1);
        for (int b = 0; b < 2; ++b) {
            auto batch = SpriteBatchNode::createWithTexture(dotTex, 500);
            if (b == 1) batch->setBlendFunc(BlendFunc::additive());
            for (int i = 0; i < 150; ++i) {
                auto s = Sprite::createWithTexture(dotTex);
                s->setPosition(float((i * 37 + b * 200) % 768), float((i * 53 + b * 300) % 1024));
                s->setScale(0.5f + float(i % 10) / 5);
                s->setOpacity(uint8_t(100 + i % 155));
                batch->addChild(std::move(s));
            }
            scene->addChild(std::move(batch), 2);
        }
        scene->onEnter();
        return true;
    }
    ~World() {
        if (scene) scene->onExit();
        scene.reset();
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
    void engineFrame() {
        renderer->beginFrame();
        scene->visit(*renderer, AffineTransform::identity());
        sync();
    }
};

// The recorded quads as SDL vertices, ready to submit.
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
    void draw(World& w) {
        SDL_Renderer* r = w.renderer->sdl();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Call& c : calls) {
            SDL_SetTextureBlendMode(c.tex, c.mode);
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

// Both frames alternate, so drift of the machine touches them alike.
void BM_FrameAgainstRawBaseline(benchmark::State& state) {
    World w;
    if (!w.open()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    Recorder rec;
    w.scene->visit(rec, AffineTransform::identity());
    RawFrame raw(rec, w.renderer->sdl());
    for (int i = 0; i < 10; ++i) {  // warm up: uploads, shader compiles
        w.engineFrame();
        raw.draw(w);
    }
    int calls = 0;
    for (auto _ : state) {
        std::vector<double> engineMs, rawMs;
        for (int i = 0; i < kFrames; ++i) {
            engineMs.push_back(timed([&] { w.engineFrame(); }));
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
}
BENCHMARK(BM_FrameAgainstRawBaseline)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The engine's share alone: walking the tree and building the quads, nothing drawn.
void BM_TreeToQuads(benchmark::State& state) {
    World w;
    if (!w.open()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    struct Null : Renderer {
        size_t quads = 0;
        void drawQuads(const Texture*, BlendFunc, const Quad*, size_t n) override { quads += n; }
        void pushClip(const Rect&) override {}
        void popClip() override {}
    } null;
    for (auto _ : state) {
        w.scene->visit(null, AffineTransform::identity());
        benchmark::DoNotOptimize(null.quads);
    }
    state.counters["quads_per_frame"] = double(null.quads) / double(state.iterations());
}
BENCHMARK(BM_TreeToQuads)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
