#include "common/Girl.h"

#include <cmath>
#include <iterator>

namespace assetgen::girl {
namespace st = style;

namespace {

// Keeps the path after filling, so a caller can stroke the same shape next without tracing it
// again. Callers clear it with cairo_new_path before the next shape.
void fillSolid(cairo_t* cr, const Rgba& c) {
    setColor(cr, c);
    cairo_fill_preserve(cr);
}

// The skin's gradient, in her space: lids and face use the same one so a shut lid is seamless.
void skinSource(cairo_t* cr) {
    // Centre and radius are fixed in her space, not taken from the shape being filled, so a point
    // gets the same colour whichever shape covers it. closeup::faceWithEyeHoles repeats these
    // values for its skull; change both together.
    radial(cr, {0, -10}, 210, {{0, lighter(st::kSkin, 0.25)}, {1, st::kSkinShade}});
}

// Moves the origin to (cx, cy) and flips x when side is -1, so one set of points, with positive x
// pointing outward, serves both eyes. The scale has magnitude 1, so sizes don't change.
void mirrored(cairo_t* cr, int side, double cx, double cy) {
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, side, 1);
}

}  // namespace

// With eyes at (200, 300) and size 0.5, the right eye centre (68, -2) lands at (234, 299), or at
// (234, 301) when yUp flips the vertical axis.
void enter(cairo_t* cr, const Pose& p) {
    cairo_translate(cr, p.eyes.x, p.eyes.y);
    cairo_scale(cr, p.size, p.yUp ? -p.size : p.size);
}

// The same mapping as enter, worked out without a context; the two must stay in step.
Pt toScene(const Pose& p, Pt q) { return {p.eyes.x + q.x * p.size, p.eyes.y + (p.yUp ? -q.y : q.y) * p.size}; }

// Gives (66, 6) for the right eye and (-66, 6) for the left: each iris sits 2 units towards the
// nose from its eye centre.
Pt irisCentre(int side) { return {side * kEyeX - side * 2, kEyeY + kIrisDrop}; }

void backHair(cairo_t* cr, const Pose& p) {
    // One flat shade darker than the front hair (it lies behind), ending in rounded lock tips.
    cairo_new_path(cr);
    smoothClosed(cr, {{0, -242}, {128, -220}, {204, -142}, {226, -20}, {218, 110}, {230, 250}, {236, 380},
                      {226, 470}, {206, 440}, {180, 492}, {150, 456}, {112, 500}, {-112, 500}, {-150, 456},
                      {-180, 492}, {-206, 440}, {-226, 470}, {-236, 380}, {-230, 250}, {-218, 110}, {-226, -20},
                      {-204, -142}, {-128, -220}});
    setColor(cr, mix(st::kHair, st::kHairShade, 0.42));
    cairo_fill_preserve(cr);
    strokeRound(cr, px(p, st::kOutlineWidth));
    cairo_new_path(cr);
    for (int side : {-1, 1}) {
        for (int i = 0; i < 2; ++i) {
            smoothOpen(cr, {{side * (196.0 + i * 16), 150.0 + i * 40}, {side * (214.0 + i * 8), 300.0 + i * 10},
                            {side * (196.0 + i * 14), 440.0 + i * 10}});
            strokeRound(cr, px(p, 2.5), withAlpha(darker(st::kHairShade, 0.05), 0.8));
            cairo_new_path(cr);
        }
    }
}

void neck(cairo_t* cr, const Pose& p) {
    cairo_new_path(cr);
    // The top edge at y 120 lies above the chin at 175, so the face must be painted afterwards to
    // hide it. The dress, also painted later, covers the bottom edge at y 260, as its neckline
    // dips to 259.5 in the middle.
    cairo_move_to(cr, -40, 120);
    cairo_line_to(cr, 40, 120);
    cairo_curve_to(cr, 42, 190, 46, 230, 52, 260);
    cairo_line_to(cr, -52, 260);
    cairo_curve_to(cr, -46, 230, -42, 190, -40, 120);
    cairo_close_path(cr);
    fillLinear(cr, {0, 150}, st::kSkinShade, {0, 240}, st::kSkin);
    strokeRound(cr, px(p, st::kOutlineWidth));
    cairo_new_path(cr);
}

