// The GLES2 renderer on an off-screen EGL context: blending as the desktop draws it, clips, pictures the
// right way up, the photo drawn into a target of the context, a lost context, contexts it cannot use.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EglOffscreen.h"
#include "common/EngineFixture.h"
#include "core/Log.h"
#include "render/RenderTexture.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"
#include "render/gles/Gles2Renderer.h"
#include "render/RenderFixture.h"

namespace {

using namespace engine;
using render_test::near;
using render_test::Pixels;

constexpr int kW = 96, kH = 128;  // the canvas stretched to an eighth: the stretch is part of every check
constexpr Color4B kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class Gles2Test : public testing_support::EngineTest {
protected:
    void SetUp() override {
        ctx = egl_offscreen::open(kW, kH, egl_offscreen::Api::Gles2);
        ASSERT_NE(ctx, nullptr) << "no GLES2 context on the surfaceless platform";
        gles = std::make_unique<Gles2Renderer>();
        gles->makeCurrent();
        res = render_test::makeTempDir("gles");
        platform::setResourceDir(res.string());
        testing_support::EngineTest::SetUp();
        Director::instance().setFrameSize({float(kW), float(kH)});
    }
    void TearDown() override {
        testing_support::EngineTest::TearDown();
        TextureCache::instance().removeUnused();
        gles.reset();
        egl_offscreen::close(ctx);
        std::error_code ec;
        std::filesystem::remove_all(res, ec);
    }
    Pixels frame(Color4B clear = {0, 0, 0, 255}) {
        Pixels p;
        EXPECT_TRUE(gles->beginFrame(kW, kH, clear));
        Director::instance().drawScene(*gles);
        EXPECT_TRUE(gles->readPixels(p.rgba, p.w, p.h));
        gles->endFrame();
        return p;
    }
    // A two-tone picture (red over blue) filling the canvas.
    Sprite* twoTone() {
        render_test::writeTwoTonePng(res / "two.png", 64, 64, kRed, kBlue);
        auto s = Sprite::create("two.png");
        Sprite* raw = s.get();
        raw->setPosition(384, 512);
        raw->setScale(12, 16);
        scene->addChild(std::move(s));
        return raw;
    }
    static Quad solid(Rect r, Color4B c) {
        Quad q;
        const Vec2 corners[4] = {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.minX(), r.maxY()}, {r.maxX(), r.maxY()}};
        for (int i = 0; i < 4; ++i) q.v[i] = Vertex{corners[i].x, corners[i].y, c, 0, 0};
        return q;
    }

    egl_offscreen::Context* ctx = nullptr;
    std::unique_ptr<Gles2Renderer> gles;
    std::filesystem::path res;
};

// A half-covering colour over an opaque background, each function in the form the desktop draws it.
struct BlendCase {
    const char* name;
    BlendFunc blend;
    float (*out)(float s, float d, float a);  // a channel drawn over d, at coverage a
};

const BlendCase kBlends[] = {
    {"Alpha", BlendFunc::alpha(), [](float s, float d, float a) { return s * a + d * (1 - a); }},
    {"Additive", BlendFunc::additive(), [](float s, float d, float a) { return s * a + d; }},
    {"Multiply", {0x0306, 0}, [](float s, float d, float a) { return s * a * d / 255 + d * (1 - a); }},
    {"Screen", {1, 0x0301}, [](float s, float d, float a) { return s * a + d * (1 - s * a / 255); }},
};

class BlendFunction : public Gles2Test, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendFunction, DrawsAsItsPremultipliedForm) {
    const BlendCase& c = GetParam();
    const Color4B bg{100, 150, 200, 255}, src{200, 100, 50, 128};
    const float a = 128 / 255.0f;
    const auto ch = [](float v) { return uint8_t(std::min(255.0f, v + 0.5f)); };
    ASSERT_TRUE(gles->beginFrame(kW, kH, bg));
    const Quad q = solid({0, 0, 768, 1024}, src);
    gles->drawQuads(nullptr, c.blend, &q, 1);
    Pixels p;
    ASSERT_TRUE(gles->readPixels(p.rgba, p.w, p.h));
    gles->endFrame();
    const Color4B want{ch(c.out(src.r, bg.r, a)), ch(c.out(src.g, bg.g, a)), ch(c.out(src.b, bg.b, a)), 255};
    EXPECT_TRUE(near(p.at(kW / 2, kH / 2), want, 2));
}

INSTANTIATE_TEST_SUITE_P(Gles2, BlendFunction, ::testing::ValuesIn(kBlends),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gles2Test, NestedClipsIntersectAndKeepWhatLiesOutside) {
    const Color4B bg{0, 0, 0, 255};
    ASSERT_TRUE(gles->beginFrame(kW, kH, bg));
    const Quad q = solid({0, 0, 768, 1024}, kRed);
    gles->pushClip({0, 0, 384, 1024});     // the left half
    gles->pushClip({0, 512, 768, 512});    // and the top half: the top-left quarter
    gles->drawQuads(nullptr, BlendFunc::alpha(), &q, 1);
    gles->popClip();
    const Quad b = solid({0, 0, 768, 1024}, kBlue);
    gles->drawQuads(nullptr, BlendFunc::additive(), &b, 1);  // the left half again
    gles->popClip();
    Pixels p;
    ASSERT_TRUE(gles->readPixels(p.rgba, p.w, p.h));
    gles->endFrame();
    EXPECT_TRUE(near(p.at(kW / 4, kH / 4), {255, 0, 255, 255})) << "top left";
    EXPECT_TRUE(near(p.at(kW / 4, 3 * kH / 4), kBlue)) << "bottom left";
    EXPECT_TRUE(near(p.at(3 * kW / 4, kH / 4), bg)) << "top right";
    EXPECT_TRUE(near(p.at(3 * kW / 4, 3 * kH / 4), bg)) << "bottom right";
}

