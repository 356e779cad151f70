#pragma once
// Pictures by file name. Sprites and batches hold raw pointers and count themselves as users, so a texture
// stays while anything shows it. Once a scene is gone its pictures go too (see purgeAfterScene); unused ones
// also go on removeUnused.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "render/Texture.h"

namespace engine {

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
    // now on the worker threads, so the tap that shows them does not wait for it. They stay cached while the
    // scene that asked for them can run. Returns how many are cached (missing ones are traced as usual).
    size_t preload(const std::vector<std::string>& files);
    // The pictures a scene asks for while it is made (between beginScene and endScene), learned each time
    // it is made: a tap that will open it later has them decoded ahead with preloadScene (none the first
    // time). Returns how many are cached.
    void beginScene(const std::string& key);
    void endScene();
    size_t preloadScene(const std::string& key);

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
    std::string recording_;  // the scene being made
    std::vector<std::string> recorded_;
};

}  // namespace engine
