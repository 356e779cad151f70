// Hair strand pictures: one flat lock per picture, root at the bottom, in greys so the strand's
// tint decides the hair colour (white shows the tint itself). A straight lock is opaque and under
// half the picture's width: wide enough that neighbours overlap into one mass over the scalp,
// narrow enough that a cut piece, which falls as the whole picture squashed to the length cut off,
// reads as a bit of hair rather than a blob. Tips are blunt and round, so a lock squashed shorter
// by a cut ends in a neat rounded edge. A ringlet's coils reach further out, as curled hair does.
#include "salon/Character.h"
#include "salon/Layout.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace salon {
namespace {

using layout::kStrandH;
using layout::kStrandW;

// The lock runs from just under the root to 16 px short of the top edge (the outermost lock at the
// left temple, turned furthest out, then ends inside the outline of the mass behind); the round
// end below the root keeps the crown smooth where roots stand out of the hairline.
constexpr double kBottom = 2;
constexpr double kTop = kStrandH - 16;
constexpr double kLen = kTop - kBottom;

// Greys the tint multiplies: base (with its root and end tones), shine and lock line.
constexpr double kBase = 0.92, kRootTone = 0.93, kEndTone = 0.90, kLight = 1.0;
constexpr double kEdge = 0.84, kBendShade = 0.88;
constexpr double kCurlShade = 0.86, kCurlLine = 0.55;

void grey(cairo_t* cr, double v) { cairo_set_source_rgb(cr, v, v, v); }

// Picture space with y up from the bottom edge.
Pt at(double x, double yUp) { return {x, kStrandH - yUp}; }

// Fills (and keeps) the current path with greys running from `from` at picture height yFrom through
// `mid` (at fraction midAt) to `to` at yTo.
void fillTones(cairo_t* cr, double yFrom, double yTo, double from, double midAt, double mid, double to) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, at(0, yFrom).y, 0, at(0, yTo).y);
    cairo_pattern_add_color_stop_rgb(g, 0, from, from, from);
    cairo_pattern_add_color_stop_rgb(g, midAt, mid, mid, mid);
    cairo_pattern_add_color_stop_rgb(g, 1, to, to, to);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

// A new path: the ellipse of radii rx, ry about c (picture space), turned by `turn` radians.
void ellipse(cairo_t* cr, Pt c, double rx, double ry, double turn = 0) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, turn);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

struct Lock {
    std::function<double(double)> x;     // centre line at s (0 root .. 1 tip)
    std::function<double(double)> half;  // half width at s
};

// Full width along the lock (a little narrower towards the end), then a blunt round end over the
// last 1.4 half widths, so a lock squashed to under two thirds of its
// length by a cut (or the fringe's shorter rows) still ends round rather than flat.
double bluntHalf(double s, double half, double taper = 0.06) {
    // fuller at the root, so the scalp at the hairline stays covered where locks fan out
    double w = half * (1 - taper * s * s) * (1 + 0.3 * std::pow(std::max(0.0, 1 - s / 0.3), 2));
    const double fromRoot = s * kLen, root = 0.8 * half;
    if (fromRoot < root) w *= std::sqrt(std::max(0.0, 1 - std::pow((root - fromRoot) / root, 2)));
    const double tipFrom = 1 - 1.4 * w / kLen;
    if (s <= tipFrom) return w;
    // a squarish round (a superellipse), so the end reads blunt rather than a drip
    const double t = std::min(1.0, (s - tipFrom) / (1 - tipFrom));
    return w * std::pow(std::max(0.0, 1 - std::pow(t, 2.5)), 1 / 2.5);
}

constexpr int kSteps = 90;

// One edge of the lock (side -1 left, 1 right) at offset f of the half width, offset along the
// normal of the centre line so bends keep their width.
Pt edge(const Lock& l, double s, double f) {
    const double ds = 0.002;
    const double dx = (l.x(std::min(1.0, s + ds)) - l.x(std::max(0.0, s - ds))) / (2 * ds * kLen);
    const double n = 1 / std::sqrt(1 + dx * dx);
    const double h = l.half(s) * f;
    return at(l.x(s) + h * n, kBottom + s * kLen - h * dx * n);
}

