// Random play through the host's entry points: it reaches every scene, replays exactly from its seed, and
// leaves nothing behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "Monkey.h"
#include "RobustnessSupport.h"
#include "core/Node.h"
#include "render/TextureCache.h"

namespace {

using robustness::RobustnessTest;

class MonkeyTest : public RobustnessTest {};

// The long run is the short one and more of the same (one seed), so its peaks (nodes, textures, effects,
// particle systems, particles) stay where the short run left them: anything a scene leaks would grow with
// the run's length. (Effects end on the mixer's clock: there may be none alive when sampled.)
TEST_F(MonkeyTest, RandomPlayReachesEverySceneWithPeaksThatDoNotGrow) {
    desktop::MonkeyOptions o;
    o.renderer = robustness::headlessRenderer();
    o.events = 1500;
    o.seed = 7;
    const desktop::MonkeyReport shortRun = desktop::playMonkey(o);
    restart();
    o.events = 6000;
    if (std::getenv("VP_MONKEY_LOG")) o.eventLog = stderr;
    const desktop::MonkeyReport r = desktop::playMonkey(o);
    ASSERT_EQ(shortRun.scenesVisited.size(), r.scenesVisited.size()) << "the short run saw every scene too";
    const std::pair<const char*, std::pair<size_t, size_t>> peaks[] = {
        {"nodes", {shortRun.peakNodes, r.peakNodes}},
        {"textures", {shortRun.peakTextures, r.peakTextures}},
        {"effects", {shortRun.peakEffects, r.peakEffects}},
        {"particle systems", {shortRun.peakParticleSystems, r.peakParticleSystems}},
        {"particles", {shortRun.peakParticles, r.peakParticles}},
    };
    EXPECT_GT(shortRun.peakNodes, 0u);
    EXPECT_GT(shortRun.peakTextures, 0u);
    for (const auto& [what, p] : peaks) {
        EXPECT_LE(double(p.second), 1.25 * double(p.first) + 2)
            << what << "\nshort: " << shortRun.summary() << "\nlong: " << r.summary();
    }

    std::printf("%s\n", r.summary().c_str());
    EXPECT_EQ(r.events, 6000);
    std::set<std::string> visited;
    for (const auto& [cls, n] : r.scenesVisited) visited.insert(cls);
    for (const char* cls : robustness::kEveryScene) EXPECT_TRUE(visited.count(cls)) << cls << "\n" << r.summary();
    // Every kind of event was sent, and some frames were drawn but far from all.
    for (const char* kind : {"tap", "drag", "hold", "two_fingers", "stray", "cancel", "back", "background",
                             "foreground", "surface", "scale", "ad_available", "video_shown"})
        EXPECT_GT(r.eventCounts.count(kind) ? r.eventCounts.at(kind) : 0, 0) << kind;
    EXPECT_GT(r.framesDrawn, r.frames / 12);
    EXPECT_LT(r.framesDrawn, r.frames / 8);
    // Textures are cached by file: never more than there are pictures (plus a few render targets).
    EXPECT_LE(r.peakTextures, robustness::pictureCount() + 4);
    EXPECT_EQ(r.missingAssets, 0) << "the shipped resources are complete";
    // Play goes where the hard parts are: inside the activities, dragging their tools, thumbnails and icons.
    EXPECT_GE(r.activityShare(), 2.0 / 3.0) << r.summary();
    EXPECT_GT(r.dragsOnHandles, r.eventCounts.at("drag") / 2) << r.summary();
}

// Everything but the sounding effects, which end on the mixer's clock, not the game's.
std::string replayed(const desktop::MonkeyReport& r) {
    desktop::MonkeyReport copy = r;
    copy.peakEffects = 0;
    return copy.summary();
}

TEST_F(MonkeyTest, SameSeedReplaysTheSameRun) {
    desktop::MonkeyOptions o;
    o.renderer = robustness::headlessRenderer();
    o.events = 800;
    o.seed = 3;
    const std::string first = replayed(desktop::playMonkey(o));
    restart();
    const std::string second = replayed(desktop::playMonkey(o));
    EXPECT_EQ(first, second);
    o.seed = 4;
    restart();
    EXPECT_NE(replayed(desktop::playMonkey(o)), first);
}

// A run cut short by its time bound plays its floor of events, the same ones a run of that length plays: a
// seed replays a fault whatever the machine's speed.
TEST_F(MonkeyTest, ATimeBoundCutsThePlayShortAfterItsFloor) {
    desktop::MonkeyOptions o;
    o.renderer = robustness::headlessRenderer();
    o.seed = 5;
    o.events = 150;
    const std::string plain = replayed(desktop::playMonkey(o));
    restart();
    o.events = 1000000;
    o.maxSeconds = 1e-9;  // already up at the first event
    o.minEvents = 150;
    const desktop::MonkeyReport cut = desktop::playMonkey(o);
    EXPECT_TRUE(cut.stoppedByTime);
    EXPECT_EQ(cut.events, 150);
    EXPECT_EQ(replayed(cut), plain + "; time up");
}

// Whatever random play did, a scene that opens afresh holds as many nodes as on a first visit: nothing
// of the earlier scenes is kept alive.
TEST_F(MonkeyTest, NothingOutlivesItsScene) {
    launch();
    reachActivitySelect();
    const size_t freshNodes = engine::Node::liveCount();

    for (uint64_t seed : {11u, 12u, 13u}) {
        desktop::MonkeyOptions o;
        o.renderer = robustness::headlessRenderer();
        o.events = 1500;
        o.seed = seed;
        const desktop::MonkeyReport r = desktop::playMonkey(o);
        reachActivitySelect();
        EXPECT_EQ(engine::Node::liveCount(), freshNodes) << "seed " << seed << "\n" << r.summary();
        EXPECT_LE(engine::TextureCache::liveCount(), robustness::pictureCount() + 4);
    }
}

}  // namespace
