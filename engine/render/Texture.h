#pragma once
// A picture. It is decoded (RGBA byte order) when loaded, so its size is known and broken files are found at
// once; the GPU copy is created lazily, once per SDL renderer that draws it, and then the decoded copy is
// dropped: a picture that can be read again (a file, bytes in memory) is decoded again when a renderer needs
// it after the host lost its graphics state, or another renderer draws it. A wholly transparent picture
// keeps only its size: it has nothing to draw.
//
// Pixels are premultiplied by their alpha when decoded: PNGs store transparent pixels black (or any
// colour), and a filtered draw at any scale but 1 would mix that colour into every edge. Render targets
// hold premultiplied pixels too, since everything is drawn into them premultiplied.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Geometry.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

// A renderer other than SDL's that keeps GPU copies of textures by a name of its own (a GL texture name).
class GpuCopyOwner {
public:
    // A texture lets go of its copy (it goes, or the host recreated its surface): the name is the owner's
    // to delete, in its own time.
    virtual void releaseGpuCopy(unsigned name) = 0;

protected:
    ~GpuCopyOwner() = default;
};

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
    // The same, but a PNG whose chunks are whole is decoded on a worker thread: its size comes from its
    // header at once, its pixels when first needed (drawn, read or measured), so a scene that asks for many
    // pictures in a row has them decoded side by side. A picture that then fails to decode draws nothing
    // and is reported through the broken-picture handler.
    static std::unique_ptr<Texture> fromFileDeferred(const std::string& path, std::string name);
    // Whether deferred decodes run on worker threads (the default where there are threads); off, they run
    // where they are asked for, as on a page without threads. Tests switch them off to play that page.
    static void setDecodeWorkers(bool on);
    static bool decodeWorkers();
    // Returns once every decode asked for so far has finished: profiles cut at a point in time count them alike.
    static void waitForDecodes();
    // Told (on the thread that needed the pixels) of a picture whose deferred decode failed.
    static void setBrokenHandler(void (*handler)(const std::string& name));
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
    // The decoded pixels (SDL_PIXELFORMAT_RGBA32, premultiplied) while they are held; null for render
    // targets, transparent pictures and pictures already uploaded.
    SDL_Surface* surface() const;
    // Premultiplied, top-left origin; transparent black outside or without pixels. Decodes again when the
    // pixels are dropped.
    Color4B pixel(int x, int y) const;
    // Whether pixel() tells what the picture shows: not for render targets nor broken pictures.
    bool hasReadablePixels() const;
    // Every pixel fully transparent (or the picture turned out broken): no GPU copy is ever made.
    bool isTransparent() const;
    // The part of the picture with pixels (alpha > 0), grown by one texel so a filtered draw of only that part
    // samples the same texels at its edges; in texels, top-left origin. The whole picture while its pixels
    // are not known: a decode still running is not waited for here (the whole quad draws the same).
    struct Texels {
        int x0, y0, x1, y1;
        constexpr bool operator==(const Texels&) const = default;
    };
    Texels drawnTexels() const;
    // Known to have failed a deferred decode (does not wait for one still running).
    bool isKnownBroken() const { return broken_; }
    // Bytes of decoded pixels held now, by this texture and by all of them.
    size_t decodedBytes() const;
    static size_t liveDecodedBytes();
    // Pictures drawn so far (uploaded at least once), and their decoded size: what the game has shown.
    static size_t shownCount();
    static size_t shownBytes();

    // The GPU copy for `renderer` to draw with, made on first use; null when it cannot be made. `straight`:
    // a renderer without premultiplied blending gets the pixels divided by their alpha again.
    SDL_Texture* sdlTexture(SDL_Renderer* renderer, bool straight = false) const;
    // The same copy made ahead of the first draw, once the decode has finished (never waits for it); the
    // picture does not count as shown until drawn. False when nothing was uploaded: a copy made already,
    // or no decoded pixels at hand.
    // A picture of more than `maxPixels` is uploaded a band of rows a call; true when a band went up.
    bool uploadAhead(SDL_Renderer* renderer, bool straight = false, size_t maxPixels = SIZE_MAX) const;
    // Part of its GPU copy is made ahead, the rest still to come (a later call, or its first draw).
    bool uploadUnderWay() const { return ahead_.tex != nullptr; }
    // The decode has finished (true for pictures that never had one running).
    bool isDecoded() const;
    // Forgets every GPU copy (the host recreated its surface); they are made again when next drawn.
    void releaseGpuCopies();
    // A renderer is going away: its textures die with it.
    static void forgetRenderer(SDL_Renderer* renderer);

    // GPU copies of other renderers. 0: none yet.
    unsigned gpuCopy(const GpuCopyOwner* owner) const;
    // The pixels for `owner` to upload (premultiplied, rows top to bottom, `pitch` bytes apart); the copy it
    // makes is kept under `name` and, as after SDL's upload, the decoded pixels are dropped when they can be
    // read again. Returns what `upload` returned; nothing is uploaded when the pixels are gone for good.
    bool uploadTo(GpuCopyOwner* owner, const std::function<unsigned(const uint8_t* rgba, int pitch)>& upload) const;
    // The same ahead of the first draw (see uploadAhead): the picture does not count as shown yet.
    bool makeGpuCopy(GpuCopyOwner* owner, const std::function<unsigned(const uint8_t* rgba, int pitch)>& upload) const;
    // Drawn by a renderer: counts among the pictures shown (once).
    void countShown() const;
    // A render target of `owner` (its name, w x h), owned by the texture as wrapTarget's are.
    static std::unique_ptr<Texture> wrapGpuTarget(GpuCopyOwner* owner, unsigned name, int w, int h);
    // The owner's context is gone and every name with it: all its copies are forgotten, none released.
    static void forgetGpuOwner(const GpuCopyOwner* owner);

    // Users (sprites, batches) keep a texture alive in the cache.
    void retain() { ++users_; }
    void release() {
        if (users_ > 0) --users_;
    }
    int users() const { return users_; }

    static size_t liveCount();
    // Pictures decoded so far (a file found wholly transparent once is not decoded again in the run).
    static size_t decodeCount();

    struct Job;  // a deferred decode, shared with the worker that runs it

