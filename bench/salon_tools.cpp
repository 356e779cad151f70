// One accepted move of each hair tool over the default hairdo, through the touch-moved handler. Goal: every
// tool at most 20 microseconds a move, the colour tool's spray sprites and the falling hair pieces included.
// Every 32 moves the clock stops while the hairdo and the lather are set back and a second of frames clears
// what fell. The washing tools are measured again with both batches at their bound: the shower and the towel
// sweep them on every move, the shampoo makes room in them.
#include <benchmark/benchmark.h>

#include <cmath>

#include "HairSalon.h"
#include "core/Director.h"
#include "render/Sprite.h"
#include "render/SpriteBatchNode.h"

#include "SalonBench.h"

namespace {

using namespace engine;
using salon_bench::along;
using salon_bench::frames;
constexpr int kMovesPerHairdo = 32;

struct ToolChoice {
    HairSalon::ToolFlag flag;
    int page;
    int tool;  // -1: the page's first tool or bottle, selected by the page change
};

HairSalon* openSalonWith(const ToolChoice& c) {
    HairSalon* salon = salon_bench::openSalon();
    while (salon->page() < c.page) {
        salon->touchEnded(salon->next()->boundingBox().center());
        frames(30);
    }
    if (c.tool >= 0) {
        salon->touchEnded(salon->tool(c.tool)->boundingBox().center());
        frames(30);
    }
    return salon;
}

// Without full batches the lather goes too, as a page change takes it: the shampoo and the shower then
// add to what a few moves make. With full batches a frame steps 20,000 pulses: the washing tools leave no
// pieces to wait for.
void resetHairdo(HairSalon* salon, bool fullBatches) {
    salon->touchEnded({384, 600});
    if (!fullBatches) salon->removeAllBubblesAndDrops();
    frames(fullBatches ? 1 : 60);  // pieces and spray puffs finish and go
    salon->SetDefaultHait();
    for (int i = 0; i < salon->frontCount(); ++i) {
        salon->frontStrand(i)->setScaleX(1);
        salon->frontStrand(i)->setVisible(true);
    }
    for (int i = 0; i < salon->backCount(); ++i) {
        salon->backStrand(i)->setScaleX(1);
        salon->backStrand(i)->setVisible(true);
    }
    salon->touchBegan({330, 740});
}

// Fills both batches to their bound away from the drag, so every sweep over them runs over 20,000 bubbles
// and 20,000 drops that stay: bubbles near the tip of the long left side strand, drops below the chin.
void fillBatches(HairSalon* salon) {
    const Vec2 tip = along(salon->frontStrand(0), 0.8f);
    for (int i = 0; i < HairSalon::kMaxBubblesOrDrops; ++i) salon->Shampoo_Method(tip);
    const Vec2 chin = along(salon->backStrand(59), 0.5f);
    for (int i = 0; i < HairSalon::kMaxBubblesOrDrops; ++i) salon->addDrop(chin)->setScale(0.5f);
    frames(90);  // the bubbles' first growth is over: they pulse from here on
}

void BM_ToolMove(benchmark::State& state, ToolChoice choice, bool fullBatches = false) {
    HairSalon* salon = openSalonWith(choice);
    if (fullBatches) fillBatches(salon);
    if (!salon->isToolActive(choice.flag)) {
        state.SkipWithError("tool not selected");
        return;
    }
    // A drag over the fringe and the sides; each step is more than 10 units, so every move is accepted.
    const Vec2 path[] = {{250, 620}, {300, 700}, {360, 690}, {420, 700}, {470, 650}, {520, 600},
                         {470, 560}, {400, 620}, {330, 640}, {280, 560}};
    constexpr int kPath = sizeof(path) / sizeof(path[0]);
    resetHairdo(salon, fullBatches);
    int n = 0;
    for (auto _ : state) {
        salon->touchMoved(path[n % kPath]);
        if (++n % kMovesPerHairdo == 0) {
            state.PauseTiming();
            resetHairdo(salon, fullBatches);
            state.ResumeTiming();
        }
    }
    state.counters["bubbles"] = double(salon->bubbles()->childCount());
    state.counters["drops"] = double(salon->drops()->childCount());
    salon->touchEnded({384, 600});
    Director::instance().reset();
}

BENCHMARK_CAPTURE(BM_ToolMove, Shampoo, ToolChoice{HairSalon::kShampooFlag, 1, -1})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ToolMove, Towel, ToolChoice{HairSalon::kTowelFlag, 1, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ToolMove, Shower, ToolChoice{HairSalon::kShowerFlag, 1, 2})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ToolMove, HairOil, ToolChoice{HairSalon::kHairOilFlag, 2, -1})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ToolMove, Comb, ToolChoice{HairSalon::kCombFlag, 2, 4})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ToolMove, Dryer, ToolChoice{HairSalon::kDryerFlag, 2, 5})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ToolMove, Scissors, ToolChoice{HairSalon::kScissorFlag, 3, -1})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ToolMove, Trimmer, ToolChoice{HairSalon::kTrimmerFlag, 3, 7})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ToolMove, Razor, ToolChoice{HairSalon::kRazorFlag, 3, 11})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ToolMove, Straightener, ToolChoice{HairSalon::kStraightFlag, 4, -1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ToolMove, Curler, ToolChoice{HairSalon::kCurlFlag, 4, 9})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ToolMove, SoftCurler, ToolChoice{HairSalon::kSoftCurlFlag, 4, 10})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ToolMove, ShampooOverFullBatches, ToolChoice{HairSalon::kShampooFlag, 1, -1}, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ToolMove, ShowerOverFullBatches, ToolChoice{HairSalon::kShowerFlag, 1, 2}, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ToolMove, TowelOverFullBatches, ToolChoice{HairSalon::kTowelFlag, 1, 1}, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ToolMove, Colour, ToolChoice{HairSalon::kColorFlag, 5, -1})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
