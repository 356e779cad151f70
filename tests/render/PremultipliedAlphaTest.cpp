// Pictures drawn at any scale over a light background keep clean edges: the transparent pixels of a PNG
// are stored black, and filtering must not mix that black into the picture's rim. Pictures drawn into a
// render target and saved come out with their own colours, not darkened by their alpha.
#include <gtest/gtest.h>

#include <string>

#include "RenderFixture.h"
#include "core/Trace.h"
#include "media/ParticleSystem.h"
#include "render/ImageIO.h"
#include "render/PhotoWriter.h"
#include "render/RenderTexture.h"
#include "render/Sprite.h"
#include "render/SpriteBatchNode.h"

using namespace engine;
using render_test::near;

namespace {

constexpr Color4B kPink{255, 105, 180, 255};
constexpr int kPicture = 20;  // a 12 x 12 pink square inside 4 points of transparent black

// Returns void because the ASSERT macros leave the function with a plain return; a caller carries
// on after a failure here.
void writeFramedPng(const std::filesystem::path& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPicture, kPicture, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    // SDL_FillRect stores the colour as it is, without blending, so these pixels really become
    // black with alpha 0, the colour that must not leak into the rim.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    SDL_Rect inner{4, 4, 12, 12};
    SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, kPink.r, kPink.g, kPink.b, kPink.a));
    ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// Describes one motionless particle of constant size: the high rate emits it within the first
// update, the life of 100 outlasts the test, and colours of 1 from start to finish neither tint
// nor fade the picture. The size is the drawn width in points, which takes the place of a node
// scale.
std::string particlePlist(float size) {
    std::string keys;
    auto key = [&](const char* k, const std::string& v) { keys += std::string("<key>") + k + "</key><real>" + v + "</real>"; };
    key("maxParticles", "1");
    key("emissionRate", "1000");
    key("particleLifespan", "100");
    key("duration", "-1");
    key("speed", "0");
    key("startParticleSize", std::to_string(size));
    key("finishParticleSize", std::to_string(size));
    for (const char* c : {"startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha", "finishColorRed",
                          "finishColorGreen", "finishColorBlue", "finishColorAlpha"})
        key(c, "1");
    key("blendFuncSource", "770");
    key("blendFuncDestination", "771");
    return "<?xml version=\"1.0\"?><plist><dict>" + keys +
           "<key>textureFileName</key><string>framed.png</string></dict></plist>";
}

class PremultipliedAlpha : public render_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        writeFramedPng(res / "framed.png");
        render_test::writeSolidPng(res / "light.png", 8, 8, {235, 235, 240, 255});
        render_test::writeSolidPng(res / "halfred.png", 16, 16, {255, 0, 0, 128});
    }
    void addBackground() {
        auto bg = Sprite::create("light.png");
        bg->setPosition(384, 512);
        // 8 points times 200 is 1600, more than the 768 x 1024 canvas from its centre outwards.
        // The picture is one flat colour, so scaling it adds no dips of its own for rim to find.
        bg->setScale(200);
        scene->addChild(std::move(bg), -10);
    }
    // A pixel darker than both its neighbours, in any channel, along the row and the column through the
    // picture's centre; "" when there is none.
    static std::string rim(const render_test::Pixels& p, int cx, int cy, int reach) {
        auto channel = [](Color4B c, int k) { return k == 0 ? c.r : k == 1 ? c.g : c.b; };
        for (int axis = 0; axis < 2; ++axis)
            for (int i = -reach; i <= reach; ++i) {
                // The pixel d steps from the current one along the scanned axis. The scan reads
                // one pixel beyond reach at both ends, so the shot must be large enough around the
                // centre for that.
                auto at = [&](int d) { return axis == 0 ? p.at(cx + i + d, cy) : p.at(cx, cy + i + d); };
                for (int k = 0; k < 3; ++k) {
                    const int v = channel(at(0), k), a = channel(at(-1), k), b = channel(at(1), k);
                    // Both neighbours must be brighter by more than 2, which leaves room for
                    // rounding. A plain blend from background to pink passes: green going 235,
                    // 170, 105 has no dip. With black mixed in it could go 235, 60, 105, and the
                    // 60 is reported.
                    if (v + 2 < a && v + 2 < b)
                        return std::string(axis == 0 ? "row" : "column") + " offset " + std::to_string(i) +
                               " channel " + std::to_string(k) + ": " + std::to_string(v) + " between " +
                               std::to_string(a) + " and " + std::to_string(b);
                }
            }
        return "";
    }
};

enum class Way { Sprite, FadedSprite, BatchChild, Particle, RenderTarget };
struct RimCase {
    const char* name;
    Way way;
    float scale;
};

