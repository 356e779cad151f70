// Salon background, tool panel, tools, colour bottles, buttons and the small
// effect sprites. Each is drawn in its own picture space (y up, origin bottom-left).
#include "salon/Character.h"
#include "salon/Layout.h"

#include <cmath>

namespace salon {
namespace st = assetgen::style;
namespace {

// Wraps a drawing function so that it runs later, when the returned Picture's callback is called.
// The callback keeps its own copies of f and the size, switches the context to y-up space of
// height h, and then passes the size on as doubles. Nothing is drawn here, so f must not depend on
// anything that is gone by then.
Picture pic(std::string name, int w, int h, std::function<void(cairo_t*, double, double)> f) {
    return {std::move(name), w, h, [=](cairo_t* cr) {
                assetgen::enterYUp(cr, h);
                f(cr, w, h);
            }};
}

const Rgba kChrome{0.80, 0.84, 0.90};
const Rgba kTeal{0.30, 0.78, 0.80};
const Rgba kRose{0.98, 0.52, 0.66};
const Rgba kPurple{0.58, 0.42, 0.86};

// Starts a fresh path, so whatever path was current is dropped. It therefore cannot add a
// rectangle to a shape under construction. It only leaves the path in place; the caller fills and
// strokes it.
void rrect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_path(cr);
    assetgen::roundedRect(cr, x, y, w, h, r);
}

// Fills the current path with a left-to-right shine gradient (cylinder look).
void cylinder(cairo_t* cr, double x0, double x1, const Rgba& c) {
    // The gradient axis is horizontal, so only x0 and x1 matter and the height of the shape does
    // not. They should be the left and right edges of the path: for 12 to 78 the highlight falls
    // at 12 + 0.3 * 66 = 31.8, left of centre, and both edges get the dark shade.
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
    const Rgba d = shade(c, 0.72), l = shade(c, 1.45);
    // Every stop takes its alpha from c, so a see-through colour such as the amber glass in
    // hairOil stays evenly see-through across the shine.
    cairo_pattern_add_color_stop_rgba(g, 0, d.r, d.g, d.b, c.a);
    cairo_pattern_add_color_stop_rgba(g, 0.3, l.r, l.g, l.b, c.a);
    cairo_pattern_add_color_stop_rgba(g, 0.55, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(g, 1, d.r, d.g, d.b, c.a);
    cairo_set_source(cr, g);
    // The path is kept so that the caller can outline the same shape. The pattern can be destroyed
    // right after, because the context holds its own reference to its source.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

// A straight bar of colour c and the given width, inside an outline stroke `outer` wide.
void outlinedBar(cairo_t* cr, Pt a, Pt b, double outer, double width, const Rgba& c) {
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        if (pass == 0) strokeOutline(cr, outer, st::kOutline);
        else strokeOutline(cr, width, c);
    }
}

// Builds the path only; the caller paints it. The point is at y - s and the notch between the
// lobes at y + 0.45 * s, so (x, y) lies inside the shape. With y = 60 and s = 7 the heart runs
// from 53 at the point to 63.15 at the notch. The second curve mirrors the first about x.
void heart(cairo_t* cr, double x, double y, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - s);
    cairo_curve_to(cr, x - 1.4 * s, y - 0.1 * s, x - 0.9 * s, y + 1.1 * s, x, y + 0.45 * s);
    cairo_curve_to(cr, x + 0.9 * s, y + 1.1 * s, x + 1.4 * s, y - 0.1 * s, x, y - s);
    cairo_close_path(cr);
}

// ---- background ---------------------------------------------------------------

void background(cairo_t* cr, double w, double h) {
    // Drawn in canvas units: the scene shows the middle 768 x 1024 at 2.15 times.
    cairo_identity_matrix(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, 1 / 2.15, -1 / 2.15);
    cairo_translate(cr, -384, -512);
    // Wall with soft stripes.
    cairo_rectangle(cr, -20, -20, 808, 1064);
    fillLinear(cr, {0, 1044}, {1.0, 0.90, 0.90}, {0, 300}, {1.0, 0.80, 0.84});
    cairo_new_path(cr);
    for (int i = -1; i < 18; ++i) {
        cairo_rectangle(cr, i * 48.0, 300, 24, 760);
        setColor(cr, {1, 1, 1, 0.22});
        cairo_fill(cr);
    }
    // Bunting across the top.
    cairo_move_to(cr, -10, 1000);
    cairo_curve_to(cr, 250, 930, 520, 930, 790, 1000);
    strokeOutline(cr, 2.5, {0.75, 0.55, 0.6});
    const Rgba flags[] = {st::kMint, st::kGold, st::kLilac, kRose, {0.55, 0.75, 0.98}};
    for (int i = 0; i < 13; ++i) {
        const double t = (i + 0.5) / 13, x = -10 + 800 * t;
        const double y = 1000 - 4 * 52 * t * (1 - t);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 22, y);
        cairo_line_to(cr, x + 22, y);
        cairo_line_to(cr, x, y - 50);
        cairo_close_path(cr);
        setColor(cr, flags[i % 5]);
        cairo_fill_preserve(cr);
        strokeOutline(cr, 2, withAlpha(st::kOutline, 0.5));
    }
    // Big round mirror behind the girl, gold frame with bulbs.
    cairo_new_path(cr);
    openEllipse(cr, 387, 560, 330, 360);
    fillLinear(cr, {387, 920}, {0.86, 0.95, 1.0}, {387, 200}, {0.70, 0.84, 0.96});
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 140 + i * 40, 820 - i * 10);
        cairo_line_to(cr, 200 + i * 40, 900 - i * 10);
    }
    strokeOutline(cr, 14, {1, 1, 1, 0.35});
    openEllipse(cr, 387, 560, 330, 360);
    strokeOutline(cr, 26, st::kGold);
    openEllipse(cr, 387, 560, 343, 373);
    strokeOutline(cr, 4, shade(st::kGold, 0.75));
    for (int i = 0; i < 18; ++i) {
        const double a = i * 2 * M_PI / 18 + 0.17;
        const double x = 387 + 330 * std::cos(a), y = 560 + 360 * std::sin(a);
        cairo_new_path(cr);
        openEllipse(cr, x, y, 11, 11);
        fillRadial(cr, {x, y}, 11, {1, 1, 0.9}, {1, 0.88, 0.6}, {x - 3, y + 3});
        cairo_new_path(cr);
        shine(cr, x, y, 24, 24, 0.35);
    }
    // Shelf with bottles on the right, low enough that the arrow button above stays clear of it.
    cairo_new_path(cr);
    rrect(cr, 628, 770, 170, 16, 6);
    setColor(cr, {0.85, 0.64, 0.52});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    const Rgba bot[] = {st::kMint, kRose, st::kLilac};
    for (int i = 0; i < 3; ++i) {
        const double x = 646 + i * 42, hh = 56 + (i % 2) * 16;
        rrect(cr, x, 786, 30, hh, 10);
        cylinder(cr, x, x + 30, bot[i]);
        strokeOutline(cr, 2.5);
        rrect(cr, x + 8, 786 + hh, 14, 12, 3);
        setColor(cr, st::kCream);
        cairo_fill_preserve(cr);
        strokeOutline(cr, 2);
    }
    // Plant on the left, lower down: pointed leaves in two greens fanning out of a pot with a rim.
    const double potTop = 640;
    for (int i = 0; i < 7; ++i) {
        const double a = M_PI / 2 + (i - 3) * 0.34, len = 112 - std::abs(i - 3) * 13.0, wid = 19 - std::abs(i - 3) * 1.5;
        const double bx = 60 + (i - 3) * 4.0, by = potTop - 4;
        const double tx = bx + len * std::cos(a), ty = by + len * std::sin(a);
        const double nx = -std::sin(a) * wid, ny = std::cos(a) * wid;
        cairo_new_path(cr);
        cairo_move_to(cr, bx, by);
        cairo_curve_to(cr, bx + nx + (tx - bx) * 0.3, by + ny + (ty - by) * 0.3, tx + nx * 0.5 - (tx - bx) * 0.2,
                       ty + ny * 0.5 - (ty - by) * 0.2, tx, ty);
        cairo_curve_to(cr, tx - nx * 0.5 - (tx - bx) * 0.2, ty - ny * 0.5 - (ty - by) * 0.2,
                       bx - nx + (tx - bx) * 0.3, by - ny + (ty - by) * 0.3, bx, by);
        cairo_close_path(cr);
        setColor(cr, i % 2 ? shade(st::kMint, 0.78) : shade(st::kMint, 0.9));
        cairo_fill_preserve(cr);
        strokeOutline(cr, 2.2);
        // the midrib
        cairo_new_path(cr);
        cairo_move_to(cr, bx + (tx - bx) * 0.15, by + (ty - by) * 0.15);
        cairo_line_to(cr, bx + (tx - bx) * 0.8, by + (ty - by) * 0.8);
        strokeOutline(cr, 1.6, withAlpha(shade(st::kMint, 0.55), 0.8));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 30, potTop - 8);
    cairo_line_to(cr, 90, potTop - 8);
    cairo_line_to(cr, 82, 580);
    cairo_curve_to(cr, 72, 574, 48, 574, 38, 580);
    cairo_close_path(cr);
    fillLinear(cr, {30, 0}, {0.99, 0.74, 0.60}, {90, 0}, {0.90, 0.58, 0.46});
    strokeOutline(cr, 2.5);
    cairo_new_path(cr);
    rrect(cr, 24, potTop - 16, 72, 18, 6);
    setColor(cr, {1.0, 0.80, 0.66});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    // Lower wall panel.
    cairo_new_path(cr);
    cairo_rectangle(cr, -20, -20, 808, 320);
    fillLinear(cr, {0, 300}, {0.80, 0.93, 0.90}, {0, 0}, {0.64, 0.84, 0.82});
    cairo_new_path(cr);
    cairo_move_to(cr, -20, 300);
    cairo_line_to(cr, 790, 300);
    strokeOutline(cr, 10, {1, 1, 1, 0.9});
    // No chair back: between the back strands its pink read as something poking through her hair.
}

