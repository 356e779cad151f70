#include "Drivers.h"

#include <algorithm>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL_image.h>

#include "NativeBridge.h"
#include "WindowRenderer.h"
#include "core/Director.h"
#include "core/Log.h"
#include "input/TouchDispatcher.h"
#include "platform/Platform.h"

namespace desktop {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr unsigned kHeadlessDrawEvery = 6;

std::map<SDL_FingerID, int>& fingerIds() {
    static std::map<SDL_FingerID, int> ids;
    return ids;
}

int touchIdOf(SDL_FingerID f) {
    auto& ids = fingerIds();
    auto it = ids.find(f);
    if (it != ids.end()) return it->second;
    int id = 1;  // 0 is the mouse
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (auto& [k, v] : ids) taken = taken || v == id;
        if (!taken) break;
    }
    ids[f] = id;
    return id;
}

// The game's icon on the window (the same picture the desktop entry's icon is).
void setWindowIcon(SDL_Window* window) {
    const std::string file = engine::platform::resourcePath("app-icon-64.png");
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) {
        engine::log("window: no icon %s: %s", file.c_str(), IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

// About 90% of the screen's height at 3:4, narrower screens permitting.
void fitWindow(int& w, int& h) {
    SDL_Rect usable{0, 0, 1024, 768};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    h = int(usable.h * 0.9);
    w = h * 3 / 4;
    if (w > int(usable.w * 0.9)) {
        w = int(usable.w * 0.9);
        h = w * 4 / 3;
    }
    if (w < 96 || h < 128) {
        w = 384;
        h = 512;
    }
}
}  // namespace

SdlDriver::~SdlDriver() {
    engine::Director::instance().setRenderer(nullptr);
    letterbox_.drop();
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlDriver::open(bool headless, int w, int h) {
    headless_ = headless;
    // Headless runs read no events: Ctrl-C must stop them as it stops any program.
    if (headless) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "velvet-parlor: no video: %s\n", SDL_GetError());
        return false;
    }
    // Loaded once for the whole run: a window change must not unload and reload the driver.
    SDL_GL_LoadLibrary(nullptr);
    if (w <= 0 || h <= 0) {
        if (headless) {
            w = 768;
            h = 1024;
        } else {
            fitWindow(w, h);
        }
    }
    const Uint32 flags = headless ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    window_ = SDL_CreateWindow("Velvet Parlor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               flags | SDL_WINDOW_OPENGL);
    if (!window_) window_ = SDL_CreateWindow("Velvet Parlor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        std::fprintf(stderr, "velvet-parlor: no window: %s\n", SDL_GetError());
        return false;
    }
    if (!headless) setWindowIcon(window_);
    renderer_ = attachWindowRenderer(window_, !headless);
    if (!renderer_) return false;
    lastTick_ = SDL_GetPerformanceCounter();
    return true;
}

void SdlDriver::setBackground(bool background) {
    if (background == background_) return;
    background_ = background;
    if (recorder_) recorder_->command(background ? "background" : "foreground");
    if (background) host::applicationDidEnterBackground();
    else host::applicationWillEnterForeground();
}

std::optional<engine::Vec2> SdlDriver::toGame(float wx, float wy, bool clampToEdge) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    int ow = renderer_->outputWidth(), oh = renderer_->outputHeight();
    SDL_GetRendererOutputSize(renderer_->sdl(), &ow, &oh);
    const GameSurface g = gameSurface(ow, oh);
    const engine::Vec2 px{wx * float(ow) / float(ww > 0 ? ww : 1), wy * float(oh) / float(wh > 0 ? wh : 1)};
    return toGameSurface(g, px, clampToEdge);
}

void SdlDriver::beginDraw() {
    renderer_->beginFrame();
    letterbox_.begin(*renderer_, game());
}

void SdlDriver::endDraw() { letterbox_.end(*renderer_); }

