// The full figure of the wardrobe and what she wears, in the wardrobe's canvas coordinates.
#include <algorithm>
#include <cmath>
#include <vector>

#include "studio/Items.h"

namespace studio {

namespace {

using assetgen::smoothClosed;

constexpr double kAxis = 369;
// The wardrobe draws her below the neck at a child's size, the foot of her neck brought to kChildNeck
// under her grown head: the face is fixed by the irises' places, so a smaller body and a larger head are
// what give her the close-ups' proportions.
constexpr Pt kNeckFoot{369, 801}, kChildNeck{369, 787};
// Joints of the figure.
constexpr Pt kShoulderL{326, 772}, kElbowL{309, 684}, kWristL{298, 612}, kHandL{295, 590};
constexpr Pt kShoulderR{412, 772}, kElbowR{442, 692}, kWristR{478, 624}, kHandR{492, 604};
// A child's short legs: the shoes are drawn kShoeLift above the places they were first drawn for.
constexpr double kShoeLift = 110;
constexpr Pt kHipL{352, 585}, kKneeL{349, 440}, kAnkleL{346, 172 + kShoeLift};
constexpr Pt kHipR{386, 585}, kKneeR{390, 440}, kAnkleR{397, 172 + kShoeLift};
const Rgba kGold = rgb(240, 196, 80), kSilver = rgb(205, 210, 222);

// Half width of the torso at height y: a child's, nearly straight from the chest to the hips.
double torso(double y) {
    static const Pt k[] = {{790, 43}, {772, 52}, {750, 45}, {720, 43}, {690, 40},
                           {660, 39}, {620, 43}, {590, 48}, {560, 49}};
    if (y >= k[0].x) return k[0].y;
    for (size_t i = 0; i + 1 < std::size(k); ++i)
        if (y <= k[i].x && y >= k[i + 1].x) {
            const double t = (k[i].x - y) / (k[i].x - k[i + 1].x);
            return k[i].y + (k[i + 1].y - k[i].y) * t;
        }
    return 49;
}

// Despite its name this sets the gradient as the paint and leaves the filling to the caller.
// Callers give both points y = 0, which makes the shading run purely from side to side.
void skinFill(cairo_t* cr, Pt a, Pt b) {
    linear(cr, a, b, {{0, st::kSkin}, {1, st::kSkinShade}});
}

Pt add(Pt a, Pt b, double k = 1) { return {a.x + b.x * k, a.y + b.y * k}; }
Pt unit(Pt a, Pt b) {
    const double d = std::hypot(b.x - a.x, b.y - a.y);
    return {(b.x - a.x) / d, (b.y - a.y) / d};
}

// One arm as a single smooth outline, as in the close-ups: a round shoulder, a soft upper arm narrowing to
// the elbow, a forearm that swells a little below it and narrows to a slim wrist.
void armPath(cairo_t* cr, Pt sh, Pt el, Pt wr, double side) {
    const Pt d0 = unit(sh, el), d1 = unit(el, wr);
    const Pt n0{-d0.y * side, d0.x * side}, n1{-d1.y * side, d1.x * side};
    const Pt ne = unit({0, 0}, add(n0, n1));
    const double wSh = 23, wUp = 22, wEl = 17.5, wFore = 18.5, wWr = 12.5;  // a child's soft, sturdy arm
    const Pt up = add(sh, d0, (std::hypot(el.x - sh.x, el.y - sh.y)) * 0.45);
    const Pt fore = add(el, d1, (std::hypot(wr.x - el.x, wr.y - el.y)) * 0.3);
    smoothClosed(cr, {add(sh, d0, -wSh * 0.9), add(sh, n0, wSh), add(up, n0, wUp), add(el, ne, wEl),
                      add(fore, n1, wFore), add(wr, n1, wWr), add(wr, d1, 3), add(wr, n1, -wWr),
                      add(fore, n1, -wFore), add(el, ne, -wEl), add(up, n0, -wUp), add(sh, n0, -wSh)});
}

// A small real hand hanging from the wrist, as one outline: the palm widening from the wrist, the fingers
// together with a rounded tip and their parts marked by two short lines, and the thumb standing off on the
// side towards her body. No line crosses the wrist, so hand and arm read as one limb.
// Hands drawn larger than life about the wrist, as the close-ups' are, so they read as hands.
constexpr double kHandGrow = 2.15;

void drawHand(cairo_t* cr, Pt wr, Pt hd, double inward, Pt shade0, Pt shade1) {
    const Pt d = unit(wr, hd), n{-d.y, d.x};
    const double t = n.x * inward > 0 ? 1 : -1;  // the normal that points towards her body
    auto at = [&](double u, double v) { return add(add(wr, d, u), n, v * t); };
    cairo_new_path(cr);
    smoothClosed(cr, {at(-3, -5.4), at(5, -7), at(13, -7.4), at(19, -6.2), at(22.6, -2.6), at(23.2, 1),
                      at(21.4, 4), at(17.6, 5.2), at(15.2, 6.4), at(15.4, 9.6), at(12.6, 11.8), at(9, 11),
                      at(6, 8.2), at(2, 6.2), at(-3, 5.4)});
    skinFill(cr, shade0, shade1);
    cairo_fill_preserve(cr);
    setColor(cr, withAlpha(st::kOutline, 0.9));
    cairo_set_line_width(cr, lw(1.6 / 0.6) / kHandGrow);
    cairo_stroke(cr);
    // the wrist's seam covered again
    cairo_save(cr);
    const Pt w = at(-3.2, 0);
    cairo_translate(cr, w.x, w.y);
    cairo_rotate(cr, std::atan2(d.y, d.x));
    cairo_scale(cr, 3.4, 4.9);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    skinFill(cr, shade0, shade1);
    cairo_fill(cr);
    // the thumb's crease and the fingers' parts
    const Pt c0 = at(8, 5.6), c1 = at(14, 6.6);
    cairo_move_to(cr, c0.x, c0.y);
    cairo_line_to(cr, c1.x, c1.y);
    for (double k : {-2.6, 1.0}) {
        const Pt a = at(17, k), b = at(22, k * 0.8);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
    }
    setColor(cr, withAlpha(st::kOutline, 0.6));
    cairo_set_line_width(cr, lw(1.0 / 0.6) / kHandGrow);
    cairo_stroke(cr);
}

}  // namespace

Shoulders dressShoulders() {
    // The slope of her torso's top (drawFigure), carried to the child size, in kDressHead units.
    auto at = [](Pt b) -> Pt {
        const Pt c{kChildNeck.x + (b.x - kNeckFoot.x) * kChildBodyX, kChildNeck.y + (b.y - kNeckFoot.y) * kChildBody};
        return {(c.x - kDressHead.origin.x) / kDressHead.sx, (c.y - kDressHead.origin.y) / kDressHead.sy};
    };
    return {at({355, 802}), at({343, 800}), at({325, 794}), at({322, 777})};
}

void drawDressHead(cairo_t* cr) {
    cairo_matrix_t base, head;
    cairo_get_matrix(cr, &base);
    const girl::Pose line = lined(kGirl);
    enterFrame(cr, kDressHead);
    cu::enterFace(cr, kGirl);
    cairo_get_matrix(cr, &head);
    girl::neck(cr, line);
    girl::ears(cr, line);
    cairo_save(cr);
    // Her skin everywhere but the eye openings, which are cut where the eyes are drawn (eachDressEye).
    cairo_new_path(cr);
    cairo_rectangle(cr, -400, -400, 800, 900);
    for (int side : {-1, 1}) {
        const Pt e = side < 0 ? kEyeL : kEyeR;
        cairo_set_matrix(cr, &base);
        cairo_translate(cr, kDressFace.origin.x, kDressFace.origin.y);
        cairo_scale(cr, kDressFace.sx, kDressFace.sy);
        cairo_translate(cr, e.x, e.y);
        cairo_scale(cr, kEyeGrow, kEyeGrow);
        cairo_translate(cr, -e.x, -e.y);
        cu::enterFace(cr, kGirl);
        cu::enterEye(cr, side);
        girl::eyePath(cr, side);
    }
    cairo_set_matrix(cr, &head);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    cu::headPath(cr);
    radial(cr, {0, -10}, 210, {{0, lighter(st::kSkin, 0.25)}, {1, st::kSkinShade}});
    cairo_fill_preserve(cr);
    assetgen::strokeRound(cr, girl::px(line, st::kOutlineWidth));
    cairo_new_path(cr);
    girl::cheeksAndNose(cr, line);
    cairo_restore(cr);
    cairo_restore(cr);
}

void enterBody(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, kChildNeck.x, kChildNeck.y);
    cairo_scale(cr, kChildBodyX, kChildBody);
    cairo_translate(cr, -kNeckFoot.x, -kNeckFoot.y);
}

