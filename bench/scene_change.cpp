// A scene change as a player sees it: from the activity select into a scene (the tile's 1.5 s wait included,
// as the game plays it), every frame drawn and finished. The figure is the worst of the first frames of the
// new scene against the median of its steady frames, measured in the same run; the scene is entered and
// left again for several rounds (the cache's purges between), and the worst round counts.
//
// A category opening in the studio and the wardrobe likewise: from the category's tap, through its thumbnails
// dropping in, to an item's tap and what it puts on the character; the worst of those frames against the
// scene's median frame over the same time, every category in turn (each a round), the worst counts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ActivityScenes.h"
#include "HairSalon.h"
#include "HelloWorldScene.h"
#include "Level_screen.h"
#include "Make_up.h"
#include "Spa_View.h"
#include "core/Director.h"
#include "input/Menu.h"
#include "input/MenuItem.h"
#include "ThumbnailColumn.h"

#include "FrameBench.h"

namespace {

using namespace engine;
using frame_bench::median;
using frame_bench::timed;
using Factory = std::unique_ptr<Scene> (*)();
constexpr int kRounds = 4;
constexpr int kFirstFrames = 10;   // the change's own frames: the new scene's first frames
constexpr int kSteadyFrames = 60;  // then its steady ones

void BM_SceneChangeWorstFrame(benchmark::State& state, Factory make, void (*tileTap)()) {
    frame_bench::SceneWindow w;
    if (!w.open()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    frame_bench::quietEngine();
    auto& director = Director::instance();
    director.setRenderer(w.renderer.get());
    auto frame = [&] {
        return timed([&] {
            w.renderer->beginFrame();
            director.mainLoop(frame_bench::kFrame);
            w.sync();
        });
    };
    auto play = [&](int n) {
        for (int i = 0; i < n; ++i) frame();
    };
    for (auto _ : state) {
        double worstRatio = 0, worstMs = 0, medianMs = 0;
        for (int round = 0; round < kRounds; ++round) {
            director.replaceScene(Level_screen::scene());
            play(150);  // the select settles; the scene before it is gone
            tileTap();  // what the tile's tap asks for ahead
            play(90);   // the tile's wait
            // Made in a frame of the select, as its timer does, and switched to at the next frame's start.
            std::vector<double> first, steady;
            first.push_back(timed([&] { director.replaceScene(make()); }) + frame());
            for (int i = 1; i < kFirstFrames; ++i) first.push_back(frame());
            for (int i = 0; i < kSteadyFrames; ++i) steady.push_back(frame());
            const double worst = *std::max_element(first.begin(), first.end()), med = median(steady);
            if (med > 0 && worst / med > worstRatio) {
                worstRatio = worst / med;
                worstMs = worst;
                medianMs = med;
            }
        }
        state.SetIterationTime(worstMs / 1000);
        state.counters["ratio"] = worstRatio;
        state.counters["worst_ms"] = worstMs;
        state.counters["median_ms"] = medianMs;
        state.counters["rounds"] = kRounds;
    }
}

// `open(layer, k)` taps category k, `item(layer, k)` an item of it once its thumbnails are in.
template <class Layer>
void categoryOpenWorstFrame(benchmark::State& state, std::unique_ptr<Scene> (*make)(), void (*tileTap)(),
                               int categories, void (*open)(Layer&, int), void (*item)(Layer&, int)) {
    frame_bench::SceneWindow w;
    if (!w.open()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    frame_bench::quietEngine();
    auto& director = Director::instance();
    director.setRenderer(w.renderer.get());
    auto frame = [&] {
        return timed([&] {
            w.renderer->beginFrame();
            director.mainLoop(frame_bench::kFrame);
            w.sync();
        });
    };
    for (auto _ : state) {
        // Entered as a player enters it, settled.
        director.replaceScene(Level_screen::scene());
        for (int i = 0; i < 150; ++i) frame();
        tileTap();
        for (int i = 0; i < 90; ++i) frame();
        director.replaceScene(make());
        for (int i = 0; i < 240; ++i) frame();
        Layer& layer = *static_cast<Layer*>(director.runningScene()->childAt(0));
        double worstRatio = 0, worstMs = 0, medianMs = 0;
        for (int k = 1; k <= categories; ++k) {
            std::vector<double> changed, all;
            auto play = [&](int n, bool counts) {
                for (int i = 0; i < n; ++i) {
                    all.push_back(frame());
                    if (counts && i < kFirstFrames) changed.push_back(all.back());
                }
            };
            open(layer, k);
            play(72, true);  // the thumbnails' drop
            item(layer, k);
            play(150, true);  // its sparkle and compliment
            const double worst = *std::max_element(changed.begin(), changed.end()), med = median(all);
            if (med > 0 && worst / med > worstRatio) {
                worstRatio = worst / med;
                worstMs = worst;
                medianMs = med;
            }
        }
        state.SetIterationTime(worstMs / 1000);
        state.counters["ratio"] = worstRatio;
        state.counters["worst_ms"] = worstMs;
        state.counters["median_ms"] = medianMs;
        state.counters["rounds"] = categories;
    }
}

void openStudioCategory(Make_up& m, int c) { m.openCategory(c); }
void tapStudioItem(Make_up& m, int c) { m.itemTap(c, 3); }
void openWardrobeCategory(HelloWorldScene& d, int k) { d.changeitem(d.categoryMenu(k)->items().front()); }
void tapWardrobeItem(HelloWorldScene& d, int) { d.changesprite(d.thumbnails().item(3)); }

void studioCategories(benchmark::State& s) {
    categoryOpenWorstFrame<Make_up>(s, &Make_up::scene, &preloadMakeupScene, Make_up::kCategories, &openStudioCategory,
                                    &tapStudioItem);
}
void wardrobeCategories(benchmark::State& s) {
    categoryOpenWorstFrame<HelloWorldScene>(s, &HelloWorldScene::scene, &preloadDressUpScene,
                                            HelloWorldScene::kCategories, &openWardrobeCategory, &tapWardrobeItem);
}
void BM_CategoryOpenWorstFrame(benchmark::State& state, void (*run)(benchmark::State&)) { run(state); }
BENCHMARK_CAPTURE(BM_CategoryOpenWorstFrame, Makeup, &studioCategories)->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CategoryOpenWorstFrame, DressUp, &wardrobeCategories)->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

#define SCENE_CHANGE(name, factory, tileTap)                                                    \
    BENCHMARK_CAPTURE(BM_SceneChangeWorstFrame, name, factory, tileTap)->Iterations(1)->UseManualTime() \
        ->Unit(benchmark::kMillisecond)
SCENE_CHANGE(HairSalon, &HairSalon::scene, &preloadHairSalonScene);
SCENE_CHANGE(Spa, &Spa_View::scene, &preloadSpaScene);
SCENE_CHANGE(Makeup, &Make_up::scene, &preloadMakeupScene);
SCENE_CHANGE(DressUp, &HelloWorldScene::scene, &preloadDressUpScene);

}  // namespace

BENCHMARK_MAIN();
