#pragma once
// Where the hair salon puts its character parts (canvas coordinates, y up),
// and the shapes several layers must agree on.
#include "common/Girl.h"
#include "salon/Draw.h"

#include <vector>

namespace salon::layout {

inline constexpr Pt kEyeWhites{386, 499.03};
inline constexpr Pt kLeftIris{289.18, 497.95};
inline constexpr Pt kRightIris{483.9, 499};
inline constexpr Pt kBody{380, 70};
inline constexpr Pt kFace{389.02, 256.54};
inline constexpr Pt kBrows{382.11, 548.96};
inline constexpr Pt kLips{384.05, 310.36};
inline constexpr Pt kLids{389.02, 504};

// The shared girl placed so her eye centres fall on the two lens sprites: eyes 194.72 apart,
// the irises (drawn a little low in the eye) at the lenses' height.
inline constexpr assetgen::girl::Pose kGirl{{386.54, 498.5 + 8 * 1.4318}, 1.4318, true};
inline constexpr double kMidX = 386.54;
inline constexpr int kLensSize = 96;
// The bow sits on the hair's top left; the scene puts "Hair_Bow.png" at kBowPlace.
inline constexpr Pt kBowInGirl{-86.4, -164};
inline constexpr double kBowTurnSalon = -0.45;
inline constexpr Pt kBowPlace{262, 742};
inline constexpr int kBowW = 230, kBowH = 190;

// The short cut under the strands; the scene puts "Hair_Cap.png" at kCapPlace and tints it.
inline constexpr Pt kCapPlace{386.54, 650};
inline constexpr int kCapW = 520, kCapH = 360;
// The long hairdo's mass behind every strand, "Hair_Back.png" at kBackPlace, tinted.
inline constexpr Pt kBackPlace{383, 470};
inline constexpr int kBackW = 740, kBackH = 660;
// The hair oil's shine over the crown, "Hair_Gloss.png" centred at kGlossPlace (the scene moves it
// sideways with the finger).
inline constexpr Pt kGlossPlace{386.54, 740};
inline constexpr int kGlossW = 480, kGlossH = 220;

// Strand picture: one size for every style and frame.
inline constexpr int kStrandW = 64;
inline constexpr int kStrandH = 220;

}  // namespace salon::layout
