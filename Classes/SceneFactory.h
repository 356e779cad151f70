#pragma once
// Every scene of the game is a new scene holding one new instance of its layer class, set up completely
// before it is shown; its nodes carry the names of the members that hold them.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/Scene.h"
#include "media/ParticleSystem.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"

template <class LayerClass>
std::unique_ptr<engine::Scene> makeScene() {
    auto scene = engine::Scene::create();
    auto layer = std::make_unique<LayerClass>();
    LayerClass* raw = scene->addChild(std::move(layer));
    engine::TextureCache::instance().beginScene(typeid(LayerClass).name());  // held against entryPictures()
    raw->init();
    engine::TextureCache::instance().endScene();
    return scene;
}

// The pictures the scene shows at entry (its own list, from its tables and the shared state), decoded and
// uploaded ahead while the tap that opens it waits: the scene's first frame waits for none of them.
template <class LayerClass>
void preloadScene() {
    engine::TextureCache::instance().preload(LayerClass::entryPictures());
}

// The pictures among a list of files, with the pictures its particle files draw with; sounds left out.
inline std::vector<std::string> picturesAmong(const std::vector<std::string>& files) {
    auto endsWith = [](const std::string& f, const char* tail, size_t n) {
        return f.size() > n && f.compare(f.size() - n, n, tail) == 0;
    };
    std::vector<std::string> out;
    for (const std::string& f : files) {
        if (endsWith(f, ".png", 4)) out.push_back(f);
        if (endsWith(f, ".plist", 6))
            if (std::string p = engine::ParticleSystem::pictureOf(f); !p.empty()) out.push_back(p);
    }
    return out;
}

// What the scene asked for when it was last made.
template <class LayerClass>
const std::vector<std::string>& picturesAskedWhileMade() {
    return engine::TextureCache::instance().askedWhileMade(typeid(LayerClass).name());
}

// A member node carries the member's name, so scripts and dumps can find it.
template <class T>
std::unique_ptr<T> named(std::unique_ptr<T> node, const std::string& name) {
    node->setName(name);
    return node;
}

// The name of element i of a member array: "pimples[3]".
inline std::string indexed(const char* member, int i) { return std::string(member) + "[" + std::to_string(i) + "]"; }

// The file of a numbered picture or sound: `pattern` with its "%d" replaced by n.
inline std::string numbered(const std::string& pattern, int n) {
    const size_t at = pattern.find("%d");
    if (at == std::string::npos) return pattern;
    return pattern.substr(0, at) + std::to_string(n) + pattern.substr(at + 2);
}

// A named sprite of `file` added to `parent` at `pos`.
inline engine::Sprite* addSprite(engine::Node& parent, const char* file, const std::string& name, engine::Vec2 pos,
                                 int z) {
    engine::Sprite* s = parent.addChild(named(engine::Sprite::create(file), name), z);
    s->setPosition(pos);
    return s;
}

// A timer named after the member function it calls, so that the two cannot drift apart:
// scheduleOnce(NAMED_TIMER(startSound), 1.5f) registers "startSound" calling this->startSound(dt).
#define NAMED_TIMER(member) #member, [this](float dt) { this->member(dt); }
// The same pair for a table of handlers: the name and the member function of class C.
#define NAMED_MEMBER_TIMER(C, member) #member, &C::member
// The name NAMED_TIMER(member) registered, for unschedule() and isScheduled(): it compiles only while the
// member function exists.
#define TIMER_NAME(member) (static_cast<void>(&std::remove_cvref_t<decltype(*this)>::member), #member)
