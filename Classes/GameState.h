#pragma once
// The shared game state: process-wide variables through which the scenes pass choices and switches.
// Nothing of it is stored; every process starts from the initial values in GameStateVars.inc.
//
// Frame and switches: LanguageID (13 = English), music (1: music and effects on, 0: both off), ScalePixels
// (vertical fit in percent, as last sent by the host). The makeover in progress: the sixteen *_var choices
// plus Hair_bow_global (0 = nothing chosen, 1..10 = the thumbnail tapped last). The paged scroller: Which_Page,
// scrollFlag, s, Main_ScrollLayer. The working state of single activities is in their own lists, which only
// their owners include: SpaState.h, StudioState.h, WardrobeState.h.
#include <cstdint>

#include "core/Geometry.h"

class ScrollLayer;

namespace game {

#define X(type, name, init) extern type name;
#include "GameStateVars.inc"
#undef X

// Sets all sixteen makeover choices to 0 (the title screen and the spa start a new makeover).
void resetMakeover();

// Back to the initial values of a fresh process (tests).
void resetGameStateForTests();

}  // namespace game
