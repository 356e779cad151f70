/*
 * Turns colours, shapes and gradients into calls on a cairo context that the caller owns. Path
 * builders append to the current path, gradient setters replace the context's source, and the fill
 * and stroke helpers then paint with that path and source. The usual order is therefore path,
 * fill, stroke, and a new path before the next shape, because several helpers keep the path.
 * Colours are plain values with channels from 0 to 1, and the shading helpers are all built on
 * mix.
 */
#include "common/Paint.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Rgba rgb(int r, int g, int b, double a) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
// Straight interpolation of the four channels: t = 0 gives a, t = 1 gives b, and t is not clamped.
// The shading helpers pass c.a in the second colour, so they leave the alpha as it was.
Rgba mix(const Rgba& a, const Rgba& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Rgba withAlpha(const Rgba& c, double a) { return {c.r, c.g, c.b, a}; }
Rgba lighter(const Rgba& c, double t) { return mix(c, {1, 1, 1, c.a}, t); }
Rgba darker(const Rgba& c, double t) { return mix(c, {0, 0, 0, c.a}, t); }
Rgba towardOutline(const Rgba& c, double t) {
    const Rgba o = style::kOutline;
    return mix(c, {o.r, o.g, o.b, c.a}, t);
}

// The save and restore pair wraps just the matrix, since cairo keeps the path outside the saved
// state. A later stroke therefore has an even width instead of one stretched by rx and ry. Both
// radii must be non-zero, because a zero scale puts the context in an error state.
void openEllipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    openEllipse(cr, cx, cy, rx, ry);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) { ellipse(cr, cx, cy, r, r); }

// Two half circles joined by straight sides, which cairo_arc adds from the current point. With a =
// (0,0) and b = (10,0), ang is 0: the arc round b runs from -90 to 90 degrees and the one round a
// from 90 to 270.
void capsule(cairo_t* cr, Pt a, Pt b, double r) {
    const double ang = std::atan2(b.y - a.y, b.x - a.x);
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x, b.y, r, ang - M_PI / 2, ang + M_PI / 2);
    cairo_arc(cr, a.x, a.y, r, ang + M_PI / 2, ang + 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Each segment becomes a Bezier whose inner control points lie a sixth of the neighbours' distance
// from its ends. The indices wrap modulo n, so the seam is as smooth as the rest. p must not be
// empty.
void smoothClosed(cairo_t* cr, const std::vector<Pt>& p) {
    const size_t n = p.size();
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i) {
        const Pt& p0 = p[(i + n - 1) % n];
        const Pt& p1 = p[i];
        const Pt& p2 = p[(i + 1) % n];
        const Pt& p3 = p[(i + 2) % n];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

void smoothOpen(cairo_t* cr, const std::vector<Pt>& p, bool connect) {
    const size_t n = p.size();
    if (connect) cairo_line_to(cr, p[0].x, p[0].y);
    else cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i + 1 < n; ++i) {
        // An end point stands in for its own missing neighbour, so the first and last segments
        // need no extra points. With a single point the loop does not run.
        const Pt& p0 = p[i == 0 ? 0 : i - 1];
        const Pt& p1 = p[i];
        const Pt& p2 = p[i + 1];
        const Pt& p3 = p[std::min(n - 1, i + 2)];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
}

void taper(cairo_t* cr, Pt p0, Pt c, Pt p1, double w0, double wm, double w1) {
    const int n = 24;
    std::vector<Pt> left, right;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        const double u = 1 - t;
        const Pt p{u * u * p0.x + 2 * u * t * c.x + t * t * p1.x, u * u * p0.y + 2 * u * t * c.y + t * t * p1.y};
        const Pt d{2 * u * (c.x - p0.x) + 2 * t * (p1.x - c.x), 2 * u * (c.y - p0.y) + 2 * t * (p1.y - c.y)};
        // The tiny addition keeps the division below finite where the tangent vanishes, as at t =
        // 0 when c equals p0.
        const double len = std::hypot(d.x, d.y) + 1e-9;
        // Half the width, since it is laid off on both sides of the curve. For widths 2, 10, 4 at
        // t = 0.25 it is (2 + 8 * 0.5) / 2 = 3, and both branches meet at wm / 2 in the middle.
        const double w = (t < 0.5 ? w0 + (wm - w0) * t * 2 : wm + (w1 - wm) * (t - 0.5) * 2) / 2;
        left.push_back({p.x - d.y / len * w, p.y + d.x / len * w});
        right.push_back({p.x + d.y / len * w, p.y - d.x / len * w});
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, left[0].x, left[0].y);
    for (size_t i = 1; i < left.size(); ++i) cairo_line_to(cr, left[i].x, left[i].y);
    // The right side is walked backwards so the outline runs round the shape instead of crossing
    // itself.
    for (size_t i = right.size(); i-- > 0;) cairo_line_to(cr, right[i].x, right[i].y);
    cairo_close_path(cr);
}

static void addStops(cairo_pattern_t* pat, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(pat, s.at, s.c.r, s.c.g, s.c.b, s.c.a);
}

void linear(cairo_t* cr, Pt a, Pt b, std::initializer_list<Stop> stops) {
    cairo_pattern_t* pat = cairo_pattern_create_linear(a.x, a.y, b.x, b.y);
    addStops(pat, stops);
    cairo_set_source(cr, pat);
    // The context holds its own reference to the pattern, so this one can be dropped at once.
    cairo_pattern_destroy(pat);
}

void radial(cairo_t* cr, Pt c, double r, std::initializer_list<Stop> stops) { radial(cr, c, r, stops, c); }

void radial(cairo_t* cr, Pt c, double r, std::initializer_list<Stop> stops, Pt focus) {
    cairo_pattern_t* pat = cairo_pattern_create_radial(focus.x, focus.y, 0, c.x, c.y, r);
    addStops(pat, stops);
    cairo_set_source(cr, pat);
    cairo_pattern_destroy(pat);
}

void fillLinear(cairo_t* cr, Pt a, const Rgba& ca, Pt b, const Rgba& cb) {
    linear(cr, a, b, {{0, ca}, {1, cb}});
    cairo_fill_preserve(cr);
}

void fillRadial(cairo_t* cr, Pt c, double r, const Rgba& inner, const Rgba& outer) {
    fillRadial(cr, c, r, inner, outer, c);
}

void fillRadial(cairo_t* cr, Pt c, double r, const Rgba& inner, const Rgba& outer, Pt focus) {
    radial(cr, c, r, {{0, inner}, {1, outer}}, focus);
    cairo_fill_preserve(cr);
}

// Leaves its colour, width, join and cap set on the context, so a plain cairo_fill straight after
// it paints in the stroke's colour.
void strokeRound(cairo_t* cr, double width, const Rgba& c) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
}

void fillOutline(cairo_t* cr, double width, const Rgba& outline) {
    cairo_fill_preserve(cr);
    setColor(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The gradient is round and uses the longer radius, so on the short axis it is cut before it fades
// out: with rx 20 and ry 10 the top edge still has half of alpha.
void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    ellipse(cr, cx, cy, rx, ry);
    radial(cr, {cx, cy}, std::fmax(rx, ry), {{0, {1, 1, 1, alpha}}, {1, {1, 1, 1, 0}}});
    cairo_fill(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, const Rgba& c) {
    cairo_move_to(cr, cx, cy + r);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_close_path(cr);
    setColor(cr, c);
    cairo_fill(cr);
}

}  // namespace assetgen
