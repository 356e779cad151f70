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
constexpr double kBase = 0.92, kRootTone = 0.95, kEndTone = 0.86, kLight = 0.99;
constexpr double kEdge = 0.84, kEdgeW = 1.2;

void grey(cairo_t* cr, double v) { cairo_set_source_rgb(cr, v, v, v); }

// Picture space with y up from the bottom edge.
Pt at(double x, double yUp) { return {x, kStrandH - yUp}; }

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
    const double tipFrom = 1 - 1.5 * w / kLen;
    if (s <= tipFrom) return w;
    const double t = std::min(1.0, (s - tipFrom) / (1 - tipFrom));
    return w * std::sqrt(std::max(0.0, 1 - t * t)) * (1 - 0.3 * t);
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
// the root (the shines of neighbours line up into one band across the crown), and one faint
// outline round the sides and the tip. The outline is barely darker than the lock: 230 locks
// overlap, and every line they carry shows as a stripe in the mass.
void paintLock(cairo_t* cr, const Lock& l, double hiFrom, double hiTo,
               const std::function<void()>& inside = {}) {
    outlinePath(cr, l, true);
    {
        // lighter at the crown, a little deeper towards the ends
        cairo_pattern_t* g = cairo_pattern_create_linear(0, kStrandH - kBottom, 0, kStrandH - kTop);
        cairo_pattern_add_color_stop_rgb(g, 0, kRootTone, kRootTone, kRootTone);
        cairo_pattern_add_color_stop_rgb(g, 0.35, kBase, kBase, kBase);
        cairo_pattern_add_color_stop_rgb(g, 1, kEndTone, kEndTone, kEndTone);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
    }
    cairo_save(cr);
    cairo_clip(cr);
    auto lens = [&](double s) { return std::sin(M_PI * std::clamp((s - hiFrom) / (hiTo - hiFrom), 0.0, 1.0)); };
    band(cr, l, hiFrom, hiTo, [&](double s) { return -0.15 - 0.45 * lens(s); },
         [&](double s) { return -0.15 + 0.35 * lens(s); });
    grey(cr, kLight);
    cairo_fill(cr);
    if (inside) inside();
    cairo_restore(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    for (int i = 0; i <= kSteps; ++i) {
        const Pt p = edge(l, 0.06 + 0.94 * i / kSteps, -1);
        i ? cairo_line_to(cr, p.x, p.y) : cairo_move_to(cr, p.x, p.y);
    }
    for (int i = kSteps; i >= 0; --i) {
        const Pt p = edge(l, 0.06 + 0.94 * i / kSteps, 1);
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_set_line_width(cr, kEdgeW);
    // The outline fades out before the round end: a row of tips lying over the locks below merges
    // into them, and only the mass's last tips show their round edge.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, kStrandH - kBottom, 0, kStrandH - kTop);
    cairo_pattern_add_color_stop_rgba(g, 0.70, kEdge, kEdge, kEdge, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.92, kEdge, kEdge, kEdge, 0);
    cairo_set_source(cr, g);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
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
    const double amp = 13;
    auto x = [=](double s) {
        return kStrandW / 2.0 + amp * (0.35 + 0.65 * std::min(1.0, s / 0.3)) * std::sin(2 * M_PI * 1.5 * s + phase);
    };
    const Lock l{x, [](double s) { return bluntHalf(s, 12.5, 0.38); }};
    paintLock(cr, l, 0.08, 0.30, [&] { bendShading(cr, l, 1.5, phase, 0.4); });
}

// A ringlet: a tube wound round a shaded core. The back of each turn is drawn deeper than the
// front, each front turn carries its own outline and shine, and the core shows between turns: a
// corkscrew rather than a rope. Drawn from the tip up, so every turn lies over the one below it.
void curl(cairo_t* cr, int frame) {
    constexpr double kTurns = 4, kAmp = 10, kTube = 17;
    constexpr double kCore = 0.78, kBack = 0.83;
    const double phase = frame == 1 ? 0 : M_PI;
    const double y0 = kBottom + 10, y1 = kTop - kTube / 2;
    auto point = [&](double t) {  // t in [0, 1] from the root
        const double a = 2 * M_PI * kTurns * t + phase;
        const double amp = kAmp * std::min(1.0, 0.35 + t / 0.2);
        return std::pair<Pt, double>{at(kStrandW / 2.0 + amp * std::sin(a), y0 + (y1 - y0) * t), std::cos(a)};
    };
    // the core: the ringlet's shaded inside, showing between the turns
    const Lock core{[](double) { return kStrandW / 2.0; }, [](double s) { return bluntHalf(s, 12, 0.3); }};
    outlinePath(cr, core, true);
    grey(cr, kCore);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // a run of the tube from t0 to t1, outlined and filled
    auto run = [&](double t0, double t1, double tone, bool front) {
        auto path = [&] {
            cairo_new_path(cr);
            for (int i = 0; i <= 40; ++i) {
                const Pt p = point(t0 + (t1 - t0) * i / 40).first;
                i ? cairo_line_to(cr, p.x, p.y) : cairo_move_to(cr, p.x, p.y);
            }
        };
        path();
        cairo_set_line_width(cr, kTube + 2 * kEdgeW);
        grey(cr, front ? kEdge : kCore);
        cairo_stroke(cr);
        path();
        cairo_set_line_width(cr, kTube);
        grey(cr, tone);
        cairo_stroke(cr);
        if (!front) return;
        // the shine along the turn's middle
        cairo_new_path(cr);
        for (int i = 0; i <= 20; ++i) {
            const double t = t0 + (t1 - t0) * (0.3 + 0.4 * i / 20.0);
            const Pt p = point(t).first;
            i ? cairo_line_to(cr, p.x - 2, p.y - 3) : cairo_move_to(cr, p.x - 2, p.y - 3);
        }
        cairo_set_line_width(cr, 3);
        grey(cr, kLight);
        cairo_stroke(cr);
    };
    // half turns from the tip up: every back half (cos < 0) deeper, then the front halves over them
    const int halves = int(std::ceil(2 * kTurns + 1));
    for (bool front : {false, true})
        for (int h = halves; h >= -1; --h) {
            const double t0 = std::max(0.0, (h * M_PI - phase + M_PI / 2) / (2 * M_PI * kTurns));
            const double t1 = std::min(1.0, ((h + 1) * M_PI - phase + M_PI / 2) / (2 * M_PI * kTurns));
            if (t1 > t0 && (point((t0 + t1) / 2).second > 0) == front) run(t0, t1, front ? kBase : kBack, front);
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
