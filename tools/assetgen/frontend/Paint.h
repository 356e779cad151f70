#pragma once
// Drawing helpers for the front-end pictures. Painters work in a y-down space
// (cairo's own); canvas-placed layers map canvas y to 1024 - y (see Picture.h).
#include "common/Canvas.h"
#include "common/Paint.h"
#include "common/Style.h"

#include <string>

namespace frontend {

using assetgen::Pt;
using assetgen::Rgba;

using assetgen::darker;
using assetgen::fillLinear;
using assetgen::fillRadial;
using assetgen::lighter;
using assetgen::mix;
using assetgen::openEllipse;
using assetgen::rgb;
using assetgen::setColor;
using assetgen::smoothClosed;
using assetgen::smoothOpen;
using assetgen::sparkle;
using assetgen::strokeRound;
using assetgen::withAlpha;

void star(cairo_t* cr, double cx, double cy, double rOut, double rIn, int points, double turn = 0);
void heart(cairo_t* cr, double cx, double cy, double size);

// Fill the current path (kept) with a three-stop gradient / a plain colour.
void fillLinear3(cairo_t* cr, Pt a, const Rgba& ca, const Rgba& cm, Pt b, const Rgba& cb);
void fillSolid(cairo_t* cr, const Rgba& c);
// Stroke the current path (kept) in the outline colour.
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
