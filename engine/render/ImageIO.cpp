#include "render/ImageIO.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace engine {

bool savePng(const std::string& path, const uint8_t* rgba, int w, int h) {
    if (path.empty() || !rgba || w <= 0 || h <= 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), w, h, 32, w * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const std::string tmp = path + ".part" + std::to_string(::getpid());
    const bool written = IMG_SavePNG(s, tmp.c_str()) == 0;
    SDL_FreeSurface(s);
    std::error_code ec;
    if (!written) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

bool loadPng(const std::string& path, std::vector<uint8_t>& rgba, int& w, int& h) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return false;
    w = s->w;
    h = s->h;
    rgba.resize(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        std::memcpy(rgba.data() + size_t(y) * size_t(w) * 4, static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch),
                    size_t(w) * 4);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace engine
