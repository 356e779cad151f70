// The front end's busiest frame: the activity select with its four tiles and their pictures, as the director
// draws it, against a replay of that frame's quads.
#include <benchmark/benchmark.h>

#include <memory>

#include "Level_screen.h"
#include "core/Director.h"
#include "core/Log.h"
#include "core/Trace.h"
#include "media/AudioEngine.h"
#include "media/RecordingAudioBackend.h"

#include "FrameBench.h"

namespace {

using namespace engine;
using namespace frame_bench;

void BM_ActivitySelectFrameAgainstRawBaseline(benchmark::State& state) {
    SceneWindow w;
    if (!w.open()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    quietEngine();
    Director::instance().replaceScene(Level_screen::scene());
    for (int i = 0; i < 120; ++i) Director::instance().mainLoop(1.0f / 60.0f);  // the tiles have flown in
    compareDirectorWithRaw(state, w, 300);
}
BENCHMARK(BM_ActivitySelectFrameAgainstRawBaseline)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
