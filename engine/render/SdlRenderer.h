#pragma once
// The node tree drawn through SDL's renderer: quads that share a texture and blend function go out in one
// SDL_RenderGeometry call. The canvas is stretched over the output on each axis (exact fit), y flipped.
//
// Nodes give straight colours and blend functions as GL and particle files name them; textures hold
// premultiplied pixels. Where the backend takes custom blend modes, colours are premultiplied here and
// every function is drawn in its premultiplied form, so filtered edges never darken. SDL's software
// renderer has only its named modes: it gets straight copies of the textures instead.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "render/TargetRenderer.h"

namespace engine {

class SdlRenderer : public TargetRenderer {
public:
    // Takes `r` over (destroyed with this object when `owns`).
    SdlRenderer(SDL_Renderer* r, bool owns);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // A renderer for a window: OpenGL where it exists, then whatever SDL offers, the software one last.
    // Null (with the reason logged) when none can be made.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window, bool vsync);
    // Draws into its own RGBA surface; needs no video subsystem.
    static std::unique_ptr<SdlRenderer> createSoftware(int w, int h);

    // The current target renderer when it is an SDL one.
    static SdlRenderer* current();

    SDL_Renderer* sdl() const { return r_; }
    const char* backendName() const;
    bool premultiplied() const { return premultiplied_; }
    int outputWidth() const { return outW_; }
    int outputHeight() const { return outH_; }
    Size canvasSize() const { return canvas_; }

    // Canvas of `canvas` points over an output of w x h pixels.
    void setCanvas(Size canvas, int outW, int outH);
    // Starts a frame: the canvas is the director's design size over the current output; counters reset.
    void beginFrame(Color4B clear = {0, 0, 0, 255});
    void flush() override;
    void present();
    // Waits until everything drawn so far has reached the target. A software GL driver otherwise queues
    // frames as fast as they are sent, and holds every one of them in memory until it has drawn it.
    void finish();

    void drawQuads(const Texture* texture, BlendFunc blend, const Quad* quads, size_t count) override;
    void pushClip(const Rect& canvasRect) override;
    void popClip() override;
    bool uploadAhead(const Texture& texture, size_t maxPixels) override;

    // Since beginFrame (or resetCounters).
    int drawCalls() const { return drawCalls_; }
    size_t quadsDrawn() const { return quadsDrawn_; }
    void resetCounters() {
        drawCalls_ = 0;
        quadsDrawn_ = 0;
    }

    // Pixels of the current target, rows top to bottom, RGBA bytes, straight alpha. False when SDL cannot
    // read them.
    bool readPixels(std::vector<uint8_t>& rgba, int& w, int& h) override;

    // Drawing into a render target and back: the canvas, the clips and the target are saved.
    void pushTarget(SDL_Texture* target, Size canvas, int w, int h);
    void popTarget() override;

    std::unique_ptr<Texture> createTarget(int w, int h) override;
    bool isTargetOf(const Texture& target) const override;
    void pushTarget(const Texture& target) override;
    void clearTarget(Color4B premultiplied) override;

    // GL factor pair to an SDL blend mode (custom where SDL has no named one).
    static SDL_BlendMode blendMode(BlendFunc f);
    // The named mode closest to `f`, for renderers without custom modes.
    static SDL_BlendMode fallbackBlendMode(BlendFunc f);
    // The function that draws premultiplied pixels as `f` draws straight ones.
    static BlendFunc premultipliedForm(BlendFunc f);

private:
    SDL_FPoint toPixels(float x, float y) const {
        return {x * sx_, (canvas_.height - y) * sy_};
    }
    void applyClip();

    SDL_Renderer* r_ = nullptr;
    SDL_Surface* ownSurface_ = nullptr;
    bool owns_ = false;
    bool premultiplied_ = false;
    Size canvas_{768, 1024};
    int outW_ = 768, outH_ = 1024;
    float sx_ = 1, sy_ = 1;

    // The batch being filled.
    const Texture* batchTex_ = nullptr;
    BlendFunc batchBlend_;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;

    std::vector<SDL_Rect> clips_;
    struct Saved {
        SDL_Texture* target;
        Size canvas;
        int w, h;
        std::vector<SDL_Rect> clips;
    };
    std::vector<Saved> targets_;
    std::map<std::pair<unsigned, unsigned>, bool> unsupported_;  // custom modes the backend refused

    int drawCalls_ = 0;
    size_t quadsDrawn_ = 0;
};

}  // namespace engine
