// A scene change with warm textures (the scene replaced by a new one of its class, as the Next buttons and
// the activity select do it) against building the same sprites raw: a plain node holding sprites of the
// same textures, placed alike, and the previous one destroyed. One case a scene: a row is one line.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "HairSalon.h"
#include "HelloWorldScene.h"
#include "Level_screen.h"
#include "Make_up.h"
#include "Spa_View.h"
#include "core/Director.h"
#include "core/Log.h"
#include "core/Trace.h"
#include "media/AudioEngine.h"
#include "media/RecordingAudioBackend.h"
#include "render/Sprite.h"

#include "FrameBench.h"

namespace {

using namespace engine;
using frame_bench::median;
using frame_bench::timed;
using Factory = std::unique_ptr<Scene> (*)();
constexpr int kSamples = 25;

struct Placed {
    Texture* texture;
    AffineTransform toScene;
    uint8_t opacity;
};

// Every sprite of the running scene with its picture and where it stands.
std::vector<Placed> spritesOf(Scene* scene) {
    std::vector<Placed> out;
    std::vector<Node*> stack{scene};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        for (size_t i = 0; i < n->childCount(); ++i) stack.push_back(n->childAt(i));
        if (auto* s = dynamic_cast<Sprite*>(n); s && s->texture())
            out.push_back({s->texture(), s->nodeToWorldTransform(), s->opacity()});
    }
    return out;
}

std::unique_ptr<Node> buildRaw(const std::vector<Placed>& sprites) {
    auto root = Node::create();
    for (const Placed& p : sprites) {
        auto s = Sprite::createWithTexture(p.texture);
        s->setPosition(p.toScene.tx, p.toScene.ty);
        s->setScale(p.toScene.a, p.toScene.d);
        s->setOpacity(p.opacity);
        root->addChild(std::move(s));
    }
    return root;
}

void BM_SceneChangeAgainstRawSprites(benchmark::State& state, Factory make) {
    setLogEnabled(false);
    Trace::instance().setRecording(false);
    AudioEngine::instance().setBackend(std::make_unique<RecordingAudioBackend>());
    auto& director = Director::instance();
    director.reset();
    director.replaceScene(make());
    director.mainLoop(1.0f / 60.0f);
    const std::vector<Placed> sprites = spritesOf(director.runningScene());
    std::unique_ptr<Node> raw = buildRaw(sprites);
    for (auto _ : state) {
        std::vector<double> engineMs, rawMs;
        for (int i = 0; i < kSamples; ++i) {
            // Made while the old one runs, switched to, the old one destroyed: what the game does.
            engineMs.push_back(timed([&] {
                director.replaceScene(make());
                director.applyPendingScene();
                director.releasePending();
            }));
            rawMs.push_back(timed([&] { raw = buildRaw(sprites); }));
            director.mainLoop(1.0f / 60.0f);  // one frame of the new scene between changes
        }
        const double e = median(engineMs), r = median(rawMs);
        state.SetIterationTime(e / 1000);
        state.counters["engine_ms"] = e;
        state.counters["raw_ms"] = r;
        state.counters["ratio"] = r > 0 ? e / r : 0;
        state.counters["sprites"] = double(sprites.size());
    }
    director.reset();
}

#define SCENE_CHANGE(name, factory) \
    BENCHMARK_CAPTURE(BM_SceneChangeAgainstRawSprites, name, factory)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)
SCENE_CHANGE(ActivitySelect, &Level_screen::scene);
SCENE_CHANGE(HairSalon, &HairSalon::scene);
SCENE_CHANGE(Spa, &Spa_View::scene);
SCENE_CHANGE(Makeup, &Make_up::scene);
SCENE_CHANGE(DressUp, &HelloWorldScene::scene);

}  // namespace

BENCHMARK_MAIN();
