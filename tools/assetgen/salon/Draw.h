#pragma once
// Drawing helpers for the salon pictures. Character parts are drawn in canvas
// coordinates (y up) so layers cut out at different centres still line up.
#include "common/Canvas.h"
#include "common/Style.h"

#include <functional>
#include <string>
#include <vector>

namespace salon {

using assetgen::Rgba;

struct Pt { double x, y; };

// One picture the program writes: size in pixels, and a painter.
struct Picture {
    std::string name;
    int w, h;
    std::function<void(cairo_t*)> paint;
};

// Sets up cr so drawing happens in canvas coordinates for a picture of size w x h
// whose centre sits at canvas point (cx, cy).
void canvasSpace(cairo_t* cr, int w, int h, double cx, double cy);
// Picture-local space with y up and the origin at the bottom-left corner.
void yUpSpace(cairo_t* cr, int h);

Rgba mix(const Rgba& a, const Rgba& b, double t);
Rgba shade(const Rgba& c, double f);   // f < 1 darker, f > 1 towards white
Rgba alpha(const Rgba& c, double a);

void set(cairo_t* cr, const Rgba& c);
// Closed smooth curve through the points (Catmull-Rom).
void smoothClosed(cairo_t* cr, const std::vector<Pt>& p);
void smoothOpen(cairo_t* cr, const std::vector<Pt>& p);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// Fills the current path with a vertical (or any two-point) linear gradient, keeping the path.
void fillLinear(cairo_t* cr, Pt a, const Rgba& ca, Pt b, const Rgba& cb);
void fillRadial(cairo_t* cr, Pt c, double r, const Rgba& inner, const Rgba& outer, Pt focus);
void strokeOutline(cairo_t* cr, double width = assetgen::style::kOutlineWidth,
                   const Rgba& c = assetgen::style::kOutline);
// Soft white shine.
void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double a = 0.7);

// Multiplies every pixel by tint/255 (the engine's colour tint).
void tintSurface(cairo_surface_t* s, int r, int g, int b);

}  // namespace salon
