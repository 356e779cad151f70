#pragma once
// The node tree drawn with OpenGL ES 2 on a context the host owns and makes current (an Android
// GLSurfaceView's renderer thread). It draws as SdlRenderer does on a backend with custom blend modes:
// quads that share a texture and blend function go out in one draw call, colours premultiplied here,
// every blend function in its premultiplied form, the canvas stretched over the output (exact fit).
//
// The host may lose its context at any time (pause, a new surface): GL names are then forgotten, not
// deleted, and every texture is uploaded again from its file when next drawn.
#include <cstdint>
#include <memory>
#include <vector>

#include "render/TargetRenderer.h"
#include "render/Texture.h"

namespace engine {

class Gles2Renderer : public TargetRenderer, public GpuCopyOwner {
public:
    Gles2Renderer();
    ~Gles2Renderer() override;
    Gles2Renderer(const Gles2Renderer&) = delete;
    Gles2Renderer& operator=(const Gles2Renderer&) = delete;

    // Starts a frame on the current context over an output of w x h pixels, cleared to `clear`. False
    // when there is no current context or it is not OpenGL ES 2 or later (one log line each time that
    // changes): the frame then draws nothing.
    bool beginFrame(int w, int h, Color4B clear = {0, 0, 0, 255});
    // Sends what is batched and leaves the host's context as it found its framebuffer binding.
    void endFrame();
    bool ready() const { return ready_; }
    // The host says its context is new (or gone): nothing made on the old one is used again.
    void contextLost();

    void drawQuads(const Texture* texture, BlendFunc blend, const Quad* quads, size_t count) override;
    void pushClip(const Rect& canvasRect) override;
    void popClip() override;

    std::unique_ptr<Texture> createTarget(int w, int h) override;
    bool isTargetOf(const Texture& target) const override;
    void pushTarget(const Texture& target) override;
    void popTarget() override;
    void clearTarget(Color4B premultiplied) override;
    bool readPixels(std::vector<uint8_t>& rgba, int& w, int& h) override;
    void flush() override;

    void releaseGpuCopy(unsigned name) override;
    bool uploadAhead(const Texture& texture, size_t maxPixels) override;

    // Since beginFrame.
    int drawCalls() const { return drawCalls_; }
    size_t quadsDrawn() const { return quadsDrawn_; }
    // Textures uploaded since the renderer was made (a context loss uploads them all again).
    size_t uploads() const { return uploads_; }

    // Factors of glBlendFuncSeparate for a (premultiplied) function, as SDL's GL renderers draw it.
    struct Factors {
        unsigned src, dst, srcAlpha, dstAlpha;
    };
    static Factors factorsOf(BlendFunc premultiplied);

private:
    struct GlVertex {
        float x, y;
        uint8_t r, g, b, a;
        float u, v;
    };
    struct Clip {
        int x, y, w, h;
    };
    struct Target {
        unsigned fbo;
        float canvasW, canvasH;
        int w, h;
        bool flipped;  // drawn upside down, so its rows read top first like an uploaded picture
        bool discard;  // not a target of this context: nothing drawn
        std::vector<Clip> clips;
    };

    bool usableContext(const char*& why);
    bool setUpContext();
    void applyState();
    void applyClip();
    void setOutput(unsigned fbo, float canvasW, float canvasH, int w, int h, bool flipped);
    unsigned textureName(const Texture* t);
    unsigned upload(const Texture& t, const uint8_t* rgba, int pitch);
    void deleteDoomed();

    bool ready_ = false;
    const void* context_ = nullptr;  // the context the names below belong to
    bool haveContextObjects_ = false;
    const char* lastProblem_ = nullptr;  // what was logged last, while it lasts
    unsigned program_ = 0, solid_ = 0, usedProgram_ = 0, vbo_ = 0, ibo_ = 0;
    unsigned hostFbo_ = 0;

    Target out_{};  // the target drawn now
    std::vector<Target> saved_;
    std::vector<unsigned> targetFbos_;  // fbo of each target texture made here, by texture name
    std::vector<unsigned> targetNames_;

    const Texture* batchTex_ = nullptr;
    BlendFunc batchBlend_;
    std::vector<GlVertex> verts_;
    std::vector<unsigned> doomed_;  // texture names released, deleted at the next frame on their context

    int drawCalls_ = 0;
    size_t quadsDrawn_ = 0;
    size_t uploads_ = 0;
};

}  // namespace engine
