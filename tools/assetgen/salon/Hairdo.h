#pragma once
#include "salon/Draw.h"

#include <vector>

namespace salon {

struct Strand {
    Pt root;
    double rotation;
    double length;  // vertical scale
    int style;      // 1 straight, 2 curl, 3 soft curl
};

struct Hairdo {
    std::vector<Strand> front, back;
};

Hairdo defaultHairdo();

}  // namespace salon
