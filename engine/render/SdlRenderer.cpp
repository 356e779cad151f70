#include "render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/Director.h"
#include "core/Log.h"
#include "render/Texture.h"

namespace engine {

namespace {
// Takes OpenGL's numbers for blend factors; a number not listed counts as ONE.
SDL_BlendFactor glFactor(unsigned gl) {
    switch (gl) {
        case 0: return SDL_BLENDFACTOR_ZERO;
        case 1: return SDL_BLENDFACTOR_ONE;
        case 0x0300: return SDL_BLENDFACTOR_SRC_COLOR;
        case 0x0301: return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case 0x0302: return SDL_BLENDFACTOR_SRC_ALPHA;
        case 0x0303: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case 0x0304: return SDL_BLENDFACTOR_DST_ALPHA;
        case 0x0305: return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
        case 0x0306: return SDL_BLENDFACTOR_DST_COLOR;
        case 0x0307: return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
        case 0x0308: return SDL_BLENDFACTOR_SRC_ALPHA;  // SRC_ALPHA_SATURATE: nearest SDL has
        default: return SDL_BLENDFACTOR_ONE;
    }
}

// The index is the one SDL_CreateRenderer expects; -1 means SDL has no driver of that name.
int driverIndex(const char* name) {
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r, bool owns) : r_(r), owns_(owns) {
    if (r_) {
        premultiplied_ = SDL_SetRenderDrawBlendMode(r_, blendMode(BlendFunc{1, 771})) == 0;
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        SDL_GetRendererOutputSize(r_, &outW_, &outH_);
        setCanvas(Director::instance().winSize(), outW_, outH_);
    }
}

SdlRenderer::~SdlRenderer() {
    if (r_) Texture::forgetRenderer(r_);
    if (owns_ && r_) SDL_DestroyRenderer(r_);
    if (ownSurface_) SDL_FreeSurface(ownSurface_);
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, bool vsync) {
    const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* r = nullptr;
    const int gl = driverIndex("opengl");
    // Three attempts: the "opengl" driver, any accelerated driver that can draw to textures, then
    // software, which is asked for without vsync.
    if (gl >= 0) r = SDL_CreateRenderer(window, gl, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | sync);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | sync);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        log("renderer: no SDL renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    auto out = std::make_unique<SdlRenderer>(r, true);
    log("renderer: %s", out->backendName());
    return out;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createSoftware(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    auto out = std::make_unique<SdlRenderer>(r, true);
    out->ownSurface_ = s;
    out->giveUpCurrent();  // private to its owner unless made current
    return out;
}

SdlRenderer* SdlRenderer::current() { return dynamic_cast<SdlRenderer*>(TargetRenderer::current()); }

const char* SdlRenderer::backendName() const {
    // The returned name sits in a buffer of the calling thread that the next call overwrites, for
    // whichever renderer; copy it to keep it.
    static thread_local char name[64];
    SDL_RendererInfo info;
    if (!r_ || SDL_GetRendererInfo(r_, &info) != 0) return "none";
    std::snprintf(name, sizeof name, "%s", info.name);
    return name;
}

void SdlRenderer::setCanvas(Size canvas, int outW, int outH) {
    flush();
    canvas_ = canvas;
    outW_ = outW;
    outH_ = outH;
    // Pixels per canvas point: a canvas 960 wide on an output of 1920 gives 2. A side of zero
    // gives 1 instead of a division by zero.
    sx_ = canvas.width > 0 ? float(outW) / canvas.width : 1;
    sy_ = canvas.height > 0 ? float(outH) / canvas.height : 1;
}

void SdlRenderer::beginFrame(Color4B clear) {
    int w = outW_, h = outH_;
    // The window may have been resized since the last frame, so its size is asked for again.
    // Inside a pushed target the target's own size stays.
    if (targets_.empty()) SDL_GetRendererOutputSize(r_, &w, &h);
    setCanvas(Director::instance().winSize(), w, h);
    // Comes after setCanvas, whose flush may still draw and count quads left from the frame
    // before.
    resetCounters();
    clips_.clear();
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawColor(r_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(r_);
}

void SdlRenderer::present() {
    flush();
    SDL_RenderPresent(r_);
}

void SdlRenderer::finish() {
    flush();
    // Reading a pixel back makes any backend finish what it was given; SDL has no call of its own for it.
    uint32_t px = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r_, &one, SDL_PIXELFORMAT_RGBA32, &px, 4);
}

// The numbers are those of glFactor in decimal: 770 is 0x0302 and 774 is 0x0306. Pairs that SDL
// has a mode for use it; the others are composed, which a backend may refuse when the mode is set.
SDL_BlendMode SdlRenderer::blendMode(BlendFunc f) {
    if (f == BlendFunc{770, 771}) return SDL_BLENDMODE_BLEND;
    if (f == BlendFunc{770, 1}) return SDL_BLENDMODE_ADD;
    if (f == BlendFunc{774, 0} || f == BlendFunc{0, 768}) return SDL_BLENDMODE_MOD;
    if (f == BlendFunc{774, 771}) return SDL_BLENDMODE_MUL;
    if (f == BlendFunc{1, 0}) return SDL_BLENDMODE_NONE;
    // Alpha of the target (saved pictures keep it): covered as by normal blending, untouched by additive.
    const bool additive = f.dst == 1;
    // Colour and alpha get separate factors. Normally a source alpha of 0.5 over a target alpha of
    // 0.5 gives 0.5 + 0.5 * 0.5 = 0.75; an additive draw leaves 0.5.
    return SDL_ComposeCustomBlendMode(glFactor(f.src), glFactor(f.dst), SDL_BLENDOPERATION_ADD,
                                      additive ? SDL_BLENDFACTOR_ZERO : SDL_BLENDFACTOR_ONE,
                                      additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD);
}

// Rewrites a blend meant for straight alpha: {770, 771} becomes {1, 771}, since multiplying by
// alpha a second time would darken soft edges. A transparent premultiplied pixel is all zeros, so
// a plain multiply would turn the target black there; adding target * (1 - alpha) leaves it
// unchanged.
BlendFunc SdlRenderer::premultipliedForm(BlendFunc f) {
    constexpr unsigned kZero = 0, kOne = 1, kSrcColor = 0x0300, kSrcAlpha = 0x0302, kOneMinusSrcAlpha = 0x0303,
                       kDstColor = 0x0306, kSrcAlphaSaturate = 0x0308;
    // A multiply: what lies under the picture's transparent pixels stays as it is.
    if ((f.src == kDstColor && f.dst == kZero) || (f.src == kZero && f.dst == kSrcColor))
        return {kDstColor, kOneMinusSrcAlpha};
    // The colour already carries its alpha.
    if (f.src == kSrcAlpha || f.src == kSrcAlphaSaturate) f.src = kOne;
    return f;
}

// The nearest built-in mode for a blend the backend refused. The additive test comes first, so {1,
// 1} gives ADD, while {1, 771} gives BLEND.
SDL_BlendMode SdlRenderer::fallbackBlendMode(BlendFunc f) {
    if (f.dst == 1) return SDL_BLENDMODE_ADD;
    if (f.src == 0x0306 || f.src == 0) return SDL_BLENDMODE_MOD;
    return SDL_BLENDMODE_BLEND;
}

void SdlRenderer::drawQuads(const Texture* texture, BlendFunc blend, const Quad* quads, size_t count) {
    if (!r_ || count == 0) return;
    const size_t first = firstOnCanvas(quads, count, canvas_);
    if (first == count) return;
    if (texture && texture->isTransparent()) return;  // nothing to show, and no GPU copy of it
    if (verts_.empty() || texture != batchTex_ || !(blend == batchBlend_)) {
        flush();
        batchTex_ = texture;
        batchBlend_ = blend;
    }
    const size_t base = verts_.size();
    verts_.resize(base + count * 4);
    SDL_Vertex* out = verts_.data() + base;
    size_t kept = 0;
    for (size_t q = first; q < count; ++q) {
        if (outsideCanvas(quads[q], canvas_)) continue;
        for (int i = 0; i < 4; ++i) {
            const Vertex& v = quads[q].v[i];
            SDL_Vertex& o = out[kept * 4 + size_t(i)];
            o.position = toPixels(v.x, v.y);
            // A scene scaled out of all proportion need not look right, but SDL's software rasteriser
            // must not see coordinates it overflows on.
            const float limit = 4.0f * float(std::max(outW_, outH_)) + 4096.0f;
            o.position.x = std::isfinite(o.position.x) ? std::clamp(o.position.x, -limit, limit) : 0.0f;
            o.position.y = std::isfinite(o.position.y) ? std::clamp(o.position.y, -limit, limit) : 0.0f;
            const unsigned a = v.color.a;
            o.color = premultiplied_ && a < 255
                          ? SDL_Color{uint8_t((v.color.r * a + 127) / 255), uint8_t((v.color.g * a + 127) / 255),
                                      uint8_t((v.color.b * a + 127) / 255), v.color.a}
                          : SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
            o.tex_coord = SDL_FPoint{v.u, v.v};
        }
        ++kept;
    }
    verts_.resize(base + kept * 4);
}

void SdlRenderer::flush() {
    if (verts_.empty()) return;
    const size_t quads = verts_.size() / 4;
    if (indices_.size() < quads * 6) {
        // The indices depend only on a quad's position in the batch, so the list is kept and only
        // ever extended. Quad 1 gets 4, 5, 6 and 6, 5, 7: two triangles sharing the edge between
        // its second and third corners.
        size_t k = indices_.size() / 6;
        indices_.resize(quads * 6);
        for (; k < quads; ++k) {
            const int b = int(k * 4);
            const int pattern[6] = {b, b + 1, b + 2, b + 2, b + 1, b + 3};
            std::copy(pattern, pattern + 6, indices_.begin() + std::ptrdiff_t(k * 6));
        }
    }
    SDL_Texture* tex = batchTex_ ? batchTex_->sdlTexture(r_, !premultiplied_) : nullptr;
    if (batchTex_ && !tex) {  // nothing to show (a target of another renderer, an upload that failed)
        verts_.clear();
        return;
    }
    const BlendFunc blend = premultiplied_ ? premultipliedForm(batchBlend_) : batchBlend_;
    SDL_BlendMode mode = blendMode(blend);
    const auto key = std::make_pair(blend.src, blend.dst);
    // Refused blends are remembered in the form sent to SDL, after premultipliedForm, so later
    // batches go straight to the fallback.
    if (unsupported_.count(key)) mode = fallbackBlendMode(blend);
    // SDL_RenderGeometry takes the blend mode from the texture if there is one, else from the
    // renderer's draw mode, so the right one of the two has to be set.
    const int ok = tex ? SDL_SetTextureBlendMode(tex, mode) : SDL_SetRenderDrawBlendMode(r_, mode);
    if (ok != 0) {
        unsupported_[key] = true;
        mode = fallbackBlendMode(blend);
        if (tex) SDL_SetTextureBlendMode(tex, mode);
        else SDL_SetRenderDrawBlendMode(r_, mode);
    }
    SDL_RenderGeometry(r_, tex, verts_.data(), int(verts_.size()), indices_.data(), int(quads * 6));
    ++drawCalls_;
    quadsDrawn_ += quads;
    verts_.clear();
}

void SdlRenderer::applyClip() {
    if (clips_.empty()) SDL_RenderSetClipRect(r_, nullptr);
    else SDL_RenderSetClipRect(r_, &clips_.back());
}

void SdlRenderer::pushClip(const Rect& c) {
    flush();
    const SDL_FPoint a = toPixels(c.minX(), c.maxY()), b = toPixels(c.maxX(), c.minY());
    // Canvas y runs up and pixel y down, so the top left comes from minX and maxY. Rounding goes
    // outwards to keep partly covered pixels: 10.4 to 20.2 becomes x 10, width 11.
    SDL_Rect px{int(std::floor(a.x)), int(std::floor(a.y)), 0, 0};
    px.w = std::max(0, int(std::ceil(b.x)) - px.x);
    px.h = std::max(0, int(std::ceil(b.y)) - px.y);
    if (!clips_.empty()) {
        SDL_Rect both;
        // A nested clip can only narrow the one around it. Without overlap an empty rectangle is
        // pushed, which hides everything and keeps pushes and pops paired.
        if (!SDL_IntersectRect(&px, &clips_.back(), &both)) both = SDL_Rect{0, 0, 0, 0};
        px = both;
    }
    clips_.push_back(px);
    applyClip();
}

void SdlRenderer::popClip() {
    // Quads queued under the inner clip have to be drawn before it is lifted.
    flush();
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

bool SdlRenderer::uploadAhead(const Texture& texture, size_t maxPixels) {
    return r_ && texture.uploadAhead(r_, !premultiplied_, maxPixels);
}

bool SdlRenderer::readPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
    flush();
    // outW_ and outH_ follow pushTarget, so this is the size of the target now bound, not
    // necessarily the window's.
    w = outW_;
    h = outH_;
    if (!r_ || w <= 0 || h <= 0) return false;
    rgba.assign(size_t(w) * size_t(h) * 4, 0);
    if (SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) return false;
    // Whatever was drawn over transparency is premultiplied there, on either kind of backend.
    unpremultiply(rgba.data(), size_t(w) * size_t(h));
    return true;
}

void SdlRenderer::pushTarget(SDL_Texture* target, Size canvas, int w, int h) {
    flush();
    // Queued quads have gone to the old target by now. Its clips are in its own pixels and mean
    // nothing on the new one, so they are saved and the new target starts unclipped.
    targets_.push_back(Saved{SDL_GetRenderTarget(r_), canvas_, outW_, outH_, clips_});
    SDL_SetRenderTarget(r_, target);
    clips_.clear();
    applyClip();
    setCanvas(canvas, w, h);
}

void SdlRenderer::popTarget() {
    flush();
    if (targets_.empty()) return;
    Saved s = std::move(targets_.back());
    targets_.pop_back();
    // Targets come back in reverse order of pushing. The clip is applied after the switch, because
    // it belongs to the target being restored.
    SDL_SetRenderTarget(r_, s.target);
    clips_ = std::move(s.clips);
    applyClip();
    setCanvas(s.canvas, s.w, s.h);
}

std::unique_ptr<Texture> SdlRenderer::createTarget(int w, int h) {
    if (!r_) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) {
        log("render texture: no %dx%d target on %s: %s", w, h, backendName(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return Texture::wrapTarget(r_, t, w, h, "");
}

bool SdlRenderer::isTargetOf(const Texture& target) const { return r_ && target.sdlTexture(r_); }

void SdlRenderer::pushTarget(const Texture& target) {
    pushTarget(target.sdlTexture(r_), target.size(), target.width(), target.height());
}

void SdlRenderer::clearTarget(Color4B c) {
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(r_);
}

}  // namespace engine
