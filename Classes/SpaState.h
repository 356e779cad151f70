#pragma once
// The spa's working state, shared by its two files (Spa_View and SpaSpotTools): each tool's step, the
// pages' counts, the prompts' sound switches, the creams' guards, the menu bar's state. Only the spa and its
// tests include it; GameState.h has what every scene shares.
#include <cstdint>

namespace game {

#define X(type, name, init) extern type name;
#include "SpaStateVars.inc"
#undef X

}  // namespace game
