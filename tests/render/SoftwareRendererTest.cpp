// SDL's software renderer, the last fallback: no custom blend modes there, so the nearest named one is used.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "render/Sprite.h"

using namespace engine;
using render_test::near;

namespace {

// Draws the base fixture's scene through a renderer that the test owns and passes to drawScene
// itself. The pictures are written before any sprite asks for them, and cleaning up runs from the
// scene to the renderer, the cache and the folder.
class SoftwareRenderer : public testing_support::EngineTest {
protected:
    void SetUp() override {
        testing_support::EngineTest::SetUp();
        res = render_test::makeTempDir("soft");
        platform::setResourceDir(res.string());
        render_test::writeSolidPng(res / "green.png", 16, 16, {0, 255, 0, 255});
        render_test::writeSolidPng(res / "halfred.png", 16, 16, {255, 0, 0, 128});
        renderer = SdlRenderer::createSoftware(96, 128);  // an eighth of the canvas
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        testing_support::EngineTest::TearDown();  // the scene goes first: its sprites hold the pictures
        renderer.reset();
        TextureCache::instance().removeUnused();
        // With an error code, a failed removal is ignored instead of throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(res, ec);
    }
    std::filesystem::path res;
    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(SoftwareRenderer, DrawsTheCanvasStretchedAndFallsBackToNamedBlendModes) {
    EXPECT_STREQ(renderer->backendName(), "software");
    EXPECT_EQ(SdlRenderer::current(), nullptr) << "a private renderer does not take over render textures";
    // The top picture has alpha 128, so normal alpha gives red 255 * 128 / 255 = 128 and leaves
    // green 255 * 127 / 255 = 127. Additive keeps the green at 255.
    struct Case {
        BlendFunc f;
        Color4B want;
    } cases[] = {
        {{770, 771}, {128, 127, 0, 255}},
        {{770, 1}, {128, 255, 0, 255}},
        {{1, 771}, {128, 127, 0, 255}},  // no custom modes here: drawn as normal alpha
    };
    // Each 16 pixel picture is 64 units wide at scale 4, so columns 200 apart do not touch.
    float x = 100;
    for (const auto& c : cases) {
        auto g = Sprite::create("green.png");
        g->setScale(4);
        g->setPosition(x, 500);
        scene->addChild(std::move(g));
        auto r = Sprite::create("halfred.png");
        r->setScale(4);
        r->setPosition(x, 500);
        r->setBlendFunc(c.f);
        scene->addChild(std::move(r), 1);
        x += 200;
    }
    renderer->beginFrame({0, 0, 0, 255});
    EXPECT_EQ(renderer->outputWidth(), 96);
    Director::instance().drawScene(*renderer);
    render_test::Pixels p;
    ASSERT_TRUE(renderer->readPixels(p.rgba, p.w, p.h));
    x = 100;
    for (const auto& c : cases) {
        // Canvas (100, 500) is read at surface pixel (12, 65), inside a square about 8 pixels
        // wide.
        EXPECT_TRUE(near(p.at(int(x / 8), int((1024 - 500) / 8)), c.want, 6)) << c.f.src << "/" << c.f.dst;
        x += 200;
    }
}

}  // namespace
