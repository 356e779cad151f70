// A sprite's quad covers only the part of its picture with pixels: the same pixels drawn, fewer filled.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

#include "RenderFixture.h"
#include "core/Renderer.h"
#include "render/Sprite.h"
#include "render/Texture.h"
#include "render/TextureCache.h"

using namespace engine;

namespace {

constexpr int kW = 10, kH = 8;

// A kW x kH picture, transparent but for the texels [x0, x1) x [y0, y1) (top-left origin).
std::vector<uint8_t> block(int x0, int y0, int x1, int y1) {
    std::vector<uint8_t> px(size_t(kW) * kH * 4, 0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            uint8_t* p = &px[(size_t(y) * kW + x) * 4];
            p[0] = 200, p[1] = 100, p[2] = 50, p[3] = 128;
        }
    return px;
}

struct Corner {
    float x, y, u, v;
};

void expectQuad(const Quad& q, const Corner (&want)[4]) {
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(q.v[i].x, want[i].x);
        EXPECT_FLOAT_EQ(q.v[i].y, want[i].y);
        EXPECT_FLOAT_EQ(q.v[i].u, want[i].u);
        EXPECT_FLOAT_EQ(q.v[i].v, want[i].v);
    }
}

TEST(SpriteTrim, QuadCoversOnlyThePixelsPlusOneTexelAtAnyFlipAndSize) {
    // Pixels in columns 3..5 and rows 2..4: drawn texels [2, 7) x [1, 6), i.e. local x 2..7, local y
    // (rows run down, y up) 8-6=2 .. 8-1=7.
    struct Case {
        const char* name;
        std::vector<uint8_t> pixels;
        bool flipX, flipY;
        Size content;
        Corner want[4];  // bottom-left, bottom-right, top-left, top-right
    } cases[] = {
        {"margin", block(3, 2, 6, 5), false, false, {10, 8},
         {{2, 2, .2f, .75f}, {7, 2, .7f, .75f}, {2, 7, .2f, .125f}, {7, 7, .7f, .125f}}},
        {"flipped x", block(3, 2, 6, 5), true, false, {10, 8},
         {{3, 2, .7f, .75f}, {8, 2, .2f, .75f}, {3, 7, .7f, .125f}, {8, 7, .2f, .125f}}},
        {"flipped y", block(3, 2, 6, 5), false, true, {10, 8},
         {{2, 1, .2f, .125f}, {7, 1, .7f, .125f}, {2, 6, .2f, .75f}, {7, 6, .7f, .75f}}},
        {"stretched content", block(3, 2, 6, 5), false, false, {20, 4},
         {{4, 1, .2f, .75f}, {14, 1, .7f, .75f}, {4, 3.5f, .2f, .125f}, {14, 3.5f, .7f, .125f}}},
        // Pixels on the picture's edges: the grown texel stops at the edge.
        {"touching the edges", block(0, 0, 4, 8), false, false, {10, 8},
         {{0, 0, 0, 1}, {5, 0, .5f, 1}, {0, 8, 0, 0}, {5, 8, .5f, 0}}},
        {"wholly opaque", block(0, 0, kW, kH), false, false, {10, 8},
         {{0, 0, 0, 1}, {10, 0, 1, 1}, {0, 8, 0, 0}, {10, 8, 1, 0}}},
        {"wholly opaque flipped", block(0, 0, kW, kH), true, true, {10, 8},
         {{0, 0, 1, 0}, {10, 0, 0, 0}, {0, 8, 1, 1}, {10, 8, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tex = Texture::fromPixels(kW, kH, c.pixels.data(), c.name);
        ASSERT_NE(tex, nullptr);
        auto s = Sprite::createWithTexture(tex.get());
        s->setFlippedX(c.flipX);
        s->setFlippedY(c.flipY);
        s->setContentSize(c.content);
        Quad q;
        ASSERT_TRUE(s->buildQuad(AffineTransform::identity(), q));
        expectQuad(q, c.want);
        // Only the drawn geometry shrinks: what a finger finds stays the picture's whole size.
        EXPECT_EQ(s->contentSize(), c.content);
        s.reset();
    }
}

TEST(SpriteTrim, ColourRotationAndScaleApplyToTheTrimmedQuad) {
    const std::vector<uint8_t> px = block(3, 2, 6, 5);
    auto tex = Texture::fromPixels(kW, kH, px.data(), "rotated");
    auto s = Sprite::createWithTexture(tex.get());
    s->setColor({10, 20, 30});
    s->setOpacity(40);
    // A quarter turn and a double size about the origin.
    AffineTransform m = AffineTransform::identity();
    m.a = 0, m.b = -2, m.c = 2, m.d = 0;
    Quad q;
    ASSERT_TRUE(s->buildQuad(m, q));
    const Vec2 local[4] = {{2, 2}, {7, 2}, {2, 7}, {7, 7}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Vec2 p = m.apply(local[i]);
        EXPECT_FLOAT_EQ(q.v[i].x, p.x);
        EXPECT_FLOAT_EQ(q.v[i].y, p.y);
        EXPECT_EQ(q.v[i].color, (Color4B{10, 20, 30, 40}));
    }
    s.reset();
}

// Through the cache a picture is decoded on a worker: its quad is trimmed once the decode is known, and
// the whole picture's quad (which draws the same) before.
class SpriteTrimFile : public render_test::RenderTest {};

TEST_F(SpriteTrimFile, DecodedFileIsTrimmedAndDrawsTheSamePixelsAsTheWholeQuad) {
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, 0);
        SDL_Rect r{10, 5, 12, 9};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, 250, 120, 40, 160));
        SDL_Rect dot{30, 20, 1, 1};
        SDL_FillRect(s, &dot, SDL_MapRGBA(s->format, 20, 200, 90, 255));
        ASSERT_EQ(IMG_SavePNG(s, (res / "margin.png").string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }
    auto sprite = Sprite::create("margin.png");
    ASSERT_NE(sprite->texture()->surface(), nullptr);  // waits for the decode
    EXPECT_EQ(sprite->texture()->drawnTexels(), (Texture::Texels{9, 4, 32, 22}));
    EXPECT_EQ(sprite->contentSize(), Size(40, 30));

    // Scaled up, turned and flipped, the trimmed quad fills the same pixels as the whole picture's quad.
    sprite->setFlippedX(true);
    sprite->setRotation(33);
    sprite->setScale(7.3f);
    sprite->setPosition({300, 500});
    Quad trimmed;
    ASSERT_TRUE(sprite->buildQuad(sprite->nodeToParentTransform(), trimmed));
    Quad whole = trimmed;
    const Vec2 corners[4] = {{0, 0}, {40, 0}, {0, 30}, {40, 30}};
    const float us[4] = {1, 0, 1, 0}, vs[4] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = sprite->nodeToParentTransform().apply(corners[i]);
        whole.v[i] = Vertex{p.x, p.y, trimmed.v[i].color, us[i], vs[i]};
    }
    float area[2] = {0, 0};
    std::vector<render_test::Pixels> shots;
    for (const Quad* q : {&trimmed, &whole}) {
        renderer->beginFrame({30, 60, 90, 255});
        renderer->drawQuads(sprite->texture(), sprite->blendFunc(), q, 1);
        render_test::Pixels p;
        ASSERT_TRUE(renderer->readPixels(p.rgba, p.w, p.h)) << SDL_GetError();
        shots.push_back(std::move(p));
        const auto& v = q->v;
        area[q == &whole] = std::abs((v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[1].y - v[0].y) * (v[2].x - v[0].x));
    }
    EXPECT_LT(area[0], area[1] * 0.4f);
    int differing = 0, drawn = 0;
    for (size_t i = 0; i < shots[0].rgba.size(); i += 4) {
        for (int c = 0; c < 4; ++c)
            if (std::abs(int(shots[0].rgba[i + c]) - int(shots[1].rgba[i + c])) > 1) {
                ++differing;
                break;
            }
        if (shots[1].rgba[i] != 30) ++drawn;
    }
    EXPECT_GT(drawn, 1000);
    EXPECT_EQ(differing, 0);
}

}  // namespace
