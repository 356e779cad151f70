#include "frontend/Art.h"

#include "frontend/Paint.h"
#include "frontend/Picture.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace frontend {
namespace st = assetgen::style;

namespace {

// Changing a font changes the word widths. fancyWord and paintTile measure their text and shrink
// it to fit, but the other captions are drawn at fixed sizes and could outgrow their ribbons or
// buttons.
const char* kTitleFont = "URW Bookman";
const char* kLabelFont = "URW Gothic";

const Rgba kRose = rgb(232, 84, 140);
const Rgba kMagenta = rgb(196, 60, 160);
const Rgba kPlum = rgb(128, 52, 128);
const Rgba kAqua = rgb(72, 196, 200);
const Rgba kLeaf = rgb(96, 186, 96);
const Rgba kWhite{1, 1, 1, 1};

// A bold word with white rim and gradient fill, sized to fit maxWidth.
void fancyWord(cairo_t* cr, const char* family, bool italic, double size, double maxWidth, const std::string& text,
               double cx, double baseline, const Rgba& top, const Rgba& bottom, double rim) {
    // Width grows in proportion to size, so one measurement is enough. A word 525 wide at size 100
    // with room for 420 is set at size 80; a word that already fits is not enlarged.
    const double w = textWidth(cr, family, true, italic, size, text);
    if (w > maxWidth) size *= maxWidth / w;
    // drop shadow
    cairo_new_path(cr);
    textPath(cr, family, true, italic, size, text, cx + 3, baseline + 5);
    strokeRound(cr, rim + 6, withAlpha(kPlum, 0.35));
    // Fills with the translucent plum that strokeRound left as the source, so the shadow's letters
    // are solid and not just outlined.
    cairo_fill(cr);
    cairo_new_path(cr);
    textPath(cr, family, true, italic, size, text, cx, baseline);
    // Strokes are centred on the letter edge, so the wider dark one goes first and the white one
    // covers its middle. With rim 9 the widths are 14 and 9, which shows 4.5 pixels of white and
    // then 2.5 of outline outside the letters; the gradient fill hides the inner halves.
    strokeRound(cr, rim + 5, st::kOutline);
    strokeRound(cr, rim, kWhite);
    fillLinear(cr, {cx, baseline - size * 0.8}, top, {cx, baseline + size * 0.1}, bottom);
    cairo_new_path(cr);
    // shine across the upper half of the letters
    cairo_save(cr);
    // The letters become the clip, so the band lights just their upper part, from 0.8 to 0.46 of
    // the size above the baseline. A clip can't be widened again except by restoring, hence the
    // save around it.
    textPath(cr, family, true, italic, size, text, cx, baseline);
    cairo_clip(cr);
    cairo_rectangle(cr, cx - maxWidth, baseline - size * 0.8, maxWidth * 2, size * 0.34);
    setColor(cr, {1, 1, 1, 0.28});
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
}

void ribbon(cairo_t* cr, double x0, double x1, double y, double h, const Rgba& c) {
    // folded tails
    for (int side : {-1, 1}) {
        // side mirrors the tail about its end of the band. For x1 = 165 it runs from 145 to 209
        // with the notch at 193. The inner 20 pixels lie under the band, which is painted
        // afterwards.
        const double ex = side < 0 ? x0 : x1;
        cairo_new_path(cr);
        cairo_move_to(cr, ex - side * 20, y + 10);
        cairo_line_to(cr, ex + side * 44, y + 10);
        cairo_line_to(cr, ex + side * 28, y + h / 2 + 10);
        cairo_line_to(cr, ex + side * 44, y + h + 10);
        cairo_line_to(cr, ex - side * 20, y + h + 10);
        cairo_close_path(cr);
        fillSolid(cr, darker(c, 0.22));
        outline(cr, 3);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y);
    // Both long edges bow upwards by the same amount, so the band keeps its height h. Control
    // points 14 above the ends lift the middle by three quarters of that, 10.5 pixels.
    cairo_curve_to(cr, (x0 + x1) / 2 - 60, y - 14, (x0 + x1) / 2 + 60, y - 14, x1, y);
    cairo_line_to(cr, x1, y + h);
    cairo_curve_to(cr, (x0 + x1) / 2 + 60, y + h - 14, (x0 + x1) / 2 - 60, y + h - 14, x0, y + h);
    cairo_close_path(cr);
    fillLinear(cr, {0, y - 10}, lighter(c, 0.3), {0, y + h}, darker(c, 0.08));
    outline(cr, 3);
    cairo_new_path(cr);
}

void sparkleField(cairo_t* cr, double x0, double y0, double x1, double y1, int n, unsigned seed, double rMax,
                  double alpha) {
    unsigned v = seed;
    auto rnd = [&v]() {
        // Relies on unsigned arithmetic wrapping round. The state starts at the seed, so the same
        // seed gives the same field.
        v = v * 1664525u + 1013904223u;
        // Drops the low 8 bits and keeps 24, so with a 32-bit unsigned the result is at least 0
        // and below 1.
        return (v >> 8) / double(1 << 24);
    };
    for (int i = 0; i < n; ++i) {
        // The order of these draws is part of the result: adding or moving a call to rnd changes
        // the later positions, sizes and kinds. With rMax 14 the radius lies between 4.9 and 14.
        const double x = x0 + rnd() * (x1 - x0), y = y0 + rnd() * (y1 - y0), r = rMax * (0.35 + 0.65 * rnd());
        // rnd stays below 1, so the kind is 0, 1 or 2, for a sparkle, a heart or a dot.
        const int kind = int(rnd() * 3);
        if (kind == 0) {
            sparkle(cr, x, y, r, {1, 1, 1, alpha});
        } else if (kind == 1) {
            cairo_new_path(cr);
            heart(cr, x, y, r * 0.9);
            setColor(cr, {1, 1, 1, alpha * 0.7});
            cairo_fill(cr);
        } else {
            cairo_new_path(cr);
            cairo_arc(cr, x, y, r * 0.3, 0, 2 * M_PI);
            setColor(cr, {1, 1, 1, alpha * 0.8});
            cairo_fill(cr);
        }
    }
}

void stripes(cairo_t* cr, double x0, double x1, double y0, double y1, double width, const Rgba& c) {
    // Bars and gaps are equally wide: a width of 36 puts bars at 0, 72, 144 and so on. They form
    // one path with a single fill, and the last bar may run past x1.
    for (double x = x0; x < x1; x += width * 2) {
        cairo_rectangle(cr, x, y0, width, y1 - y0);
    }
    setColor(cr, c);
    cairo_fill(cr);
}

// Scalloped valance across the top of a room.
void valance(cairo_t* cr, double y, const Rgba& c, const Rgba& trim) {
    cairo_new_path(cr);
    // Starts 10 pixels outside the canvas so the outline along the top and the sides is not seen.
    cairo_move_to(cr, -10, -10);
    cairo_line_to(cr, kCanvasW + 10, -10);
    cairo_line_to(cr, kCanvasW + 10, y);
    const int n = 8;
    const double w = (kCanvasW + 20) / n;
    for (int i = n - 1; i >= 0; --i) {
        // The outline has come down the right-hand side, so the scallops are added from right to
        // left. Eight of them share 788 pixels, 98.5 apiece.
        const double xr = -10 + (i + 1) * w, xl = -10 + i * w;
        // With both control points 44 below y the curve hangs down by three quarters of that, 33
        // pixels. The beads painted next, centred at y + 38, therefore straddle the lowest part of
        // the scallops.
        cairo_curve_to(cr, xr - w * 0.1, y + 44, xl + w * 0.1, y + 44, xl, y);
    }
    cairo_close_path(cr);
    fillLinear(cr, {0, 0}, lighter(c, 0.15), {0, y + 40}, darker(c, 0.12));
    outline(cr, 3);
    cairo_new_path(cr);
    for (int i = 0; i < n; ++i) {
        const double xm = -10 + (i + 0.5) * w;
        // The path must be empty here, since cairo_arc would draw a line from any current point to
        // its start; that is why the loop ends by clearing it.
        cairo_arc(cr, xm, y + 38, 9, 0, 2 * M_PI);
        fillLinear(cr, {xm, y + 28}, lighter(trim, 0.4), {xm, y + 48}, trim);
        outline(cr, 2);
        cairo_new_path(cr);
    }
    cairo_rectangle(cr, -10, y - 22, kCanvasW + 20, 12);
    fillLinear(cr, {0, y - 22}, lighter(trim, 0.4), {0, y - 10}, trim);
    outline(cr, 2);
    cairo_new_path(cr);
}

void curtain(cairo_t* cr, int side, double bottom, const Rgba& c) {
    // side -1: the left edge; the drape hangs inwards from it
    const double x = side < 0 ? 0 : kCanvasW;
    side = -side;
    cairo_new_path(cr);
    cairo_move_to(cr, x - side * 10, 0);
    cairo_line_to(cr, x + side * 120, 0);
    cairo_curve_to(cr, x + side * 110, bottom * 0.35, x + side * 40, bottom * 0.55, x + side * 54, bottom * 0.62);
    cairo_curve_to(cr, x + side * 90, bottom * 0.8, x + side * 60, bottom, x + side * 70, bottom);
    cairo_line_to(cr, x - side * 10, bottom);
    cairo_close_path(cr);
    fillLinear(cr, {x, 0}, c, {x + side * 120, 0}, darker(c, 0.2));
    outline(cr, 3);
    cairo_new_path(cr);
    for (int i = 1; i <= 2; ++i) {
        smoothOpen(cr, {{x + side * 30.0 * i, 20}, {x + side * 26.0 * i, bottom * 0.4}, {x + side * 20.0 * i, bottom * 0.58}});
        strokeRound(cr, 2.5, withAlpha(darker(c, 0.3), 0.6));
        cairo_new_path(cr);
    }
    // tie-back: a gold cord round the drape's waist, knotted at its edge, with a tassel
    const double ty = bottom * 0.61, kx = x + side * 60;
    cairo_new_path(cr);
    cairo_move_to(cr, x - side * 10, ty - 6);
    cairo_curve_to(cr, x + side * 20, ty - 2, x + side * 40, ty - 2, kx, ty - 5);
    cairo_line_to(cr, kx, ty + 6);
    cairo_curve_to(cr, x + side * 40, ty + 9, x + side * 20, ty + 9, x - side * 10, ty + 6);
    cairo_close_path(cr);
    fillLinear(cr, {x, ty - 6}, lighter(st::kGold, 0.4), {x, ty + 6}, darker(st::kGold, 0.1));
    outline(cr, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, kx - 6, ty + 4);
    cairo_line_to(cr, kx + 6, ty + 4);
    cairo_curve_to(cr, kx + 10, ty + 20, kx + 11, ty + 32, kx + 10, ty + 40);
    cairo_line_to(cr, kx - 10, ty + 40);
    cairo_curve_to(cr, kx - 11, ty + 32, kx - 10, ty + 20, kx - 6, ty + 4);
    cairo_close_path(cr);
    fillLinear(cr, {kx, ty}, st::kGold, {kx, ty + 40}, darker(st::kGold, 0.15));
    outline(cr, 2.5);
    cairo_new_path(cr);
    cairo_arc(cr, kx, ty, 9, 0, 2 * M_PI);
    fillLinear(cr, {kx, ty - 9}, lighter(st::kGold, 0.45), {kx, ty + 9}, st::kGold);
    outline(cr, 2.5);
    cairo_new_path(cr);
}

// A lipstick standing on `base`, its case's left edge at x; 26 x 80 at scale 1.
void lipstick(cairo_t* cr, double x, double base, double s) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, base - 44 * s, 26 * s, 44 * s);
    fillLinear(cr, {x, 0}, lighter(st::kGold, 0.4), {x + 26 * s, 0}, darker(st::kGold, 0.2));
    outline(cr, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, x + 4 * s, base - 44 * s);
    cairo_line_to(cr, x + 4 * s, base - 70 * s);
    cairo_line_to(cr, x + 22 * s, base - 80 * s);
    cairo_line_to(cr, x + 22 * s, base - 44 * s);
    cairo_close_path(cr);
    fillSolid(cr, kRose);
    outline(cr, 2.5);
    cairo_new_path(cr);
}

