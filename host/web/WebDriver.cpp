#include "WebDriver.h"

#include <emscripten.h>

#include <cstdio>
#include <vector>

#include "WindowRenderer.h"
#include "core/Director.h"

namespace web {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLongestFrame = 0.1f;  // a tab that stalled does not fast-forward the game
}  // namespace

WebDriver::~WebDriver() {
    engine::Director::instance().setRenderer(nullptr);
    letterbox_.drop();
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
}

bool WebDriver::open(int w, int h) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Keys are the page's: SDL listens on the canvas only, so it swallows none of the page's keys.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "velvet-parlor: no video: %s\n", SDL_GetError());
        return false;
    }
    // Sprites need no depth buffer; without one WebGL clears and composites less.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ = SDL_CreateWindow("Velvet Parlor", 0, 0, w, h, SDL_WINDOW_OPENGL);
    if (!window_) {
        std::fprintf(stderr, "velvet-parlor: no canvas: %s\n", SDL_GetError());
        return false;
    }
    renderer_ = desktop::attachWindowRenderer(window_, false);  // the browser paces the frames
    if (!renderer_) return false;
    compileShaders();
    lastMs_ = emscripten_get_now();
    return true;
}

void WebDriver::compileShaders() {
    // SDL compiles a shader program when it first draws with it, and WebGL makes the page wait for each:
    // a textured and a plain triangle of no area now, while the page still waits for the resources,
    // spare the splash's first frame that wait. Nothing is drawn.
    SDL_Renderer* r = renderer_->sdl();
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const SDL_Vertex v[3] = {};
    if (t) SDL_RenderGeometry(r, t, v, 3, nullptr, 0);
    SDL_RenderGeometry(r, nullptr, v, 3, nullptr, 0);
    SDL_RenderFlush(r);
    if (t) SDL_DestroyTexture(t);
}

void WebDriver::advance(float dt) {
    // SDL's own input events are dropped: the page delivers pointers, keys and visibility itself.
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    const bool draw = ++frameNo_ % drawEvery_ == 0;
    auto& director = engine::Director::instance();
    director.setRenderer(draw ? renderer_.get() : nullptr);
    if (draw) beginDraw();
    director.mainLoop(dt);
    if (draw && !director.isAnimating()) director.drawScene(*renderer_);
    if (draw) {
        endDraw();
        renderer_->present();
    }
}

void WebDriver::beginDraw() {
    renderer_->beginFrame();
    letterbox_.begin(*renderer_, game());
}

void WebDriver::endDraw() { letterbox_.end(*renderer_); }

bool WebDriver::frame() {
    advance(kFrame);
    return true;
}

bool WebDriver::step(float seconds) {
    advance(seconds);
    return true;
}

void WebDriver::tick() {
    const double now = emscripten_get_now();
    float dt = float((now - lastMs_) / 1000.0);
    lastMs_ = now;
    if (dt > kLongestFrame) dt = kLongestFrame;
    if (dt < 0) dt = 0;
    advance(dt);
}

void WebDriver::setSurface(int w, int h) {
    SDL_SetWindowSize(window_, w, h);
    // The canvas keeps its place and size on the page; only its pixels change.
    EM_ASM({ if (Module.vpPlaceCanvas) Module.vpPlaceCanvas(); });
}

bool WebDriver::screenshot(const std::string& path, std::string& why) {
    beginDraw();
    engine::Director::instance().drawScene(*renderer_);
    endDraw();
    return desktop::saveDrawnFrame(*renderer_, path, why);
}

}  // namespace web
