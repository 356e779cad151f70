#pragma once
// What a frame is in the page: a frame of the browser's animation loop (measured time, every frame drawn),
// or a frame of the virtual clock (1/60 s), for the runner's scripts and for tests that advance the game
// themselves. Input reaches the game through the page's own event handlers, not SDL's.
#include <SDL.h>

#include <memory>
#include <string>

#include "Letterbox.h"
#include "Runner.h"
#include "render/SdlRenderer.h"

namespace web {

class WebDriver : public desktop::FrameDriver {
public:
    ~WebDriver() override;
    // The canvas as a w x h drawing surface; false with the reason on standard error.
    bool open(int w, int h);
    int surfaceWidth() const { return renderer_ ? renderer_->outputWidth() : 0; }
    int surfaceHeight() const { return renderer_ ? renderer_->outputHeight() : 0; }
    // The part of the surface the game gets: 3:4, centred (the rest a band, as on the desktop).
    desktop::GameSurface game() const { return desktop::gameSurface(surfaceWidth(), surfaceHeight()); }

    // Virtual clock: a script draws one frame in six, as the headless runner does; a test driving the clock
    // from the page draws every one.
    void setDrawEvery(unsigned n) { drawEvery_ = n ? n : 1; }

    bool frame() override;
    bool step(float seconds) override;
    void setSurface(int w, int h) override;
    bool screenshot(const std::string& path, std::string& why) override;

    // One frame of the browser's loop, as long as the time since the last one.
    void tick();

private:
    void compileShaders();
    void advance(float dt);
    void beginDraw();
    void endDraw();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    desktop::Letterbox letterbox_;
    double lastMs_ = 0;
    unsigned frameNo_ = 0;
    unsigned drawEvery_ = 1;
};

}  // namespace web
