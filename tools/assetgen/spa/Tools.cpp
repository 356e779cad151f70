// The five tool pages: their icons, the tools as they follow the finger, and the spa's own hit zones.
#include <cmath>
#include <utility>

#include "spa/Spa.h"

namespace spa {

namespace {

constexpr Rgba kMetal{0.80, 0.83, 0.88};
constexpr Rgba kClay{0.60, 0.84, 0.58};
constexpr Rgba kSoap{1.00, 0.66, 0.80};
constexpr Rgba kSky{0.55, 0.80, 0.98};

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    assetgen::roundedRect(cr, x, y, w, h, r);
}

void bubble(cairo_t* cr, double x, double y, double r) {
    circle(cr, x, y, r);
    radial(cr, {x, y}, r, {{0, {1, 1, 1, 0.3}}, {0.8, {0.92, 0.97, 1, 0.8}}, {1, {0.62, 0.78, 0.96, 1}}});
    fillOutline(cr, 1.5, {0.45, 0.62, 0.85});
    circle(cr, x - r * 0.35, y + r * 0.35, r * 0.25);
    setColor(cr, {1, 1, 1, 0.95});
    cairo_fill(cr);
}

void heart(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x, y - s);
    cairo_curve_to(cr, x - s * 1.4, y + s * 0.1, x - s * 0.7, y + s * 1.1, x, y + s * 0.45);
    cairo_curve_to(cr, x + s * 0.7, y + s * 1.1, x + s * 1.4, y + s * 0.1, x, y - s);
    cairo_close_path(cr);
}

// --- tool drawings, each around a centre c at size factor s ---

void drawSoap(cairo_t* cr, Pt c, double s) {
    roundedRect(cr, c.x - 52 * s, c.y - 36 * s, 104 * s, 60 * s, 22 * s);
    setColor(cr, towardOutline(kSoap, 0.15));
    fillOutline(cr);
    roundedRect(cr, c.x - 50 * s, c.y - 22 * s, 100 * s, 52 * s, 22 * s);
    linear(cr, {c.x, c.y + 30 * s}, {c.x, c.y - 22 * s}, {{0, lighter(kSoap, 0.4)}, {1, kSoap}});
    fillOutline(cr, 2);
    heart(cr, c.x, c.y + 4 * s, 11 * s);
    setColor(cr, withAlpha(towardOutline(kSoap, 0.2), 0.6));
    cairo_fill(cr);
    shine(cr, c.x - 24 * s, c.y + 20 * s, 16 * s, 5 * s, 0.8);
    bubble(cr, c.x + 32 * s, c.y + 26 * s, 9 * s);
    bubble(cr, c.x + 46 * s, c.y + 31 * s, 5.5 * s);
    bubble(cr, c.x - 40 * s, c.y + 28 * s, 6.5 * s);
}

void drawPumpBottle(cairo_t* cr, Pt c) {
    roundedRect(cr, c.x - 10, c.y + 28, 20, 26, 4);
    setColor(cr, st::kCream);
    fillOutline(cr);
    roundedRect(cr, c.x - 6, c.y + 54, 40, 12, 5);
    setColor(cr, st::kCream);
    fillOutline(cr);
    roundedRect(cr, c.x - 32, c.y - 72, 64, 104, 18);
    linear(cr, {c.x - 32, 0}, {c.x + 32, 0}, {{0, lighter(kSky, 0.1)}, {1, towardOutline(kSky, 0.15)}});
    fillOutline(cr);
    roundedRect(cr, c.x - 24, c.y - 46, 48, 50, 10);
    setColor(cr, {1, 1, 1, 0.92});
    cairo_fill(cr);
    bubble(cr, c.x - 6, c.y - 26, 10);
    bubble(cr, c.x + 9, c.y - 12, 7);
    bubble(cr, c.x + 8, c.y - 34, 5);
    shine(cr, c.x - 20, c.y + 12, 5, 14, 0.7);
}

void drawCreamJar(cairo_t* cr, Pt c) {
    // Lid resting behind the jar.
    cairo_save(cr);
    cairo_translate(cr, c.x + 8, c.y + 30);
    cairo_rotate(cr, -0.35);
    roundedRect(cr, -26, -10, 52, 20, 8);
    linear(cr, {0, 14}, {0, -10}, {{0, lighter(st::kLilac, 0.3)}, {1, towardOutline(st::kLilac, 0.15)}});
    fillOutline(cr);
    cairo_restore(cr);
    roundedRect(cr, c.x - 42, c.y - 52, 84, 62, 14);
    linear(cr, {c.x - 42, 0}, {c.x + 42, 0}, {{0, lighter(st::kLilac, 0.2)}, {1, towardOutline(st::kLilac, 0.2)}});
    fillOutline(cr);
    roundedRect(cr, c.x - 30, c.y - 36, 60, 26, 8);
    setColor(cr, {1, 1, 1, 0.85});
    cairo_fill(cr);
    heart(cr, c.x, c.y - 24, 8);
    setColor(cr, st::kPink);
    cairo_fill(cr);
    ellipse(cr, c.x, c.y + 10, 40, 10);
    setColor(cr, towardOutline(st::kLilac, 0.1));
    fillOutline(cr, 2);
    // Whipped cream swirl.
    cairo_move_to(cr, c.x - 34, c.y + 12);
    cairo_curve_to(cr, c.x - 30, c.y + 36, c.x + 30, c.y + 36, c.x + 34, c.y + 12);
    cairo_close_path(cr);
    setColor(cr, {1, 0.96, 0.95});
    fillOutline(cr, 2);
    taper(cr, {c.x - 4, c.y + 28}, {c.x + 6, c.y + 42}, {c.x + 2, c.y + 48}, 12, 8, 1);
    setColor(cr, {1, 0.96, 0.95});
    fillOutline(cr, 2);
}

