#include "WindowRenderer.h"

#include <cstdio>

#include "core/Director.h"

namespace desktop {

std::unique_ptr<engine::SdlRenderer> attachWindowRenderer(SDL_Window* window, bool vsync) {
    auto renderer = engine::SdlRenderer::createForWindow(window, vsync);
    if (!renderer) {
        std::fprintf(stderr, "velvet-parlor: no renderer: %s\n", SDL_GetError());
        return nullptr;
    }
    renderer->makeCurrent();
    engine::Director::instance().setRenderer(renderer.get());
    return renderer;
}

}  // namespace desktop
