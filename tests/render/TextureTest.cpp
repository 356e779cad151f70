// Loading pictures: files, memory, raw pixels, broken and missing files; none of it needs a renderer.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>

#include "RenderFixture.h"
#include "common/EngineFixture.h"
#include "core/Trace.h"
#include "render/Sprite.h"
#include "render/SpriteBatchNode.h"
#include "render/Texture.h"
#include "render/TextureCache.h"

using namespace engine;

namespace {

// Loads pictures from a temporary folder through sprites, batches and the cache, with no renderer
// made at all. Failures are read from the trace, so a test that counts them per file has to clear
// it in between.
class TextureLoad : public testing_support::EngineTest {
protected:
    void SetUp() override {
        testing_support::EngineTest::SetUp();
        res = render_test::makeTempDir("tex");
        platform::setResourceDir(res.string());
        // Unequal sides show up a swapped width and height, and alpha 200 shows whether the
        // colours were premultiplied.
        render_test::writeSolidPng(res / "blue.png", 12, 7, {0, 0, 255, 200});
    }
    void TearDown() override {
        testing_support::EngineTest::TearDown();  // the scene goes first: its sprites hold the pictures
        TextureCache::instance().removeUnused();
        std::error_code ec;
        std::filesystem::remove_all(res, ec);
    }
    void writeBytes(const char* name, const std::string& bytes) {
        // The stream is a temporary and closes at the end of this statement, so the whole file is
        // on disk when the caller goes on. Binary mode keeps the bytes as given.
        std::ofstream(res / name, std::ios::binary) << bytes;
    }
    static std::vector<TraceEvent> missing() { return Trace::instance().eventsNamed("missing_asset"); }
    std::filesystem::path res;
};

TEST_F(TextureLoad, FileDecodesWithoutAnyRendererAndKeepsItsPixels) {
    ASSERT_EQ(SdlRenderer::current(), nullptr);
    auto s = Sprite::create("blue.png");
    ASSERT_NE(s->texture(), nullptr);
    EXPECT_EQ(s->contentSize(), Size(12, 7));
    // The last pixel of a 12 x 7 picture. Blue is 255 * 200 / 255 = 200; without premultiplying it
    // would still be 255.
    const Color4B p = s->texture()->pixel(11, 6);
    EXPECT_EQ(p.b, 200);  // premultiplied by its alpha
    EXPECT_EQ(p.a, 200);
    EXPECT_EQ(s->dump().find("texture")->asString(), "blue.png");
    EXPECT_TRUE(missing().empty());
}

// Every way a picture can fail gives the same quiet empty sprite and one trace event naming the file.
class BrokenPicture : public TextureLoad, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        TextureLoad::SetUp();
        // A PNG whose header declares 20000 x 20000 pixels: within what the decoder accepts, 1.6 GB to allocate.
        const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                        0, 0, 0x4e, 0x20, 0, 0, 0x4e, 0x20, 8, 6, 0, 0, 0, 0, 0, 0, 0};
        const std::string absurd(reinterpret_cast<const char*>(header), sizeof header);
        writeBytes("absurd.png", absurd);
        writeBytes("garbage.png", "this is not a picture at all");
        writeBytes("empty.png", "");
        std::string truncated;
        {
            std::ifstream in(res / "blue.png", std::ios::binary);
            truncated.assign(std::istreambuf_iterator<char>(in), {});
            truncated.resize(truncated.size() / 2);
        }
        writeBytes("truncated.png", truncated);
    }
};

TEST_P(BrokenPicture, GivesAnEmptySpriteAndOneEvent) {
    const char* file = GetParam();
    Trace::instance().clear();
    auto s = Sprite::create(file);
    EXPECT_EQ(s->texture(), nullptr);
    EXPECT_EQ(s->contentSize(), Size(0, 0));
    Quad q;
    EXPECT_FALSE(s->buildQuad(AffineTransform::identity(), q));
    EXPECT_TRUE(s->dump().find("texture")->kind() == Json::Kind::Null);
    const auto ev = missing();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].str("file"), file);
}

INSTANTIATE_TEST_SUITE_P(TextureLoad, BrokenPicture,
                         ::testing::Values("nothere.png", "absurd.png", "garbage.png", "empty.png", "truncated.png"),
                         [](const auto& info) {
                             const std::string file = info.param;
                             std::string name = file.substr(0, file.find('.'));
                             name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
                             return name;
                         });

TEST_F(TextureLoad, SwapToAMissingPictureEmptiesTheSpriteAndBack) {
    auto s = Sprite::create("blue.png");
    // A failed swap does not keep the old picture: size and name are emptied, and the same sprite
    // can load again afterwards.
    EXPECT_FALSE(s->setTexture("gone.png"));
    EXPECT_EQ(s->contentSize(), Size(0, 0));
    EXPECT_EQ(s->textureName(), "");
    EXPECT_TRUE(s->setTexture("blue.png"));
    EXPECT_EQ(s->contentSize(), Size(12, 7));
}