void dress(cairo_t* cr, const Pose& p) {
    const double lw = px(p, st::kOutlineWidth);
    // dress top with a scooped neckline
    const Rgba dressC = st::kPink, dressDark = darker(st::kPink, 0.18);
    cairo_new_path(cr);
    cairo_move_to(cr, -64, 222);
    cairo_curve_to(cr, -40, 272, 40, 272, 64, 222);
    cairo_curve_to(cr, 110, 228, 150, 238, 184, 270);
    cairo_curve_to(cr, 214, 300, 224, 380, 228, 640);
    cairo_line_to(cr, -228, 640);
    cairo_curve_to(cr, -224, 380, -214, 300, -184, 270);
    cairo_curve_to(cr, -150, 238, -110, 228, -64, 222);
    cairo_close_path(cr);
    setColor(cr, mix(dressC, dressDark, 0.25));
    cairo_fill_preserve(cr);
    strokeRound(cr, lw);
    cairo_new_path(cr);
    // lace trim along the neckline
    for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        const double u = 1 - t;
        const double x = u * u * u * -64 + 3 * u * u * t * -40 + 3 * u * t * t * 40 + t * t * t * 64;
        const double y = u * u * u * 222 + 3 * u * u * t * 272 + 3 * u * t * t * 272 + t * t * t * 222;
        cairo_arc(cr, x, y + 6, 8, 0, 2 * M_PI);
        fillSolid(cr, st::kCream);
        strokeRound(cr, px(p, 1.5), withAlpha(st::kOutline, 0.6));
        cairo_new_path(cr);
    }
    // a little bow on the chest
    cairo_move_to(cr, 0, 300);
    cairo_curve_to(cr, -30, 275, -46, 320, -34, 328);
    cairo_curve_to(cr, -24, 336, -10, 318, 0, 304);
    cairo_curve_to(cr, 10, 318, 24, 336, 34, 328);
    cairo_curve_to(cr, 46, 320, 30, 275, 0, 300);
    cairo_close_path(cr);
    fillLinear(cr, {0, 280}, lighter(st::kLilac, 0.3), {0, 330}, st::kLilac);
    strokeRound(cr, px(p, 2));
    cairo_new_path(cr);
    openEllipse(cr, 0, 304, 9, 8);
    fillSolid(cr, lighter(st::kLilac, 0.2));
    strokeRound(cr, px(p, 2));
    cairo_new_path(cr);
    // puff sleeves
    for (int side : {-1, 1}) {
        openEllipse(cr, side * 182, 300, 54, 54);
        setColor(cr, lighter(dressC, 0.2));
        cairo_fill_preserve(cr);
        strokeRound(cr, lw);
        cairo_new_path(cr);
        smoothOpen(cr, {{side * 150.0, 290}, {side * 178.0, 320}, {side * 200.0, 346}});
        strokeRound(cr, px(p, 2), withAlpha(dressDark, 0.8));
        cairo_new_path(cr);
    }
}

void ears(cairo_t* cr, const Pose& p) {
    for (int side : {-1, 1}) {
        // Each ear spans x 130 to 170 while the head reaches 157, so the ears go down before the
        // face, which hides their inner part. drawBust leaves them out; the side locks of
        // frontHair hang over that area.
        const double x = side * 150;
        cairo_new_path(cr);
        openEllipse(cr, x, 22, 20, 30);
        fillLinear(cr, {x + side * 16, 22}, st::kSkinShade, {x - side * 14, 22}, st::kSkin);
        strokeRound(cr, px(p, st::kOutlineWidth));
        cairo_new_path(cr);
        openEllipse(cr, x + side * 3, 24, 9, 17);
        setColor(cr, withAlpha(st::kSkinShade, 0.9));
        cairo_fill(cr);
    }
}

