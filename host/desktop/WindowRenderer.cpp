#include "WindowRenderer.h"

#include <cstdio>
#include <vector>

#include "core/Director.h"
#include "render/ImageIO.h"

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

bool saveDrawnFrame(engine::SdlRenderer& renderer, const std::string& path, std::string& why) {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    if (!renderer.readPixels(px, w, h)) {
        why = std::string("the frame cannot be read back: ") + SDL_GetError();
        return false;
    }
    return engine::savePng(path, px.data(), w, h, &why);
}

}  // namespace desktop