void drawCreamPuff(cairo_t* cr, Pt c, double s) {
    ellipse(cr, c.x, c.y - 8 * s, 48 * s, 34 * s);
    radial(cr, {c.x - 10 * s, c.y}, 52 * s, {{0, {1, 0.97, 0.97}}, {0.7, {1, 0.85, 0.9}}, {1, {0.95, 0.68, 0.8}}});
    fillOutline(cr);
    // Satin strap.
    roundedRect(cr, c.x - 40 * s, c.y - 10 * s, 80 * s, 14 * s, 6 * s);
    setColor(cr, st::kPink);
    fillOutline(cr, 2);
    heart(cr, c.x, c.y - 3 * s, 6 * s);
    setColor(cr, {1, 1, 1, 0.9});
    cairo_fill(cr);
    // Dollop of cream on top.
    ellipse(cr, c.x + 10 * s, c.y + 22 * s, 26 * s, 12 * s);
    setColor(cr, {1, 0.97, 0.96});
    fillOutline(cr, 2);
    taper(cr, {c.x + 4 * s, c.y + 28 * s}, {c.x + 16 * s, c.y + 40 * s}, {c.x + 10 * s, c.y + 44 * s}, 14 * s,
          9 * s, 1);
    setColor(cr, {1, 0.97, 0.96});
    fillOutline(cr, 2);
    shine(cr, c.x + 2 * s, c.y + 26 * s, 8 * s, 3 * s, 0.9);
}

// A facial steamer: a round-shouldered base with its water window and dial, a short neck and a wide
// funnel opening upward, whose mouth is where the steam effect starts (20 above the centre), with
// puffs rising from it, so it reads as steaming on the tray as well as in the hand.
void drawSteamer(cairo_t* cr, Pt c) {
    auto P = [&](double x, double y) { return Pt{c.x + x, c.y + y}; };
    // Base.
    // Its tap area is its drawing's box (the tray icon is trimmed to it), 120 x 176 as before, centred
    // on the icon's place: the foot and the highest puff lie as far below and above it.
    const Pt b0 = P(0, -78);
    cairo_move_to(cr, b0.x - 44, b0.y);
    cairo_curve_to(cr, b0.x - 46, b0.y + 34, b0.x - 40, b0.y + 52, b0.x - 22, b0.y + 56);
    cairo_line_to(cr, b0.x + 22, b0.y + 56);
    cairo_curve_to(cr, b0.x + 40, b0.y + 52, b0.x + 46, b0.y + 34, b0.x + 44, b0.y);
    cairo_close_path(cr);
    linear(cr, {b0.x - 44, 0}, {b0.x + 44, 0}, {{0, lighter(st::kMint, 0.55)}, {0.6, st::kMint}, {1, towardOutline(st::kMint, 0.15)}});
    fillOutline(cr);
    roundedRect(cr, b0.x - 54, b0.y - 4, 108, 12, 6);
    setColor(cr, st::kLilac);
    fillOutline(cr, 2.5);
    // Water window, half full, and a pink dial.
    roundedRect(cr, b0.x - 30, b0.y + 14, 22, 32, 8);
    linear(cr, {0, b0.y + 46}, {0, b0.y + 14}, {{0, {0.86, 0.95, 1}}, {0.5, {0.86, 0.95, 1}}, {0.5, {0.55, 0.78, 0.98}}, {1, {0.48, 0.72, 0.96}}});
    fillOutline(cr, 2);
    circle(cr, b0.x + 18, b0.y + 30, 10);
    setColor(cr, {1, 1, 1});
    fillOutline(cr, 2);
    circle(cr, b0.x + 18, b0.y + 30, 4);
    setColor(cr, st::kPink);
    cairo_fill(cr);
    shine(cr, b0.x - 34, b0.y + 44, 4, 8, 0.7);
    // Neck.
    roundedRect(cr, c.x - 9, c.y - 32, 18, 28, 5);
    setColor(cr, lighter(st::kLilac, 0.25));
    fillOutline(cr, 2.5);
    // The funnel, its mouth (a wide ellipse) at y + 22.
    const Pt m = P(0, 22);
    cairo_move_to(cr, c.x - 12, c.y - 6);
    cairo_curve_to(cr, c.x - 20, c.y + 4, m.x - 40, m.y - 10, m.x - 44, m.y);
    cairo_line_to(cr, m.x + 44, m.y);
    cairo_curve_to(cr, m.x + 40, m.y - 10, c.x + 20, c.y + 4, c.x + 12, c.y - 6);
    cairo_close_path(cr);
    linear(cr, {m.x - 44, 0}, {m.x + 44, 0}, {{0, lighter(st::kLilac, 0.45)}, {0.55, st::kLilac}, {1, towardOutline(st::kLilac, 0.15)}});
    fillOutline(cr);
    ellipse(cr, m.x, m.y, 44, 10);
    radial(cr, {m.x, m.y}, 44, {{0, {1, 1, 1}}, {1, {0.80, 0.88, 0.98}}});
    fillOutline(cr, 2.5);
    // Steam: soft outlined puffs rising from the mouth, each with a curl.
    struct Puff {
        double x, y, r;
    };
    const Puff puffs[] = {{-12, 36, 10}, {8, 40, 12}, {-2, 54, 10}, {18, 56, 7}, {4, 76, 8}};
    cairo_new_path(cr);
    for (const Puff& q : puffs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, c.x + q.x, c.y + q.y, q.r, 0, 2 * M_PI);
    }
    setColor(cr, withAlpha(st::kOutline, 0.4));
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    setColor(cr, {1, 1, 1, 0.95});
    cairo_fill(cr);
    for (const Puff& q : {puffs[1], puffs[2]}) {
        cairo_new_path(cr);
        cairo_arc(cr, c.x + q.x - 2, c.y + q.y, q.r * 0.45, M_PI * 0.9, M_PI * 2.2);
        setColor(cr, {0.78, 0.86, 0.96});
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
}