// ---- panel -----------------------------------------------------------------------

void toolPanel(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, h - 40);
    cairo_curve_to(cr, 0, h - 10, 14, h - 4, 40, h - 4);
    // The top edge dips in the middle. Its ends are at h - 4 and both control points at h - 22, so
    // the lowest point is h - 17.5, or 162.5 for a height of 180. The fixed 250 insets expect a
    // panel much wider than 500.
    cairo_curve_to(cr, 250, h - 22, w - 250, h - 22, w - 40, h - 4);
    cairo_curve_to(cr, w - 14, h - 4, w, h - 10, w, h - 40);
    cairo_line_to(cr, w, 0);
    cairo_close_path(cr);
    fillLinear(cr, {0, h}, {0.99, 0.86, 0.93}, {0, 0}, {0.86, 0.70, 0.95});
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (int i = 0; i < 40; ++i) {
        // Ten dots to a row, 80 apart, in four rows 38 apart. Odd rows move right by half a step,
        // which gives the staggered pattern: i = 10 lands at (60, 58), between i = 0 at (20, 20)
        // and i = 1 at (100, 20). The last dot of an odd row, at x = 780, is outside a 768-wide
        // panel.
        const double x = 20 + (i % 10) * 80 + (i / 10 % 2) * 40, y = 20 + (i / 10) * 38;
        cairo_new_path(cr);
        openEllipse(cr, x, y, 5, 5);
        setColor(cr, {1, 1, 1, 0.25});
        cairo_fill(cr);
    }
    cairo_restore(cr);
    strokeOutline(cr, 4);
    // Bright rim along the top and a shelf line the tools stand on.
    cairo_new_path(cr);
    cairo_move_to(cr, 30, h - 14);
    // Repeats the dip of the panel's top edge 8 to 10 units lower, so the white rim stays inside
    // the panel. The two curves have to be changed together.
    cairo_curve_to(cr, 250, h - 30, w - 250, h - 30, w - 30, h - 14);
    strokeOutline(cr, 6, {1, 1, 1, 0.8});
}

