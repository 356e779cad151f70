#include <cmath>

#include "common/EngineFixture.h"
#include "media/MediaTestSupport.h"
#include "media/ParticleSystem.h"
#include "platform/Platform.h"
#include "render/TextureCache.h"

using engine::ParticleSystem;
using namespace media_test;

namespace {

class ParticleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        oldResources_ = engine::platform::resourceDir();
        engine::platform::setResourceDir(dir.path());
    }
    void TearDown() override {
        // The resolver is static and shared by all systems, so one set by a test must not reach
        // the next.
        ParticleSystem::setTextureResolver(nullptr);
        engine::platform::setResourceDir(oldResources_);
        EngineTest::TearDown();
    }
    // The scene takes ownership; the pointer is good until the system is removed or removes
    // itself.
    ParticleSystem* add(std::unique_ptr<ParticleSystem> ps) { return scene->addChild(std::move(ps)); }
    // The second argument is the name under which a failed load is reported.
    ParticleSystem* addFromKeys(const std::map<std::string, std::string>& keys) {
        return add(ParticleSystem::createWithData(plist(keys), "test.plist"));
    }
    // Quads in world coordinates, built without a renderer. This works for systems without a
    // picture too, though those draw nothing.
    std::vector<engine::Quad> quads(ParticleSystem* ps) {
        std::vector<engine::Quad> out;
        ps->buildQuads(ps->nodeToWorldTransform(), out);
        return out;
    }
    static size_t missingAssets(const std::string& file) {
        size_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise; the count starts at the last clear of
        // the trace.
        for (auto& e : engine::Trace::instance().eventsNamed("missing_asset")) n += e.str("file") == file;
        return n;
    }

    ScratchDir dir;
    std::string oldResources_;
};

// Works on its own copy: keys in `changes` replace those of the same name and new ones are added.
std::map<std::string, std::string> with(std::map<std::string, std::string> keys,
                                        const std::map<std::string, std::string>& changes) {
    for (auto& [k, v] : changes) keys[k] = v;
    return keys;
}

}  // namespace

TEST_F(ParticleTest, GravityEmitterEmitsAtItsRateAndMovesParticlesAlongTheAngle) {
    ParticleSystem* ps = addFromKeys(fountainKeys());
    ASSERT_TRUE(ps->isLoaded());
    EXPECT_EQ(ps->totalParticles(), 50);
    EXPECT_FLOAT_EQ(ps->emissionRate(), 50.0f);  // one life's worth per life
    EXPECT_EQ(ps->blendFunc(), engine::BlendFunc::additive());
    ps->setPosition(100, 200);

    // A frame is 1/60 s, so 30 frames should emit 25; the margin allows for one more or less at
    // the edge.
    frames(30);  // half a second at 50 a second
    EXPECT_NEAR(ps->particleCount(), 25, 1);
    advance(2.0);
    EXPECT_NEAR(ps->particleCount(), 50, 2);  // full: each one that dies is replaced

    // Straight up at 100 points a second from the emitter, never sideways, none past one life.
    for (const auto& q : quads(ps)) {
        const engine::Vec2 c = centre(q);
        // The cosine of 90 degrees is not exactly 0 in floating point, hence the small margin.
        EXPECT_NEAR(c.x, 100, 1e-3);
        EXPECT_GE(c.y, 200 - 1e-3);
        // 200 plus 100 points a second for a life of 1 s; anything higher would have outlived its
        // time.
        EXPECT_LE(c.y, 300 + 1e-3);
        EXPECT_NEAR(side(q), 10, 1e-3);
    }
}