void drawFigure(cairo_t* cr, bool child) {
    // Head, neck and face first; the torso covers the foot of the neck. Her lids go over the irises,
    // with no mascara on. The thumbnails show her at full size, with the head the eyes' places give.
    if (child) {
        drawDressHead(cr);
        eachDressEye(cr, [&] { drawLashes(cr, 9); });
    } else {
        enterFrame(cr, kDressFace);
        drawHead(cr);
        drawLashes(cr, 9);
        cairo_restore(cr);
    }
    gLine = 0.6;
    if (child) enterBody(cr);
    // Legs and feet: each leg one smooth outline, a round thigh, a soft knee, a calf and a sturdy ankle.
    for (int s = 0; s < 2; ++s) {
        const Pt h = s ? kHipR : kHipL, k = s ? kKneeR : kKneeL, a = s ? kAnkleR : kAnkleL;
        const double sg = s ? 1 : -1;
        cairo_new_path(cr);
        ellipse(cr, a.x + sg * 4, a.y - 22, 12, 22);
        skinFill(cr, {a.x - 10, 0}, {a.x + 12, 0});
        cairo_fill_preserve(cr);
        setColor(cr, withAlpha(st::kOutline, 0.9));
        cairo_set_line_width(cr, lw(1.6 / 0.6));
        cairo_stroke(cr);
        cairo_new_path(cr);
        smoothClosed(cr, {{h.x - sg * 19, 575}, {h.x + sg * 33, h.y + 6}, {k.x + sg * 28, (h.y + k.y) / 2},
                          {k.x + sg * 22, k.y + 4}, {k.x + sg * 24, k.y - 70}, {a.x + sg * 15.5, a.y + 40},
                          {a.x + sg * 13, a.y - 4}, {a.x - sg * 13, a.y - 4}, {a.x - sg * 15.5, a.y + 50},
                          {k.x - sg * 21, k.y - 60}, {k.x - sg * 20, k.y + 6}, {k.x - sg * 22, (h.y + k.y) / 2}});
        skinFill(cr, {h.x - 15, 0}, {h.x + 17, 0});
        cairo_fill_preserve(cr);
        setColor(cr, withAlpha(st::kOutline, 0.9));
        cairo_set_line_width(cr, lw(1.6 / 0.6));
        cairo_stroke(cr);
    }
    // Arms, each with its outline, under the torso (which covers their inner shoulder), and the hands.
    for (int s = 0; s < 2; ++s) {
        const Pt sh = s ? kShoulderR : kShoulderL, el = s ? kElbowR : kElbowL, wr = s ? kWristR : kWristL;
        const Pt hd = s ? kHandR : kHandL;
        // Both arms lit from her left as her torso is: light along the arm's left edge, shade along its right.
        Pt across = unit(el, wr);
        across = across.y > 0 ? Pt{across.y, -across.x} : Pt{-across.y, across.x};
        if (across.x < 0) across = {-across.x, -across.y};
        const Pt mid{(sh.x + wr.x) / 2, (sh.y + wr.y) / 2};
        const Pt lit = add(mid, across, -16), shade = add(mid, across, 16);
        cairo_new_path(cr);
        armPath(cr, sh, el, wr, s ? -1 : 1);
        skinFill(cr, lit, shade);
        cairo_fill_preserve(cr);
        setColor(cr, withAlpha(st::kOutline, 0.9));
        cairo_set_line_width(cr, lw(1.6 / 0.6));
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, wr.x, wr.y);
        cairo_scale(cr, kHandGrow, kHandGrow);
        cairo_translate(cr, -wr.x, -wr.y);
        auto inHand = [&](Pt q) { return add(wr, {q.x - wr.x, q.y - wr.y}, 1 / kHandGrow); };
        drawHand(cr, wr, hd, s ? -1 : 1, inHand(lit), inHand(shade));  // shaded as her arm
        cairo_restore(cr);
    }
    // Torso, its top sloping from her neck down over the shoulders.
    const double shoulderY = 776, neckY = 801, kNeckW = 14;  // her neck's half width there
    auto slope = [&](double sg, bool toNeck) {
        const Pt side{kAxis + sg * torso(shoulderY), shoulderY}, neck{kAxis + sg * kNeckW, neckY};
        const Pt c1{kAxis + sg * 44, 793}, c2{kAxis + sg * 26, 799};
        if (toNeck)
            cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, neck.x, neck.y);
        else
            cairo_curve_to(cr, c2.x, c2.y, c1.x, c1.y, side.x, side.y);
    };
    cairo_new_path(cr);
    cairo_move_to(cr, kAxis - kNeckW, neckY);
    slope(-1, false);
    for (double y = shoulderY - 10; y >= 560; y -= 10) cairo_line_to(cr, kAxis - torso(y), y);
    for (double y = 560; y <= shoulderY - 10; y += 10) cairo_line_to(cr, kAxis + torso(y), y);
    cairo_line_to(cr, kAxis + torso(shoulderY), shoulderY);
    slope(1, true);
    cairo_close_path(cr);
    skinFill(cr, {kAxis - 40, 0}, {kAxis + 44, 0});
    cairo_fill(cr);
    for (double sg : {-1.0, 1.0}) {
        cairo_move_to(cr, kAxis + sg * kNeckW, neckY);
        slope(sg, false);
        for (double y = shoulderY - 6; y >= 560; y -= 6) cairo_line_to(cr, kAxis + sg * torso(y), y);
    }
    setColor(cr, withAlpha(st::kOutline, 0.9));
    cairo_set_line_width(cr, lw(1.6 / 0.6));
    cairo_stroke(cr);
    // A simple white slip, so the girl is dressed even under a short dress.
    cairo_new_path(cr);
    cairo_move_to(cr, kAxis - torso(745), 745);
    for (double y = 745; y >= 566; y -= 10) cairo_line_to(cr, kAxis - torso(y) - 1, y);
    cairo_line_to(cr, kAxis - torso(560), 560);
    cairo_curve_to(cr, kAxis - 20, 548, kAxis + 20, 548, kAxis + torso(560), 560);
    for (double y = 566; y <= 745; y += 10) cairo_line_to(cr, kAxis + torso(y) + 1, y);
    cairo_close_path(cr);
    setColor(cr, rgb(255, 246, 250));
    fillOutlineScaled(cr, 2.4, rgb(200, 160, 180));
    if (child) cairo_restore(cr);
}

// ---- dresses --------------------------------------------------------------------------------