void toolShadow(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    openEllipse(cr, w / 2, h / 2, w / 2, h / 2);
    // The fade is measured over half the width, so it reaches zero at the left and right ends of
    // the ellipse. Both ends of the gradient use the same colour and differ only in alpha, so the
    // shadow does not change hue as it thins.
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.35, 0.15, 0.35, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.35, 0.15, 0.35, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// ---- tools -------------------------------------------------------------------------

void shampoo(cairo_t* cr, double, double) {
    // Pump head and neck.
    rrect(cr, 36, 96, 18, 16, 3);
    // The coordinates are fixed to the 90 x 130 picture that propPictures asks for; the size
    // arguments are ignored, so another size would not scale the drawing. The neck is painted
    // first and reaches down to 96, where the bottle, whose top is at 100, covers its lower end.
    cylinder(cr, 36, 54, st::kCream);
    strokeOutline(cr);
    rrect(cr, 28, 110, 34, 10, 4);
    cylinder(cr, 28, 62, st::kCream);
    strokeOutline(cr);
    rrect(cr, 54, 112, 26, 7, 3);
    setColor(cr, st::kCream);
    cairo_fill_preserve(cr);
    strokeOutline(cr);
    rrect(cr, 40, 119, 10, 8, 2);
    setColor(cr, st::kCream);
    cairo_fill_preserve(cr);
    strokeOutline(cr);
    // Bottle.
    rrect(cr, 12, 4, 66, 96, 22);
    cylinder(cr, 12, 78, kTeal);
    strokeOutline(cr);
    openEllipse(cr, 45, 48, 22, 26);
    setColor(cr, {1, 1, 1, 0.95});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    // Only stroked, never filled, so the white label shows through the three rings.
    for (auto b : {Pt{38, 44}, Pt{52, 54}, Pt{46, 36}}) {
        openEllipse(cr, b.x, b.y, 7, 7);
        strokeOutline(cr, 2, {0.4, 0.7, 0.95});
    }
    shine(cr, 24, 74, 5, 16, 0.8);
}

void towel(cairo_t* cr, double w, double) {
    // Two folded towels, pink over mint.
    auto folded = [&](double y, const Rgba& c) {
        // One towel is 40 high with its bottom at y. Its width follows the picture, while the two
        // stripes keep a fixed distance from the left end.
        rrect(cr, 8, y, w - 16, 40, 16);
        fillLinear(cr, {0, y + 40}, shade(c, 1.2), {0, y}, shade(c, 0.85));
        strokeOutline(cr);
        for (double x : {34.0, 44.0}) {
            cairo_new_path(cr);
            cairo_rectangle(cr, x, y + 2, 5, 36);
            setColor(cr, {1, 1, 1, 0.85});
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, w - 30, y + 6);
        cairo_curve_to(cr, w - 20, y + 20, w - 20, y + 26, w - 30, y + 36);
        strokeOutline(cr, 2, withAlpha(shade(c, 0.6), 0.6));
    };
    // The two towels meet at y = 46. The pink one is drawn second so that its outline lies on top
    // along the shared edge.
    folded(6, st::kMint);
    folded(46, kRose);
}

// A hand shower: a round sprinkler disc seen face on at the top, a long slim handle and a ribbed hose
// curled back up inside the picture (a bell with a short grip read as a hair dryer).
void shower(cairo_t* cr, double, double) {
    // Hose first, behind the handle.
    auto hose = [&](double width, const Rgba& col) {
        cairo_new_path(cr);
        cairo_move_to(cr, 86, 30);
        cairo_curve_to(cr, 90, 8, 60, 2, 40, 8);
        cairo_curve_to(cr, 18, 14, 12, 34, 20, 48);
        strokeOutline(cr, width, col);
    };
    hose(11, st::kOutline);
    hose(7, kChrome);
    const double ribs[] = {2, 4};
    cairo_set_dash(cr, ribs, 2, 0);
    hose(7, shade(kChrome, 0.8));
    cairo_set_dash(cr, nullptr, 0, 0);
    openEllipse(cr, 21, 50, 7, 6);
    setColor(cr, kChrome);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    // Long slim handle from the disc down to the hose, a little wider at the bottom.
    cairo_new_path(cr);
    smoothClosed(cr, {{50, 104}, {66, 108}, {96, 36}, {90, 24}, {78, 28}});
    fillLinear(cr, {60, 0}, shade(kTeal, 1.2), {96, 0}, shade(kTeal, 0.85));
    strokeOutline(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 100);
    cairo_line_to(cr, 82, 40);
    strokeOutline(cr, 3, {1, 1, 1, 0.55});
    rrect(cr, 80, 20, 16, 14, 4);
    setColor(cr, kChrome);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    // Round head: chrome rim, pale face with rings of nozzles.
    const double cx = 42, cy = 130;
    openEllipse(cr, cx, cy, 34, 34);
    setColor(cr, kChrome);
    cairo_fill_preserve(cr);
    strokeOutline(cr);
    openEllipse(cr, cx, cy, 26, 26);
    setColor(cr, {0.86, 0.95, 1.0});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    auto nozzle = [&](double x, double y) {
        openEllipse(cr, x, y, 2.2, 2.2);
        setColor(cr, {0.32, 0.52, 0.72});
        cairo_fill(cr);
    };
    nozzle(cx, cy);
    for (int i = 0; i < 6; ++i) {
        const double t = i * M_PI / 3;
        nozzle(cx + 9 * std::cos(t), cy + 9 * std::sin(t));
    }
    for (int i = 0; i < 10; ++i) {
        const double t = i * M_PI / 5 + 0.3;
        nozzle(cx + 18 * std::cos(t), cy + 18 * std::sin(t));
    }
    shine(cr, cx - 14, cy + 20, 10, 5, 0.8);
}

void hairOil(cairo_t* cr, double, double) {
    // Dropper bulb and collar.
    openEllipse(cr, 40, 112, 12, 15);
    // The bulb's lower end reaches down to 97. The collar, drawn next with its top at 102, covers
    // it so that the bulb seems to sit inside.
    setColor(cr, kPurple);
    cairo_fill_preserve(cr);
    strokeOutline(cr);
    rrect(cr, 26, 84, 28, 18, 4);
    cylinder(cr, 26, 54, st::kGold);
    strokeOutline(cr);
    // Amber glass.
    cairo_new_path(cr);
    smoothClosed(cr, {{30, 84}, {50, 84}, {68, 60}, {70, 20}, {62, 4}, {18, 4}, {10, 20}, {12, 60}});
    // The alpha of 0.95 goes into every stop of the shine. The span from 10 to 70 matches the
    // widest shape points, so the dark shade falls on the glass's sides.
    cylinder(cr, 10, 70, {1.0, 0.68, 0.25, 0.95});
    strokeOutline(cr);
    rrect(cr, 18, 22, 44, 30, 6);
    setColor(cr, st::kCream);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    // A drop and a leaf on the label.
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 48);
    cairo_curve_to(cr, 34, 38, 32, 30, 40, 27);
    cairo_curve_to(cr, 48, 30, 46, 38, 40, 48);
    setColor(cr, st::kGold);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
    shine(cr, 20, 62, 4, 10, 0.8);
}

