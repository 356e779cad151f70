#include "studio/Draw.h"

#include <cmath>
#include <cstdio>

namespace studio {

double gLine = 1;
double gBoost = 1;
double lw(double w) { return w * gLine * gBoost; }

Piece::Piece(int w, int h, Place p) : canvas_(w, h) {
    cairo_matrix_t m;
    // device = ((x - at.x) / sx + ax w, (1 - ay) h - (y - at.y) / sy)
    cairo_matrix_init(&m, 1 / p.sx, 0, 0, -1 / p.sy, p.ax * w - p.at.x / p.sx, (1 - p.ay) * h + p.at.y / p.sy);
    cairo_set_matrix(cr(), &m);
    cairo_set_line_join(cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr(), CAIRO_LINE_CAP_ROUND);
    gLine = 1;
}

void Output::save(const Piece& p, const std::string& name) {
    names_.push_back(name);
    if (dry_) return;
    if (!p.canvas().save(dir_, name)) ++failures_;
}

std::string numbered(const char* pattern, int n) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

void enterFrame(cairo_t* cr, const Frame& f) {
    cairo_save(cr);
    cairo_translate(cr, f.origin.x, f.origin.y);
    cairo_scale(cr, f.sx, f.sy);
    gLine = f.line;
}

Rgba rgb(int r, int g, int b, double a) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
Rgba mix(const Rgba& a, const Rgba& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Rgba withAlpha(const Rgba& c, double a) { return {c.r, c.g, c.b, a}; }
Rgba lighter(const Rgba& c, double t) { return mix(c, {1, 1, 1, c.a}, t); }
Rgba darker(const Rgba& c, double t) {
    const Rgba o = assetgen::style::kOutline;
    return mix(c, {o.r, o.g, o.b, c.a}, t);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) { ellipse(cr, cx, cy, r, r); }

void capsule(cairo_t* cr, Pt a, Pt b, double r) {
    const double ang = std::atan2(b.y - a.y, b.x - a.x);
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x, b.y, r, ang - M_PI / 2, ang + M_PI / 2);
    cairo_arc(cr, a.x, a.y, r, ang + M_PI / 2, ang + 3 * M_PI / 2);
    cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double r) {
    // y up: lobes on top, point at the bottom
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx - r * 0.2, cy - r * 0.55, cx - r * 1.1, cy - r * 0.1, cx - r * 0.95, cy + r * 0.45);
    cairo_curve_to(cr, cx - r * 0.8, cy + r * 0.95, cx - r * 0.15, cy + r * 0.95, cx, cy + r * 0.45);
    cairo_curve_to(cr, cx + r * 0.15, cy + r * 0.95, cx + r * 0.8, cy + r * 0.95, cx + r * 0.95, cy + r * 0.45);
    cairo_curve_to(cr, cx + r * 1.1, cy - r * 0.1, cx + r * 0.2, cy - r * 0.55, cx, cy - r);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double r, int n, double inner) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * n; ++i) {
        const double a = M_PI / 2 + i * M_PI / n;
        const double rr = (i % 2) ? r * inner : r;
        const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void petals(cairo_t* cr, double cx, double cy, double r, int n, double width, double turn) {
    for (int i = 0; i < n; ++i) {
        const double a = turn + i * 2 * M_PI / n;
        cairo_save(cr);
        cairo_translate(cr, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5);
        cairo_rotate(cr, a);
        ellipse(cr, 0, 0, r * 0.55, r * width);
        cairo_restore(cr);
    }
}

static void addStops(cairo_pattern_t* pat, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(pat, s.at, s.c.r, s.c.g, s.c.b, s.c.a);
}

void linear(cairo_t* cr, Pt a, Pt b, std::initializer_list<Stop> stops) {
    cairo_pattern_t* pat = cairo_pattern_create_linear(a.x, a.y, b.x, b.y);
    addStops(pat, stops);
    cairo_set_source(cr, pat);
    cairo_pattern_destroy(pat);
}

void radial(cairo_t* cr, Pt c, double r, std::initializer_list<Stop> stops) {
    cairo_pattern_t* pat = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, r);
    addStops(pat, stops);
    cairo_set_source(cr, pat);
    cairo_pattern_destroy(pat);
}

void fillOutline(cairo_t* cr, double width, const Rgba& outline) {
    cairo_fill_preserve(cr);
    assetgen::setColor(cr, outline);
    cairo_set_line_width(cr, lw(width));
    cairo_stroke(cr);
}

void fillSoft(cairo_t* cr, const Rgba& fill, double width) {
    assetgen::setColor(cr, fill);
    fillOutline(cr, width, darker(fill, 0.55));
}

void taper(cairo_t* cr, Pt p0, Pt c, Pt p1, double w0, double wm, double w1) {
    const int n = 24;
    std::vector<Pt> l, r;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n, u = 1 - t;
        const Pt p{u * u * p0.x + 2 * u * t * c.x + t * t * p1.x, u * u * p0.y + 2 * u * t * c.y + t * t * p1.y};
        const Pt d{2 * u * (c.x - p0.x) + 2 * t * (p1.x - c.x), 2 * u * (c.y - p0.y) + 2 * t * (p1.y - c.y)};
        const double len = std::hypot(d.x, d.y) + 1e-9;
        const double w = (t < 0.5 ? w0 + (wm - w0) * t * 2 : wm + (w1 - wm) * (t - 0.5) * 2) / 2;
        l.push_back({p.x - d.y / len * w, p.y + d.x / len * w});
        r.push_back({p.x + d.y / len * w, p.y - d.x / len * w});
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, l[0].x, l[0].y);
    for (auto& p : l) cairo_line_to(cr, p.x, p.y);
    for (size_t i = r.size(); i-- > 0;) cairo_line_to(cr, r[i].x, r[i].y);
    cairo_close_path(cr);
}

void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    ellipse(cr, cx, cy, rx, ry);
    radial(cr, {cx, cy}, std::fmax(rx, ry), {{0, {1, 1, 1, alpha}}, {1, {1, 1, 1, 0}}});
    cairo_fill(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, const Rgba& c) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + r);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_close_path(cr);
    assetgen::setColor(cr, c);
    cairo_fill(cr);
}

void glitter(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry, int n, double r, const Rgba& c) {
    for (int i = 0; i < n; ++i) {
        double x, y;
        do {
            x = rng.range(-1, 1);
            y = rng.range(-1, 1);
        } while (x * x + y * y > 1);
        circle(cr, cx + x * rx, cy + y * ry, r * rng.range(0.5, 1.2));
        assetgen::setColor(cr, withAlpha(c, rng.range(0.5, 1)));
        cairo_fill(cr);
    }
}

}  // namespace studio