void SdlDriver::touch(Recorder::Touch kind, int id, engine::Vec2 px) {
    auto& touches = engine::TouchDispatcher::instance();
    if (kind == Recorder::Touch::Down) touches.queueTouchBegan(id, px);
    else if (kind == Recorder::Touch::Move) touches.queueTouchMoved(id, px);
    else touches.queueTouchEnded(id, px);
    if (recorder_) recorder_->touch(kind, id, engine::Director::instance().convertToGL(px));
}

// The host callbacks an Android host sends, on keys, so testers can try them in the window: F5 fits the
// scene to 79% as a banner would, F6 reports a video ad available, F7 a video ad shown.
void SdlDriver::hostCallbackKey(SDL_Keycode key) {
    const char* line = nullptr;
    if (key == SDLK_F5) {
        host::scaleMyView("79");
        line = "callback ScaleMyView 79";
    } else if (key == SDLK_F6) {
        host::isAdColonyAdAvailable();
        line = "callback isAdColonyAdAvailable";
    } else if (key == SDLK_F7) {
        host::adColonyVideoShown();
        line = "callback AdColonyVideoShown";
    }
    if (line && recorder_) recorder_->command(line);
}

void SdlDriver::handle(const SDL_Event& e) {
    auto& touches = engine::TouchDispatcher::instance();
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_APP_WILLENTERBACKGROUND: setBackground(true); break;
        case SDL_APP_DIDENTERFOREGROUND: setBackground(false); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    int ow = 0, oh = 0;
                    SDL_GetRendererOutputSize(renderer_->sdl(), &ow, &oh);
                    const GameSurface g = gameSurface(ow, oh);
                    engine::Director::instance().setFrameSize({float(g.w), float(g.h)});
                    if (recorder_) recorder_->command("resize " + std::to_string(ow) + " " + std::to_string(oh));
                    break;
                }
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST: setBackground(true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED: setBackground(false); break;
                default: break;
            }
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                                  e.key.keysym.sym == SDLK_AC_BACK)) {
                touches.queueBackKey();
                if (recorder_) recorder_->command("back");
            } else if (!e.key.repeat) {
                hostCallbackKey(e.key.keysym.sym);
            }
            break;
        // Real touches come as finger events; the mouse events SDL makes from them are left out.
        // A press on the band reaches nothing; a finger that went down on the game and slides onto the band is
        // held at the game's edge.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                if (auto p = toGame(float(e.button.x), float(e.button.y), false)) {
                    mouseDown_ = true;
                    touch(Recorder::Touch::Down, 0, *p);
                }
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID)
                touch(Recorder::Touch::Move, 0, *toGame(float(e.motion.x), float(e.motion.y), true));
            break;
        case SDL_MOUSEBUTTONUP:
            if (mouseDown_ && e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                mouseDown_ = false;
                touch(Recorder::Touch::Up, 0, *toGame(float(e.button.x), float(e.button.y), true));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int ww = 1, wh = 1;
            SDL_GetWindowSize(window_, &ww, &wh);
            const float wx = e.tfinger.x * float(ww), wy = e.tfinger.y * float(wh);
            const bool known = fingerIds().count(e.tfinger.fingerId) > 0;
            if (e.type == SDL_FINGERDOWN) {
                if (auto p = toGame(wx, wy, false)) touch(Recorder::Touch::Down, touchIdOf(e.tfinger.fingerId), *p);
            } else if (!known) {
                break;  // a finger that went down on the band
            } else if (e.type == SDL_FINGERMOTION) {
                touch(Recorder::Touch::Move, touchIdOf(e.tfinger.fingerId), *toGame(wx, wy, true));
            } else {
                touch(Recorder::Touch::Up, touchIdOf(e.tfinger.fingerId), *toGame(wx, wy, true));
                fingerIds().erase(e.tfinger.fingerId);
            }
            break;
        }
        default: break;
    }
}

bool SdlDriver::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    return !quit_;
}

