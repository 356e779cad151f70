// The removals of the washing tools: one towel move wiping k bubbles, timed with the destruction of what
// it removed at the end of the frame. Goal: linear in k, the same cost a bubble whether k is 250 or
// 20,000 and whether the rest of the batch holds nothing or fills it to its bound.
#include <benchmark/benchmark.h>

#include <chrono>

#include "HairSalon.h"
#include "core/Director.h"
#include "render/Sprite.h"
#include "render/SpriteBatchNode.h"

#include "SalonBench.h"

namespace {

using namespace engine;

using salon_bench::along;

// Arguments: k bubbles lathered under the towel on the fringe, and with `fullBatch` the rest of the batch
// up to its bound lathered out of the towel's reach, at the tip of the long left strand.
void BM_TowelWipe(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    const bool fullBatch = state.range(1) != 0;
    HairSalon* salon = salon_bench::openSalon();
    const Vec2 fringe{330, 700};
    const Vec2 away = along(salon->frontStrand(0), 0.8f);
    if (fullBatch)
        for (int i = 0; i < HairSalon::kMaxBubblesOrDrops - k; ++i) salon->Shampoo_Method(away);
    salon->touchBegan(fringe);
    size_t removed = 0;
    for (auto _ : state) {
        for (int i = 0; i < k; ++i) salon->Shampoo_Method(fringe + Vec2{static_cast<float>(i % 7), 0});
        const size_t before = salon->bubbles()->childCount();
        const auto t0 = std::chrono::steady_clock::now();
        salon->Towel_Method(fringe);
        Director::instance().releasePending();
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        removed += before - salon->bubbles()->childCount();
    }
    state.counters["wiped"] = double(removed) / double(state.iterations());
    state.counters["ns_per_bubble"] =
        benchmark::Counter(double(removed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["batch"] = double(salon->bubbles()->childCount() + k);
    Director::instance().reset();
}
BENCHMARK(BM_TowelWipe)
    ->ArgNames({"k", "full"})
    ->ArgsProduct({{250, 500, 1000, 5000, 20000}, {0}})
    ->ArgsProduct({{250, 500, 1000, 5000}, {1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