void perfume(cairo_t* cr, double cx, double base, double s, const Rgba& c) {
    cairo_new_path(cr);
    // The parts stack upwards from base, so the bottle stands on whatever surface has that y. The
    // body is 70 * s high, the cap sits from 70 to 86 and the ball is centred at 98, about 111 * s
    // in total. Outline widths are not scaled by s.
    assetgen::roundedRect(cr, cx - 30 * s, base - 70 * s, 60 * s, 70 * s, 16 * s);
    fillLinear(cr, {cx, base - 70 * s}, withAlpha(lighter(c, 0.5), 0.95), {cx, base}, withAlpha(c, 0.95));
    outline(cr, 2.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - 10 * s, base - 86 * s, 20 * s, 16 * s);
    fillSolid(cr, st::kGold);
    outline(cr, 2.5);
    cairo_new_path(cr);
    openEllipse(cr, cx, base - 98 * s, 15 * s, 13 * s);
    // The gradient's centre lies up and to the left of the ball's, which puts the lightest spot
    // there and makes the ball look round.
    fillRadial(cr, {cx - 4 * s, base - 102 * s}, 16 * s, lighter(kRose, 0.5), kRose);
    outline(cr, 2.5);
    cairo_new_path(cr);
    gloss(cr, cx - 10 * s, base - 50 * s, 7 * s, 16 * s, 0.7);
}

void assetgen_rounded(cairo_t* cr, double x, double y, double w, double h, double r) {
    assetgen::roundedRect(cr, x, y, w, h, r);
}

}  // namespace

// ---------------------------------------------------------------- logo

