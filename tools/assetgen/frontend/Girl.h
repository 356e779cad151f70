#pragma once
// The girl as a bust, drawn in y-down canvas space around her eye midpoint, so the
// background and the blink layers cut from the same drawing line up exactly.
#include <cairo.h>

namespace frontend {

struct GirlPose {
    double ex, ey;  // eye midpoint, y-down canvas coordinates
    double s;       // size; 1 = eyes 136 apart
};

enum class Eyes { Open, Closed };

void drawGirl(cairo_t* cr, const GirlPose& pose, Eyes eyes);
// Adds to cr's path the area the blink layer repaints: one oval per eye, clear of the brows.
void eyeRegion(cairo_t* cr, const GirlPose& pose);

}  // namespace frontend
