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

#include "FrameBench.h"

namespace {

using namespace engine;
using namespace frame_bench;
constexpr int kFrames = 300;

// Builds a gradient picture in memory, four bytes a pixel, row by row, so the benchmark needs no
// image files. With `soft` set, alpha fades from the centre outwards; otherwise it is opaque.
std::vector<uint8_t> picture(int w, int h, bool soft) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
            // Offsets of the pixel's middle from the picture's centre, as fractions of its size,
            // each between -0.5 and 0.5.
            const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
            // Integer arithmetic that stays within a byte: with h = 1024 the last row gives 255 -
            // 119 = 136.
            p[0] = uint8_t(255 - y * 120 / h);
            p[1] = uint8_t(200 - x * 100 / w);
            p[2] = uint8_t(150 + (x * y) % 100);
            // Alpha reaches 0 at distance 0.5. A corner lies near 0.7, where the formula goes
            // negative, so it is clamped before the cast to a byte.
            p[3] = soft ? uint8_t(std::max(0.0f, 255 * (1 - 2 * std::sqrt(dx * dx + dy * dy)))) : 255;
        }
    return px;
}

// Holds the scene beside the offscreen window and visits it directly, without a director, so a
// frame here has no timers or actions in it.
struct World : OffscreenWindow {
    std::unique_ptr<Scene> scene;

    bool open() {
        setLogEnabled(false);
        // On failure the scene stays null, which the destructor allows for.
        if (!OffscreenWindow::open()) return false;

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
            // Anchored at the middle of one end, so each strand turns about that end and not its
            // centre.
            s->setAnchorPoint({0.5f, 1.0f});
            // Five rows of 46 strands: x runs from 234 to 526.5, and the integer division i / 46
            // moves y by 12 a row, from 800 to 752.
            s->setPosition(234 + float(i % 46) * 6.5f, 800 - float(i / 46) * 12);
            s->setRotation(-40 + float(i) * 80 / 230);
            s->setColor({uint8_t(200 + i % 55), uint8_t(120 + i % 100), uint8_t(60 + i % 70)});
            // Z orders cycle from 0 to 4, so the order of adding is not the drawing order.
            hair->addChild(std::move(s), i % 5);
        }
        scene->addChild(std::move(hair), 1);
        for (int b = 0; b < 2; ++b) {
            auto batch = SpriteBatchNode::createWithTexture(dotTex, 500);
            // The two batches share a texture but differ in blending.
            if (b == 1) batch->setBlendFunc(BlendFunc::additive());
            for (int i = 0; i < 150; ++i) {
                auto s = Sprite::createWithTexture(dotTex);
                s->setPosition(float((i * 37 + b * 200) % 768), float((i * 53 + b * 300) % 1024));
                // Scales run from 0.5 to 2.3 in steps of 0.2, so the 32-pixel dots cover 16 to
                // about 74 pixels.
                s->setScale(0.5f + float(i % 10) / 5);
                s->setOpacity(uint8_t(100 + i % 155));
                batch->addChild(std::move(s));
            }
            scene->addChild(std::move(batch), 2);
        }
        // Called by hand because no director runs this scene; the destructor makes the matching
        // onExit call.
        scene->onEnter();
        return true;
    }
    // The scene leaves and is destroyed before the window closes, so no node outlives the renderer
    // it was drawn with.
    ~World() {
        if (scene) scene->onExit();
        scene.reset();
        close();
    }
    void engineFrame() {
        renderer->beginFrame();
        scene->visit(*renderer, AffineTransform::identity());
        sync();
    }
};

void BM_FrameAgainstRawBaseline(benchmark::State& state) {
    World w;
    if (!w.open()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    // One visit records the quads to replay. Nothing moves between frames, so this single
    // recording matches every later engine frame.
    Recorder rec;
    w.scene->visit(rec, AffineTransform::identity());
    RawFrame raw(rec, w.renderer->sdl());
    compareWithRaw(state, w, raw, [&] { w.engineFrame(); }, kFrames);
}
// One iteration is enough because the comparison is given its own frame count, kFrames.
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
    // The total over all iterations divided back to one frame; the scene holds 1 + 230 + 2 x 150 =
    // 531 sprites.
    state.counters["quads_per_frame"] = double(null.quads) / double(state.iterations());
}
BENCHMARK(BM_TreeToQuads)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
