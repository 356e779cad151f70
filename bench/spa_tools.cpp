// One accepted move of the tweezers over the brows and of the face brush over the face, through the spa's
// touch-moved handler. Goal: each at most 20 microseconds a move, the plucks and their particle systems
// included. Every 16 moves the clock stops while the hairs or the spots are put back, and the particle systems
// and sounds the round left are cleared (the recording audio backend keeps every effect it was given alive,
// and the engine sweeps them all at each new effect).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "GameState.h"
#include "ScrollLayer.h"
#include "Spa_View.h"
#include "core/Director.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Trace.h"
#include "media/AudioEngine.h"
#include "media/ParticleSystem.h"
#include "media/RecordingAudioBackend.h"
#include "render/Sprite.h"

namespace {

using namespace engine;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMovesPerRound = 16;

void frames(int n) {
    for (int i = 0; i < n; ++i) Director::instance().mainLoop(kFrame);
}

Spa_View* openSpaOnPage(int page) {
    setLogEnabled(false);
    Trace::instance().setRecording(false);
    AudioEngine::instance().setBackend(std::make_unique<RecordingAudioBackend>());
    Director::instance().reset();
    seedRandom(1);
    Director::instance().replaceScene(Spa_View::scene());
    frames(1);
    auto* spa = dynamic_cast<Spa_View*>(Director::instance().runningScene()->childAt(0));
    frames(160);  // touches on, strip in place
    game::Main_ScrollLayer->moveToPage(page);
    frames(40);
    return spa;
}

// The removal sparkles and the celebrations of a round, and its sounds.
void clearRound(Spa_View* spa) {
    std::vector<Node*> bursts;
    for (size_t i = 0; i < spa->childCount(); ++i) {
        auto* p = dynamic_cast<ParticleSystem*>(spa->childAt(i));
        if (p && (p->name().empty() || p->name() == "celebration")) bursts.push_back(p);
    }
    for (Node* b : bursts) spa->removeChild(b);
    AudioEngine::instance().stopAllEffects();
    frames(1);
}

struct Tool {
    int page;
    Vec2 pick;
    std::vector<Vec2> path;  // finger places, each far enough from the last to be a move of its own
};

void BM_SpotToolMove(benchmark::State& state, const Tool& tool, bool tweezers) {
    Spa_View* spa = openSpaOnPage(tool.page);
    std::vector<Vec2> hairHomes;
    for (int i = 0; i < Spa_View::kBrowHairs; ++i) hairHomes.push_back(spa->leftBrowHair(i)->position());
    for (int i = 0; i < Spa_View::kBrowHairs; ++i) hairHomes.push_back(spa->rightBrowHair(i)->position());
    auto newRound = [&] {
        spa->touchEnded(tool.pick);
        clearRound(spa);
        for (int i = 0; i < Spa_View::kBrowHairs; ++i) {
            spa->leftBrowHair(i)->setPosition(hairHomes[i]);
            spa->rightBrowHair(i)->setPosition(hairHomes[Spa_View::kBrowHairs + i]);
        }
        spa->touchBegan(tool.pick);  // the brush's pick puts the spots back
    };
    newRound();
    if (spa->code() != (tweezers ? 6 : 8)) {
        state.SkipWithError("tool not picked");
        return;
    }
    const size_t kPath = tool.path.size();
    size_t n = 0;
    for (auto _ : state) {
        spa->touchMoved(tool.path[n % kPath]);
        if (++n % kMovesPerRound == 0) {
            state.PauseTiming();
            newRound();
            state.ResumeTiming();
        }
    }
    state.counters["celebrations"] = spa->celebrations();
    spa->touchEnded(tool.pick);
    Director::instance().reset();
}

// The tweezers' tip at + (-90, 75): along both brows and back, every hair under it once a round.
const Tool kTweezers{3,
                     {644, 222},
                     {{334, 682}, {344, 687}, {357, 702}, {363, 682}, {402, 687}, {470, 690}, {537, 689}, {549, 674},
                      {592, 685}, {589, 703}, {560, 690}, {500, 690}, {440, 690}, {380, 690}, {350, 690}, {330, 690}}};
// The brush 50 above the finger: over the nine spots and the cheeks between them.
const Tool kFaceBrush{5,
                      {624, 228},
                      {{340, 500}, {238, 604}, {266, 515}, {406, 433}, {533, 584}, {462, 524}, {431, 616},
                       {385, 669}, {387, 795}, {300, 700}, {450, 700}, {500, 600}, {350, 600}, {300, 500},
                       {400, 550}, {480, 500}}};

BENCHMARK_CAPTURE(BM_SpotToolMove, Tweezers, kTweezers, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SpotToolMove, FaceBrush, kFaceBrush, false)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