void drawLogo(cairo_t* cr, double cx, double cy, double s) {
    // From here on the coordinates are relative to the logo's centre, and line widths grow with s
    // as well. The matching restore at the end gives the caller its matrix back.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    // the logo box is 480 x 210 centred on the origin
    ribbon(cr, -165, 165, 20, 66, st::kLilac);
    // Painted after the ribbon so the letters can overlap its upper edge. The word may be 420 wide
    // at most, which keeps it inside the 480 wide box.
    fancyWord(cr, kTitleFont, true, 100, 420, "Velvet", -4, 6, rgb(255, 150, 200), kMagenta, 9);
    cairo_new_path(cr);
    // The baseline at 74 keeps the word on the ribbon, which spans y 20 to 86.
    textPath(cr, kLabelFont, true, false, 54, "PARLOR", 0, 74);
    strokeRound(cr, 8, st::kOutline);
    fillLinear(cr, {0, 34}, kWhite, {0, 74}, rgb(255, 232, 246));
    cairo_new_path(cr);
    // crown over the first letter
    cairo_save(cr);
    cairo_translate(cr, -168, -78);
    // A negative angle turns anticlockwise because y points down, so the crown leans to the left
    // by about 17 degrees.
    cairo_rotate(cr, -0.3);
    cairo_new_path(cr);
    cairo_move_to(cr, -30, 14);
    cairo_line_to(cr, -34, -14);
    cairo_line_to(cr, -16, 0);
    cairo_line_to(cr, 0, -22);
    cairo_line_to(cr, 16, 0);
    cairo_line_to(cr, 34, -14);
    cairo_line_to(cr, 30, 14);
    cairo_close_path(cr);
    fillLinear(cr, {0, -22}, lighter(st::kGold, 0.5), {0, 14}, darker(st::kGold, 0.1));
    outline(cr, 3);
    cairo_new_path(cr);
    for (double x : {-34.0, 0.0, 34.0}) {
        // The balls sit 2 pixels above the crown's points, whose tips are at -22 in the middle and
        // -14 at the sides.
        cairo_arc(cr, x, x == 0 ? -24 : -16, 5, 0, 2 * M_PI);
        fillSolid(cr, kRose);
        outline(cr, 2);
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    // The crown's own move and tilt were undone just before, so these positions are again measured
    // from the logo's centre.
    sparkle(cr, 196, -66, 16, kWhite);
    sparkle(cr, 214, -30, 8, kWhite);
    sparkle(cr, -206, 30, 10, kWhite);
    cairo_new_path(cr);
    heart(cr, 200, 48, 22);
    fillLinear(cr, {200, 30}, lighter(kRose, 0.4), {200, 60}, kRose);
    outline(cr, 2.5);
    cairo_new_path(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------- title background

void paintTitleBackground(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kCanvasW, kCanvasH);
    fillLinear(cr, {0, 0}, rgb(252, 214, 232), {0, kCanvasH}, rgb(236, 196, 238));
    cairo_new_path(cr);
    stripes(cr, 0, kCanvasW, 0, kCanvasH, 36, {1, 1, 1, 0.22});
    // small hearts on the darker stripes
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 11; ++col) {
            const double x = 54 + col * 72, y = 120 + row * 64 + (col % 2) * 32;
            cairo_new_path(cr);
            heart(cr, x, y, 10);
            setColor(cr, withAlpha(kRose, 0.16));
            cairo_fill(cr);
        }
    // wainscot below the dado rail
    cairo_rectangle(cr, 0, 820, kCanvasW, 204);
    fillLinear(cr, {0, 820}, rgb(246, 170, 206), {0, 1024}, rgb(222, 130, 184));
    cairo_new_path(cr);
    // a plain wainscot with one soft trim line: panels would show their edges behind the shelf
    cairo_move_to(cr, 0, 846);
    cairo_line_to(cr, kCanvasW, 846);
    strokeRound(cr, 3, withAlpha(kWhite, 0.45));
    cairo_new_path(cr);
    cairo_rectangle(cr, -5, 808, kCanvasW + 10, 18);
    fillLinear(cr, {0, 808}, kWhite, {0, 826}, rgb(240, 200, 220));
    outline(cr, 2.5);
    cairo_new_path(cr);

    // vanity mirror with bulbs behind the girl: a tall oval that stays inside the right edge
    const double mx = 588, my = 612, mrx = 148, mry = 236;
    auto oval = [&](double grow) {
        cairo_save(cr);
        cairo_translate(cr, mx, my);
        cairo_scale(cr, (mrx + grow) / (mry + grow), 1);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, mry + grow, 0, 2 * M_PI);
        cairo_restore(cr);
    };
    cairo_new_path(cr);
    oval(20);
    setColor(cr, st::kGold);
    cairo_fill_preserve(cr);
    outline(cr, 3);
    cairo_new_path(cr);
    oval(0);
    setColor(cr, rgb(214, 234, 250));
    cairo_fill_preserve(cr);
    outline(cr, 3);
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {  // glass glints
        cairo_move_to(cr, mx - 110 + i * 34, my - 40 - i * 36);
        cairo_line_to(cr, mx - 60 + i * 34, my - 130 - i * 36);
        strokeRound(cr, 10 - i * 3, {1, 1, 1, 0.75});
        cairo_new_path(cr);
    }
    for (int i = 0; i < 16; ++i) {
        const double a = -M_PI + i * (2 * M_PI / 16);
        const double bx = mx + (mrx + 10) * std::cos(a), by = my + (mry + 10) * std::sin(a);
        cairo_arc(cr, bx, by, 8.5, 0, 2 * M_PI);
        setColor(cr, rgb(255, 246, 210));
        cairo_fill_preserve(cr);
        outline(cr, 2);
        cairo_new_path(cr);
    }

    curtain(cr, -1, 640, rgb(214, 92, 156));
    curtain(cr, 1, 420, rgb(214, 92, 156));
    valance(cr, 86, rgb(200, 70, 140), st::kGold);

    assetgen::girl::drawBust(cr, kTitleGirl, assetgen::girl::Eyes::Open);
    // a wall shelf at the left with perfume and lipstick
    cairo_new_path(cr);
    cairo_rectangle(cr, -10, 930, 330, 20);
    fillLinear(cr, {0, 930}, rgb(255, 236, 246), {0, 950}, rgb(230, 170, 205));
    outline(cr, 3);
    cairo_new_path(cr);
    for (double x : {40.0, 270.0}) {
        cairo_move_to(cr, x, 950);
        cairo_line_to(cr, x + 20, 950);
        cairo_line_to(cr, x + 10, 985);
        cairo_close_path(cr);
        fillSolid(cr, rgb(230, 170, 205));
        outline(cr, 2.5);
        cairo_new_path(cr);
    }
    perfume(cr, 80, 930, 1.0, st::kLilac);
    perfume(cr, 152, 930, 0.7, st::kMint);
    lipstick(cr, 206, 930, 1.0);
    openEllipse(cr, 270, 916, 26, 14);
    fillLinear(cr, {270, 902}, rgb(255, 250, 220), {270, 930}, st::kGold);
    outline(cr, 2.5);
    cairo_new_path(cr);
    openEllipse(cr, 270, 910, 18, 7);
    fillSolid(cr, rgb(255, 160, 190));
    cairo_new_path(cr);

    sparkleField(cr, 0, 120, 330, 800, 26, 7, 14, 0.75);
}

// ---------------------------------------------------------------- splash

namespace {
void softShadowDisc(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r + 10, 0, 2 * M_PI);
    assetgen::radial(cr, {cx, cy}, r + 10, {{0, {0.45, 0.15, 0.40, 0.25}}, {(r - 6) / (r + 10), {0.45, 0.15, 0.40, 0.22}}, {1, {0.45, 0.15, 0.40, 0}}});
    cairo_fill(cr);
}
}  // namespace

void paintSplash(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kCanvasW, kCanvasH);
    fillRadial(cr, {384, 420}, 760, rgb(255, 236, 246), rgb(206, 120, 206));
    cairo_new_path(cr);
    // soft sunburst behind her head
    for (int i = 0; i < 18; ++i) {
        const double a0 = i * 2 * M_PI / 18, a1 = a0 + M_PI / 18;
        cairo_move_to(cr, 384, 470);
        cairo_line_to(cr, 384 + 1200 * std::cos(a0), 470 + 1200 * std::sin(a0));
        cairo_line_to(cr, 384 + 1200 * std::cos(a1), 470 + 1200 * std::sin(a1));
        cairo_close_path(cr);
    }
    setColor(cr, {1, 1, 1, 0.16});
    cairo_fill(cr);
    sparkleField(cr, 0, 0, kCanvasW, 900, 60, 21, 18, 0.85);

    // She sits in a round portrait frame above the play button: the frame, not a cloud, ends her bust, and
    // the button rests on the clouds below it, clear of her.
    const Pt fc{384, 500};
    const double fr = 246;
    softShadowDisc(cr, fc.x, fc.y + 14, fr + 16);
    cairo_new_path(cr);
    cairo_arc(cr, fc.x, fc.y, fr + 16, 0, 2 * M_PI);
    fillSolid(cr, kWhite);
    outline(cr, 4);
    cairo_new_path(cr);
    cairo_arc(cr, fc.x, fc.y, fr, 0, 2 * M_PI);
    fillSolid(cr, rgb(255, 226, 240));
    cairo_save(cr);
    cairo_clip(cr);
    // a soft sky of lighter rings and a few stars behind her
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, fc.x, fc.y - 30, fr * (0.9 - i * 0.22), 0, 2 * M_PI);
        fillSolid(cr, withAlpha(kWhite, 0.28));
    }
    cairo_new_path(cr);
    sparkleField(cr, fc.x - fr, fc.y - fr, fc.x + fr, fc.y + fr, 14, 5, 12, 0.9);
    assetgen::girl::drawBust(cr, {{384, 470}, 0.8}, assetgen::girl::Eyes::Open);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, fc.x, fc.y, fr, 0, 2 * M_PI);
    strokeRound(cr, 4, st::kOutline);
    cairo_new_path(cr);
    // pink beads round the frame
    for (int i = 0; i < 28; ++i) {
        const double a = i * 2 * M_PI / 28;
        cairo_new_path(cr);
        cairo_arc(cr, fc.x + (fr + 8) * std::cos(a), fc.y + (fr + 8) * std::sin(a), 4.2, 0, 2 * M_PI);
        fillSolid(cr, i % 2 ? st::kPink : st::kLilac);
    }
    cairo_new_path(cr);

    // Clouds along the bottom (the play button sits on them), then a pinker bank of puffs in front. Each
    // bank is outlined like everything else: its ink, stroked under the fill, shows only round its edge.
    struct Puff {
        double x, y, r;
    };
    auto bank = [&](std::initializer_list<Puff> puffs, bool toTheFoot, double ink, double inkAlpha, Pt top,
                    const Rgba& topColour, const Rgba& footColour) {
        for (int pass = 0; pass < 2; ++pass) {
            cairo_new_path(cr);
            for (const Puff& c : puffs) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, c.x, c.y, c.r, 0, 2 * M_PI);
            }
            if (toTheFoot) cairo_rectangle(cr, -10, 940, kCanvasW + 20, 100);
            if (pass == 0) strokeRound(cr, ink, withAlpha(st::kOutline, inkAlpha));
        }
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        fillLinear(cr, top, topColour, {0, 1024}, footColour);
        cairo_new_path(cr);
    };
    bank({{30, 930, 80}, {150, 915, 75}, {270, 935, 80}, {400, 920, 70}, {520, 930, 80}, {640, 912, 78},
          {760, 930, 80}, {100, 1010, 100}, {400, 1010, 120}, {700, 1010, 100}, {300, 880, 66}, {470, 884, 70}},
         true, 5, 0.55, {0, 740}, kWhite, rgb(250, 220, 240));
    bank({{-20, 1030, 70}, {110, 1016, 62}, {250, 1034, 66}, {520, 1034, 66}, {660, 1016, 62}, {790, 1030, 70}},
         false, 4, 0.3, {0, 950}, rgb(255, 238, 248), rgb(246, 206, 232));
    // Little hearts and stars scattered on the clouds.
    const double dots[][3] = {{60, 960, 0}, {170, 1000, 1}, {300, 972, 0}, {505, 990, 1}, {610, 966, 0}, {715, 998, 1}};
    for (const auto& d : dots) {
        if (d[2] > 0) {
            heart(cr, d[0], d[1], 14);
            fillSolid(cr, {1.0, 0.62, 0.80, 0.75});
        } else {
            sparkle(cr, d[0], d[1], 11, {0.86, 0.62, 0.95, 0.85});
        }
        cairo_new_path(cr);
    }
    drawLogo(cr, 384, 150, 1.3);
}