// What the host's pause does: the context goes with every texture in it, a new one comes, nativeInit.
TEST_F(Gles2Test, PicturesAreUprightAndUploadedAgainAfterTheContextIsLost) {
    Sprite* s = twoTone();
    Pixels p = frame();
    EXPECT_TRUE(near(p.at(kW / 2, 4), kRed));
    EXPECT_TRUE(near(p.at(kW / 2, kH - 4), kBlue));
    EXPECT_EQ(gles->uploads(), 1u);

    egl_offscreen::close(ctx);
    ctx = egl_offscreen::open(kW, kH, egl_offscreen::Api::Gles2);
    ASSERT_NE(ctx, nullptr);
    TextureCache::instance().reloadAll();
    gles->contextLost();
    p = frame();
    EXPECT_TRUE(near(p.at(kW / 2, 4), kRed)) << "uploaded again from its file";
    EXPECT_TRUE(near(p.at(kW / 2, kH - 4), kBlue));
    EXPECT_EQ(gles->uploads(), 2u);

    // A picture that goes takes its GL name with it at the next frame.
    const unsigned name = s->texture()->gpuCopy(gles.get());
    ASSERT_NE(name, 0u);
    ASSERT_EQ(glIsTexture(name), GL_TRUE);
    s->removeFromParent();
    Director::instance().releasePending();
    TextureCache::instance().removeUnused();
    frame();
    EXPECT_EQ(glIsTexture(name), GL_FALSE);
}

// The photo: drawn into a target of the context and read back upright; without a usable context, into a
// picture of the render texture's own.
TEST_F(Gles2Test, ThePhotoIsDrawnIntoATargetOfTheContext) {
    twoTone();
    for (const bool usable : {true, false}) {
        if (!usable) egl_offscreen::makeCurrent(nullptr);
        const bool drawing = gles->beginFrame(kW, kH);
        ASSERT_EQ(drawing, usable);
        const int callsBefore = gles->drawCalls();
        auto photo = RenderTexture::create(768, 1024);  // the canvas, as the game's photo
        ASSERT_NE(photo, nullptr);
        ASSERT_TRUE(photo->render(*scene));
        std::vector<uint8_t> rgba;
        ASSERT_TRUE(photo->readPixels(rgba));
        const Pixels p{rgba, 768, 1024};
        EXPECT_TRUE(near(p.at(384, 8), kRed)) << "usable " << usable;
        EXPECT_TRUE(near(p.at(384, 1016), kBlue)) << "usable " << usable;
        EXPECT_EQ(gles->drawCalls() > callsBefore, usable) << "drawn by the context only when it can be used";
        photo.reset();
        gles->endFrame();
    }
}

// A render texture kept across a lost context draws into a target of the new one.
TEST_F(Gles2Test, APictureKeptAcrossALostContextGetsATargetOnTheNewOne) {
    twoTone();
    ASSERT_TRUE(gles->beginFrame(kW, kH));
    auto photo = RenderTexture::create(768, 1024);
    ASSERT_NE(photo, nullptr);
    gles->endFrame();
    egl_offscreen::close(ctx);
    ctx = egl_offscreen::open(kW, kH, egl_offscreen::Api::Gles2);
    ASSERT_NE(ctx, nullptr);
    gles->contextLost();
    ASSERT_TRUE(gles->beginFrame(kW, kH));
    const int callsBefore = gles->drawCalls();
    ASSERT_TRUE(photo->render(*scene));
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(photo->readPixels(rgba));
    const Pixels p{rgba, 768, 1024};
    EXPECT_TRUE(near(p.at(384, 8), kRed));
    EXPECT_TRUE(near(p.at(384, 1016), kBlue));
    EXPECT_GT(gles->drawCalls(), callsBefore);
    gles->endFrame();
}

// A host that draws with no context, or with one that is not GLES2: one log line, nothing drawn, no crash.
TEST_F(Gles2Test, ContextsItCannotUseCostOneLineAndDrawNothing) {
    std::vector<std::string> lines;
    setLogEnabled(true);
    setLogSink([&](const char* l) { lines.push_back(l); });
    twoTone();
    egl_offscreen::Context* desktop = nullptr;
    for (const char* kind : {"none", "desktop GL"}) {
        if (std::string(kind) == "none") {
            egl_offscreen::makeCurrent(nullptr);
        } else {
            desktop = egl_offscreen::open(kW, kH, egl_offscreen::Api::DesktopGl);
            if (!desktop) continue;  // Mesa without desktop GL: nothing to try
        }
        lines.clear();
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(gles->beginFrame(kW, kH)) << kind;
            Director::instance().drawScene(*gles);
            gles->endFrame();
        }
        EXPECT_EQ(lines.size(), 1u) << kind;
    }
    egl_offscreen::close(desktop);
    egl_offscreen::makeCurrent(ctx);
    lines.clear();
    const Pixels p = frame();
    EXPECT_TRUE(near(p.at(kW / 2, 4), kRed)) << "its own context again";
    EXPECT_TRUE(lines.empty());
    setLogSink({});
    setLogEnabled(false);
}

}  // namespace