Rgba dressColour(int v) {
    // Entry 0 repeats entry 1, so dress 0 and any number out of range come out in the same colour
    // as dress 1.
    static const Rgba k[10] = {rgb(255, 140, 190), rgb(255, 140, 190), rgb(90, 150, 240),  rgb(255, 215, 80),
                               rgb(160, 90, 220),  rgb(110, 215, 180), rgb(235, 60, 70),   rgb(255, 248, 235),
                               rgb(50, 70, 140),   rgb(250, 130, 160)};
    return k[(v >= 0 && v < 10) ? v : 1];
}

namespace {
struct DressCut {
    int neck;      // 0 straps, 1 off-shoulder, 2 strapless, 3 round neck
    int sleeve;    // 0 none, 1 puff, 2 cap
    // Heights grow upwards, so a larger hem is a shorter dress: 455 ends above the knees at 382,
    // while 210 almost reaches the ankles.
    double hem;    // hem height
    double flare;  // hem half-width
    int skirt;     // 0 A-line, 1 ball, 2 mermaid, 3 tiers, 4 tulle
    int pattern;   // 0 plain, 1 dots, 2 sparkles, 3 flowers, 4 stripes, 5 big dots
    bool sash;
};
const DressCut kCuts[10] = {
    {0, 0, 430, 96, 0, 1, true},  {0, 0, 430, 96, 0, 1, true},   {1, 0, 262, 140, 1, 2, false},
    {0, 0, 462, 92, 0, 5, false}, {2, 0, 258, 104, 2, 2, false}, {3, 2, 414, 100, 0, 3, true},
    {3, 1, 440, 116, 0, 5, true}, {3, 1, 266, 150, 4, 2, true},  {3, 2, 448, 90, 0, 4, false},
    {0, 0, 380, 110, 3, 0, false},
};

void skirtPath(cairo_t* cr, const DressCut& c) {
    const double top = 662, wT = torso(top) + 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kAxis - wT, top);
    if (c.skirt == 2) {  // fitted to the knee, then a fishtail
        cairo_curve_to(cr, kAxis - 52, 590, kAxis - 40, 450, kAxis - 34, 390);
        cairo_curve_to(cr, kAxis - 60, 340, kAxis - c.flare, 290, kAxis - c.flare, c.hem);
    } else if (c.skirt == 1 || c.skirt == 4) {
        cairo_curve_to(cr, kAxis - wT - 50, 630, kAxis - c.flare, 420, kAxis - c.flare, c.hem);
    } else {
        cairo_curve_to(cr, kAxis - wT - 16, 610, kAxis - c.flare * 0.85, c.hem + 90, kAxis - c.flare, c.hem);
    }
    // A scalloped hem.
    const int n = 8;
    for (int i = 0; i < n; ++i) {
        const double x0 = kAxis - c.flare + 2 * c.flare * i / n, x1 = kAxis - c.flare + 2 * c.flare * (i + 1) / n;
        const double sag = 8 * std::sin(M_PI * (i + 0.5) / n) + 3;
        cairo_curve_to(cr, x0 + (x1 - x0) * 0.25, c.hem - sag, x0 + (x1 - x0) * 0.75, c.hem - sag, x1, c.hem);
    }
    if (c.skirt == 2) {
        cairo_curve_to(cr, kAxis + c.flare, 290, kAxis + 60, 340, kAxis + 34, 390);
        cairo_curve_to(cr, kAxis + 40, 450, kAxis + 52, 590, kAxis + wT, top);
    } else if (c.skirt == 1 || c.skirt == 4) {
        cairo_curve_to(cr, kAxis + c.flare, 420, kAxis + wT + 50, 630, kAxis + wT, top);
    } else {
        cairo_curve_to(cr, kAxis + c.flare * 0.85, c.hem + 90, kAxis + wT + 16, 610, kAxis + wT, top);
    }
    cairo_close_path(cr);
}

// Adds the closed outline of the top part. It ends at 658, below the skirt's upper edge at 662, so
// the two overlap and no skin shows at the waist. Like skirtPath it expects an empty path.
void bodicePath(cairo_t* cr, const DressCut& c) {
    double topY = c.neck == 1 ? 752 : c.neck == 2 ? 735 : 748;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kAxis - torso(topY) - 2, topY);
    for (double y = topY; y >= 658; y -= 6) cairo_line_to(cr, kAxis - torso(y) - 2, y);
    cairo_line_to(cr, kAxis + torso(658) + 2, 658);
    for (double y = 658; y <= topY; y += 6) cairo_line_to(cr, kAxis + torso(y) + 2, y);
    if (c.neck == 3) {
        // round neck up near the collarbones
        cairo_line_to(cr, kAxis + torso(topY) + 2, 770);
        cairo_line_to(cr, kAxis + 14, 776);
        // The neckline dips to 764 at the axis, a quarter of 776 plus three quarters of 760.
        cairo_curve_to(cr, kAxis + 10, 760, kAxis - 10, 760, kAxis - 14, 776);
        cairo_line_to(cr, kAxis - torso(topY) - 2, 770);
    } else {
        // sweetheart top
        const double w = torso(topY) + 2;
        // Two arches with a notch between them: each rises about 10 above topY, and the middle
        // point lies 2 below it.
        cairo_curve_to(cr, kAxis + w, topY + 14, kAxis + 6, topY + 14, kAxis, topY - 2);
        cairo_curve_to(cr, kAxis - 6, topY + 14, kAxis - w, topY + 14, kAxis - w, topY);
    }
    cairo_close_path(cr);
}

// Spreads marks over a fixed area larger than the dress, so the caller must clip to the skirt or
// bodice first. The positions are in canvas coordinates and the random seed depends on v alone, so
// the separate calls for skirt and bodice give one continuous pattern across the waist.
void pattern(cairo_t* cr, const DressCut& c, const Rgba& col, int v) {
    Rng rng(v * 97 + 3);
    switch (c.pattern) {
        case 1:
        case 5: {
            const double r = c.pattern == 5 ? 6 : 3.2, step = c.pattern == 5 ? 26 : 16;
            int row = 0;
            for (double y = 800; y > 180; y -= step, ++row)
                for (double x = 250 + (row % 2) * step / 2; x < 500; x += step) {
                    circle(cr, x, y, r);
                    setColor(cr, withAlpha(lighter(col, 0.75), 0.9));
                    cairo_fill(cr);
                }
            break;
        }
        case 2:
            for (int i = 0; i < 60; ++i)
                sparkle(cr, rng.range(250, 500), rng.range(200, 780), rng.range(2.5, 6), {1, 1, 1, rng.range(0.6, 1)});
            break;
        case 3:
            for (int i = 0; i < 26; ++i) {
                const double x = rng.range(270, 480), y = rng.range(390, 760);
                petals(cr, x, y, 12, 5, 0.45, rng.range(0, 1));
                setColor(cr, i % 2 ? rgb(255, 250, 250) : rgb(255, 170, 200));
                cairo_fill(cr);
                circle(cr, x, y, 2.6);
                setColor(cr, rgb(255, 210, 80));
                cairo_fill(cr);
            }
            break;
        case 4:
            // Each stripe is 9 high and repeats every 22, leaving 13 of the dress colour between
            // them. The last one lies above 400, which is enough for the striped cut with its hem
            // at 440.
            for (double y = 780; y > 400; y -= 22) {
                cairo_rectangle(cr, 240, y - 5, 280, 9);
                setColor(cr, withAlpha(rgb(255, 255, 255), 0.9));
                cairo_fill(cr);
            }
            break;
        default:
            break;
    }
}
}  // namespace