// From (157, 8) down to the chin and up to (-157, 8) the points equal those of closeup::headPath,
// which lets the close-up lay this face over its own skull from y 8 down.
void headPath(cairo_t* cr) {
    // The cheeks and chin of the front end's face under a round skull that reaches the crown just
    // outside the hairline, so hair rooted along it covers the skull's edge.
    smoothClosed(cr, {{0, kCrownY}, {48, -181}, {100, -146}, {128, -88}, {146, -30}, {157, 8}, {142, 88},
                      {102, 140}, {46, 168}, {0, kChinY}, {-46, 168}, {-102, 140}, {-142, 88}, {-157, 8},
                      {-146, -30}, {-128, -88}, {-100, -146}, {-48, -181}});
}

void eyePath(cairo_t* cr, int side, double grow) {
    openEllipse(cr, side * kEyeX, kEyeY, kEyeRx + grow, kEyeRy + grow);
    cairo_close_path(cr);
}

void face(cairo_t* cr, const Pose& p, bool eyeHoles) {
    cairo_new_path(cr);
    headPath(cr);
    if (eyeHoles) {
        for (int side : {-1, 1}) eyePath(cr, side);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    }
    skinSource(cr);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    headPath(cr);
    strokeRound(cr, px(p, st::kOutlineWidth));
    cairo_new_path(cr);
    cheeksAndNose(cr, p);
}

void cheeksAndNose(cairo_t* cr, const Pose& p) {
    // cheeks
    for (int side : {-1, 1}) {
        openEllipse(cr, side * 100, 64, 32, 19);
        fillRadial(cr, {side * 100.0, 64}, 32, st::kCheek, withAlpha(st::kCheek, 0));
        cairo_new_path(cr);
    }
    // nose
    smoothOpen(cr, {{-6, 58}, {0, 63}, {7, 58}});
    strokeRound(cr, px(p, 2.5), darker(st::kSkinShade, 0.15));
    cairo_new_path(cr);
}

void eyeWhite(cairo_t* cr, const Pose&, int side, double grow) {
    const double cx = side * kEyeX;
    cairo_new_path(cr);
    eyePath(cr, side, grow);
    fillLinear(cr, {cx, kEyeY - 43}, darker(st::kEyeWhite, 0.1), {cx, kEyeY + 22}, st::kEyeWhite);
    cairo_new_path(cr);
}

// Everything is placed relative to c, so moving c shifts the gaze with pupil and highlights
// together. The highlights are not mirrored per eye, so both eyes catch the light on the same
// side.
void iris(cairo_t* cr, const Pose& p, Pt c, const Rgba& colour) {
    const double ix = c.x, iy = c.y;
    cairo_new_path(cr);
    cairo_arc(cr, ix, iy, kIrisR, 0, 2 * M_PI);
    fillLinear(cr, {ix, iy - 30}, darker(colour, 0.45), {ix, iy + 30}, lighter(colour, 0.45));
    strokeRound(cr, px(p, 2.5), darker(colour, 0.55));
    cairo_new_path(cr);
    cairo_arc(cr, ix, iy + 2, 14, 0, 2 * M_PI);
    fillSolid(cr, st::kPupil);
    cairo_new_path(cr);
    // sparkle highlights
    openEllipse(cr, ix - 10, iy - 11, 10, 9);
    fillSolid(cr, {1, 1, 1, 0.95});
    cairo_new_path(cr);
    cairo_arc(cr, ix + 10, iy + 12, 4.5, 0, 2 * M_PI);
    fillSolid(cr, {1, 1, 1, 0.85});
    cairo_new_path(cr);
}

