#pragma once
// Drawing helpers for the front-end pictures. Painters work in a y-down space
// (cairo's own); canvas-placed layers map canvas y to 1024 - y (see Picture.h).
#include "common/Canvas.h"
#include "common/Style.h"

#include <string>
#include <vector>

namespace frontend {

using assetgen::Rgba;

struct Pt { double x, y; };

Rgba mix(const Rgba& a, const Rgba& b, double t);
Rgba lighter(const Rgba& c, double t);  // t of the way to white
Rgba darker(const Rgba& c, double t);   // t of the way to black
Rgba withAlpha(const Rgba& c, double a);
Rgba rgb(int r, int g, int b, double a = 1.0);

void set(cairo_t* cr, const Rgba& c);
void smoothClosed(cairo_t* cr, const std::vector<Pt>& p);
// connect: continue the current path with a line to the first point instead of a move.
void smoothOpen(cairo_t* cr, const std::vector<Pt>& p, bool connect = false);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void star(cairo_t* cr, double cx, double cy, double rOut, double rIn, int points, double turn = 0);
void heart(cairo_t* cr, double cx, double cy, double size);
// Four-pointed twinkle, filled.
void twinkle(cairo_t* cr, double cx, double cy, double r, const Rgba& c);

// Fill the current path (kept) with a linear / radial gradient.
void fillLinear(cairo_t* cr, Pt a, const Rgba& ca, Pt b, const Rgba& cb);
void fillLinear3(cairo_t* cr, Pt a, const Rgba& ca, const Rgba& cm, Pt b, const Rgba& cb);
void fillRadial(cairo_t* cr, Pt c, double r, const Rgba& inner, const Rgba& outer);
void fillSolid(cairo_t* cr, const Rgba& c);
// Stroke the current path (kept) with round joins.
void stroke(cairo_t* cr, double width, const Rgba& c);
void outline(cairo_t* cr, double width = assetgen::style::kOutlineWidth);

// Soft white gloss ellipse.
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double a = 0.6);
// Blurred-looking shadow: several widening translucent ellipses.
void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double a = 0.25);

// Text as a path, centred on cx with its baseline at y. Returns the advance width.
double textPath(cairo_t* cr, const char* family, bool bold, bool italic, double size, const std::string& text,
                double cx, double baseline);
double textWidth(cairo_t* cr, const char* family, bool bold, bool italic, double size, const std::string& text);
// Toy-style label: white rim, dark outline, gradient fill.
void label(cairo_t* cr, const char* family, double size, const std::string& text, double cx, double baseline,
           const Rgba& top, const Rgba& bottom, const Rgba& rim, double rimWidth);

// A round glossy button face: rim, gradient body, top shine. Drawn at (cx, cy), radius r.
void roundButton(cairo_t* cr, double cx, double cy, double r, const Rgba& body, const Rgba& rim);

}  // namespace frontend