// ---------------------------------------------------------------- activity select background

void paintLevelBackground(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kCanvasW, kCanvasH);
    fillLinear3(cr, {0, 0}, rgb(190, 236, 232), rgb(222, 214, 248), {0, kCanvasH}, rgb(250, 206, 232));
    cairo_new_path(cr);
    // diamond lattice
    for (double d = -kCanvasH; d < kCanvasW + kCanvasH; d += 64) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + kCanvasH, kCanvasH);
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d - kCanvasH, kCanvasH);
    }
    strokeRound(cr, 2, {1, 1, 1, 0.35});
    cairo_new_path(cr);
    for (double y = 32; y < kCanvasH; y += 64)
        for (double x = 0; x < kCanvasW + 32; x += 64) {
            const double ox = (int(y / 64) % 2) ? 32 : 0;
            sparkle(cr, x + ox, y, 6, {1, 1, 1, 0.55});
        }
    // soft glows where the four tiles come to rest
    const double spots[][2] = {{200, 1024 - 659}, {565, 1024 - 659}, {200, 1024 - 290}, {565, 1024 - 290}};
    for (const auto& s : spots) {
        cairo_new_path(cr);
        openEllipse(cr, s[0], s[1] + 10, 200, 200);
        fillRadial(cr, {s[0], s[1] + 10}, 200, {1, 1, 1, 0.55}, {1, 1, 1, 0});
        cairo_new_path(cr);
    }
    valance(cr, 30, rgb(150, 110, 210), st::kGold);
    // header ribbon beside the back button
    ribbon(cr, 250, 700, 82, 70, kRose);
    cairo_new_path(cr);
    textPath(cr, kLabelFont, true, false, 40, "Choose an Activity", 475, 132);
    strokeRound(cr, 7, st::kOutline);
    fillLinear(cr, {0, 100}, kWhite, {0, 132}, rgb(255, 232, 246));
    cairo_new_path(cr);
    // a low shelf under the tiles with a few things of the four activities on it
    cairo_new_path(cr);
    assetgen_rounded(cr, 30, 962, kCanvasW - 60, 16, 8);
    fillSolid(cr, rgb(255, 236, 246));
    outline(cr, 2.5);
    cairo_new_path(cr);
    perfume(cr, 80, 962, 0.5, st::kLilac);
    perfume(cr, 126, 962, 0.38, st::kMint);
    lipstick(cr, 160, 962, 0.68);
    // three hearts standing in the middle
    for (int i = -1; i <= 1; ++i) {
        const double size = i == 0 ? 40 : 30;
        heart(cr, 384 + i * 46, 961 - 0.45 * size, size);
        fillSolid(cr, i == 0 ? kRose : rgb(255, 170, 206));
        outline(cr, 2.5);
        cairo_new_path(cr);
    }
    // a nail polish and a round compact
    assetgen_rounded(cr, 592, 930, 26, 32, 8);
    fillSolid(cr, rgb(120, 196, 255));
    outline(cr, 2.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, 598, 914, 14, 16);
    fillSolid(cr, st::kGold);
    outline(cr, 2.5);
    cairo_new_path(cr);
    openEllipse(cr, 668, 950, 30, 12);
    fillSolid(cr, st::kGold);
    outline(cr, 2.5);
    cairo_new_path(cr);
    openEllipse(cr, 668, 946, 20, 6);
    fillSolid(cr, rgb(255, 160, 190));
    cairo_new_path(cr);
    // a floor strip
    cairo_rectangle(cr, -10, 990, kCanvasW + 20, 40);
    fillLinear(cr, {0, 990}, rgb(236, 160, 206), {0, 1024}, rgb(200, 110, 170));
    outline(cr, 2.5);
    cairo_new_path(cr);
    for (double x = 0; x < kCanvasW; x += 48) {
        heart(cr, x + 24, 1008, 12);
        setColor(cr, {1, 1, 1, 0.5});
        cairo_fill(cr);
    }
}

// ---------------------------------------------------------------- buttons

namespace {

void playTriangle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.45, cy - r * 0.62);
    cairo_line_to(cr, cx + r * 0.7, cy);
    cairo_line_to(cr, cx - r * 0.45, cy + r * 0.62);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Dark stroke, narrower white stroke, then white fill: the white grows 0.06 r past the path
    // and leaves 0.05 r of outline round it. Another order would bury the outline or the white.
    strokeRound(cr, r * 0.22, st::kOutline);
    strokeRound(cr, r * 0.12, kWhite);
    fillSolid(cr, kWhite);
    cairo_new_path(cr);
}

void pill(cairo_t* cr, double x, double y, double w, double h, const Rgba& body, const Rgba& rim) {
    cairo_new_path(cr);
    // A corner radius of half the height turns the ends into half circles.
    assetgen_rounded(cr, x, y, w, h, h / 2);
    fillLinear(cr, {0, y}, lighter(rim, 0.4), {0, y + h}, darker(rim, 0.15));
    outline(cr, 3);
    cairo_new_path(cr);
    // The inset of 8 applies to the corner radius too, which keeps the coloured rim equally wide
    // round the ends. h must be more than 16 for the inner shape to exist.
    assetgen_rounded(cr, x + 8, y + 8, w - 16, h - 16, (h - 16) / 2);
    fillLinear(cr, {0, y + 8}, lighter(body, 0.45), {0, y + h - 8}, darker(body, 0.05));
    cairo_new_path(cr);
    gloss(cr, x + w / 2, y + h * 0.3, w * 0.4, h * 0.18, 0.6);
}

void speaker(cairo_t* cr, double cx, double cy, double r, bool on) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.62, cy - r * 0.22);
    cairo_line_to(cr, cx - r * 0.34, cy - r * 0.22);
    cairo_line_to(cr, cx + r * 0.02, cy - r * 0.56);
    cairo_line_to(cr, cx + r * 0.02, cy + r * 0.56);
    cairo_line_to(cr, cx - r * 0.34, cy + r * 0.22);
    cairo_line_to(cr, cx - r * 0.62, cy + r * 0.22);
    cairo_close_path(cr);
    // The body is stroked before it is filled, so the fill hides the inner half of the dark line.
    // The thin white stroke afterwards pushes the body's edge slightly outwards.
    strokeRound(cr, r * 0.2, st::kOutline);
    fillSolid(cr, kWhite);
    strokeRound(cr, r * 0.06, kWhite);
    cairo_new_path(cr);
    if (on) {
        for (int i = 1; i <= 2; ++i) {
            cairo_new_path(cr);
            // Two sound waves open to the right, at radii 0.48 r and 0.72 r, about 49 degrees to
            // either side. The second one's dark stroke begins at 0.59 r and so clears the first
            // one's white, which ends at 0.54 r.
            cairo_arc(cr, cx + r * 0.02, cy, r * (0.24 + 0.24 * i), -0.85, 0.85);
            strokeRound(cr, r * 0.26, st::kOutline);
            strokeRound(cr, r * 0.12, kWhite);
        }
    } else {
        const double x0 = cx + r * 0.22, x1 = cx + r * 0.66, y0 = cy - r * 0.24, y1 = cy + r * 0.24;
        cairo_new_path(cr);
        // Both bars of the cross share one path. The dark stroke is therefore finished for both
        // before the red goes on, and no outline cuts through the red at the crossing.
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_move_to(cr, x1, y0);
        cairo_line_to(cr, x0, y1);
        strokeRound(cr, r * 0.28, st::kOutline);
        strokeRound(cr, r * 0.14, rgb(255, 90, 110));
    }
    cairo_new_path(cr);
}

