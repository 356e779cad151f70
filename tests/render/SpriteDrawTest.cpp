// Scenes of known sprites drawn by the real SDL renderer, checked pixel by pixel.
#include <cmath>

#include "RenderFixture.h"
#include "core/Action.h"
#include "render/Sprite.h"
#include "render/SpriteBatchNode.h"
#include "render/Texture.h"

using namespace engine;
using render_test::near;

namespace {

// kBlack is also the colour shoot() clears to, so expecting it means that nothing was drawn at
// that point.
constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255};

// Each test puts sprites into the scene, calls shoot() and reads pixels at canvas points turned
// into surface ones by px() and py(). The surface is half the canvas, so a 40 unit picture covers
// 20 pixels.
class SpriteDraw : public render_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        render_test::writeSolidPng(res / "red.png", 40, 40, kRed);
        render_test::writeSolidPng(res / "green.png", 40, 40, kGreen);
        render_test::writeSolidPng(res / "white.png", 40, 40, kWhite);
        render_test::writeSolidPng(res / "bar.png", 200, 20, kBlue);
        render_test::writeTwoTonePng(res / "updown.png", 40, 40, kRed, kGreen);
    }
    // The scene owns the sprite; the returned pointer is good only while the sprite stays in it.
    Sprite* add(const char* file, Vec2 at, int z = 0) {
        auto s = Sprite::create(file);
        s->setPosition(at);
        return scene->addChild(std::move(s), z);
    }
};

TEST_F(SpriteDraw, SpriteLandsWhereItsAnchorSaysStretchedToTheSurface) {
    Sprite* s = add("red.png", {200, 300});
    EXPECT_EQ(s->contentSize(), Size(40, 40));
    Sprite* corner = add("green.png", {600, 800});
    corner->setAnchorPoint({0, 0});  // bottom-left corner at the position
    const auto p = shoot();
    EXPECT_TRUE(near(p.at(px(200), py(300)), kRed));
    // The centred square covers x 180 to 220 and y 280 to 320, so this point is 2 units inside its
    // top left corner.
    EXPECT_TRUE(near(p.at(px(200 - 18), py(300 + 18)), kRed));
    EXPECT_TRUE(near(p.at(px(200 + 24), py(300)), kBlack));  // past the right edge
    EXPECT_TRUE(near(p.at(px(600 + 20), py(800 + 20)), kGreen));
    // With the anchor at the corner the square starts at exactly x 600 and y 800; a centred one
    // would cover this point and the next.
    EXPECT_TRUE(near(p.at(px(600 - 4), py(800 + 20)), kBlack));
    EXPECT_TRUE(near(p.at(px(600 + 20), py(800 - 4)), kBlack));
}

TEST_F(SpriteDraw, PicturesAreDrawnUprightAndFlipsTurnThem) {
    Sprite* plain = add("updown.png", {100, 500});
    Sprite* flipped = add("updown.png", {300, 500});
    flipped->setFlippedY(true);
    (void)plain;
    const auto p = shoot();
    // The picture's top rows are red: on a y-up canvas they are the higher ones.
    EXPECT_TRUE(near(p.at(px(100), py(500 + 12)), kRed));
    EXPECT_TRUE(near(p.at(px(100), py(500 - 12)), kGreen));
    // The flip swaps the colours within the same 40 units; the sprite itself does not move.
    EXPECT_TRUE(near(p.at(px(300), py(500 + 12)), kGreen));
    EXPECT_TRUE(near(p.at(px(300), py(500 - 12)), kRed));
}

TEST_F(SpriteDraw, TintAndOpacityMultiplyThePicture) {
    // Each channel is white * tint / 255 * opacity / 255 over black: blue at opacity 64 gives 255
    // * 64 / 255 = 64. The surface stays opaque, so alpha is 255 even at opacity 0.
    struct Case {
        Color3B tint;
        uint8_t opacity;
        Color4B want;  // over the black clear colour
    } cases[] = {
        {{255, 255, 255}, 255, kWhite},
        {{0, 255, 0}, 255, kGreen},
        {{255, 128, 0}, 255, {255, 128, 0, 255}},
        {{255, 255, 255}, 128, {128, 128, 128, 255}},
        {{0, 0, 255}, 64, {0, 0, 64, 255}},
        {{255, 255, 255}, 0, kBlack},
    };
    std::vector<Sprite*> sprites;
    float x = 40;
    for (const auto& c : cases) {
        Sprite* s = add("white.png", {x, 100});
        s->setColor(c.tint);
        s->setOpacity(c.opacity);
        sprites.push_back(s);
        // 40 unit squares 60 apart leave a gap of 20, so no case colours its neighbour.
        x += 60;
    }
    const auto p = shoot();
    x = 40;
    for (const auto& c : cases) {
        EXPECT_TRUE(near(p.at(px(x), py(100)), c.want, 4))
            << "tint " << int(c.tint.r) << "," << int(c.tint.g) << "," << int(c.tint.b) << " opacity "
            << int(c.opacity);
        x += 60;
    }
}