// The loop plucker lies almost flat with its working loop at `tip` (left).
void drawPlucker(cairo_t* cr, Pt tip, Pt end) {
    const double ang = std::atan2(end.y - tip.y, end.x - tip.x);
    const double len = std::hypot(end.x - tip.x, end.y - tip.y);
    cairo_save(cr);
    cairo_translate(cr, tip.x, tip.y);
    cairo_rotate(cr, ang);
    capsule(cr, {8, 0}, {len - 6, 0}, 5);
    linear(cr, {0, 5}, {0, -5}, {{0, lighter(kMetal, 0.6)}, {1, towardOutline(kMetal, 0.2)}});
    fillOutline(cr, 2);
    capsule(cr, {len * 0.36, 0}, {len * 0.78, 0}, 11);
    linear(cr, {0, 11}, {0, -11}, {{0, lighter(st::kPink, 0.35)}, {1, towardOutline(st::kPink, 0.15)}});
    fillOutline(cr, 2.5);
    for (int i = 0; i < 9; ++i) {
        const double x = len * 0.39 + i * len * 0.045;
        cairo_move_to(cr, x, -9);
        cairo_line_to(cr, x, 9);
    }
    setColor(cr, withAlpha(towardOutline(st::kPink, 0.3), 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    circle(cr, 0, 0, 7);
    setColor(cr, st::kOutline);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    setColor(cr, lighter(kMetal, 0.3));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    ellipse(cr, len, 0, 8, 4);
    setColor(cr, kMetal);
    fillOutline(cr, 2);
    cairo_restore(cr);
}

// Tweezers from the joined end to the tips; `gap` is how far the tips stand apart.
void drawTweezers(cairo_t* cr, Pt tip, Pt end, double gap) {
    const double ang = std::atan2(tip.y - end.y, tip.x - end.x);
    const double len = std::hypot(tip.x - end.x, tip.y - end.y);
    cairo_save(cr);
    cairo_translate(cr, end.x, end.y);
    cairo_rotate(cr, ang);
    for (double side : {-1.0, 1.0}) {
        const double g = gap / 2 * side;
        cairo_move_to(cr, 0, side * 14);
        cairo_curve_to(cr, len * 0.4, side * 16 + g * 0.5, len * 0.8, side * 11 + g, len, g + side * 4);
        cairo_line_to(cr, len - 2, g - side * 1);
        cairo_curve_to(cr, len * 0.8, g + side * 1, len * 0.4, side * 2 + g * 0.3, 0, side * 1);
        cairo_close_path(cr);
        linear(cr, {0, side * 12}, {0, 0},
               {{0, towardOutline(st::kPink, 0.15)}, {0.6, lighter(st::kPink, 0.25)}, {1, st::kPink}});
        fillOutline(cr, 2.5);
        capsule(cr, {len * 0.25, side * 10.5 + g * 0.3}, {len * 0.55, side * 11 + g * 0.6}, 2);
        setColor(cr, {1, 1, 1, 0.8});
        cairo_fill(cr);
    }
    roundedRect(cr, -8, -15, 18, 30, 6);
    setColor(cr, lighter(kMetal, 0.2));
    fillOutline(cr, 2.5);
    cairo_restore(cr);
}

void drawMaskBowl(cairo_t* cr, Pt c) {
    cairo_move_to(cr, c.x - 52, c.y + 10);
    cairo_curve_to(cr, c.x - 50, c.y - 40, c.x + 50, c.y - 40, c.x + 52, c.y + 10);
    cairo_close_path(cr);
    linear(cr, {c.x - 52, 0}, {c.x + 52, 0}, {{0, {1, 0.95, 0.88}}, {1, {0.92, 0.80, 0.70}}});
    fillOutline(cr);
    ellipse(cr, c.x, c.y + 10, 52, 14);
    setColor(cr, {1, 0.95, 0.88});
    fillOutline(cr, 2.5);
    ellipse(cr, c.x, c.y + 12, 44, 10);
    radial(cr, {c.x - 10, c.y + 14}, 44, {{0, lighter(kClay, 0.3)}, {1, kClay}});
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, c.x - 20 + i * 18, c.y - 14 + (i % 2) * 6, 5, 3);
        setColor(cr, withAlpha(kClay, 0.8));
        cairo_fill(cr);
    }
    // A cucumber leaf for the green clay.
    cairo_move_to(cr, c.x + 20, c.y + 20);
    cairo_curve_to(cr, c.x + 30, c.y + 40, c.x + 48, c.y + 36, c.x + 50, c.y + 26);
    cairo_curve_to(cr, c.x + 42, c.y + 18, c.x + 28, c.y + 16, c.x + 20, c.y + 20);
    setColor(cr, {0.36, 0.72, 0.45});
    fillOutline(cr, 2);
}

