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

// The lock runs from just under the root (5 % / 4 % up) to near the top edge; the round end
// below the root keeps the crown smooth where roots stand out of the hairline.
constexpr double kBottom = 2;
constexpr double kTop = kStrandH - 3;
constexpr double kLen = kTop - kBottom;

// Greys the tint multiplies: base (with its root and end tones), shine and outline.
constexpr double kBase = 0.92, kRootTone = 0.93, kEndTone = 0.90, kLight = 0.99;
constexpr double kEdge = 0.84;
constexpr double kCurlShade = 0.85, kCurlInside = 0.88, kCurlRim = 0.74;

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

// Full width along the lock (a little narrower towards the end), then a round end: the last
// stretch, one and a half widths long, a half ellipse drawn in a little towards its end, so a
// row of fringe tips reads as one soft edge rather than a row of scallops.
double bluntHalf(double s, double half, double taper = 0.18) {
    // fuller at the root, so the scalp at the hairline stays covered where locks fan out
    double w = half * (1 - taper * s * s) * (1 + 0.3 * std::pow(std::max(0.0, 1 - s / 0.3), 2));
    const double fromRoot = s * kLen, root = 0.8 * half;
    if (fromRoot < root) w *= std::sqrt(std::max(0.0, 1 - std::pow((root - fromRoot) / root, 2)));
    const double tipFrom = 1 - 1.0 * w / kLen;
    if (s <= tipFrom) return w;
    const double t = std::min(1.0, (s - tipFrom) / (1 - tipFrom));
    return w * std::sqrt(std::max(0.0, 1 - t * t));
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

// The flat lock: one tone, lighter at the root and a little deeper at the end, a shine lens near
// the root (the shines of neighbours line up into one band across the crown), and a soft deeper
// rim just inside its edge instead of an outline: 230 locks overlap, and any line they carry
// shows as a stripe in the mass, while a soft rim only parts the locks gently. The rim is deeper
// round the blunt end, so the mass's last tips keep a rounded edge.
void paintLock(cairo_t* cr, const Lock& l, double hiFrom, double hiTo,
               const std::function<void()>& inside = {}) {
    outlinePath(cr, l, true);
    fillTones(cr, kBottom, kTop, kRootTone, 0.35, kBase, kEndTone);  // lighter at the crown, deeper at the ends
    cairo_save(cr);
    cairo_clip(cr);
    auto lens = [&](double s) { return std::sin(M_PI * std::clamp((s - hiFrom) / (hiTo - hiFrom), 0.0, 1.0)); };
    band(cr, l, hiFrom, hiTo, [&](double s) { return -0.15 - 0.45 * lens(s); },
         [&](double s) { return -0.15 + 0.35 * lens(s); });
    grey(cr, kLight);
    cairo_fill(cr);
    if (inside) inside();
    // the soft rim: a faint deeper band just inside the sides, gone before the round end, so a row of
    // tips over the locks below merges into them instead of drawing scales
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    outlinePath(cr, l, true);
    cairo_set_line_width(cr, 6);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, kStrandH - kBottom, 0, kStrandH - kTop);
    cairo_pattern_add_color_stop_rgba(g, 0.0, kEdge, kEdge, kEdge, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.2, kEdge, kEdge, kEdge, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 0.75, kEdge, kEdge, kEdge, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 0.92, kEdge, kEdge, kEdge, 0);
    cairo_set_source(cr, g);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// Bend by bend (half a sway each) of a lock swaying as sin(2 pi bends s + phase): a shade along the
// inner side of the bend and a shine crescent on its outer side.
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
            grey(cr, kEndTone);
            cairo_fill(cr);
        }
        const double m0 = s0 + 0.2 * (s1 - s0), m1 = s1 - 0.2 * (s1 - s0);
        auto lens = [&](double s) { return std::sin(M_PI * (s - m0) / (m1 - m0)); };
        band(cr, l, m0, m1, [&](double s) { return side * (0.78 - 0.3 * lens(s)); },
             [&](double) { return side * 0.78; });
        grey(cr, kLight);
        cairo_fill(cr);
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

// A ringlet: coils stacked from the root to the tip, each a flat rounded loop, lighter on its root
// side, deeper towards the tip, with a shine on the root side and a soft rim where it lies over the
// next coil. Drawn from the tip up, so every coil nearer the root lies over the one below it: a column
// of ringlets rather than a rope. The coils swing a little from side to side, the wave frame the other way.
void curl(cairo_t* cr, int frame) {
    constexpr int kCoils = 7;
    const double phase = frame == 1 ? 0 : M_PI;
    const double y0 = kBottom + 16, y1 = kTop - 18;
    const double step = (y1 - y0) / (kCoils - 1);
    for (int k = kCoils - 1; k >= 0; --k) {
        const double t = k / double(kCoils - 1);
        const double cx = kStrandW / 2.0 + 3.5 * std::sin(k * M_PI / 2 + phase);
        const double cy = y0 + k * step;
        const double rx = 13 + 8 * std::min(1.0, t / 0.35) - 2 * t, ry = 0.5 * step + 6;
        auto coil = [&] { ellipse(cr, at(cx, cy), rx, ry); };
        coil();
        fillTones(cr, cy - ry, cy + ry, kRootTone, 0.55, kBase, kCurlShade);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        // the turn inside the coil: a deeper crescent on its tip side
        ellipse(cr, at(cx + 2, cy + 0.35 * ry), 0.55 * rx, 0.35 * ry);
        grey(cr, kCurlInside);
        cairo_fill(cr);
        // the shine on the root side
        ellipse(cr, at(cx - 0.3 * rx, cy - 0.45 * ry), 0.45 * rx, 0.16 * ry, -0.35);
        grey(cr, kLight);
        cairo_fill(cr);
        // the soft rim, deeper on the tip side where the coil lies over the next
        coil();
        cairo_set_line_width(cr, 4);
        cairo_pattern_t* r = cairo_pattern_create_linear(0, at(0, cy - ry).y, 0, at(0, cy + ry).y);
        cairo_pattern_add_color_stop_rgba(r, 0, kCurlRim, kCurlRim, kCurlRim, 0);
        cairo_pattern_add_color_stop_rgba(r, 0.5, kCurlRim, kCurlRim, kCurlRim, 0.15);
        cairo_pattern_add_color_stop_rgba(r, 1, kCurlRim, kCurlRim, kCurlRim, 0.85);
        cairo_set_source(cr, r);
        cairo_stroke(cr);
        cairo_pattern_destroy(r);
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
