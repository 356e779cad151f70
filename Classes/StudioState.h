#pragma once
// The makeup studio's working state: the open category, the sound switches of its categories, the menu
// bar's state. Only the studio and its tests include it; GameState.h has what every scene shares.
#include <cstdint>

namespace game {

#define X(type, name, init) extern type name;
#include "StudioStateVars.inc"
#undef X

}  // namespace game
