// Start-up: from nothing to the first drawn splash frame, against a bare SDL program that opens the same
// renderer, loads the splash's two pictures and presents them once. Each sample runs in a process of its
// own (forked before anything starts), so nothing is warm but the files in the system's cache.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DesktopHostCalls.h"
#include "NativeBridge.h"
#include "core/Director.h"
#include "core/Log.h"
#include "core/Trace.h"
#include "input/TouchDispatcher.h"
#include "platform/Platform.h"
#include "render/SdlRenderer.h"

#include "FrameBench.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSamples = 9;

double since(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

void readOnePixel(SDL_Renderer* r) {
    uint32_t px;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &px, 4);
}

SDL_Window* openWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    return SDL_CreateWindow("start-up", 0, 0, 768, 1024, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
}

// The game as the desktop program starts it, to its first splash frame on the screen.
double gameStart(const std::string& dataDir) {
    const auto t0 = Clock::now();
    engine::setLogEnabled(false);
    engine::Trace::instance().setRecording(false);
    engine::platform::setResourceDir(VP_RESOURCES);
    engine::platform::setWritableDir(dataDir);
    host::setHostCallLayer(host::DesktopHostCalls::withGameHandlers());
    auto& director = engine::Director::instance();
    director.setInputSource(&engine::TouchDispatcher::instance());
    SDL_Window* window = openWindow();
    if (!window) return -1;
    auto renderer = engine::SdlRenderer::createForWindow(window, false);
    if (!renderer) return -1;
    renderer->makeCurrent();
    host::rendererInitialised(768, 1024);
    director.setRenderer(renderer.get());
    renderer->beginFrame();
    director.mainLoop(1.0f / 60.0f);
    renderer->present();
    readOnePixel(renderer->sdl());
    return since(t0);
}

// No engine: the renderer, the two pictures, one present.
double bareStart() {
    const auto t0 = Clock::now();
    SDL_Window* window = openWindow();
    if (!window) return -1;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!r) return -1;
    SDL_RenderClear(r);
    int y = 0;
    for (const char* file : {"splash_lumenfox_portarit.png", "play_portrait.png"}) {
        SDL_Surface* s = IMG_Load((std::string(VP_RESOURCES) + "/" + file).c_str());
        if (!s) return -1;
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
        SDL_Rect dst{0, y, s->w, s->h};
        SDL_RenderCopy(r, t, nullptr, &dst);
        y += 100;
        SDL_FreeSurface(s);
    }
    SDL_RenderPresent(r);
    readOnePixel(r);
    return since(t0);
}

// The median of `kSamples` fresh processes running `fn`.
template <class F>
double inFreshProcesses(F fn) {
    std::vector<double> ms;
    for (int i = 0; i < kSamples; ++i) {
        int fd[2];
        if (pipe(fd) != 0) return -1;
        const pid_t pid = fork();
        if (pid == 0) {
            close(fd[0]);
            const double t = fn();
            if (write(fd[1], &t, sizeof t) != sizeof t) _exit(1);
            _exit(0);  // no static destructors: the sample is taken
        }
        close(fd[1]);
        double t = -1;
        if (read(fd[0], &t, sizeof t) != sizeof t) t = -1;
        close(fd[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (t < 0) return -1;
        ms.push_back(t);
    }
    return frame_bench::median(ms);
}

void BM_StartUpAgainstBareSdl(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string dataDir = (std::filesystem::temp_directory_path() / ("vp-startup-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dataDir);
    for (auto _ : state) {
        // Alternating, so drift of the machine touches both alike.
        std::vector<double> game, bare;
        for (int round = 0; round < 3; ++round) {
            bare.push_back(inFreshProcesses(bareStart));
            game.push_back(inFreshProcesses([&] { return gameStart(dataDir); }));
        }
        const double g = frame_bench::median(game), b = frame_bench::median(bare);
        if (g < 0 || b < 0) {
            state.SkipWithError("a start-up failed");
            break;
        }
        state.SetIterationTime(g / 1000);
        state.counters["game_ms"] = g;
        state.counters["bare_ms"] = b;
        state.counters["ratio"] = b > 0 ? g / b : 0;
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_StartUpAgainstBareSdl)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
