#pragma once
// The hairdo the salon opens with: one row per strand, in creation order.
#include "core/Geometry.h"

namespace hair {

struct DefaultStrand {
    engine::Vec2 root;
    float rotation;  // degrees, clockwise
    float length;    // vertical scale, 1 = the full picture
    int style;       // 1 straight, 2 curl, 3 soft curl
};

extern const DefaultStrand kFrontDefault[147];
extern const DefaultStrand kBackDefault[83];

}  // namespace hair
