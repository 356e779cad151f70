// Drawing node trees off screen and saving them: with the window's renderer, and with none at all.
#include <gtest/gtest.h>

#include <optional>

#include "RenderFixture.h"
#include "core/Trace.h"
#include "render/ImageIO.h"
#include "render/PhotoWriter.h"
#include "render/RenderTexture.h"
#include "render/Sprite.h"

using namespace engine;
using render_test::near;

namespace {

// kClear has alpha 0 as well as black channels, so a target wiped to opaque black does not match
// it.
constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kClear{0, 0, 0, 0};

// A 64 x 32 target: a red block at the top left, a green one at the bottom right, the rest transparent.
void drawScene(RenderTexture& rt) {
    auto root = Node::create();
    auto red = Sprite::create("red.png");
    red->setAnchorPoint({0, 0});
    // The block is 16 units tall and starts at y 16, so it fills canvas y 16 to 32: rows 0 to 15
    // when read from the top left.
    red->setPosition(0, 16);
    root->addChild(std::move(red));
    auto green = Sprite::create("green.png");
    green->setAnchorPoint({0, 0});
    green->setPosition(48, 0);
    root->addChild(std::move(green));
    // The tree is local and dies when this returns, so the drawing has to be finished within this
    // call.
    ASSERT_TRUE(rt.render(*root));
}

void checkPicture(const std::vector<uint8_t>& rgba, int w, int h) {
    // The size is checked first because at() gives transparent black outside the picture, which
    // would satisfy the kClear checks below.
    ASSERT_EQ(w, 64);
    ASSERT_EQ(h, 32);
    render_test::Pixels p{rgba, w, h};
    EXPECT_TRUE(near(p.at(4, 4), kRed));      // top rows: upright
    EXPECT_TRUE(near(p.at(60, 28), kGreen));
    EXPECT_TRUE(near(p.at(60, 4), kClear));   // alpha kept
    EXPECT_TRUE(near(p.at(4, 28), kClear));
}

void saveAndReload(const std::filesystem::path& dataDir) {
    platform::setWritableDir(dataDir.string());
    auto rt = RenderTexture::create(64, 32);
    ASSERT_NE(rt, nullptr);
    drawScene(*rt);
    Trace::instance().clear();
    ASSERT_TRUE(rt->saveToFile("Image_Save.png"));
    ASSERT_TRUE(rt->saveToFile("Image_Save.png"));  // the second replaces the first
    PhotoWriter::instance().finish();
    const auto ev = Trace::instance().eventsNamed("photo_saved");
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[1].str("file"), "Image_Save.png");
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(loadPng((dataDir / "Image_Save.png").string(), px, w, h));
    checkPicture(px, w, h);
    size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dataDir)) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1u) << "no temporary file left beside the picture";
}

// The menu bar's photo of the 64 x 32 picture: drawn now, saved into `data` once read back next frame;
// `written` tells its outcome once reported.
void photoNextFrame(const std::filesystem::path& data, std::optional<bool>& written) {
    platform::setWritableDir(data.string());
    auto rt = RenderTexture::create(64, 32);
    ASSERT_NE(rt, nullptr);
    drawScene(*rt);
    Trace::instance().clear();
    written.reset();
    ASSERT_TRUE(RenderTexture::saveToFileNextFrame(std::move(rt), "Image_Save.png", [&written](bool ok) { written = ok; }));
}

class RenderTarget : public render_test::RenderTest {
protected:
    void SetUp() override {
        // The base makes the res folder, so the pictures can only be written after it.
        RenderTest::SetUp();
        render_test::writeSolidPng(res / "red.png", 16, 16, kRed);
        render_test::writeSolidPng(res / "green.png", 16, 16, kGreen);
    }
};

TEST_F(RenderTarget, SavesUprightWithAlphaAndReloads) {
    const auto data = render_test::makeTempDir("data");
    saveAndReload(data);
    std::filesystem::remove_all(data);
}