TEST_F(ParticleTest, GravityBendsTheFlightAndSizesAndColoursChangeOverLife) {
    // A cap of one with a rate of 1000 gives a single particle in the very first frame. It has no
    // speed of its own, so gravity alone moves it, and with a life of 2 s it is half way after one
    // second.
    ParticleSystem* ps = addFromKeys(with(fountainKeys(), {{"maxParticles", "1"},
                                                           {"emissionRate", "1000"},
                                                           {"speed", "0"},
                                                           {"gravityx", "60"},
                                                           {"finishParticleSize", "30"},
                                                           {"finishColorRed", "0"},
                                                           {"particleLifespan", "2"}}));
    frames(1);
    ASSERT_EQ(ps->particleCount(), 1);
    // Measured after the first frame, since the particle may have moved a little by then.
    const engine::Vec2 start = centre(quads(ps)[0]);
    advance(1.0);
    const engine::Quad q = quads(ps)[0];
    // x = g t^2 / 2 with a semi-implicit Euler step: within a frame's worth of error.
    EXPECT_NEAR(centre(q).x - start.x, 30, 1.5);
    EXPECT_NEAR(centre(q).y, start.y, 1e-3);
    EXPECT_NEAR(side(q), 20, 0.5);              // half way from 10 to 30
    EXPECT_NEAR(q.v[0].color.r, 128, 3);         // half way from 255 to 0
    EXPECT_EQ(q.v[0].color.g, 255);
}

TEST_F(ParticleTest, RadialEmitterCirclesFromTheOuterToTheInnerRadius) {
    auto keys = fountainKeys();
    // Emitter type 1 selects radius mode. The distance goes from 100 to 20 in a life of one
    // second, and an angle variance of 180 spreads the starting points over the full circle.
    keys = with(keys, {{"emitterType", "1"},
                       {"maxParticles", "20"},
                       {"maxRadius", "100"},
                       {"maxRadiusVariance", "0"},
                       {"minRadius", "20"},
                       {"minRadiusVariance", "0"},
                       {"rotatePerSecond", "180"},
                       {"rotatePerSecondVariance", "0"},
                       {"angleVariance", "180"}});
    ParticleSystem* ps = addFromKeys(keys);
    EXPECT_EQ(ps->emitterMode(), ParticleSystem::Mode::Radius);
    ps->setPosition(384, 512);
    frames(4);  // 20 a second: the first one after three frames
    ASSERT_GT(ps->particleCount(), 0);
    // Shrinking 80 a second, and each has aged a frame or two.
    for (const auto& q : quads(ps)) EXPECT_NEAR(centre(q).distance({384, 512}), 100, 3);
    // Two lives long, so the living particles are a mix of all ages.
    advance(2.0);
    // Every live particle lies between the radii; ones near the end of their life near the inner one.
    for (const auto& q : quads(ps)) {
        // Only the distance is checked, so it does not matter at which angle a particle started or
        // how far it has turned.
        const float d = centre(q).distance({384, 512});
        EXPECT_GE(d, 20 - 0.5);
        EXPECT_LE(d, 100 + 0.5);
    }
}

TEST_F(ParticleTest, TimedSystemStopsAndAutoRemovesWhenItsParticlesAreGone) {
    ParticleSystem* ps = addFromKeys(with(fountainKeys(), {{"duration", "0.5"}, {"particleLifespan", "0.25"}}));
    ps->setAutoRemoveOnFinish(true);
    int told = 0;
    ps->setOnRemovedWhenFinished([&told] { ++told; });
    advance(0.4);
    EXPECT_TRUE(ps->isActive());
    advance(0.2);
    EXPECT_FALSE(ps->isActive());
    EXPECT_GT(ps->particleCount(), 0);  // emitted ones play out their life
    EXPECT_EQ(told, 0);
    const size_t nodes = engine::Node::liveCount();
    advance(0.5);
    EXPECT_EQ(scene->childCount(), 0u);
    EXPECT_EQ(engine::Node::liveCount(), nodes - 1);
    EXPECT_EQ(told, 1);
}

// Removal has to be asked for: long after emission and lives are over, at about 0.2 s, the system
// is still a child of the scene.
TEST_F(ParticleTest, FinishedSystemWithoutAutoRemoveStaysInTheTree) {
    ParticleSystem* ps = addFromKeys(with(fountainKeys(), {{"duration", "0.1"}, {"particleLifespan", "0.1"}}));
    advance(1.0);
    EXPECT_FALSE(ps->isActive());
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(scene->childCount(), 1u);
}

TEST_F(ParticleTest, EndlessDurationKeepsATimedSystemRunning) {
    ParticleSystem* ps = addFromKeys(with(fountainKeys(), {{"duration", "0.2"}}));
    // Overrides the 0.2 s from the plist; if the file's value still held, the system would be
    // empty long before the check.
    ps->setDuration(ParticleSystem::kDurationInfinity);
    advance(5.0);
    EXPECT_TRUE(ps->isActive());
    EXPECT_NEAR(ps->particleCount(), 50, 2);
}