void gear(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * M_PI / (teeth * 4);
        // Four points make up a tooth, two on the outer radius and two on the inner: i = 0 and 1
        // lie at r, 2 and 3 at 0.76 r. The 32 points are 11.25 degrees apart.
        const double rr = (i % 4 < 2) ? r : r * 0.76;
        if (i == 0) cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The hub circle runs against the direction of the teeth, so the winding rule leaves it open
    // and the button shows through.
    cairo_arc_negative(cr, cx, cy, r * 0.32, 2 * M_PI, 0);
    strokeRound(cr, r * 0.16, st::kOutline);
    fillSolid(cr, kWhite);
    cairo_new_path(cr);
}

// A bar disc: a thinner white ring than the other buttons' so the icon can be large; a flat body.
void barDisc(cairo_t* cr, double cx, double cy, double r, const Rgba& body, const Rgba& rim) {
    softShadow(cr, cx, cy + r * 0.16, r * 1.08, r * 1.06, 0.45);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillSolid(cr, kWhite);
    outline(cr, std::max(2.2, r * 0.085));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.84, 0, 2 * M_PI);
    fillLinear(cr, {cx, cy - r * 0.84}, body, {cx, cy + r * 0.84}, mix(body, rim, 0.6));
    strokeRound(cr, std::max(1.4, r * 0.05), darker(rim, 0.3));
    cairo_new_path(cr);
    gloss(cr, cx, cy - r * 0.45, r * 0.5, r * 0.22, 0.5);
}

// Home: the menu button leads back to where the activities are chosen.
void house(cairo_t* cr, double cx, double cy, double r, const Rgba& door) {
    const double w = r * 0.62, roofY = cy - r * 0.62, eaveY = cy - r * 0.06, baseY = cy + r * 0.6;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, roofY);
    cairo_line_to(cr, cx + w * 1.18, eaveY);
    cairo_line_to(cr, cx + w * 0.82, eaveY);
    cairo_line_to(cr, cx + w * 0.82, baseY);
    cairo_line_to(cr, cx - w * 0.82, baseY);
    cairo_line_to(cr, cx - w * 0.82, eaveY);
    cairo_line_to(cr, cx - w * 1.18, eaveY);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeRound(cr, r * 0.16, st::kOutline);
    fillSolid(cr, kWhite);
    cairo_new_path(cr);
    assetgen_rounded(cr, cx - w * 0.28, cy + r * 0.14, w * 0.56, baseY - cy - r * 0.14, w * 0.2);
    fillSolid(cr, door);
    strokeRound(cr, r * 0.08, st::kOutline);
    cairo_new_path(cr);
}

void camera(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    // The viewfinder hump reaches 0.12 r into the body. Both are in one path that is stroked first
    // and filled after, so the outlines inside the overlap vanish under the white.
    assetgen_rounded(cr, cx - r * 0.3, cy - r * 0.56, r * 0.6, r * 0.3, r * 0.08);
    assetgen_rounded(cr, cx - r * 0.7, cy - r * 0.38, r * 1.4, r * 0.92, r * 0.2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    strokeRound(cr, r * 0.16, st::kOutline);
    fillSolid(cr, kWhite);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + r * 0.08, r * 0.3, 0, 2 * M_PI);
    fillSolid(cr, rgb(120, 150, 210));
    strokeRound(cr, r * 0.08, st::kOutline);
    cairo_new_path(cr);
    cairo_arc(cr, cx - r * 0.08, cy, r * 0.09, 0, 2 * M_PI);
    fillSolid(cr, kWhite);
    cairo_new_path(cr);
}

}  // namespace

void paintPlaySplash(cairo_t* cr, int w, int h) {
    // The shadow goes first, near the bottom edge; the pill ends 20 pixels above that edge, which
    // leaves the shadow visible beneath it.
    softShadow(cr, w / 2.0, h - 16, w * 0.42, 14, 0.3);
    pill(cr, 6, 6, w - 12, h - 26, rgb(255, 120, 180), kMagenta);
    // Half the pill's height, so the disc centred at 6 + r shares its centre with the pill's
    // rounded left end, and a radius of r - 14 leaves an even margin round it.
    const double r = (h - 26) / 2.0;
    cairo_new_path(cr);
    cairo_arc(cr, 6 + r, 6 + r, r - 14, 0, 2 * M_PI);
    fillLinear(cr, {0, 6}, rgb(255, 250, 180), {0, 6 + 2 * r}, st::kGold);
    outline(cr, 3);
    playTriangle(cr, 10 + r, 6 + r, (r - 14) * 0.8);
    cairo_new_path(cr);
    // The word is centred to the right of the picture's middle by 0.55 r, because the disc takes
    // up the left end.
    textPath(cr, kLabelFont, true, false, 58, "PLAY", w / 2.0 + r * 0.55, 6 + r + 21);
    strokeRound(cr, 9, st::kOutline);
    fillLinear(cr, {0, 6 + r - 22}, kWhite, {0, 6 + r + 21}, rgb(255, 230, 246));
    cairo_new_path(cr);
}

void paintPlayTitle(cairo_t* cr, int w, int h) {
    // The disc has a fixed place and size while the ribbon is set from the bottom edge, so the two
    // move apart or together if h changes.
    const double cx = w / 2.0, cy = 88, r = 80;
    roundButton(cr, cx, cy, r, rgb(255, 110, 176), kMagenta);
    playTriangle(cr, cx + 6, cy, r * 0.62);
    // ribbon with the word under the disc
    ribbon(cr, 52, w - 52, h - 56, 40, st::kLilac);
    cairo_new_path(cr);
    // Baseline h - 24 falls inside the ribbon, which runs from h - 56 to h - 16.
    textPath(cr, kLabelFont, true, false, 32, "PLAY", cx, h - 24);
    strokeRound(cr, 6, st::kOutline);
    fillSolid(cr, kWhite);
    cairo_new_path(cr);
    sparkle(cr, cx + r * 0.6, cy - r * 0.66, 12, kWhite);
}

void paintTitleSound(cairo_t* cr, int w, int h, bool on) {
    // The disc sits in the top 66 pixels: the bottom of the picture (below the anchor
    // line and a little above it) holds only the shadow, so the whole disc stays inside
    // the sound hit area (see the hit-zone notes in Main.cpp).
    const double cx = w / 2.0, cy = 33.5, r = 32;
    softShadow(cr, cx, h - 12, r * 0.9, 8, 0.35);
    barDisc(cr, cx, cy, r, on ? rgb(110, 224, 190) : rgb(206, 196, 216), on ? rgb(30, 160, 140) : rgb(140, 120, 160));
    speaker(cr, cx - 1, cy + 1, r * 0.95, on);
}

void paintPreviousButton(cairo_t* cr, int w, int h) {
    // The radius follows the shorter side with 6 pixels taken off, and the centre is 2 higher than
    // the middle. In a square picture this leaves 4 pixels above the button and 8 below.
    const double cx = w / 2.0, cy = h / 2.0 - 2, r = std::min(w, h) / 2.0 - 6;
    roundButton(cr, cx, cy, r, rgb(255, 190, 90), rgb(236, 120, 60));
    cairo_new_path(cr);
    // Shaft and arrow head are two open lines in one path, stroked dark and then white. Nothing is
    // filled, and the shared path keeps outlines from crossing the white where the head meets the
    // shaft.
    cairo_move_to(cr, cx + r * 0.42, cy);
    cairo_line_to(cr, cx - r * 0.3, cy);
    cairo_move_to(cr, cx - r * 0.02, cy - r * 0.34);
    cairo_line_to(cr, cx - r * 0.4, cy);
    cairo_line_to(cr, cx - r * 0.02, cy + r * 0.34);
    strokeRound(cr, r * 0.34, st::kOutline);
    strokeRound(cr, r * 0.2, kWhite);
    cairo_new_path(cr);
}