TEST_F(RenderTarget, DrawingIntoItLeavesTheFrameAsItWas) {
    auto s = Sprite::create("red.png");
    s->setPosition(384, 512);
    scene->addChild(std::move(s));
    renderer->beginFrame({0, 0, 0, 255});
    Director::instance().drawScene(*renderer);
    auto rt = RenderTexture::create(64, 32);
    drawScene(*rt);  // in the middle of the frame, as the photo saving does
    // No new beginFrame here: the scene is drawn again into the same frame, so it reaches the
    // window only if the render texture gave the target back.
    Director::instance().drawScene(*renderer);
    render_test::Pixels p;
    ASSERT_TRUE(renderer->readPixels(p.rgba, p.w, p.h));
    // A width of 384 shows that the window is being read, not the 64 pixel target.
    EXPECT_EQ(p.w, kW);
    EXPECT_TRUE(near(p.at(px(384), py(512)), kRed));
    // Surface pixel (50, 462), away from the sprite: still the frame's opaque black, not the
    // target's transparent clear.
    EXPECT_TRUE(near(p.at(px(100), py(100)), {0, 0, 0, 255}));
    std::vector<uint8_t> pic;
    ASSERT_TRUE(rt->readPixels(pic));
    checkPicture(pic, 64, 32);
}

TEST_F(RenderTarget, ShowsItsPictureAsANode) {
    auto rt = RenderTexture::create(64, 32);
    drawScene(*rt);
    rt->setPosition(384, 512);
    // 64 x 32 becomes 256 x 128 around (384, 512), so red covers x 256 to 320, y 512 to 576, and
    // green x 448 to 512, y 448 to 512.
    rt->setScale(4);
    EXPECT_STREQ(rt->typeName(), "RenderTexture");
    scene->addChild(std::move(rt));
    const auto p = shoot();
    EXPECT_TRUE(near(p.at(px(384 - 100), py(512 + 40)), kRed));
    EXPECT_TRUE(near(p.at(px(384 + 100), py(512 - 40)), kGreen));
}

TEST_F(RenderTarget, AnUnwritableFolderFailsQuietly) {
    platform::setWritableDir("/proc/no/such/place");
    auto rt = RenderTexture::create(8, 8);
    Trace::instance().clear();
    bool written = true;
    EXPECT_TRUE(rt->saveToFile("Image_Save.png", [&](bool ok) { written = ok; }));  // read back: taken
    PhotoWriter::instance().finish();
    EXPECT_FALSE(written);
    EXPECT_TRUE(Trace::instance().eventsNamed("photo_saved").empty());
}

// The photo as the menu bar takes it: drawn now, read back at the start of the next frame, the same picture.
TEST_F(RenderTarget, SavedNextFrameIsThePictureDrawnNow) {
    const auto data = render_test::makeTempDir("data");
    std::optional<bool> written;
    photoNextFrame(data, written);
    frames(int(PhotoWriter::kReportFrames));
    EXPECT_EQ(written, std::optional<bool>(true));
    ASSERT_EQ(Trace::instance().eventsNamed("photo_saved").size(), 1u);
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(loadPng((data / "Image_Save.png").string(), px, w, h));
    checkPicture(px, w, h);
    std::filesystem::remove_all(data);
}

// The renderer that held the picture went (a surface made again) before it was read back: a fresh target
// would read back empty, so no photo is written rather than a blank one.
TEST_F(RenderTarget, WhoseRendererWentBeforeTheReadBackIsNotWritten) {
    const auto data = render_test::makeTempDir("data");
    std::optional<bool> written;
    photoNextFrame(data, written);
    renderer.reset();
    renderer = SdlRenderer::createForWindow(window, false);
    ASSERT_NE(renderer, nullptr);
    renderer->makeCurrent();
    PhotoWriter::instance().finish();
    EXPECT_EQ(written, std::optional<bool>(false));
    EXPECT_TRUE(Trace::instance().eventsNamed("photo_saved").empty());
    EXPECT_FALSE(std::filesystem::exists(data / "Image_Save.png"));
    std::filesystem::remove_all(data);
}

// No window and no video subsystem: a software renderer of its own draws the same picture.
class RenderTargetAlone : public testing_support::EngineTest {};

TEST_F(RenderTargetAlone, WorksWithNoRendererAtAll) {
    ASSERT_EQ(SdlRenderer::current(), nullptr);
    const auto res = render_test::makeTempDir("res");
    platform::setResourceDir(res.string());
    render_test::writeSolidPng(res / "red.png", 16, 16, kRed);
    render_test::writeSolidPng(res / "green.png", 16, 16, kGreen);
    const auto data = render_test::makeTempDir("data");
    saveAndReload(data);
    // The renderer made for the job must not stay behind as the current one.
    EXPECT_EQ(SdlRenderer::current(), nullptr);
    // The sprites are gone by now, so the cache lets both pictures go and a later test's red.png
    // is not mistaken for this one.
    TextureCache::instance().removeUnused();
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(res);
}

}  // namespace