// Returns the hem height and hem half width as stored in the cut, with dress 1 standing in for
// unknown numbers. The scallops hang below this hem, and the gold layer under a tulle skirt
// reaches 8 lower and 10 wider.
void dressExtent(int v, double& hem, double& flare) {
    const DressCut& c = kCuts[(v >= 1 && v <= 9) ? v : 1];
    hem = c.hem;
    flare = c.flare;
}

void drawDress(cairo_t* cr, int v) {
    gLine = 0.6;
    const DressCut& c = kCuts[(v >= 1 && v <= 9) ? v : 1];
    const Rgba col = dressColour(v);
    const Rgba edge = towardOutline(col, 0.55);
    // Sleeves first, the bodice overlaps them.
    if (c.sleeve) {
        for (Pt sh : {kShoulderL, kShoulderR}) {
            const double r = c.sleeve == 1 ? 17 : 13;
            ellipse(cr, sh.x + (sh.x < kAxis ? -3 : 3), sh.y - 8, r, r * (c.sleeve == 1 ? 1 : 0.8));
            linear(cr, {0, sh.y + 10}, {0, sh.y - 25}, {{0, lighter(col, 0.2)}, {1, towardOutline(col, 0.1)}});
            fillOutlineScaled(cr, 3, edge);
        }
    }
    if (c.neck == 1) {  // off-shoulder band
        capsule(cr, {kShoulderL.x - 8, 758}, {kShoulderR.x + 8, 758}, 9);
        setColor(cr, lighter(col, 0.1));
        fillOutlineScaled(cr, 3, edge);
    }
    // Skirt with tiers or tulle.
    if (c.skirt == 4) {
        DressCut under = c;
        under.flare += 10;
        under.hem -= 8;
        skirtPath(cr, under);
        setColor(cr, withAlpha(lighter(kGold, 0.5), 0.9));
        fillOutlineScaled(cr, 3, towardOutline(kGold, 0.4));
    }
    if (c.skirt == 0 || c.skirt == 3) {  // a white petticoat's scallops under the hem: the skirt stands out
        DressCut under = c;
        under.flare += 5;
        under.hem -= 10;
        skirtPath(cr, under);
        setColor(cr, rgb(255, 250, 252));
        fillOutlineScaled(cr, 2.4, towardOutline(col, 0.5));
    }
    skirtPath(cr, c);
    if (v == 9) {
        // Rainbow tiers in flat bands, as everything else is painted (a blend read as airbrushed).
        const Rgba a = rgb(250, 120, 160), b = rgb(255, 200, 90), m = rgb(120, 210, 170), d = rgb(120, 160, 250);
        linear(cr, {0, 662}, {0, c.hem}, {{0, a}, {0.25, a}, {0.25, b}, {0.5, b}, {0.5, m}, {0.75, m}, {0.75, d}, {1, d}});
    } else {
        linear(cr, {kAxis - c.flare, 0}, {kAxis + c.flare, 0},
               {{0, towardOutline(col, 0.12)}, {0.4, lighter(col, 0.15)}, {1, towardOutline(col, 0.18)}});
    }
    cairo_path_t* saved = cairo_copy_path(cr);
    fillOutlineScaled(cr, 3, edge);
    cairo_append_path(cr, saved);
    cairo_save(cr);
    cairo_clip(cr);
    pattern(cr, c, col, v);
    // Folds: a flat shaded valley falling from the waist into each dip of the scalloped hem, a fold line
    // down its middle and a light ridge between, so the skirt reads as cloth hanging in pleats.
    struct Fold {
        double top, mid, bottom;  // its x at the waist, halfway down and at the hem
    };
    auto foldAt = [&](double j) -> Fold {
        const double top = kAxis + j * 7, bottom = kAxis + c.flare * j / 4;
        return {top, c.skirt == 2 ? kAxis + j * 9 : (top + bottom) / 2 + j * 6, bottom};
    };
    auto fold = [&](double j, double spread) {
        const auto [top, mid, bottom] = foldAt(j);
        cairo_move_to(cr, top, 650);
        cairo_curve_to(cr, mid - spread * 0.3, 520, bottom - spread, c.hem + 70, bottom - spread, c.hem - 20);
        cairo_line_to(cr, bottom + spread, c.hem - 20);
        cairo_curve_to(cr, bottom + spread, c.hem + 70, mid + spread * 0.3, 520, top, 650);
        cairo_close_path(cr);
    };
    for (int j = -3; j <= 3; ++j) fold(j, c.flare * 0.07);
    setColor(cr, withAlpha(towardOutline(col, 0.28), 0.3));
    cairo_fill(cr);
    for (int j = -3; j <= 3; ++j) fold(j + 0.5, c.flare * 0.035);
    setColor(cr, withAlpha(lighter(col, 0.6), 0.35));
    cairo_fill(cr);
    setColor(cr, withAlpha(towardOutline(col, 0.35), 0.45));
    cairo_set_line_width(cr, lw(1.6 / 0.6));
    for (int j = -3; j <= 3; ++j) {
        const auto [top, mid, bottom] = foldAt(j);
        cairo_move_to(cr, top, 640);
        cairo_curve_to(cr, mid, 520, bottom, c.hem + 70, bottom, c.hem - 4);
    }
    cairo_stroke(cr);
    if (c.skirt == 3) {  // tier lines, on the rainbow's band edges
        const std::vector<double> tiers = v == 9 ? std::vector<double>{0.25, 0.5, 0.75} : std::vector<double>{0.33, 0.66};
        for (double f : tiers) {
            const double y = 662 + (c.hem - 662) * f;
            cairo_move_to(cr, 250, y);
            for (double x = 250; x < 500; x += 16) cairo_curve_to(cr, x + 4, y - 7, x + 12, y - 7, x + 16, y);
            setColor(cr, withAlpha(rgb(255, 255, 255), 0.9));
            cairo_set_line_width(cr, lw(3 / 0.6));
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_path_destroy(saved);
    // Bodice.
    bodicePath(cr, c);
    if (v == 9)
        setColor(cr, rgb(250, 120, 160));
    else
        linear(cr, {kAxis - 40, 0}, {kAxis + 40, 0}, {{0, towardOutline(col, 0.1)}, {0.45, lighter(col, 0.2)}, {1, towardOutline(col, 0.15)}});
    saved = cairo_copy_path(cr);
    fillOutlineScaled(cr, 3, edge);
    cairo_append_path(cr, saved);
    cairo_save(cr);
    cairo_clip(cr);
    if (c.pattern != 4) pattern(cr, c, col, v);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_path_destroy(saved);
    if (c.pattern == 4) {  // sailor collar
        cairo_move_to(cr, kAxis - 30, 772);
        cairo_line_to(cr, kAxis, 730);
        cairo_line_to(cr, kAxis + 30, 772);
        cairo_line_to(cr, kAxis + 14, 776);
        cairo_line_to(cr, kAxis, 752);
        cairo_line_to(cr, kAxis - 14, 776);
        cairo_close_path(cr);
        setColor(cr, rgb(255, 255, 255));
        fillOutlineScaled(cr, 2.4, edge);
        heartPath(cr, kAxis, 724, 7);
        setColor(cr, rgb(235, 60, 70));
        cairo_fill(cr);
    }
    if (c.neck == 0) {  // straps
        for (double s : {-1.0, 1.0}) {
            capsule(cr, {kAxis + s * 24, 752}, {kAxis + s * 30, 782}, 3);
            setColor(cr, lighter(col, 0.1));
            fillOutlineScaled(cr, 2, edge);
        }
    }
    if (c.sash) {
        const Rgba sash = v == 1 ? rgb(255, 255, 255) : v == 7 ? kGold : lighter(col, 0.55);
        cairo_rectangle(cr, kAxis - torso(664) - 3, 656, 2 * torso(664) + 6, 12);
        setColor(cr, sash);
        fillOutlineScaled(cr, 2.4, towardOutline(sash, 0.5));
        for (double s : {-1.0, 1.0}) {
            cairo_move_to(cr, kAxis + 16, 662);
            cairo_curve_to(cr, kAxis + 16 + s * 8, 680, kAxis + 16 + s * 20, 676, kAxis + 16 + s * 18, 662);
            cairo_curve_to(cr, kAxis + 16 + s * 20, 648, kAxis + 16 + s * 8, 646, kAxis + 16, 662);
            setColor(cr, sash);
            fillOutlineScaled(cr, 2.2, towardOutline(sash, 0.5));
        }
        circle(cr, kAxis + 16, 662, 4.5);
        setColor(cr, sash);
        fillOutlineScaled(cr, 2, towardOutline(sash, 0.5));
    }
    shine(cr, kAxis - 14, 715, 8, 18, 0.35);
}

// ---- shoes ----------------------------------------------------------------------------------

void drawShoes(cairo_t* cr, int v) {
    gLine = 0.6;
    cairo_save(cr);
    cairo_translate(cr, 0, kShoeLift);
    struct S {
        Rgba c;
        int kind;  // 0 flat, 1 heel, 2 sneaker, 3 sandal, 4 ankle boot, 5 pump glitter, 6 mary jane, 7 flower sandal, 8 tall boot
    };
    const S k[10] = {{rgb(255, 160, 200), 0}, {rgb(255, 160, 200), 0}, {rgb(220, 40, 60), 1},   {rgb(250, 250, 255), 2},
                     {kGold, 3},              {rgb(80, 140, 230), 4},  {rgb(210, 215, 230), 5}, {rgb(150, 80, 210), 6},
                     {rgb(90, 190, 110), 7},  {rgb(140, 85, 50), 8}};
    const S& s = k[(v >= 1 && v <= 9) ? v : 1];
    const Rgba edge = towardOutline(s.c, 0.55);
    for (int side = 0; side < 2; ++side) {
        const double x = (side ? kAnkleR.x + 4 : kAnkleL.x - 4), sg = side ? 1 : -1;
        const double toeY = 132;
        // shaft for boots
        if (s.kind == 4 || s.kind == 8) {
            const double top = s.kind == 8 ? 330 : 215;
            cairo_move_to(cr, x - 13, 150);
            cairo_line_to(cr, x - (s.kind == 8 ? 14 : 11), top);
            cairo_curve_to(cr, x - 4, top + 5, x + 4, top + 5, x + (s.kind == 8 ? 15 : 11), top);
            cairo_line_to(cr, x + 14, 150);
            cairo_close_path(cr);
            linear(cr, {x - 14, 0}, {x + 14, 0}, {{0, towardOutline(s.c, 0.1)}, {0.4, lighter(s.c, 0.2)}, {1, towardOutline(s.c, 0.15)}});
            fillOutlineScaled(cr, 3, edge);
        }
        // the foot of the shoe, seen from the front
        cairo_new_path(cr);
        if (s.kind == 3 || s.kind == 7) {  // sandal straps over the foot
            ellipse(cr, x, toeY + 6, 13, 8);
            linear(cr, {0, 146}, {0, 128}, {{0, lighter(s.c, 0.2)}, {1, towardOutline(s.c, 0.2)}});
            fillOutlineScaled(cr, 2.6, edge);
            for (double y : {146.0, 160.0, 172.0}) {
                capsule(cr, {x - 11, y}, {x + 11, y + (y > 150 ? 2 : 0)}, 2.6);
                setColor(cr, s.c);
                fillOutlineScaled(cr, 2, edge);
            }
            if (s.kind == 7) {
                petals(cr, x, 160, 12, 5, 0.45, 0.3);
                setColor(cr, rgb(255, 150, 200));
                fillOutlineScaled(cr, 1.6, rgb(160, 50, 100));
                circle(cr, x, 160, 2.6);
                setColor(cr, rgb(255, 220, 80));
                cairo_fill(cr);
            }
        } else {
            cairo_move_to(cr, x - 14, 160);
            cairo_curve_to(cr, x - 16, 140, x - 12, toeY - 2, x, toeY - 2);
            cairo_curve_to(cr, x + 12, toeY - 2, x + 16, 140, x + 14, 160);
            cairo_curve_to(cr, x + 6, s.kind == 2 ? 168 : 150, x - 6, s.kind == 2 ? 168 : 150, x - 14, 160);
            cairo_close_path(cr);
            linear(cr, {x - 14, 0}, {x + 14, 0}, {{0, towardOutline(s.c, 0.08)}, {0.45, lighter(s.c, 0.3)}, {1, towardOutline(s.c, 0.15)}});
            fillOutlineScaled(cr, 3, edge);
            if (s.kind == 1 || s.kind == 5) {  // heel peeking out behind
                cairo_rectangle(cr, x + sg * 12 - 2.5, 122, 5, 18);
                setColor(cr, towardOutline(s.c, 0.2));
                fillOutlineScaled(cr, 2, edge);
            }
            if (s.kind == 2) {  // sneaker sole and laces
                cairo_rectangle(cr, x - 15, toeY - 4, 30, 7);
                setColor(cr, rgb(255, 150, 190));
                fillOutlineScaled(cr, 2, edge);
                for (double y : {150.0, 157.0, 164.0}) {
                    capsule(cr, {x - 6, y}, {x + 6, y - 2}, 1.4);
                    setColor(cr, rgb(255, 110, 170));
                    cairo_fill(cr);
                }
            }
            if (s.kind == 6) {  // strap and button
                capsule(cr, {x - 13, 156}, {x + 13, 156}, 2.6);
                setColor(cr, towardOutline(s.c, 0.15));
                fillOutlineScaled(cr, 2, edge);
                circle(cr, x + sg * 9, 156, 2.6);
                setColor(cr, rgb(255, 230, 120));
                cairo_fill(cr);
            }
            if (s.kind == 0) {  // ballet bow
                for (double d : {-1.0, 1.0}) {
                    ellipse(cr, x + d * 5, 152, 5, 3.4);
                    setColor(cr, rgb(255, 255, 255));
                    fillOutlineScaled(cr, 1.4, edge);
                }
            }
            if (s.kind == 5) {
                Rng rng(side + 5);
                for (int i = 0; i < 9; ++i)
                    sparkle(cr, x + rng.range(-10, 10), rng.range(134, 156), rng.range(2, 4), {1, 1, 1, 0.95});
            }
            shine(cr, x - 5, 144, 4, 6, 0.6);
        }
        if (s.kind == 4 || s.kind == 8) {  // boot cuff
            const double top = s.kind == 8 ? 330 : 215;
            capsule(cr, {x - 13, top - 4}, {x + 13, top - 4}, 4);
            setColor(cr, lighter(s.c, 0.35));
            fillOutlineScaled(cr, 2, edge);
        }
    }
    cairo_restore(cr);
}

// ---- bags -----------------------------------------------------------------------------------

void drawBag(cairo_t* cr, int v, Pt at, double grow) {
    gLine = 0.6;
    // Grown about the hand that holds it.
    cairo_save(cr);
    cairo_translate(cr, kHandR.x, kHandR.y);
    cairo_scale(cr, grow, grow);
    cairo_translate(cr, -kHandR.x, -kHandR.y);
    const Rgba k[11] = {rgb(255, 130, 180), rgb(255, 120, 170), rgb(220, 50, 60),   rgb(70, 130, 230), rgb(255, 210, 70),
                        rgb(150, 90, 220),  rgb(250, 248, 240), rgb(80, 180, 110),  rgb(255, 150, 60), rgb(200, 170, 250),
                        kGold};
    const Rgba c = k[(v >= 1 && v <= 10) ? v : 1];
    const Rgba edge = towardOutline(c, 0.55);
    const bool low = v == 2 || v == 4 || v == 6 || v == 8 || v == 9;
    const Pt hand = kHandR;
    auto handle = [&](Pt a, Pt b, double lift) {
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, a.x, a.y + lift, b.x, b.y + lift, b.x, b.y);
        setColor(cr, edge);
        cairo_set_line_width(cr, lw(4.2 / 0.6));
        cairo_stroke(cr);
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, a.x, a.y + lift, b.x, b.y + lift, b.x, b.y);
        setColor(cr, towardOutline(c, 0.1));
        cairo_set_line_width(cr, lw(2.4 / 0.6));
        cairo_stroke(cr);
    };
    if (low) {
        // Hangs from the wrist: the handle loops over it.
        const double w = v == 9 ? 24 : 22, h = v == 8 ? 22 : 18;
        const double top = at.y + h - 4;
        handle({at.x - w * 0.5, top}, {at.x + w * 0.5, top}, (hand.y + 18 - top) * 1.3);
        cairo_new_path(cr);
        switch (v) {
            case 8:  // round bag
                circle(cr, at.x, at.y - 4, 22);
                break;
            case 9:  // kitten bag with ears
                assetgen::roundedRect(cr, at.x - w, at.y - h, 2 * w, 2 * h - 4, 12);
                cairo_move_to(cr, at.x - w + 2, at.y + h - 10);
                cairo_line_to(cr, at.x - w + 6, at.y + h + 6);
                cairo_line_to(cr, at.x - w + 16, at.y + h - 4);
                cairo_move_to(cr, at.x + w - 2, at.y + h - 10);
                cairo_line_to(cr, at.x + w - 6, at.y + h + 6);
                cairo_line_to(cr, at.x + w - 16, at.y + h - 4);
                break;
            default:
                cairo_move_to(cr, at.x - w + 4, at.y + h - 4);
                cairo_line_to(cr, at.x + w - 4, at.y + h - 4);
                cairo_curve_to(cr, at.x + w + 2, at.y, at.x + w + 2, at.y - h, at.x + w - 6, at.y - h);
                cairo_line_to(cr, at.x - w + 6, at.y - h);
                cairo_curve_to(cr, at.x - w - 2, at.y - h, at.x - w - 2, at.y, at.x - w + 4, at.y + h - 4);
                cairo_close_path(cr);
        }
        linear(cr, {at.x - w, 0}, {at.x + w, 0}, {{0, towardOutline(c, 0.1)}, {0.4, lighter(c, 0.3)}, {1, towardOutline(c, 0.15)}});
        fillOutlineScaled(cr, 3, edge);
        if (v == 2) {  // flap and clasp
            cairo_move_to(cr, at.x - w + 4, at.y + h - 4);
            cairo_line_to(cr, at.x + w - 4, at.y + h - 4);
            cairo_line_to(cr, at.x, at.y - 2);
            cairo_close_path(cr);
            setColor(cr, towardOutline(c, 0.15));
            fillOutlineScaled(cr, 2, edge);
            circle(cr, at.x, at.y, 3.4);
            setColor(cr, kGold);
            cairo_fill(cr);
        } else if (v == 4) {
            petals(cr, at.x, at.y - 2, 18, 5, 0.45, 0.3);
            setColor(cr, rgb(255, 255, 255));
            fillOutlineScaled(cr, 1.6, edge);
            circle(cr, at.x, at.y - 2, 4);
            setColor(cr, rgb(255, 140, 60));
            cairo_fill(cr);
        } else if (v == 6) {
            for (int i = 0; i < 7; ++i) {
                circle(cr, at.x - 15 + i * 5, at.y + h - 8, 2.4);
                setColor(cr, rgb(240, 230, 250));
                fillOutlineScaled(cr, 1.2, rgb(150, 140, 170));
            }
            circle(cr, at.x, at.y - 2, 5);
            setColor(cr, kGold);
            fillOutlineScaled(cr, 1.4, towardOutline(kGold, 0.5));
        } else if (v == 8) {
            circle(cr, at.x, at.y - 4, 12);
            setColor(cr, withAlpha(lighter(c, 0.5), 0.9));
            fillOutlineScaled(cr, 1.6, edge);
        } else if (v == 9) {
            for (double s : {-1.0, 1.0}) {
                ellipse(cr, at.x + s * 8, at.y, 2.6, 3.4);
                setColor(cr, st::kOutline);
                cairo_fill(cr);
            }
            heartPath(cr, at.x, at.y - 7, 3);
            setColor(cr, rgb(255, 120, 170));
            cairo_fill(cr);
        }
    } else {
        // Held at the side: the hand grips the handle's left end.
        const double w = v == 5 ? 30 : 28, h = v == 3 ? 28 : v == 5 ? 16 : 24;
        const Pt body{at.x + 4, at.y - 4};
        if (v != 5) handle({hand.x + 2, hand.y + 2}, {body.x + w - 8, body.y + h - 2}, 26);
        cairo_new_path(cr);
        if (v == 1) {
            heartPath(cr, body.x, body.y, 28);
        } else if (v == 5) {  // clutch
            assetgen::roundedRect(cr, body.x - w, body.y - h, 2 * w, 2 * h, 5);
        } else if (v == 7) {  // satchel
            assetgen::roundedRect(cr, body.x - w, body.y - h, 2 * w, 2 * h, 8);
        } else {  // tote, trapezoid
            cairo_move_to(cr, body.x - w + 6, body.y + h);
            cairo_line_to(cr, body.x + w - 6, body.y + h);
            cairo_line_to(cr, body.x + w, body.y - h);
            cairo_line_to(cr, body.x - w, body.y - h);
            cairo_close_path(cr);
        }
        if (v == 10)
            linear(cr, {body.x - w, body.y + h}, {body.x + w, body.y - h}, {{0, lighter(kGold, 0.5)}, {0.5, kGold}, {1, towardOutline(kGold, 0.2)}});
        else
            linear(cr, {body.x - w, 0}, {body.x + w, 0}, {{0, towardOutline(c, 0.1)}, {0.4, lighter(c, 0.3)}, {1, towardOutline(c, 0.15)}});
        fillOutlineScaled(cr, 3, edge);
        if (v == 3) {  // tote pocket and stripe
            cairo_rectangle(cr, body.x - w + 2, body.y - 4, 2 * w - 4, 8);
            setColor(cr, rgb(255, 255, 255));
            cairo_fill(cr);
        } else if (v == 5) {
            starPath(cr, body.x, body.y, 11);
            setColor(cr, rgb(255, 230, 120));
            fillOutlineScaled(cr, 1.6, towardOutline(kGold, 0.5));
            for (int i = 0; i < 6; ++i) sparkle(cr, body.x - 22 + i * 9, body.y + ((i % 2) ? 9 : -9), 2.6, {1, 1, 1, 0.9});
        } else if (v == 7) {
            assetgen::roundedRect(cr, body.x - w, body.y, 2 * w, h, 8);
            setColor(cr, towardOutline(c, 0.15));
            fillOutlineScaled(cr, 2, edge);
            cairo_rectangle(cr, body.x - 4, body.y - 4, 8, 8);
            setColor(cr, kGold);
            cairo_fill(cr);
        } else if (v == 10) {
            Rng rng(10);
            for (int i = 0; i < 12; ++i)
                sparkle(cr, body.x + rng.range(-22, 22), body.y + rng.range(-18, 18), rng.range(2, 4.5), {1, 1, 1, 0.95});
        } else if (v == 1) {
            shine(cr, body.x - 10, body.y + 8, 6, 4, 0.8);
        }
    }
    cairo_restore(cr);
}