void comb(cairo_t* cr, double w, double) {
    const Rgba c = kRose;
    cairo_new_path(cr);
    for (int i = 0; i < 19; ++i) {
        const double x = 22 + i * 8.6;
        // The first nine teeth are longer. Each one ends at y = 48, inside the spine that is drawn
        // over it from 40 up, so the upper ends are hidden: tooth 0 runs from 10 to 48 and tooth 9
        // from 18 to 48. The last tooth ends at x = 181.8, so the spine, which follows w, needs a
        // picture of about 200.
        const double len = i < 9 ? 34 : 26;
        rrect(cr, x, 44 - len, 5, len + 4, 2.5);
        setColor(cr, shade(c, 0.95));
        cairo_fill_preserve(cr);
        strokeOutline(cr, 1.8);
    }
    rrect(cr, 10, 40, w - 20, 24, 11);
    fillLinear(cr, {0, 64}, shade(c, 1.3), {0, 40}, shade(c, 0.85));
    strokeOutline(cr);
    shine(cr, 60, 56, 34, 3, 0.8);
    for (double x : {150.0, 162.0, 174.0}) {
        openEllipse(cr, x, 52, 3, 3);
        setColor(cr, {1, 1, 1, 0.8});
        cairo_fill(cr);
    }
}

// Lying on the panel, low enough that the Next button above it stays clear of it, and compact: the
// handle hangs down under the body rather than reaching for the screen's right edge.
void dryer(cairo_t* cr, double, double) {
    const Rgba c = st::kLilac;
    // Handle slanting down to the right under the body, with its switch.
    outlinedBar(cr, {60, 24}, {76, 8}, 20, 14, shade(c, 0.9));
    rrect(cr, 66, 12, 9, 7, 2.5);
    setColor(cr, kRose);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5);
    // Nozzle to the left.
    cairo_new_path(cr);
    cairo_move_to(cr, 38, 38);
    cairo_line_to(cr, 12, 42);
    cairo_line_to(cr, 12, 18);
    cairo_line_to(cr, 38, 22);
    cairo_close_path(cr);
    fillLinear(cr, {0, 42}, shade(c, 1.3), {0, 18}, shade(c, 0.75));
    strokeOutline(cr);
    // Round body with a vent.
    openEllipse(cr, 56, 30, 20, 20);
    fillRadial(cr, {56, 30}, 20, shade(c, 1.35), shade(c, 0.8), {50, 37});
    strokeOutline(cr);
    openEllipse(cr, 58, 30, 10, 10);
    setColor(cr, shade(c, 0.7));
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, 52, 30 + i * 4);
        cairo_line_to(cr, 64, 30 + i * 4);
    }
    strokeOutline(cr, 2, {1, 1, 1, 0.7});
    shine(cr, 48, 43, 7, 3, 0.8);
}

void scissors(cairo_t* cr, double, double) {
    // Blades crossing at the pivot, pointing up-right.
    auto blade = [&](double ang) {
        // The blade is described with the pivot at the origin and its tip at 62 along x. Save and
        // restore keep the move and the turn from adding up over the calls. The fill is set in the
        // turned space, so its light side turns with the blade. At 0.35 radians the tip comes out
        // near (120, 73), inside the 130 x 110 picture.
        cairo_save(cr);
        cairo_translate(cr, 62, 50);
        cairo_rotate(cr, ang);
        cairo_new_path(cr);
        cairo_move_to(cr, -6, -4);
        cairo_curve_to(cr, 20, -8, 48, -4, 62, 2);
        cairo_curve_to(cr, 46, 8, 20, 10, -6, 8);
        cairo_close_path(cr);
        fillLinear(cr, {0, 10}, {0.97, 0.98, 1.0}, {0, -8}, {0.68, 0.72, 0.8});
        strokeOutline(cr, 2.5);
        cairo_restore(cr);
    };
    auto ring = [&](double ang) {
        // Uses the same pivot and angle as the blade but extends along negative x, so a ring and a
        // blade with equal angles form one straight half of the scissors.
        cairo_save(cr);
        cairo_translate(cr, 62, 50);
        cairo_rotate(cr, ang);
        cairo_new_path(cr);
        cairo_move_to(cr, -2, 0);
        cairo_line_to(cr, -22, 0);
        strokeOutline(cr, 12, st::kOutline);
        cairo_move_to(cr, -2, 0);
        cairo_line_to(cr, -22, 0);
        strokeOutline(cr, 7, kRose);
        openEllipse(cr, -40, 0, 19, 15);
        openEllipse(cr, -40, 0, 11, 8);
        // With both ellipses in one path, a point inside the smaller one is counted twice and
        // stays unpainted, which makes the finger hole. The rule goes back to winding before later
        // fills.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        setColor(cr, kRose);
        cairo_fill_preserve(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        strokeOutline(cr, 2.5);
        cairo_restore(cr);
    };
    // Both rings go first, then both blades, then the gold pivot, so the blades cover the shanks
    // at the centre and the pivot covers the crossing. The angles 0.35 and 0.85 each occur once
    // for a ring and once for a blade; to open the scissors further, change them in pairs.
    ring(0.85);
    ring(0.35);
    blade(0.35);
    blade(0.85);
    openEllipse(cr, 62, 50, 5, 5);
    setColor(cr, st::kGold);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
}

void trimmer(cairo_t* cr, double, double) {
    const Rgba c = kPurple;
    // Cutting head with teeth.
    for (int i = 0; i < 7; ++i) {
        // Teeth stand from y = 122 to 144. The chrome head drawn next reaches up to 130 and hides
        // their lower 8 units, so they seem to grow out of it. The body then overlaps the head in
        // the same way at 118.
        rrect(cr, 17 + i * 7, 122, 4, 22, 1.5);
        setColor(cr, kChrome);
        cairo_fill_preserve(cr);
        strokeOutline(cr, 1.5);
    }
    rrect(cr, 12, 116, 56, 14, 4);
    cylinder(cr, 12, 68, kChrome);
    strokeOutline(cr);
    // Body.
    cairo_new_path(cr);
    smoothClosed(cr, {{14, 118}, {66, 118}, {64, 60}, {56, 8}, {24, 8}, {16, 60}});
    cylinder(cr, 14, 66, c);
    strokeOutline(cr);
    rrect(cr, 30, 66, 20, 34, 10);
    setColor(cr, st::kCream);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    openEllipse(cr, 40, 90, 5, 5);
    setColor(cr, st::kMint);
    cairo_fill(cr);
    openEllipse(cr, 40, 30, 6, 6);
    setColor(cr, shade(c, 0.7));
    cairo_fill(cr);
    shine(cr, 24, 90, 4, 20, 0.7);
}

void straightener(cairo_t* cr, double, double) {
    // Two arms hinged at the bottom; the plates at the top.
    for (int side = 0; side < 2; ++side) {
        // Both arms share one shape, 30 wide, starting at x = 12 and 48, which leaves a gap of 6
        // between them. The right plate is darker so that the two can be told apart.
        const double x = side ? 48 : 12;
        cairo_new_path(cr);
        smoothClosed(cr, {{x, 10}, {x + 30, 10}, {x + 30, 96}, {x + 26, 166}, {x + 4, 166}, {x, 96}});
        cylinder(cr, x, x + 30, kRose);
        strokeOutline(cr);
        rrect(cr, x + 6, 100, 18, 60, 5);
        setColor(cr, side ? shade(kChrome, 0.85) : kChrome);
        cairo_fill_preserve(cr);
        strokeOutline(cr, 2);
    }
    // The hinge spans both arms, from 22 to 68, and must come after them to cover their lower
    // ends. The heart that follows is centred on the left arm only, at 12 + 15 = 27.
    rrect(cr, 22, 4, 46, 22, 10);
    setColor(cr, st::kCream);
    cairo_fill_preserve(cr);
    strokeOutline(cr);
    heart(cr, 27, 60, 7);
    setColor(cr, {1, 1, 1, 0.9});
    cairo_fill(cr);
}

void curlingWand(cairo_t* cr, double, double) {
    // Barrel, narrowing to a cool tip.
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 72);
    cairo_line_to(cr, 56, 72);
    cairo_line_to(cr, 50, 154);
    cairo_line_to(cr, 30, 154);
    cairo_close_path(cr);
    cylinder(cr, 24, 56, kChrome);
    strokeOutline(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, 20, 74 + i * 14);
        cairo_line_to(cr, 60, 86 + i * 14);
    }
    strokeOutline(cr, 2.5, withAlpha(shade(kChrome, 0.6), 0.7));
    cairo_restore(cr);
    openEllipse(cr, 40, 158, 11, 9);
    setColor(cr, kPurple);
    cairo_fill_preserve(cr);
    strokeOutline(cr);
    // Clamp lever.
    outlinedBar(cr, {60, 140}, {62, 76}, 8, 4, kChrome);
    // Handle.
    rrect(cr, 22, 6, 36, 70, 14);
    cylinder(cr, 22, 58, kPurple);
    strokeOutline(cr);
    for (int i = 0; i < 3; ++i) {
        openEllipse(cr, 40, 26 + i * 14, 4, 4);
        setColor(cr, {1, 1, 1, 0.7});
        cairo_fill(cr);
    }
}