void paintBarButton(cairo_t* cr, int w, int h, BarIcon icon) {
    // The settings disc (at item scale 0.8 or 0.9) still covers a folded disc resting 10 points below its
    // centre: the three discs are as large as that allows (48 points across with their outline). Home is
    // blue, not pink: it lies on pink curtains and caps in two scenes.
    const double r = std::min(w, h) * (icon == BarIcon::Settings ? 0.355 : 0.318);
    const double cx = w / 2.0, cy = h / 2.0 - 1;
    switch (icon) {
    case BarIcon::Settings:
        roundButton(cr, cx, cy, r, rgb(190, 160, 250), rgb(120, 90, 200));
        gear(cr, cx, cy, r * 0.6);
        break;
    case BarIcon::Menu:
        barDisc(cr, cx, cy, r, rgb(120, 196, 255), rgb(50, 120, 220));
        house(cr, cx, cy + 1, r * 0.9, rgb(255, 200, 90));
        break;
    case BarIcon::SoundOn:
        barDisc(cr, cx, cy, r, rgb(110, 224, 190), rgb(30, 160, 140));
        speaker(cr, cx - 1, cy, r * 0.9, true);
        break;
    case BarIcon::SoundOff:
        barDisc(cr, cx, cy, r, rgb(206, 196, 216), rgb(140, 120, 160));
        speaker(cr, cx - 1, cy, r * 0.9, false);
        break;
    case BarIcon::Share:
        barDisc(cr, cx, cy, r, rgb(255, 206, 90), rgb(236, 130, 30));
        camera(cr, cx, cy, r * 0.9);
        break;
    }
}

// ---------------------------------------------------------------- tiles

namespace {

void dressIllustration(cairo_t* cr, double cx, double cy) {
    // hanger
    cairo_new_path(cr);
    // The hook starts at its left, goes over the top and stops past the right side after 252
    // degrees. The move that follows keeps its open end from being tied to the stem.
    cairo_arc(cr, cx, cy - 118, 14, M_PI, 2.4 * M_PI);
    cairo_move_to(cr, cx, cy - 104);
    cairo_line_to(cr, cx, cy - 96);
    cairo_move_to(cr, cx - 84, cy - 66);
    cairo_line_to(cr, cx, cy - 96);
    cairo_line_to(cr, cx + 84, cy - 66);
    strokeRound(cr, 9, st::kOutline);
    strokeRound(cr, 5, rgb(200, 170, 120));
    cairo_new_path(cr);
    // dress: bodice and flared skirt
    cairo_move_to(cr, cx - 30, cy - 84);
    // The outline goes neckline, right side, hem, left side, and the left side repeats the right
    // one's points with x mirrored about cx. A change on one side needs the same change on the
    // other.
    cairo_curve_to(cr, cx - 14, cy - 64, cx + 14, cy - 64, cx + 30, cy - 84);
    cairo_line_to(cr, cx + 46, cy - 74);
    cairo_curve_to(cr, cx + 40, cy - 40, cx + 36, cy - 20, cx + 34, cy);
    cairo_curve_to(cr, cx + 70, cy + 40, cx + 100, cy + 80, cx + 110, cy + 112);
    cairo_curve_to(cr, cx + 40, cy + 132, cx - 40, cy + 132, cx - 110, cy + 112);
    cairo_curve_to(cr, cx - 100, cy + 80, cx - 70, cy + 40, cx - 34, cy);
    cairo_curve_to(cr, cx - 36, cy - 20, cx - 40, cy - 40, cx - 46, cy - 74);
    cairo_close_path(cr);
    fillLinear(cr, {cx, cy - 84}, rgb(255, 150, 200), {cx, cy + 130}, rgb(220, 60, 140));
    outline(cr, 3.5);
    cairo_new_path(cr);
    // polka dots on the skirt
    cairo_save(cr);
    // This clip has straight sides that lie inside the curved skirt, so cut dots don't reach the
    // dress's outline. It narrows the panel clip set by paintTile, and the restore below brings
    // that one back.
    cairo_move_to(cr, cx - 34, cy);
    cairo_line_to(cr, cx + 34, cy);
    cairo_line_to(cr, cx + 110, cy + 112);
    cairo_line_to(cr, cx - 110, cy + 112);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (int r = 0; r < 4; ++r)
        for (int c = -4; c <= 4; ++c) {
            // Odd rows move by 14, half the spacing, which staggers the dots.
            cairo_arc(cr, cx + c * 28 + (r % 2) * 14, cy + 18 + r * 28, 6, 0, 2 * M_PI);
            setColor(cr, {1, 1, 1, 0.8});
            cairo_fill(cr);
        }
    cairo_restore(cr);
    // hem frill
    cairo_new_path(cr);
    for (int i = 0; i < 7; ++i) {  // seven scallops across the 220-wide hem
        // Seven scallops of diameter 220 / 7 fill the hem exactly, so rr is a fourteenth of the
        // width and the first centre lies one rr in from the left.
        const double rr = 220.0 / 14, x = cx - 110 + rr * (2 * i + 1);
        cairo_new_sub_path(cr);
        // The offset raises a scallop by 2 pixels for each step from the middle one, 6 at the
        // ends, following the sag of the hem. Angles 0 to pi give the lower half because y points
        // down.
        cairo_arc(cr, x, cy + 114 + std::abs(i - 3) * -2.0, rr, 0, M_PI);
    }
    fillSolid(cr, st::kCream);
    outline(cr, 2.5);
    cairo_new_path(cr);
    // waist bow
    for (int side : {-1, 1}) {
        // Both loops start and end at the waist point, where the round knot painted afterwards
        // covers the join.
        cairo_move_to(cr, cx, cy - 4);
        cairo_curve_to(cr, cx + side * 20, cy - 30, cx + side * 44, cy - 14, cx + side * 36, cy + 4);
        cairo_curve_to(cr, cx + side * 30, cy + 18, cx + side * 12, cy + 8, cx, cy - 4);
        cairo_close_path(cr);
        fillSolid(cr, st::kLilac);
        outline(cr, 2.5);
        cairo_new_path(cr);
    }
    cairo_arc(cr, cx, cy - 4, 8, 0, 2 * M_PI);
    fillSolid(cr, lighter(st::kLilac, 0.3));
    outline(cr, 2.5);
    cairo_new_path(cr);
    gloss(cr, cx - 14, cy - 50, 8, 18, 0.6);
}

void spaIllustration(cairo_t* cr, double cx, double cy) {
    // bubbles behind
    const double bub[][3] = {{-120, -90, 20}, {-96, -130, 12}, {118, -100, 16}, {130, -60, 10}, {-130, 20, 12}};
    for (const auto& b : bub) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + b[0], cy + b[1], b[2], 0, 2 * M_PI);
        // The bright centre is shifted up and left by 0.3 of the bubble's radius, so the highlight
        // scales with its size.
        fillRadial(cr, {cx + b[0] - b[2] * 0.3, cy + b[1] - b[2] * 0.3}, b[2], {1, 1, 1, 0.9}, {0.7, 0.9, 1, 0.5});
        strokeRound(cr, 2, withAlpha(rgb(80, 150, 200), 0.8));
    }
    cairo_new_path(cr);
    // face
    const double fy = cy + 20;
    // The face hangs on fy, 20 below the picture's centre, which leaves room above for the turban.
    // The smooth curve passes through the eight points, and they mirror each other about cx.
    smoothClosed(cr, {{cx, fy - 86}, {cx + 74, fy - 62}, {cx + 92, fy}, {cx + 70, fy + 66}, {cx, fy + 92},
                      {cx - 70, fy + 66}, {cx - 92, fy}, {cx - 74, fy - 62}});
    fillRadial(cr, {cx, fy - 10}, 110, lighter(st::kSkin, 0.2), st::kSkinShade);
    outline(cr, 3);
    cairo_new_path(cr);
    // green face mask
    smoothClosed(cr, {{cx, fy - 60}, {cx + 64, fy - 40}, {cx + 78, fy + 6}, {cx + 58, fy + 52}, {cx, fy + 70},
                      {cx - 58, fy + 52}, {cx - 78, fy + 6}, {cx - 64, fy - 40}});
    // At 75 percent the skin's shading still shows through the mask.
    setColor(cr, withAlpha(rgb(170, 226, 170), 0.75));
    cairo_fill(cr);
    // cucumber slices
    for (int side : {-1, 1}) {
        const double x = cx + side * 36, y = fy - 4;
        // A slice is a dark disc of 25 under a light one of 19, which leaves a rind of 6. The
        // centres are 72 apart, so 22 pixels of face remain between the slices.
        cairo_arc(cr, x, y, 25, 0, 2 * M_PI);
        fillSolid(cr, rgb(80, 160, 70));
        outline(cr, 2.5);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 19, 0, 2 * M_PI);
        fillRadial(cr, {x, y}, 19, rgb(236, 255, 210), rgb(180, 230, 140));
        cairo_new_path(cr);
        for (int k = 0; k < 6; ++k) {
            const double a = k * M_PI / 3;
            // Six seeds, 60 degrees apart, on a circle of 10 round the slice's centre.
            cairo_arc(cr, x + 10 * std::cos(a), y + 10 * std::sin(a), 2.5, 0, 2 * M_PI);
            setColor(cr, rgb(240, 250, 220));
            cairo_fill(cr);
        }
    }
    // smile and cheeks
    cairo_new_path(cr);
    smoothOpen(cr, {{cx - 20, fy + 40}, {cx, fy + 50}, {cx + 20, fy + 40}});
    strokeRound(cr, 4, darker(st::kLips, 0.1));
    cairo_new_path(cr);
    // towel turban
    cairo_move_to(cr, cx - 96, fy - 20);
    // Comes after the face so that it covers the top of the head. Its lower edge rises from fy -
    // 20 at the sides to fy - 50 in the middle, which leaves the forehead open.
    cairo_curve_to(cr, cx - 110, fy - 110, cx - 40, fy - 150, cx + 10, fy - 146);
    cairo_curve_to(cr, cx + 70, fy - 150, cx + 112, fy - 100, cx + 96, fy - 20);
    cairo_curve_to(cr, cx + 60, fy - 60, cx - 60, fy - 60, cx - 96, fy - 20);
    cairo_close_path(cr);
    fillLinear(cr, {cx, fy - 150}, kWhite, {cx, fy - 30}, rgb(210, 236, 240));
    outline(cr, 3.5);
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) {
        // The folds climb by 22 to 24 pixels a step and lose 10 at either end, following the
        // turban as it narrows.
        smoothOpen(cr, {{cx - 80.0 + i * 10, fy - 50.0 - i * 22}, {cx, fy - 80.0 - i * 24}, {cx + 82.0 - i * 10, fy - 52.0 - i * 22}});
        strokeRound(cr, 5, withAlpha(kAqua, 0.75));
        cairo_new_path(cr);
    }
    // leaf
    cairo_move_to(cr, cx + 90, cy + 110);
    cairo_curve_to(cr, cx + 110, cy + 70, cx + 150, cy + 70, cx + 150, cy + 70);
    cairo_curve_to(cr, cx + 150, cy + 110, cx + 120, cy + 126, cx + 90, cy + 110);
    cairo_close_path(cr);
    fillLinear(cr, {cx + 90, cy + 70}, lighter(kLeaf, 0.3), {cx + 150, cy + 120}, kLeaf);
    outline(cr, 2.5);
    cairo_new_path(cr);
}

