#pragma once
// A decoded picture. The pixels are kept in memory (RGBA byte order) so a texture can be made without any
// renderer and uploaded again after the host loses its graphics state; the GPU copy is created lazily, once
// per SDL renderer that draws it.
//
// Pixels are premultiplied by their alpha when decoded: PNGs store transparent pixels black (or any
// colour), and a filtered draw at any scale but 1 would mix that colour into every edge. Render targets
// hold premultiplied pixels too, since everything is drawn into them premultiplied.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Geometry.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

// Premultiplied RGBA back to straight alpha, in place (what PNG files and readers expect).
void unpremultiply(uint8_t* rgba, size_t pixels);

class Texture {
public:
    // Pictures larger than this on either side are treated as broken (no device draws them, and a
    // corrupt header must not make us allocate gigabytes).
    static constexpr int kMaxSide = 8192;

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Null when the data is missing, not a picture, or of an absurd size. Nothing is traced here: the
    // cache and the callers decide what the player and the developer see.
    static std::unique_ptr<Texture> fromFile(const std::string& path, std::string name);
    static std::unique_ptr<Texture> fromMemory(const void* data, size_t size, std::string name);
    // `rgba` holds w * h * 4 bytes, rows top to bottom, straight alpha (premultiplied here, like a file).
    static std::unique_ptr<Texture> fromPixels(int w, int h, const uint8_t* rgba, std::string name);
    // A texture that is only a GPU render target of one renderer (render textures); it owns `target`.
    static std::unique_ptr<Texture> wrapTarget(SDL_Renderer* renderer, SDL_Texture* target, int w, int h,
                                               std::string name);

    const std::string& name() const { return name_; }
    int width() const { return w_; }
    int height() const { return h_; }
    Size size() const { return {static_cast<float>(w_), static_cast<float>(h_)}; }
    // The decoded pixels (SDL_PIXELFORMAT_RGBA32, premultiplied); null for render targets.
    SDL_Surface* surface() const { return surface_; }
    Color4B pixel(int x, int y) const;  // premultiplied, top-left origin; transparent black outside or without pixels

    // The GPU copy for `renderer`, made on first use; null when it cannot be made. `straight`: a renderer
    // without premultiplied blending gets the pixels divided by their alpha again.
    SDL_Texture* sdlTexture(SDL_Renderer* renderer, bool straight = false) const;
    // Forgets every GPU copy (the host recreated its surface); they are made again when next drawn.
    void releaseGpuCopies();
    // A renderer is going away: its textures die with it.
    static void forgetRenderer(SDL_Renderer* renderer);

    // Users (sprites, batches) keep a texture alive in the cache.
    void retain() { ++users_; }
    void release() {
        if (users_ > 0) --users_;
    }
    int users() const { return users_; }

    static size_t liveCount();

private:
    Texture(std::string name, int w, int h);
    static std::unique_ptr<Texture> fromSurface(SDL_Surface* s, std::string name);

    std::string name_;
    int w_ = 0, h_ = 0;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* targetOwner_ = nullptr;  // set for render targets
    mutable std::vector<std::pair<SDL_Renderer*, SDL_Texture*>> gpu_;
    int users_ = 0;
};

}  // namespace engine