TEST_F(ParticleTest, CreatedStoppedEmitsNothingUntilReset) {
    auto made = ParticleSystem::createWithData(plist(fountainKeys()), "test.plist");
    // A loaded system starts out active, so it is stopped before it enters the scene and sees its
    // first frame.
    made->stopSystem();
    ParticleSystem* ps = add(std::move(made));
    advance(1.0);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isActive());

    ps->setPosition(300, 300);
    // Reset also starts a system that has been stopped; from here half a second at 50 a second
    // gives 25.
    ps->resetSystem();
    advance(0.5);
    EXPECT_TRUE(ps->isActive());
    EXPECT_NEAR(ps->particleCount(), 25, 1);
}

TEST_F(ParticleTest, ResetDropsLiveParticlesAndRestartsTheDuration) {
    ParticleSystem* ps = addFromKeys(with(fountainKeys(), {{"duration", "0.5"}}));
    advance(0.6);
    ASSERT_FALSE(ps->isActive());
    // Without live particles here, the count of 0 after the reset would prove nothing.
    ASSERT_GT(ps->particleCount(), 0);
    ps->resetSystem();
    // The particles go at once, with no frame in between.
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isActive());
    // The duration counts from the reset: still running after 0.4 s and over after 0.6 s. Time
    // carried over from the first run would have ended it already.
    advance(0.4);
    EXPECT_TRUE(ps->isActive());
    advance(0.2);
    EXPECT_FALSE(ps->isActive());
}

struct PositionCase {
    const char* name;
    ParticleSystem::PositionType type;
    float afterSystemMove;  // x of an emitted particle once the system moved by +100
    float afterParentMove;  // and once the parent moved by +50 as well
};

const PositionCase kPositionTypes[] = {
    {"Free", ParticleSystem::PositionType::Free, 100, 100},
    {"Relative", ParticleSystem::PositionType::Relative, 100, 150},
    {"Grouped", ParticleSystem::PositionType::Grouped, 200, 250},
};

