#pragma once
// The game's own 3:4 surface inside a window of any shape: centred, as large as fits, the rest of the window
// a calm band in the scene's own colours. The game is told the size of its surface only (its canvas and every
// coordinate stay as they are); touches outside it reach nothing.
#include <SDL.h>

#include <optional>
#include <vector>

#include "core/Geometry.h"

namespace engine {
class SdlRenderer;
}

namespace desktop {

struct GameSurface {
    int x = 0, y = 0, w = 0, h = 0;  // in output pixels, from the top-left corner
    bool fills(int outW, int outH) const { return x == 0 && y == 0 && w == outW && h == outH; }
};

// The largest 3:4 rectangle centred in an output of w x h pixels (all of it when it is 3:4 to a pixel).
GameSurface gameSurface(int w, int h);

// A point of the output in the game's surface, or nothing when it lies outside it. With `clampToEdge` (a
// finger already down that slides onto the band) a point outside comes to the surface's nearest edge.
std::optional<engine::Vec2> toGameSurface(const GameSurface& s, engine::Vec2 outputPx, bool clampToEdge = false);

// Draws a frame of a window that is not 3:4: begin() sends the game's drawing to a target of the surface's
// size, end() shows it in its place over the band. A window of 3:4 is drawn directly, at no cost.
class Letterbox {
public:
    ~Letterbox() { drop(); }
    // Before the renderer goes: its textures go with it.
    void drop();
    void begin(engine::SdlRenderer& r, const GameSurface& s);
    void end(engine::SdlRenderer& r);

private:
    bool ensure(SDL_Renderer* r, const GameSurface& s);
    void bleedEdges(SDL_Renderer* sdl, const SDL_Rect& at);
    SDL_Texture* scene_ = nullptr;  // the game's frame
    // Its halves, each half the last (a linear copy at half size averages every pixel, where a larger step
    // would sample a few rows and let one stripe of the picture colour the whole band), down to one column of
    // a few rows: the band's colours.
    std::vector<SDL_Texture*> halves_;
    int w_ = 0, h_ = 0;
    unsigned frames_ = 0;  // frames drawn with these targets
    bool active_ = false;
    GameSurface surface_;
};

}  // namespace desktop
