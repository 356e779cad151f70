/*
 * Gives the salon pictures their shades of a colour and their outlines.
 */
#include "salon/Draw.h"

#include <algorithm>
#include <cmath>

namespace salon {

Rgba shade(const Rgba& c, double f) {
    if (f <= 1) return {c.r * f, c.g * f, c.b * f, c.a};
    // A factor of 1.25 moves each channel a quarter of the way to white.
    const double t = std::min(1.0, f - 1);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

void strokeOutline(cairo_t* cr, double width, const Rgba& c) {
    assetgen::strokeRound(cr, width, c);
    cairo_new_path(cr);
}

}  // namespace salon
