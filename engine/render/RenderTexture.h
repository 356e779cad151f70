#pragma once
// An off-screen picture that node trees are drawn into, read back and saved as PNG. It draws with the
// current target renderer when that can make one, else with a software renderer of its own (no window
// needed).
// As a node it shows its picture, like a sprite of its size.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Node.h"
#include "core/Renderer.h"

namespace engine {

class SdlRenderer;
class TargetRenderer;
class Texture;

class RenderTexture : public Node {
public:
    RenderTexture();
    ~RenderTexture() override;
    // Null when no target of that size can be made.
    static std::unique_ptr<RenderTexture> create(int w, int h);
    const char* typeName() const override { return "RenderTexture"; }

    int pixelWidth() const { return w_; }
    int pixelHeight() const { return h_; }

    // Everything drawn with renderer() between begin and end goes into the picture, its canvas being the
    // picture's size in points (origin bottom-left). begin clears to `clear`.
    bool begin(Color4B clear = {0, 0, 0, 0});
    void end();
    Renderer* renderer();
    // begin, `root` with its own transform, end.
    bool render(Node& root, Color4B clear = {0, 0, 0, 0});

    // The picture upright, RGBA rows top to bottom. False when its GPU target was lost since it was drawn
    // (the renderer that held it is gone): a fresh one would read back empty.
    bool readPixels(std::vector<uint8_t>& rgba);
    // A full path; written to a temporary file and renamed over the old one.
    bool saveToPath(const std::string& path);
    // A plain name inside the writable directory: read back now, encoded and written by the PhotoWriter,
    // which traces `photo_saved` and calls `done` on this thread once written. False when nothing could be
    // read back (then nothing is written or reported).
    bool saveToFile(const std::string& name, std::function<void(bool written)> done = {});
    // The same, but read back at the start of the next frame, so the frame that took the photo does not
    // wait for the GPU to draw it (the picture is the same: nothing draws into `rt` meanwhile). Keeps `rt`
    // until then; the photo counts as taken now. False when `rt` is null. A caller that draws into `rt`
    // again waits until it is the only one holding it.
    static bool saveToFileNextFrame(std::shared_ptr<RenderTexture> rt, const std::string& name,
                                    std::function<void(bool written)> done = {});

    void draw(Renderer& r, const AffineTransform& nodeToWorld) override;

private:
    bool ensureTarget();

    int w_ = 0, h_ = 0;
    TargetRenderer* host_ = nullptr;         // the renderer the target belongs to
    std::unique_ptr<SdlRenderer> own_;        // without a current renderer
    std::unique_ptr<Texture> target_;         // GPU target on host_
    bool drawing_ = false;
};

}  // namespace engine
