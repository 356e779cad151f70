// The hair salon under load. A touch-moved event with the comb active must stay within 20 microseconds
// over the 230 default strands; the salon's frame with the dryer wave on every strand, and its frame with
// both batches at their bound (20,000 pulsing bubbles over the hair, 20,000 drops), must each stay within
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
#include "render/SpriteBatchNode.h"
#include "render/Texture.h"

#include "FrameBench.h"
#include "SalonBench.h"

namespace {

using namespace engine;
using namespace frame_bench;
using salon_bench::frames;
using salon_bench::openSalon;
constexpr int kFrames = 300;

// The salon running, page 2, with tool `k` of that page tapped.
HairSalon* openSalonWithPageTwoTool(int k) {
    HairSalon* salon = openSalon();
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

// The director draws into it; nothing of the salon is left when it closes.
// The whole frame of the director (timers, the 230 wave animations, drawing) against a replay of one such
// frame's quads; both alternate so drift of the machine touches them alike.
void BM_WaveFrameAgainstRawBaseline(benchmark::State& state) {
    SceneWindow w;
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

    compareDirectorWithRaw(state, w, kFrames);
    salon->touchEnded({300, 700});
}
BENCHMARK(BM_WaveFrameAgainstRawBaseline)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The frame after minutes of shampooing: bubbles at their bound all over the hair, each pulsing, and the
// drops at theirs along the strands, against a replay of one such frame's quads.
void BM_FullLatherFrameAgainstRawBaseline(benchmark::State& state) {
    SceneWindow w;
    if (!w.open()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    HairSalon* salon = openSalon();
    const size_t most = HairSalon::kMaxBubblesOrDrops;
    for (int i = 0; salon->bubbles()->childCount() < most && i < 10 * int(most); ++i)
        salon->Shampoo_Method({200 + float((i * 37) % 360), 480 + float((i * 53) % 320)});
    for (size_t i = 0; salon->drops()->childCount() < most; ++i) {
        const Sprite* s = salon->backStrand(int(i % size_t(salon->backCount())));
        salon->addDrop({s->positionX(), s->positionY() - float(i % 97)})->setScale(float(i % 10) / 10);
    }
    if (salon->bubbles()->childCount() < most) {
        state.SkipWithError("the lather did not reach its bound");
        return;
    }
    frames(60);  // past the bubbles' first growth: they pulse from here on

    compareDirectorWithRaw(state, w, 60);
    state.counters["bubbles"] = double(salon->bubbles()->childCount());
    state.counters["drops"] = double(salon->drops()->childCount());
}
BENCHMARK(BM_FullLatherFrameAgainstRawBaseline)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