TEST_F(SpriteDraw, RotationIsClockwiseAboutTheAnchorAndScaleStretches) {
    Sprite* bar = add("bar.png", {384, 512});  // 200 x 20, horizontal
    bar->setRotation(90);                     // now vertical
    Sprite* tilted = add("bar.png", {200, 200});
    tilted->setRotation(45);  // clockwise: its right end goes down
    Sprite* tall = add("red.png", {600, 200});
    tall->setScale(0.5f, 3.0f);  // 20 x 120
    const auto p = shoot();
    // Upright, the bar covers y 412 to 612. Lying flat it would reach only 502 to 522 and miss
    // this point and the next.
    EXPECT_TRUE(near(p.at(px(384), py(512 + 80)), kBlue));
    EXPECT_TRUE(near(p.at(px(384), py(512 - 80)), kBlue));
    // The flat bar would cover x 284 to 484, so black here shows that it really turned.
    EXPECT_TRUE(near(p.at(px(384 + 60), py(512)), kBlack));
    // A point 60 units along the tilted bar, whose end is at 100, is 60 / sqrt(2) = 42.4 away on
    // each axis. Turning clockwise puts it at (242.4, 157.6); the other way it would be at (242.4,
    // 242.4), which must stay black.
    const float d = 60 / std::sqrt(2.0f);
    EXPECT_TRUE(near(p.at(px(200 + d), py(200 - d)), kBlue));
    EXPECT_TRUE(near(p.at(px(200 + d), py(200 + d)), kBlack));
    // The scaled square reaches y 260 and x 610. Unscaled it would stop at y 220 and reach x 620,
    // so this point and the next tell the two apart.
    EXPECT_TRUE(near(p.at(px(600), py(200 + 50)), kRed));
    EXPECT_TRUE(near(p.at(px(600 + 16), py(200)), kBlack));
}

TEST_F(SpriteDraw, HigherZDrawsOnTopAndReorderingChangesIt) {
    Sprite* red = add("red.png", {300, 300}, 2);
    Sprite* green = add("green.png", {310, 300}, 1);
    // Red covers x 280 to 320 and green 290 to 330, so x 305 lies in both and shows whichever is
    // on top.
    EXPECT_TRUE(near(shoot().at(px(305), py(300)), kRed));
    scene->reorderChild(green, 3);
    EXPECT_TRUE(near(shoot().at(px(305), py(300)), kGreen));
    // Equal z: the later one is on top; a negative z child goes under its parent.
    scene->reorderChild(red, 3);
    // Both are at z 3 now. Green was added after red, but the latest reorder counts as the later
    // arrival.
    EXPECT_TRUE(near(shoot().at(px(305), py(300)), kRed));
    auto under = Sprite::create("green.png");
    // Child positions start at the parent's bottom left corner, here (280, 280), not at its
    // anchor: 280 + 10 = 290 is the child's centre.
    under->setPosition(10, 20);  // world 270..310 across
    red->addChild(std::move(under), -1);
    auto over = Sprite::create("white.png");
    over->setPosition(40, 20);  // world 300..340 across
    red->addChild(std::move(over), 1);
    const auto p = shoot();
    // x 288 is left of the green sibling, which starts at 290, so only the parent and the child
    // under it meet here.
    EXPECT_TRUE(near(p.at(px(288), py(300)), kRed));           // the child under the red parent is hidden
    EXPECT_TRUE(near(p.at(px(316), py(300)), kWhite));         // the child over it shows
}

TEST_F(SpriteDraw, InvisibleNodesHideTheirSubtree) {
    Sprite* red = add("red.png", {300, 300});
    auto child = Sprite::create("green.png");
    // Its centre is at world (380, 300), outside the parent's own square, so the second check
    // looks at the child alone.
    child->setPosition(100, 20);
    red->addChild(std::move(child));
    red->setVisible(false);
    const auto p = shoot();
    EXPECT_TRUE(near(p.at(px(300), py(300)), kBlack));
    EXPECT_TRUE(near(p.at(px(300 + 80), py(300)), kBlack));
    // Clearing the frame is not counted as a draw call.
    EXPECT_EQ(renderer->drawCalls(), 0);
}

