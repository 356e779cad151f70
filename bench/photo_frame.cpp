// A photo as a player takes it: the menu bar's share tap in the makeup studio, every frame drawn, presented
// and finished. A round's figure is the worst of the tap's frame and the few after it (the read-back, the
// report) against the median of the studio's steady frames that follow, in the same run. The photo is
// reported once written, as in a window, so the PNG's encoding on its own thread is not waited for.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ActivityScenes.h"
#include "Level_screen.h"
#include "Make_up.h"
#include "core/Director.h"
#include "platform/Platform.h"
#include "render/PhotoWriter.h"

#include "FrameBench.h"

namespace {

using namespace engine;
using frame_bench::median;
using frame_bench::timed;

constexpr int kRounds = 9;
constexpr int kPhotoFrames = 8;    // the tap's frame and those after it
constexpr int kSteadyFrames = 60;  // then the studio's steady ones

void BM_PhotoTapWorstFrame(benchmark::State& state) {
    frame_bench::SceneWindow w;
    if (!w.open()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    frame_bench::quietEngine();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vp-photo-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    platform::setWritableDir(dir.string());
    Director::instance().setRenderer(w.renderer.get());
    PhotoWriter::instance().setReportWhenWritten(true);
    auto frame = [&] {
        return timed([&] {
            w.renderer->beginFrame();
            Director::instance().mainLoop(frame_bench::kFrame);
            w.sync();
        });
    };
    for (auto _ : state) {
        Director::instance().replaceScene(Level_screen::scene());
        for (int i = 0; i < 90; ++i) frame();
        preloadMakeupScene();
        Director::instance().replaceScene(Make_up::scene());
        for (int i = 0; i < 240; ++i) frame();  // entered and settled
        auto& studio = *static_cast<Make_up*>(Director::instance().runningScene()->childAt(0));
        struct Round {
            double ratio, worstMs, medianMs, tapMs, shareMs;
        };
        std::vector<Round> rounds;
        for (int round = 0; round < kRounds; ++round) {
            std::vector<double> photo, steady;
            // Delivered at the frame's start, as a touch is.
            const double share = timed([&] { studio.menuBar().shareTap(); });
            photo.push_back(share + frame());
            for (int i = 1; i < kPhotoFrames; ++i) photo.push_back(frame());
            for (int i = 0; i < kSteadyFrames; ++i) steady.push_back(frame());
            PhotoWriter::instance().finish();  // the next round starts with none being written
            const double worst = *std::max_element(photo.begin(), photo.end()), med = median(steady);
            if (med > 0) rounds.push_back({worst / med, worst, med, photo.front(), share});
        }
        std::sort(rounds.begin(), rounds.end(), [](const Round& a, const Round& b) { return a.ratio < b.ratio; });
        const Round& mid = rounds[rounds.size() / 2];
        state.SetIterationTime(mid.worstMs / 1000);
        state.counters["ratio"] = mid.ratio;
        state.counters["worst_ms"] = mid.worstMs;
        state.counters["median_ms"] = mid.medianMs;
        state.counters["tap_frame_ms"] = mid.tapMs;
        state.counters["share_tap_ms"] = mid.shareMs;  // the tap's own work: the photo drawn, not waited for
        state.counters["worst_round_ratio"] = rounds.back().ratio;
        state.counters["rounds"] = double(rounds.size());
    }
    PhotoWriter::instance().finish();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PhotoTapWorstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
