#pragma once
#include <memory>
#include <string>

#include "core/Node.h"

namespace engine {

// The root of what the director runs: the size of the window, origin at the bottom-left.
class Scene : public Node {
public:
    Scene();
    static std::unique_ptr<Scene> create() { return std::make_unique<Scene>(); }
    const char* typeName() const override { return "Scene"; }
    // The class of the scene's layer (its first child), for the trace; "Scene" when it has none.
    std::string sceneClass() const;
};

}  // namespace engine