// Picks one of three drawings: open at 0 or below, shut at 1 or above, and a partial lid in
// between. Only the partial one uses the exact value of closed.
void lids(cairo_t* cr, const Pose& p, int side, double closed) {
    const double cx = side * kEyeX, cy = kEyeY;
    if (closed <= 0) {
        // upper lid shadow over the white and iris
        cairo_save(cr);
        cairo_new_path(cr);
        eyePath(cr, side);
        cairo_clip(cr);
        // This oval is wider than the opening and rises above it, so the clip trims it to a shadow
        // along the top of the eye.
        openEllipse(cr, cx, cy - 40, 40, 14);
        fillSolid(cr, withAlpha(st::kOutline, 0.18));
        cairo_new_path(cr);
        cairo_restore(cr);
        // the rim keeps the white inside the lids
        eyePath(cr, side);
        strokeRound(cr, px(p, 2), withAlpha(st::kOutline, 0.7));
        cairo_new_path(cr);
        // heavy upper lash line from the inner to the outer corner, then three flicks
        cairo_save(cr);
        // The path survives cairo_restore but the matrix doesn't, so the curve is traced mirrored
        // around the eye centre and then stroked in her plain space.
        mirrored(cr, side, cx, cy);
        smoothOpen(cr, {{-34, -8}, {-22, -36}, {0, -45}, {24, -38}, {38, -14}});
        cairo_restore(cr);
        strokeRound(cr, px(p, 7), st::kPupil);
        cairo_new_path(cr);
        // Here x counts outward from the eye centre but y is a plain coordinate of her space,
        // unlike the lash curve above. A change to kEyeY moves that curve and not these flicks.
        const Pt flicks[3][2] = {{{30, -32}, {42, -40}}, {{35, -24}, {48, -30}}, {{38, -16}, {52, -16}}};
        for (const auto& f : flicks) {
            cairo_move_to(cr, cx + side * f[0].x, f[0].y);
            cairo_line_to(cr, cx + side * f[1].x, f[1].y);
            strokeRound(cr, px(p, 3.5), st::kPupil);
            cairo_new_path(cr);
        }
        // lid crease
        smoothOpen(cr, {{cx - side * 26, -52}, {cx, -58}, {cx + side * 30, -50}});
        strokeRound(cr, px(p, 2), withAlpha(darker(st::kSkinShade, 0.1), 0.9));
        cairo_new_path(cr);
        // lower lashes, soft
        cairo_save(cr);
        mirrored(cr, side, cx, cy);
        smoothOpen(cr, {{-20, 38}, {0, 42}, {22, 36}});
        cairo_restore(cr);
        strokeRound(cr, px(p, 2), withAlpha(st::kOutline, 0.6));
        cairo_new_path(cr);
        return;
    }
    if (closed < 1) {
        // the lid halfway down: skin from the top of the opening to a lash line across it
        const double edge = cy - kEyeRy + closed * 2 * kEyeRy;
        cairo_save(cr);
        cairo_new_path(cr);
        eyePath(cr, side, 2);
        cairo_clip(cr);
        // The box is wider and taller than the opening, so the clip gives the lid its curved sides
        // and only the bottom edge of the box shows. Growing the clip by 2 lets the skin cover the
        // rim of the opening too.
        cairo_rectangle(cr, cx - 60, cy - 70, 120, edge - (cy - 70));
        skinSource(cr);
        cairo_fill(cr);
        cairo_restore(cr);
        // the rim only below the lid
        cairo_save(cr);
        cairo_rectangle(cr, cx - 60, edge, 120, cy + 70 - edge);
        cairo_clip(cr);
        eyePath(cr, side);
        strokeRound(cr, px(p, 2), withAlpha(st::kOutline, 0.7));
        cairo_new_path(cr);
        cairo_restore(cr);
        // Half the oval's width at the lid edge, from the ellipse equation, so the lash line ends
        // at the sides of the opening: 36 at closed 0.5, about 31.2 at 0.25. The max keeps
        // rounding from handing sqrt a negative value.
        const double half = kEyeRx * std::sqrt(std::max(0.0, 1 - std::pow((edge - cy) / kEyeRy, 2)));
        cairo_move_to(cr, cx - half - 2, edge - 1);
        cairo_curve_to(cr, cx - half / 2, edge + 3, cx + half / 2, edge + 3, cx + half + 2, edge - 1);
        strokeRound(cr, px(p, 6), st::kPupil);
        cairo_new_path(cr);
        return;
    }
    // shut: the lid covers the opening; a gentle smile-shaped lash curve
    cairo_new_path(cr);
    // Grown by 2 so that the skin hides the edge of the opening as well as what lies inside it.
    eyePath(cr, side, 2);
    skinSource(cr);
    cairo_fill(cr);
    cairo_save(cr);
    // Passing 0 for cy makes these y values plain coordinates of her space, not offsets from the
    // eye centre.
    mirrored(cr, side, cx, 0);
    smoothOpen(cr, {{-34, 2}, {-14, 14}, {8, 16}, {28, 8}, {40, -2}});
    cairo_restore(cr);
    strokeRound(cr, px(p, 6.5), st::kPupil);
    cairo_new_path(cr);
    for (int k = 0; k < 3; ++k) {
        // The three lashes step outward and up along the curve, each longer sideways and a little
        // shorter downward: they reach 5, 7 and 9 out and 11, 10 and 9 down.
        const double bx = cx + side * (14 + k * 11), by = 14 - k * 3;
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + side * (5 + k * 3), by + 11 - k);
        strokeRound(cr, px(p, 3), st::kPupil);
        cairo_new_path(cr);
    }
    smoothOpen(cr, {{cx - side * 24, -22}, {cx, -28}, {cx + side * 24, -22}});
    strokeRound(cr, px(p, 2), withAlpha(st::kSkinShade, 0.9));
    cairo_new_path(cr);
}

