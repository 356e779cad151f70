// Hair strand pictures: one thin lock per picture, root at the bottom, drawn in
// greys so the strand's tint decides the hair colour (white shows the tint itself).
#include "salon/Character.h"
#include "salon/Layout.h"

#include <cmath>

namespace salon {
namespace {

using layout::kStrandH;
using layout::kStrandW;

constexpr double kBottom = 6;             // the lock starts just below the root (5 % / 4 % up)
constexpr double kTop = kStrandH - 3;     // tip
constexpr double kLen = kTop - kBottom;

struct Lock {
    std::function<double(double)> x;      // centre line, s = 0 at the bottom, 1 at the tip
    std::function<double(double)> width;
};

Rgba grey(double v, double a = 1) { return {v, v, v, a}; }

// Shading across the lock: darker edges, a bright band left of the middle.
double profile(double u) {
    const double d = u + 0.2;
    return 0.98 - 0.36 * d * d;
}

void paintLock(cairo_t* cr, const Lock& lock) {
    const int n = 120;
    auto point = [&](double s, double u) {
        const double y = kBottom + s * kLen, ds = 0.002;
        const double dx = (lock.x(std::min(1.0, s + ds)) - lock.x(std::max(0.0, s - ds))) / (2 * ds * kLen);
        const double len = std::sqrt(1 + dx * dx);
        const double nx = 1 / len, ny = -dx / len;  // normal pointing right
        const double half = lock.width(s) / 2;
        return Pt{lock.x(s) + nx * u * half, y + ny * u * half};
    };
    auto band = [&](double u0, double u1) {
        cairo_new_path(cr);
        for (int i = 0; i <= n; ++i) {
            const Pt p = point(i / double(n), u0);
            if (i == 0) cairo_move_to(cr, p.x, p.y);
            else cairo_line_to(cr, p.x, p.y);
        }
        for (int i = n; i >= 0; --i) {
            const Pt p = point(i / double(n), u1);
            cairo_line_to(cr, p.x, p.y);
        }
        cairo_close_path(cr);
    };
    // Body in overlapping bands so no seams show.
    const int bands = 12;
    for (int k = 0; k < bands; ++k) {
        const double u0 = -1 + 2.0 * k / bands, u1 = -1 + 2.0 * (k + 1) / bands;
        band(std::max(-1.0, u0 - 0.04), std::min(1.0, u1 + 0.04));
        setColor(cr, grey(profile((u0 + u1) / 2)));
        cairo_fill(cr);
    }
    // Darker near the root, where the hair lies under the locks above it.
    band(-1, 1);
    {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, kBottom, 0, kBottom + 70);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.35, 0.35, 0.35, 0.45);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.35, 0.35, 0.35, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // Fine hairs along the lock.
    auto line = [&](double u, double s0, double s1, const Rgba& c, double w) {
        cairo_new_path(cr);
        for (int i = 0; i <= n; ++i) {
            const double s = s0 + (s1 - s0) * i / n;
            const Pt p = point(s, u);
            if (i == 0) cairo_move_to(cr, p.x, p.y);
            else cairo_line_to(cr, p.x, p.y);
        }
        setColor(cr, c);
        cairo_set_line_width(cr, w);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    };
    line(-0.70, 0.02, 0.85, grey(0.60, 0.45), 1.2);
    line(-0.40, 0.10, 0.70, grey(0.70, 0.40), 1.0);
    line(0.22, 0.05, 0.93, grey(0.62, 0.45), 1.2);
    line(0.50, 0.15, 0.80, grey(0.66, 0.40), 1.0);
    line(0.76, 0.02, 0.72, grey(0.55, 0.40), 1.0);
    line(-0.22, 0.06, 0.80, grey(1.0, 0.85), 2.6);
    line(0.02, 0.30, 0.95, grey(1.0, 0.55), 1.3);
    // Soft outline.
    band(-1, 1);
    setColor(cr, grey(0.50, 0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Full width for most of the lock, narrowing to a soft point over the last part.
double taper(double s, double full) {
    const double t = s < 0.5 ? 1 : std::pow(std::cos((s - 0.5) / 0.5 * M_PI / 2), 0.8);
    // Rounded base, so the roots of stacked locks blend instead of showing cut ends.
    const double base = s < 0.05 ? 0.55 + 0.45 * std::sin(s / 0.05 * M_PI / 2) : 1;
    return 1.5 + full * t * base * (1 - 0.18 * s);
}

void straight(cairo_t* cr, int frame) {
    const double bend = frame == 1 ? 3 : -4;
    paintLock(cr, {[=](double s) { return kStrandW / 2.0 + bend * std::sin(M_PI * s) + (frame == 1 ? 0 : 2 * s * s); },
                   [](double s) { return taper(s, 40); }});
}

void softCurl(cairo_t* cr, int frame) {
    const double phase = frame == 1 ? 0 : M_PI;
    paintLock(cr, {[=](double s) {
                       const double a = 10 * std::min(1.0, s * 4);  // straight at the root
                       return kStrandW / 2.0 + a * std::sin(2 * M_PI * 2.25 * s + phase);
                   },
                   [](double s) { return taper(s, 32); }});
}

// A ringlet: the coil's near side is drawn over its far side.
void curl(cairo_t* cr, int frame) {
    const double phase = frame == 1 ? 0 : M_PI;
    const int n = 700;
    struct Seg { Pt a, b; double depth, w; };
    std::vector<Seg> back, front;
    auto at = [&](double s) {
        const double turns = 8, a = 15 * (1 - 0.3 * s) * std::min(1.0, s * 8);
        const double phi = 2 * M_PI * turns * s + phase;
        return std::pair<Pt, double>{{kStrandW / 2.0 + a * std::sin(phi), kBottom + s * kLen}, std::cos(phi)};
    };
    for (int i = 0; i < n; ++i) {
        const double s0 = i / double(n), s1 = (i + 1) / double(n);
        auto [p0, d0] = at(s0);
        auto [p1, d1] = at(s1);
        Seg g{p0, p1, (d0 + d1) / 2, 9 + 13 * (1 - s0)};
        (g.depth < 0 ? back : front).push_back(g);
    }
    auto draw = [&](const std::vector<Seg>& segs, bool far) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (const Seg& g : segs) {
            cairo_move_to(cr, g.a.x, g.a.y);
            cairo_line_to(cr, g.b.x, g.b.y);
            cairo_set_line_width(cr, g.w + 2.4);
            setColor(cr, grey(0.45));
            cairo_stroke(cr);
        }
        for (const Seg& g : segs) {
            cairo_move_to(cr, g.a.x, g.a.y);
            cairo_line_to(cr, g.b.x, g.b.y);
            cairo_set_line_width(cr, g.w);
            setColor(cr, grey(far ? 0.68 + 0.1 * (1 + g.depth) : 0.86 + 0.14 * g.depth));
            cairo_stroke(cr);
        }
        if (!far) {
            for (const Seg& g : segs) {
                if (g.depth < 0.75) continue;
                cairo_move_to(cr, g.a.x - g.w * 0.15, g.a.y);
                cairo_line_to(cr, g.b.x - g.w * 0.15, g.b.y);
                cairo_set_line_width(cr, g.w * 0.3);
                setColor(cr, grey(1, 0.8));
                cairo_stroke(cr);
            }
        }
    };
    // Core behind the coil, so the ringlet reads as one lock rather than a spring.
    cairo_new_path(cr);
    cairo_move_to(cr, kStrandW / 2.0 - 13, kBottom + 14);
    cairo_line_to(cr, kStrandW / 2.0 - 9, kTop - 24);
    cairo_line_to(cr, kStrandW / 2.0 + 9, kTop - 24);
    cairo_line_to(cr, kStrandW / 2.0 + 13, kBottom + 14);
    cairo_close_path(cr);
    setColor(cr, grey(0.64));
    cairo_fill(cr);
    draw(back, true);
    draw(front, false);
}

Picture strand(const std::string& name, void (*f)(cairo_t*, int), int frame) {
    return {name, kStrandW, kStrandH, [=](cairo_t* cr) {
                assetgen::enterYUp(cr, kStrandH);
                f(cr, frame);
            }};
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
