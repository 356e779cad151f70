#pragma once
// Where the hair salon puts its character parts (canvas coordinates, y up),
// and the shapes several layers must agree on.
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

// Middle line of the drawn face; the listed centres scatter a few points around it.
inline constexpr double kMidX = 387;

// Strand picture: one size for every style and frame.
inline constexpr int kStrandW = 60;
inline constexpr int kStrandH = 260;

// The eye opening the face leaves open; eye whites, face holes and lids all use it.
// right = true mirrors it so the outer corner points right.
void eyeShape(cairo_t* cr, Pt c, bool right, double grow = 0);
inline constexpr double kEyeHalfH = 44;
inline constexpr double kIrisR = 36;

// Outline of the head (scalp, cheeks, chin) as a closed smooth curve.
std::vector<Pt> headOutline();

}  // namespace salon::layout
