#pragma once
// One look for every picture: the girl's palette and the outline all programs share,
// so the four scenes show the same character.
#include "common/Canvas.h"

namespace assetgen::style {

inline constexpr Rgba kOutline{0.36, 0.20, 0.22};        // warm plum-brown, never black
inline constexpr double kOutlineWidth = 3.0;             // at scale 1 (full-figure scenes thinner)

inline constexpr Rgba kSkin{1.00, 0.86, 0.76};
inline constexpr Rgba kSkinShade{0.95, 0.73, 0.63};
inline constexpr Rgba kCheek{0.98, 0.62, 0.62, 0.55};
inline constexpr Rgba kLips{0.86, 0.42, 0.48};
inline constexpr Rgba kEyeWhite{1.00, 1.00, 1.00};
inline constexpr Rgba kIris{0.36, 0.56, 0.86};           // default blue irises
inline constexpr Rgba kPupil{0.16, 0.12, 0.20};
inline constexpr Rgba kBrow{0.45, 0.28, 0.18};
inline constexpr Rgba kHair{0.93, 0.74, 0.58};           // light brown, matches the salon's default tint
inline constexpr Rgba kHairShade{0.72, 0.50, 0.36};
// Her hair where one flat colour stands for it (the close-ups): the title's locks at mid-length and
// the salon's tinted strands.
inline constexpr Rgba kHairMid{0.85, 0.64, 0.49};

inline constexpr Rgba kPink{1.00, 0.55, 0.75};
inline constexpr Rgba kLilac{0.74, 0.58, 0.95};
inline constexpr Rgba kMint{0.55, 0.90, 0.80};
inline constexpr Rgba kGold{1.00, 0.82, 0.35};
inline constexpr Rgba kCream{1.00, 0.97, 0.92};

}  // namespace assetgen::style
