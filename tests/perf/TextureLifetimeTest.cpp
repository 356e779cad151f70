// What pictures cost while the game runs: one copy of each (the GPU's once uploaded, decoded again after the
// host lost its graphics state), none for a wholly transparent one, nothing drawn for nodes outside the
// canvas, and a scene's pictures gone once no running scene uses them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Action.h"
#include "core/Trace.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "render/RenderFixture.h"
#include "render/Sprite.h"
#include "render/SpriteBatchNode.h"
#include "render/Texture.h"
#include "render/TextureCache.h"

namespace {

using namespace engine;
using render_test::near;

class TextureLifetime : public render_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        TextureCache::instance().removeUnused();
        render_test::writeSolidPng(res / "red.png", 64, 64, {250, 10, 10, 255});
        render_test::writeSolidPng(res / "green.png", 32, 32, {10, 250, 10, 255});
        render_test::writeSolidPng(res / "clear.png", 410, 525, {0, 0, 0, 0});
    }
    // A scene of one sprite of `file` filling the canvas; its picture is asked for now.
    static std::unique_ptr<Scene> sceneOf(const std::string& file) {
        auto scene = Scene::create();
        auto s = Sprite::create(file);
        s->setPosition(384, 512);
        if (s->texture()) s->setScale(768 / s->contentSize().width, 1024 / s->contentSize().height);
        scene->addChild(std::move(s));
        return scene;
    }
    void run(std::unique_ptr<Scene> s) {
        Director::instance().replaceScene(std::move(s));
        frames(1);
    }
};

TEST_F(TextureLifetime, DecodedCopyGoesOnceUploadedAndComesBackAfterALostSurface) {
    run(sceneOf("red.png"));
    Texture* red = TextureCache::instance().find("red.png");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->decodedBytes(), 64u * 64u * 4u) << "decoded at load: a broken file is found at once";
    EXPECT_TRUE(near(shoot().at(100, 100), {250, 10, 10, 255}));
    EXPECT_EQ(red->decodedBytes(), 0u) << "uploaded: only the GPU copy is kept";
    EXPECT_EQ(red->size(), Size(64, 64));

    // The host recreated its surface: the picture is read again from its file, once, and drawn as before.
    TextureCache::instance().reloadAll();
    EXPECT_TRUE(near(shoot().at(100, 100), {250, 10, 10, 255}));
    EXPECT_EQ(red->decodedBytes(), 0u);
    // Another renderer (a photo drawn in software) gets its own copy the same way.
    auto other = SdlRenderer::createSoftware(96, 128);
    other->beginFrame();
    Director::instance().drawScene(*other);
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(other->readPixels(px, w, h));
    EXPECT_TRUE(near({px[0], px[1], px[2], px[3]}, {250, 10, 10, 255}));
    EXPECT_EQ(red->pixel(5, 5), (Color4B{250, 10, 10, 255})) << "pixels can still be read";
}

TEST_F(TextureLifetime, WhollyTransparentPictureKeepsItsSizeAndNothingElse) {
    run(sceneOf("clear.png"));
    Texture* clear = TextureCache::instance().find("clear.png");
    ASSERT_NE(clear, nullptr);
    EXPECT_TRUE(clear->isTransparent());
    EXPECT_EQ(clear->size(), Size(410, 525)) << "its box is the hit area";
    EXPECT_EQ(clear->decodedBytes(), 0u);
    EXPECT_EQ(clear->sdlTexture(renderer->sdl()), nullptr);
    shoot();
    EXPECT_EQ(renderer->drawCalls(), 0);
    EXPECT_EQ(clear->pixel(3, 3), (Color4B{0, 0, 0, 0}));
    Texture* red = TextureCache::instance().addImage("red.png");
    EXPECT_FALSE(red->isTransparent());
}