void outlinePath(cairo_t* cr, const Lock& l, bool close) {
    cairo_new_path(cr);
    for (int i = 0; i <= kSteps; ++i) {
        const Pt p = edge(l, i / double(kSteps), -1);
        i ? cairo_line_to(cr, p.x, p.y) : cairo_move_to(cr, p.x, p.y);
    }
    for (int i = kSteps; i >= 0; --i) {
        const Pt p = edge(l, i / double(kSteps), 1);
        cairo_line_to(cr, p.x, p.y);
    }
    if (close) cairo_close_path(cr);
}

// Closed band between two offsets (fractions of the half width, varying along s) from s0 to s1.
void band(cairo_t* cr, const Lock& l, double s0, double s1, const std::function<double(double)>& f0,
          const std::function<double(double)>& f1) {
    cairo_new_path(cr);
    for (int i = 0; i <= kSteps; ++i) {
        const double s = s0 + (s1 - s0) * i / kSteps;
        const Pt p = edge(l, s, f0(s));
        i ? cairo_line_to(cr, p.x, p.y) : cairo_move_to(cr, p.x, p.y);
    }
    for (int i = kSteps; i >= 0; --i) {
        const double s = s0 + (s1 - s0) * i / kSteps;
        const Pt p = edge(l, s, f1(s));
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
}

// The flat lock: one tone, a soft shine band across its whole width near the root (the bands of
// neighbours, all at one distance from their roots, merge into one band along the crown instead of
// a row of slashes) and one long soft lock line down its middle, faded at both ends. No rim along
// the sides: 230 locks overlap at many angles, and any line along an edge crosses its neighbours as
// a hatch. `inside` paints over the tone, under the lock line.
void paintLock(cairo_t* cr, const Lock& l, double hiFrom, double hiTo,
               const std::function<void()>& inside = {}, double lineAt = 0.3) {
    outlinePath(cr, l, true);
    grey(cr, kBase);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // the shine: full width, its light fading in and out along the lock
    outlinePath(cr, l, true);
    cairo_pattern_t* h = cairo_pattern_create_linear(0, at(0, kBottom + hiFrom * kLen).y, 0,
                                                     at(0, kBottom + hiTo * kLen).y);
    cairo_pattern_add_color_stop_rgba(h, 0, kLight, kLight, kLight, 0);
    cairo_pattern_add_color_stop_rgba(h, 0.45, kLight, kLight, kLight, 1.0);
    cairo_pattern_add_color_stop_rgba(h, 1, kLight, kLight, kLight, 0);
    cairo_set_source(cr, h);
    cairo_fill(cr);
    cairo_pattern_destroy(h);
    if (inside) inside();
    // the lock line, off the middle so a neighbour's edge never lies on it
    cairo_new_path(cr);
    for (int i = 0; i <= kSteps; ++i) {
        const double s = 0.28 + 0.6 * i / kSteps;
        const Pt p = edge(l, s, lineAt);
        i ? cairo_line_to(cr, p.x, p.y) : cairo_move_to(cr, p.x, p.y);
    }
    cairo_pattern_t* g = cairo_pattern_create_linear(0, at(0, kBottom + 0.28 * kLen).y, 0,
                                                     at(0, kBottom + 0.88 * kLen).y);
    cairo_pattern_add_color_stop_rgba(g, 0.0, kEdge, kEdge, kEdge, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.35, kEdge, kEdge, kEdge, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 0.7, kEdge, kEdge, kEdge, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1.0, kEdge, kEdge, kEdge, 0);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// Bend by bend (half a sway each) of a lock swaying as sin(2 pi bends s + phase): a shade along the
// inner side of the bend. No shine crescent on the outer side: in the mass those read as a hatch.
void bendShading(cairo_t* cr, const Lock& l, double bends, double phase, double shade) {
    for (int k = 0; k < int(2 * bends) + 1; ++k) {
        const double s0 = std::max(0.04, (k * M_PI - phase) / (2 * M_PI * bends));
        const double s1 = std::min(0.99, ((k + 1) * M_PI - phase) / (2 * M_PI * bends));
        if (s1 <= s0 + 0.01) continue;
        const double side = k % 2 ? -1 : 1;  // the sign of the sway over this bend
        auto bulge = [&](double s) { return std::sin(M_PI * (s - s0) / (s1 - s0)); };
        if (shade > 0) {
            band(cr, l, s0, s1, [&](double) { return -side * 1.1; },
                 [&](double s) { return -side * (1.1 - shade * bulge(s)); });
            grey(cr, kBendShade);
            cairo_fill(cr);
        }
    }
}

void straight(cairo_t* cr, int frame) {
    const double bend = frame == 1 ? 2.5 : -3;
    paintLock(cr,
              {[=](double s) { return kStrandW / 2.0 + bend * std::sin(M_PI * s); },
               [](double s) { return bluntHalf(s, 15); }},
              0.08, 0.30);
}

// A soft wave: an S of one and a half bends whose sway grows from the root.
void softCurl(cairo_t* cr, int frame) {
    const double phase = frame == 1 ? 0 : M_PI * 0.6;
    const double amp = 15;
    auto x = [=](double s) {
        return kStrandW / 2.0 + amp * (0.35 + 0.65 * std::min(1.0, s / 0.3)) * std::sin(2 * M_PI * 1.5 * s + phase);
    };
    const Lock l{x, [](double s) { return bluntHalf(s, 12.5, 0.38); }};
    paintLock(cr, l, 0.08, 0.30, [&] { bendShading(cr, l, 1.5, phase, 0.6); });
}

// A ringlet: three big coils stacked from the root to the tip, each a lobe tipped a little, shaded
// where it tucks under the coil above and in the lock's own tone at its tip side, with a shine and the
// turn of the coil inside. Drawn from the tip up, so every coil nearer the root lies over the one
// below it. Neighbours stack tip over tip along the hairline: any dark edge at a coil's tip side
// repeats down the mass as fish scales, so the coils' edges carry no line and the mass stays one
// smooth curly mass, its coils showing where they stand out. The wave frame tips the coils the
// other way.
void curl(cairo_t* cr, int frame) {
    constexpr int kCoils = 3;
    const double flip = frame == 1 ? 1 : -1;
    const double y0 = kBottom + 34, y1 = kTop - 36;
    const double step = (y1 - y0) / (kCoils - 1);
    for (int k = kCoils - 1; k >= 0; --k) {
        const double t = k / double(kCoils - 1);
        const double turn = flip * (k % 2 ? -0.22 : 0.22);
        const double cx = kStrandW / 2.0 + flip * 2.5 * (k % 2 ? -1 : 1);
        const double cy = y0 + k * step;
        const double rx = 23 + 4 * std::min(1.0, t / 0.5), ry = 0.5 * step + 4;
        const Pt c = at(cx, cy);
        ellipse(cr, c, rx, ry, turn);
        fillTones(cr, cy - ry, cy + ry, kCurlShade, 0.45, kRootTone, kBase);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        cairo_new_path(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, turn);
        auto arc = [&](double sx, double sy, double ox, double oy, double a0, double a1) {
            cairo_save(cr);
            cairo_translate(cr, ox * rx, oy * ry);
            cairo_scale(cr, sx * rx, sy * ry);
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, 1, a0, a1);
            cairo_restore(cr);
        };
        // the turn of the coil: a spiral line curling in from the tip side
        cairo_new_path(cr);
        for (int i = 0; i <= 40; ++i) {
            const double u = i / 40.0, a = M_PI * (0.1 + 1.7 * u), r = 0.58 - 0.42 * u;
            const double px = r * rx * std::cos(a) * 0.95, py = -r * ry * std::sin(a) * 0.9 + 0.1 * ry;
            i ? cairo_line_to(cr, px, py) : cairo_move_to(cr, px, py);
        }
        // bold only at the ringlet's end, which no neighbour covers; faint up the lock, where the
        // turns of overlapping neighbours would crowd into scales
        const bool end = k == kCoils - 1;
        cairo_set_source_rgba(cr, kCurlLine, kCurlLine, kCurlLine, end ? 1.0 : 0.4);
        cairo_set_line_width(cr, end ? 3 : 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        // the shine on the root side
        arc(0.72, 0.72, -0.05, 0.02, M_PI * 0.5, M_PI * 0.85);
        cairo_set_source_rgba(cr, kLight, kLight, kLight, 0.8);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

Picture strand(const std::string& name, void (*f)(cairo_t*, int), int frame) {
    return {name, kStrandW, kStrandH, [=](cairo_t* cr) { f(cr, frame); }};
}

}  // namespace

std::vector<Picture> hairPictures() {
    std::vector<Picture> v;
    for (int f : {1, 2}) {
        const std::string k = std::to_string(f);
        v.push_back(strand("Straight_Hair_" + k + ".png", straight, f));
        v.push_back(strand("Curl_Hair_" + k + ".png", curl, f));
        v.push_back(strand("Soft_Curl_Hair_" + k + ".png", softCurl, f));
    }
    return v;
}

}  // namespace salon