void brows(cairo_t* cr, const Pose& p, Brow b) {
    // inner end, top of the arch, outer end (right brow; the left mirrors it); close over the eyes, so a
    // fringe leaves them in view, and slanted hard enough that anger and sadness read at a glance
    Pt in{30, -64}, top{64, -75}, out{100, -67};
    double w = 7;
    switch (b) {
        case Brow::Normal: break;
        case Brow::Happy: in = {30, -72}, top = {64, -88}, out = {100, -78}; break;
        // With y pointing down, the inner end at -53 sits 28 below the outer end at -81. Sad
        // reverses the slant, with the inner end 26 above the outer.
        case Brow::Angry: in = {24, -53}, top = {62, -67}, out = {98, -81}, w = 8.5; break;
        case Brow::Sad: in = {26, -83}, top = {62, -75}, out = {98, -57}; break;
    }
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        smoothOpen(cr, {{side * in.x, in.y}, {side * top.x, top.y}, {side * out.x, out.y}});
        strokeRound(cr, px(p, w), st::kBrow);
        cairo_new_path(cr);
    }
}

void mouth(cairo_t* cr, const Pose& p, Mouth m) {
    const Rgba inside = rgb(176, 62, 92);
    if (m == Mouth::Smile) {
        // open, happy smile with teeth and tongue
        auto shape = [&] {
            // Traced twice: first for the fill and the clip, then again after the clip is gone, so
            // the full width of the outline lies over the edges of tongue and teeth.
            cairo_move_to(cr, -28, 95);
            cairo_curve_to(cr, -10, 101, 10, 101, 28, 95);
            cairo_curve_to(cr, 22, 124, -22, 124, -28, 95);
            cairo_close_path(cr);
        };
        cairo_new_path(cr);
        shape();
        fillSolid(cr, inside);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        cairo_new_path(cr);
        openEllipse(cr, 0, 121, 16, 9);
        // The oval reaches down to y 130 but the mouth ends near 116.75, so the clip leaves just
        // the top of the tongue.
        fillSolid(cr, rgb(246, 130, 150));
        cairo_new_path(cr);
        cairo_move_to(cr, -26, 95);
        cairo_curve_to(cr, -10, 101, 10, 101, 26, 95);
        cairo_line_to(cr, 24, 103);
        cairo_curve_to(cr, 10, 107, -10, 107, -24, 103);
        cairo_close_path(cr);
        fillSolid(cr, st::kEyeWhite);
        cairo_new_path(cr);
        cairo_restore(cr);
        shape();
        strokeRound(cr, px(p, 2.4));
        cairo_new_path(cr);
        for (int side : {-1, 1}) {  // dimples at the corners
            smoothOpen(cr, {{side * 26.0, 90}, {side * 31.0, 94}, {side * 30.0, 100}});
            strokeRound(cr, px(p, 1.8), withAlpha(st::kOutline, 0.6));
            cairo_new_path(cr);
        }
        return;
    }
    if (m == Mouth::Normal) {
        // closed lips in a small smile: a soft pink lower lip under the line
        cairo_new_path(cr);
        cairo_move_to(cr, -17, 101);
        // The lip's upper edge and the mouth line below both pass through y 104.75 in the middle,
        // so no gap shows between them.
        cairo_curve_to(cr, -8, 114, 8, 114, 17, 101);
        cairo_curve_to(cr, 8, 106, -8, 106, -17, 101);
        cairo_close_path(cr);
        fillSolid(cr, withAlpha(st::kLips, 0.75));
        cairo_new_path(cr);
        cairo_move_to(cr, -22, 98);
        cairo_curve_to(cr, -10, 107, 10, 107, 22, 98);
        strokeRound(cr, px(p, 2.6), darker(st::kLips, 0.35));
        cairo_new_path(cr);
        for (int side : {-1, 1}) {
            smoothOpen(cr, {{side * 21.0, 95}, {side * 24.0, 97}, {side * 25.0, 101}});
            strokeRound(cr, px(p, 1.6), withAlpha(st::kOutline, 0.5));
            cairo_new_path(cr);
        }
        return;
    }
    // frown: a small open mouth with its corners pulled down
    auto frown = [&] {
        cairo_move_to(cr, -21, 116);
        // The upper edge peaks at y 102.5 and the lower at 111.5, so the corners at 116 hang below
        // both; that makes the mouth read as a frown.
        cairo_curve_to(cr, -14, 98, 14, 98, 21, 116);
        cairo_curve_to(cr, 10, 110, -10, 110, -21, 116);
        cairo_close_path(cr);
    };
    cairo_new_path(cr);
    frown();
    fillSolid(cr, inside);
    strokeRound(cr, px(p, 2.6), darker(st::kLips, 0.35));
    cairo_new_path(cr);
    // the lower lip's sulky cushion
    cairo_move_to(cr, -12, 117);
    cairo_curve_to(cr, -6, 122, 6, 122, 12, 117);
    strokeRound(cr, px(p, 2), withAlpha(st::kLips, 0.8));
    cairo_new_path(cr);
}

