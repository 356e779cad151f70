// The spa room behind the girl and the tool panel in front of her.
#include <cmath>

#include "spa/Spa.h"

namespace spa {

namespace {

constexpr Rgba kFrame{1.0, 0.98, 0.95};
constexpr Rgba kLeaf{0.36, 0.72, 0.45};

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    assetgen::roundedRect(cr, x, y, w, h, r);
}

// Traces the window outline: straight sides up from y 430, then a half circle about (kMidX, 680).
// y grows upward here, so running the angle down from pi to 0 passes over the top. The inset
// narrows the sides and the crown but leaves the foot at 430: inset 0 spans x 60..704 up to y
// 1002, inset 18 spans x 78..686 up to y 984.
void archPath(cairo_t* cr, double inset) {
    const double r = 322 - inset;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kMidX - r, 430);
    cairo_line_to(cr, kMidX - r, 680);
    cairo_arc_negative(cr, kMidX, 680, r, M_PI, 0);
    cairo_line_to(cr, kMidX + r, 430);
    cairo_close_path(cr);
}

// All four shapes go into one path and are filled once, so the slightly transparent white stays
// even where they overlap.
void cloud(cairo_t* cr, double x, double y, double s) {
    circle(cr, x, y, 22 * s);
    circle(cr, x + 26 * s, y + 10 * s, 28 * s);
    circle(cr, x + 56 * s, y, 22 * s);
    ellipse(cr, x + 28 * s, y - 8 * s, 46 * s, 14 * s);
    setColor(cr, {1, 1, 1, 0.95});
    cairo_fill(cr);
}

// Half the width on screen is three quarters of wid, because the curves only lean towards their
// control points: wid 9 bulges 6.75 to each side.
void leaf(cairo_t* cr, Pt base, double ang, double len, double wid, const Rgba& c) {
    cairo_save(cr);
    cairo_translate(cr, base.x, base.y);
    cairo_rotate(cr, ang);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, wid, len * 0.7, wid, len, 0);
    cairo_curve_to(cr, len * 0.7, -wid, len * 0.3, -wid, 0, 0);
    cairo_close_path(cr);
    // Cairo keeps the path across a restore, so the turned leaf stays in place while the gradient
    // below is given in unturned coordinates, from the base to the tip found with cos and sin.
    cairo_restore(cr);
    linear(cr, base, {base.x + std::cos(ang) * len, base.y + std::sin(ang) * len},
           {{0, towardOutline(c, 0.2)}, {1, lighter(c, 0.25)}});
    fillOutline(cr, 2);
}

