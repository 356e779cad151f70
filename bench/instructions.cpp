// The performance gate: instructions counted by callgrind while the game plays a fixed headless script of
// each scene (bench/instructions/NAME.script, between its marks "gate: begin" and "gate: end"), against the
// figures of the last landed main in bench/instructions.txt. Counts do not follow the machine's load as
// times do, so a change that costs 10% more in a scene shows as over its goal.
//
// Every frame is drawn (--draw-all), but Mesa is told to draw nothing (GALLIUM_NOOP): the GL calls and their
// state work are counted, the software rasteriser, which stands in for a GPU and would be 98% of the count,
// is not. The no-op driver runs without Mesa's threaded context (GALLIUM_THREAD=0): that context cannot take
// client-memory vertex arrays, yet the no-op driver says it can, so it took SDL's vertex buffer for one of its
// own buffers and wrote its bookkeeping past the end (the salon's run died of the damaged heap). Each thread
// is counted on its own (a mark ends the part of every thread), and a thread that never runs the program's
// own code is left out: that is the sound mixer's, which the dummy sound device runs on the wall clock, so
// its share grew with the machine's load. Everything else the process does (the engine, the game, SDL, Mesa's
// state work, decoding, the worker threads) is counted.
//
// VP_BLESS_INSTRUCTIONS=1 (`make bench-bless-instructions`) writes the figures measured as the new ones.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kScenes[] = {"frontend", "salon", "spa", "makeup", "dressup"};
constexpr int kParallel = 3;  // valgrind runs one thread at a time: a few scenes at once, not all cores

const fs::path kSource = fs::path(VP_RESOURCES).parent_path();
const fs::path kFigures = kSource / "bench" / "instructions.txt";

struct Count {
    double total = -1;    // every counted thread, between the marks
    double program = 0;   // of which in the program itself (engine and game code)
    double leftOut = 0;   // threads that never ran the program's code (the mixer), not in `total`
    std::string error;
};

// Totals of one callgrind file (one thread of one part): its summary and the self cost in `object`.
struct ThreadPart {
    double summary = 0, inObject = 0;
};

ThreadPart readThreadPart(const fs::path& file, const std::string& object) {
    ThreadPart out;
    std::ifstream in(file);
    std::string line, ob;
    bool callCost = false;  // the line after "calls=" is a call's inclusive cost, not self cost
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (line.rfind("summary:", 0) == 0) out.summary = std::atof(line.c_str() + 8);
        else if (line.rfind("ob=", 0) == 0) ob = line.substr(3);
        else if (line.rfind("calls=", 0) == 0) callCost = true;
        else if ((line[0] >= '0' && line[0] <= '9') || line[0] == '+' || line[0] == '-') {
            if (!callCost && ob == object) {
                const size_t sp = line.find(' ');
                if (sp != std::string::npos) out.inObject += std::atof(line.c_str() + sp + 1);
            }
            callCost = false;
        }
    }
    return out;
}

// The trigger line of a part: "desc: Trigger: dump gate: end" for the part the marks enclose.
bool endsAtGateEnd(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    for (int i = 0; i < 40 && std::getline(in, line); ++i)
        if (line.rfind("desc: Trigger:", 0) == 0) return line == "desc: Trigger: dump gate: end";
    return false;
}

pid_t startScene(const std::string& scene, const fs::path& dir) {
    const fs::path script = kSource / "bench" / "instructions" / (scene + ".script");
    const std::string game = std::string(VP_BINARY_DIR) + "/velvet-parlor";
    const std::vector<std::string> args = {
        "timeout", "900", "valgrind", "--tool=callgrind", "--separate-threads=yes", "--compress-strings=no",
        "--compress-pos=no", "--callgrind-out-file=" + (dir / (scene + ".cg.%p")).string(), game, "--headless",
        "--draw-all", "--script", script.string(), "--data-dir", (dir / (scene + "-data")).string()};
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("GALLIUM_NOOP", "1", 1);
        setenv("GALLIUM_THREAD", "0", 1);
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);  // a warm cache would count differently
        setenv("LP_NUM_THREADS", "0", 1);
        const std::string log = (dir / (scene + ".log")).string();
        if (!freopen("/dev/null", "w", stdout) || !freopen(log.c_str(), "w", stderr)) _exit(127);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

