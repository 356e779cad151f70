#pragma once
// The canvas every scene is laid out on, in points. The director fits it to the window exactly, so a scene
// always sees this size whatever the window's.
#include "core/Geometry.h"

namespace game {

inline constexpr float kDesignWidth = 768;
inline constexpr float kDesignHeight = 1024;
inline constexpr engine::Size kDesignSize{kDesignWidth, kDesignHeight};

}  // namespace game
