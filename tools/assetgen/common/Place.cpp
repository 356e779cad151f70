/*
 * Sets matrices that map scene or picture coordinates to pixels, replacing whatever matrix was
 * there before.
 */
#include "common/Place.h"

namespace assetgen {

// A 100 x 50 picture placed at (384, 512) with centred anchor and scale 1 shows that point at
// pixel (50, 25).
void enterCanvas(cairo_t* cr, int w, int h, const Place& p) {
    cairo_matrix_t m;
    // device = ((x - at.x) / sx + ax w, (1 - ay) h - (y - at.y) / sy)
    cairo_matrix_init(&m, 1 / p.sx, 0, 0, -1 / p.sy, p.ax * w - p.at.x / p.sx, (1 - p.ay) * h + p.at.y / p.sy);
    cairo_set_matrix(cr, &m);
}

void enterCanvasYDown(cairo_t* cr, int w, int h, Pt at, double ax, double ay) {
    cairo_identity_matrix(cr);
    cairo_translate(cr, -(at.x - ax * w), -((kCanvasH - at.y) - (1 - ay) * h));
}

void enterYUp(cairo_t* cr, int h) {
    cairo_identity_matrix(cr);
    cairo_translate(cr, 0, h);
    cairo_scale(cr, 1, -1);
}

Piece::Piece(int w, int h, const Place& place) : Canvas(w, h) {
    enterCanvas(cr(), w, h, place);
    cairo_set_line_join(cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr(), CAIRO_LINE_CAP_ROUND);
}

}  // namespace assetgen