TEST_F(TextureLifetime, NodesWhollyOutsideTheCanvasAreNotDrawnButKeepRunning) {
    auto scene = Scene::create();
    struct Case {
        Vec2 at;
        bool drawn;
    };
    // Parked far away, just off each edge, straddling an edge, inside.
    const Case cases[] = {{{500000, 500000}, false}, {{-40, 500}, false}, {{808, 500}, false},
                          {{400, -40}, false},       {{400, 1064}, false}, {{-10, 500}, true},
                          {{400, 1030}, true},       {{400, 500}, true}};
    std::vector<Sprite*> sprites;
    for (const Case& c : cases) {
        auto s = Sprite::create("green.png");  // 32 x 32: 16 either side of its position
        s->setPosition(c.at);
        sprites.push_back(scene->addChild(std::move(s)));
    }
    // A batch whose sprites lie partly off the canvas draws only the ones on it.
    auto batch = SpriteBatchNode::create("red.png", 8);
    for (float x : {100.0f, -200.0f, 300.0f}) {
        auto s = Sprite::createWithTexture(batch->texture());
        s->setPosition(x, 200);
        batch->addChild(std::move(s));
    }
    scene->addChild(std::move(batch));
    Sprite* parked = sprites[0];
    parked->runAction(MoveBy::create(1.0f, {60, 0}));
    run(std::move(scene));

    size_t expected = 2;  // the batch's two on the canvas
    for (const Case& c : cases) expected += c.drawn ? 1 : 0;
    shoot();
    EXPECT_EQ(renderer->quadsDrawn(), expected);
    advance(1.0);
    EXPECT_NEAR(parked->positionX(), 500060, 0.5) << "its action ran as before";
}

TEST_F(TextureLifetime, ScenePicturesGoOnceNoRunningSceneUsesThem) {
    auto& cache = TextureCache::instance();
    run(sceneOf("red.png"));
    shoot();
    const size_t baseline = Texture::liveCount() - 1;  // the red picture
    // The next scene asks for a picture it keeps by plain pointer without showing it yet.
    auto next = sceneOf("green.png");
    Texture* later = cache.addImage("clear.png");
    run(std::move(next));
    EXPECT_EQ(Texture::liveCount(), baseline + 2) << "the red picture went with its scene";
    EXPECT_EQ(later->size(), Size(410, 525)) << "asked for by the running scene: kept";
    // Back to a red scene: the green one went, the red picture is read again.
    run(sceneOf("red.png"));
    run(sceneOf("red.png"));
    EXPECT_EQ(Texture::liveCount(), baseline + 1);
    EXPECT_TRUE(near(shoot().at(100, 100), {250, 10, 10, 255}));
}

// Pictures let go while their decodes run go at once, without waiting for the decodes (whose results the
// workers' side frees), and come back as ever when asked for again.
TEST_F(TextureLifetime, PicturesLetGoWhileDecodingGoAndComeBackWhenAskedAgain) {
    auto& cache = TextureCache::instance();
    std::vector<std::string> files;
    for (int i = 0; i < 12; ++i) {
        files.push_back("ahead" + std::to_string(i) + ".png");
        render_test::writeSolidPng(res / files.back(), 300, 400, {10, 10, 250, 255});
    }
    const size_t live = Texture::liveCount();
    for (int round = 0; round < 4; ++round) {
        EXPECT_EQ(cache.preload(files), files.size());
        EXPECT_EQ(cache.letGo(files), files.size());
        EXPECT_EQ(cache.aheadPending(), 0u);
        EXPECT_EQ(Texture::liveCount(), live);
    }
    run(sceneOf(files[5]));
    EXPECT_TRUE(near(shoot().at(100, 100), {10, 10, 250, 255}));
}