Count collect(const std::string& scene, const fs::path& dir, int status) {
    Count c;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        c.error = scene + ": the run failed (status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) +
                  "; see " + (dir / (scene + ".log")).string() + ")";
        return c;
    }
    const std::string game = fs::weakly_canonical(std::string(VP_BINARY_DIR) + "/velvet-parlor").string();
    double total = 0, program = 0, leftOut = 0;
    bool found = false;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(scene + ".cg.", 0) != 0 || !endsAtGateEnd(e.path())) continue;
        const ThreadPart t = readThreadPart(e.path(), game);
        found = true;
        if (t.inObject <= 0) {  // the mixer: SDL's and SDL_mixer's code only
            leftOut += t.summary;
            continue;
        }
        total += t.summary;
        program += t.inObject;
    }
    if (!found) c.error = scene + ": no part ends at \"mark gate: end\"";
    else c.total = total, c.program = program, c.leftOut = leftOut;
    return c;
}

std::map<std::string, Count>& counts() {
    static std::map<std::string, Count> all;
    return all;
}

// Every scene once, a few at a time.
void measureAll() {
    const fs::path dir = fs::temp_directory_path() / ("vp-instructions-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::map<pid_t, std::string> running;
    size_t next = 0;
    const size_t n = sizeof kScenes / sizeof kScenes[0];
    while (next < n || !running.empty()) {
        while (next < n && running.size() < kParallel) {
            const pid_t pid = startScene(kScenes[next], dir);
            if (pid > 0) running[pid] = kScenes[next];
            else counts()[kScenes[next]].error = "cannot start valgrind";
            ++next;
        }
        int status = 0;
        const pid_t done = wait(&status);
        if (done < 0) break;
        auto it = running.find(done);
        if (it == running.end()) continue;
        counts()[it->second] = collect(it->second, dir, status);
        running.erase(it);
    }
    if (!std::getenv("VP_KEEP_PROFILES")) fs::remove_all(dir);
    else std::fprintf(stderr, "profiles kept in %s\n", dir.c_str());
}

// "scene instructions" lines; '#' starts a comment.
std::map<std::string, double> readFigures() {
    std::map<std::string, double> out;
    std::ifstream in(kFigures);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string scene;
        double ir = 0;
        if (words >> scene >> ir) out[scene] = ir;
    }
    return out;
}

bool writeFigures() {
    std::ostringstream text;
    text << "# Instructions of each scene's script (bench/instructions.cpp) on the last landed main.\n"
            "# Written by `make bench-bless-instructions`; scene, instructions, of which in the program.\n";
    for (const char* s : kScenes) {
        const Count& c = counts()[s];
        if (c.total < 0) return false;
        text << s << " " << std::fixed << static_cast<long long>(c.total) << " " << static_cast<long long>(c.program) << "\n";
    }
    std::ofstream out(kFigures);
    out << text.str();
    return bool(out.flush());
}

void BM_Instructions(benchmark::State& state, const char* scene) {
    static const std::map<std::string, double> figures = readFigures();
    for (auto _ : state) {
        const Count& c = counts()[scene];
        if (c.total < 0) {
            state.SkipWithError(c.error.c_str());
            break;
        }
        state.counters["mir"] = c.total / 1e6;
        state.counters["program_mir"] = c.program / 1e6;
        state.counters["left_out_mir"] = c.leftOut / 1e6;
        const auto main = figures.find(scene);
        if (main == figures.end() || main->second <= 0) {
            state.SkipWithError("no figure of main in bench/instructions.txt (make bench-bless-instructions)");
            break;
        }
        state.counters["main_mir"] = main->second / 1e6;
        state.counters["ratio"] = c.total / main->second;
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (system("valgrind --version >/dev/null 2>&1") != 0) {
        std::fprintf(stderr, "bench_instructions: valgrind is not installed (scripts/deps.sh installs it)\n");
        return 1;
    }
    measureAll();
    if (std::getenv("VP_BLESS_INSTRUCTIONS")) {
        if (!writeFigures()) {
            std::fprintf(stderr, "bench_instructions: a scene failed; %s is left as it was\n", kFigures.c_str());
            for (const auto& [scene, c] : counts())
                if (!c.error.empty()) std::fprintf(stderr, "  %s\n", c.error.c_str());
            return 1;
        }
        std::printf("bench_instructions: %s written\n", kFigures.c_str());
    }
    for (const char* s : kScenes)
        benchmark::RegisterBenchmark((std::string("BM_Instructions/") + s).c_str(), BM_Instructions, s)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
