/*
 * Sizes a scene to the director's window and names it after its first child in drawing order.
 */
#include "core/Scene.h"

#include "core/Director.h"

namespace engine {

Scene::Scene() {
    setContentSize(Director::instance().winSize());
    setIgnoreAnchorForPosition(true);
}

std::string Scene::sceneClass() const {
    return childCount() ? sortedChildren().front()->className() : std::string("Scene");
}

}  // namespace engine