// (x, y) is the centre of the round end; the body reaches 1.6 r to the left and is drawn first so
// that the end covers its edge.
void towelRoll(cairo_t* cr, double x, double y, double r, const Rgba& c) {
    roundedRect(cr, x - r * 1.6, y - r, r * 1.6, r * 2, 6);
    setColor(cr, c);
    fillOutline(cr, 2.2);
    circle(cr, x, y, r);
    setColor(cr, lighter(c, 0.25));
    fillOutline(cr, 2.2);
    cairo_new_sub_path(cr);
    // Stopping at 5.5 radians, short of a full turn, leaves a gap that makes the ring read as a
    // rolled edge.
    cairo_arc(cr, x, y, r * 0.55, 0, 5.5);
    setColor(cr, withAlpha(towardOutline(c, 0.3), 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// y is the foot and h the height of the wax. The flame's centre sits 12 above the wax with a half
// height of 13, so it dips 1 into the top and leaves no gap.
void candle(cairo_t* cr, double x, double y, double h) {
    roundedRect(cr, x - 13, y, 26, h, 5);
    linear(cr, {x - 13, 0}, {x + 13, 0}, {{0, st::kCream}, {1, mix(st::kCream, st::kPink, 0.3)}});
    fillOutline(cr, 2);
    ellipse(cr, x, y + h + 12, 7, 13);
    radial(cr, {x, y + h + 8}, 14, {{0, {1, 1, 0.8}}, {0.6, st::kGold}, {1, {1, 0.6, 0.3}}});
    cairo_fill(cr);
    circle(cr, x, y + h + 12, 30);
    // The glow fades to zero alpha exactly at the circle's radius, so no rim shows.
    radial(cr, {x, y + h + 12}, 30, {{0, {1, 0.9, 0.5, 0.35}}, {1, {1, 0.9, 0.5, 0}}});
    cairo_fill(cr);
}

void writeBackground(Output& out) {
    Piece p(768, 1024, {{384, 512}});
    cairo_t* cr = p.cr();
    // Striped wallpaper.
    cairo_rectangle(cr, 0, 0, 768, 1024);
    linear(cr, {0, 1024}, {0, 300}, {{0, {0.93, 0.82, 0.96}}, {1, {1.0, 0.90, 0.88}}});
    cairo_fill(cr);
    for (int i = 0; i < 17; i += 2) {
        cairo_rectangle(cr, i * 48, 0, 24, 1024);
        setColor(cr, {1, 1, 1, 0.18});
        cairo_fill(cr);
    }
    // Tiled lower wall.
    cairo_rectangle(cr, 0, 0, 768, 420);
    setColor(cr, {0.78, 0.93, 0.90});
    cairo_fill(cr);
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 13; ++col) {
            // Odd rows shift by half the 60 step. Tiles are 4 smaller than their step both ways,
            // so the wall colour shows through as joints.
            roundedRect(cr, col * 60 + (row % 2) * 30 - 28, row * 48 + 4, 56, 44, 8);
            setColor(cr, row % 2 ? Rgba{0.84, 0.96, 0.93} : Rgba{0.80, 0.94, 0.92});
            cairo_fill(cr);
        }
    // Arched window with sky and bamboo behind the girl.
    archPath(cr, 18);
    linear(cr, {0, 1000}, {0, 430}, {{0, {0.62, 0.82, 0.98}}, {1, {0.90, 0.97, 1.0}}});
    cairo_fill(cr);
    cairo_save(cr);
    // The fill used up the path, so it is traced again for the clip. The clip is needed because
    // the hills span the full width and some clouds and stalks pass the arch.
    archPath(cr, 18);
    cairo_clip(cr);
    cloud(cr, 90, 860, 1.0);
    cloud(cr, 560, 930, 0.8);
    cloud(cr, 600, 760, 0.6);
    cloud(cr, 120, 700, 0.55);
    // Far hills and bamboo.
    cairo_move_to(cr, 0, 430);
    cairo_curve_to(cr, 150, 560, 260, 520, 382, 500);
    cairo_curve_to(cr, 520, 480, 620, 580, 768, 520);
    cairo_line_to(cr, 768, 430);
    cairo_close_path(cr);
    setColor(cr, {0.62, 0.86, 0.66});
    cairo_fill(cr);
    // Segments of 76 at steps of 80 leave a gap of 4 at each joint. The clip trims the stalks to
    // the arch: the one at x 86 ends near y 749, although its segments go on to 906.
    for (double x : {86.0, 120.0, 640.0, 676.0}) {
        for (int k = 0; k < 6; ++k) {
            roundedRect(cr, x - 7, 430 + k * 80, 14, 76, 5);
            setColor(cr, {0.45, 0.74, 0.45});
            fillOutline(cr, 1.5, {0.30, 0.52, 0.32});
        }
        for (int k = 1; k < 6; ++k) {
            const double y = 430 + k * 80;
            // Leaves on the left stalks point up and right, those on the right stalks up and left,
            // so both sides lean into the window.
            leaf(cr, {x, y}, (x < 382 ? 0.5 : 2.6) + k * 0.1, 46, 9, kLeaf);
        }
    }
    cairo_restore(cr);
    // Window frame and cross bars.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    archPath(cr, 0);
    archPath(cr, 18);
    setColor(cr, kFrame);
    cairo_fill_preserve(cr);
    setColor(cr, st::kOutline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Back to winding, or shapes built from overlapping parts, such as the flower petals below,
    // would get holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Sill.
    roundedRect(cr, 30, 408, 708, 34, 10);
    linear(cr, {0, 442}, {0, 408}, {{0, kFrame}, {1, {0.92, 0.86, 0.86}}});
    fillOutline(cr, 2.5);
    // Towels and candles on the sill (left), a flower pot (right).
    towelRoll(cr, 150, 470, 26, st::kPink);
    // The first roll tops out at 470 + 26 = 496 and this one starts at 522 - 24 = 498, so it rests
    // on it.
    towelRoll(cr, 150, 522, 24, st::kMint);
    towelRoll(cr, 100, 470, 24, st::kLilac);
    candle(cr, 54, 442, 46);
    roundedRect(cr, 640, 442, 74, 62, 14);
    linear(cr, {640, 0}, {714, 0}, {{0, {0.98, 0.70, 0.55}}, {1, {0.90, 0.55, 0.45}}});
    fillOutline(cr, 2.5);
    // The angles run from 1.0 to 2.12, a fan about straight up (1.57), with lengths alternating
    // between 70 and 54.
    for (int i = 0; i < 5; ++i) leaf(cr, {677, 500}, 1.0 + i * 0.28, 70 - (i % 2) * 16, 14, kLeaf);
    for (Pt f : {Pt{650, 586}, Pt{700, 575}, Pt{676, 612}}) {
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5;
            ellipse(cr, f.x + std::cos(a) * 10, f.y + std::sin(a) * 10, 10, 10);
        }
        setColor(cr, {1, 0.75, 0.88});
        fillOutline(cr, 1.5);
        circle(cr, f.x, f.y, 5);
        setColor(cr, st::kGold);
        cairo_fill(cr);
    }
    // Fairy lights along the top.
    cairo_move_to(cr, 0, 1000);
    cairo_curve_to(cr, 200, 940, 560, 940, 768, 1000);
    setColor(cr, withAlpha(st::kOutline, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const Rgba bulbs[] = {st::kPink, st::kGold, st::kMint, st::kLilac};
    for (int i = 0; i < 12; ++i) {
        // Evaluates the same Bezier curve as the string above, so its control points must change
        // in both places. The first point's x is 0 and drops out. Halfway along, the string is at
        // (381, 955), its lowest point.
        const double t = (i + 0.5) / 12, u = 1 - t;
        const double x = 3 * u * u * t * 200 + 3 * u * t * t * 560 + t * t * t * 768;
        const double y = u * u * u * 1000 + 3 * u * u * t * 940 + 3 * u * t * t * 940 + t * t * t * 1000;
        circle(cr, x, y - 10, 16);
        radial(cr, {x, y - 10}, 16, {{0, withAlpha(bulbs[i % 4], 0.6)}, {1, withAlpha(bulbs[i % 4], 0)}});
        cairo_fill(cr);
        ellipse(cr, x, y - 10, 6, 8);
        setColor(cr, bulbs[i % 4]);
        fillOutline(cr, 1.5);
    }
    // Floating bubbles.
    Rng rng(21);
    for (int i = 0; i < 18; ++i) {
        // Keeps the bubbles to the sides, clear of the girl. Each bubble takes four values in a
        // fixed order (side, x, y, radius), so an extra draw would change all later bubbles.
        const double x = rng.next() < 0.5 ? rng.range(10, 150) : rng.range(610, 760);
        const double y = rng.range(560, 930), r = rng.range(8, 20);
        circle(cr, x, y, r);
        radial(cr, {x, y}, r, {{0, {1, 1, 1, 0.1}}, {0.85, {1, 1, 1, 0.35}}, {1, {0.8, 0.9, 1, 0.7}}});
        cairo_fill(cr);
        circle(cr, x - r * 0.35, y + r * 0.35, r * 0.2);
        setColor(cr, {1, 1, 1, 0.8});
        cairo_fill(cr);
    }
    out.save(p, "Spa_view_I-pad.png");
}

void writePanel(Output& out) {
    // Shown 1 by 1.3 at (385, 185): on screen it reaches from y -16 to 386. The makeup studio shows it
    // 1 by 1.2 at (385, 130), its ledge from y 283 to 315: the tiles stay below it, but for the mascara's,
    // whose place (y 261) puts it in front of the ledge.
    constexpr double kUp = 15.6;  // the ledge's lift above a 285-row panel, in the spa's points
    Piece p(772, 309, {kPanelAt, 0.5, 0.5, 1, 1.3});
    cairo_t* cr = p.cr();
    cairo_translate(cr, 0, kUp);
    roundedRect(cr, -1, -4 - 2 * kUp, 772, 352 + 2 * kUp, 26);
    linear(cr, {0, 352}, {0, 0}, {{0, {0.99, 0.80, 0.89}}, {1, {0.90, 0.62, 0.80}}});
    fillOutline(cr);
    // Inset tray.
    roundedRect(cr, 14, 14 - 2 * kUp, 742, 312 + 2 * kUp, 22);
    linear(cr, {0, 326}, {0, 14}, {{0, {1.0, 0.90, 0.95}}, {1, {0.97, 0.78, 0.89}}});
    cairo_fill_preserve(cr);
    setColor(cr, withAlpha(st::kOutline, 0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A soft dotted towel over the tray, so the space round the tools reads as cloth, not as a blank.
    cairo_save(cr);
    roundedRect(cr, 16, 16 - 2 * kUp, 738, 308 + 2 * kUp, 21);
    cairo_clip(cr);
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 22; ++col) {
            const double x = 18 + col * 36 + (row % 2) * 18, y = 80 + row * 22;
            ellipse(cr, x, y, 4.2, 4.2 / 1.3);
            setColor(cr, {1, 1, 1, 0.55});
            cairo_fill(cr);
        }
    cairo_restore(cr);
    // Lace under the ledge and a row of hearts and dots along the foot, for a playful front.
    for (int i = 0; i < 40; ++i) {
        circle(cr, 8 + i * 19.6, 333, 10);
        setColor(cr, {1, 1, 1, 0.75});
        cairo_fill(cr);
        circle(cr, 8 + i * 19.6, 331, 3);
        setColor(cr, {0.97, 0.78, 0.89});
        cairo_fill(cr);
    }
    // The tray's foot: a striped, scalloped skirt under a white lip, so the band below the tools reads as
    // the cabinet they stand on, with nothing on it that looks like a handle to pull.
    roundedRect(cr, 16, 84, 738, 7, 3.5);
    setColor(cr, {1, 1, 1, 0.9});
    cairo_fill_preserve(cr);
    setColor(cr, withAlpha(st::kOutline, 0.3));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_save(cr);
    roundedRect(cr, 34, 6, 702, 70, 16);
    cairo_clip_preserve(cr);
    linear(cr, {0, 76}, {0, 6}, {{0, {0.97, 0.76, 0.87}}, {1, {0.93, 0.67, 0.82}}});
    cairo_fill(cr);
    for (int i = 0; i < 24; ++i) {
        cairo_rectangle(cr, 34 + i * 30, 0, 15, 80);
        setColor(cr, {1, 1, 1, 0.3});
        cairo_fill(cr);
    }
    // Scallops hanging from the lip.
    for (int i = 0; i < 24; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 49 + i * 30, 76, 15, M_PI, 2 * M_PI);
        cairo_close_path(cr);
    }
    setColor(cr, {1, 0.93, 0.97});
    cairo_fill(cr);
    cairo_restore(cr);
    roundedRect(cr, 34, 6, 702, 70, 16);
    setColor(cr, withAlpha(st::kOutline, 0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Rounded marble ledge along the top.
    roundedRect(cr, -1, 336, 772, 34, 16);
    linear(cr, {0, 370}, {0, 336}, {{0, {1, 1, 1}}, {1, {0.90, 0.86, 0.92}}});
    fillOutline(cr);
    roundedRect(cr, 30, 357, 700, 5, 2.5);
    setColor(cr, {1, 1, 1, 0.9});
    cairo_fill(cr);
    out.save(p, "Panel.png");
}

}  // namespace

void writeRoom(Output& out) {
    writeBackground(out);
    writePanel(out);
}

}  // namespace spa