// Pictures asked for in a row are decoded side by side off the main thread: each has its size at once,
// its pixels when first drawn. One whose data turns out broken after an intact header draws nothing and is
// reported then.
TEST_F(TextureLifetime, PicturesDecodeOffTheMainThreadAndABrokenOneIsReportedWhenNeeded) {
    std::string png;
    {
        std::ifstream in(res / "red.png", std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Every chunk whole, the pixel data scrambled: only decoding tells.
    const size_t idat = png.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    for (size_t i = idat + 6; i < idat + 20 && i < png.size(); ++i) png[i] = char(png[i] ^ 0x5a);
    {
        std::ofstream out(res / "scrambled.png", std::ios::binary);
        out << png;
    }
    Trace::instance().clear();
    auto scene = Scene::create();
    std::vector<Sprite*> many;
    for (int i = 0; i < 12; ++i) {
        const std::string file = "solid" + std::to_string(i) + ".png";
        render_test::writeSolidPng(res / file, 40 + i, 30, {uint8_t(20 * i), 200, 40, 255});
        auto s = Sprite::create(file);
        s->setPosition(40 + 60 * float(i % 6), 100 + 200 * float(i / 6));
        many.push_back(scene->addChild(std::move(s)));
    }
    auto broken = Sprite::create("scrambled.png");
    EXPECT_EQ(broken->contentSize(), Size(64, 64)) << "the size is the header's";
    broken->setPosition(384, 800);
    Sprite* brokenRaw = scene->addChild(std::move(broken));
    for (size_t i = 0; i < many.size(); ++i) EXPECT_EQ(many[i]->contentSize(), Size(40 + float(i), 30));
    run(std::move(scene));

    const render_test::Pixels p = shoot();
    for (size_t i = 0; i < many.size(); ++i) {
        const Vec2 at = many[i]->position();
        EXPECT_TRUE(near(p.at(px(at.x), py(at.y)), {uint8_t(20 * i), 200, 40, 255})) << "picture " << i;
    }
    EXPECT_TRUE(near(p.at(px(384), py(800)), {0, 0, 0, 255})) << "the broken picture draws nothing";
    EXPECT_TRUE(brokenRaw->texture()->isKnownBroken());
    const auto missing = Trace::instance().eventsNamed("missing_asset");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].str("file"), "scrambled.png");
}

// A category's pictures asked for ahead of the tap that shows them: decoding already under way, kept while
// the scene runs even though nothing shows them yet, drawn at once when swapped in.
TEST_F(TextureLifetime, PreloadedPicturesStayWhileTheSceneRunsAndDrawWhenShown) {
    auto& cache = TextureCache::instance();
    run(sceneOf("red.png"));
    Trace::instance().clear();
    EXPECT_EQ(cache.preload({"green.png", "clear.png", "nothere.png"}), 2u);
    ASSERT_EQ(Trace::instance().eventsNamed("missing_asset").size(), 1u);
    Texture* green = cache.find("green.png");
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->size(), Size(32, 32));
    frames(30);
    // The tap: the scene's sprite shows the preloaded picture.
    auto* shown = static_cast<Sprite*>(Director::instance().runningScene()->childAt(0));
    shown->setTexture(green);
    shown->setScale(24, 32);
    EXPECT_TRUE(near(shoot().at(100, 100), {10, 250, 10, 255}));
}

// Preloaded pictures get their GPU copies after the frames' drawing, half a million pixels a frame (a larger
// picture in bands of rows), so the frame that first shows one uploads nothing; a copy made ahead does not
// count the picture as shown until drawn.
TEST_F(TextureLifetime, PreloadedPicturesAreUploadedAFewAFrameAndCountAsShownWhenDrawn) {
    auto& cache = TextureCache::instance();
    run(sceneOf("red.png"));
    shoot();  // the scene's own picture drawn once
    std::vector<std::string> big;
    for (int i = 0; i < 3; ++i) {
        big.push_back("big" + std::to_string(i) + ".png");
        render_test::writeSolidPng(res / big.back(), 1024, 1024, {10, uint8_t(80 * i), 250, 255});
    }
    ASSERT_EQ(cache.preload(big), 3u);
    for (const std::string& f : big) ASSERT_NE(cache.find(f)->surface(), nullptr);  // decoded
    const size_t shown = Texture::shownCount();
    Director::instance().setRenderer(renderer.get());
    auto frame = [&] {
        renderer->beginFrame({0, 0, 0, 255});
        Director::instance().mainLoop(1.0f / 60.0f);
    };
    frame();
    EXPECT_EQ(cache.aheadPending(), 3u) << "half of the first picture";
    EXPECT_TRUE(cache.find(big[0])->uploadUnderWay());
    frame();
    EXPECT_EQ(cache.aheadPending(), 2u) << "a picture of a million pixels in two frames";
    EXPECT_FALSE(cache.find(big[0])->uploadUnderWay());
    EXPECT_EQ(cache.find(big[0])->decodedBytes(), 0u) << "uploaded: the decoded copy went";
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_EQ(cache.aheadPending(), 0u);
    EXPECT_EQ(Texture::shownCount(), shown) << "nothing of them drawn yet";
    Director::instance().setRenderer(nullptr);

    auto* sprite = static_cast<Sprite*>(Director::instance().runningScene()->childAt(0));
    sprite->setTexture(cache.find(big[2]));
    sprite->setScale(0.75f, 1);
    EXPECT_TRUE(near(shoot().at(100, 100), {10, 160, 250, 255}));
    EXPECT_EQ(Texture::shownCount(), shown + 1);
}

