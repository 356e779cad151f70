#pragma once
// Pictures by file name. Sprites and batches hold raw pointers and count themselves as users, so a texture
// stays while anything shows it. Once a scene is gone its pictures go too (see purgeAfterScene); unused ones
// also go on removeUnused.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "render/Texture.h"

namespace engine {

class Renderer;

class TextureCache {
public:
    static TextureCache& instance();

    // A picture of the resources folder. Null for a missing or broken file, which is then traced
    // (`missing_asset`) and logged once per request.
    Texture* addImage(const std::string& file);
    // A picture from bytes in memory (an embedded PNG), kept under `key`. Null when it does not decode.
    Texture* addImageData(const std::string& key, const void* data, size_t size);
    // Raw pixels (w * h RGBA, rows top to bottom), kept under `key`; replaces an unused entry of that key.
    Texture* addPixels(const std::string& key, int w, int h, const uint8_t* rgba);
    Texture* find(const std::string& key) const;
    // Pictures a scene or a category may show soon, asked for before they are shown: their decoding starts
    // now on the worker threads, and once decoded they get their GPU copies a few a frame after the frame's
    // drawing (uploadAhead), so the frame that shows them waits for neither. They stay cached while the
    // scene that asked for them can run. Returns how many are cached (missing ones are traced as usual).
    // Where pictures decode on the calling thread (a page without threads), the frames after the call
    // decode them, about kDecodeAheadPixels a frame (at least one picture: a decode costs many uploads).
    size_t preload(const std::vector<std::string>& files);
    // Preloaded pictures no longer likely to show (a category closed by another's tap): those nothing uses
    // go now rather than with the scene. Only for pictures nobody keeps by plain pointer. Returns how many.
    size_t letGo(const std::vector<std::string>& files);
    // After a frame's drawing (the director calls it): GPU copies of preloaded pictures whose decode has
    // finished, in the order asked for, at most kAheadPixels a frame; a larger picture goes up a band of
    // rows a frame where the renderer can (whole where it cannot). Returns how many copies were completed.
    static constexpr size_t kAheadPixels = size_t(1) << 19;
    static constexpr size_t kDecodeAheadPixels = kAheadPixels / 4;
    size_t uploadAhead(Renderer& renderer);
    // Preloaded pictures still waiting for their GPU copy.
    size_t aheadPending() const { return ahead_.size(); }
    // The pictures a scene asks for while it is made (between beginScene and endScene), recorded each time
    // it is made: what developers and tests hold its preload list against.
    void beginScene(const std::string& key);
    void endScene();
    const std::vector<std::string>& askedWhileMade(const std::string& key) const;

    // The host recreated its graphics surface: every GPU copy is made again when next drawn.
    void reloadAll();
    // Drops textures nothing uses; returns how many went.
    size_t removeUnused();
    // A scene was released (the director calls it): drops the textures nothing uses that were last asked for
    // before the previous scene started. A scene may keep a texture it asked for by plain pointer without
    // showing it (a picture to swap in later); it is kept while that scene can still be running.
    size_t purgeAfterScene(uint64_t sceneSerial);
    size_t size() const { return textures_.size(); }
    // Textures alive in the process: the cache's and render targets'.
    static size_t liveCount() { return Texture::liveCount(); }

private:
    TextureCache() = default;
    struct Entry {
        std::unique_ptr<Texture> texture;
        uint64_t askedInScene = 0;  // the director's scene serial when last asked for
    };
    Texture* touch(Entry& e) const;
    std::map<std::string, Entry, std::less<>> textures_;
    std::set<std::string, std::less<>> failed_;  // files that did not load
    std::map<std::string, std::vector<std::string>, std::less<>> scenePictures_;
    std::deque<std::string> ahead_;  // preloaded, no GPU copy yet
    std::string recording_;  // the scene being made
    std::vector<std::string> recorded_;
};

}  // namespace engine