class PositionTypes : public ParticleTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(PositionTypes, DecidesWhetherParticlesFollowTheSystemOrItsParent) {
    const PositionCase& c = GetParam();
    engine::Node* holder = scene->addChild(engine::Node::create());
    auto made = ParticleSystem::createWithData(
        plist(with(fountainKeys(), {{"maxParticles", "1"}, {"emissionRate", "1000"}, {"speed", "0"}, {"particleLifespan", "10"}})),
        "test.plist");
    made->setPositionType(c.type);
    made->setPosition(100, 100);
    ParticleSystem* ps = holder->addChild(std::move(made));
    frames(1);
    ASSERT_EQ(ps->particleCount(), 1);
    ps->setPosition(200, 100);
    EXPECT_NEAR(centre(quads(ps)[0]).x, c.afterSystemMove, 1e-3);
    holder->setPosition(50, 0);
    EXPECT_NEAR(centre(quads(ps)[0]).x, c.afterParentMove, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Particles, PositionTypes, ::testing::ValuesIn(kPositionTypes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleTest, ScaleOfTheSystemScalesItsParticles) {
    ParticleSystem* ps = addFromKeys(with(fountainKeys(), {{"speed", "0"}}));
    ps->setPosition(100, 100);
    ps->setScale(2);
    ps->setStartSize(ps->startSize() * 1.5f);
    // The end size has to grow as well, or quads would shrink from 15 towards 10 with age and
    // differ from one another.
    ps->setEndSize(ps->endSize() * 1.5f);
    frames(5);
    // Size 10 times 1.5 from the setters, times 2 from the node's scale.
    for (const auto& q : quads(ps)) EXPECT_NEAR(side(q), 30, 1e-3);
}

TEST_F(ParticleTest, SeededRunsReplayExactly) {
    // Variances make the particles draw on random numbers; with the plain fountain the runs would
    // match whatever the seed.
    auto keys = with(fountainKeys(), {{"angleVariance", "45"},
                                      {"speedVariance", "30"},
                                      {"startParticleSizeVariance", "4"},
                                      {"sourcePositionVariancex", "20"},
                                      {"particleLifespanVariance", "0.5"}});
    std::vector<engine::Quad> runs[2];
    for (auto& run : runs) {
        // Seeded anew for each run, before the system is made, so that loading and emission see
        // the same sequence.
        engine::seedRandom(77);
        ParticleSystem* ps = addFromKeys(keys);
        advance(1.0);
        run = quads(ps);
        // If the first system stayed, it would use up random numbers during the second run.
        ps->removeFromParent();
        frames(1);
    }
    // The loop below indexes both runs by the length of the first.
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (size_t i = 0; i < runs[0].size(); ++i)
        for (int k = 0; k < 4; ++k) {
            // Exact equality on purpose: a replay has to give the same bits, not just close
            // values.
            EXPECT_EQ(runs[0][i].v[k].x, runs[1][i].v[k].x);
            EXPECT_EQ(runs[0][i].v[k].y, runs[1][i].v[k].y);
        }
}

TEST_F(ParticleTest, AllParticlesOfASystemDrawAsOneBatchWithItsPictureAndBlend) {
    const auto png = makePng(4, 4);
    dir.write("spark.png", std::string(png.begin(), png.end()));
    ParticleSystem* ps = addFromKeys(with(fountainKeys(), {{"textureFileName", "spark.png"}}));
    advance(1.0);
    RecordingRenderer r;
    ps->visit(r, engine::AffineTransform::identity());
    // One draw call for the whole system, with one quad for each live particle.
    ASSERT_EQ(r.batches.size(), 1u);
    EXPECT_EQ(r.batches[0].quads.size(), static_cast<size_t>(ps->particleCount()));
    ASSERT_NE(r.batches[0].texture, nullptr);
    // The same object as in the cache, so the system has not loaded a copy of its own.
    EXPECT_EQ(r.batches[0].texture, engine::TextureCache::instance().find("spark.png"));
    EXPECT_EQ(r.batches[0].blend, engine::BlendFunc::additive());
    EXPECT_EQ(ps->textureName(), "spark.png");
    // The whole picture on each quad, top of the picture at the top corners.
    const engine::Quad& q = r.batches[0].quads[0];
    // Texture v runs downwards: 1 at corner 0, the bottom of the picture, and 0 at corner 2, the
    // top.
    EXPECT_EQ(q.v[0].v, 1.0f);
    EXPECT_EQ(q.v[2].v, 0.0f);
}

class EmbeddedPicture : public ParticleTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EmbeddedPicture, PlainOrGzippedGivesTheSamePng) {
    const auto png = makePng(3, 2, 200, 100, 50);
    const std::string data = GetParam() ? base64(gzip(png)) : base64(png);
    ParticleSystem* ps =
        addFromKeys(with(fountainKeys(), {{"textureFileName", "not-in-resources.png"}, {"textureImageData", data}}));
    EXPECT_EQ(ps->embeddedPng(), png);
    frames(10);
    RecordingRenderer r;
    ps->visit(r, engine::AffineTransform::identity());
    ASSERT_EQ(r.batches.size(), 1u);
    ASSERT_NE(r.batches[0].texture, nullptr);
    EXPECT_EQ(missingAssets("not-in-resources.png"), 0u);  // the embedded copy stands in for it
}

INSTANTIATE_TEST_SUITE_P(Particles, EmbeddedPicture, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Gzipped" : "Plain"); });

TEST_F(ParticleTest, MissingPictureDrawsNothingButTheSystemStillRuns) {
    ParticleSystem* ps = addFromKeys(with(fountainKeys(), {{"textureFileName", "gone.png"}}));
    frames(10);
    RecordingRenderer r;
    // Nothing is drawn, but the failed lookup has to be reported.
    ps->visit(r, engine::AffineTransform::identity());
    EXPECT_TRUE(r.batches.empty());
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_EQ(missingAssets("gone.png"), 1u);
    ps->visit(r, engine::AffineTransform::identity());
    EXPECT_EQ(missingAssets("gone.png"), 1u);  // looked up once, not every frame
}

TEST_F(ParticleTest, LoadsFromTheResourcesFolderAndDumpsItsLiveCount) {
    dir.write("fountain.plist", plist(fountainKeys()));
    // The bare name is found because SetUp made the scratch folder the resource folder.
    ParticleSystem* ps = add(ParticleSystem::create("fountain.plist"));
    ASSERT_TRUE(ps->isLoaded());
    frames(20);
    engine::Json d = ps->dump();
    EXPECT_EQ(d.find("type")->asString(), "ParticleSystem");
    ASSERT_NE(d.find("particles"), nullptr);
    EXPECT_EQ(d.find("particles")->asNumber(), ps->particleCount());
    EXPECT_GT(ps->particleCount(), 0);
}

TEST_F(ParticleTest, MissingFileGivesASilentSystemAndOneReport) {
    ParticleSystem* ps = add(ParticleSystem::create("no-such.plist"));
    EXPECT_FALSE(ps->isLoaded());
    advance(1.0);
    // Reset must neither bring an unloaded system to life nor try the file again, which would add
    // a second report.
    ps->resetSystem();
    advance(1.0);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(missingAssets("no-such.plist"), 1u);
}

TEST_F(ParticleTest, MalformedFilesNeverCrashAndNeverExceedTheCap) {
    const std::string good = plist(fountainKeys());
    const auto png = makePng(2, 2);
    const auto gz = gzip(png);
    struct Case {
        const char* name;
        std::string text;
        bool loads;  // parses as a plist (odd values keep their defaults)
    };
    // Only text without a usable dictionary fails to load. A bad value inside one costs just that
    // value: with "lots" as the count the system still loads, and a broken embedded picture does
    // not stop it either.
    const Case cases[] = {
        {"empty", "", false},
        {"truncated xml", good.substr(0, good.size() / 2), false},
        {"not xml", "\x89PNG this is no plist", false},
        {"no dictionary", "<?xml version=\"1.0\"?><plist><array/></plist>", false},
        {"empty dictionary", plist({}), true},
        {"numbers as words", plist(with(fountainKeys(), {{"maxParticles", "<string>lots</string>"},
                                                         {"particleLifespan", "<string>long</string>"}})),
         true},
        {"numbers as strings", plist(with(fountainKeys(), {{"maxParticles", "<string>30</string>"}})), true},
        {"dict where a number goes", plist(with(fountainKeys(), {{"speed", "<dict><key>a</key></dict>"}})), true},
        {"key without value", "<plist><dict><key>maxParticles</key></dict></plist>", true},
        {"billion particles", plist(with(fountainKeys(), {{"maxParticles", "1000000000"}})), true},
        {"overflowing count", plist(with(fountainKeys(), {{"maxParticles", "1e400"}})), true},
        {"negative count", plist(with(fountainKeys(), {{"maxParticles", "-5"}})), true},
        {"nan everywhere", plist(with(fountainKeys(), {{"speed", "nan"}, {"particleLifespan", "nan"},
                                                       {"startParticleSize", "inf"}})),
         true},
        {"zero life", plist(with(fountainKeys(), {{"particleLifespan", "0"}})), true},
        {"negative life", plist(with(fountainKeys(), {{"particleLifespan", "-3"}})), true},
        {"huge sizes", plist(with(fountainKeys(), {{"startParticleSize", "1e29"}, {"speed", "1e29"}})), true},
        {"bad blend", plist(with(fountainKeys(), {{"blendFuncSource", "12345"}})), true},
        {"bad base64", plist(with(fountainKeys(), {{"textureImageData", "!!!not base64!!!"}})), true},
        {"base64 of no png", plist(with(fountainKeys(), {{"textureImageData", base64({1, 2, 3, 4, 5})}})), true},
        {"truncated gzip", plist(with(fountainKeys(), {{"textureImageData",
                                                        base64(std::vector<uint8_t>(gz.begin(), gz.begin() + gz.size() / 2))}})),
         true},
        {"png cut short", plist(with(fountainKeys(), {{"textureImageData",
                                                       base64(std::vector<uint8_t>(png.begin(), png.begin() + 20))}})),
         true},
        {"unknown emitter", plist(with(fountainKeys(), {{"emitterType", "7"}})), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses the same file name, so reports of the case before would be counted
        // again.
        engine::Trace::instance().clear();
        ParticleSystem* ps = add(ParticleSystem::createWithData(c.text, "broken.plist"));
        EXPECT_EQ(ps->isLoaded(), c.loads);
        EXPECT_EQ(missingAssets("broken.plist"), c.loads ? 0u : 1u);
        // Holds for a billion and for 1e400, which is too large for a double; the check below
        // covers -5.
        EXPECT_LE(ps->totalParticles(), ParticleSystem::kMaxParticles);
        EXPECT_GE(ps->totalParticles(), 0);
        advance(0.5);
        RecordingRenderer r;
        ps->visit(r, engine::AffineTransform::identity());
        // Draws, resets, runs and draws again, so that odd values pass through emission, movement
        // and drawing more than once.
        ps->resetSystem();
        frames(3);
        ps->visit(r, engine::AffineTransform::identity());
        EXPECT_LE(ps->particleCount(), ParticleSystem::kMaxParticles);
        for (const auto& b : r.batches) EXPECT_LE(b.quads.size(), static_cast<size_t>(ParticleSystem::kMaxParticles));
        if (!c.loads) {
            EXPECT_EQ(ps->particleCount(), 0);
        }
        // Systems left in the scene would go on running through the later cases.
        ps->removeFromParent();
        frames(1);
    }
}

TEST_F(ParticleTest, AbsurdCountIsCappedAndTheSystemFillsOnlyToTheCap) {
    ParticleSystem* ps =
        addFromKeys(with(fountainKeys(), {{"maxParticles", "1000000000"}, {"particleLifespan", "100"}}));
    EXPECT_EQ(ps->totalParticles(), ParticleSystem::kMaxParticles);
    // At 1/60 s a frame this asks for about 1.7 million particles at once.
    ps->setEmissionRate(1e8f);  // try to fill it in one frame
    frames(2);
    EXPECT_EQ(ps->particleCount(), ParticleSystem::kMaxParticles);
    // Still fits an int, so it is the cap that limits the setter and not an overflow.
    ps->setTotalParticles(2000000000);
    EXPECT_EQ(ps->totalParticles(), ParticleSystem::kMaxParticles);
    ps->setTotalParticles(10);
    // Lowering the total below the live count drops the extra particles at once, without waiting
    // for a frame.
    EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(ParticleTest, ABigTimeStepEmitsNoMoreThanTheSystemHolds) {
    ParticleSystem* ps = addFromKeys(fountainKeys());
    // 1000 s at 50 a second would owe 50000 particles; no more than the 50 places may be filled.
    ps->update(1000.0f);
    EXPECT_LE(ps->particleCount(), 50);
    // Time that is not a number or runs backwards must not upset the count.
    ps->update(std::nanf(""));
    ps->update(-1.0f);
    EXPECT_LE(ps->particleCount(), 50);
}

TEST(Base64AndInflate, DecodeWhatTheToolsWrite) {
    const std::vector<uint8_t> bytes = {0, 1, 2, 250, 251, 252, 253, 254, 255, 'a'};
    // Lengths 0 to 10 cover the empty input and each padding case: none, one and two equals signs.
    for (size_t n = 0; n <= bytes.size(); ++n) {
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + n), out;
        std::string text = base64(part);
        // Breaks the text after two groups of four; the decoder has to skip line breaks and
        // spaces.
        if (text.size() > 8) text.insert(8, "\n  ");  // exporters wrap long lines
        ASSERT_TRUE(engine::decodeBase64(text, out));
        EXPECT_EQ(out, part);
    }
    std::vector<uint8_t> out;
    // A character outside the alphabet fails, and so do letters after the padding below.
    EXPECT_FALSE(engine::decodeBase64("ab$c", out));
    EXPECT_FALSE(engine::decodeBase64("ab==cd", out));

    std::vector<uint8_t> big(100000);
    // A pattern that repeats every 13 bytes packs very small, so the output is many times the
    // input and its size cannot be guessed from it.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7 % 13);
    ASSERT_TRUE(engine::inflateGzipOrZlib(gzip(big), out));
    EXPECT_EQ(out, big);
    // The last argument limits the output size; going over it is a failure, not a shortened
    // result.
    EXPECT_FALSE(engine::inflateGzipOrZlib(gzip(big), out, 1000));  // bigger than allowed
    const auto gz = gzip(big);
    // The gzip trailer is 8 bytes, so cutting 12 also takes the end of the packed data and the
    // stream never finishes.
    EXPECT_FALSE(engine::inflateGzipOrZlib(std::vector<uint8_t>(gz.begin(), gz.end() - 12), out));
    EXPECT_FALSE(engine::inflateGzipOrZlib({}, out));
}