// Flat mask brush, bristles up-left so they are not hidden under the finger.
void drawMaskBrush(cairo_t* cr, Pt c, double s) {
    auto P = [&](double x, double y) { return Pt{c.x + x * s, c.y + y * s}; };
    capsule(cr, P(34, -60), P(4, 6), 12 * s);
    linear(cr, P(0, 0), P(20, 0), {{0, lighter(st::kLilac, 0.2)}, {1, towardOutline(st::kLilac, 0.2)}});
    fillOutline(cr);
    cairo_save(cr);
    const Pt f = P(-2, 18);
    cairo_translate(cr, f.x, f.y);
    cairo_rotate(cr, std::atan2(68.0, 32.0) - M_PI / 2);
    roundedRect(cr, -19 * s, -10 * s, 38 * s, 22 * s, 4 * s);
    linear(cr, {-19 * s, 0}, {19 * s, 0}, {{0, lighter(kMetal, 0.4)}, {1, towardOutline(kMetal, 0.2)}});
    fillOutline(cr, 2.5);
    cairo_move_to(cr, -19 * s, 12 * s);
    cairo_curve_to(cr, -30 * s, 40 * s, -18 * s, 60 * s, 0, 62 * s);
    cairo_curve_to(cr, 18 * s, 60 * s, 30 * s, 40 * s, 19 * s, 12 * s);
    cairo_close_path(cr);
    linear(cr, {0, 12 * s}, {0, 64 * s}, {{0, {1, 0.98, 0.94}}, {0.45, {1, 0.98, 0.94}}, {0.6, kClay}, {1, towardOutline(kClay, 0.1)}});
    fillOutline(cr, 2.5);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, i * 5 * s, 16 * s);
        cairo_line_to(cr, i * 6 * s, 40 * s);
    }
    setColor(cr, withAlpha(st::kOutline, 0.25));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawDish(cairo_t* cr, Pt c) {
    ellipse(cr, c.x, c.y - 4, 108, 44);
    setColor(cr, towardOutline({0.85, 0.93, 1.0}, 0.1));
    fillOutline(cr);
    ellipse(cr, c.x, c.y + 2, 104, 38);
    linear(cr, {c.x, c.y + 40}, {c.x, c.y - 36}, {{0, {1, 1, 1}}, {1, {0.86, 0.93, 1.0}}});
    fillOutline(cr, 2);
    ellipse(cr, c.x, c.y + 2, 84, 26);
    setColor(cr, withAlpha(kSky, 0.5));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Spare slices lying in the dish.
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, c.x - 50 + i * 50, c.y - 8 + (i % 2) * 6);
        cairo_scale(cr, 1, 0.45);
        drawSlice(cr, {0, 0}, 30, i * 0.7);
        cairo_restore(cr);
    }
}

void drawShowerHead(cairo_t* cr, Pt h) {
    circle(cr, h.x, h.y, 46);
    linear(cr, {h.x - 46, h.y + 46}, {h.x + 46, h.y - 46}, {{0, lighter(kMetal, 0.6)}, {1, towardOutline(kMetal, 0.25)}});
    fillOutline(cr);
    circle(cr, h.x, h.y, 36);
    radial(cr, {h.x - 8, h.y + 8}, 40, {{0, {1, 1, 1}}, {1, lighter(kSky, 0.4)}});
    fillOutline(cr, 2);
    for (int ring = 0; ring < 3; ++ring) {
        const int n = ring == 0 ? 1 : ring * 7;
        for (int i = 0; i < n; ++i) {
            const double a = i * 2 * M_PI / n + ring * 0.3;
            circle(cr, h.x + std::cos(a) * ring * 12, h.y + std::sin(a) * ring * 12, 2.6);
        }
    }
    setColor(cr, towardOutline(kSky, 0.35));
    cairo_fill(cr);
    shine(cr, h.x - 20, h.y + 24, 12, 6, 0.8);
}

