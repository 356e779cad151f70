// Headless runs go as fast as the machine: every drawn frame must be finished before the next one starts,
// or frames pile up inside the software GL driver and a long run grows without bound.
#include <sys/resource.h>

#include "RunnerFixture.h"
#include "Script.h"

using runner_test::RunResult;

namespace {

class HeadlessMemory : public runner_test::RunnerTest {
protected:
    // The largest peak resident size of any program this test has run so far, in MB.
    static double childrenPeakMb() {
        rusage u{};
        getrusage(RUSAGE_CHILDREN, &u);
        return double(u.ru_maxrss) / 1024.0;
    }
};

TEST_F(HeadlessMemory, PeakResidentMemoryDoesNotGrowWithTheLengthOfTheRun) {
    // The sanitizer's quarantine of freed memory would grow with the run too: kept small, it fills at once.
    envPrefix = "ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=8 ";
    struct Case {
        const char* script;
        std::vector<std::string> options;
    } cases[] = {
        {"wait 2\n", {"--draw-all"}},     // 120 frames, every one drawn
        {"wait 40\n", {"--draw-all"}},    // 2400
        {"wait 120\n", {}},               // 7200 frames, one in six drawn
    };
    const RunResult first = runScript(cases[0].script, cases[0].options);
    ASSERT_EQ(first.status, 0) << first.err;
    const double shortRun = childrenPeakMb();
    for (size_t i = 1; i < std::size(cases); ++i) {
        const RunResult r = runScript(cases[i].script, cases[i].options);
        ASSERT_EQ(r.status, 0) << r.err;
        // The peak so far is the longer run's, if it grew at all.
        EXPECT_LT(childrenPeakMb(), shortRun + 48) << cases[i].script << " after a short run of " << shortRun << " MB";
    }
}

// A script is checked whole before the game starts, then parsed again as it runs: the longest script there
// may be costs about its text, not hundreds of bytes a line held for the whole run.
TEST_F(HeadlessMemory, ALongScriptCostsItsTextNotItsCommands) {
    envPrefix = "ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=8 ";
    const RunResult first = runScript("frames 0\n");
    ASSERT_EQ(first.status, 0) << first.err;
    const double shortRun = childrenPeakMb();
    std::string longest;
    while (longest.size() + 9 <= desktop::kMaxScriptBytes) longest += "frames 0\n";  // 1.9 million commands
    const RunResult r = runScript(longest);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_LT(childrenPeakMb(), shortRun + 64) << "after a short run of " << shortRun << " MB";
}

}  // namespace
