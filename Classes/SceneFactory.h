#pragma once
// Every scene of the game is a new scene holding one new instance of its layer class, set up completely
// before it is shown.
#include <memory>
#include <string>

#include "core/Scene.h"

template <class LayerClass>
std::unique_ptr<engine::Scene> makeScene() {
    auto scene = engine::Scene::create();
    auto layer = std::make_unique<LayerClass>();
    LayerClass* raw = scene->addChild(std::move(layer));
    raw->init();
    return scene;
}

// A member node carries the member's name, so scripts and dumps can find it.
template <class T>
std::unique_ptr<T> named(std::unique_ptr<T> node, const std::string& name) {
    node->setName(name);
    return node;
}