// Strokes the path as the shower's ribbed metal hose, `w` wide inside its outline.
void strokeHose(cairo_t* cr, double w) {
    setColor(cr, st::kOutline);
    cairo_set_line_width(cr, w + 5);
    cairo_stroke_preserve(cr);
    setColor(cr, kMetal);
    cairo_set_line_width(cr, w);
    cairo_stroke_preserve(cr);
    const double dash[] = {3, 7};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, withAlpha(towardOutline(kMetal, 0.3), 0.7));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// The shower in the hand: the head (radius 34) centred on `h`, its face to her, the handle leaning
// up and right from it and the hose falling from the handle's end to below the picture.
void drawHeldShower(cairo_t* cr, Pt h) {
    const Pt u{0.80, 0.60};  // along the handle, up and right
    auto along = [&](double t) { return Pt{h.x + u.x * t, h.y + u.y * t}; };
    const Pt foot = along(40), end = along(150);
    cairo_move_to(cr, end.x, end.y);
    cairo_curve_to(cr, end.x + 70, end.y + 40, end.x + 110, end.y - 60, end.x + 100, end.y - 220);
    cairo_line_to(cr, end.x + 96, -790);
    strokeHose(cr, 11);
    capsule(cr, foot, end, 14);
    linear(cr, {foot.x, foot.y + 14}, {foot.x, foot.y - 14}, {{0, lighter(kSky, 0.5)}, {1, towardOutline(kSky, 0.1)}});
    fillOutline(cr);
    const Pt s0 = along(60), s1 = along(130);
    capsule(cr, {s0.x - 4, s0.y + 6}, {s1.x - 4, s1.y + 6}, 3);
    setColor(cr, {1, 1, 1, 0.8});
    cairo_fill(cr);
    capsule(cr, along(26), along(46), 16);
    setColor(cr, lighter(kMetal, 0.2));
    fillOutline(cr, 2.5);
    capsule(cr, along(140), along(156), 15);
    setColor(cr, lighter(kMetal, 0.2));
    fillOutline(cr, 2.5);
    // The head, a little smaller than on the tray.
    cairo_save(cr);
    cairo_translate(cr, h.x, h.y);
    cairo_scale(cr, 34.0 / 46, 34.0 / 46);
    drawShowerHead(cr, {0, 0});
    cairo_restore(cr);
}

// Tool drawings that also serve as icons and dragged pictures.
void drawFaceSoap(cairo_t* cr, Pt c, double s) {
    roundedRect(cr, c.x - 48 * s, c.y - 36 * s, 96 * s, 56 * s, 20 * s);
    linear(cr, {c.x, c.y + 20 * s}, {c.x, c.y - 36 * s}, {{0, lighter(st::kMint, 0.2)}, {1, towardOutline(st::kMint, 0.2)}});
    fillOutline(cr);
    Rng rng(31);
    for (int i = 0; i < 16; ++i) {
        ellipse(cr, c.x + rng.range(-38, 38) * s, c.y + rng.range(-28, 10) * s, rng.range(2, 4.5) * s,
                rng.range(1.5, 3.5) * s);
        setColor(cr, withAlpha(towardOutline(st::kMint, 0.35), 0.6));
        cairo_fill(cr);
    }
    // Foam heaped on top.
    const double foam[][3] = {{-30, 20, 14}, {-10, 26, 16}, {14, 25, 15}, {34, 18, 12}, {2, 36, 10}, {-22, 32, 9}};
    for (auto& f : foam) {
        circle(cr, c.x + f[0] * s, c.y + f[1] * s, f[2] * s);
        setColor(cr, {1, 1, 1});
        fillOutline(cr, 2, {0.55, 0.7, 0.88});
    }
    for (auto& f : foam) {
        circle(cr, c.x + f[0] * s, c.y + f[1] * s, f[2] * s - 1.5);
        setColor(cr, {1, 1, 1});
        cairo_fill(cr);
    }
    bubble(cr, c.x + 41 * s, c.y + 36 * s, 6 * s);
}

void drawFaceWashTube(cairo_t* cr, Pt c) {
    roundedRect(cr, c.x - 20, c.y - 64, 40, 22, 6);
    setColor(cr, st::kPink);
    fillOutline(cr);
    cairo_move_to(cr, c.x - 24, c.y - 44);
    cairo_curve_to(cr, c.x - 34, c.y, c.x - 36, c.y + 30, c.x - 34, c.y + 56);
    cairo_line_to(cr, c.x + 34, c.y + 56);
    cairo_curve_to(cr, c.x + 36, c.y + 30, c.x + 34, c.y, c.x + 24, c.y - 44);
    cairo_close_path(cr);
    linear(cr, {c.x - 34, 0}, {c.x + 34, 0}, {{0, {1, 1, 1}}, {1, lighter(st::kMint, 0.3)}});
    fillOutline(cr);
    roundedRect(cr, c.x - 36, c.y + 52, 72, 10, 3);
    setColor(cr, lighter(st::kMint, 0.2));
    fillOutline(cr, 2);
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, c.x - 30 + i * 12, c.y + 54);
        cairo_line_to(cr, c.x - 30 + i * 12, c.y + 60);
    }
    setColor(cr, withAlpha(st::kOutline, 0.4));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Leaf-and-drop label.
    circle(cr, c.x, c.y + 2, 18);
    setColor(cr, lighter(st::kMint, 0.1));
    fillOutline(cr, 2);
    cairo_move_to(cr, c.x, c.y + 14);
    cairo_curve_to(cr, c.x - 10, c.y + 2, c.x - 8, c.y - 10, c.x, c.y - 10);
    cairo_curve_to(cr, c.x + 8, c.y - 10, c.x + 10, c.y + 2, c.x, c.y + 14);
    setColor(cr, kSky);
    fillOutline(cr, 1.5);
}

