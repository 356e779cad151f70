// The Android library's drawing path against the desktop's, side by side on the same Mesa driver and the
// same scenes: the GLES2 renderer on an off-screen EGL context (as a GLSurfaceView's thread has one) and
// SdlRenderer on a hidden SDL window. Each frame draws the settled scene and waits until its pixels can be
// read. The GLES2 frame should stay within 1.1 times the desktop one.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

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

// A thread with a GLES2 context current, as a host's GL thread: SDL keeps its own idea of which context is
// current on the main thread, so the two never share a thread. Work is handed over and waited for; the
// engine is never touched by both at once.
class GlThread {
public:
    GlThread() : thread_([this] { loop(); }) {}
    ~GlThread() {
        run([this] {
            renderer_.reset();
            egl_offscreen::close(ctx_);
            stop_ = true;
        });
        thread_.join();
    }
    void run(std::function<void()> fn) {
        std::unique_lock<std::mutex> lock(m_);
        job_ = std::move(fn);
        cv_.notify_all();
        cv_.wait(lock, [this] { return !job_; });
    }
    Gles2Renderer* renderer() const { return renderer_.get(); }

private:
    void loop() {
        ctx_ = egl_offscreen::open(768, 1024, egl_offscreen::Api::Gles2);
        if (ctx_) renderer_ = std::make_unique<Gles2Renderer>();
        std::unique_lock<std::mutex> lock(m_);
        while (!stop_) {
            cv_.wait(lock, [this] { return bool(job_); });
            job_();
            job_ = nullptr;
            cv_.notify_all();
        }
    }
    egl_offscreen::Context* ctx_ = nullptr;
    std::unique_ptr<Gles2Renderer> renderer_;
    std::mutex m_;
    std::condition_variable cv_;
    std::function<void()> job_;
    bool stop_ = false;
    std::thread thread_;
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
    GlThread gl;
    bool haveGl = false;
    gl.run([&] { haveGl = gl.renderer() != nullptr; });
    if (!haveGl) {
        state.SkipWithError("no GLES2 context on the surfaceless platform");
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
        double ms = 0;
        gl.run([&] {
            ms = timed([&] {
                Gles2Renderer& r = *gl.renderer();
                r.beginFrame(768, 1024);
                d.drawScene(r);
                r.endFrame();
                uint32_t px;
                glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &px);  // the frame is finished
                glesCalls = r.drawCalls();
            });
        });
        return ms;
    };
    for (int i = 0; i < 10; ++i) {  // warm up: uploads, shader compiles
        desktopFrame();
        glesFrame();
    }
    for (auto _ : state) {
        std::vector<double> desktopMs, glesMs;
        for (int i = 0; i < kFrames; ++i) {  // alternating, so drift of the machine touches both alike
            desktopMs.push_back(timed(desktopFrame));
            glesMs.push_back(glesFrame());
        }
        const double g = median(glesMs), s = median(desktopMs);
        state.SetIterationTime(g / 1000);
        state.counters["gles_median_ms"] = g;
        state.counters["desktop_median_ms"] = s;
        state.counters["ratio"] = s > 0 ? g / s : 0;
        state.counters["gles_calls"] = glesCalls;
        state.counters["desktop_calls"] = w.renderer->drawCalls();
    }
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
