// The memory floor of the game's renderer: a bare SDL program that opens the renderer as the game's
// headless run does (offscreen, 768 x 1024, SDL's GL renderer with render targets), draws one textured frame
// with the game's premultiplied blend, finishes it and quits. What the libraries and the GL driver hold
// whatever is shown; the memory bench takes the game's peak above it.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <vector>

int main() {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
    SDL_GL_LoadLibrary(nullptr);
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, 768, 1024, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!window) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
    int gl = -1;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcmp(info.name, "opengl") == 0) gl = i;
    }
    SDL_Renderer* r = SDL_CreateRenderer(window, gl, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!r) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // A tiny picture: the floor holds no picture memory of its own.
    std::vector<uint32_t> px(16 * 16, 0x80808080u);
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 16, 16);
    if (!t || SDL_UpdateTexture(t, nullptr, px.data(), 16 * 4) != 0) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
    SDL_SetTextureBlendMode(t, premultiplied);
    SDL_RenderClear(r);
    const SDL_Vertex v[4] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                             {{768, 0}, {255, 255, 255, 255}, {1, 0}},
                             {{0, 1024}, {255, 255, 255, 255}, {0, 1}},
                             {{768, 1024}, {255, 255, 255, 255}, {1, 1}}};
    const int idx[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(r, t, v, 4, idx, 6);
    SDL_RenderPresent(r);
    uint32_t one = 0;
    const SDL_Rect first{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &first, SDL_PIXELFORMAT_RGBA32, &one, 4);  // waits for the frame
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