// ---- necklaces ------------------------------------------------------------------------------

void drawNecklace(cairo_t* cr, int v) {
    gLine = 0.6;
    const double top = 784, bottom = 760;
    auto chainPt = [&](double t) -> Pt {  // t -1..1 across the loop
        // A parabola, lowest at t = 0. The ends are at (352, 784) and (386, 784), the middle at
        // (369, 760), and t = 0.5 gives (377.5, 766).
        return {kAxis + t * 17, bottom + (top - bottom) * t * t};
    };
    auto chain = [&](const Rgba& c, double wdt, double drop) {
        cairo_new_path(cr);
        for (int i = 0; i <= 30; ++i) {
            const double t = -1 + i / 15.0;
            Pt p = chainPt(t);
            // Lowers the middle by the full drop and the ends by nothing, so two chains with
            // different drops still meet at the neck.
            p.y -= drop * (1 - t * t);
            i ? cairo_line_to(cr, p.x, p.y) : cairo_move_to(cr, p.x, p.y);
        }
        setColor(cr, towardOutline(c, 0.4));
        cairo_set_line_width(cr, wdt + 1.4);
        // The path is kept for a second stroke. The first is 1.4 wider, which leaves a dark rim of
        // 0.7 on each side.
        cairo_stroke_preserve(cr);
        setColor(cr, c);
        cairo_set_line_width(cr, wdt);
        cairo_stroke(cr);
    };
    auto beads = [&](int n, double r, auto colour) {
        for (int i = 0; i <= n; ++i) {
            // Both ends are included, so n gives n + 1 beads: 12 means 13 of them, with one
            // exactly in the middle. n must not be zero, and the middle bead needs an even n.
            const double t = -1 + 2.0 * i / n;
            const Pt p = chainPt(t);
            circle(cr, p.x, p.y, r);
            const Rgba c = colour(i);
            radial(cr, {p.x - r * 0.3, p.y + r * 0.3}, r * 1.3, {{0, lighter(c, 0.7)}, {0.6, c}, {1, towardOutline(c, 0.3)}});
            fillOutlineScaled(cr, 1.4, towardOutline(c, 0.5));
        }
    };
    switch (v) {
        case 1:
            beads(12, 2.8, [](int) { return rgb(250, 248, 240); });
            break;
        case 2:
            chain(kGold, 1.4, 0);
            heartPath(cr, kAxis, bottom - 8, 8);
            linear(cr, {kAxis, bottom}, {kAxis, bottom - 16}, {{0, lighter(kGold, 0.4)}, {1, kGold}});
            fillOutlineScaled(cr, 2, towardOutline(kGold, 0.5));
            break;
        case 3:
            chain(kSilver, 1.2, 0);
            // The stone hangs from 2 below the chain's lowest point, is widest at 750 and ends in
            // a tip at 738.
            cairo_move_to(cr, kAxis, bottom - 2);
            cairo_line_to(cr, kAxis + 7, bottom - 10);
            cairo_line_to(cr, kAxis, bottom - 22);
            cairo_line_to(cr, kAxis - 7, bottom - 10);
            cairo_close_path(cr);
            linear(cr, {kAxis - 7, bottom}, {kAxis + 7, bottom - 22}, {{0, rgb(150, 210, 255)}, {1, rgb(40, 110, 220)}});
            fillOutlineScaled(cr, 2, rgb(20, 60, 140));
            break;
        case 4:
            beads(10, 3.4, [](int i) { return i % 2 ? rgb(255, 120, 180) : rgb(255, 190, 220); });
            break;
        case 5:
            chain(kSilver, 1.2, 0);
            starPath(cr, kAxis, bottom - 9, 10);
            linear(cr, {kAxis, bottom}, {kAxis, bottom - 20}, {{0, rgb(250, 252, 255)}, {1, kSilver}});
            fillOutlineScaled(cr, 2, rgb(110, 115, 140));
            break;
        case 6:  // flower garland
            for (int i = 0; i <= 8; ++i) {
                const Pt p = chainPt(-1 + i / 4.0);
                petals(cr, p.x, p.y, 9, 5, 0.45, i * 0.4);
                setColor(cr, i % 2 ? rgb(255, 240, 120) : rgb(255, 150, 200));
                fillOutlineScaled(cr, 1.4, rgb(170, 70, 110));
                circle(cr, p.x, p.y, 1.8);
                setColor(cr, rgb(255, 140, 60));
                cairo_fill(cr);
            }
            break;
        case 7:
            beads(12, 3, [](int i) {
                static const Rgba r[6] = {rgb(250, 90, 90), rgb(255, 170, 60), rgb(255, 230, 80),
                                          rgb(110, 210, 120), rgb(90, 160, 250), rgb(170, 110, 230)};
                // Thirteen beads over six colours, so the first, middle and last bead are all red.
                return r[i % 6];
            });
            break;
        case 8: {  // choker with a gem
            cairo_new_path(cr);
            // Sits on the neck at about 800 and does not use the shared loop, which ends at 784.
            cairo_move_to(cr, kAxis - 11, 800);
            cairo_curve_to(cr, kAxis - 6, 795, kAxis + 6, 795, kAxis + 11, 800);
            setColor(cr, rgb(40, 30, 50));
            cairo_set_line_width(cr, lw(4.4 / 0.6));
            cairo_stroke(cr);
            circle(cr, kAxis, 795, 3.6);
            setColor(cr, rgb(230, 40, 110));
            fillOutlineScaled(cr, 1.4, rgb(120, 20, 60));
            break;
        }
        case 9:
            chain(kGold, 1.2, 0);
            // The second chain hangs 10 lower in the middle, at 750, and the stone is centred 8
            // below that.
            chain(kGold, 1.2, 10);
            circle(cr, kAxis, bottom - 18, 5);
            setColor(cr, rgb(120, 220, 160));
            fillOutlineScaled(cr, 1.6, towardOutline(kGold, 0.5));
            break;
        default:
            break;
    }
}

