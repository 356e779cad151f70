#pragma once
// A renderer that can also draw into off-screen pictures and read pixels back: what render textures (the
// photo) need. SDL's renderer on the desktop and the GLES2 one on a host's own context both are one.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Renderer.h"

namespace engine {

class Texture;

class TargetRenderer : public Renderer {
public:
    ~TargetRenderer() override;

    // The renderer that render textures draw with: the last one made current (new ones make themselves
    // current when there is none, and stop being it when they go).
    static TargetRenderer* current();
    void makeCurrent();

    // A picture of w x h pixels to draw into; null when this renderer cannot make one now.
    virtual std::unique_ptr<Texture> createTarget(int w, int h) = 0;
    // `target` was made by this renderer and can still be drawn into (a lost context takes them all).
    virtual bool isTargetOf(const Texture& target) const = 0;
    // Drawing goes into `target` (made by createTarget), its canvas w x h points, until popTarget; the
    // canvas, the clips and the target before are saved.
    virtual void pushTarget(const Texture& target) = 0;
    virtual void popTarget() = 0;
    // The whole current target to `premultiplied`.
    virtual void clearTarget(Color4B premultiplied) = 0;
    // Pixels of the current target, rows top to bottom, RGBA bytes, straight alpha.
    virtual bool readPixels(std::vector<uint8_t>& rgba, int& w, int& h) = 0;
    // Sends the quads waiting in the batch.
    virtual void flush() = 0;

protected:
    TargetRenderer();
    // Private to its owner (a render texture's own renderer): never current unless made so.
    void giveUpCurrent();
};

}  // namespace engine
