/*
 * Defines the game's shared variables and resets them, either the makeover choices alone or
 * everything.
 */
#include "GameState.h"

#include <initializer_list>

namespace game {

// Definitions, declarations and the full reset expand the same list, so a new variable needs one
// entry there.
#define X(type, name, init) type name = init;
#include "GameStateVars.inc"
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
#undef X
}

}  // namespace game