// ---- bracelets ------------------------------------------------------------------------------

void drawBracelet(cairo_t* cr, int v) {
    gLine = 0.6;
    const Pt w = kWristR;
    // The wrist runs up-left to down-right; the band lies across it.
    const double ang = std::atan2(kWristR.y - kElbowR.y, kWristR.x - kElbowR.x) + M_PI / 2;
    cairo_save(cr);
    cairo_translate(cr, w.x, w.y);
    cairo_rotate(cr, ang);
    cairo_scale(cr, 3.3, 3.3);  // larger than life, so it reads on the small figure
    auto band = [&](const Rgba& c, double thick) {
        assetgen::roundedRect(cr, -9, -thick / 2, 18, thick, thick / 2);
        linear(cr, {0, thick / 2}, {0, -thick / 2}, {{0, lighter(c, 0.45)}, {1, towardOutline(c, 0.15)}});
        fillOutlineScaled(cr, 2.2, towardOutline(c, 0.55));
    };
    auto beadRow = [&](int n, double r, auto col) {
        for (int i = 0; i < n; ++i) {
            const double x = -8 + 16.0 * i / (n - 1);
            circle(cr, x, 0, r);
            const Rgba c = col(i);
            radial(cr, {x - r * 0.3, r * 0.3}, r * 1.3, {{0, lighter(c, 0.7)}, {0.6, c}, {1, towardOutline(c, 0.3)}});
            fillOutlineScaled(cr, 1.4, towardOutline(c, 0.5));
        }
    };
    switch (v) {
        case 1: band(kGold, 6); break;
        case 2: beadRow(5, 3.2, [](int) { return rgb(245, 225, 230); }); break;  // pearls, blush-tinted to stand off the skin
        case 3: beadRow(5, 3.2, [](int i) { return i % 2 ? rgb(255, 110, 170) : rgb(255, 190, 220); }); break;
        case 4:
            band(kSilver, 3.6);
            heartPath(cr, 2, -7, 4);
            setColor(cr, rgb(240, 60, 120));
            fillOutlineScaled(cr, 1.4, rgb(120, 20, 60));
            break;
        case 5:
            beadRow(6, 2.8, [](int i) {
                static const Rgba r[6] = {rgb(250, 90, 90), rgb(255, 170, 60), rgb(255, 230, 80),
                                          rgb(110, 210, 120), rgb(90, 160, 250), rgb(170, 110, 230)};
                return r[i];
            });
            break;
        case 6:
            band(rgb(60, 120, 220), 8);
            for (double x : {-5.0, 0.0, 5.0}) {
                circle(cr, x, 0, 1.8);
                setColor(cr, rgb(220, 240, 255));
                cairo_fill(cr);
            }
            break;
        case 7:
            band(rgb(120, 200, 110), 3);
            for (double x : {-6.0, 0.0, 6.0}) {
                petals(cr, x, 0, 6, 5, 0.45, 0.3);
                setColor(cr, rgb(255, 170, 210));
                fillOutlineScaled(cr, 1.2, rgb(170, 70, 110));
            }
            break;
        case 8:
            band(kGold, 3.4);
            starPath(cr, 0, -7, 5.5);
            setColor(cr, rgb(255, 230, 120));
            fillOutlineScaled(cr, 1.4, towardOutline(kGold, 0.5));
            break;
        case 9:
            band(rgb(250, 140, 60), 6);
            cairo_set_line_width(cr, lw(1.4 / 0.6));
            setColor(cr, rgb(90, 170, 240));
            for (double x = -8; x <= 8; x += 4) {
                cairo_move_to(cr, x - 2, -3);
                cairo_line_to(cr, x + 2, 3);
            }
            cairo_stroke(cr);
            break;
        default:
            break;
    }
    cairo_restore(cr);
}