const RimCase kRimCases[] = {
    {"SpriteAt1_7", Way::Sprite, 1.7f},
    {"SpriteAt2_5", Way::Sprite, 2.5f},
    {"SpriteAt0_83", Way::Sprite, 0.83f},
    {"SpriteAtOpacity160", Way::FadedSprite, 2.5f},
    {"ChildOfASpriteBatch", Way::BatchChild, 1.9f},
    {"ParticleOfAParticleFile", Way::Particle, 2.3f},
    {"RenderTargetDrawnAsANode", Way::RenderTarget, 2.3f},
};

class ScaledPicture : public PremultipliedAlpha, public ::testing::WithParamInterface<RimCase> {};

TEST_P(ScaledPicture, HasNoDarkRimOverALightBackground) {
    const RimCase& c = GetParam();
    addBackground();
    switch (c.way) {
        case Way::Sprite:
        case Way::FadedSprite: {
            auto s = Sprite::create("framed.png");
            s->setPosition(384, 512);
            s->setScale(c.scale);
            if (c.way == Way::FadedSprite) s->setOpacity(160);
            scene->addChild(std::move(s));
            break;
        }
        case Way::BatchChild: {
            auto b = SpriteBatchNode::create("framed.png", 1);
            auto s = Sprite::create("framed.png");
            s->setPosition(384, 512);
            s->setScale(c.scale);
            b->addChild(std::move(s));
            scene->addChild(std::move(b));
            break;
        }
        case Way::Particle: {
            auto ps = ParticleSystem::createWithData(particlePlist(kPicture * c.scale), "rim.plist");
            ASSERT_TRUE(ps && ps->isLoaded());
            ps->setPosition(384, 512);
            ps->update(0.1f);
            ASSERT_EQ(ps->particleCount(), 1);
            scene->addChild(std::move(ps));
            break;
        }
        case Way::RenderTarget: {
            auto rt = RenderTexture::create(kPicture, kPicture);
            ASSERT_NE(rt, nullptr);
            auto root = Node::create();
            auto s = Sprite::create("framed.png");
            s->setAnchorPoint({0, 0});
            root->addChild(std::move(s));
            ASSERT_TRUE(rt->render(*root));
            rt->setPosition(384, 512);
            rt->setScale(c.scale);
            scene->addChild(std::move(rt));
            break;
        }
    }
    const auto p = shoot();
    const int reach = int(kPicture * c.scale * kW / 768.0f) + 3;
    EXPECT_EQ(rim(p, px(384), py(512), reach), "") << c.name;
    // The picture itself is there, and the background around it.
    const Color4B centre = p.at(px(384), py(512));
    if (c.way != Way::FadedSprite) {
        EXPECT_TRUE(near(centre, kPink, 4)) << c.name;
    }
    EXPECT_TRUE(near(p.at(px(384) + reach + 4, py(512)), {235, 235, 240, 255})) << c.name;
}

INSTANTIATE_TEST_SUITE_P(PremultipliedAlpha, ScaledPicture, ::testing::ValuesIn(kRimCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Half-transparent red drawn into a render target: read back and saved, it is still full red at half alpha.
TEST_F(PremultipliedAlpha, RenderTargetsAndSavedPhotosKeepStraightColours) {
    const auto data = render_test::makeTempDir("photo");
    platform::setWritableDir(data.string());
    auto rt = RenderTexture::create(32, 32);
    ASSERT_NE(rt, nullptr);
    auto root = Node::create();
    auto s = Sprite::create("halfred.png");
    s->setAnchorPoint({0, 0});
    root->addChild(std::move(s));
    ASSERT_TRUE(rt->render(*root));
    std::vector<uint8_t> pic;
    ASSERT_TRUE(rt->readPixels(pic));
    render_test::Pixels read{pic, 32, 32};
    EXPECT_TRUE(near(read.at(4, 28), {255, 0, 0, 128}));
    EXPECT_TRUE(near(read.at(28, 4), {0, 0, 0, 0}));

    ASSERT_TRUE(rt->saveToFile("Image_Save.png"));
    PhotoWriter::instance().finish();
    std::vector<uint8_t> saved;
    int w = 0, h = 0;
    ASSERT_TRUE(loadPng((data / "Image_Save.png").string(), saved, w, h));
    render_test::Pixels file{saved, w, h};
    EXPECT_TRUE(near(file.at(4, 28), {255, 0, 0, 128}));
    EXPECT_TRUE(near(file.at(28, 4), {0, 0, 0, 0}));

    // Shown over white, the target blends as the sprite itself would have.
    rt->setPosition(384, 512);
    rt->setScale(4);
    auto white = Sprite::create("light.png");
    white->setPosition(384, 512);
    white->setScale(200);
    scene->addChild(std::move(white), -1);
    scene->addChild(std::move(rt));
    const auto p = shoot();
    EXPECT_TRUE(near(p.at(px(384 - 40), py(512 - 40)), {245, 117, 120, 255}, 4));
    std::filesystem::remove_all(data);
}

}  // namespace
