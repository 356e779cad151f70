#include "GameState.h"

#include <initializer_list>

#include "SpaState.h"
#include "StudioState.h"
#include "WardrobeState.h"

namespace game {

// Every list is defined here, the shared one and each activity's, so that one reset covers them all.
#define X(type, name, init) type name = init;
#include "GameStateVars.inc"
#include "SpaStateVars.inc"
#include "StudioStateVars.inc"
#include "WardrobeStateVars.inc"
#undef X

void resetMakeover() {
    for (int32_t* choice : {&EyeLense_var, &Hair_var, &EyeBrow_var, &EyeLiner_var, &EyeGloss_var, &EyeLash_var,
                            &blush_var, &LipStick_var, &Nackless_var, &EarRing_var, &Hair_bow_global,
                            &Breaclet_var, &Sandel_var, &Goagals_var, &Purse_var, &Dress_var})
        *choice = 0;
}

void resetGameStateForTests() {
#define X(type, name, init) name = init;
#include "GameStateVars.inc"
#include "SpaStateVars.inc"
#include "StudioStateVars.inc"
#include "WardrobeStateVars.inc"
#undef X
}

}  // namespace game
