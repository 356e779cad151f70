#pragma once
// The studio's drawing helpers: the shared ones it uses and its own. Every picture is drawn in canvas coordinates
// (768 x 1024, y up) around the place its scene puts it, so layers line up by construction.
#include "common/Canvas.h"
#include "common/Output.h"
#include "common/Paint.h"
#include "common/Place.h"
#include "common/Rng.h"
#include "common/Style.h"

#include <string>

namespace studio {

namespace st = assetgen::style;

using assetgen::Output;
using assetgen::Place;
using assetgen::Pt;
using assetgen::Rgba;
using assetgen::Rng;
using assetgen::Stop;

using assetgen::capsule;
using assetgen::circle;
using assetgen::ellipse;
using assetgen::lighter;
using assetgen::linear;
using assetgen::mix;
using assetgen::numbered;
using assetgen::radial;
using assetgen::rgb;
using assetgen::roundedRect;
using assetgen::setColor;
using assetgen::shine;
using assetgen::sparkle;
using assetgen::taper;
using assetgen::towardOutline;
using assetgen::withAlpha;

// The face frame: facial items are drawn relative to the midpoint between the irises, in units of
// the makeup close-up. Each scene maps the frame onto its own face.
struct Frame {
    Pt origin;
    double sx, sy;
    double line;  // outline widths are multiplied by this, so the small face keeps visible lines
};
inline constexpr Frame kMakeupFace{{400, 637.5}, 1, 1, 1};
inline constexpr Frame kDressFace{{369, 871}, 42.0 / 194.0, 0.201, 2.2};
void enterFrame(cairo_t* cr, const Frame& f);  // cairo_save + transform; pair with cairo_restore
extern double gLine;                            // current line multiplier
extern double gBoost;                           // extra line multiplier for shrunk copies (thumbnails)
double lw(double w);

// A canvas-space picture; a new one starts at the plain line width.
class Piece : public assetgen::Piece {
public:
    Piece(int w, int h, const Place& place) : assetgen::Piece(w, h, place) { gLine = 1; }
};

void heartPath(cairo_t* cr, double cx, double cy, double r);       // point down
void starPath(cairo_t* cr, double cx, double cy, double r, int n = 5, double inner = 0.45);
void petals(cairo_t* cr, double cx, double cy, double r, int n, double width, double turn);
// The shared fill-and-outline with the outline scaled by lw().
void fillOutlineScaled(cairo_t* cr, double width = assetgen::style::kOutlineWidth,
                 const Rgba& outline = assetgen::style::kOutline);
void fillSoft(cairo_t* cr, const Rgba& fill, double width = assetgen::style::kOutlineWidth);  // fill + darker edge
void glitter(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry, int n, double r, const Rgba& c);

}  // namespace studio