namespace {

// The parting line of the closed mouth, corner to corner.
void lipLine(cairo_t* cr) {
    // The same curve as the line of Mouth::Normal, and upperLip ends with it run backwards. Change
    // all three together, or the lips part from the line.
    cairo_move_to(cr, -22, 98);
    cairo_curve_to(cr, -10, 107, 10, 107, 22, 98);
}

void upperLip(cairo_t* cr) {
    cairo_move_to(cr, -22, 98);
    cairo_curve_to(cr, -15, 94, -9, 90, -4, 91);
    cairo_curve_to(cr, -2, 91.5, -1, 92.5, 0, 93.5);
    cairo_curve_to(cr, 1, 92.5, 2, 91.5, 4, 91);
    cairo_curve_to(cr, 9, 90, 15, 94, 22, 98);
    cairo_curve_to(cr, 10, 107, -10, 107, -22, 98);
    cairo_close_path(cr);
}

void lowerLip(cairo_t* cr) {
    cairo_move_to(cr, -20, 100);
    cairo_curve_to(cr, -12, 117, 12, 117, 20, 100);
    // In the middle this edge lies at y 104.875, a hair under the parting line at 104.75, so the
    // stroke of that line covers the seam.
    cairo_curve_to(cr, 9, 106.5, -9, 106.5, -20, 100);
    cairo_close_path(cr);
}

}  // namespace

void lipsPath(cairo_t* cr) {
    // The lips stay two closed subpaths: a fill or clip takes in both, while a stroke would also
    // trace the seam between them.
    upperLip(cr);
    lowerLip(cr);
}