TEST_F(TextureLoad, CacheSharesOneTextureAndCountsWhatIsAlive) {
    // Compared with a starting count, since other textures may already be alive in the process.
    const size_t before = TextureCache::liveCount();
    auto a = Sprite::create("blue.png");
    auto b = Sprite::create("blue.png");
    EXPECT_EQ(a->texture(), b->texture());
    EXPECT_EQ(TextureCache::liveCount(), before + 1);
    // Still shown: not dropped.
    a.reset();
    // b still holds the texture, so nothing can be dropped yet.
    EXPECT_EQ(TextureCache::instance().removeUnused(), 0u);
    b.reset();
    // The cache does not drop a texture when its last sprite goes; it stays alive until this call,
    // which returns how many went.
    EXPECT_EQ(TextureCache::instance().removeUnused(), 1u);
    EXPECT_EQ(TextureCache::liveCount(), before);
}

// An invisible hit area as large as the screen: decoded once to learn that it draws nothing, then known by
// its size alone each time a scene asks for it again; the same file with other contents is decoded again.
TEST_F(TextureLoad, AWhollyTransparentFileIsDecodedOnceInARun) {
    render_test::writeSolidPng(res / "hit.png", 300, 200, {0, 0, 0, 0});
    auto ask = [] {
        Texture* t = TextureCache::instance().addImage("hit.png");
        EXPECT_NE(t, nullptr);
        const bool transparent = t && t->isTransparent();
        EXPECT_EQ(t ? t->size() : Size(), Size(300, 200));
        TextureCache::instance().removeUnused();  // as a scene change's purge does
        return transparent;
    };
    const size_t before = Texture::decodeCount();
    EXPECT_TRUE(ask());
    EXPECT_EQ(Texture::decodeCount(), before + 1);
    EXPECT_TRUE(ask());
    EXPECT_TRUE(ask());
    EXPECT_EQ(Texture::decodeCount(), before + 1);
    render_test::writeSolidPng(res / "hit.png", 300, 200, {0, 0, 0, 1});
    EXPECT_FALSE(ask());
    EXPECT_EQ(Texture::decodeCount(), before + 2);
}

TEST_F(TextureLoad, EmbeddedPngAndRawPixelsMakeTextures) {
    std::string png;
    {
        std::ifstream in(res / "blue.png", std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), {});
    }
    Texture* mem = TextureCache::instance().addImageData("embedded:spark", png.data(), png.size());
    ASSERT_NE(mem, nullptr);
    EXPECT_EQ(mem->size(), Size(12, 7));
    // Null data is fine here because the key is found before the data is looked at.
    EXPECT_EQ(TextureCache::instance().addImageData("embedded:spark", nullptr, 0), mem);  // cached by key
    EXPECT_EQ(TextureCache::instance().addImageData("embedded:bad", "xx", 2), nullptr);

    // Four RGBA pixels with plain, not premultiplied, colours, row by row from the top: (1, 0) is
    // the second and (1, 1) the last.
    const uint8_t px[2 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 200, 100, 50, 128};
    Texture* raw = TextureCache::instance().addPixels("raw:checker", 2, 2, px);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->pixel(1, 0), (Color4B{0, 255, 0, 255}));
    // 200 * 128 / 255 = 100, 100 * 128 / 255 = 50 and 50 * 128 / 255 = 25; alpha itself is
    // unchanged.
    EXPECT_EQ(raw->pixel(1, 1), (Color4B{100, 50, 25, 128}));  // premultiplied
    // One pixel too wide. It has to be refused on its size alone, as px holds only 16 bytes.
    EXPECT_EQ(Texture::fromPixels(Texture::kMaxSide + 1, 1, px, "huge"), nullptr);
    auto s = Sprite::createWithTexture(raw);
    EXPECT_EQ(s->contentSize(), Size(2, 2));
    // The undecodable bytes above gave null but no event: addImageData does not report a missing
    // asset.
    EXPECT_TRUE(missing().empty());
}

TEST_F(TextureLoad, BatchOfAMissingPictureIsEmptyToo) {
    auto b = SpriteBatchNode::create("nothere.png", 10);
    EXPECT_EQ(b->texture(), nullptr);
    EXPECT_TRUE(b->dump().find("texture")->kind() == Json::Kind::Null);
    // The batch reports the file once, and asking for its texture or dump adds nothing.
    EXPECT_EQ(missing().size(), 1u);
}

}  // namespace
