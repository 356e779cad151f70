// What recording costs a window's frame: one finger move and the frame's length, written out as the file
// grows (to /dev/null, so the disk is not what is measured). Goal: at most 2 microseconds a frame.
#include <benchmark/benchmark.h>

#include "Recorder.h"

namespace {

void BM_RecordAFrameWithAMove(benchmark::State& state) {
    desktop::Recorder rec;
    std::string why;
    if (!rec.open("/dev/null", why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    rec.start(1, "en", 768, 1024);
    float x = 100;
    for (auto _ : state) {
        rec.touch(desktop::Recorder::Touch::Move, 0, {x, 512.25f});
        rec.frame(0.0166731f);
        x = x > 700 ? 100 : x + 1.5f;
    }
}
BENCHMARK(BM_RecordAFrameWithAMove);

void BM_RecordAnIdleFrame(benchmark::State& state) {
    desktop::Recorder rec;
    std::string why;
    if (!rec.open("/dev/null", why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) rec.frame(0.0166731f);
}
BENCHMARK(BM_RecordAnIdleFrame);

}  // namespace

BENCHMARK_MAIN();
