#include "frontend/Paint.h"

#include <algorithm>
#include <cmath>

namespace frontend {

// Places points * 2 corners at equal angles, alternating rOut and rIn. With turn 0 the first
// corner points straight up; turn is in radians. Five points give a corner every 36 degrees.
void star(cairo_t* cr, double cx, double cy, double rOut, double rIn, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double a = turn - M_PI / 2 + i * M_PI / points;
        const double r = (i % 2) ? rIn : rOut;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// The tip lies 0.45 * s below cy and the notch 0.3 * s above it: s = 100 puts them at +45 and -30.
void heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + 0.45 * s);
    cairo_curve_to(cr, cx - 0.9 * s, cy - 0.15 * s, cx - 0.45 * s, cy - 0.75 * s, cx, cy - 0.3 * s);
    cairo_curve_to(cr, cx + 0.45 * s, cy - 0.75 * s, cx + 0.9 * s, cy - 0.15 * s, cx, cy + 0.45 * s);
    cairo_close_path(cr);
}

static void addStop(cairo_pattern_t* p, double o, const Rgba& c) {
    cairo_pattern_add_color_stop_rgba(p, o, c.r, c.g, c.b, c.a);
}

void fillLinear3(cairo_t* cr, Pt a, const Rgba& ca, const Rgba& cm, Pt b, const Rgba& cb) {
    assetgen::linear(cr, a, b, {{0, ca}, {0.5, cm}, {1, cb}});
    cairo_fill_preserve(cr);
}

void fillSolid(cairo_t* cr, const Rgba& c) {
    setColor(cr, c);
    cairo_fill_preserve(cr);
}

void outline(cairo_t* cr, double width) { strokeRound(cr, width); }

void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double a) {
    cairo_new_path(cr);
    openEllipse(cr, cx, cy, rx, ry);
    fillLinear(cr, {cx, cy - ry}, {1, 1, 1, a}, {cx, cy + ry}, {1, 1, 1, 0});
    cairo_new_path(cr);
}

void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double a) {
    cairo_new_path(cr);
    openEllipse(cr, cx, cy, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, 1.0 / rx, 1.0 / ry);
    // The pattern matrix maps drawing coordinates to the unit circle, so the centre is subtracted
    // first and the radii divide after. With cx = 100 and rx = 50, x = 150 becomes 1, the
    // transparent rim. Both radii must be non-zero.
    cairo_matrix_translate(&m, -cx, -cy);
    cairo_pattern_set_matrix(p, &m);
    addStop(p, 0, {0.30, 0.10, 0.25, a});
    addStop(p, 0.6, {0.30, 0.10, 0.25, a * 0.6});
    addStop(p, 1, {0.30, 0.10, 0.25, 0});
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

static void selectFont(cairo_t* cr, const char* family, bool bold, bool italic, double size) {
    cairo_select_font_face(cr, family, italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

double textWidth(cairo_t* cr, const char* family, bool bold, bool italic, double size, const std::string& text) {
    selectFont(cr, family, bold, italic, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

double textPath(cairo_t* cr, const char* family, bool bold, bool italic, double size, const std::string& text,
                double cx, double baseline) {
    selectFont(cr, family, bold, italic, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Centres the visible ink, not the advance: with cx 100, bearing 2 and width 40 the text
    // starts at 78 and its ink spans 80 to 120.
    cairo_move_to(cr, cx - e.x_bearing - e.width / 2, baseline);
    cairo_text_path(cr, text.c_str());
    return e.x_advance;
}

void label(cairo_t* cr, const char* family, double size, const std::string& text, double cx, double baseline,
           const Rgba& top, const Rgba& bottom, const Rgba& rim, double rimWidth) {
    cairo_new_path(cr);
    textPath(cr, family, true, false, size, text, cx, baseline);
    // Strokes straddle the path, so the widest goes first. A rimWidth of 10 shows 5 units of rim
    // outside the letters and 2 of dark edge beyond it; the fill then covers the inner halves.
    strokeRound(cr, rimWidth + 4, assetgen::style::kOutline);
    strokeRound(cr, rimWidth, rim);
    fillLinear(cr, {cx, baseline - size * 0.75}, top, {cx, baseline}, bottom);
    cairo_new_path(cr);
}

void roundButton(cairo_t* cr, double cx, double cy, double r, const Rgba& body, const Rgba& rim) {
    // A white ring inside a dark edge, over a soft drop shadow: the disc reads whole on any scenery,
    // pink curtain or yellow flag alike, at the same size as before.
    softShadow(cr, cx, cy + r * 0.2, r * 1.14, r * 1.1, 0.5);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillLinear(cr, {cx, cy - r}, Rgba{1, 1, 1, 1}, {cx, cy + r}, rgb(244, 236, 248));
    outline(cr, std::max(2.2, r * 0.07));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * M_PI);
    fillLinear(cr, {cx, cy - r * 0.8}, lighter(body, 0.15), {cx, cy + r * 0.8}, rim);
    strokeRound(cr, std::max(1.4, r * 0.05), darker(rim, 0.25));
    cairo_new_path(cr);
    gloss(cr, cx, cy - r * 0.4, r * 0.5, r * 0.26, 0.55);
}

}  // namespace frontend