void rollers(cairo_t* cr, double, double) {
    // Three soft rollers, spiky velcro dots on each.
    const Rgba cs[] = {st::kMint, st::kGold, kRose};
    // Centres of the rollers, two below and one above between them. The order matters where they
    // touch: the upper one starts at y = 58 and overlaps the lower pair, which ends at 60, so it
    // has to be last to lie on top.
    const Pt at[] = {{36, 34}, {98, 34}, {67, 84}};
    for (int i = 0; i < 3; ++i) {
        const Pt p = at[i];
        rrect(cr, p.x - 30, p.y - 26, 60, 52, 24);
        fillLinear(cr, {0, p.y + 26}, shade(cs[i], 1.3), {0, p.y - 26}, shade(cs[i], 0.8));
        strokeOutline(cr);
        // The end face is centred 26 to the right of the roller's centre and reaches 34, so the
        // right roller extends to x = 132 in a picture 140 wide.
        openEllipse(cr, p.x + 26, p.y, 8, 24);
        setColor(cr, shade(cs[i], 0.75));
        cairo_fill_preserve(cr);
        strokeOutline(cr, 2.5);
        openEllipse(cr, p.x + 26, p.y, 3.5, 12);
        setColor(cr, shade(cs[i], 0.5));
        cairo_fill(cr);
        for (int k = 0; k < 8; ++k) {
            // Splits k into column and row: four columns 12 apart and two rows 20 apart. For k = 5
            // this is column 1, row 1, so the dot sits at p.x - 9, p.y + 10.
            openEllipse(cr, p.x - 21 + (k % 4) * 12, p.y - 10 + (k / 4) * 20, 2.5, 2.5);
            setColor(cr, {1, 1, 1, 0.8});
            cairo_fill(cr);
        }
    }
}

void razor(cairo_t* cr, double, double) {
    // Handle with grip rings.
    rrect(cr, 35, 4, 20, 110, 9);
    // The handle goes up to 114 and the head starts at 112, so the head, painted later, hides the
    // handle's end. The blade at the top overlaps the head the same way.
    cylinder(cr, 35, 55, kTeal);
    strokeOutline(cr);
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, 37, 20 + i * 9);
        cairo_line_to(cr, 53, 20 + i * 9);
    }
    strokeOutline(cr, 2, withAlpha(shade(kTeal, 0.5), 0.8));
    // Head with the blade.
    rrect(cr, 6, 112, 78, 30, 10);
    cylinder(cr, 6, 84, kTeal);
    strokeOutline(cr);
    rrect(cr, 10, 136, 70, 8, 3);
    setColor(cr, kChrome);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    rrect(cr, 22, 120, 46, 8, 4);
    setColor(cr, {1, 1, 1, 0.7});
    cairo_fill(cr);
}

