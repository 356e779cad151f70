// Random play's memory is flat with its length: the peak resident memory of a headless monkey of 20,000
// events against one of 80,000 (the same seed: the long run begins with the short one's events), both at
// once, each in a process of its own. On a small surface, so the software GL's drawing does not make the
// long run take many minutes; the pictures are decoded and held at their full size whatever the surface.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ChildProcess.h"

namespace {

void BM_MonkeyPeakFlat(benchmark::State& state) {
    const std::string game = std::string(VP_BINARY_DIR) + "/velvet-parlor";
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vp-monkey-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const auto monkey = [&](const char* events) {
        return child_process::start({game, "--headless", "--monkey", events, "--seed", "1", "--surface", "192x256",
                                     "--data-dir", (dir / events).string()});
    };
    for (auto _ : state) {
        const pid_t shortRun = monkey("20000"), longRun = monkey("80000");
        const double peakShort = child_process::peakResident(shortRun), peakLong = child_process::peakResident(longRun);
        if (peakShort <= 0 || peakLong <= 0) {
            state.SkipWithError("a monkey run failed");
            break;
        }
        state.counters["peak_short_mib"] = peakShort / 1048576;
        state.counters["peak_long_mib"] = peakLong / 1048576;
        state.counters["ratio"] = peakLong / peakShort;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MonkeyPeakFlat)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