// ---- glasses --------------------------------------------------------------------------------

void drawGlasses(cairo_t* cr, int v) {
    gLine = 0.6;
    struct G {
        Rgba frame, tint;
        int shape;  // 0 round, 1 heart, 2 star, 3 cat-eye, 4 aviator, 5 square
        double r;
    };
    const G k[10] = {{rgb(40, 30, 40), {1, 1, 1, 0.15}, 0, 13},       {rgb(40, 30, 40), {1, 1, 1, 0.15}, 0, 13},
                     {rgb(250, 90, 160), {1, 0.6, 0.8, 0.35}, 1, 15}, {rgb(255, 200, 40), {1, 0.9, 0.5, 0.35}, 2, 16},
                     {rgb(220, 40, 60), {1, 1, 1, 0.15}, 3, 14},       {kGold, {0.3, 0.25, 0.2, 0.6}, 4, 14},
                     {rgb(60, 120, 220), {0.8, 0.9, 1, 0.25}, 5, 13}, {rgb(150, 80, 210), {0.5, 0.3, 0.7, 0.55}, 0, 14},
                     {rgb(250, 120, 150), {0.6, 0.8, 1, 0.35}, 0, 16}, {rgb(255, 255, 255), {0.7, 1, 0.9, 0.25}, 3, 14}};
    const G& g = k[(v >= 1 && v <= 9) ? v : 1];
    const Pt eyes[2] = {{348, 869}, {390, 869}};
    // The temples reach her grown head's sides.
    const double temple = 158 * kGirlSize * kDressHead.sx;
    auto lens = [&](Pt e, bool right) {
        const double r = g.r * kEyeGrow;
        cairo_new_sub_path(cr);
        switch (g.shape) {
            case 1: heartPath(cr, e.x, e.y - 1, r); break;
            case 2: starPath(cr, e.x, e.y, r * 1.1, 5, 0.55); break;
            case 3: {  // cat-eye: the outer corner sweeps up
                const double o = right ? 1 : -1;
                cairo_move_to(cr, e.x - o * r, e.y + 2);
                cairo_curve_to(cr, e.x - o * r, e.y - r * 0.9, e.x + o * r * 0.9, e.y - r * 0.9, e.x + o * r, e.y + r * 0.2);
                cairo_line_to(cr, e.x + o * r * 1.3, e.y + r * 0.95);
                cairo_curve_to(cr, e.x + o * r * 0.6, e.y + r * 0.8, e.x - o * r * 0.4, e.y + r * 0.8, e.x - o * r, e.y + 2);
                cairo_close_path(cr);
                break;
            }
            case 4:
                cairo_move_to(cr, e.x - r, e.y + r * 0.6);
                cairo_line_to(cr, e.x + r, e.y + r * 0.6);
                cairo_curve_to(cr, e.x + r * 1.05, e.y - r * 0.4, e.x + r * 0.4, e.y - r * 1.05, e.x - r * 0.1, e.y - r);
                cairo_curve_to(cr, e.x - r * 0.8, e.y - r * 0.9, e.x - r * 1.1, e.y - r * 0.2, e.x - r, e.y + r * 0.6);
                cairo_close_path(cr);
                break;
            case 5: assetgen::roundedRect(cr, e.x - r, e.y - r * 0.8, 2 * r, 1.6 * r, 3); break;
            default: circle(cr, e.x, e.y, r); break;
        }
        cairo_path_t* saved = cairo_copy_path(cr);
        setColor(cr, g.tint);
        cairo_fill(cr);
        cairo_append_path(cr, saved);
        cairo_path_destroy(saved);
        setColor(cr, towardOutline(g.frame, 0.35));
        cairo_set_line_width(cr, lw(4.2 / 0.6));
        cairo_stroke_preserve(cr);
        setColor(cr, g.frame);
        cairo_set_line_width(cr, lw(2.6 / 0.6));
        cairo_stroke(cr);
        shine(cr, e.x - g.r * 0.4, e.y + g.r * 0.3, 3, 2, 0.7);
    };
    lens(eyes[0], false);
    lens(eyes[1], true);
    // bridge and temples
    cairo_move_to(cr, eyes[0].x + g.r * kEyeGrow - 1, 872);
    cairo_curve_to(cr, 364, 878, 374, 878, eyes[1].x - g.r * kEyeGrow + 1, 872);
    cairo_move_to(cr, eyes[0].x - g.r * kEyeGrow, 873);
    cairo_line_to(cr, kAxis - temple + 2, 876);
    cairo_move_to(cr, eyes[1].x + g.r * kEyeGrow, 873);
    cairo_line_to(cr, kAxis + temple - 2, 876);
    setColor(cr, g.frame);
    cairo_set_line_width(cr, lw(2.4 / 0.6));
    cairo_stroke(cr);
    if (v == 9) {
        for (Pt e : eyes) {
            petals(cr, e.x + 11, e.y + 11, 9, 5, 0.45, 0.2);
            setColor(cr, rgb(255, 230, 120));
            fillOutlineScaled(cr, 1.2, rgb(170, 110, 30));
        }
    }
    if (v == 8) {
        Rng rng(8);
        for (int i = 0; i < 8; ++i) sparkle(cr, rng.range(330, 408), rng.range(858, 884), rng.range(1.6, 3), {1, 1, 1, 0.9});
    }
}

}  // namespace studio
