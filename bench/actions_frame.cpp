// One frame of timers and actions for 2,000 nodes, each running a sequence of eased moves.
#include <benchmark/benchmark.h>

#include "core/Action.h"
#include "core/Director.h"
#include "core/Node.h"
#include "core/Scene.h"

using namespace engine;

static void BM_ActionsFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Director& d = Director::instance();
    d.reset();
    auto owned = Scene::create();
    // The raw pointer is taken before the move, since ownership goes to the director and the nodes
    // are added afterwards.
    Scene* scene = owned.get();
    d.runWithScene(std::move(owned));
    d.applyPendingScene();
    for (int i = 0; i < count; ++i) {
        Node* n = scene->addChild(Node::create());
        n->setPosition(static_cast<float>(i % 768), static_cast<float>(i % 1024));
        // One round lasts 0.3 + 0.5 + 0.4 = 1.2 seconds, 72 frames; repeating it keeps the nodes
        // moving however long the timing runs.
        n->runAction(RepeatForever::create(Sequence::create(
            EaseBackOut::create(MoveTo::create(0.3f, {100, 200})), EaseInOut::create(MoveBy::create(0.5f, {-50, 20}), 2.0f),
            EaseSineInOut::create(MoveTo::create(0.4f, {static_cast<float>(i % 300), 10})))));
        // One node in ten also carries a timer: 200 of 2,000, each due about every 15 frames.
        if (i % 10 == 0) n->schedule("tick", [](float) {}, 0.25f);
    }
    // An untimed first frame, so that first-step work stays out of the measurement.
    d.mainLoop(1.0f / 60);
    for (auto _ : state) d.mainLoop(1.0f / 60);
    // Seconds per node per frame, shown in ns.
    state.counters["per_node"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    d.reset();
}
BENCHMARK(BM_ActionsFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
