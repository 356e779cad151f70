// A window of any shape shows the game at 3:4, centred, with a band round it; the game is told only its own
// surface, and a press on the band reaches nothing.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Drivers.h"
#include "Letterbox.h"
#include "NativeBridge.h"
#include "common/GameFixture.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"
#include "platform/Platform.h"

namespace {

struct Shape {
    int w, h;
    desktop::GameSurface game;
};

TEST(Letterbox, TheGameGetsTheLargestCentredThreeByFourPart) {
    const Shape shapes[] = {
        {768, 1024, {0, 0, 768, 1024}},  {1200, 1600, {0, 0, 1200, 1600}}, {540, 960, {0, 120, 540, 720}},
        {1024, 768, {224, 0, 576, 768}}, {300, 200, {75, 0, 150, 200}},    {769, 1024, {0, 0, 769, 1024}},
        {1, 1, {0, 0, 1, 1}},
    };
    for (const Shape& s : shapes) {
        const desktop::GameSurface g = desktop::gameSurface(s.w, s.h);
        EXPECT_EQ(g.x, s.game.x) << s.w << "x" << s.h;
        EXPECT_EQ(g.y, s.game.y) << s.w << "x" << s.h;
        EXPECT_EQ(g.w, s.game.w) << s.w << "x" << s.h;
        EXPECT_EQ(g.h, s.game.h) << s.w << "x" << s.h;
    }
    const desktop::GameSurface g = desktop::gameSurface(540, 960);
    EXPECT_FALSE(desktop::toGameSurface(g, {270, 119}));
    EXPECT_FALSE(desktop::toGameSurface(g, {270, 840}));
    ASSERT_TRUE(desktop::toGameSurface(g, {270, 120}));
    EXPECT_EQ(desktop::toGameSurface(g, {270, 120})->y, 0);
    // A finger already down that slides onto the band stays at the game's nearest edge.
    const auto top = desktop::toGameSurface(g, {-10, 20}, true), bottom = desktop::toGameSurface(g, {600, 900}, true);
    ASSERT_TRUE(top && bottom);
    EXPECT_EQ(top->x, 0);
    EXPECT_EQ(top->y, 0);
    EXPECT_FLOAT_EQ(bottom->x, 539.5f);
    EXPECT_FLOAT_EQ(bottom->y, 719.5f);
}

class LetterboxWindow : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::platform::setResourceDir(VP_RESOURCES);
    }
    static void pushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.x = x, e.button.y = y, e.button.which = 0, e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
    static void click(desktop::SdlDriver& d, int x, int y) {
        pushMouse(SDL_MOUSEBUTTONDOWN, x, y);
        ASSERT_TRUE(d.frame());
        ASSERT_TRUE(d.frame());
        pushMouse(SDL_MOUSEBUTTONUP, x, y);
        ASSERT_TRUE(d.frame());
    }
    static void play(desktop::SdlDriver& d, double seconds) {
        const Uint64 end = SDL_GetPerformanceCounter() + Uint64(seconds * double(SDL_GetPerformanceFrequency()));
        while (SDL_GetPerformanceCounter() < end) ASSERT_TRUE(d.frame());
    }
};

TEST_F(LetterboxWindow, ATallWindowShowsTheGameRoundAndOnlyTheGameTakesTouches) {
    desktop::SdlDriver window;
    ASSERT_TRUE(window.open(false, 540, 960));
    host::rendererInitialised(window.game().w, window.game().h);
    engine::Director::instance().applyPendingScene();
    EXPECT_EQ(engine::Director::instance().frameSize().width, 540);
    EXPECT_EQ(engine::Director::instance().frameSize().height, 720);
    play(window, 0.5);
    ASSERT_EQ(runningClass(), "SplashActivity");

    // The splash fills the game's part (its rays, a strong pink); the band above it is calm and light.
    std::string why;
    const std::filesystem::path shot = dataDir / "tall.png";
    ASSERT_TRUE(window.screenshot(shot.string(), why)) << why;
    SDL_Surface* s = IMG_Load(shot.string().c_str());
    ASSERT_NE(s, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    auto pixel = [&](int x, int y) { return static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4; };
    EXPECT_EQ(rgba->w, 540);
    EXPECT_EQ(rgba->h, 960);
    EXPECT_LT(pixel(20, 140)[1], 190);  // just inside the game
    for (int c = 0; c < 3; ++c) EXPECT_GT(pixel(20, 40)[c], 200) << "channel " << c;  // the band
    EXPECT_GT(pixel(20, 40)[1], pixel(20, 140)[1] + 30);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);

    // The play button lies at canvas (398, 177): in the game's part, 120 + 720 * (1 - 177 / 1024) down. A press
    // on the band below it does nothing; one on the button leaves the splash.
    const int x = 398 * 540 / 768;
    click(window, x, 900);
    play(window, 0.5);
    EXPECT_EQ(runningClass(), "SplashActivity");
    click(window, x, 120 + int(720 * (1 - 177 / 1024.0)));
    play(window, 2.5);
    EXPECT_NE(runningClass(), "SplashActivity");
}

// The band's colours are the scene's averages, row band by row band: a scene of thin black and white stripes
// gives a band of their grey (lifted towards white), never the colour of whichever stripe a step sampled.
TEST_F(LetterboxWindow, TheBandAveragesTheSceneInsteadOfSamplingAFewRows) {
    desktop::SdlDriver window;
    ASSERT_TRUE(window.open(false, 540, 960));
    host::rendererInitialised(window.game().w, window.game().h);
    engine::Director::instance().applyPendingScene();
    constexpr int w = 96, h = 128;
    std::vector<uint8_t> px(w * h * 4, 255);
    for (int y = 0; y < h; ++y)
        if (y % 4 < 2)
            for (int x = 0; x < w; ++x) px[(y * w + x) * 4] = px[(y * w + x) * 4 + 1] = px[(y * w + x) * 4 + 2] = 0;
    engine::Texture* stripes = engine::TextureCache::instance().addPixels("band test stripes", w, h, px.data());
    ASSERT_NE(stripes, nullptr);
    auto scene = engine::Scene::create();
    auto sprite = engine::Sprite::createWithTexture(stripes);
    sprite->setPosition(384, 512);
    sprite->setScale(768.0f / w, 1024.0f / h);
    scene->addChild(std::move(sprite));
    engine::Director::instance().replaceScene(std::move(scene));
    play(window, 0.2);

    std::string why;
    const std::filesystem::path shot = dataDir / "stripes.png";
    ASSERT_TRUE(window.screenshot(shot.string(), why)) << why;
    SDL_Surface* s = IMG_Load(shot.string().c_str());
    ASSERT_NE(s, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    auto pixel = [&](int x, int y) { return static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4; };
    // grey 128 lifted half way to white is about 192; a sampled stripe would give 130 or 255
    for (int y : {20, 60, 900, 940})
        for (int c = 0; c < 3; ++c) {
            EXPECT_GT(pixel(270, y)[c], 175) << y << " channel " << c;
            EXPECT_LT(pixel(270, y)[c], 210) << y << " channel " << c;
        }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
}

}  // namespace
