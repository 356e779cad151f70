#include "render/TextureCache.h"

#include <algorithm>

#include "core/Director.h"
#include "core/Log.h"
#include "core/Renderer.h"
#include "core/Trace.h"
#include "platform/Platform.h"

namespace engine {

// Never destroyed: sprites still alive at exit (in other statics) keep pointers into it.
TextureCache& TextureCache::instance() {
    static auto* c = [] {
        auto* cache = new TextureCache;
        Director::instance().addSceneReleasedHook([cache](uint64_t serial) { cache->purgeAfterScene(serial); });
        Director::instance().setFrameDrawnHook([cache](Renderer& r) {
            if (!cache->ahead_.empty()) cache->uploadAhead(r);
        });
        Texture::setBrokenHandler([](const std::string& file) {
            trace("missing_asset", Json::object({{"file", file}}));
            log("texture: \"%s\" does not decode", file.c_str());
        });
        return cache;
    }();
    return *c;
}

Texture* TextureCache::touch(Entry& e) const {
    e.askedInScene = Director::instance().sceneSerial();
    return e.texture.get();
}

Texture* TextureCache::find(const std::string& key) const {
    auto it = textures_.find(key);
    // A lookup counts as a request: it moves the scene stamp and so delays the purge, hence the
    // cast in a const method.
    return it == textures_.end() ? nullptr : touch(const_cast<Entry&>(it->second));
}

Texture* TextureCache::addImage(const std::string& file) {
    if (!recording_.empty()) recorded_.push_back(file);
    if (Texture* t = find(file)) return t;
    // A broken file is read once: a scene that asks for it every frame must not hit the disk every frame.
    // Every request is still traced, the log line is written once.
    if (failed_.count(file)) {
        trace("missing_asset", Json::object({{"file", file}}));
        return nullptr;
    }
    auto tex = Texture::fromFileDeferred(platform::resourcePath(file), file);
    if (!tex) {
        failed_.insert(file);
        trace("missing_asset", Json::object({{"file", file}}));
        log("texture: cannot load \"%s\" from %s", file.c_str(), platform::resourceDir().c_str());
        return nullptr;
    }
    Entry& e = textures_[file];
    e.texture = std::move(tex);
    return touch(e);
}

void TextureCache::beginScene(const std::string& key) {
    if (!recording_.empty()) return;  // a scene made while another is: the outer one records
    recording_ = key;
    recorded_.clear();
}

void TextureCache::endScene() {
    if (recording_.empty()) return;
    std::sort(recorded_.begin(), recorded_.end());
    recorded_.erase(std::unique(recorded_.begin(), recorded_.end()), recorded_.end());
    scenePictures_[recording_] = std::move(recorded_);
    recorded_.clear();
    recording_.clear();
}

const std::vector<std::string>& TextureCache::askedWhileMade(const std::string& key) const {
    static const std::vector<std::string> none;
    auto it = scenePictures_.find(key);
    return it == scenePictures_.end() ? none : it->second;
}

size_t TextureCache::preload(const std::vector<std::string>& files) {
    size_t n = 0;
    for (const std::string& f : files) {
        // Without decoding threads a picture decodes where it is asked for: the frames after the tap take
        // them a few at a time instead of the tap's frame all at once.
        if (Texture::decodeWorkers() || find(f)) {
            if (!addImage(f)) continue;
        } else if (failed_.count(f)) {
            continue;
        }
        ++n;
        if (std::find(ahead_.begin(), ahead_.end(), f) == ahead_.end()) ahead_.push_back(f);
    }
    return n;
}

size_t TextureCache::letGo(const std::vector<std::string>& files) {
    size_t n = 0;
    for (const std::string& f : files) {
        auto it = textures_.find(f);
        if (it == textures_.end()) {  // still waiting for its decode here: never made
            std::erase(ahead_, f);
            continue;
        }
        if (it->second.texture->users() > 0) continue;
        textures_.erase(it);
        std::erase(ahead_, f);
        ++n;
    }
    return n;
}

size_t TextureCache::uploadAhead(Renderer& renderer) {
    size_t made = 0, pixels = 0, decoded = 0;
    for (auto it = ahead_.begin(); it != ahead_.end() && pixels < kAheadPixels;) {
        auto e = textures_.find(*it);
        if (e == textures_.end() && !Texture::decodeWorkers()) {  // decoded here, a few a frame
            if (decoded >= kDecodeAheadPixels) break;
            if (Texture* t = addImage(*it)) {
                e = textures_.find(*it);
                decoded += size_t(t->width()) * size_t(t->height());
            }
        }
        if (e == textures_.end()) {  // gone with its scene
            it = ahead_.erase(it);
            continue;
        }
        const Texture& t = *e->second.texture;
        if (!t.isDecoded()) {  // never waited for: a later frame takes it
            ++it;
            continue;
        }
        const size_t size = std::min(kAheadPixels, size_t(t.width()) * size_t(t.height()));
        if (pixels > 0 && pixels + size > kAheadPixels) break;  // the budget holds: the next frame takes it
        const bool up = renderer.uploadAhead(t, kAheadPixels);
        if (up) pixels += size;
        if (t.uploadUnderWay()) break;  // its next band in the next frame
        if (up) ++made;
        it = ahead_.erase(it);
    }
    return made;
}

Texture* TextureCache::addImageData(const std::string& key, const void* data, size_t size) {
    if (Texture* t = find(key)) return t;
    auto tex = Texture::fromMemory(data, size, key);
    if (!tex) return nullptr;
    Entry& e = textures_[key];
    e.texture = std::move(tex);
    return touch(e);
}

Texture* TextureCache::addPixels(const std::string& key, int w, int h, const uint8_t* rgba) {
    auto it = textures_.find(key);
    // Users hold raw pointers to the texture, so one in use is returned as it is and the new
    // pixels are ignored. With no users it is replaced below, which destroys the old texture.
    if (it != textures_.end() && it->second.texture->users() > 0) return touch(it->second);
    auto tex = Texture::fromPixels(w, h, rgba, key);
    if (!tex) return nullptr;
    Entry& e = textures_[key];
    e.texture = std::move(tex);
    return touch(e);
}

void TextureCache::reloadAll() {
    failed_.clear();  // a new surface is a fresh start: broken files are tried again
    for (auto& [name, e] : textures_) e.texture->releaseGpuCopies();
}

size_t TextureCache::removeUnused() {
    failed_.clear();
    size_t n = 0;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.texture->users() == 0) {
            it = textures_.erase(it);
            ++n;
        } else {
            ++it;
        }
    }
    return n;
}

size_t TextureCache::purgeAfterScene(uint64_t sceneSerial) {
    size_t n = 0;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.texture->users() == 0 && it->second.askedInScene + 1 < sceneSerial) {
            it = textures_.erase(it);
            ++n;
        } else {
            ++it;
        }
    }
    // Without a renderer that uploads (tests, a lost surface) the names would pile up.
    if (Texture::decodeWorkers())
        std::erase_if(ahead_, [this](const std::string& f) { return textures_.find(f) == textures_.end(); });
    return n;
}

}  // namespace engine
