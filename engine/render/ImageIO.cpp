#include "render/ImageIO.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>

namespace engine {

namespace {

// An SDL stream that appends to a string of bytes: the picture is encoded whole before any file is touched.
SDL_RWops* vectorWriter(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* c) { return Sint64(static_cast<std::string*>(c->hidden.unknown.data1)->size()); };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
        const Sint64 end = Sint64(static_cast<std::string*>(c->hidden.unknown.data1)->size());
        return offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END) ? end : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) -> size_t {
        static_cast<std::string*>(c->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
        return n;
    };
    rw->close = [](SDL_RWops* c) {
        SDL_FreeRW(c);
        return 0;
    };
    return rw;
}

}  // namespace

bool encodePng(const uint8_t* rgba, int w, int h, std::string& png, std::string& why) {
    png.clear();
    if (!rgba || w <= 0 || h <= 0) {
        why = "no picture to write";
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), w, h, 32, w * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        why = SDL_GetError();
        return false;
    }
    SDL_RWops* out = vectorWriter(png);
    const bool encoded = out && IMG_SavePNG_RW(s, out, 1) == 0;
    SDL_FreeSurface(s);
    if (!encoded || png.empty()) {
        why = IMG_GetError();
        return false;
    }
    return true;
}

bool savePng(const std::string& path, const uint8_t* rgba, int w, int h, std::string* whyOut,
             const files::WriteRules& rules) {
    std::string why, png;
    if (path.empty()) why = "no file name";
    else if (encodePng(rgba, w, h, png, why) && files::writeFile(path, png, why, rules)) return true;
    if (whyOut) *whyOut = why;
    return false;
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
    // Copied row by row because the surface's pitch may be wider than w * 4.
    for (int y = 0; y < h; ++y)
        std::memcpy(rgba.data() + size_t(y) * size_t(w) * 4, static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch),
                    size_t(w) * 4);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace engine