void drawBudCup(cairo_t* cr, Pt c) {
    for (int i = 0; i < 3; ++i) {
        const double x = c.x - 16 + i * 16, top = c.y + 34 + (i % 2) * 8;
        const double lean = (i - 1) * 8;
        cairo_move_to(cr, x, c.y);
        cairo_line_to(cr, x + lean, top);
        setColor(cr, st::kOutline);
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
        setColor(cr, {1, 1, 1});
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        ellipse(cr, x + lean, top + 4, 7, 10);
        setColor(cr, {1, 1, 1});
        fillOutline(cr, 2);
    }
    cairo_move_to(cr, c.x - 40, c.y + 18);
    cairo_line_to(cr, c.x - 32, c.y - 58);
    cairo_line_to(cr, c.x + 32, c.y - 58);
    cairo_line_to(cr, c.x + 40, c.y + 18);
    cairo_close_path(cr);
    linear(cr, {c.x - 40, 0}, {c.x + 40, 0}, {{0, lighter(st::kLilac, 0.3)}, {1, towardOutline(st::kLilac, 0.15)}});
    fillOutline(cr);
    for (int i = 0; i < 3; ++i) {
        circle(cr, c.x - 18 + i * 18, c.y - 22, 6);
        setColor(cr, {1, 1, 1, 0.8});
        cairo_fill(cr);
    }
}

// The face brush's round head, 50 s across its rim, centred on h.
void brushHead(cairo_t* cr, Pt h, double s) {
    circle(cr, h.x, h.y, 50 * s);
    linear(cr, {h.x - 50 * s, h.y}, {h.x + 50 * s, h.y}, {{0, lighter(st::kPink, 0.3)}, {1, towardOutline(st::kPink, 0.15)}});
    fillOutline(cr);
    circle(cr, h.x, h.y, 40 * s);
    radial(cr, h, 40 * s, {{0, {1, 1, 1}}, {1, {1, 0.88, 0.93}}});
    fillOutline(cr, 2);
    for (int ring = 0; ring < 4; ++ring) {
        const int n = ring == 0 ? 1 : ring * 8;
        for (int i = 0; i < n; ++i) {
            const double a = i * 2 * M_PI / n + ring * 0.2;
            circle(cr, h.x + std::cos(a) * ring * 10 * s, h.y + std::sin(a) * ring * 10 * s, 3.4 * s);
        }
    }
    setColor(cr, lighter(st::kPink, 0.2));
    cairo_fill(cr);
    shine(cr, h.x - 22 * s, h.y + 26 * s, 12 * s, 6 * s, 0.8);
}

void brushHandle(cairo_t* cr, Pt a, Pt b, double r) {
    capsule(cr, a, b, r);
    linear(cr, {a.x - r, 0}, {a.x + r, 0}, {{0, lighter(st::kLilac, 0.25)}, {1, towardOutline(st::kLilac, 0.2)}});
    fillOutline(cr);
}

void drawFaceBrush(cairo_t* cr, Pt c, double s) {
    auto P = [&](double x, double y) { return Pt{c.x + x * s, c.y + y * s}; };
    brushHandle(cr, P(28, -68), P(8, -20), 13 * s);
    brushHead(cr, P(0, 24), s);
}

// The face brush in the hand: its round head (radius 40) centred on h, facing her, a short handle
// leaning down and right from it.
void drawHeldFaceBrush(cairo_t* cr, Pt h) {
    brushHandle(cr, {h.x + 30, h.y - 14}, {h.x + 64, h.y - 32}, 11);
    brushHead(cr, h, 0.8);
}

// --- the pages ---

struct IconSize {
    int w, h;
};