void makeupIllustration(cairo_t* cr, double cx, double cy) {
    // eyeshadow compact
    const double px = cx + 30, py = cy + 10;
    cairo_new_path(cr);
    // The compact's gold disc of 84 is partly covered by the pale one of 70, so 14 pixels stay as
    // the rim.
    cairo_arc(cr, px, py, 84, 0, 2 * M_PI);
    fillLinear(cr, {px, py - 84}, lighter(st::kGold, 0.4), {px, py + 84}, darker(st::kGold, 0.15));
    outline(cr, 3.5);
    cairo_new_path(cr);
    cairo_arc(cr, px, py, 70, 0, 2 * M_PI);
    fillSolid(cr, rgb(255, 240, 248));
    outline(cr, 2.5);
    cairo_new_path(cr);
    const Rgba pans[] = {rgb(250, 120, 170), rgb(170, 120, 230), rgb(110, 200, 220), rgb(255, 200, 120),
                         rgb(140, 210, 140), rgb(240, 150, 110)};
    for (int i = 0; i < 6; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 3;
        // Pans placed 60 degrees apart on a circle of 40 are also 40 from their neighbours, so
        // with a radius of 18 there are 4 pixels between them. The middle pan of 16 keeps 6 pixels
        // clear.
        const double x = px + 40 * std::cos(a), y = py + 40 * std::sin(a);
        cairo_arc(cr, x, y, 18, 0, 2 * M_PI);
        fillRadial(cr, {x - 5, y - 5}, 20, lighter(pans[i], 0.4), pans[i]);
        outline(cr, 2);
        cairo_new_path(cr);
    }
    cairo_arc(cr, px, py, 16, 0, 2 * M_PI);
    fillRadial(cr, {px - 4, py - 4}, 18, rgb(255, 250, 250), rgb(250, 200, 210));
    outline(cr, 2);
    cairo_new_path(cr);
    // lipstick standing at the left
    const double lx = cx - 92, lb = cy + 110;
    // The lipstick is built upwards from lb: the case takes 84, the collar the next 26, and the
    // stick starts at lb - 110. Changing one height means moving the parts above it.
    cairo_rectangle(cr, lx - 24, lb - 84, 48, 84);
    fillLinear(cr, {lx - 24, 0}, lighter(st::kGold, 0.45), {lx + 24, 0}, darker(st::kGold, 0.2));
    outline(cr, 3);
    cairo_new_path(cr);
    cairo_rectangle(cr, lx - 18, lb - 110, 36, 26);
    fillLinear(cr, {lx - 18, 0}, lighter(st::kGold, 0.6), {lx + 18, 0}, st::kGold);
    outline(cr, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, lx - 14, lb - 110);
    cairo_line_to(cr, lx - 14, lb - 150);
    cairo_curve_to(cr, lx - 6, lb - 164, lx + 14, lb - 176, lx + 14, lb - 176);
    cairo_line_to(cr, lx + 14, lb - 110);
    cairo_close_path(cr);
    fillLinear(cr, {lx - 14, 0}, rgb(255, 90, 130), {lx + 14, 0}, rgb(200, 30, 80));
    outline(cr, 3);
    cairo_new_path(cr);
    gloss(cr, lx - 6, lb - 140, 3, 14, 0.8);
    // brush across the front
    cairo_save(cr);
    // The brush is drawn lying flat round a point near its ferrule and then tilted by about 34
    // degrees, so the handle points up to the right and the bristles down to the left.
    cairo_translate(cr, cx + 60, cy + 110);
    cairo_rotate(cr, -0.6);
    cairo_new_path(cr);
    assetgen_rounded(cr, -10, -8, 110, 16, 8);
    fillLinear(cr, {0, -8}, rgb(200, 140, 230), {0, 8}, rgb(130, 70, 170));
    outline(cr, 3);
    cairo_new_path(cr);
    // The ferrule reaches 2 pixels over the handle's end and hides its rounded corners' start; the
    // bristles begin at its other side.
    cairo_rectangle(cr, -30, -10, 22, 20);
    fillSolid(cr, rgb(220, 220, 230));
    outline(cr, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, -30, -12);
    cairo_curve_to(cr, -60, -22, -80, -10, -80, 0);
    cairo_curve_to(cr, -80, 10, -60, 22, -30, 12);
    cairo_close_path(cr);
    fillLinear(cr, {-80, 0}, rgb(250, 160, 190), {-30, 0}, rgb(120, 80, 70));
    outline(cr, 3);
    cairo_new_path(cr);
    cairo_restore(cr);
}