// The budget is a ceiling, not a threshold to pass: two pictures just under it take a frame each, and the
// small ones behind the second fit in with it.
TEST_F(TextureLifetime, AFrameUploadsNoMoreThanItsBudgetUnlessOnePictureIsLarger) {
    auto& cache = TextureCache::instance();
    run(sceneOf("red.png"));
    shoot();
    std::vector<std::string> files;
    for (int i = 0; i < 2; ++i) {  // 480,000 pixels each
        files.push_back("tall" + std::to_string(i) + ".png");
        render_test::writeSolidPng(res / files.back(), 600, 800, {250, uint8_t(100 * i), 10, 255});
    }
    for (int i = 0; i < 4; ++i) {
        files.push_back("small" + std::to_string(i) + ".png");
        render_test::writeSolidPng(res / files.back(), 64, 64, {10, uint8_t(50 * i), 250, 255});
    }
    ASSERT_EQ(cache.preload(files), files.size());
    for (const std::string& f : files) ASSERT_NE(cache.find(f)->surface(), nullptr);  // decoded
    Director::instance().setRenderer(renderer.get());
    auto frame = [&] {
        renderer->beginFrame({0, 0, 0, 255});
        Director::instance().mainLoop(1.0f / 60.0f);
    };
    frame();
    EXPECT_EQ(cache.aheadPending(), files.size() - 1) << "the second tall one would pass the budget";
    frame();
    EXPECT_EQ(cache.aheadPending(), 0u);
    Director::instance().setRenderer(nullptr);
}

// A picture shown while its bands are still going up gets the rest where it is first drawn: whole, once.
TEST_F(TextureLifetime, APictureShownBeforeItsLastBandIsDrawnWhole) {
    auto& cache = TextureCache::instance();
    run(sceneOf("red.png"));
    shoot();
    render_test::writeSolidPng(res / "wide.png", 1024, 1024, {10, 200, 250, 255});
    ASSERT_EQ(cache.preload({"wide.png"}), 1u);
    Texture* wide = cache.find("wide.png");
    ASSERT_NE(wide->surface(), nullptr);
    Director::instance().setRenderer(renderer.get());
    renderer->beginFrame({0, 0, 0, 255});
    Director::instance().mainLoop(1.0f / 60.0f);
    Director::instance().setRenderer(nullptr);
    ASSERT_TRUE(wide->uploadUnderWay()) << "its top half only";

    auto* sprite = static_cast<Sprite*>(Director::instance().runningScene()->childAt(0));
    sprite->setTexture(wide);
    sprite->setScale(0.75f, 1);
    const render_test::Pixels p = shoot();
    EXPECT_TRUE(near(p.at(px(384), py(1000)), {10, 200, 250, 255})) << "its top rows";
    EXPECT_TRUE(near(p.at(px(384), py(24)), {10, 200, 250, 255})) << "its bottom rows";
    EXPECT_FALSE(wide->uploadUnderWay());
    EXPECT_EQ(wide->decodedBytes(), 0u);
    EXPECT_EQ(cache.aheadPending(), 1u) << "still in line, nothing left to do";
    Director::instance().setRenderer(renderer.get());
    renderer->beginFrame({0, 0, 0, 255});
    Director::instance().mainLoop(1.0f / 60.0f);
    Director::instance().setRenderer(nullptr);
    EXPECT_EQ(cache.aheadPending(), 0u);
}