private:
    Texture(std::string name, int w, int h);
    static std::unique_ptr<Texture> fromSurface(SDL_Surface* s, std::string name);
    // The pixels again from where they came from; false when they cannot be (raw pixels are never dropped).
    bool decodeAgain() const;
    bool canDecodeAgain() const { return !path_.empty() || !bytes_.empty(); }
    // A GPU copy was made: its decoded pixels go when they can come back.
    void uploaded() const;
    SDL_Texture* sdlCopy(SDL_Renderer* renderer, bool straight) const;
    // Rows y0..y1 of the decoded pixels into `t`.
    void uploadRows(SDL_Texture* t, int y0, int y1, bool straight) const;
    void finishAheadCopy() const;
    // A finished GPU copy becomes this picture's copy for `renderer`.
    void adoptCopy(SDL_Renderer* renderer, SDL_Texture* t) const;
    void dropAheadCopy() const;
    // Takes over the result of a deferred decode, waiting for it if it still runs.
    void settle() const;

    std::string name_;
    int w_ = 0, h_ = 0;
    mutable SDL_Surface* surface_ = nullptr;
    std::string path_;                  // a file of the resources folder
    std::vector<unsigned char> bytes_;  // or the encoded picture itself (embedded pictures are small)
    mutable bool transparent_ = false;
    mutable bool broken_ = false;
    mutable bool shown_ = false;
    mutable uint64_t fingerprint_ = 0;  // of a deferred PNG file, once read

    mutable Texels drawn_{0, 0, 0, 0};  // set with the pixels; empty: the whole picture
    mutable std::shared_ptr<Job> pending_;
    SDL_Renderer* targetOwner_ = nullptr;  // set for render targets
    GpuCopyOwner* gpuTargetOwner_ = nullptr;
    mutable std::vector<std::pair<SDL_Renderer*, SDL_Texture*>> gpu_;
    struct AheadCopy {  // a GPU copy made ahead in bands, the first `rows` uploaded
        SDL_Renderer* renderer = nullptr;
        SDL_Texture* tex = nullptr;
        int rows = 0;
        bool straight = false;
    };
    mutable AheadCopy ahead_;
    mutable std::vector<std::pair<GpuCopyOwner*, unsigned>> gpuNamed_;
    int users_ = 0;
};

}  // namespace engine