// Icon sizes. The boxes of icons 1, 4, 5, 7, 8, 10, 11, 16, 17 and 18 are touch areas, so each
// hint icon stays clear of the grab area of the tool beside it.
constexpr IconSize kIconSize[20] = {
    {0, 0},
    {84, 150},   // 1 pump bottle: x 102..186, left of the soap (from x 200)
    {120, 86},   // 2 soap
    {250, 1060}, // 3 shower: from its hose below the screen up to its head at y 466
    {94, 110},   // 4 cream jar: x 91..185, left of the puff (from x 188)
    {104, 90},   // 5 cream puff
    {250, 1060}, // 6 shower, as 3
    {150, 176},  // 7 steamer
    {290, 70},   // 8 plucker: x 245..535, clear of the steamer and the tweezers
    {236, 132},  // 9 tweezers lying along their grab zone
    {110, 80},   // 10 clay bowl
    {100, 150},  // 11 mask brush
    {230, 110},  // 12 dish under the eye slices
    {72, 72},    // 13 left slice: inside its grab zone (x 367..472, y 257..362)
    {72, 72},    // 14 right slice: inside its grab zone (x 473..578, y 257..362)
    {210, 940},  // 15 shower of page 4
    {76, 130},   // 16 face wash tube: x 135..211, left of the face soap (from x 215)
    {110, 100},  // 17 face soap
    {96, 120},   // 18 cotton bud cup: x 445..541, left of the brush grab zone (from x 553)
    {130, 170},  // 19 face brush
};

// Grip (finger) points of the showers; the handle runs up-left at 30 degrees like the grab zones.
// Page 4: its head at (606, 322), under the counter's edge and right of the dish, inside the box of the
// page's grab zone (x 535..761, y 201..539); steep, so its handle ends left of the page arrow (x 705).
constexpr double kShowerLeanIcon15 = 75 * M_PI / 180;
constexpr Pt kShowerGripIcon15{606 + 205 * 0.2588, 322 - 205 * 0.9659};
// Pages 1 and 2: the shower lies lower, at 45 degrees, its head (at 205 along the handle) below the
// counter's edge (y 378) and clear of her jaw, inside the grab zone's box (x 464..696, y 169..511).
constexpr double kShowerLeanIcon3 = M_PI / 4;
constexpr Pt kShowerGripIcon3{500 + 205 * 0.7071, 318 - 205 * 0.7071};

void writeIcon(Output& out, int n) {
    const Pt c = kIconAt[n];
    Piece p(kIconSize[n].w, kIconSize[n].h, {c});
    cairo_t* cr = p.cr();
    switch (n) {
        case 1: drawPumpBottle(cr, c); break;
        case 2: drawSoap(cr, c, 1.0); break;
        case 3:
        case 6: drawShower(cr, kShowerGripIcon3, {592, -580}, kShowerLeanIcon3); break;
        case 4: drawCreamJar(cr, c); break;
        case 5: drawCreamPuff(cr, c, 0.95); break;
        case 7: drawSteamer(cr, c); break;
        case 8: drawPlucker(cr, {c.x - 130, c.y + 15}, {c.x + 134, c.y - 10}); break;
        case 9: drawTweezers(cr, {548, 248}, {738, 198}, 10); break;
        case 10: drawMaskBowl(cr, c); break;
        case 11: drawMaskBrush(cr, {c.x + 4, c.y - 4}, 0.9); break;
        case 12: drawDish(cr, c); break;
        case 13: drawSlice(cr, c, 34, 0.2); break;
        case 14: drawSlice(cr, c, 34, 1.1); break;
        case 15: drawShower(cr, kShowerGripIcon15, {680, -450}, kShowerLeanIcon15); break;
        case 16: drawFaceWashTube(cr, c); break;
        case 17: drawFaceSoap(cr, {c.x, c.y - 4}, 1.0); break;
        case 18: drawBudCup(cr, {c.x, c.y - 2}); break;
        case 19: drawFaceBrush(cr, {c.x, c.y}, 1.0); break;
    }
    out.save(p, "Brush-" + std::to_string(n) + ".png");
}

void writeDraggedTools(Output& out) {
    // A dragged tool's sprite sits a fixed offset above the finger (the finger at (0, -dy) in its
    // picture). The soap, the cream and the face tools of page 5 work by their boxes, which keep their
    // sizes: each is drawn as low in its box as it goes, nearest the finger where the child feels it.
    {
        // At + (0, 50).
        Piece p(140, 104, {});
        drawSoap(p.cr(), {0, -14}, 1.05);
        out.save(p, "soap_for_moving.png");
    }
    {
        // At + (0, 30).
        Piece p(130, 112, {});
        drawCreamPuff(p.cr(), {0, -14}, 1.0);
        out.save(p, "apply_cream1.png");
    }
    {
        // Centre 440 below and 40 right of the finger. The spray starts 90 left of and 210 above the
        // finger: a small head sits there, its handle leaning up and right over the cap and its hose
        // hanging down the right, so nothing but the head lies on her face and her eyes stay clear.
        Piece p(480, 1600, {});
        drawHeldShower(p.cr(), {-50, 662});
        out.save(p, "Moving-Shower.png");
    }
    {
        // The finger holds it 25 below its centre; its loop is the tip probe's place, (-130, 15), and
        // its handle runs down to the finger, short, so it crosses little of her face.
        Piece p(290, 190, {});
        drawPlucker(p.cr(), {-130, 15}, {14, -78});
        out.save(p, "Pimple-plucker.png");
    }
    // Tips at (-90, 50), where the tip probe goes; they stand up and right from there, over her brow
    // and forehead, never across an eye below the hair they pluck.
    for (auto [gap, name] : {std::pair{34.0, "Open-Tweezer.png"}, std::pair{3.0, "Tweezer.png"}}) {
        Piece p(220, 450, {});
        drawTweezers(p.cr(), {-90, 50}, {-4, 204}, gap);
        out.save(p, name);
    }
    {
        // At + (0, 50), its foam at the finger: the bristles there, a short handle to the right.
        Piece p(150, 196, {});
        drawHeldFaceBrush(p.cr(), {-4, -50});
        out.save(p, "face_brush_.png");
    }
    {
        // At + (0, 50), low in its box, foaming near the finger.
        Piece p(130, 118, {});
        drawFaceSoap(p.cr(), {0, -22}, 1.0);
        out.save(p, "Face_soap_tool.png");
    }
}

