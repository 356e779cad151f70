/*
 * Builds cairo paths for hearts, stars and petals, and paints fills, outlines and glitter. The
 * path helpers only add to the current path; the caller then picks a colour or gradient and fills.
 * Outline widths go through lw(), which multiplies them by two globals: gLine, set by enterFrame()
 * for the face being drawn, and gBoost on top of it.
 */
#include "studio/Draw.h"

#include <cmath>
#include <cstdio>

namespace studio {

double gLine = 1;
double gBoost = 1;
double lw(double w) { return w * gLine * gBoost; }

// cairo_restore undoes the transform but not gLine: f.line stays in force until the next
// enterFrame() or Piece sets it.
void enterFrame(cairo_t* cr, const Frame& f) {
    cairo_save(cr);
    cairo_translate(cr, f.origin.x, f.origin.y);
    cairo_scale(cr, f.sx, f.sy);
    gLine = f.line;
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
        // Tips and notches alternate in steps of pi / n from straight up; n = 5 gives ten points
        // 36 degrees apart.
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
        // A petal is centred at r / 2 with half-length 0.55 r, so it reaches 1.05 r and slightly
        // crosses the centre.
        cairo_translate(cr, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5);
        cairo_rotate(cr, a);
        ellipse(cr, 0, 0, r * 0.55, r * width);
        cairo_restore(cr);
    }
}

void fillOutlineScaled(cairo_t* cr, double width, const Rgba& outline) {
    assetgen::fillOutline(cr, lw(width), outline);
}

void fillSoft(cairo_t* cr, const Rgba& fill, double width) {
    assetgen::setColor(cr, fill);
    fillOutlineScaled(cr, width, towardOutline(fill, 0.55));
}

void glitter(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry, int n, double r, const Rgba& c) {
    for (int i = 0; i < n; ++i) {
        double x, y;
        // Points outside the unit circle are drawn again, which spreads the specks evenly over the
        // ellipse.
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
