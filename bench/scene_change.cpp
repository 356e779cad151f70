// A scene change as a player sees it: from the activity select into a scene (the tile's 1.5 s wait included,
// as the game plays it), every frame drawn, presented and finished. A round's frames are the new scene's first
// frames, each against the median of its steady frames that follow, in the same run; every round is a run's
// first visit (the cache holds only what the select shows when its tile is tapped).
//
// A category opening in the studio and the wardrobe likewise: from the category's tap (its own work counted
// in the frame it lands in), through its thumbnails dropping in, to an item's tap and what it puts on the
// character; those frames against the scene's median frame over the same time. Each visit to the scene (a
// first one each time) opens every category once.
//
// Every round of a change plays the same frames on the virtual clock, so the change's figure is its worst
// frame taken at its median over the rounds: work the game does in that frame shows in every round, while a
// shared machine's pause of another process lands on a random frame of one round and does not count. The
// worst single frame of any round is shown beside it, and so is each change's median round.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "ActivityScenes.h"
#include "HairSalon.h"
#include "HelloWorldScene.h"
#include "Level_screen.h"
#include "Make_up.h"
#include "Spa_View.h"
#include "core/Director.h"
#include "render/TextureCache.h"
#include "input/Menu.h"
#include "input/MenuItem.h"
#include "ThumbnailColumn.h"

#include "FrameBench.h"

namespace {

using namespace engine;
using frame_bench::median;
using frame_bench::timed;
using Factory = std::unique_ptr<Scene> (*)();
constexpr int kRounds = 7;  // scene entries
constexpr int kVisits = 5;  // of the studio or the wardrobe, each opening every category
constexpr int kFirstFrames = 10;   // the change's own frames: the new scene's first frames
constexpr int kSteadyFrames = 60;  // then its steady ones

// The director's frames in an offscreen window, each drawn, presented and finished, and timed; the worst
// ratio of a change's frames to the scene's median frame over the rounds.
class TimedFrames {
public:
    bool open(benchmark::State& state) {
        if (!w_.open()) {
            state.SkipWithError("no offscreen renderer");
            return false;
        }
        frame_bench::quietEngine();
        Director::instance().setRenderer(w_.renderer.get());
        return true;
    }
    double frame() {
        return timed([&] {
            w_.renderer->beginFrame();
            Director::instance().mainLoop(frame_bench::kFrame);
            w_.sync();
        });
    }
    void play(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // From the settled activity select, with what the tile's tap asks for ahead and the tile's wait, up to
    // the frame of the select in which the timer makes the scene.
    void toTileTimer(void (*tileTap)()) {
        Director::instance().replaceScene(Level_screen::scene());
        play(150);  // the select settles; the scene before it is gone
        TextureCache::instance().removeUnused();  // as in a fresh run: every round is a first visit
        tileTap();
        play(90);
    }
    // One round of change `key`: its frames and the scene's steady ones.
    void round(int key, const std::vector<double>& changed, const std::vector<double>& steady) {
        const double med = median(steady);
        if (med > 0) rounds_[key].push_back({changed, med});
    }
    // The worst change counts: its worst frame at its median over the rounds.
    void report(benchmark::State& state) const {
        double figure = 0, worstMs = 0, medianMs = 0, worstRound = 0, medianRound = 0;
        int n = 0;
        for (const auto& [key, list] : rounds_) {
            std::vector<double> meds, worsts;
            for (const Round& r : list) {
                meds.push_back(r.medianMs);
                const double w = *std::max_element(r.frames.begin(), r.frames.end()) / r.medianMs;
                worsts.push_back(w);
                worstRound = std::max(worstRound, w);
            }
            medianRound = std::max(medianRound, median(worsts));
            for (size_t i = 0; i < list.front().frames.size(); ++i) {
                std::vector<double> ratios, ms;
                for (const Round& r : list) {
                    ratios.push_back(r.frames[i] / r.medianMs);
                    ms.push_back(r.frames[i]);
                }
                if (median(ratios) > figure) {
                    figure = median(ratios);
                    worstMs = median(ms);
                    medianMs = median(meds);
                }
            }
            n += int(list.size());
        }
        state.SetIterationTime(worstMs / 1000);
        state.counters["ratio"] = figure;
        state.counters["worst_ms"] = worstMs;
        state.counters["median_ms"] = medianMs;
        state.counters["worst_round_ratio"] = worstRound;
        state.counters["median_round_ratio"] = medianRound;
        state.counters["rounds"] = n;
    }

private:
    struct Round {
        std::vector<double> frames;  // ms
        double medianMs;
    };
    frame_bench::SceneWindow w_;
    std::map<int, std::vector<Round>> rounds_;
};

void BM_SceneChangeWorstFrame(benchmark::State& state, Factory make, void (*tileTap)()) {
    TimedFrames f;
    if (!f.open(state)) return;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            f.toTileTimer(tileTap);
            // Made in a frame of the select, as its timer does, and switched to at the next frame's start.
            std::vector<double> first, steady;
            first.push_back(timed([&] { Director::instance().replaceScene(make()); }) + f.frame());
            for (int i = 1; i < kFirstFrames; ++i) first.push_back(f.frame());
            for (int i = 0; i < kSteadyFrames; ++i) steady.push_back(f.frame());
            f.round(0, first, steady);
        }
        f.report(state);
    }
}

// `open(layer, k)` taps category k, `item(layer, k)` an item of it once its thumbnails are in.
template <class Layer>
void categoryOpenWorstFrame(benchmark::State& state, Factory make, void (*tileTap)(), int categories,
                            void (*open)(Layer&, int), void (*item)(Layer&, int)) {
    TimedFrames f;
    if (!f.open(state)) return;
    for (auto _ : state) {
        for (int visit = 0; visit < kVisits; ++visit) {
            f.toTileTimer(tileTap);
            Director::instance().replaceScene(make());
            f.play(240);  // entered and settled
            Layer& layer = *static_cast<Layer*>(Director::instance().runningScene()->childAt(0));
            for (int k = 1; k <= categories; ++k) {
                std::vector<double> changed, all;
                // The tap's own work counts in the frame it is delivered in, as a touch's is.
                auto play = [&](double tapMs, int n) {
                    for (int i = 0; i < n; ++i) {
                        all.push_back((i == 0 ? tapMs : 0) + f.frame());
                        if (i < kFirstFrames) changed.push_back(all.back());
                    }
                };
                play(timed([&] { open(layer, k); }), 72);  // the thumbnails' drop
                play(timed([&] { item(layer, k); }), 150);  // its sparkle and compliment
                f.round(k, changed, all);
            }
        }
        f.report(state);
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
