// The two rooms, the thumbnail panels and the Next and Back buttons.
#include <cmath>

#include "studio/Items.h"
#include "studio/Writers.h"

namespace studio {

namespace {

// Draws the two room backgrounds, the two thumbnail panels and the two arrow buttons, and saves
// each under its file name. writeRooms() makes a Piece for each picture, hands its cairo context
// to a painter and saves it. y grows upward, and the rooms use canvas coordinates while panels and
// buttons are drawn around 0, 0. Painters work from back to front, so the order of the blocks
// decides what hides what. The usual step is a path, then a colour or gradient, then a fill or
// stroke that uses both.
void bulb(cairo_t* cr, double x, double y, double r) {
    circle(cr, x, y, r * 2.2);
    radial(cr, {x, y}, r * 2.2, {{0, {1, 0.97, 0.8, 0.6}}, {1, {1, 0.97, 0.8, 0}}});
    cairo_fill(cr);
    circle(cr, x, y, r);
    radial(cr, {x - r * 0.3, y + r * 0.3}, r, {{0, {1, 1, 0.95}}, {1, {1, 0.9, 0.6}}});
    fillOutlineScaled(cr, 2, rgb(200, 150, 90));
}

// x is the middle and y the bottom, so a caller can stand the item on a shelf. The parts are
// fractions of w and h: a perfume 60 high has its body up to 42, its neck to about 49 and its
// stopper centred at 55. Any kind other than 0 or 1 gives a jar.
void bottle(cairo_t* cr, double x, double y, double w, double h, const Rgba& c, int kind) {
    if (kind == 0) {  // perfume
        roundedRect(cr, x - w / 2, y, w, h * 0.7, w * 0.3);
        linear(cr, {x - w / 2, 0}, {x + w / 2, 0}, {{0, withAlpha(lighter(c, 0.3), 0.9)}, {1, withAlpha(c, 0.9)}});
        fillOutlineScaled(cr, 2.4);
        roundedRect(cr, x - w * 0.18, y + h * 0.7, w * 0.36, h * 0.12, 2);
        setColor(cr, st::kGold);
        fillOutlineScaled(cr, 2);
        circle(cr, x, y + h * 0.92, w * 0.2);
        setColor(cr, lighter(c, 0.4));
        fillOutlineScaled(cr, 2);
    } else if (kind == 1) {  // lipstick
        roundedRect(cr, x - w / 2, y, w, h * 0.5, 3);
        setColor(cr, st::kGold);
        fillOutlineScaled(cr, 2.2);
        cairo_move_to(cr, x - w * 0.35, y + h * 0.5);
        cairo_line_to(cr, x - w * 0.35, y + h * 0.85);
        // The right side ends at the full height and the left at 0.85 of it, which makes the
        // slanted tip.
        cairo_line_to(cr, x + w * 0.35, y + h);
        cairo_line_to(cr, x + w * 0.35, y + h * 0.5);
        cairo_close_path(cr);
        setColor(cr, c);
        fillOutlineScaled(cr, 2.2);
    } else {  // jar
        roundedRect(cr, x - w / 2, y, w, h * 0.75, 6);
        linear(cr, {x - w / 2, 0}, {x + w / 2, 0}, {{0, lighter(c, 0.4)}, {1, c}});
        fillOutlineScaled(cr, 2.4);
        // The lid stands out 3 beyond the jar on each side, so the jar takes w + 6 in all.
        roundedRect(cr, x - w / 2 - 3, y + h * 0.75, w + 6, h * 0.25, 5);
        setColor(cr, lighter(c, 0.6));
        fillOutlineScaled(cr, 2.2);
    }
    shine(cr, x - w * 0.2, y + h * 0.4, w * 0.12, h * 0.18, 0.6);
}

void makeupRoom(cairo_t* cr) {
    // Wall: soft pink with lilac stripes.
    cairo_rectangle(cr, 0, 0, 768, 1024);
    linear(cr, {0, 1024}, {0, 0}, {{0, rgb(255, 214, 232)}, {1, rgb(250, 190, 215)}});
    cairo_fill(cr);
    for (int i = 0; i < 13; ++i) {
        cairo_rectangle(cr, i * 64 + 16, 0, 26, 1024);
        setColor(cr, withAlpha(rgb(255, 240, 248), 0.55));
        cairo_fill(cr);
    }
    // The vanity mirror behind the girl, with bulbs round its frame.
    roundedRect(cr, 70, 250, 628, 740, 300);
    linear(cr, {70, 900}, {698, 300}, {{0, rgb(255, 236, 190)}, {1, rgb(230, 180, 110)}});
    fillOutlineScaled(cr, 4);
    roundedRect(cr, 96, 276, 576, 690, 280);
    linear(cr, {96, 960}, {672, 300}, {{0, rgb(220, 240, 255)}, {0.5, rgb(190, 215, 245)}, {1, rgb(215, 205, 250)}});
    fillOutlineScaled(cr, 3);
    for (int i = 0; i < 3; ++i) {  // mirror glints
        cairo_move_to(cr, 150 + i * 40, 880);
        cairo_line_to(cr, 250 + i * 40, 980 - 20);
        setColor(cr, {1, 1, 1, 0.35});
        cairo_set_line_width(cr, 14 - i * 4);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 14; ++i) {
        const double a = M_PI * (0.05 + 0.9 * i / 13.0);
        bulb(cr, 384 - std::cos(a) * 300, 640 + std::sin(a) * 345, 14);
    }
    for (double y : {320.0, 420.0, 520.0}) {
        bulb(cr, 84, y, 12);
        bulb(cr, 684, y, 12);
    }
    // Shelves with cosmetics at both sides, the top ones well under the Next button (70, 855).
    for (int side = 0; side < 2; ++side) {
        const double x0 = side ? 690 : 0, w = 78;
        for (double y : {420.0, 600.0, 760.0}) {
            roundedRect(cr, x0 - 4, y - 12, w + 8, 14, 4);
            linear(cr, {0, y}, {0, y - 12}, {{0, rgb(255, 255, 255)}, {1, rgb(230, 200, 215)}});
            fillOutlineScaled(cr, 2.4);
        }
        const double cx = x0 + w / 2;
        bottle(cr, cx - 16, 422, 22, 60, rgb(190, 150, 240), 0);
        bottle(cr, cx + 18, 422, 16, 46, rgb(230, 60, 110), 1);
        bottle(cr, cx - 10, 602, 34, 40, rgb(140, 220, 200), 2);
        bottle(cr, cx + 22, 602, 14, 40, rgb(255, 120, 160), 1);
        bottle(cr, cx, 762, 26, 52, rgb(255, 170, 200), 0);
    }
    // A garland at the top, tied off short of the thumbnail column's paging arrow (700, 990).
    for (int i = 0; i < 9; ++i) {
        const double x = 20 + i * 66, y = 1000 - 18 * std::sin(M_PI * (i % 3) / 2.0);
        cairo_move_to(cr, x - 18, y + 10);
        cairo_line_to(cr, x + 18, y + 10);
        cairo_line_to(cr, x, y - 22);
        cairo_close_path(cr);
        static const Rgba flag[4] = {st::kPink, st::kLilac, st::kMint, st::kGold};
        setColor(cr, flag[i % 4]);
        fillOutlineScaled(cr, 2);
    }
    cairo_move_to(cr, 0, 1012);
    cairo_curve_to(cr, 200, 998, 420, 996, 600, 1006);
    setColor(cr, st::kOutline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    circle(cr, 602, 1006, 5);
    setColor(cr, st::kGold);
    fillOutlineScaled(cr, 2);
    // The table top the panel rests on.
    cairo_rectangle(cr, 0, 0, 768, 300);
    linear(cr, {0, 300}, {0, 0}, {{0, rgb(255, 250, 252)}, {1, rgb(235, 200, 220)}});
    cairo_fill(cr);
}

// y is the height of the rail and the clothes hang down from it. The seed picks the row of colours
// and lengths. Each garment draws its colour first and its length second, so an extra draw in the
// loop changes all the garments after it.
void rack(cairo_t* cr, double x0, double x1, double y, int seed) {
    capsule(cr, {x0, y}, {x1, y}, 5);
    setColor(cr, rgb(230, 200, 120));
    fillOutlineScaled(cr, 2.4);
    Rng rng(seed);
    static const Rgba c[6] = {st::kPink, st::kLilac, st::kMint, st::kGold, rgb(250, 150, 120), rgb(140, 190, 250)};
    // The margins keep garments off the rail ends: from 150 to 300 they hang at 174, 208, 242 and
    // 276. The hems are 36 wide and the step is 34, so neighbours overlap slightly.
    for (double x = x0 + 24; x < x1 - 10; x += 34) {
        // The cast drops the fraction, so a draw of 4.7 picks colour 4.
        const Rgba col = c[int(rng.range(0, 6))];
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y - 14);
        setColor(cr, st::kOutline);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        const double len = rng.range(120, 190);
        cairo_move_to(cr, x - 12, y - 14);
        cairo_line_to(cr, x + 12, y - 14);
        cairo_line_to(cr, x + 18, y - len);
        cairo_line_to(cr, x - 18, y - len);
        cairo_close_path(cr);
        linear(cr, {x - 18, 0}, {x + 18, 0}, {{0, towardOutline(col, 0.1)}, {0.5, lighter(col, 0.2)}, {1, towardOutline(col, 0.15)}});
        fillOutlineScaled(cr, 2);
    }
}

void dressRoom(cairo_t* cr) {
    // Wallpaper with little hearts.
    cairo_rectangle(cr, 0, 0, 768, 1024);
    linear(cr, {0, 1024}, {0, 200}, {{0, rgb(236, 222, 255)}, {1, rgb(255, 225, 240)}});
    cairo_fill(cr);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 14; ++c) {
            heartPath(cr, c * 60 + (r % 2) * 30, 230 + r * 44, 7);
            setColor(cr, withAlpha(rgb(255, 255, 255), 0.55));
            cairo_fill(cr);
        }
    // Clothes racks at the back, left and right of the girl.
    rack(cr, 150, 300, 760, 3);
    rack(cr, 450, 620, 760, 9);
    // A tall mirror behind the girl.
    roundedRect(cr, 250, 392, 240, 568, 120);
    linear(cr, {250, 960}, {490, 392}, {{0, rgb(255, 236, 190)}, {1, rgb(230, 180, 110)}});
    fillOutlineScaled(cr, 4);
    // An arched alcove, softly lit, so the girl stands out against it.
    roundedRect(cr, 266, 406, 208, 538, 104);
    linear(cr, {370, 940}, {370, 406}, {{0, rgb(255, 248, 252)}, {1, rgb(255, 205, 228)}});
    fillOutlineScaled(cr, 3);
    for (int i = 0; i < 7; ++i) sparkle(cr, 290 + (i * 53) % 170, 420 + (i * 97) % 480, 6 + i % 3 * 2, {1, 1, 1, 0.9});
    // Curtains at the top.
    for (int side = 0; side < 2; ++side) {
        const double sg = side ? -1 : 1, x = side ? 768 : 0;
        // Narrow at the top: the menu bar's discs (pink home, orange back) lie on the pale wall there.
        const double wTop = 104;
        cairo_move_to(cr, x, 1024);
        cairo_line_to(cr, x + sg * wTop, 1024);
        cairo_curve_to(cr, x + sg * wTop, 900, x + sg * 70, 820, x + sg * 40, 560);
        cairo_line_to(cr, x, 560);
        cairo_close_path(cr);
        linear(cr, {x, 0}, {x + sg * wTop, 0}, {{0, rgb(200, 70, 130)}, {1, rgb(240, 120, 170)}});
        fillOutlineScaled(cr, 3);
        for (int i = 1; i < 4; ++i) {
            cairo_move_to(cr, x + sg * i * 25, 1024);
            cairo_curve_to(cr, x + sg * i * 24, 900, x + sg * i * 16, 760, x + sg * (10 + i * 8), 570);
            setColor(cr, withAlpha(rgb(150, 40, 90), 0.4));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        // The tieback: a gold cord pinching the curtain, knotted at its edge with a tassel. Only on the right:
        // the left curtain lies under the category column, and a cord there peeks out between its tiles.
        if (side == 0) continue;
        // A rope sagging round the curtain from the wall to the knot, twisted, not a straight rod.
        const double kx = x + sg * 46, ky = 695;
        cairo_move_to(cr, x + 4, 712);
        cairo_curve_to(cr, x - 14, 692, kx + 16, 686, kx, ky);
        setColor(cr, towardOutline(st::kGold, 0.6));
        cairo_set_line_width(cr, 10);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        setColor(cr, st::kGold);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        for (double t = 0.15; t < 0.9; t += 0.14) {
            // the twist's marks, along the rope's curve
            const double u = 1 - t;
            const double px = u * u * u * (x + 4) + 3 * u * u * t * (x - 14) + 3 * u * t * t * (kx + 16) + t * t * t * kx;
            const double py = u * u * u * 712 + 3 * u * u * t * 692 + 3 * u * t * t * 686 + t * t * t * ky;
            cairo_move_to(cr, px - 2, py - 3);
            cairo_line_to(cr, px + 2, py + 3);
        }
        setColor(cr, withAlpha(darker(st::kGold, 0.35), 0.8));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_move_to(cr, kx - 5, ky - 6);
        cairo_line_to(cr, kx + 5, ky - 6);
        cairo_curve_to(cr, kx + 9, ky - 20, kx + 10, ky - 30, kx + 9, ky - 36);
        cairo_line_to(cr, kx - 9, ky - 36);
        cairo_curve_to(cr, kx - 10, ky - 30, kx - 9, ky - 20, kx - 5, ky - 6);
        cairo_close_path(cr);
        linear(cr, {kx, ky}, {kx, ky - 36}, {{0, st::kGold}, {1, darker(st::kGold, 0.15)}});
        fillOutlineScaled(cr, 2.4);
        for (double dx : {-4.0, 0.0, 4.0}) {
            cairo_move_to(cr, kx + dx * 0.6, ky - 12);
            cairo_line_to(cr, kx + dx * 1.4, ky - 33);
        }
        setColor(cr, withAlpha(darker(st::kGold, 0.35), 0.7));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        circle(cr, kx, ky, 8.5);
        setColor(cr, lighter(st::kGold, 0.15));
        fillOutlineScaled(cr, 2.4);
    }
    for (int i = 0; i < 11; ++i) {  // valance scallops
        circle(cr, 35 + i * 70, 1024, 40);
        setColor(cr, rgb(230, 100, 160));
        fillOutlineScaled(cr, 3);
    }
    // Floor and a round rug under the girl, where her child-size body stands.
    const double floorY = 396, rugY = 342;
    cairo_rectangle(cr, 0, 0, 768, floorY);
    linear(cr, {0, floorY}, {0, 0}, {{0, rgb(240, 200, 160)}, {1, rgb(210, 160, 120)}});
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        cairo_move_to(cr, i * 96, floorY);
        cairo_line_to(cr, i * 96 - 60, 0);
        setColor(cr, withAlpha(rgb(170, 120, 90), 0.5));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    for (double y : {floorY - 90, floorY - 200}) {  // board ends
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 768, y);
        setColor(cr, withAlpha(rgb(170, 120, 90), 0.25));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 0, floorY - 4, 768, 10);
    setColor(cr, rgb(255, 248, 240));
    fillOutlineScaled(cr, 2);
    // A wide rug, and on it the round stage she stands on.
    ellipse(cr, 372, rugY - 70, 250, 52);
    setColor(cr, rgb(255, 190, 215));
    fillOutlineScaled(cr, 3);
    ellipse(cr, 372, rugY - 70, 226, 42);
    setColor(cr, withAlpha(rgb(255, 255, 255), 0.5));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    const double stageRx = 168, stageRy = 38, stageH = 64;
    cairo_move_to(cr, 372 - stageRx, rugY);
    cairo_line_to(cr, 372 - stageRx, rugY - stageH);
    cairo_curve_to(cr, 372 - stageRx, rugY - stageH - stageRy * 1.33, 372 + stageRx, rugY - stageH - stageRy * 1.33,
                   372 + stageRx, rugY - stageH);
    cairo_line_to(cr, 372 + stageRx, rugY);
    cairo_close_path(cr);
    linear(cr, {372 - stageRx, 0}, {372 + stageRx, 0},
           {{0, rgb(226, 120, 170)}, {0.45, rgb(250, 160, 200)}, {1, rgb(214, 104, 158)}});
    fillOutlineScaled(cr, 3);
    for (double f : {0.3, 0.62}) {  // gold bands round the stage
        const double y = rugY - stageH * f;
        cairo_move_to(cr, 372 - stageRx, y);
        cairo_curve_to(cr, 372 - stageRx, y - stageRy * 1.33, 372 + stageRx, y - stageRy * 1.33, 372 + stageRx, y);
        setColor(cr, st::kGold);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    ellipse(cr, 372, rugY, stageRx, stageRy);
    linear(cr, {0, rugY + stageRy}, {0, rugY - stageRy}, {{0, rgb(255, 236, 245)}, {1, rgb(255, 200, 225)}});
    fillOutlineScaled(cr, 3);
    ellipse(cr, 372, rugY, stageRx - 18, stageRy - 8);
    setColor(cr, withAlpha(rgb(255, 255, 255), 0.7));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // A hat box and a shopping bag on the floor, below the columns, so the front of the room is hers too.
    {
        const double x = 228, y = 38, w = 60, h = 62;
        cairo_move_to(cr, x - w, y + h);
        cairo_line_to(cr, x - w, y);
        cairo_curve_to(cr, x - w, y - 22, x + w, y - 22, x + w, y);
        cairo_line_to(cr, x + w, y + h);
        cairo_close_path(cr);
        linear(cr, {x - w, 0}, {x + w, 0}, {{0, rgb(150, 200, 245)}, {0.45, rgb(190, 225, 255)}, {1, rgb(120, 175, 230)}});
        fillOutlineScaled(cr, 3);
        for (int i = 0; i < 5; ++i) {
            circle(cr, x - 40 + i * 20, y + 24 + (i % 2) * 14, 5);
            setColor(cr, withAlpha(rgb(255, 255, 255), 0.7));
            cairo_fill(cr);
        }
        ellipse(cr, x, y + h + 2, w + 6, 17);
        linear(cr, {0, y + h + 19}, {0, y + h - 15}, {{0, rgb(255, 190, 215)}, {1, rgb(236, 130, 175)}});
        fillOutlineScaled(cr, 3);
        capsule(cr, {x - 6, y + h - 2}, {x - 6, y - 14}, 5);
        setColor(cr, st::kPink);
        fillOutlineScaled(cr, 2);
        for (double sg : {-1.0, 1.0}) {
            cairo_move_to(cr, x - 6, y + h + 6);
            cairo_curve_to(cr, x - 6 + sg * 10, y + h + 30, x - 6 + sg * 30, y + h + 26, x - 6 + sg * 26, y + h + 8);
            cairo_curve_to(cr, x - 6 + sg * 22, y + h - 4, x - 6 + sg * 8, y + h, x - 6, y + h + 6);
            setColor(cr, st::kPink);
            fillOutlineScaled(cr, 2.4);
        }
        circle(cr, x - 6, y + h + 6, 5);
        setColor(cr, lighter(st::kPink, 0.3));
        fillOutlineScaled(cr, 2);
    }
    {
        // Low and small below the thumbnail column (from y 138), clear of its foot.
        const double x = 690, y = 14, w = 34, h = 56;
        for (double sg : {-1.0, 1.0}) {
            cairo_move_to(cr, x + sg * 20, y + h);
            cairo_curve_to(cr, x + sg * 20, y + h + 24, x + sg * 4, y + h + 24, x + sg * 4, y + h);
            assetgen::strokeRound(cr, 7);
            assetgen::strokeRound(cr, 3.5, st::kGold);
            cairo_new_path(cr);
        }
        cairo_move_to(cr, x - w, y + h);
        cairo_line_to(cr, x + w, y + h);
        cairo_line_to(cr, x + w + 6, y);
        cairo_line_to(cr, x - w - 6, y);
        cairo_close_path(cr);
        linear(cr, {x - w, 0}, {x + w, 0}, {{0, rgb(190, 120, 230)}, {0.45, rgb(215, 160, 245)}, {1, rgb(165, 95, 210)}});
        fillOutlineScaled(cr, 3);
        heartPath(cr, x, y + 31, 12);
        setColor(cr, rgb(255, 240, 250));
        fillOutlineScaled(cr, 2);
    }
    // The category column scrolls (its view ends at y 115): its tiles stand on a lilac panel, as the items'
    // column does, that runs down into a pocket there, the tops of more tiles peeking out of it, so a child
    // sees there are more tiles than show.
    {
        const double x0 = 8, x1 = 140, top = 114, bottom = 40, front = 92;
        const Rgba edge = towardOutline(st::kLilac, 0.45);
        roundedRect(cr, x0 + 2, front - 10, x1 - x0 - 10, 1040 - front, 22);
        linear(cr, {x0, 0}, {x1, 0}, {{0, lighter(st::kLilac, 0.55)}, {1, lighter(st::kLilac, 0.3)}});
        fillOutlineScaled(cr, 3, edge);
        roundedRect(cr, x0 + 9, front + 8, x1 - x0 - 24, 1040 - front, 16);
        setColor(cr, withAlpha(rgb(255, 255, 255), 0.7));
        cairo_set_line_width(cr, 3);
        cairo_set_dash(cr, (const double[]){10, 8}, 2, 0);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        roundedRect(cr, x0, bottom, x1 - x0, top - bottom, 16);
        setColor(cr, rgb(170, 140, 215));
        fillOutlineScaled(cr, 3, edge);
        static const Rgba cards[2] = {rgb(255, 190, 150), rgb(150, 215, 190)};
        for (int i = 0; i < 2; ++i) {
            const double inset = 14 + i * 8, y = top - 4 - i * 9;
            roundedRect(cr, x0 + inset, front - 20, x1 - x0 - 2 * inset, y - front + 20, 14);
            setColor(cr, cards[i]);
            fillOutlineScaled(cr, 2.4, towardOutline(cards[i], 0.5));
        }
        roundedRect(cr, x0 - 2, bottom, x1 - x0 + 4, front - bottom, 16);
        linear(cr, {0, front}, {0, bottom}, {{0, rgb(214, 190, 250)}, {1, rgb(190, 160, 236)}});
        fillOutlineScaled(cr, 3, edge);
        for (int i = 0; i < 5; ++i) sparkle(cr, x0 + 26 + i * 21, bottom + 24 + (i % 2) * 10, 4, {1, 1, 1, 0.8});
    }
    // Spotlight on the girl.
    ellipse(cr, 372, 580, 250, 400);
    radial(cr, {372, 600}, 400, {{0, {1, 1, 1, 0.35}}, {1, {1, 1, 1, 0}}});
    cairo_fill(cr);
}

// The box hangs a few points past the screen's right edge: the panel is drawn short of the box's
// right side (by `inset`) so its outline shows there too, and `lift` short of its bottom where
// something below would be crowded.
void thumbPanel(cairo_t* cr, double w, double h, const Rgba& c, double inset, double lift = 0) {
    roundedRect(cr, -w / 2 + 3, -h / 2 + 3 + lift, w - 6 - inset, h - 6 - lift, 34);
    linear(cr, {-w / 2, 0}, {w / 2, 0}, {{0, withAlpha(lighter(c, 0.55), 0.95)}, {1, withAlpha(lighter(c, 0.3), 0.95)}});
    fillOutlineScaled(cr, 5, towardOutline(c, 0.45));
    roundedRect(cr, -w / 2 + 14, -h / 2 + 14 + lift, w - 28 - inset, h - 28 - lift, 26);
    setColor(cr, withAlpha(rgb(255, 255, 255), 0.7));
    cairo_set_line_width(cr, 3);
    cairo_set_dash(cr, (const double[]){10, 8}, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    for (double y : {-h / 2 + 24 + lift, h / 2 - 24}) sparkle(cr, -inset / 2, y, 9, {1, 1, 1, 0.9});
}

// The wardrobe's column: the makeup panel's shape, with a round tab standing out of its left side
// under each paging arrow's place (the page-up arrow near its top, the page-down arrow at its foot), so
// the arrows sit on the column. Drawn in the panel's own units (the scene shows it at 0.9 round
// kWardrobePanelAt); the box is wider than the column by the tabs, and hangs past the screen's right edge.
constexpr Pt kWardrobePanelAt{695, 464};
constexpr double kWardrobePanelScale = 0.9;
constexpr Pt kPageArrowsAt[2] = {{570, 710}, {570, 150}};  // up, down
constexpr int kWardrobePanelW = 372, kWardrobePanelH = 776;

void wardrobePanel(cairo_t* cr) {
    const Rgba c = st::kLilac;
    const double w = 170, h = 760, inset = 9, lift = 18, tabR = 35;  // its right outline clear of the screen edge
    const double x0 = -w / 2 + 3, x1 = w / 2 - 3 - inset, y0 = -h / 2 + 3 + lift, y1 = h / 2 - 3;
    Pt tab[2];
    for (int i = 0; i < 2; ++i)
        tab[i] = {(kPageArrowsAt[i].x - kWardrobePanelAt.x) / kWardrobePanelScale,
                  (kPageArrowsAt[i].y - kWardrobePanelAt.y) / kWardrobePanelScale};
    // One outline: the column and, joined to it by a neck as tall as the tab, each tab's disc.
    auto shape = [&](double grow) {
        cairo_new_path(cr);
        roundedRect(cr, x0 - grow, y0 - grow, x1 - x0 + 2 * grow, y1 - y0 + 2 * grow, 34 + grow);
        for (const Pt t : tab) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, t.x, t.y, tabR + grow, 0, 2 * M_PI);
            const double top = std::min(t.y + tabR * 0.8, y1 - 30), bottom = std::max(t.y - tabR * 0.8, y0 + 4);
            cairo_rectangle(cr, t.x, bottom - grow, x0 + 30 - t.x, top - bottom + 2 * grow);
        }
    };
    const Rgba edge = towardOutline(c, 0.45);
    shape(2.5);
    setColor(cr, edge);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
    shape(-2.5);
    linear(cr, {-w / 2, 0}, {w / 2, 0}, {{0, lighter(c, 0.55)}, {1, lighter(c, 0.3)}});
    cairo_fill(cr);
    // Each tab a shallow cup the arrow rests in, with a faint chevron that shows when that page has no
    // arrow (the first has no way up, the last none down).
    for (int i = 0; i < 2; ++i) {
        const Pt t = tab[i];
        circle(cr, t.x, t.y - 1.5, tabR - 9);
        setColor(cr, withAlpha(towardOutline(c, 0.15), 0.55));
        cairo_fill(cr);
        const double d = i ? -1 : 1;
        cairo_move_to(cr, t.x - 10, t.y - d * 5);
        cairo_line_to(cr, t.x, t.y + d * 6);
        cairo_line_to(cr, t.x + 10, t.y - d * 5);
        setColor(cr, withAlpha(rgb(255, 255, 255), 0.8));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    roundedRect(cr, x0 + 11, y0 + 11, x1 - x0 - 22, y1 - y0 - 22, 26);
    setColor(cr, withAlpha(rgb(255, 255, 255), 0.7));
    cairo_set_line_width(cr, 3);
    cairo_set_dash(cr, (const double[]){10, 8}, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    for (double y : {y0 + 21, y1 - 21}) sparkle(cr, (x0 + x1) / 2, y, 9, {1, 1, 1, 0.9});
}

void arrowButton(cairo_t* cr, double r, const Rgba& c, bool right) {
    // A white ring inside the dark edge over its darker base, as on the menu bar's discs: the arrow reads
    // whole over a flag, a shelf or a curtain.
    circle(cr, 0, -3, r);
    setColor(cr, towardOutline(c, 0.4));
    cairo_fill(cr);
    circle(cr, 0, 0, r);
    setColor(cr, rgb(255, 255, 255));
    fillOutlineScaled(cr, 2.4);
    circle(cr, 0, 0, r * 0.8);
    radial(cr, {-r * 0.3, r * 0.35}, r * 1.1, {{0, lighter(c, 0.5)}, {0.6, c}, {1, towardOutline(c, 0.2)}});
    cairo_fill_preserve(cr);
    setColor(cr, towardOutline(c, 0.45));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // A fat arrow filling its disc: it still reads on the dress-up back arrow, drawn at two thirds.
    const double s = right ? 1 : -1;
    cairo_move_to(cr, -s * r * 0.6, r * 0.27);
    cairo_line_to(cr, -s * r * 0.04, r * 0.27);
    cairo_line_to(cr, -s * r * 0.04, r * 0.6);
    cairo_line_to(cr, s * r * 0.68, 0);
    cairo_line_to(cr, -s * r * 0.04, -r * 0.6);
    cairo_line_to(cr, -s * r * 0.04, -r * 0.27);
    cairo_line_to(cr, -s * r * 0.6, -r * 0.27);
    cairo_close_path(cr);
    setColor(cr, rgb(255, 255, 255));
    // Outlined in the ink of every other button's glyph, its corners soft.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillOutlineScaled(cr, 2.4);
    shine(cr, -r * 0.3, r * 0.5, r * 0.3, r * 0.14, 0.7);
}

}  // namespace

void writeRooms(Output& out) {
    {
        Piece p(768, 1024, {{384, 512}});
        makeupRoom(p.cr());
        out.save(p, "Makeup_backgroundI-pad.png");
    }
    {
        Piece p(768, 1024, {{384, 512}});
        dressRoom(p.cr());
        out.save(p, "Dress-up_I-pad.png");
    }
    {
        // 160 wide: at scale 0.9 it is 144 across, so at x 899 it starts at 827, fully off screen.
        Piece p(160, 760, {{0, 0}});
        thumbPanel(p.cr(), 160, 760, st::kPink, 4);
        out.save(p, "Thumb-Panel_makeup.png");
    }
    {
        Piece p(kWardrobePanelW, kWardrobePanelH, {{0, 0}});
        wardrobePanel(p.cr());
        out.save(p, "Thumb-Panel.png");
    }
    // The arrows' discs sit inside their boxes (written with a wider margin, so the boxes keep their
    // size): the dress-up back arrow, 54 points from the settings disc, stays clear of it.
    constexpr double kArrowR = 20.5;
    {
        Piece p(84, 84, {{0, 0}});
        arrowButton(p.cr(), kArrowR, rgb(120, 210, 120), true);
        out.save(p, "Next-button.png");
    }
    {
        Piece p(84, 84, {{0, 0}});
        arrowButton(p.cr(), kArrowR, rgb(255, 170, 70), false);
        out.save(p, "Back-button.png");
    }
}

}  // namespace studio