// Transparent pictures whose size is the touch area.
void writeZone(Output& out, const std::string& name, int w, int h) {
    Piece p(w, h, {});
    out.save(p, name);
}

}  // namespace

void drawShower(cairo_t* cr, Pt f, Pt hoseEnd, double lean) {
    const Pt u{-std::cos(lean), std::sin(lean)};
    auto along = [&](double t) { return Pt{f.x + u.x * t, f.y + u.y * t}; };
    const Pt bottom = along(-50), top = along(160), head = along(205);
    // Hose, hanging from the handle's foot.
    cairo_move_to(cr, bottom.x, bottom.y);
    cairo_curve_to(cr, bottom.x + 30 - 160 * (std::cos(lean) - 0.5), bottom.y - 120, hoseEnd.x + 10, hoseEnd.y + 360,
                   hoseEnd.x, hoseEnd.y);
    strokeHose(cr, 13);
    // Handle.
    capsule(cr, bottom, top, 16);
    linear(cr, {f.x - 16, f.y}, {f.x + 16, f.y}, {{0, lighter(kSky, 0.5)}, {1, towardOutline(kSky, 0.1)}});
    fillOutline(cr);
    for (double t : {-38.0, 150.0}) {
        const Pt a = along(t - 6), b = along(t + 6);
        capsule(cr, a, b, 17);
        setColor(cr, lighter(kMetal, 0.2));
        fillOutline(cr, 2.5);
    }
    const Pt s0 = along(20), s1 = along(120);
    capsule(cr, {s0.x - 7, s0.y}, {s1.x - 7, s1.y}, 3);
    setColor(cr, {1, 1, 1, 0.8});
    cairo_fill(cr);
    drawShowerHead(cr, head);
}

void writeTools(Output& out) {
    for (int n = 1; n <= 19; ++n) writeIcon(out, n);
    writeDraggedTools(out);

    // "dumy2.png" is 35 x 35:
    //  - the slice grab zones (x 3 at (420, 310) and (526, 310)) become 105 x 105: they cover the
    //    72 x 72 slices at (429, 294) and (512, 296), and at 106 apart they do not overlap, so each
    //    touch picks one slice;
    //  - the return zone (15 by 5 at (450, 150)) becomes 525 x 175, y 62..238: the lower tray,
    //    below the slices (from y 257), so picking a slice never returns it at once;
    //  - the tip probe (x 0.1) becomes 3.5 x 3.5: a point at the tool's tip, smaller than a
    //    pimple (36 x 36) or a stray hair (30 x 36), so it takes what the tip touches.
    writeZone(out, "dumy2.png", 35, 35);
    // "Brush-20dumy.png" at (624, 228), scale 1, must cover the face brush icon 19, 130 x 170 at
    // (630, 200), that is x 565..695 and y 115..285: half widths 624 - 565 = 59 and 695 - 624 = 71,
    // half heights 228 - 115 = 113 and 285 - 228 = 57, so 2 x 71 by 2 x 113. It ends at x 553,
    // right of the cotton bud cup (icon 18, to x 541), whose touch makes the brush hop.
    writeZone(out, "Brush-20dumy.png", 142, 226);

    // The touch areas must keep doing what the comments above say when a picture changes size.
    auto icon = [](int n) { return Box::of(kIconAt[n], kIconSize[n].w, kIconSize[n].h); };
    const Box leftGrab = Box::of({420, 310}, 35, 35, 0.5, 0.5, 3, 3);
    const Box rightGrab = Box::of({526, 310}, 35, 35, 0.5, 0.5, 3, 3);
    const Box ret = Box::of({450, 150}, 35, 35, 0.5, 0.5, 15, 5);
    const Box brushGrab = Box::of({624, 228}, 142, 226);
    if (!leftGrab.covers(icon(13)) || !rightGrab.covers(icon(14)))
        out.fail("an eye slice icon is not inside its grab zone");
    if (leftGrab.meets(rightGrab)) out.fail("the two slice grab zones overlap");
    if (ret.meets(icon(13)) || ret.meets(icon(14))) out.fail("the slice return zone reaches the slices");
    if (!brushGrab.covers(icon(19))) out.fail("the brush grab zone does not cover the face brush icon");
    if (brushGrab.meets(icon(18))) out.fail("the brush grab zone reaches the cotton bud cup");
    if (icon(4).meets(icon(5)) || icon(16).meets(icon(17)))
        out.fail("a hint icon overlaps the tool it points at");
}

}  // namespace spa