void hairIllustration(cairo_t* cr, double cx, double cy) {
    // hair dryer at the back
    cairo_save(cr);
    cairo_translate(cr, cx + 40, cy - 50);
    cairo_new_path(cr);
    // The handle is painted before the body, which then covers its upper end.
    assetgen_rounded(cr, -10, 20, 34, 96, 14);
    fillLinear(cr, {-10, 0}, rgb(120, 200, 230), {24, 0}, rgb(60, 140, 190));
    outline(cr, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, -70, -20);
    cairo_line_to(cr, 40, -40);
    cairo_curve_to(cr, 80, -40, 80, 40, 40, 40);
    cairo_line_to(cr, -70, 20);
    cairo_close_path(cr);
    fillLinear(cr, {0, -40}, rgb(150, 220, 240), {0, 40}, rgb(70, 150, 200));
    outline(cr, 3);
    cairo_new_path(cr);
    openEllipse(cr, -70, 0, 8, 20);
    fillSolid(cr, rgb(70, 110, 150));
    outline(cr, 2.5);
    cairo_new_path(cr);
    cairo_arc(cr, 40, 0, 20, 0, 2 * M_PI);
    fillSolid(cr, rgb(230, 250, 255));
    outline(cr, 2.5);
    cairo_new_path(cr);
    cairo_restore(cr);
    // comb
    cairo_save(cr);
    cairo_translate(cr, cx + 50, cy + 100);
    cairo_rotate(cr, -0.2);
    cairo_new_path(cr);
    assetgen_rounded(cr, -80, -16, 160, 22, 8);
    // Fifteen teeth at a pitch of 10.2 run from -74 to about 74, inside the spine's 160 pixels.
    // They start 4 pixels above the spine's lower edge so that no gap shows; the even-odd rule
    // would cut those overlaps out, hence winding.
    for (int i = 0; i < 15; ++i) cairo_rectangle(cr, -74 + i * 10.2, 2, 5, 26);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillLinear(cr, {0, -16}, rgb(255, 180, 210), {0, 28}, rgb(230, 110, 160));
    outline(cr, 2.5);
    cairo_new_path(cr);
    cairo_restore(cr);
    // scissors, open, in front
    cairo_save(cr);
    cairo_translate(cr, cx - 50, cy + 10);
    cairo_rotate(cr, -0.5);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        // The halves use the same shape turned by 0.28 either way about the pivot at the origin.
        // The inner save undoes the turn before the second half, which would otherwise start from
        // the first one's angle.
        cairo_rotate(cr, side * 0.28);
        cairo_new_path(cr);
        cairo_move_to(cr, -6, 0);
        cairo_curve_to(cr, -4, -50, -2, -90, 0, -118);
        cairo_curve_to(cr, 8, -90, 10, -50, 8, 0);
        cairo_close_path(cr);
        fillLinear(cr, {-6, 0}, rgb(240, 244, 250), {10, 0}, rgb(160, 170, 190));
        outline(cr, 3);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, 30);
        strokeRound(cr, 10, st::kOutline);
        strokeRound(cr, 6, kRose);
        cairo_new_path(cr);
        // The finger ring's top, 56 - 26 = 30, meets the end of the shank.
        openEllipse(cr, 0, 56, 20, 26);
        cairo_new_sub_path(cr);
        openEllipse(cr, 0, 56, 11, 16);
        // Both ellipses run the same way, so winding would fill the ring completely. Even-odd
        // leaves the inner one open, and winding is set again afterwards for the shapes that
        // follow.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fillLinear(cr, {0, 30}, lighter(kRose, 0.4), {0, 82}, kRose);
        outline(cr, 3);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_new_path(cr);
        cairo_restore(cr);
    }
    // The screw goes on last and hides the place where the two halves cross.
    cairo_arc(cr, 0, 0, 7, 0, 2 * M_PI);
    fillSolid(cr, st::kGold);
    outline(cr, 2.5);
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace

void paintTile(cairo_t* cr, int w, int h, Activity a) {
    struct Look { Rgba frame, panel; const char* name; };
    const Look looks[] = {{rgb(240, 90, 160), rgb(255, 226, 240), "Dress Up"},
                          {rgb(60, 180, 190), rgb(222, 250, 248), "Spa"},
                          {rgb(150, 100, 220), rgb(240, 228, 255), "Makeup"},
                          {rgb(250, 150, 60), rgb(255, 240, 220), "Hair Salon"}};
    // The enum's value is used as the index, so the rows of the table must stay in the order of
    // Activity.
    const Look& L = looks[int(a)];
    const double m = 14, r = 56;
    softShadow(cr, w / 2.0, h - 20, w * 0.44, 16, 0.35);
    cairo_new_path(cr);
    // The card ends 22 pixels above the picture's bottom, which leaves room for the shadow.
    assetgen_rounded(cr, m, m, w - 2 * m, h - 2 * m - 8, r);
    fillLinear(cr, {0, m}, lighter(L.frame, 0.3), {0, h - m}, darker(L.frame, 0.15));
    outline(cr, 4);
    cairo_new_path(cr);
    // The panel keeps 32 pixels from the picture's edges and gives up 84 more at the bottom for
    // the name plate: a 300 x 360 picture has a panel of 236 x 212.
    const double px = m + 18, py = m + 18, pw = w - 2 * px, ph = h - 2 * py - 84;
    assetgen_rounded(cr, px, py, pw, ph, r - 16);
    fillRadial(cr, {w / 2.0, py + ph * 0.4}, pw * 0.75, kWhite, L.panel);
    strokeRound(cr, 3, withAlpha(darker(L.frame, 0.3), 0.7));
    cairo_new_path(cr);
    // dots pattern on the panel
    cairo_save(cr);
    // The path was cleared after the panel's stroke, so it is built again to serve as the clip.
    // Dots and illustration are both cut at the panel's rounded edge.
    assetgen_rounded(cr, px, py, pw, ph, r - 16);
    cairo_clip(cr);
    for (double y = py + 14; y < py + ph; y += 34)
        for (double x = px + 14 + (int((y - py) / 34) % 2) * 17; x < px + pw; x += 34) {
            // Rows are 34 apart and the odd ones start 17 further right. At y = py + 48, int(48 /
            // 34) is 1, so the second row is a shifted one.
            cairo_arc(cr, x, y, 4, 0, 2 * M_PI);
            setColor(cr, withAlpha(L.frame, 0.14));
            cairo_fill(cr);
        }
    const double cx = w / 2.0, cy = py + ph / 2.0 + 4;
    switch (a) {
    case Activity::DressUp:
        dressIllustration(cr, cx, cy);
        sparkle(cr, cx + 120, cy - 70, 18, kWhite);
        sparkle(cr, cx - 120, cy + 10, 12, kWhite);
        break;
    case Activity::Spa: spaIllustration(cr, cx, cy); break;
    case Activity::Makeup: makeupIllustration(cr, cx, cy); break;
    case Activity::HairSalon: hairIllustration(cr, cx, cy); break;
    }
    // Lifts the panel clip; the name plate lies below the panel and would otherwise not appear.
    cairo_restore(cr);
    // name plate
    const double ly = h - m - 8 - 82;
    cairo_new_path(cr);
    // The plate starts at h - 104, 12 pixels below the panel, and ends 16 above the bottom of the
    // card. Its radius of 33 is half its height, so the ends are round.
    assetgen_rounded(cr, px + 8, ly, pw - 16, 66, 33);
    fillLinear(cr, {0, ly}, lighter(L.frame, 0.5), {0, ly + 66}, L.frame);
    outline(cr, 3);
    cairo_new_path(cr);
    double size = 44;
    const double tw = textWidth(cr, kLabelFont, true, false, size, L.name);
    // Text measuring 250 with room for 200 drops from size 44 to 35.2. Shorter names keep 44, so
    // names can differ in size between tiles.
    if (tw > pw - 60) size *= (pw - 60) / tw;
    // The baseline lies 0.36 of the size below the plate's middle, which centres the capitals. It
    // uses the reduced size, so this has to come after the fitting.
    textPath(cr, kLabelFont, true, false, size, L.name, cx, ly + 33 + size * 0.36);
    strokeRound(cr, 7, st::kOutline);
    fillSolid(cr, kWhite);
    cairo_new_path(cr);
    gloss(cr, cx, m + 30, pw * 0.4, 12, 0.5);
    sparkle(cr, w - m - 30, m + 34, 16, kWhite);
}

}  // namespace frontend
