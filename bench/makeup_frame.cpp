// The makeup studio under load. A touch-moved event with the eyes following must stay within 20
// microseconds; the studio's frame with a column of ten thumbnails, the category strip and a sparkle must
// stay within 1.15 times the same quads submitted straight to SDL_RenderGeometry.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "Make_up.h"
#include "MenuTouchDown.h"
#include "core/Director.h"
#include "core/Log.h"
#include "core/Trace.h"
#include "input/TouchDispatcher.h"
#include "media/AudioEngine.h"
#include "media/ParticleSystem.h"
#include "media/RecordingAudioBackend.h"
#include "render/Sprite.h"

#include "FrameBench.h"

namespace {

using namespace engine;
using namespace frame_bench;
constexpr int kFrames = 300;

Make_up* openStudio() {
    quietEngine();
    Director::instance().replaceScene(Make_up::scene());
    frames(1);
    auto* studio = dynamic_cast<Make_up*>(Director::instance().runningScene()->childAt(0));
    frames(150);  // the strip has slid in
    return studio;
}

// Alternating finger places over the face.
void BM_EyeFollowMove(benchmark::State& state) {
    Make_up* studio = openStudio();
    const Vec2 a{300, 800}, b{520, 760};
    studio->touchBegan(a);
    if (studio->eyes().touchOnPanel()) {
        state.SkipWithError("touch began on a panel");
        return;
    }
    bool flip = false;
    for (auto _ : state) {
        studio->touchMoved(flip ? a : b);
        flip = !flip;
    }
    benchmark::DoNotOptimize(studio->leftEye()->position());
    studio->touchEnded(a);
    Director::instance().reset();
}
BENCHMARK(BM_EyeFollowMove)->Unit(benchmark::kMicrosecond);

// The same move as the host hands it in: queued in surface pixels and delivered to every receiver of the
// touch (the strip claimed it too) and to the studio's touch set.
void BM_EyeFollowMoveDispatched(benchmark::State& state) {
    openStudio();
    TouchDispatcher& d = TouchDispatcher::instance();
    const Director& dir = Director::instance();
    const Vec2 a = dir.convertToSurface({300, 800}), b = dir.convertToSurface({520, 760});
    d.queueTouchBegan(0, a);
    frames(1);
    bool flip = false;
    for (auto _ : state) {
        d.queueTouchMoved(0, flip ? a : b);
        d.deliverPending();
        flip = !flip;
    }
    d.queueTouchEnded(0, a);
    frames(1);
    Director::instance().reset();
}
BENCHMARK(BM_EyeFollowMoveDispatched)->Unit(benchmark::kMicrosecond);

// The lipstick column open with its ten thumbnails (five on show), the strip resting on page 4, and a
// sparkle kept emitting over the lips.
void BM_MakeupFrameAgainstRawBaseline(benchmark::State& state) {
    SceneWindow w;
    if (!w.open()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    Make_up* studio = openStudio();
    studio->openCategory(Make_up::kLipstick);
    frames(80);
    if (!studio->column().isOpen()) {
        state.SkipWithError("no thumbnails");
        return;
    }
    studio->itemTap(Make_up::kLipstick, 3);
    ParticleSystem* sparkle = studio->lastBurst();
    sparkle->stopAllActions();  // kept, and emitting for as long as the benchmark runs
    sparkle->setDuration(ParticleSystem::kDurationInfinity);
    sparkle->resetSystem();
    frames(120);  // the sparkle at its steady count

    compareDirectorWithRaw(state, w, kFrames);
    state.counters["particles"] = sparkle->particleCount();
}
BENCHMARK(BM_MakeupFrameAgainstRawBaseline)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
