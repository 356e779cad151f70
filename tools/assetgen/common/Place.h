#pragma once
// Drawing in canvas coordinates (768 x 1024, origin bottom-left, y up): a picture drawn around
// the place its scene puts it lines up with the other layers without per-picture offsets.
#include "common/Canvas.h"
#include "common/Paint.h"

namespace assetgen {

inline constexpr double kCanvasW = 768, kCanvasH = 1024;

// Where a scene puts a sprite: the anchor point, the anchor as fractions, the scale.
struct Place {
    Pt at{0, 0};
    double ax = 0.5, ay = 0.5;
    double sx = 1, sy = 1;
};

// Sets cr's matrix so drawing at canvas point p lands on the pixel of a w x h picture that
// shows p once the scene places the sprite at `place`.
void enterCanvas(cairo_t* cr, int w, int h, const Place& place);
// The same in cairo's y-down sense: user y is 1024 - canvas y, for painters written that way.
void enterCanvasYDown(cairo_t* cr, int w, int h, Pt at, double ax = 0.5, double ay = 0.5);
// Picture-local space with y up and the origin at the bottom-left corner.
void enterYUp(cairo_t* cr, int h);

// A w x h picture whose user space is canvas space, with round joins and caps.
class Piece : public Canvas {
public:
    Piece(int w, int h, const Place& place);
};

}  // namespace assetgen
