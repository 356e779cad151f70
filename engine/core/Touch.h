#pragma once
// One finger on the canvas. Locations are canvas coordinates (origin bottom-left, y up).
#include "core/Geometry.h"

namespace engine {

struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

}  // namespace engine