void lips(cairo_t* cr, const Pose& p, const Rgba& colour, double gloss) {
    const Rgba rim = darker(colour, 0.35);
    cairo_new_path(cr);
    lowerLip(cr);
    fillLinear(cr, {0, 102}, lighter(colour, 0.12), {0, 116}, darker(colour, 0.08));
    strokeRound(cr, px(p, 1.6), withAlpha(rim, 0.8));
    cairo_new_path(cr);
    upperLip(cr);
    fillLinear(cr, {0, 90}, darker(colour, 0.1), {0, 104}, colour);
    strokeRound(cr, px(p, 1.6), withAlpha(rim, 0.8));
    cairo_new_path(cr);
    // Drawn after both lips, since their fills and thin rims meet along this line.
    lipLine(cr);
    strokeRound(cr, px(p, 2.4), rim);
    cairo_new_path(cr);
    // Gloss scales the highlights' opacity: the default 0.6 gives 0.36 on the lower lip and 0.27
    // on the upper, and 0 skips them.
    if (gloss > 0) {
        openEllipse(cr, -4, 109.5, 7, 2.4);
        fillSolid(cr, {1, 1, 1, 0.6 * gloss});
        cairo_new_path(cr);
        openEllipse(cr, -9, 94.5, 2.6, 1.2);
        fillSolid(cr, {1, 1, 1, 0.45 * gloss});
        cairo_new_path(cr);
    }
    for (int side : {-1, 1}) {  // the smile's corners
        smoothOpen(cr, {{side * 21.0, 95}, {side * 24.0, 97}, {side * 25.0, 101}});
        strokeRound(cr, px(p, 1.6), withAlpha(st::kOutline, 0.5));
        cairo_new_path(cr);
    }
}

void bow(cairo_t* cr, const Pose& p, Pt c, double turn) {
    const double lw = px(p, st::kOutlineWidth);
    cairo_save(cr);
    cairo_new_path(cr);
    // Translating before rotating turns the bow about its own knot; the other way round, c would
    // swing about her origin. With y down, a negative turn lifts the right loop.
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, turn);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, side * 30, -48, side * 72, -30, side * 62, 4);
        cairo_curve_to(cr, side * 56, 34, side * 24, 26, 0, 0);
        cairo_close_path(cr);
        fillLinear(cr, {0, -40}, lighter(st::kPink, 0.35), {0, 30}, darker(st::kPink, 0.1));
        strokeRound(cr, lw);
        cairo_new_path(cr);
        smoothOpen(cr, {{side * 14.0, -4}, {side * 36.0, -16}, {side * 52.0, -6}});
        strokeRound(cr, px(p, 2), withAlpha(darker(st::kPink, 0.3), 0.7));
        cairo_new_path(cr);
    }
    openEllipse(cr, 0, 0, 15, 14);
    // The knot is painted last to hide the point where the two loops meet.
    fillLinear(cr, {0, -14}, lighter(st::kPink, 0.5), {0, 14}, st::kPink);
    strokeRound(cr, lw);
    cairo_new_path(cr);
    cairo_restore(cr);
}

namespace {

// The fringe, right to left from the right lock's inner edge to the left lock's: a soft, blunt-cut fringe of
// four rounded locks parted by three small splits. Each row: the curve's two controls and its end.
constexpr Pt kFringeStart{142, -62};
constexpr Pt kFringe[][3] = {
    {{132, -86}, {100, -100}, {68, -98}},  {{64, -104}, {62, -112}, {60, -120}},   {{58, -112}, {56, -104}, {52, -98}},
    {{34, -94}, {10, -96}, {-4, -102}},    {{-7, -110}, {-10, -118}, {-12, -126}}, {{-14, -118}, {-16, -110}, {-20, -102}},
    {{-36, -96}, {-58, -94}, {-70, -98}},  {{-73, -104}, {-75, -110}, {-78, -118}}, {{-80, -110}, {-82, -102}, {-86, -96}},
    {{-108, -96}, {-130, -86}, {-142, -62}}};

void fringeEdge(cairo_t* cr) {
    for (const auto& c : kFringe) cairo_curve_to(cr, c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y);
}

// The front hair's outline: over the crown, down both side locks to two rounded tips each, up their inner
// edges and along the fringe.
void frontHairPath(cairo_t* cr) {
    smoothOpen(cr, {{-140, 196}, {-150, 232}, {-164, 206}, {-178, 228}, {-192, 170}, {-206, 80}, {-216, -20},
                    {-206, -144}, {-132, -228}, {0, -250}, {132, -228}, {206, -144}, {216, -20}, {206, 80},
                    {190, 170}, {176, 228}, {162, 206}, {148, 232}, {138, 196}});
    smoothOpen(cr, {{138, 196}, {136, 120}, {132, 40}, {130, -30}, {142, -62}}, true);
    fringeEdge(cr);
    smoothOpen(cr, {{-142, -62}, {-130, -30}, {-132, 40}, {-136, 120}, {-140, 196}}, true);
    cairo_close_path(cr);
}

}  // namespace

