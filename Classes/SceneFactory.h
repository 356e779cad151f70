#pragma once
// Every scene of the game is a new scene holding one new instance of its layer class, set up completely
// before it is shown.
#include <memory>
#include <string>
#include <typeinfo>

#include "core/Scene.h"
#include "render/TextureCache.h"

template <class LayerClass>
std::unique_ptr<engine::Scene> makeScene() {
    auto scene = engine::Scene::create();
    auto layer = std::make_unique<LayerClass>();
    LayerClass* raw = scene->addChild(std::move(layer));
    engine::TextureCache::instance().beginScene(typeid(LayerClass).name());  // what preloadScene<> decodes ahead
    raw->init();
    engine::TextureCache::instance().endScene();
    return scene;
}

// The pictures the scene showed when it was last made, decoded ahead of a tap's wait for it.
template <class LayerClass>
void preloadScene() {
    engine::TextureCache::instance().preloadScene(typeid(LayerClass).name());
}

// A member node carries the member's name, so scripts and dumps can find it.
template <class T>
std::unique_ptr<T> named(std::unique_ptr<T> node, const std::string& name) {
    node->setName(name);
    return node;
}