TEST_F(SpriteDraw, ConsecutiveQuadsOfOneTextureShareOneCall) {
    for (int i = 0; i < 10; ++i) add("red.png", {float(40 + i * 50), 100});
    shoot();
    EXPECT_EQ(renderer->drawCalls(), 1);
    EXPECT_EQ(renderer->quadsDrawn(), 10u);
    // Alternating pictures break the run every time; so does a blend change.
    for (int i = 0; i < 4; ++i) add(i % 2 ? "red.png" : "green.png", {float(40 + i * 50), 300}, 1);
    shoot();
    // The ten reds at z 0 make one call, then green, red, green, red at z 1 make four. The count
    // is for the last frame only, or it would include the call of the first shoot().
    EXPECT_EQ(renderer->drawCalls(), 5);
    add("red.png", {700, 700}, 2)->setBlendFunc(BlendFunc::additive());
    shoot();
    // The new sprite follows a red one with the same picture, so the blend function alone forces
    // the extra call.
    EXPECT_EQ(renderer->drawCalls(), 6);
}

TEST_F(SpriteDraw, SpriteBatchDrawsAllItsChildrenInOneCall) {
    auto batch = SpriteBatchNode::create("red.png", 500);
    // The batch now belongs to the scene; b stays valid for the texture and the dump below.
    SpriteBatchNode* b = scene->addChild(std::move(batch), 1);
    add("green.png", {700, 900}, 0);  // under the batch, its own call
    for (int i = 0; i < 60; ++i) {
        // The children take the batch's own texture, which is what lets their quads go out
        // together.
        auto s = Sprite::createWithTexture(b->texture());
        // A grid of 12 columns and 5 rows, x 20 to 680 and y 100 to 340.
        s->setPosition(float(20 + (i % 12) * 60), float(100 + (i / 12) * 60));
        s->setRotation(float(i * 7));
        s->setOpacity(i == 0 ? 0 : 255);
        b->addChild(std::move(s), i % 3);
    }
    const auto p = shoot();
    // One call for the green sprite and one for the batch, although its children differ in
    // rotation, opacity and z.
    EXPECT_EQ(renderer->drawCalls(), 2);
    // 60 children and the green sprite: the child with opacity 0 still counts as a quad.
    EXPECT_EQ(renderer->quadsDrawn(), 61u);
    EXPECT_TRUE(near(p.at(px(20 + 60), py(100)), kRed));
    EXPECT_TRUE(near(p.at(px(20), py(100)), kBlack));  // the transparent one
    EXPECT_TRUE(near(p.at(px(700), py(900)), kGreen));

    const Json d = b->dump();
    EXPECT_EQ(d.find("type")->asString(), "SpriteBatch");
    EXPECT_EQ(d.find("texture")->asString(), "red.png");
    EXPECT_EQ(d.find("children")->items().size(), 60u);
}

TEST_F(SpriteDraw, BlendFunctionsOfParticleFilesComposeAsTheirFactorsSay) {
    // The picture's red counts as 255 * 128 / 255 = 128 and it lets 127 of 255 through. Normal
    // alpha keeps 127 of the green, while adding keeps all 255. Red times green is 0, so
    // multiplying leaves only the uncovered half of the green.
    struct Case {
        BlendFunc f;
        Color4B want;  // a half-transparent red square over opaque green
    } cases[] = {
        {{770, 771}, {128, 127, 0, 255}},  // normal alpha
        {{770, 1}, {128, 255, 0, 255}},    // additive
        {{1, 771}, {128, 127, 0, 255}},    // written for premultiplied pictures, which ours are once decoded
        {{1, 1}, {128, 255, 0, 255}},
        {{774, 0}, {0, 128, 0, 255}},      // multiply: red times green where the picture covers, half here
        {{0, 768}, {0, 128, 0, 255}},      // the same multiply written the other way
        {{774, 771}, {0, 128, 0, 255}},
    };
    // Must be on disk before the first sprite names it; the fixture does not write this one.
    render_test::writeSolidPng(res / "halfred.png", 40, 40, {255, 0, 0, 128});
    float x = 60;
    for (const auto& c : cases) {
        add("green.png", {x, 600});
        add("halfred.png", {x, 600}, 1)->setBlendFunc(c.f);
        x += 80;
    }
    const auto p = shoot();
    x = 60;
    for (const auto& c : cases) {
        EXPECT_TRUE(near(p.at(px(x), py(600)), c.want, 4)) << c.f.src << "/" << c.f.dst;
        x += 80;
    }
    // These two pairs map to SDL's own named modes, not to composed ones.
    EXPECT_EQ(SdlRenderer::blendMode(BlendFunc::alpha()), SDL_BLENDMODE_BLEND);
    EXPECT_EQ(SdlRenderer::blendMode(BlendFunc::additive()), SDL_BLENDMODE_ADD);
}