void arrow(cairo_t* cr, double w, double h, bool right) {
    if (!right) {
        // Mirrors the picture by mapping x to w - x, so one drawing serves both directions. With w
        // = 52 the arrow's tip moves from 34 to 18. The highlight is mirrored too. The transform
        // is not undone on return, so nothing else should be drawn on this context afterwards
        // without a restore.
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    rrect(cr, 3, 3, w - 6, h - 6, 16);
    fillLinear(cr, {0, h}, {0.72, 0.58, 0.98}, {0, 0}, {0.52, 0.36, 0.86});
    strokeOutline(cr, 3.5);
    cairo_new_path(cr);
    // An open line of two strokes with the tip on the right. The tip is 8 right of centre and the
    // ends 6 left of it, which keeps the thick chevron roughly centred.
    cairo_move_to(cr, w / 2 - 6, h / 2 + 13);
    cairo_line_to(cr, w / 2 + 8, h / 2);
    cairo_line_to(cr, w / 2 - 6, h / 2 - 13);
    strokeOutline(cr, 8, {1, 1, 1});
    shine(cr, w / 2 - 4, h - 12, 12, 4, 0.6);
}

// ---- bottles -------------------------------------------------------------------

std::vector<Pt> bottleShape() {
    // The points go round the outline in order, in a space of 120 x 180. The body and the overlay
    // both use this list and the same scaling, so a change here keeps the colour and the outline
    // together.
    return {{44, 150}, {76, 150}, {78, 130}, {108, 104}, {112, 60}, {104, 12},
            {16, 12},  {8, 60},   {12, 104}, {42, 130}};
}

// Body: light greys only, so the tint shows its own colour.
void bottleBody(cairo_t* cr, double w, double h) {
    // Fits the 120 x 180 drawing to the picture. At 100 x 170 this gives about 0.83 across and
    // 0.94 up, so shapes come out a little narrower than their coordinates suggest.
    cairo_scale(cr, w / 120, h / 180);
    cairo_new_path(cr);
    smoothClosed(cr, bottleShape());
    // Rounded like a filled bottle: a bright window upper left, shade to the right and the bottom.
    cairo_pattern_t* g = cairo_pattern_create_linear(8, 0, 112, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.62, 0.62);
    cairo_pattern_add_color_stop_rgb(g, 0.28, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 0.55, 0.86, 0.86, 0.86);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.46, 0.46, 0.46);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // A second pass over the same path, which the first fill kept. It stays clear for the upper 70
    // percent, down to y = 150 - 0.7 * 138 = 53.4, then darkens to 30 percent black at 12. At the
    // lower right it deepens the grey from 0.46 to about 0.32.
    g = cairo_pattern_create_linear(0, 150, 0, 12);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.3);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Overlay: spray cap, glass shine, heart label and the outline; it leaves the body's colour visible.
void bottleOverlay(cairo_t* cr, double w, double h) {
    cairo_scale(cr, w / 120, h / 180);
    cairo_new_path(cr);
    smoothClosed(cr, bottleShape());
    // The shape is stroked but never filled, which is what leaves the middle open. The cap comes
    // afterwards so that it covers the outline along the neck's top edge.
    strokeOutline(cr, 4);
    rrect(cr, 40, 146, 40, 16, 4);
    cylinder(cr, 40, 80, kChrome);
    strokeOutline(cr);
    rrect(cr, 44, 160, 32, 16, 6);
    cylinder(cr, 44, 76, st::kCream);
    strokeOutline(cr);
    rrect(cr, 76, 164, 12, 7, 2);
    setColor(cr, st::kCream);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 40);
    cairo_curve_to(cr, 20, 70, 24, 92, 36, 108);
    strokeOutline(cr, 7, {1, 1, 1, 0.75});
    shine(cr, 88, 96, 6, 6, 0.8);
    // the glass's rim light on the shaded side
    cairo_new_path(cr);
    cairo_move_to(cr, 100, 40);
    cairo_curve_to(cr, 106, 64, 104, 86, 94, 104);
    strokeOutline(cr, 3, {1, 1, 1, 0.45});
    heart(cr, 62, 58, 15);
    setColor(cr, {1, 1, 1, 0.92});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
}

// ---- hands, towel and effect sprites ----------------------------------------------

// A pointing hand: the index finger straight up, the other fingers curled into the fist and the
// thumb tucked over them. It is drawn in the top of a tall picture, so the hand rides well above
// the path the hint moves the picture's centre along, over the hair and clear of the eyes.
void pointingHand(cairo_t* cr, double w, double) {
    const Rgba skin = st::kSkin, shadeC = st::kSkinShade;
    const double cx = w / 2;
    // Sleeve cuff.
    rrect(cr, cx - 38, 334, 76, 30, 10);
    // The hand fills only y = 334 to 498 of the 500-high picture and the rest stays empty. The
    // fingertip is thus 248 above the picture's centre. Moving the drawing or changing the height
    // shifts where the finger points. The parts are layered from back to front: cuff, index
    // finger, fist, curled fingers, thumb.
    fillLinear(cr, {0, 364}, {1, 1, 1}, {0, 334}, {0.85, 0.85, 0.95});
    strokeOutline(cr);
    // Index finger, standing up from the fist; its nail and two creases.
    rrect(cr, cx - 30, 404, 30, 94, 15);
    // The finger starts at 404, below the fist's upper edge near 430, so the fist drawn later
    // hides its rounded base. The finger is 30 wide, and the nail at cx - 15 lies on its middle
    // line.
    fillLinear(cr, {cx - 30, 0}, shade(skin, 1.06), {cx, 0}, shadeC);
    strokeOutline(cr);
    cairo_new_path(cr);
    openEllipse(cr, cx - 15, 481, 8, 9);
    setColor(cr, {1, 0.93, 0.92});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.5, withAlpha(shadeC, 0.9));
    for (double y : {444.0, 452.0}) {
        cairo_move_to(cr, cx - 22, y);
        cairo_curve_to(cr, cx - 16, y - 3, cx - 12, y - 3, cx - 7, y);
    }
    strokeOutline(cr, 1.6, withAlpha(shade(shadeC, 0.8), 0.8));
    // The fist.
    cairo_new_path(cr);
    smoothClosed(cr, {{cx - 34, 358}, {cx + 28, 358}, {cx + 42, 378}, {cx + 42, 410}, {cx + 28, 428},
                      {cx - 6, 430}, {cx - 32, 420}, {cx - 40, 390}});
    fillLinear(cr, {cx - 40, 0}, skin, {cx + 42, 0}, shadeC);
    strokeOutline(cr);
    // Three fingers curled into the palm: rounded knuckles stacked down the front.
    for (int i = 0; i < 3; ++i) {
        // Knuckles sit at 408, 390 and 372. Each is 19 high with a step of 18, so each lower one
        // overlaps the one above by 1 and no gap shows between them.
        const double y = 408 - i * 18;
        rrect(cr, cx - 2, y - 9, 46, 19, 9.5);
        fillLinear(cr, {0, y + 10}, shade(skin, 1.04), {0, y - 9}, shadeC);
        strokeOutline(cr, 2.5);
    }
    // The thumb tucked across the curled fingers.
    cairo_new_path(cr);
    smoothClosed(cr, {{cx - 36, 386}, {cx - 20, 398}, {cx + 14, 392}, {cx + 22, 382}, {cx + 10, 374},
                      {cx - 24, 372}});
    fillLinear(cr, {0, 398}, shade(skin, 1.08), {0, 372}, skin);
    strokeOutline(cr, 2.5);
    openEllipse(cr, cx + 12, 384, 5, 4.5);
    setColor(cr, {1, 0.93, 0.92});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.2, withAlpha(shadeC, 0.9));
}

