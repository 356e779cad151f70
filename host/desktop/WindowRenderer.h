#pragma once
// The one way a host that draws into an SDL window (the desktop program, the web page) gets its renderer.
#include <SDL.h>

#include <memory>

#include "render/SdlRenderer.h"

namespace desktop {

// The window's renderer, made current and handed to the director; null when SDL cannot make one, with SDL's
// reason on standard error.
std::unique_ptr<engine::SdlRenderer> attachWindowRenderer(SDL_Window* window, bool vsync);

}  // namespace desktop