bool SdlDriver::frame() { return advance(std::nullopt); }

bool SdlDriver::step(float seconds) { return advance(seconds); }

bool SdlDriver::advance(std::optional<float> seconds) {
    float dt = seconds ? *seconds : kFrame;
    if (!headless_) {
        // A replayed frame in a window lasts as long as it did when it was recorded.
        if (seconds) {
            const double freq = double(SDL_GetPerformanceFrequency());
            for (double left; (left = *seconds - double(SDL_GetPerformanceCounter() - lastTick_) / freq) > 0.001;)
                SDL_Delay(Uint32(left * 1000));
        }
        if (!pumpEvents()) return false;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (!seconds) {
            dt = float(double(now - lastTick_) / double(SDL_GetPerformanceFrequency()));
            if (dt > 0.1f) dt = 0.1f;  // a stalled window does not fast-forward the game
        }
        lastTick_ = now;
    }
    // Headless, only screenshots show the picture: drawing one frame in six keeps the drawing code exercised
    // at a sixth of the cost of a software-rendered frame.
    const bool draw = !headless_ || drawAll_ || ++frameNo_ % kHeadlessDrawEvery == 0;
    auto& director = engine::Director::instance();
    director.setRenderer(draw ? renderer_.get() : nullptr);
    if (draw) beginDraw();
    director.mainLoop(dt);
    if (recorder_) recorder_->frame(dt);
    // In the background nothing advances, but the window still shows the paused scene.
    if (draw && !director.isAnimating()) director.drawScene(*renderer_);
    if (draw) {
        endDraw();
        renderer_->present();
    }
    // Nothing paces a headless run: without the wait, frames pile up unfinished inside the GL driver.
    if (draw && headless_) renderer_->finish();
    if (!headless_ && !seconds) pace();
    return true;
}

// Vsync paces the loop where the driver honours it; elsewhere (virtual X servers, some drivers) this keeps
// the loop at the display's refresh rate instead of spinning.
void SdlDriver::pace() {
    SDL_DisplayMode mode;
    int hz = 60;
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) hz = mode.refresh_rate;
    const double period = 1.0 / hz;
    const double spent = double(SDL_GetPerformanceCounter() - lastTick_) / double(SDL_GetPerformanceFrequency());
    if (spent < period - 0.001) SDL_Delay(Uint32((period - spent) * 1000));
}

bool SdlDriver::play(long frames) {
    if (headless_) return FrameDriver::play(frames);
    const Uint64 start = SDL_GetPerformanceCounter();
    const double seconds = double(frames) * kFrame;
    if (frames > 0 && !frame()) return false;
    while (double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency()) < seconds - 0.5 * kFrame)
        if (!frame()) return false;
    return true;
}

void SdlDriver::setSurface(int w, int h) {
    if (!headless_) {
        SDL_SetWindowSize(window_, w, h);
        return;
    }
    // The offscreen drawable keeps the size it was made with: make the window and its renderer again.
    engine::Director::instance().setRenderer(nullptr);
    letterbox_.drop();
    renderer_.reset();
    SDL_DestroyWindow(window_);
    window_ = SDL_CreateWindow("Velvet Parlor", 0, 0, w, h, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (window_) renderer_ = engine::SdlRenderer::createForWindow(window_, false);
    if (!renderer_)
        throw std::runtime_error("no renderer for a " + std::to_string(w) + "x" + std::to_string(h) +
                                 " surface: " + SDL_GetError());
    renderer_->makeCurrent();
    engine::Director::instance().setRenderer(renderer_.get());
}

bool SdlDriver::screenshot(const std::string& path, std::string& why) {
    beginDraw();
    engine::Director::instance().drawScene(*renderer_);
    endDraw();
    return desktop::saveDrawnFrame(*renderer_, path, why);
}

void SdlDriver::runInteractive() {
    while (frame()) {
    }
}

}  // namespace desktop