void bubbleAt(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    openEllipse(cr, x, y, r, r);
    // The alpha rises from 0.25 in the middle to 0.95 at the rim, so what lies behind shows
    // through the centre. Inside the starting circle of 0.2 * r the first stop's colour simply
    // continues.
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, r * 0.2, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(g, 0.75, 0.85, 0.93, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.70, 0.78, 0.98, 0.95);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // The outline is a tenth of the radius but never under 1, so small bubbles keep a visible
    // edge: r = 16 gives 1.6, r = 7 gives 1 instead of 0.7.
    strokeOutline(cr, std::max(1.0, r / 10), {0.55, 0.62, 0.9, 0.9});
    shine(cr, x - r * 0.38, y + r * 0.38, r * 0.28, r * 0.2, 0.95);
    shine(cr, x + r * 0.35, y - r * 0.4, r * 0.12, r * 0.1, 0.8);
}

void shampooHand(cairo_t* cr, double, double) {
    const Rgba skin = st::kSkin;
    // Back of a hand, fingers up, rubbing in foam.
    cairo_new_path(cr);
    smoothClosed(cr, {{44, 10}, {104, 10}, {112, 60}, {100, 88}, {50, 88}, {36, 60}});
    fillLinear(cr, {36, 0}, skin, {112, 0}, st::kSkinShade);
    strokeOutline(cr);
    for (int i = 0; i < 4; ++i) {
        // Fingers are 15 wide and stand side by side from x = 44. The outer two are 52 - 12 = 40
        // long and the inner two 48, so their tips are at 110 and 118. They start at 70, over the
        // palm, which is already painted up to about 88.
        rrect(cr, 44 + i * 15, 70, 15, 52 - std::abs(i - 1.5) * 8, 7.5);
        fillLinear(cr, {0, 120}, shade(skin, 1.05), {0, 70}, skin);
        strokeOutline(cr);
    }
    cairo_new_path(cr);
    smoothClosed(cr, {{40, 56}, {22, 86}, {12, 80}, {24, 48}});
    setColor(cr, skin);
    cairo_fill_preserve(cr);
    strokeOutline(cr);
    // Each row is x, y and radius. The bubbles are painted last so that the foam covers the
    // fingertips.
    const double b[][3] = {{54, 118, 14}, {78, 126, 16}, {102, 116, 12}, {36, 106, 10},
                           {120, 98, 10}, {66, 100, 9},  {94, 134, 9},   {128, 124, 7}};
    for (auto& q : b) bubbleAt(cr, q[0], q[1], q[2]);
}

void towelOnFace(cairo_t* cr, double w, double h) {
    const Rgba c = kRose;
    cairo_new_path(cr);
    smoothClosed(cr, {{14, 24}, {80, 12}, {156, 20}, {160, 70}, {152, 104}, {90, 112}, {18, 102}, {10, 60}});
    fillLinear(cr, {0, h}, shade(c, 1.3), {0, 0}, shade(c, 0.9));
    strokeOutline(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    // The clip needs the towel's shape as the current path again, so it is built a second time.
    // Both point lists must stay the same, or the stripes and folds will no longer end at the
    // towel's edge.
    smoothClosed(cr, {{14, 24}, {80, 12}, {156, 20}, {160, 70}, {152, 104}, {90, 112}, {18, 102}, {10, 60}});
    cairo_clip(cr);
    // Stripes run over the full height of the picture and rely on the clip to cut them to the
    // towel. The left pair is placed from the left edge and the right pair from w.
    for (double x : {34.0, 46.0, w - 48, w - 36}) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, 0, 6, h);
        setColor(cr, {1, 1, 1, 0.85});
        cairo_fill(cr);
    }
    // Folds.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 60 + i * 20, 20);
        cairo_curve_to(cr, 70 + i * 20, 50, 62 + i * 20, 80, 72 + i * 20, 106);
        strokeOutline(cr, 2.5, withAlpha(shade(c, 0.6), 0.5));
    }
    cairo_restore(cr);
}

// Lather: a soft cloud of foam, white with a cool shade underneath and a few tiny bubbles, large
// enough that the puffs of one stroke run together into a band of foam.
void bubble(cairo_t* cr, double w, double) {
    // All offsets and radii below are for a picture 84 wide and are scaled by k. The centre c
    // serves for both x and y, so the picture has to be square.
    const double c = w / 2, k = w / 84;
    const double puffs[][3] = {{0, 3, 24}, {-18, -6, 16}, {18, -7, 16}, {-14, 15, 15}, {15, 14, 15},
                               {0, -17, 14}, {-26, 5, 11}, {26, 4, 11}};
    auto blob = [&] {
        cairo_new_path(cr);
        for (auto& q : puffs) {
            // Starting a new subpath stops the arc from drawing a straight line from the end of
            // the previous circle.
            cairo_new_sub_path(cr);
            cairo_arc(cr, c + q[0] * k, c + q[1] * k, q[2] * k, 0, 2 * M_PI);
        }
    };
    blob();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, c + 30 * k, 0, c - 30 * k);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.97);
    cairo_pattern_add_color_stop_rgba(g, 0.55, 0.97, 0.98, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.78, 0.84, 0.95, 0.93);
    cairo_set_source(cr, g);
    // All puffs are filled as one path. The circles run the same way round, so overlaps count as
    // inside and are painted once; separate fills would make the translucent foam denser where
    // puffs overlap. The fill uses up the path, so blob is called again for the stroke.
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    blob();
    setColor(cr, {0.62, 0.70, 0.90, 0.35});
    cairo_set_line_width(cr, 1.2 * k);
    cairo_stroke(cr);
    // the light on the top of each puff
    for (auto& q : puffs) shine(cr, c + (q[0] - q[2] * 0.25) * k, c + (q[1] + q[2] * 0.35) * k, q[2] * 0.5 * k,
                                q[2] * 0.35 * k, 0.7);
    const double small[][3] = {{-10, 4, 4.5}, {8, 12, 3.5}, {12, -4, 4}, {-4, -12, 3}};
    for (auto& q : small) {
        cairo_new_path(cr);
        openEllipse(cr, c + q[0] * k, c + q[1] * k, q[2] * k, q[2] * k);
        setColor(cr, {0.62, 0.72, 0.92, 0.45});
        cairo_set_line_width(cr, 0.9 * k);
        cairo_stroke(cr);
        shine(cr, c + (q[0] - q[2] * 0.35) * k, c + (q[1] + q[2] * 0.35) * k, q[2] * 0.3 * k, q[2] * 0.25 * k, 0.95);
    }
}

