#pragma once
// Colours, paths, gradients and outlines the programs share. Helpers that build a path add to
// the current one; fill and stroke helpers say whether they keep it.
#include "common/Canvas.h"
#include "common/Style.h"

#include <initializer_list>
#include <vector>

namespace assetgen {

struct Pt {
    double x, y;
};

Rgba rgb(int r, int g, int b, double a = 1.0);
Rgba mix(const Rgba& a, const Rgba& b, double t);
Rgba withAlpha(const Rgba& c, double a);
Rgba lighter(const Rgba& c, double t);         // t of the way to white
Rgba darker(const Rgba& c, double t);          // t of the way to black
Rgba towardOutline(const Rgba& c, double t);   // t of the way to the outline colour, for warm shading

// Closed ellipse as a new sub-path.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// The same left open where it starts: a stroke round it ends in round caps there instead of a
// join (the front end's and the salon's pictures were drawn so; it shifts a few edge pixels).
void openEllipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);
// A rounded bar from a to b.
void capsule(cairo_t* cr, Pt a, Pt b, double r);
// Smooth curves through the points (Catmull-Rom). connect: go on from the current point with a
// line to the first point instead of starting a new sub-path.
void smoothClosed(cairo_t* cr, const std::vector<Pt>& p);
void smoothOpen(cairo_t* cr, const std::vector<Pt>& p, bool connect = false);
// A curved stroke as a closed shape whose width goes w0 -> wm -> w1 along the quadratic p0 -> c -> p1.
void taper(cairo_t* cr, Pt p0, Pt c, Pt p1, double w0, double wm, double w1);

struct Stop {
    double at;
    Rgba c;
};
// Set the source to a gradient; the radial one's focus defaults to its centre.
void linear(cairo_t* cr, Pt a, Pt b, std::initializer_list<Stop> stops);
void radial(cairo_t* cr, Pt c, double r, std::initializer_list<Stop> stops);
void radial(cairo_t* cr, Pt c, double r, std::initializer_list<Stop> stops, Pt focus);
// Fill the current path with a two-stop gradient, keeping the path.
void fillLinear(cairo_t* cr, Pt a, const Rgba& ca, Pt b, const Rgba& cb);
void fillRadial(cairo_t* cr, Pt c, double r, const Rgba& inner, const Rgba& outer);
void fillRadial(cairo_t* cr, Pt c, double r, const Rgba& inner, const Rgba& outer, Pt focus);

// Stroke the current path with round joins and caps, keeping the path.
void strokeRound(cairo_t* cr, double width, const Rgba& c = style::kOutline);
// Fill the current path with the current source, then outline it; the path is used up.
void fillOutline(cairo_t* cr, double width = style::kOutlineWidth, const Rgba& outline = style::kOutline);

// Soft white highlight ellipse (added to the current path, then filled).
void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.7);
// Four-pointed sparkle with its points up, right, down and left, filled (with the current path).
void sparkle(cairo_t* cr, double cx, double cy, double r, const Rgba& c);

}  // namespace assetgen
