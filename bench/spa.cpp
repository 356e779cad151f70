// The spa under load. One accepted touch-moved event with the page-1 shower over the face must stay within
// 20 microseconds; the spa's frame with the shower spray, the steam, the foam and three celebrations
// running must stay within 1.15 times the same quads submitted straight to SDL_RenderGeometry.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "GameState.h"
#include "Spa_View.h"
#include "core/Director.h"
#include "core/Log.h"
#include "core/Trace.h"
#include "media/AudioEngine.h"
#include "media/ParticleSystem.h"
#include "media/RecordingAudioBackend.h"

#include "FrameBench.h"

namespace {

using namespace engine;
using namespace frame_bench;
constexpr int kFrames = 300;

// The spa running past its entry timers, the page-1 shower picked.
Spa_View* openSpaWithShower() {
    quietEngine();
    game::resetGameStateForTests();
    Director::instance().replaceScene(Spa_View::scene());
    frames(160);
    auto* spa = dynamic_cast<Spa_View*>(Director::instance().runningScene()->childAt(0));
    spa->touchBegan({580, 340});
    return spa;
}

// Two points over the face 4 apart: every move washes (the probe lies on the face overlay) and runs the whole
// flow of a move, up to the completion check. The coat is laid anew whenever it is washed off, so the wash
// step does its full work throughout.
void BM_ShowerMove(benchmark::State& state) {
    Spa_View* spa = openSpaWithShower();
    if (spa->code() != 100) {
        state.SkipWithError("shower not picked");
        return;
    }
    const Vec2 a{500, 560}, b{504, 560};
    bool flip = false;
    int washed = 0;
    for (auto _ : state) {
        spa->touchMoved(flip ? a : b);
        flip = !flip;
        if (spa->level() == 0) {
            state.PauseTiming();
            ++washed;
            spa->touchEnded(a);
            spa->touchBegan({250, 260});  // soap: a fresh coat
            for (int i = 0; i < 60; ++i) spa->touchMoved(i % 2 ? Vec2{250, 700} : Vec2{260, 700});
            spa->touchEnded({250, 700});
            spa->touchBegan({580, 340});
            state.ResumeTiming();
        }
    }
    state.counters["coats_washed"] = washed;
    spa->touchEnded(a);
    Director::instance().reset();
}
BENCHMARK(BM_ShowerMove)->Unit(benchmark::kMicrosecond);

// The whole frame of the director (timers, actions, six particle systems, drawing) against a replay of one
// such frame's quads, alternating.
void BM_SpaFrameAgainstRawBaseline(benchmark::State& state) {
    SceneWindow w;
    if (!w.open()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    Spa_View* spa = openSpaWithShower();
    spa->touchMoved({500, 560});                        // the spray runs over the face
    spa->steamParticles()->setPosition({250, 650});     // steam and foam as their tools leave them
    spa->foamParticles()->setPosition({480, 620});
    for (int i = 0; i < 3; ++i) spa->particle();
    // A celebration emits for a moment: each is started again when it ends, so all three keep running
    // (and none goes when its particles have faded).
    std::vector<ParticleSystem*> celebrations;
    for (size_t i = 0; i < spa->childCount(); ++i)
        if (spa->childAt(i)->name() == "celebration")
            celebrations.push_back(static_cast<ParticleSystem*>(spa->childAt(i)));
    for (ParticleSystem* p : celebrations) p->setAutoRemoveOnFinish(false);
    auto keepCelebrating = [&] {
        for (ParticleSystem* p : celebrations)
            if (!p->isActive()) p->resetSystem();
    };
    frames(40);  // every system near its steady count

    compareDirectorWithRaw(state, w, kFrames, keepCelebrating);
    int particles = 0;
    for (size_t i = 0; i < spa->childCount(); ++i)
        if (auto* p = dynamic_cast<ParticleSystem*>(spa->childAt(i))) particles += p->particleCount();
    state.counters["particles"] = particles;
    spa->touchEnded({500, 560});
}
BENCHMARK(BM_SpaFrameAgainstRawBaseline)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
