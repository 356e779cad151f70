#include "Letterbox.h"

#include <algorithm>
#include <cmath>

#include "core/Director.h"
#include "core/Log.h"
#include "render/SdlRenderer.h"

namespace desktop {

GameSurface gameSurface(int w, int h) {
    if (w <= 0 || h <= 0) return {0, 0, std::max(w, 0), std::max(h, 0)};
    // 3:4 within a pixel of the output's own shape counts as 3:4: no band one pixel wide.
    int gw = w, gh = h;
    if (4 * w > 3 * h + 4) gw = std::max(1, (3 * h + 2) / 4);
    else if (3 * h > 4 * w + 3) gh = std::max(1, (4 * w + 1) / 3);
    return {(w - gw) / 2, (h - gh) / 2, gw, gh};
}

std::optional<engine::Vec2> toGameSurface(const GameSurface& s, engine::Vec2 p, bool clampToEdge) {
    if (clampToEdge && s.w > 0 && s.h > 0) {
        p.x = std::clamp(p.x, float(s.x), float(s.x + s.w) - 0.5f);
        p.y = std::clamp(p.y, float(s.y), float(s.y + s.h) - 0.5f);
    }
    const float x = p.x - float(s.x), y = p.y - float(s.y);
    if (x < 0 || y < 0 || x >= float(s.w) || y >= float(s.h)) return std::nullopt;
    return engine::Vec2{x, y};
}

namespace {
constexpr int kBandRows = 8;  // the band's colours from the top of the scene to its bottom
constexpr unsigned kFramesPerBand = 6;
}

void Letterbox::drop() {
    if (scene_) SDL_DestroyTexture(scene_);
    scene_ = nullptr;
    for (SDL_Texture* t : halves_) SDL_DestroyTexture(t);
    halves_.clear();
    w_ = h_ = 0;
    frames_ = 0;
    active_ = false;
}

bool Letterbox::ensure(SDL_Renderer* r, const GameSurface& s) {
    if (scene_ && w_ == s.w && h_ == s.h) return true;
    drop();
    auto target = [&](int w, int h) {
        SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, std::max(1, w),
                                           std::max(1, h));
        if (t) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        }
        return t;
    };
    bool made = (scene_ = target(s.w, s.h)) != nullptr;
    for (int w = s.w, h = s.h; made && (w > 1 || h > kBandRows);) {
        w = std::max(1, (w + 1) / 2);
        h = std::max(kBandRows, (h + 1) / 2);
        SDL_Texture* t = target(w, h);
        made = t != nullptr;
        if (t) halves_.push_back(t);
    }
    if (!made) {
        engine::log("letterbox: no render targets (%s): the game fills the window", SDL_GetError());
        drop();
        return false;
    }
    w_ = s.w;
    h_ = s.h;
    return true;
}

void Letterbox::begin(engine::SdlRenderer& r, const GameSurface& s) {
    active_ = !s.fills(r.outputWidth(), r.outputHeight()) && s.w > 0 && s.h > 0 && ensure(r.sdl(), s);
    if (!active_) return;
    surface_ = s;
    r.pushTarget(scene_, engine::Director::instance().winSize(), s.w, s.h);
    SDL_SetRenderDrawColor(r.sdl(), 0, 0, 0, 255);
    SDL_RenderClear(r.sdl());
}

void Letterbox::bleedEdges(SDL_Renderer* sdl, const SDL_Rect& at) {
    // The scene's outermost row (or column), softened, runs on into the band and fades there: the band meets
    // the game in the game's own colours, with no seam and no drawn line.
    if (halves_.empty()) return;
    SDL_Texture* soft = halves_[std::min<size_t>(3, halves_.size() - 1)];
    int sw = 0, sh = 0;
    SDL_QueryTexture(soft, nullptr, nullptr, &sw, &sh);
    SDL_SetTextureBlendMode(soft, SDL_BLENDMODE_BLEND);
    const bool tall = at.y > 0;  // bands above and below, else left and right
    const int band = tall ? at.y : at.x;
    const int fade = std::min(band, std::max(16, (tall ? at.h : at.w) / 12));
    const int strips = std::max(1, fade / 2);  // two pixels a strip: no visible steps
    for (int i = 0; i < strips; ++i) {
        const int d0 = fade * i / strips, d1 = fade * (i + 1) / strips;
        if (d1 <= d0) continue;
        const double t = 1 - (i + 0.5) / strips;
        SDL_SetTextureAlphaMod(soft, Uint8(235 * t * std::sqrt(t)));
        if (tall) {
            const SDL_Rect top{0, 0, sw, 1}, bottom{0, sh - 1, sw, 1};
            const SDL_Rect above{at.x, at.y - d1, at.w, d1 - d0}, below{at.x, at.y + at.h + d0, at.w, d1 - d0};
            SDL_RenderCopy(sdl, soft, &top, &above);
            SDL_RenderCopy(sdl, soft, &bottom, &below);
        } else {
            const SDL_Rect left{0, 0, 1, sh}, right{sw - 1, 0, 1, sh};
            const SDL_Rect before{at.x - d1, at.y, d1 - d0, at.h}, after{at.x + at.w + d0, at.y, d1 - d0, at.h};
            SDL_RenderCopy(sdl, soft, &left, &before);
            SDL_RenderCopy(sdl, soft, &right, &after);
        }
    }
    SDL_SetTextureAlphaMod(soft, 255);
    SDL_SetTextureBlendMode(soft, SDL_BLENDMODE_NONE);
}

void Letterbox::end(engine::SdlRenderer& r) {
    if (!active_) return;
    r.popTarget();
    SDL_Renderer* sdl = r.sdl();
    // The band: the scene shrunk in steps to one column of a few rows, spread over the whole window (its
    // colours from top to bottom, the same all the way across, so no blob of one picture's detail shows), then
    // lifted towards white so nothing in it calls for the eye.
    // The band changes with the scene, slowly: its colours are taken again every few frames (the first
    // halving copies a quarter of the frame).
    if (frames_++ % kFramesPerBand == 0) {
        SDL_Texture* from = scene_;
        for (SDL_Texture* half : halves_) {
            SDL_SetRenderTarget(sdl, half);
            SDL_RenderCopy(sdl, from, nullptr, nullptr);
            from = half;
        }
    }
    SDL_Texture* from = halves_.empty() ? scene_ : halves_.back();
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_RenderCopy(sdl, from, nullptr, nullptr);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, 255, 255, 255, 130);
    SDL_RenderFillRect(sdl, nullptr);
    const SDL_Rect at{surface_.x, surface_.y, surface_.w, surface_.h};
    bleedEdges(sdl, at);
    SDL_RenderCopy(sdl, scene_, nullptr, &at);
    active_ = false;
}

}  // namespace desktop