// A page without threads decodes where pictures are asked for: a tap's preload decodes nothing in the tap,
// the frames after it decode a few each and upload them, a picture shown before its turn is decoded where it
// is shown (once), and one let go before its turn is never decoded.
class PreloadWithoutWorkers : public TextureLifetime {
protected:
    void SetUp() override {
        TextureLifetime::SetUp();
        Texture::setDecodeWorkers(false);
    }
    void TearDown() override {
        Texture::setDecodeWorkers(true);
        Director::instance().setRenderer(nullptr);
        TextureLifetime::TearDown();
    }
    void frame() {
        renderer->beginFrame({0, 0, 0, 255});
        Director::instance().mainLoop(1.0f / 60.0f);
    }
};

TEST_F(PreloadWithoutWorkers, TheFramesAfterATapDecodeItsPicturesAFewAtATime) {
    auto& cache = TextureCache::instance();
    run(sceneOf("red.png"));
    shoot();
    // Two of a half decode budget each, then one more, one that is missing, one shown early, one let go.
    const std::vector<std::string> files{"halfA.png", "halfB.png", "third.png", "nothere.png", "early.png",
                                         "dropped.png"};
    render_test::writeSolidPng(res / "halfA.png", 256, 256, {250, 10, 10, 255});
    render_test::writeSolidPng(res / "halfB.png", 256, 256, {10, 250, 10, 255});
    render_test::writeSolidPng(res / "third.png", 300, 300, {10, 10, 250, 255});
    render_test::writeSolidPng(res / "early.png", 40, 40, {250, 250, 10, 255});
    render_test::writeSolidPng(res / "dropped.png", 40, 40, {10, 250, 250, 255});
    Director::instance().setRenderer(renderer.get());
    Trace::instance().clear();

    const size_t atTap = Texture::decodeCount();
    cache.preload(files);
    EXPECT_EQ(Texture::decodeCount(), atTap) << "the tap's frame decodes nothing";
    EXPECT_EQ(cache.find("halfA.png"), nullptr);
    cache.letGo({"dropped.png"});  // another category's tap, before its turn came

    frame();
    EXPECT_EQ(Texture::decodeCount(), atTap + 2) << "a decode budget's worth";
    ASSERT_NE(cache.find("halfB.png"), nullptr);
    EXPECT_EQ(cache.find("halfB.png")->decodedBytes(), 0u) << "decoded and uploaded in the same frame";
    EXPECT_EQ(cache.find("third.png"), nullptr);

    auto early = Sprite::create("early.png");  // a scene shows it before its turn
    EXPECT_EQ(early->contentSize(), Size(40, 40));
    EXPECT_EQ(Texture::decodeCount(), atTap + 3);

    frame();
    EXPECT_EQ(Texture::decodeCount(), atTap + 4) << "the third; the early one is not decoded again";
    EXPECT_EQ(Trace::instance().eventsNamed("missing_asset").size(), 1u) << "the missing one, traced as usual";
    EXPECT_EQ(cache.aheadPending(), 0u);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(Texture::decodeCount(), atTap + 4) << "nothing decoded for the one let go";
    EXPECT_EQ(cache.find("dropped.png"), nullptr);
    Director::instance().setRenderer(nullptr);

    auto* sprite = static_cast<Sprite*>(Director::instance().runningScene()->childAt(0));
    sprite->setTexture(cache.find("third.png"));
    sprite->setScale(768.0f / 300, 1024.0f / 300);
    EXPECT_TRUE(near(shoot().at(100, 100), {10, 10, 250, 255}));
}

}  // namespace
