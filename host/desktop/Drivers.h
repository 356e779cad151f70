#pragma once
// What a frame is: headless (offscreen video, a virtual clock of 1/60 s, as fast as the machine goes) or a real
// window drawn at the display's refresh rate with the mouse as a finger.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "Letterbox.h"
#include "Recorder.h"
#include "Runner.h"
#include "render/SdlRenderer.h"

namespace desktop {

class SdlDriver : public FrameDriver {
public:
    ~SdlDriver() override;
    // False with the reason on standard error.
    bool open(bool headless, int w, int h);
    // Headless: every frame drawn (otherwise one in six, enough for the drawing code to run).
    void setDrawAll(bool on) { drawAll_ = on; }
    int surfaceWidth() const { return renderer_ ? renderer_->outputWidth() : 0; }
    int surfaceHeight() const { return renderer_ ? renderer_->outputHeight() : 0; }
    // The part of the surface the game gets: 3:4, centred.
    GameSurface game() const { return gameSurface(surfaceWidth(), surfaceHeight()); }
    engine::SdlRenderer* renderer() const { return renderer_.get(); }

    bool frame() override;
    bool step(float seconds) override;
    bool play(long frames) override;
    // What the player does in the window goes to `recorder` too (null: nothing is recorded).
    void setRecorder(Recorder* recorder) { recorder_ = recorder; }
    void setSurface(int w, int h) override;
    bool screenshot(const std::string& path, std::string& why) override;

    // The window without a script: until the player closes it.
    void runInteractive();

private:
    bool advance(std::optional<float> seconds);  // one frame, measured or of the given length
    bool pumpEvents();  // false on quit
    void touch(Recorder::Touch kind, int id, engine::Vec2 surfacePx);
    void hostCallbackKey(SDL_Keycode key);
    void handle(const SDL_Event& e);
    // A window point in the game's surface; nothing outside it.
    std::optional<engine::Vec2> toGame(float windowX, float windowY, bool clampToEdge) const;
    void beginDraw();
    void endDraw();
    void setBackground(bool background);
    void pace();

    bool headless_ = true;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    Letterbox letterbox_;
    bool quit_ = false;
    bool background_ = false;
    bool mouseDown_ = false;
    Uint64 lastTick_ = 0;
    unsigned frameNo_ = 0;
    bool drawAll_ = false;
    Recorder* recorder_ = nullptr;
};

}  // namespace desktop
