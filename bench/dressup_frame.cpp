// The dress-up wardrobe's heaviest frame: the whole girl wearing an item of every category, the column of
// eight category buttons, ten thumbnails of an open category and a sparkle running over the figure. The
// director's whole frame (timers, actions, the sparkle, drawing) must stay within 1.15 times the same quads
// submitted straight to SDL_RenderGeometry.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "GameState.h"
#include "HelloWorldScene.h"
#include "ThumbnailColumn.h"
#include "core/Director.h"
#include "core/Log.h"
#include "core/Trace.h"
#include "input/Menu.h"
#include "media/AudioEngine.h"
#include "media/ParticleSystem.h"
#include "media/RecordingAudioBackend.h"
#include "render/SdlRenderer.h"

#include "FrameBench.h"

namespace {

using namespace engine;
using namespace frame_bench;
constexpr int kFrames = 300;

// The wardrobe settled, dressed in item 3 of everything, the dresses open and a sparkle that keeps going.
HelloWorldScene* openDressedWardrobe() {
    quietEngine();
    for (int32_t* v : {&game::Hair_var, &game::EyeLense_var, &game::EyeBrow_var, &game::EyeLiner_var,
                       &game::EyeLash_var, &game::EyeGloss_var, &game::blush_var, &game::LipStick_var,
                       &game::EarRing_var, &game::Hair_bow_global, &game::Dress_var, &game::Nackless_var,
                       &game::Breaclet_var, &game::Goagals_var, &game::Purse_var, &game::Sandel_var})
        *v = 3;
    Director::instance().replaceScene(HelloWorldScene::scene());
    frames(1);
    auto* scene = dynamic_cast<HelloWorldScene*>(Director::instance().runningScene()->childAt(0));
    frames(150);
    scene->changeitem(scene->categoryMenu(HelloWorldScene::kDresses)->items().front());
    frames(70);
    scene->changesprite(scene->thumbnails().item(3));
    scene->lastBurst()->stopAllActions();  // no end: it stays at its full count
    scene->lastBurst()->setDuration(ParticleSystem::kDurationInfinity);
    frames(90);  // the sparkle at its full count
    return scene;
}

// The makeover this benchmark dressed is taken off again with the scene.
struct Window : SceneWindow {
    ~Window() { game::resetMakeover(); }
};

void BM_DressedFrameAgainstRawBaseline(benchmark::State& state) {
    Window w;
    if (!w.open()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    HelloWorldScene* scene = openDressedWardrobe();
    if (!scene->thumbnails().isOpen() || !scene->lastBurst()) {
        state.SkipWithError("wardrobe not dressed");
        return;
    }
    compareDirectorWithRaw(state, w, kFrames);
    state.counters["particles"] = scene->lastBurst()->particleCount();
}
BENCHMARK(BM_DressedFrameAgainstRawBaseline)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
