// The built-in tour as `make run` plays it without a display, in a process of its own: its peak resident
// memory against the decoded size of the pictures it shows (whole, and above a bare program that opens the
// same renderer), and its worst frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ChildProcess.h"

namespace {

// A number field of the last trace line of event `ev`, or -1.
double traceField(const std::string& file, const std::string& ev, const std::string& key) {
    std::ifstream in(file);
    std::string line, last;
    while (std::getline(in, line))
        if (line.find("\"ev\":\"" + ev + "\"") != std::string::npos) last = line;
    const size_t at = last.find("\"" + key + "\":");
    return at == std::string::npos ? -1 : std::atof(last.c_str() + at + key.size() + 3);
}

using child_process::peakResident;

void BM_TourMemoryAndWorstFrame(benchmark::State& state) {
    const std::string game = std::string(VP_BINARY_DIR) + "/velvet-parlor";
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vp-tour-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string trace = (dir / "trace.jsonl").string();
    for (auto _ : state) {
        const double peak = peakResident({game, "--headless", "--tour", (dir / "shots").string(), "--trace", trace,
                                          "--data-dir", (dir / "data").string()});
        // The same program with nothing to play: libraries, the GL driver, the splash.
        const double launch = peakResident({game, "--headless", "--data-dir", (dir / "data").string()});
        // A bare SDL program that opens the same renderer: what the libraries and the GL driver hold.
        const double floor = peakResident({std::string(VP_BINARY_DIR) + "/bench/bare_renderer"});
        const double shown = traceField(trace, "pictures", "shown_bytes");
        if (peak < 0 || launch < 0 || floor < 0 || shown <= 0) {
            state.SkipWithError("the tour did not run to its end");
            break;
        }
        state.counters["peak_rss_mib"] = peak / 1048576;
        state.counters["launch_rss_mib"] = launch / 1048576;
        state.counters["shown_decoded_mib"] = shown / 1048576;
        state.counters["ratio"] = peak / shown;
        state.counters["above_launch_ratio"] = (peak - launch) / shown;
        state.counters["floor_rss_mib"] = floor / 1048576;
        state.counters["above_floor_ratio"] = (peak - floor) / shown;
        state.counters["pictures_shown"] = traceField(trace, "pictures", "shown");
        state.counters["worst_frame_ms"] = traceField(trace, "frame_times", "worst_ms");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TourMemoryAndWorstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
