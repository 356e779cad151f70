#pragma once
// The wardrobe's working state: the open category, the last chosen item, its sound switches, the menu
// bar's state. Only the wardrobe and its tests include it; GameState.h has what every scene shares.
#include <cstdint>

namespace game {

#define X(type, name, init) extern type name;
#include "WardrobeStateVars.inc"
#undef X

}  // namespace game
