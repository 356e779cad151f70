// The Android library's drawing path against the desktop's, side by side on the same Mesa driver and the
// same scenes: the GLES2 renderer on an off-screen EGL context (as a GLSurfaceView's thread has one) and
// SdlRenderer on a hidden SDL window, taking turns on one thread. Each frame draws the settled scene and
// waits until its pixels can be read. The GLES2 frame should stay within 1.1 times the desktop one.
#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "EglOffscreen.h"
#include "HelloWorldScene.h"
#include "Level_screen.h"
#include "Spa_View.h"
#include "core/Director.h"
#include "render/gles/Gles2Renderer.h"

#include "FrameBench.h"

namespace {

using namespace engine;
using namespace frame_bench;
constexpr int kFrames = 200;

// The GLES2 context and SDL's take turns on this thread, as two hosts would. SDL keeps its own record of the
// context it made current, so it is told to let go and take its context back before each of its frames.
class Contexts {
public:
    explicit Contexts(SDL_Window* window) : window_(window), sdl_(SDL_GL_GetCurrentContext()) {
        gl_ = egl_offscreen::open(768, 1024, egl_offscreen::Api::Gles2);
        if (gl_) renderer_ = std::make_unique<Gles2Renderer>();
        useSdl();
        separate_ = gl_ && eglGetCurrentContext() != gl_->context;
    }
    ~Contexts() {
        useGles();
        renderer_.reset();
        egl_offscreen::close(gl_);
        useSdl();
    }
    void useGles() {
        if (gl_) egl_offscreen::makeCurrent(gl_);
    }
    void useSdl() {
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_MakeCurrent(window_, sdl_);
    }
    Gles2Renderer* renderer() const { return renderer_.get(); }
    // SDL draws on a context of its own, not on ours.
    bool separate() const { return separate_; }

private:
    bool separate_ = false;
    SDL_Window* window_;
    SDL_GLContext sdl_;
    egl_offscreen::Context* gl_ = nullptr;
    std::unique_ptr<Gles2Renderer> renderer_;
};

void settle(std::unique_ptr<Scene> scene, int n) {
    Director::instance().replaceScene(std::move(scene));
    frames(n);
}

void compareGlesWithDesktop(benchmark::State& state, std::unique_ptr<Scene> (*make)(), int settleFrames) {
    SceneWindow w;
    if (!w.open()) {
        state.SkipWithError("no offscreen SDL renderer");
        return;
    }
    quietEngine();
    settle(make(), settleFrames);
    Contexts gl(w.window);
    if (!gl.renderer() || !gl.separate()) {
        state.SkipWithError("no GLES2 context on the surfaceless platform beside SDL's");
        return;
    }
    Director& d = Director::instance();
    const auto desktopFrame = [&] {
        w.renderer->beginFrame();
        d.drawScene(*w.renderer);
        w.sync();
    };
    int glesCalls = 0;
    const auto glesFrame = [&] {
        Gles2Renderer& r = *gl.renderer();
        r.beginFrame(768, 1024);
        d.drawScene(r);
        r.endFrame();
        uint32_t px;
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &px);  // the frame is finished
        glesCalls = r.drawCalls();
    };
    const auto desktopTimed = [&] {
        gl.useSdl();
        return timed(desktopFrame);
    };
    const auto glesTimed = [&] {
        gl.useGles();
        return timed(glesFrame);
    };
    for (int i = 0; i < 10; ++i) {  // warm up: uploads, shader compiles
        desktopTimed();
        glesTimed();
    }
    for (auto _ : state) {
        std::vector<double> desktopMs, glesMs;
        for (int i = 0; i < kFrames; ++i) {  // alternating, so drift of the machine touches both alike
            desktopMs.push_back(desktopTimed());
            glesMs.push_back(glesTimed());
        }
        const double g = median(glesMs), s = median(desktopMs);
        state.SetIterationTime(g / 1000);
        state.counters["gles_median_ms"] = g;
        state.counters["desktop_median_ms"] = s;
        state.counters["ratio"] = s > 0 ? g / s : 0;
        state.counters["gles_calls"] = glesCalls;
        state.counters["desktop_calls"] = w.renderer->drawCalls();
    }
    gl.useSdl();
}

void BM_GlesActivitySelectFrame(benchmark::State& state) {
    compareGlesWithDesktop(state, &Level_screen::scene, 120);
}
void BM_GlesSpaFrame(benchmark::State& state) { compareGlesWithDesktop(state, &Spa_View::scene, 300); }
void BM_GlesDressUpFrame(benchmark::State& state) {
    compareGlesWithDesktop(state, &HelloWorldScene::scene, 200);
}
BENCHMARK(BM_GlesActivitySelectFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlesSpaFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlesDressUpFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
