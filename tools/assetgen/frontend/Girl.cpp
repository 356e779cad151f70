/*
 * Paints a cartoon girl's head and shoulders with cairo, in units whose origin is the midpoint
 * between her eyes and whose y grows downwards. drawGirl moves and scales the context to the pose,
 * then runs the painters from back to front, so later shapes hide edges of earlier ones. The
 * painters read the pose only to work out line widths. They build a path, fill and stroke it while
 * it is kept, then clear it, because a leftover path would become part of the next shape.
 * eyeRegion repeats the same move and scale, so its ovals fall on the drawn eyes.
 */
#include "frontend/Girl.h"

#include "frontend/Paint.h"

#include <cmath>
#include <iterator>

namespace frontend {
namespace st = assetgen::style;

namespace {

// Both eye painters and eyeRegion use this, so they shift together. The brows and cheeks carry
// their own x values and have to be moved by hand.
constexpr double kEyeX = 68;  // each eye's distance from the midpoint

// The outline is 3 px on screen whatever the size.
double lw(const GirlPose& p, double px = st::kOutlineWidth) { return px / p.s; }

// Drawn first, so the body and face cover the middle of this shape and only the hair outside them
// shows.
void backHair(cairo_t* cr, const GirlPose& p) {
    cairo_new_path(cr);
    smoothClosed(cr, {{0, -242}, {128, -220}, {204, -142}, {226, -20}, {218, 110}, {238, 250}, {256, 390},
                      {232, 470}, {150, 500}, {-150, 500}, {-232, 470}, {-256, 390}, {-238, 250}, {-218, 110},
                      {-226, -20}, {-204, -142}, {-128, -220}});
    fillLinear(cr, {0, -240}, lighter(st::kHair, 0.1), {0, 480}, st::kHairShade);
    outline(cr, lw(p));
    cairo_new_path(cr);
    // a few strand lines down the long back hair
    for (int side : {-1, 1}) {
        for (int i = 0; i < 3; ++i) {
            // Multiplying by side mirrors the strand: for i = 1 it starts at x = 212 on one side
            // and -212 on the other.
            const double x0 = side * (200 + i * 12);
            smoothOpen(cr, {{x0, 120.0 + i * 30}, {side * (222.0 + i * 8), 260.0 + i * 20},
                            {side * (214.0 + i * 10), 420.0 + i * 10}});
            strokeRound(cr, lw(p, 2), withAlpha(st::kHairShade, 0.8));
            cairo_new_path(cr);
        }
    }
}

void body(cairo_t* cr, const GirlPose& p) {
    // neck
    cairo_new_path(cr);
    // The neck starts at y 120, above the chin at 175, so the face painted later hides its top
    // edge. Its bottom edge at 260 goes under the dress, whose neckline dips to 259.5 in the
    // middle.
    cairo_move_to(cr, -40, 120);
    cairo_line_to(cr, 40, 120);
    cairo_curve_to(cr, 42, 190, 46, 230, 52, 260);
    cairo_line_to(cr, -52, 260);
    cairo_curve_to(cr, -46, 230, -42, 190, -40, 120);
    cairo_close_path(cr);
    fillLinear(cr, {0, 150}, st::kSkinShade, {0, 240}, st::kSkin);
    outline(cr, lw(p));
    cairo_new_path(cr);

    // dress top with a scooped neckline
    const Rgba dress = st::kPink, dressDark = darker(st::kPink, 0.18);
    cairo_move_to(cr, -64, 222);
    cairo_curve_to(cr, -40, 272, 40, 272, 64, 222);
    cairo_curve_to(cr, 110, 228, 160, 238, 196, 270);
    cairo_curve_to(cr, 226, 300, 236, 380, 240, 640);
    cairo_line_to(cr, -240, 640);
    cairo_curve_to(cr, -236, 380, -226, 300, -196, 270);
    cairo_curve_to(cr, -160, 238, -110, 228, -64, 222);
    cairo_close_path(cr);
    fillLinear(cr, {0, 220}, lighter(dress, 0.25), {0, 600}, dressDark);
    outline(cr, lw(p));
    cairo_new_path(cr);
    // lace trim along the neckline
    for (int i = 0; i <= 8; ++i) {
        // Evaluates the cubic Bezier that opens the dress path above, so the control points here
        // must stay equal to those. The beads include both ends: i = 0 gives (-64, 222), i = 4
        // gives (0, 259.5) and i = 8 gives (64, 222).
        const double t = i / 8.0;
        const double u = 1 - t;
        // point on the neckline curve
        const double x = u * u * u * -64 + 3 * u * u * t * -40 + 3 * u * t * t * 40 + t * t * t * 64;
        const double y = u * u * u * 222 + 3 * u * u * t * 272 + 3 * u * t * t * 272 + t * t * t * 222;
        cairo_arc(cr, x, y + 6, 8, 0, 2 * M_PI);
        fillSolid(cr, st::kCream);
        strokeRound(cr, lw(p, 1.5), withAlpha(st::kOutline, 0.6));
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
    outline(cr, lw(p, 2));
    cairo_new_path(cr);
    // The knot spans y 296 to 312, which hides the place where the two loops meet at y 300 and
    // 304.
    openEllipse(cr, 0, 304, 9, 8);
    fillSolid(cr, lighter(st::kLilac, 0.2));
    outline(cr, lw(p, 2));
    cairo_new_path(cr);
    // puff sleeves
    for (int side : {-1, 1}) {
        openEllipse(cr, side * 196, 300, 62, 56);
        fillRadial(cr, {side * 186.0, 282}, 70, lighter(dress, 0.45), dress);
        outline(cr, lw(p));
        cairo_new_path(cr);
        smoothOpen(cr, {{side * 160.0, 290}, {side * 190.0, 320}, {side * 214.0, 348}});
        strokeRound(cr, lw(p, 2), withAlpha(dressDark, 0.8));
        cairo_new_path(cr);
    }
}

// Only adds the contour; the caller clears the path before and after. The points are mirrored
// about x = 0, so a change on one side needs its twin on the other.
void facePath(cairo_t* cr) {
    smoothClosed(cr, {{0, -154}, {96, -140}, {148, -82}, {157, 8}, {142, 88}, {102, 140}, {46, 168}, {0, 175},
                      {-46, 168}, {-102, 140}, {-142, 88}, {-157, 8}, {-148, -82}, {-96, -140}});
}

void face(cairo_t* cr, const GirlPose& p) {
    cairo_new_path(cr);
    facePath(cr);
    fillRadial(cr, {0, -10}, 210, lighter(st::kSkin, 0.25), st::kSkinShade);
    outline(cr, lw(p));
    cairo_new_path(cr);
    // cheeks
    for (int side : {-1, 1}) {
        openEllipse(cr, side * 100, 64, 32, 19);
        fillRadial(cr, {side * 100.0, 64}, 32, st::kCheek, withAlpha(st::kCheek, 0));
        cairo_new_path(cr);
    }
    // nose
    smoothOpen(cr, {{-6, 58}, {0, 63}, {7, 58}});
    strokeRound(cr, lw(p, 2.5), darker(st::kSkinShade, 0.15));
    cairo_new_path(cr);
    // open, happy smile
    cairo_move_to(cr, -28, 95);
    cairo_curve_to(cr, -10, 101, 10, 101, 28, 95);
    cairo_curve_to(cr, 22, 124, -22, 124, -28, 95);
    cairo_close_path(cr);
    fillSolid(cr, rgb(176, 62, 92));
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // cairo_clip_preserve keeps the mouth as the current path. Without this reset the tongue
    // colour would fill the whole mouth.
    cairo_new_path(cr);
    // The tongue reaches down to y 130 while the mouth ends near 117; the clip cuts off the rest.
    openEllipse(cr, 0, 121, 16, 9);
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
    // The mouth is built again because cairo_restore lifts the clip but does not bring back a
    // path. Stroking it now keeps the full line width and lays the line over teeth and tongue.
    cairo_move_to(cr, -28, 95);
    cairo_curve_to(cr, -10, 101, 10, 101, 28, 95);
    cairo_curve_to(cr, 22, 124, -22, 124, -28, 95);
    cairo_close_path(cr);
    outline(cr, lw(p, 2.4));
    cairo_new_path(cr);
    for (int side : {-1, 1}) {  // dimples at the corners
        smoothOpen(cr, {{side * 26.0, 90}, {side * 31.0, 94}, {side * 30.0, 100}});
        strokeRound(cr, lw(p, 1.8), withAlpha(st::kOutline, 0.6));
        cairo_new_path(cr);
    }
    // brows
    for (int side : {-1, 1}) {
        smoothOpen(cr, {{side * 30.0, -76}, {side * 66.0, -87}, {side * 106.0, -78}});
        strokeRound(cr, lw(p, 7), st::kBrow);
        cairo_new_path(cr);
    }
}

// side is -1 or 1 and picks the eye at negative or positive x. The iris, pupil, highlights and lid
// shadow are painted under a clip to the eye white; the rim and lashes follow without it, since
// they reach past the white.
void eyeOpen(cairo_t* cr, const GirlPose& p, int side) {
    const double cx = side * kEyeX;
    cairo_new_path(cr);
    openEllipse(cr, cx, -2, 36, 43);
    fillLinear(cr, {cx, -45}, darker(st::kEyeWhite, 0.1), {cx, 20}, st::kEyeWhite);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // iris, looking slightly towards the viewer's centre
    const double ix = cx - side * 2, iy = 6;
    cairo_arc(cr, ix, iy, 30, 0, 2 * M_PI);
    fillLinear(cr, {ix, iy - 30}, darker(st::kIris, 0.45), {ix, iy + 30}, lighter(st::kIris, 0.45));
    strokeRound(cr, lw(p, 2.5), darker(st::kIris, 0.55));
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
    // upper lid shadow
    openEllipse(cr, cx, -42, 40, 14);
    fillSolid(cr, withAlpha(st::kOutline, 0.18));
    cairo_new_path(cr);
    cairo_restore(cr);
    openEllipse(cr, cx, -2, 36, 43);
    strokeRound(cr, lw(p, 2), withAlpha(st::kOutline, 0.7));
    cairo_new_path(cr);
    // heavy upper lash line from the inner to the outer corner, then three flicks
    cairo_save(cr);
    cairo_translate(cr, cx, -2);
    cairo_scale(cr, side, 1);
    cairo_new_path(cr);
    // The points are written for side 1, with negative x at the inner corner, and the scale by
    // side mirrors them. Cairo transforms points as they are added, so the path stays put when the
    // matrix is restored before the stroke.
    smoothOpen(cr, {{-34, -8}, {-22, -36}, {0, -45}, {24, -38}, {38, -14}});
    cairo_restore(cr);
    strokeRound(cr, lw(p, 7), st::kPupil);
    cairo_new_path(cr);
    // three flicks at the outer corner, kept inside the blink layer's oval
    const Pt flicks[3][2] = {{{30, -32}, {42, -40}}, {{35, -24}, {48, -30}}, {{38, -16}, {52, -16}}};
    for (const auto& f : flicks) {
        cairo_move_to(cr, cx + side * f[0].x, f[0].y);
        cairo_line_to(cr, cx + side * f[1].x, f[1].y);
        strokeRound(cr, lw(p, 3.5), st::kPupil);
        cairo_new_path(cr);
    }
    // lid crease
    smoothOpen(cr, {{cx - side * 26, -52}, {cx, -58}, {cx + side * 30, -50}});
    strokeRound(cr, lw(p, 2), withAlpha(darker(st::kSkinShade, 0.1), 0.9));
    cairo_new_path(cr);
    // lower lashes, soft
    cairo_save(cr);
    cairo_translate(cr, cx, -2);
    cairo_scale(cr, side, 1);
    smoothOpen(cr, {{-20, 38}, {0, 42}, {22, 36}});
    cairo_restore(cr);
    strokeRound(cr, lw(p, 2), withAlpha(st::kOutline, 0.6));
    cairo_new_path(cr);
}

// Paints no white or iris; the skin from face() serves as the lid. Whatever is drawn here must
// also stay inside the ovals of eyeRegion, or a blink layer cut to them would lose its ends.
void eyeClosed(cairo_t* cr, const GirlPose& p, int side) {
    const double cx = side * kEyeX;
    cairo_new_path(cr);
    // lid crease, a gentle smile-shaped curve
    cairo_save(cr);
    cairo_translate(cr, cx, 0);
    cairo_scale(cr, side, 1);
    smoothOpen(cr, {{-34, 2}, {-14, 14}, {8, 16}, {28, 8}, {40, -2}});
    cairo_restore(cr);
    strokeRound(cr, lw(p, 6.5), st::kPupil);
    cairo_new_path(cr);
    for (int k = 0; k < 3; ++k) {
        // The lashes step outwards along the lid and grow longer sideways: for side 1, k = 0 runs
        // from (14, 14) to (19, 25) relative to the eye centre, and k = 2 from (36, 8) to (47,
        // 17).
        const double bx = cx + side * (14 + k * 11), by = 14 - k * 3;
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + side * (5 + k * 3), by + 11 - k);
        strokeRound(cr, lw(p, 3), st::kPupil);
        cairo_new_path(cr);
    }
    smoothOpen(cr, {{cx - side * 24, -22}, {cx, -28}, {cx + side * 24, -22}});
    strokeRound(cr, lw(p, 2), withAlpha(st::kSkinShade, 0.9));
    cairo_new_path(cr);
}

void frontHair(cairo_t* cr, const GirlPose& p) {
    cairo_new_path(cr);
    // outer edge over the head and down both locks, then the fringe as pointed strands
    smoothOpen(cr, {{-164, 214}, {-184, 172}, {-204, 80}, {-216, -20}, {-206, -144}, {-132, -228}, {0, -250},
                    {132, -228}, {206, -144}, {216, -20}, {204, 80}, {182, 172}, {160, 214}});
    // Starts where the outer edge ended, so the pieces make one closed contour. It climbs the
    // inner edge of one lock, crosses the fringe and goes down the other lock, leaving the face
    // open below the fringe.
    smoothOpen(cr, {{160, 214}, {150, 150}, {140, 60}, {132, -30}, {142, -62}}, true);
    // The first and last tips must equal the end of the inner edge above and the start of the one
    // below, or the contour would jump.
    const Pt tips[] = {{142, -62}, {104, -100}, {58, -96}, {14, -112}, {-30, -100}, {-74, -106}, {-112, -94},
                       {-142, -62}};
    for (size_t i = 0; i + 1 < std::size(tips); ++i) {
        const Pt a = tips[i], b = tips[i + 1];
        // The tips run from right to left, so d is positive. For the first pair d is 38, and the
        // control points are (130.6, -78) and (121.1, -110): both lie above their tips, which
        // arches the hair between the points.
        const double d = a.x - b.x;
        cairo_curve_to(cr, a.x - d * 0.3, a.y - 16, b.x + d * 0.45, b.y - 10, b.x, b.y);
    }
    smoothOpen(cr, {{-142, -62}, {-132, -30}, {-142, 60}, {-152, 150}, {-164, 214}}, true);
    cairo_close_path(cr);
    fillLinear(cr, {0, -250}, lighter(st::kHair, 0.18), {0, 200}, darker(st::kHairShade, 0.05));
    outline(cr, lw(p));
    cairo_new_path(cr);
    // strand lines
    const Pt lines[][3] = {{{-40, -230}, {-70, -170}, {-72, -116}}, {{30, -236}, {40, -180}, {26, -124}},
                           {{110, -210}, {128, -150}, {112, -100}}, {{-120, -200}, {-150, -130}, {-122, -80}},
                           {{180, -80}, {178, 40}, {166, 170}}, {{-184, -80}, {-178, 40}, {-172, 180}}};
    for (const auto& l : lines) {
        smoothOpen(cr, {l[0], l[1], l[2]});
        strokeRound(cr, lw(p, 2), withAlpha(st::kHairShade, 0.85));
        cairo_new_path(cr);
    }
    // shine band
    cairo_save(cr);
    cairo_new_path(cr);
    smoothOpen(cr, {{-150, -168}, {-80, -206}, {0, -216}, {80, -206}, {150, -168}});
    cairo_restore(cr);
    strokeRound(cr, lw(p, 12), {1, 1, 1, 0.35});
    cairo_new_path(cr);
    // bow over the left temple
    const double bx = -132, by = -204;
    cairo_save(cr);
    cairo_translate(cr, bx, by);
    // A negative angle turns anticlockwise in y-down space, here by about 20 degrees. Loops, knot
    // and gradients all follow, as they are drawn around the new origin.
    cairo_rotate(cr, -0.35);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, side * 30, -48, side * 72, -30, side * 62, 4);
        cairo_curve_to(cr, side * 56, 34, side * 24, 26, 0, 0);
        cairo_close_path(cr);
        fillLinear(cr, {0, -40}, lighter(st::kPink, 0.35), {0, 30}, darker(st::kPink, 0.1));
        outline(cr, lw(p));
        cairo_new_path(cr);
        smoothOpen(cr, {{side * 14.0, -4}, {side * 36.0, -16}, {side * 52.0, -6}});
        strokeRound(cr, lw(p, 2), withAlpha(darker(st::kPink, 0.3), 0.7));
        cairo_new_path(cr);
    }
    // Drawn after both loops to cover the point where they meet.
    openEllipse(cr, 0, 0, 15, 14);
    fillLinear(cr, {0, -14}, lighter(st::kPink, 0.5), {0, 14}, st::kPink);
    outline(cr, lw(p));
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace

void drawGirl(cairo_t* cr, const GirlPose& p, Eyes eyes) {
    cairo_save(cr);
    // Translating before scaling keeps ex and ey in canvas units. With s = 0.5 the eyes sit 34
    // units either side of ex.
    cairo_translate(cr, p.ex, p.ey);
    cairo_scale(cr, p.s, p.s);
    backHair(cr, p);
    body(cr, p);
    face(cr, p);
    // This is the only step that depends on the eye state, so the open and closed drawings match
    // everywhere else.
    for (int side : {-1, 1}) {
        if (eyes == Eyes::Open) eyeOpen(cr, p, side);
        else eyeClosed(cr, p, side);
    }
    frontHair(cr, p);
    cairo_restore(cr);
}

// Only appends to the path, so the caller must start with an empty one if it wants just the ovals.
// The points are transformed when added and stay in place after the restore.
void eyeRegion(cairo_t* cr, const GirlPose& p) {
    cairo_save(cr);
    cairo_translate(cr, p.ex, p.ey);
    cairo_scale(cr, p.s, p.s);
    // At size 1 the ovals cover x 10 to 126 on each side, so they never meet, and y -64 to 56,
    // which stops short of the brow line at -76.
    for (int side : {-1, 1}) openEllipse(cr, side * kEyeX, -4, 58, 60);
    cairo_restore(cr);
}

}  // namespace frontend
