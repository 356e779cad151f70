#pragma once
// A real SDL renderer on the offscreen video driver (Mesa's software OpenGL), test pictures written into a
// temporary resources folder, and pixel reads of what the director drew.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/EngineFixture.h"
#include "core/Director.h"
#include "platform/Platform.h"
#include "render/SdlRenderer.h"
#include "render/TextureCache.h"

namespace render_test {

inline std::filesystem::path makeTempDir(const char* tag) {
    std::string templ = (std::filesystem::temp_directory_path() / (std::string("vp-") + tag + "-XXXXXX")).string();
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    const char* made = mkdtemp(buf.data());
    return made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

// A w x h picture of one colour, written with SDL_image.
inline void writeSolidPng(const std::filesystem::path& path, int w, int h, engine::Color4B c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

// Top half one colour, bottom half another: shows which way up a picture is drawn.
inline void writeTwoTonePng(const std::filesystem::path& path, int w, int h, engine::Color4B top,
                            engine::Color4B bottom) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_Rect upper{0, 0, w, h / 2}, lower{0, h / 2, w, h - h / 2};
    SDL_FillRect(s, &upper, SDL_MapRGBA(s->format, top.r, top.g, top.b, top.a));
    SDL_FillRect(s, &lower, SDL_MapRGBA(s->format, bottom.r, bottom.g, bottom.b, bottom.a));
    ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

struct Pixels {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    // Surface pixel, top-left origin.
    engine::Color4B at(int x, int y) const {
        if (x < 0 || y < 0 || x >= w || y >= h) return {0, 0, 0, 0};
        const uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

inline ::testing::AssertionResult near(engine::Color4B got, engine::Color4B want, int tol = 3) {
    auto d = [](int a, int b) { return std::abs(a - b); };
    if (d(got.r, want.r) <= tol && d(got.g, want.g) <= tol && d(got.b, want.b) <= tol && d(got.a, want.a) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
                                         << int(got.a) << ") want (" << int(want.r) << "," << int(want.g) << ","
                                         << int(want.b) << "," << int(want.a) << ")";
}

// The video subsystem and the GL library stay loaded for the whole program: loading Mesa again for every
// case is slow, and what it keeps for the process is then attributable (see LsanSuppressions.cpp).
inline void videoOnce() {
    static const bool ready = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        SDL_GL_LoadLibrary(nullptr);
        return true;
    }();
    ASSERT_TRUE(ready) << SDL_GetError();
}

class RenderTest : public testing_support::EngineTest {
protected:
    static constexpr int kW = 384, kH = 512;  // half the canvas: the stretch is part of every check

    void SetUp() override {
        videoOnce();
        window = SDL_CreateWindow("render test", 0, 0, kW, kH, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = engine::SdlRenderer::createForWindow(window, false);
        ASSERT_NE(renderer, nullptr);
        renderer->makeCurrent();
        res = makeTempDir("render");
        engine::platform::setResourceDir(res.string());
        testing_support::EngineTest::SetUp();
        engine::Director::instance().setFrameSize({float(kW), float(kH)});
    }
    void TearDown() override {
        testing_support::EngineTest::TearDown();
        engine::Director::instance().setRenderer(nullptr);
        engine::TextureCache::instance().removeUnused();
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
        std::error_code ec;
        std::filesystem::remove_all(res, ec);
    }

    // The running scene drawn as a frame would draw it.
    Pixels shoot() {
        renderer->beginFrame({0, 0, 0, 255});
        engine::Director::instance().drawScene(*renderer);
        Pixels p;
        EXPECT_TRUE(renderer->readPixels(p.rgba, p.w, p.h)) << SDL_GetError();
        return p;
    }
    // Canvas point to the surface pixel it lands on.
    static int px(float x) { return int(x * kW / 768.0f); }
    static int py(float y) { return int((1024.0f - y) * kH / 1024.0f); }

    SDL_Window* window = nullptr;
    std::unique_ptr<engine::SdlRenderer> renderer;
    std::filesystem::path res;
};

}  // namespace render_test