void drop(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, h - 2);
    cairo_curve_to(cr, w / 2 + 4, h - 10, w - 2, h / 2 - 2, w - 2, 11);
    cairo_arc_negative(cr, w / 2, 11, w / 2 - 2, 0, M_PI);
    cairo_curve_to(cr, 2, h / 2 - 2, w / 2 - 4, h - 10, w / 2, h - 2);
    cairo_close_path(cr);
    // Light water with a soft blue rim: the game shrinks many drops to specks, and a dark rim would
    // make those read as dirt on her skin.
    fillLinear(cr, {0, h}, {0.88, 0.96, 1.0, 0.95}, {0, 0}, {0.55, 0.80, 1.0, 0.95});
    strokeOutline(cr, 1.5, {0.42, 0.68, 0.98, 0.9});
    shine(cr, w / 2 - 3, 12, 3.5, 5, 1.0);
}

// Spray puff: white so the colour's tint shows through unchanged.
void sprayPuff(cairo_t* cr, double w, double) {
    const double c = w / 2;
    cairo_new_path(cr);
    // The circle touches the picture's edges and the fade reaches zero there, so no border shows.
    // The one centre value is used for both axes, which needs a square picture.
    openEllipse(cr, c, c, c, c);
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Droplets as x, y and radius. They are given in pixels of the 40 x 40 picture and, unlike the
    // puff, do not follow its size.
    const double d[][3] = {{8, 30, 2.5}, {32, 34, 2}, {34, 8, 2.5}, {6, 10, 2}, {20, 36, 1.5}, {36, 20, 1.8}};
    for (auto& q : d) {
        openEllipse(cr, q[0], q[1], q[2], q[2]);
        setColor(cr, {1, 1, 1, 0.95});
        cairo_fill(cr);
    }
}

}  // namespace

std::vector<Picture> propPictures() {
    // Only the list is built here; each drawing runs when its Picture's callback is called. Many
    // of the functions ignore the size they are given and use fixed coordinates, so a size in this
    // list can't be changed without checking the function beside it.
    std::vector<Picture> v;
    // 360 x 480: at the scene's 2.15 times it covers the canvas (needs at least 357.21 x 476.28).
    v.push_back(pic("Background_Hairsalon.png", 360, 480, background));
    v.push_back(pic("Tool_Panel.png", 768, 180, toolPanel));
    v.push_back(pic("Panel_Tool_Shadow.png", 110, 26, toolShadow));
    v.push_back(pic("Panel_ShampooBottle.png", 90, 130, shampoo));
    v.push_back(pic("Panel_Towel.png", 150, 92, towel));
    v.push_back(pic("Panel_Shower.png", 110, 170, shower));
    v.push_back(pic("Panel_Hairoil.png", 80, 130, hairOil));
    v.push_back(pic("Panel_Comb.png", 200, 70, comb));
    v.push_back(pic("Panel_Dryer.png", 124, 52, dryer));
    v.push_back(pic("Panel_Scissor.png", 130, 110, scissors));
    v.push_back(pic("Panel_Trimmer.png", 80, 150, trimmer));
    v.push_back(pic("Panel_Straightner.png", 90, 170, straightener));
    v.push_back(pic("Panel_Curlytool.png", 80, 170, curlingWand));
    v.push_back(pic("Panel_SoftCurly.png", 140, 120, rollers));
    v.push_back(pic("ToolRazor.png", 90, 150, razor));
    // arrow takes a fourth argument for the direction, which pic does not pass, so a small lambda
    // supplies it.
    v.push_back(pic("Next_Button.png", 52, 56, [](cairo_t* cr, double w, double h) { arrow(cr, w, h, true); }));
    v.push_back(pic("Prev_Button.png", 52, 56, [](cairo_t* cr, double w, double h) { arrow(cr, w, h, false); }));
    // The body and the overlay need equal sizes, because each scales the shared bottle shape by
    // its own width and height. With different sizes the outline would no longer fit the colour.
    v.push_back(pic("Color_Bottle_Part2.png", 100, 170, bottleBody));
    v.push_back(pic("Color_Bottle_Part1.png", 100, 170, bottleOverlay));
    v.push_back(pic("HairSalonHand.png", 160, 500, pointingHand));
    v.push_back(pic("ShampooHand.png", 150, 150, shampooHand));
    v.push_back(pic("Towel_On_Face.png", 170, 124, towelOnFace));
    v.push_back(pic("ShampooBubble.png", 84, 84, bubble));
    v.push_back(pic("sprywater.png", 24, 32, drop));
    v.push_back(pic("HairParticleImage.png", 40, 40, sprayPuff));
    // Probe of the shower, razor and hair oil; never seen (behind the background). 24 x 24 because:
    // - hair oil (scale 1): a 24-unit box round the finger reaches the roots it passes over; the scalp's
    //   roots lie about 15-20 units apart, so a drag lane of 24 catches each root it crosses;
    // - razor on stubs (scale 3): 72 units, about a fingertip plus a blade's width, so a stub is shaved
    //   when the razor passes over it even though a stub's own box is only a couple of units;
    // - shower (scale 5.5): 132 units, the width of the spray fanning from the head, left of the finger.
    v.push_back(pic("Black_Dot.png", 24, 24, [](cairo_t* cr, double w, double h) {
        // Fills the picture to its edges with no transparent margin, so the whole 24 x 24 area is
        // covered.
        cairo_rectangle(cr, 0, 0, w, h);
        setColor(cr, {0, 0, 0});
        cairo_fill(cr);
    }));
    return v;
}

}  // namespace salon
