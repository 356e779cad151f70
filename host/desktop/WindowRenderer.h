#pragma once
// The one way a host that draws into an SDL window (the desktop program, the web page) gets its renderer.
#include <SDL.h>

#include <memory>
#include <string>

#include "render/SdlRenderer.h"

namespace desktop {

// The window's renderer, made current and handed to the director; null when SDL cannot make one, with SDL's
// reason on standard error.
std::unique_ptr<engine::SdlRenderer> attachWindowRenderer(SDL_Window* window, bool vsync);

// The frame just drawn, read back from `renderer` and written to `path` as a PNG; false with `why` when the
// frame cannot be read or the file written.
bool saveDrawnFrame(engine::SdlRenderer& renderer, const std::string& path, std::string& why);

}  // namespace desktop