TEST_F(SpriteDraw, ClipsLimitDrawingAndNestedClipsIntersect) {
    struct Clipper : Node {
        std::vector<Rect> rects;
        void visit(Renderer& r, const AffineTransform& t) override {
            // Every clip is pushed before the children are visited and popped once after, so the
            // stack is back as it was for the next node.
            for (const Rect& c : rects) r.pushClip(c);
            Node::visit(r, t);
            for (size_t i = 0; i < rects.size(); ++i) r.popClip();
        }
    };
    auto c = std::make_unique<Clipper>();
    // Together they leave x 150 to 300 and y 100 to 300.
    c->rects = {Rect(100, 100, 200, 200), Rect(150, 0, 400, 400)};
    Clipper* clip = scene->addChild(std::move(c));
    auto big = Sprite::create("white.png");
    // 800 units wide, from -100 to 700 both ways, so it covers all the points read below and only
    // the clips can keep it off them.
    big->setScale(20);
    big->setPosition(300, 300);
    clip->addChild(std::move(big));
    add("red.png", {600, 600}, 1);  // after the clips are gone
    const auto p = shoot();
    EXPECT_TRUE(near(p.at(px(200), py(200)), kWhite));
    EXPECT_TRUE(near(p.at(px(120), py(200)), kBlack));  // outside the second clip
    EXPECT_TRUE(near(p.at(px(200), py(320)), kBlack));  // outside the first
    // Outside both clips, so red shows here only if they were popped.
    EXPECT_TRUE(near(p.at(px(600), py(600)), kRed));
}

TEST_F(SpriteDraw, FrameAnimationSwapsTheSpritePictureAndRestoresIt) {
    Sprite* s = add("red.png", {100, 100});
    // Two pictures of 0.1 s each. The checks come after 2, 8 and 18 frames in total: during the
    // first, during the second and past the end, when the sprite's own picture is back.
    s->runAction(Animate::create({"green.png", "white.png"}, 0.1f, true));
    frames(2);
    EXPECT_EQ(s->textureName(), "green.png");
    frames(6);
    EXPECT_EQ(s->textureName(), "white.png");
    frames(10);
    EXPECT_EQ(s->textureName(), "red.png");
    EXPECT_TRUE(near(shoot().at(px(100), py(100)), kRed));
}

TEST_F(SpriteDraw, PicturesComeBackAfterTheHostLosesItsGraphicsState) {
    add("red.png", {200, 200});
    EXPECT_TRUE(near(shoot().at(px(200), py(200)), kRed));
    TextureCache::instance().reloadAll();
    EXPECT_TRUE(near(shoot().at(px(200), py(200)), kRed));
    // A new renderer (a recreated surface) uploads them again too.
    Director::instance().setRenderer(nullptr);
    // SDL allows one renderer per window, so the old one has to go before the next is made.
    // Assigning over it would create the new one first.
    renderer.reset();
    renderer = SdlRenderer::createForWindow(window, false);
    ASSERT_NE(renderer, nullptr);
    // The sprite was never touched: its texture outlives the renderer it was first drawn with.
    EXPECT_TRUE(near(shoot().at(px(200), py(200)), kRed));
}

TEST_F(SpriteDraw, SwappingThePictureKeepsPlacementAndTakesTheNewSize) {
    Sprite* s = add("red.png", {300, 300});
    s->setScale(2);
    s->setAnchorPoint({0, 0});
    ASSERT_TRUE(s->setTexture("bar.png"));
    EXPECT_EQ(s->contentSize(), Size(200, 20));
    EXPECT_EQ(s->position(), Vec2(300, 300));
    EXPECT_EQ(s->scale(), 2);
    EXPECT_EQ(s->anchorPoint(), Vec2(0, 0));
    EXPECT_EQ(TextureCache::instance().find("bar.png"), s->texture());
    // At scale 2 the bar covers x 300 to 700 and y 300 to 340. Losing the scale would end it at x
    // 500, and so would a centred anchor, so x 690 checks both.
    EXPECT_TRUE(near(shoot().at(px(300 + 390), py(300 + 20)), kBlue));
}

}  // namespace
