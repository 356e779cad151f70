// One frame of a particle system holding 1,000 live particles: the simulation step and the one batch it
// draws, into a renderer that only takes the quads, and into SDL's software renderer.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/Director.h"
#include "core/Random.h"
#include "core/Renderer.h"
#include "core/Scene.h"
#include "media/ParticleSystem.h"
#include "render/SdlRenderer.h"
#include "render/TextureCache.h"

using namespace engine;

namespace {

// Stands in for a real renderer: it adds up quads and batches and draws nothing, so the timed cost
// is the simulation and the building of quads.
class CountingRenderer : public Renderer {
public:
    size_t quads = 0, batches = 0;
    void drawQuads(const Texture*, BlendFunc, const Quad* q, size_t n) override {
        // Makes the quad pointer count as used, so the compiler can't treat the work behind it as
        // dead.
        benchmark::DoNotOptimize(q);
        quads += n;
        ++batches;
    }
    void pushClip(const Rect&) override {}
    void popClip() override {}
};

// A fountain with every variance in use, gravity and radial and tangential pulls, that holds `count`
// particles once warmed up (two seconds of life, `count` / 2 born a second).
ParticleSystem* makeFountain(Scene* scene, int count) {
    auto ps = ParticleSystem::createWithTotalParticles(count);
    ps->setDuration(ParticleSystem::kDurationInfinity);
    ps->setLife(2.0f);
    ps->setLifeVar(0.0f);
    // The steady count is births per second times life: for 1,000 particles, 500 a second for 2
    // seconds. The life and its zero variance above belong to this sum; changing either changes
    // the load.
    ps->setEmissionRate(static_cast<float>(count) / 2.0f);
    ps->setAngle(90);
    ps->setAngleVar(40);
    ps->setSpeed(160);
    ps->setSpeedVar(40);
    ps->setGravity({0, -90});
    ps->setRadialAccel(-10);
    ps->setRadialAccelVar(5);
    ps->setTangentialAccel(15);
    ps->setTangentialAccelVar(5);
    ps->setStartSize(24);
    ps->setStartSizeVar(8);
    ps->setEndSize(6);
    ps->setStartSpinVar(180);
    ps->setEndSpinVar(180);
    ps->setStartColor({1, 0.8f, 0.9f, 1});
    ps->setStartColorVar({0, 0.2f, 0.1f, 0});
    ps->setEndColor({1, 1, 1, 0});
    ps->setPosVar({40, 10});
    ps->setBlendFunc(BlendFunc::additive());
    // A 16 x 16 opaque white square, four bytes a pixel, so the particles' own colours decide the
    // tint.
    std::vector<uint8_t> white(16 * 16 * 4, 255);
    ps->setTexture(TextureCache::instance().addPixels("bench-spark", 16, 16, white.data()));
    ps->setPosition(384, 300);
    // The scene takes ownership; the returned pointer is valid while the scene keeps the node.
    return scene->addChild(std::move(ps));
}

Scene* freshScene() {
    Director& d = Director::instance();
    d.reset();
    // A fixed seed, set before any particle is born, gives each run the same random sequence.
    seedRandom(1);
    auto owned = Scene::create();
    Scene* scene = owned.get();
    d.runWithScene(std::move(owned));
    d.applyPendingScene();
    return scene;
}

void warmUp(ParticleSystem* ps) {
    // Longer than the 2 seconds of life, so the first particles have died and births balance
    // deaths before timing starts.
    for (int i = 0; i < 150; ++i) ps->update(1.0f / 60);  // 2.5 s: full
}

}  // namespace

static void BM_ParticlesFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Scene* scene = freshScene();
    ParticleSystem* ps = makeFountain(scene, count);
    warmUp(ps);
    CountingRenderer r;
    for (auto _ : state) {
        // The system is stepped and visited directly, so the director's timers and actions are not
        // in the measured time.
        ps->update(1.0f / 60);
        ps->visit(r, AffineTransform::identity());
    }
    state.counters["live"] = ps->particleCount();
    // Both totals run over every iteration, so the ratio is an average: 1,000 live particles in
    // one batch give 1,000. The test avoids dividing by zero.
    state.counters["quads_per_batch"] = r.batches ? static_cast<double>(r.quads) / r.batches : 0;
    Director::instance().reset();
}
BENCHMARK(BM_ParticlesFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

static void BM_ParticlesFrameSoftwareSdl(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Scene* scene = freshScene();
    ParticleSystem* ps = makeFountain(scene, count);
    warmUp(ps);
    auto sdl = SdlRenderer::createSoftware(768, 1024);
    if (!sdl) {
        state.SkipWithError("no SDL software renderer");
        return;
    }
    // The same step as above, but the quads are now rasterised too; beginFrame and flush sit
    // inside the loop so that cost counts towards the frame.
    for (auto _ : state) {
        ps->update(1.0f / 60);
        sdl->beginFrame();
        ps->visit(*sdl, AffineTransform::identity());
        sdl->flush();
    }
    state.counters["live"] = ps->particleCount();
    sdl.reset();
    Director::instance().reset();
}
BENCHMARK(BM_ParticlesFrameSoftwareSdl)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