void frontHair(cairo_t* cr, const Pose& p) {
    // the fringe's soft shadow on her forehead
    cairo_save(cr);
    cairo_new_path(cr);
    headPath(cr);
    cairo_clip(cr);
    cairo_translate(cr, 0, 9);
    cairo_move_to(cr, 142, -200);
    cairo_line_to(cr, kFringeStart.x, kFringeStart.y);
    fringeEdge(cr);
    cairo_line_to(cr, -142, -200);
    cairo_close_path(cr);
    setColor(cr, withAlpha(st::kSkinShade, 0.7));
    cairo_fill(cr);
    cairo_restore(cr);

    // flat hair, then one flat shade along the locks beside her face, inside the outline
    cairo_new_path(cr);
    frontHairPath(cr);
    setColor(cr, st::kHair);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    const Rgba shade = mix(st::kHair, st::kHairShade, 0.5);
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        smoothClosed(cr, {{side * 128.0, -60}, {side * 168.0, -40}, {side * 174.0, 80}, {side * 166.0, 180},
                          {side * 150.0, 240}, {side * 128.0, 200}, {side * 124.0, 60}});
        setColor(cr, shade);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    frontHairPath(cr);
    strokeRound(cr, px(p, st::kOutlineWidth));
    cairo_new_path(cr);

    // lock lines: from the crown into the fringe's partings and down the side locks
    const Pt lines[][3] = {{{40, -238}, {58, -180}, {60, -124}}, {{-20, -242}, {-14, -182}, {-12, -130}},
                           {{-66, -232}, {-82, -176}, {-78, -122}}, {{112, -214}, {130, -150}, {122, -98}},
                           {{-122, -206}, {-142, -140}, {-130, -94}},
                           {{184, -60}, {186, 60}, {170, 200}}, {{-186, -60}, {-188, 60}, {-172, 200}},
                           {{158, 100}, {160, 170}, {162, 206}}, {{-158, 100}, {-162, 170}, {-164, 206}}};
    for (const auto& l : lines) {
        smoothOpen(cr, {l[0], l[1], l[2]});
        strokeRound(cr, px(p, 2.4), withAlpha(darker(st::kHairShade, 0.05), 0.85));
        cairo_new_path(cr);
    }
    // the shine: a soft arc on each side of the crown's top, where light catches the round of her head
    for (int side : {-1, 1}) {
        taper(cr, {side * 30.0, -214}, {side * 100.0, -212}, {side * 160.0, -160}, 4, 14, 3);
        setColor(cr, {1, 1, 1, 0.5});
        cairo_fill(cr);
    }
}

void drawBust(cairo_t* cr, const Pose& p, Eyes eyes) {
    cairo_save(cr);
    enter(cr, p);
    backHair(cr, p);
    neck(cr, p);
    dress(cr, p);
    const bool open = eyes == Eyes::Open;
    // Drawn without eye holes because the whites and irises go on top; with closed eyes there is
    // only skin under the lids.
    face(cr, p, false);
    for (int side : {-1, 1}) {
        if (open) {
            eyeWhite(cr, p, side);
            cairo_save(cr);
            cairo_new_path(cr);
            eyePath(cr, side);
            // A clip can only shrink until it is restored, so each eye needs its own save and
            // restore. Otherwise the second eye would be cut by the first one's opening and
            // vanish.
            cairo_clip(cr);
            iris(cr, p, irisCentre(side));
            cairo_restore(cr);
        }
        lids(cr, p, side, open ? 0 : 1);
    }
    mouth(cr, p, Mouth::Smile);
    brows(cr, p, Brow::Normal);
    frontHair(cr, p);
    bow(cr, p, kBowAt, kBowTurn);
    cairo_restore(cr);
}

void eyeRegion(cairo_t* cr) {
    // Each oval reaches 58 to the side and from y -64 to 56, which takes in the longest lash
    // flick, ending 52 out at y -16.
    for (int side : {-1, 1}) openEllipse(cr, side * kEyeX, -4, 58, 60);
}

}  // namespace assetgen::girl
