// Hair strand pictures: one flat, outlined lock per picture, root at the bottom, in greys so the
// strand's tint decides the hair colour (white shows the tint itself). A lock is opaque: one base
// tone, one shade along its far side, one highlight streak, and a thin outline in a darker tone of
// the same colour, open at the root so overlapping roots merge into one mass. Tips are blunt and
// round, so a lock squashed shorter by a cut ends in a neat rounded edge.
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

// Greys the tint multiplies: base, shade, highlight and outline.
constexpr double kBase = 0.92, kShade = 0.82, kLight = 1.0, kLine = 0.60;
constexpr double kLineW = 1.8, kTipLine = 0.84, kTipW = 1.3;

void grey(cairo_t* cr, double v) { cairo_set_source_rgb(cr, v, v, v); }

// Picture space with y up from the bottom edge.
Pt at(double x, double yUp) { return {x, kStrandH - yUp}; }

struct Lock {
    std::function<double(double)> x;     // centre line at s (0 root .. 1 tip)
    std::function<double(double)> half;  // half width at s
};

// Full width along the lock (a little narrower towards the end), then a round end: the last
// stretch, as long as the lock is wide, is a half ellipse.
double bluntHalf(double s, double half, double taper = 0.42) {
    double w = half * (1 - taper * s * s);
    const double fromRoot = s * kLen, root = 0.8 * half;
    if (fromRoot < root) w *= std::sqrt(std::max(0.0, 1 - std::pow((root - fromRoot) / root, 2)));
    const double tipFrom = 1 - 1.1 * w / kLen;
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

// The flat lock: base, shade on the right (the side away from the light), a highlight streak on
// the left third, then the outline round the sides and the tip.
void paintLock(cairo_t* cr, const Lock& l, double hiFrom, double hiTo, double shadeWave = 0) {
    outlinePath(cr, l, true);
    grey(cr, kBase);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // the shade stops short of the tip, which lies on other locks and should melt into them
    band(cr, l, 0, 0.78, [&](double s) { return 0.52 + 0.10 * std::sin(s * 6 + shadeWave) + 0.8 * std::pow(s / 0.78, 6); },
         [](double) { return 1.3; });
    grey(cr, kShade);
    cairo_fill(cr);
    band(cr, l, hiFrom, hiTo,
         [&](double s) { return -0.62 + 0.10 * std::sin(M_PI * (s - hiFrom) / (hiTo - hiFrom)); },
         [&](double s) { return -0.62 + 0.42 * std::sin(M_PI * (s - hiFrom) / (hiTo - hiFrom)); });
    grey(cr, kLight);
    cairo_fill(cr);
    cairo_restore(cr);
    // The sides carry the line; the tip a lighter one, so tips lying on other locks melt into
    // the mass while the fringe's edge over the face still shows.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, l, false);
    cairo_set_line_width(cr, kTipW);
    grey(cr, kTipLine);
    cairo_stroke(cr);
    const double sideFrom = 0.06, sideTo = 0.90;
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        for (int i = 0; i <= kSteps; ++i) {
            const Pt p = edge(l, sideFrom + (sideTo - sideFrom) * i / kSteps, side);
            i ? cairo_line_to(cr, p.x, p.y) : cairo_move_to(cr, p.x, p.y);
        }
        cairo_set_line_width(cr, kLineW);
        grey(cr, kLine);
        cairo_stroke(cr);
    }
}

void straight(cairo_t* cr, int frame) {
    const double bend = frame == 1 ? 2.5 : -3;
    paintLock(cr,
              {[=](double s) { return kStrandW / 2.0 + bend * std::sin(M_PI * s); },
               [](double s) { return bluntHalf(s, 19); }},
              0.10, 0.62, frame);
}

// A soft wave: an S of one and a half bends whose sway grows from the root; the shade follows
// the bends, so the wave still reads when a cut squashes it.
void softCurl(cairo_t* cr, int frame) {
    const double phase = frame == 1 ? 0 : M_PI * 0.6;
    const double amp = 9.5;
    auto x = [=](double s) {
        return kStrandW / 2.0 + amp * (0.35 + 0.65 * std::min(1.0, s / 0.3)) * std::sin(2 * M_PI * 1.5 * s + phase);
    };
    paintLock(cr, {x, [](double s) { return bluntHalf(s, 17.5, 0.38); }}, 0.08, 0.55, phase);
}

// A ringlet: stacked round coils, each its own outlined ball slanting across the lock as a spiral
// does, drawn from the tip up so every coil lies over the one below it. A cut squashes the coils,
// which still read as a stack of curls.
void curl(cairo_t* cr, int frame) {
    // Round coils need a deeper shade than flat locks to read as round.
    constexpr double kCoilShade = 0.74;
    const int coils = 3;
    const double phase = frame == 1 ? 0 : 0.5;
    const double len = kLen / (coils + 0.4);
    for (int k = coils - 1; k >= 0; --k) {
        const double s = (k + 0.7) / (coils + 0.4);
        const double cx = kStrandW / 2.0 + 3.5 * std::sin(M_PI * (k + phase));
        const double cy = kBottom + s * kLen;
        const double rx = 20 - 1.5 * k, ry = len * 0.72;
        const double slant = (k + frame) % 2 ? 0.20 : -0.20;
        const Pt c = at(cx, cy);
        auto coilPath = [&] {
            cairo_save(cr);
            cairo_translate(cr, c.x, c.y);
            cairo_rotate(cr, slant);
            cairo_scale(cr, rx, ry);
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
        };
        coilPath();
        grey(cr, kBase);
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        // shade: the lower right crescent of the coil
        cairo_save(cr);
        cairo_translate(cr, c.x - rx * 0.28, c.y - ry * 0.30);
        cairo_rotate(cr, slant);
        cairo_scale(cr, rx * 1.02, ry * 0.98);
        cairo_new_path(cr);
        cairo_rectangle(cr, -3, -3, 6, 6);
        cairo_arc_negative(cr, 0, 0, 1, 0, -2 * M_PI);
        cairo_restore(cr);
        grey(cr, kCoilShade);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // highlight: a short curved streak on the upper left
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, slant);
        cairo_scale(cr, rx, ry);
        cairo_new_path(cr);
        cairo_arc(cr, -0.05, 0.05, 0.62, M_PI * 1.08, M_PI * 1.42);
        cairo_restore(cr);
        cairo_set_line_width(cr, 4.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        grey(cr, kLight);
        cairo_stroke(cr);
        cairo_restore(cr);
        coilPath();
        cairo_set_line_width(cr, kLineW);
        grey(cr, kLine);
        cairo_stroke(cr);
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
