// The facial items: irises, brows, liner, shadow, lashes, blush, lips, earrings, flowers.
#include <cmath>

#include "studio/Items.h"

namespace studio {

namespace {

// Runs `f` for the left eye, then mirrored for the right one (the face is symmetric about x = 0).
template <class F>
void bothSides(cairo_t* cr, F f) {
    // The first run draws straight into the caller's state, so a line width, colour or fill rule
    // that f sets lasts, while the second run's settings end with the restore. An Rng created
    // inside f starts from the same seed both times, which keeps random details mirrored.
    f();
    cairo_save(cr);
    cairo_scale(cr, -1, 1);
    f();
    cairo_restore(cr);
}

// A point on the left eye's opening; deg 0 is the outer corner, 90 the top, 180 the inner corner.
Pt onLid(double deg, double grow = 0, double growY = -1) {
    // A negative growY means "same as grow", so one number moves the point outwards on both axes,
    // or inwards when grow itself is negative, as for the lower edge in lidBand. To take effect,
    // an explicit growY has to be zero or more.
    if (growY < 0) growY = grow;
    // deg is turned round into the usual angle: 0 becomes 180 degrees, the left end of the left
    // eye. A negative deg lands on the lower lid, which the lower liner and lower lashes rely on.
    const double a = (180 - deg) * M_PI / 180;
    return {kEyeL.x + (kEyeRx + grow) * std::cos(a), kEyeL.y + (kEyeRy + growY) * std::sin(a)};
}

// A band over the left upper lid, thickness going from wOuter to wInner.
void lidBand(cairo_t* cr, double a0, double a1, double wOuter, double wInner, double lift = 0) {
    // The path runs along the upper edge and back along the lower one, so it closes as one
    // polygon, left for the caller to fill. Seven tenths of the thickness lie outside the opening
    // and three tenths inside, both shifted by lift: w = 18 with lift 2 spans from 14.6 outside to
    // 3.4 inside.
    const int n = 36;
    cairo_new_sub_path(cr);
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n, w = wOuter + (wInner - wOuter) * t;
        const Pt p = onLid(a0 + (a1 - a0) * t, w * 0.7 + lift);
        i ? cairo_line_to(cr, p.x, p.y) : cairo_move_to(cr, p.x, p.y);
    }
    for (int i = n; i >= 0; --i) {
        const double t = double(i) / n, w = wOuter + (wInner - wOuter) * t;
        const Pt p = onLid(a0 + (a1 - a0) * t, -w * 0.3 + lift);
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
}

struct Shade {
    Rgba c;
    int style;
};

}  // namespace

// Any v outside 0 to 9 gets the colour of 1. The liner, shadow, blush and lip tables fall back the
// same way.
Rgba lensColour(int v) {
    static const Rgba k[10] = {st::kIris,        st::kIris,         rgb(88, 170, 92),  rgb(150, 96, 210),
                               rgb(176, 118, 52), rgb(150, 160, 176), rgb(240, 110, 170), rgb(40, 170, 175),
                               rgb(200, 50, 70),  rgb(215, 160, 40)};
    return k[(v >= 0 && v < 10) ? v : 1];
}

void drawIris(cairo_t* cr, int v) {
    // Her iris in the lens colour (y up here, her space y down); a lens may add a motif and
    // its own pupil.
    const Rgba c = lensColour(v);
    const girl::Pose line = lined(kGirl);
    cairo_save(cr);
    // The iris is drawn around the origin, so the caller has to move the origin to the eye first.
    // The negative y scale turns the axes over: from here to the last restore, positive y points
    // down.
    cairo_scale(cr, kGirlSize, -kGirlSize);
    girl::iris(cr, line, {0, 0}, c);
    if (v == 6 || v == 7 || v == 9) {
        // Repaint the middle with the iris's own gradient, then the motif, the pupil and the shine.
        const double gr = v == 6 ? 17 : 26;
        // The disc clears just enough room for each motif: the stars reach 20 + 6 = 26, and the
        // heart's point lies at 2 + 15 = 17. The gradient keeps its span of -30 to 30 whatever the
        // radius, so the disc blends into the iris around it.
        circle(cr, 0, 0, gr);
        assetgen::fillLinear(cr, {0, -30}, assetgen::darker(c, 0.45), {0, 30}, lighter(c, 0.45));
        cairo_new_path(cr);
        if (v == 7) {  // star ring
            for (int i = 0; i < 6; ++i) {
                const double a = i * M_PI / 3 + 0.3;
                starPath(cr, std::cos(a) * 20, std::sin(a) * 20, 6);
                setColor(cr, {1, 1, 0.8, 0.9});
                cairo_fill(cr);
            }
        }
        if (v == 9) {  // flower ring
            cairo_set_line_width(cr, girl::px(line, 3));
            setColor(cr, withAlpha(rgb(120, 70, 20), 0.8));
            for (int i = 0; i < 8; ++i) {
                const double a = i * M_PI / 4;
                ellipse(cr, std::cos(a) * 19, std::sin(a) * 19, 4.5, 4.5);
                cairo_stroke(cr);
            }
        }
        if (v == 6) {  // a heart for the pink lens (heartPath points down in y up)
            cairo_save(cr);
            cairo_scale(cr, 1, -1);
            // In the turned-back axes y = -2 is the same centre as the round pupil's y = 2. The
            // path outlives the restore, because cairo keeps it out of the saved state, so the
            // fill below paints either shape.
            heartPath(cr, 0, -2, 15);
            cairo_restore(cr);
        } else {
            circle(cr, 0, 2, 14);
        }
        setColor(cr, st::kPupil);
        cairo_fill(cr);
        // The highlights come after the pupil so that they lie on top of it. Negative y is up
        // here, which puts the large one at the upper left and the small one opposite.
        ellipse(cr, -10, -11, 10, 9);
        setColor(cr, {1, 1, 1, 0.95});
        cairo_fill(cr);
        circle(cr, 10, 12, 4.5);
        setColor(cr, {1, 1, 1, 0.85});
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void drawEyeWhites(cairo_t* cr) {
    const girl::Pose line = lined(kGirl);
    cu::eachEye(cr, kGirl, [&](int side) { girl::eyeWhite(cr, line, side, 6); });
}

// ---- brows ----------------------------------------------------------------------------------

void drawBrows(cairo_t* cr, int v) {
    // One brow for the left side: a is the outer end, b the inner end and m the control point
    // between them, with a width for each of the three.
    struct B {
        Rgba c;
        Pt a, m, b;
        double w0, wm, w1;
        int kind;  // 0 plain, 1 feathered, 2 glitter
    };
    const B k[10] = {
        {st::kBrow, {-146, 53}, {-106, 90}, {-46, 65}, 3, 12, 10, 0},                // natural
        {rgb(60, 36, 28), {-150, 52}, {-100, 78}, {-40, 72}, 6, 18, 16, 0},          // thick straight
        {rgb(40, 26, 30), {-150, 50}, {-100, 100}, {-42, 66}, 2, 8, 6, 0},           // thin arch
        {rgb(140, 92, 60), {-148, 55}, {-100, 92}, {-44, 66}, 5, 14, 12, 1},         // soft feathered
        {rgb(214, 170, 96), {-146, 55}, {-100, 90}, {-44, 66}, 4, 13, 11, 0},        // blonde
        {rgb(160, 70, 40), {-152, 50}, {-104, 92}, {-40, 68}, 6, 19, 15, 0},         // auburn bold
        {rgb(96, 60, 40), {-148, 52}, {-96, 96}, {-42, 70}, 4, 14, 12, 1},           // feathered brown
        {rgb(236, 110, 170), {-146, 54}, {-100, 92}, {-44, 66}, 4, 14, 12, 2},       // pink glitter
        {rgb(130, 80, 200), {-146, 54}, {-100, 90}, {-44, 68}, 4, 14, 12, 0},        // purple
        {rgb(70, 40, 30), {-150, 50}, {-120, 110}, {-42, 70}, 3, 13, 10, 0},         // high arch
    };
    // Only 1 to 9 are drawn from the table. Any other v draws the girl's own brows in the space
    // that cu::enterBrows sets up, and returns early.
    if (v < 1 || v > 9) {
        cairo_save(cr);
        cu::enterBrows(cr, kBrowsGirl);
        girl::brows(cr, lined(kBrowsGirl), girl::Brow::Normal);
        cairo_restore(cr);
        return;
    }
    const B& b = k[v];
    bothSides(cr, [&] {
        // The table was drawn for a flatter brow lower on the face: this carries its natural
        // brow onto hers, and every style with it.
        cairo_save(cr);
        cairo_matrix_t onHers;
        // This maps x to x + 3.3 and y to y - 0.162 x + 11.25, a slant that lifts the outer end
        // most. The natural brow's outer end (-146, 53) goes to about (-142.7, 87.9) and its inner
        // end (-46, 65) to (-42.7, 83.7). The feathering and sparkles below are drawn through it
        // too, so they stay on the brow.
        cairo_matrix_init(&onHers, 1, -0.162, 0, 1, 3.3, 11.25);
        cairo_transform(cr, &onHers);
        taper(cr, b.a, b.m, b.b, b.w0, b.wm, b.w1);
        linear(cr, b.a, b.b, {{0, lighter(b.c, 0.15)}, {1, b.c}});
        fillOutlineScaled(cr, 1.5, towardOutline(b.c, 0.4));
        if (b.kind == 1) {
            cairo_set_line_width(cr, lw(1.6));
            setColor(cr, towardOutline(b.c, 0.35));
            for (int i = 0; i < 9; ++i) {
                // The hairs sit at the middles of nine equal steps along the quadratic curve given
                // by a, m and b. In style 3 the fifth has t = 0.5 and falls at (-98, 76.25) before
                // the slant. They are gathered in one path and stroked once after the loop.
                const double t = (i + 0.5) / 9, u = 1 - t;
                const double x = u * u * b.a.x + 2 * u * t * b.m.x + t * t * b.b.x;
                const double y = u * u * b.a.y + 2 * u * t * b.m.y + t * t * b.b.y;
                cairo_move_to(cr, x - 4, y - 5);
                cairo_line_to(cr, x + 3, y + 6);
            }
            cairo_stroke(cr);
        }
        if (b.kind == 2) {
            // Created anew for each side, so both brows carry the same sparkles. t picks a random
            // place along the curve, and the random y offset scatters them up to 3 units off it.
            Rng rng(7);
            for (int i = 0; i < 8; ++i) {
                const double t = rng.next(), u = 1 - t;
                sparkle(cr, u * u * b.a.x + 2 * u * t * b.m.x + t * t * b.b.x,
                        u * u * b.a.y + 2 * u * t * b.m.y + t * t * b.b.y + rng.range(-3, 3), rng.range(4, 7),
                        {1, 1, 1, 0.9});
            }
        }
        cairo_restore(cr);
    });
}

// ---- eyeliner -------------------------------------------------------------------------------

void drawLiner(cairo_t* cr, int v) {
    struct L {
        Rgba c;
        double wo, wi, wing;  // thickness at outer / inner corner, wing length
        bool lower, dots, glit;
    };
    const L k[10] = {
        {rgb(90, 55, 45), 4, 2, 0, false, false, false},
        {rgb(90, 55, 45), 4, 2, 0, false, false, false},      // soft brown line
        {rgb(30, 22, 30), 7, 3, 16, false, false, false},     // classic black
        {rgb(20, 16, 24), 10, 3, 34, false, false, false},    // cat eye
        {rgb(30, 60, 150), 8, 3, 20, false, false, false},    // navy
        {rgb(120, 50, 170), 8, 3, 26, true, false, false},    // purple, with lower line
        {rgb(20, 130, 90), 8, 3, 18, false, false, false},    // emerald
        {rgb(200, 150, 40), 8, 4, 22, false, false, true},    // gold glitter
        {rgb(20, 16, 24), 9, 3, 28, true, false, false},      // black wing + lower
        {rgb(240, 70, 150), 6, 3, 20, false, true, false},    // pink with dots
    };
    const L& l = k[(v >= 0 && v < 10) ? v : 1];
    // The band goes down first, then the wing and lower line, and the dots and sparkles last so
    // that they lie on top. The two widths widen with the table, but the added 8 and 6 are the
    // same for every style.
    bothSides(cr, [&] {
        // Her lash line (the lashes layer) covers the first few units above the opening.
        lidBand(cr, 0, 175, l.wo + 8, l.wi + 6, 2);
        setColor(cr, l.c);
        cairo_fill(cr);
        // The wing is a triangle rooted at the outer corner. Its tip lies l.wing units outwards
        // and 0.55 of that up, so the cat eye's 34 goes 34 out and 18.7 up. A length of 0 draws
        // none.
        if (l.wing > 0) {
            const Pt o = onLid(2, 2);
            cairo_move_to(cr, o.x + 6, o.y + l.wo * 0.9);
            cairo_line_to(cr, o.x - l.wing, o.y + l.wing * 0.55);
            cairo_line_to(cr, o.x + 10, o.y - 1);
            cairo_close_path(cr);
            setColor(cr, l.c);
            cairo_fill(cr);
        }
        if (l.lower) {
            cairo_new_path(cr);
            const int n = 24;
            for (int i = 0; i <= n; ++i) {
                // Negative degrees follow the lower lid from the outer corner to -150, which
                // leaves the last 30 degrees by the inner corner bare.
                const Pt p = onLid(-(double(i) / n) * 150, 1.5);
                i ? cairo_line_to(cr, p.x, p.y) : cairo_move_to(cr, p.x, p.y);
            }
            setColor(cr, withAlpha(l.c, 0.85));
            cairo_set_line_width(cr, lw(2.6));
            cairo_stroke(cr);
        }
        if (l.dots) {
            for (int i = 0; i < 5; ++i) {
                // Five dots at 20, 50, 80, 110 and 140 degrees. At 12 units out they straddle the
                // band's upper edge near the outer corner, which for this style is 0.7 * 14 + 2 =
                // 11.8.
                const Pt p = onLid(20 + i * 30, 12);
                circle(cr, p.x, p.y, 2.6);
                setColor(cr, lighter(l.c, 0.2));
                cairo_fill(cr);
            }
        }
        if (l.glit) {
            for (int i = 0; i < 7; ++i) {
                // Seven sparkles from 8 to 152 degrees, with sizes 4 and 6 in turn.
                const Pt p = onLid(8 + i * 24, 3);
                sparkle(cr, p.x, p.y, 4 + (i % 2) * 2, {1, 0.98, 0.8, 0.95});
            }
        }
    });
}

// ---- eye shadow -----------------------------------------------------------------------------

namespace {
Rgba shadowColour(int v) {
    static const Rgba k[10] = {rgb(250, 140, 190), rgb(250, 140, 190), rgb(180, 140, 230), rgb(110, 170, 240),
                               rgb(235, 190, 80),  rgb(120, 200, 120), rgb(250, 170, 130), rgb(205, 175, 240),
                               rgb(250, 120, 160), rgb(150, 80, 200)};
    return k[(v >= 0 && v < 10) ? v : 1];
}
}  // namespace

void drawShadow(cairo_t* cr, int v) {
    const Rgba c = shadowColour(v);
    bothSides(cr, [&] {
        // A crescent over the lid, from just above the opening up towards the brow.
        cairo_new_path(cr);
        const int n = 40;
        for (int i = 0; i <= n; ++i) {
            const Pt p = onLid(-4 + 188.0 * i / n, 3);
            i ? cairo_line_to(cr, p.x, p.y) : cairo_move_to(cr, p.x, p.y);
        }
        for (int i = n; i >= 0; --i) {
            const double t = double(i) / n;
            const Pt p = onLid(-4 + 188.0 * t, 8 + 6 * std::sin(t * M_PI), 10 + 22 * std::sin(t * M_PI * 0.9 + 0.2));
            cairo_line_to(cr, p.x, p.y);
        }
        cairo_close_path(cr);
        if (v == 8) {  // rainbow
            linear(cr, onLid(0), onLid(180), {{0, withAlpha(rgb(250, 120, 160), 0.85)},
                                              {0.35, withAlpha(rgb(250, 200, 90), 0.85)},
                                              {0.7, withAlpha(rgb(120, 210, 160), 0.85)},
                                              {1, withAlpha(rgb(120, 160, 250), 0.8)}});
        } else {
            linear(cr, {0, kEyeL.y + kEyeRy + 2}, {0, kEyeL.y + kEyeRy + 30},
                   {{0, withAlpha(c, 0.75)}, {0.3, withAlpha(c, 0.6)}, {1, withAlpha(lighter(c, 0.3), 0)}});
        }
        cairo_fill_preserve(cr);
        if (v == 7) {  // silver-lilac, deeper plum at the outer corner (a grey one read as a hard hood)
            radial(cr, onLid(10, 10), 40, {{0, withAlpha(rgb(150, 100, 180), 0.45)}, {1, withAlpha(rgb(150, 100, 180), 0)}});
            cairo_fill_preserve(cr);
        }
        cairo_new_path(cr);
        if (v == 9 || v == 4 || v == 7) {
            Rng rng(v * 11);
            for (int i = 0; i < 14; ++i) {
                const Pt p = onLid(rng.range(10, 170), rng.range(8, 22));
                sparkle(cr, p.x, p.y, rng.range(2.5, 5), {1, 1, 0.9, 0.9});
            }
        }
    });
}

// ---- lashes ---------------------------------------------------------------------------------

void drawLashes(cairo_t* cr, int v) {
    struct M {
        Rgba c;
        int n;
        double len, w;
        bool lower, tips;
    };
    const M k[10] = {
        {rgb(40, 26, 34), 6, 14, 3, false, false},
        {rgb(25, 18, 26), 8, 24, 3.6, false, false},   // long black
        {rgb(25, 18, 26), 10, 20, 5, false, false},    // volume
        {rgb(50, 90, 200), 8, 22, 3.6, false, false},  // blue
        {rgb(130, 60, 190), 8, 22, 3.6, false, false}, // purple
        {rgb(90, 55, 40), 8, 26, 3.2, false, false},   // long brown
        {rgb(30, 140, 90), 8, 22, 3.6, false, false},  // green
        {rgb(25, 18, 26), 8, 22, 3.6, false, true},    // pink tips
        {rgb(25, 18, 26), 9, 28, 4, true, false},      // dramatic with lower lashes
        {rgb(50, 32, 36), 5, 13, 2.6, false, false},   // natural
    };
    // Her own lid line, lashes and crease under every set; the natural set is just hers.
    const girl::Pose line = lined(kGirl);
    cu::eachEye(cr, kGirl, [&](int side) { girl::lids(cr, line, side, 0); });
    // 0, 9 and values out of range stop here with her own lashes. Sets 1 to 8 add the table's
    // lashes over them.
    if (v < 1 || v > 8) return;
    const M& m = k[v];
    bothSides(cr, [&] {
        for (int i = 0; i < m.n; ++i) {
            // Lashes are spread evenly over 120 degrees, starting near the outer corner. With 8
            // lashes the step is 15 degrees, so they stand at 9, 24 and so on up to 114.
            const double deg = 6 + (i + 0.2) * 120.0 / m.n;  // the outer two thirds of the lid
            const double a = (180 - deg) * M_PI / 180;
            const Pt p = onLid(deg, 1);
            // Lashes shorten towards the nose: in set 1, with length 24, the outermost is 26.4
            // long and the last about 15.9.
            const double len = m.len * (1.1 - 0.5 * double(i) / m.n);
            // The constants lean each lash outwards and up from the direction in which the lid
            // faces. The upward part is positive at all these angles, so dl is never zero in the
            // divisions below.
            const Pt d{std::cos(a) * 1.1 - 0.5, std::sin(a) + 0.3};
            const double dl = std::hypot(d.x, d.y);
            const Pt e{p.x + d.x / dl * len, p.y + d.y / dl * len};
            // The middle point is pushed off the straight line to make the lash curl. The sideways
            // term is at most about 3.1, for the longest lash, so after taking off 4 the push is
            // always towards the outer side.
            const Pt c{(p.x + e.x) / 2 + d.y / dl * len * 0.1 - 4, (p.y + e.y) / 2 + 2};
            taper(cr, p, c, e, m.w, m.w * 0.7, 0.6);
            setColor(cr, m.c);
            cairo_fill(cr);
            if (m.tips) {
                circle(cr, e.x, e.y, 2.6);
                setColor(cr, rgb(250, 110, 180));
                cairo_fill(cr);
            }
        }
        if (m.lower) {
            for (int i = 0; i < 6; ++i) {
                // Six short lashes below the eye, from -10 to -100 degrees in steps of 18. Their
                // middle point is the exact midpoint, so unlike the upper ones they are straight.
                const double deg = -(10 + i * 18);
                const double a = (180 - deg) * M_PI / 180;
                const Pt p = onLid(deg, 1);
                const Pt e{p.x + std::cos(a) * 9 - 2, p.y + std::sin(a) * 11};
                taper(cr, p, {(p.x + e.x) / 2, (p.y + e.y) / 2}, e, 2.4, 1.6, 0.5);
                setColor(cr, m.c);
                cairo_fill(cr);
            }
        }
    });
}

// ---- blush ----------------------------------------------------------------------------------

void drawBlush(cairo_t* cr, int v) {
    static const Rgba k[10] = {rgb(250, 150, 150), rgb(250, 150, 150), rgb(255, 170, 120), rgb(255, 90, 150),
                               rgb(255, 120, 100), rgb(255, 110, 160), rgb(255, 200, 90),  rgb(200, 150, 240),
                               rgb(210, 70, 110),  rgb(255, 130, 140)};
    const Rgba c = k[(v >= 0 && v < 10) ? v : 1];
    const Pt ch = kCheekL;
    bothSides(cr, [&] {
        switch (v) {
            case 2:  // peach oval
                ellipse(cr, ch.x - 6, ch.y, 62, 32);
                // The fade is round but the ellipse is flat, so it cuts the fade off above and
                // below. At 32 units up the colour still has 0.7 * (1 - 32 / 62), about 0.34
                // alpha, which leaves a visible oval edge.
                radial(cr, ch, 62, {{0, withAlpha(c, 0.7)}, {1, withAlpha(c, 0)}});
                cairo_fill(cr);
                break;
            case 4:  // coral sweep up the cheekbone
                cairo_save(cr);
                cairo_translate(cr, ch.x - 10, ch.y + 6);
                // With y up, a negative angle raises the outer end on the left cheek: 70 units out
                // it is about 30 higher than the middle. The gradient is set before the restore so
                // that it turns with the oval.
                cairo_rotate(cr, -0.45);
                ellipse(cr, 0, 0, 70, 24);
                radial(cr, {0, 0}, 70, {{0, withAlpha(c, 0.75)}, {1, withAlpha(c, 0)}});
                cairo_fill(cr);
                cairo_restore(cr);
                break;
            case 5:  // hearts
                ellipse(cr, ch.x, ch.y, 50, 34);
                radial(cr, ch, 50, {{0, withAlpha(c, 0.35)}, {1, withAlpha(c, 0)}});
                cairo_fill(cr);
                heartPath(cr, ch.x, ch.y, 20);
                setColor(cr, withAlpha(c, 0.85));
                cairo_fill(cr);
                heartPath(cr, ch.x - 30, ch.y + 18, 9);
                // Filling leaves the colour set, so the small heart takes the large one's.
                cairo_fill(cr);
                break;
            case 6:  // golden stars
                ellipse(cr, ch.x, ch.y, 50, 32);
                // c is the gold of the stars here, so the glow under them starts from a pink of
                // its own.
                radial(cr, ch, 50, {{0, withAlpha(rgb(255, 150, 140), 0.45)}, {1, withAlpha(c, 0)}});
                cairo_fill(cr);
                for (Pt s : {Pt{ch.x - 18, ch.y + 8}, Pt{ch.x + 16, ch.y - 6}, Pt{ch.x - 2, ch.y + 22}}) {
                    starPath(cr, s.x, s.y, 11);
                    setColor(cr, withAlpha(c, 0.95));
                    cairo_fill(cr);
                }
                break;
            case 8: {  // berry with freckles
                ellipse(cr, ch.x, ch.y, 52, 34);
                radial(cr, ch, 52, {{0, withAlpha(c, 0.55)}, {1, withAlpha(c, 0)}});
                cairo_fill(cr);
                // A fixed seed inside the mirrored part gives both cheeks the same freckles. The y
                // range of -6 to 26 keeps their centres mostly in the upper half of the blush.
                Rng rng(5);
                for (int i = 0; i < 9; ++i) {
                    circle(cr, ch.x + rng.range(-34, 30), ch.y + rng.range(-6, 26), rng.range(2, 3.4));
                    setColor(cr, withAlpha(rgb(170, 100, 70), 0.75));
                    cairo_fill(cr);
                }
                break;
            }
            case 9:  // three sweeps
                ellipse(cr, ch.x, ch.y, 52, 32);
                radial(cr, ch, 52, {{0, withAlpha(c, 0.4)}, {1, withAlpha(c, 0)}});
                cairo_fill(cr);
                for (int i = 0; i < 3; ++i) {
                    // Three strokes 14 units apart, each rising 16 units towards the nose and
                    // thickest in the middle.
                    taper(cr, {ch.x - 30, ch.y - 12 + i * 14}, {ch.x, ch.y - 4 + i * 14}, {ch.x + 26, ch.y + 4 + i * 14},
                          2, 7, 2);
                    setColor(cr, withAlpha(towardOutline(c, 0.1), 0.8));
                    cairo_fill(cr);
                }
                break;
            default:  // round, soft
                // Here come 0, 1, 3, 7 and values out of range. Style 3 is smaller, and only style
                // 1 uses the paler alphas, so 0 and 1 share a colour but not a strength.
                circle(cr, ch.x, ch.y, v == 3 ? 44 : 52);
                radial(cr, ch, v == 3 ? 44 : 52,
                       {{0, withAlpha(c, v == 1 ? 0.45 : 0.8)}, {0.6, withAlpha(c, v == 1 ? 0.3 : 0.55)},
                        {1, withAlpha(c, 0)}});
                cairo_fill(cr);
                break;
        }
        // Drawn after the switch, so every style gets the same small shine on top.
        shine(cr, ch.x - 12, ch.y + 10, 8, 6, 0.5);
    });
}

// ---- lips -----------------------------------------------------------------------------------

Rgba lipColour(int v) {
    static const Rgba k[10] = {st::kLips,         rgb(232, 110, 130), rgb(215, 30, 50),  rgb(250, 110, 80),
                               rgb(255, 60, 150), rgb(150, 40, 90),   rgb(225, 150, 125), rgb(160, 80, 200),
                               rgb(200, 40, 80),  rgb(240, 120, 150)};
    return k[(v >= 0 && v < 10) ? v : 1];
}

void drawLips(cairo_t* cr, int v) {
    // Her closed lips in the lipstick's colour, where the natural lips show in the close-up.
    const Rgba c = lipColour(v);
    const girl::Pose line = lined(kLipsGirl);
    cairo_save(cr);
    // From here to the last restore, coordinates are in the girl's face space, including those of
    // the sheen and the glitter.
    cu::enterFace(cr, kLipsGirl);
    girl::lips(cr, line, c, (v == 7 || v == 1) ? 1.0 : 0.7);
    if (v == 8) {  // metallic: a sheen across the middle
        cairo_save(cr);
        cairo_new_path(cr);
        girl::lipsPath(cr);
        // The clip keeps the paint below inside the lips. The inner save and restore lift it
        // again; otherwise it would cut whatever is drawn next in this space.
        cairo_clip(cr);
        // The sheen runs sideways, clear at x = -24 and 24 and brightest at x = 0.
        linear(cr, {-24, 0}, {24, 0}, {{0, {1, 1, 1, 0}}, {0.5, {1, 1, 1, 0.45}}, {1, {1, 1, 1, 0}}});
        cairo_paint(cr);
        cairo_restore(cr);
    }
    if (v == 9) {  // glitter
        Rng rng(3);
        for (int i = 0; i < 14; ++i) {
            const double x = rng.range(-16, 16), y = rng.range(95, 112);
            sparkle(cr, x, y, rng.range(1.6, 2.8), {1, 0.95, 0.7, 0.95});
        }
    }
    cairo_restore(cr);
}

// ---- earrings -------------------------------------------------------------------------------

namespace {
// A kite with its widest point above the middle. For r = 20 it is 32 wide and 44 high, with 20
// above y and 24 below, which is what a hanger above it has to meet.
void gem(cairo_t* cr, double x, double y, double r, const Rgba& c) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y + r);
    cairo_line_to(cr, x + r * 0.8, y + r * 0.2);
    cairo_line_to(cr, x, y - r * 1.2);
    cairo_line_to(cr, x - r * 0.8, y + r * 0.2);
    cairo_close_path(cr);
    linear(cr, {x - r, y + r}, {x + r, y - r}, {{0, lighter(c, 0.5)}, {0.5, c}, {1, towardOutline(c, 0.3)}});
    fillOutlineScaled(cr, 1.4, towardOutline(c, 0.55));
    shine(cr, x - r * 0.2, y + r * 0.3, r * 0.3, r * 0.2, 0.9);
}
// The gradient's centre sits up and to the left of the bead's, which makes the flat disc look
// round and lit from that side.
void bead(cairo_t* cr, double x, double y, double r, const Rgba& c) {
    circle(cr, x, y, r);
    radial(cr, {x - r * 0.3, y + r * 0.3}, r * 1.2, {{0, lighter(c, 0.7)}, {0.6, c}, {1, towardOutline(c, 0.3)}});
    fillOutlineScaled(cr, 1.2, towardOutline(c, 0.55));
}
const Rgba kGoldC = rgb(240, 196, 80), kSilverC = rgb(205, 210, 222);
}  // namespace

void drawEars(cairo_t* cr) {
    // Her ears in front of the hair tucked behind them, each leaning in a little so its lobe ends
    // on the earring's hook (kLobeL).
    bothSides(cr, [&] {
        cairo_save(cr);
        cairo_translate(cr, kLobeL.x - 10, kLobeL.y + 40);
        cairo_rotate(cr, 0.2);
        cairo_new_path(cr);
        ellipse(cr, 0, 0, 24, 46);
        assetgen::fillLinear(cr, {-22, 0}, st::kSkinShade, {14, 0}, st::kSkin);
        assetgen::strokeRound(cr, lw(st::kOutlineWidth));
        cairo_new_path(cr);
        ellipse(cr, 3, 4, 11, 28);
        setColor(cr, withAlpha(st::kSkinShade, 0.9));
        cairo_fill(cr);
        cairo_restore(cr);
    });
}

void drawEarrings(cairo_t* cr, int v, bool both, double grow) {
    auto one = [&] {
        const Pt p = kLobeL;
        // Grown about the lobe they hang from.
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, grow, grow);
        cairo_translate(cr, -p.x, -p.y);
        switch (v) {
            case 1:  // pearl studs on gold
                circle(cr, p.x, p.y - 4, 13);
                setColor(cr, kGoldC);
                fillOutlineScaled(cr, 1.4, towardOutline(kGoldC, 0.5));
                bead(cr, p.x, p.y - 4, 10, {0.98, 0.96, 0.92});
                break;
            case 2:  // gold hoops
                cairo_new_path(cr);
                cairo_arc(cr, p.x, p.y - 36, 34, 0, 2 * M_PI);
                setColor(cr, towardOutline(kGoldC, 0.4));
                cairo_set_line_width(cr, lw(10));
                cairo_stroke_preserve(cr);
                setColor(cr, kGoldC);
                cairo_set_line_width(cr, lw(6));
                cairo_stroke(cr);
                break;
            case 3:  // pink heart drops
                capsule(cr, {p.x, p.y}, {p.x, p.y - 22}, 2);
                setColor(cr, kGoldC);
                cairo_fill(cr);
                heartPath(cr, p.x, p.y - 44, 22);
                linear(cr, {p.x, p.y - 24}, {p.x, p.y - 66}, {{0, rgb(255, 150, 200)}, {1, rgb(240, 60, 140)}});
                fillOutlineScaled(cr, 1.6, rgb(150, 30, 80));
                shine(cr, p.x - 7, p.y - 36, 5, 4, 0.9);
                break;
            case 4:  // blue gem drops
                circle(cr, p.x, p.y - 3, 6);
                setColor(cr, kSilverC);
                cairo_fill(cr);
                gem(cr, p.x, p.y - 38, 20, rgb(60, 140, 240));
                capsule(cr, {p.x, p.y - 3}, {p.x, p.y - 20}, 1.6);
                setColor(cr, kSilverC);
                cairo_fill(cr);
                break;
            case 5:  // star dangles
                capsule(cr, {p.x, p.y}, {p.x, p.y - 30}, 1.8);
                setColor(cr, kGoldC);
                cairo_fill(cr);
                starPath(cr, p.x, p.y - 50, 24);
                linear(cr, {p.x, p.y - 26}, {p.x, p.y - 74}, {{0, rgb(255, 240, 140)}, {1, rgb(240, 180, 40)}});
                fillOutlineScaled(cr, 1.6, towardOutline(kGoldC, 0.5));
                break;
            case 6:  // long chandelier
                capsule(cr, {p.x, p.y + 4}, {p.x, p.y - 100}, 1.8);
                setColor(cr, kSilverC);
                cairo_fill(cr);
                // Rose beads and gems: they read on the purple and dark hairs alike.
                for (int i = 0; i < 4; ++i) bead(cr, p.x, p.y - 14 - i * 22, 7 - i * 0.5, rgb(255, 120, 170));
                for (double dx : {-16.0, 0.0, 16.0}) {
                    capsule(cr, {p.x, p.y - 86}, {p.x + dx, p.y - 112}, 1.4);
                    setColor(cr, kSilverC);
                    cairo_fill(cr);
                    gem(cr, p.x + dx, p.y - 124, 9, rgb(240, 70, 140));
                }
                break;
            case 7:  // flower studs
                petals(cr, p.x, p.y - 8, 30, 5, 0.42, M_PI / 2);
                setColor(cr, rgb(255, 200, 90));
                fillOutlineScaled(cr, 1.4, rgb(190, 120, 30));
                bead(cr, p.x, p.y - 8, 6, rgb(255, 120, 60));
                break;
            case 8:  // silver crescents
                capsule(cr, {p.x, p.y}, {p.x, p.y - 16}, 1.6);
                setColor(cr, kSilverC);
                cairo_fill(cr);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                circle(cr, p.x, p.y - 42, 26);
                circle(cr, p.x + 12, p.y - 36, 22);
                linear(cr, {p.x - 26, p.y - 16}, {p.x + 20, p.y - 68}, {{0, rgb(250, 252, 255)}, {1, kSilverC}});
                fillOutlineScaled(cr, 1.4, rgb(110, 115, 140));
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                break;
            case 9:  // cherries
                taper(cr, {p.x, p.y}, {p.x - 4, p.y - 20}, {p.x - 14, p.y - 40}, 2.5, 2.5, 2.5);
                taper(cr, {p.x, p.y}, {p.x + 6, p.y - 22}, {p.x + 14, p.y - 36}, 2.5, 2.5, 2.5);
                setColor(cr, rgb(70, 150, 60));
                cairo_fill(cr);
                bead(cr, p.x - 14, p.y - 50, 13, rgb(225, 30, 60));
                bead(cr, p.x + 14, p.y - 46, 13, rgb(225, 30, 60));
                ellipse(cr, p.x + 8, p.y + 2, 9, 4);
                setColor(cr, rgb(90, 180, 70));
                cairo_fill(cr);
                break;
            default:
                break;
        }
        cairo_restore(cr);
    };
    if (both)
        bothSides(cr, one);
    else
        one();
}

// ---- hair flowers ---------------------------------------------------------------------------

void drawFlower(cairo_t* cr, int v) {
    const double x = kFlowerAt.x, y = kFlowerAt.y;
    // A leaf grows from the flower's centre at angle a, so leaves are drawn before the bloom,
    // which covers their base. Angles are counted with y up: leaf(-0.6, 70) has its tip about 58
    // to the right and 40 down.
    auto leaf = [&](double a, double len) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, len * 0.3, len * 0.3, len * 0.8, len * 0.25, len, 0);
        cairo_curve_to(cr, len * 0.8, -len * 0.25, len * 0.3, -len * 0.3, 0, 0);
        cairo_restore(cr);
        // The rotation is already undone here while the path stays in place, so the tip is worked
        // out with cos and sin to run the gradient along the leaf.
        linear(cr, {x, y}, {x + len * std::cos(a), y + len * std::sin(a)}, {{0, rgb(90, 170, 80)}, {1, rgb(150, 210, 110)}});
        fillOutlineScaled(cr, 2, rgb(40, 100, 50));
    };
    auto flowerAt = [&](double cx, double cy, double r, int n, const Rgba& c, const Rgba& mid, double wid) {
        // wid is a petal's half-width as a share of r, so more petals call for a smaller value:
        // 0.26 for ten, 0.4 or more for five. Neighbours still overlap and fill as one shape with
        // the default winding rule.
        petals(cr, cx, cy, r, n, wid, 0.3);
        radial(cr, {cx, cy}, r, {{0, lighter(c, 0.5)}, {0.5, c}, {1, towardOutline(c, 0.12)}});
        fillOutlineScaled(cr, 2.2, towardOutline(c, 0.5));
        circle(cr, cx, cy, r * 0.28);
        radial(cr, {cx - 3, cy + 3}, r * 0.3, {{0, lighter(mid, 0.4)}, {1, mid}});
        fillOutlineScaled(cr, 1.8, towardOutline(mid, 0.5));
    };
    switch (v) {
        case 1:  // pink daisy
            leaf(-0.6, 70);
            leaf(-2.3, 60);
            flowerAt(x, y, 52, 10, rgb(255, 150, 190), rgb(255, 210, 80), 0.26);
            break;
        case 2: {  // red rose
            leaf(-0.5, 66);
            leaf(-2.5, 62);
            circle(cr, x, y, 44);
            radial(cr, {x, y}, 44, {{0, rgb(240, 80, 90)}, {1, rgb(190, 20, 50)}});
            fillOutlineScaled(cr, 2.4, rgb(110, 10, 30));
            cairo_set_line_width(cr, lw(3));
            setColor(cr, rgb(120, 10, 30));
            for (int i = 0; i < 4; ++i) {
                cairo_new_sub_path(cr);
                // Four open arcs with radii 34, 25, 16 and 7 make the folds. Each covers 4.2
                // radians and starts 1 radian further round, and the centres shift 4 units left
                // and right in turn. The largest reaches 38 from the centre, inside the bloom's
                // 44.
                cairo_arc(cr, x + (i % 2 ? 4 : -4), y, 34 - i * 9, 0.4 + i, 0.4 + i + 4.2);
                cairo_stroke(cr);
            }
            shine(cr, x - 12, y + 16, 10, 7, 0.6);
            break;
        }
        case 3:  // sunflower
            leaf(-0.8, 64);
            flowerAt(x, y, 56, 14, rgb(255, 210, 40), rgb(140, 80, 30), 0.2);
            // This disc of 18 covers the centre of 0.28 * 56, about 15.7, that flowerAt draws, and
            // gives a larger seed head.
            circle(cr, x, y, 18);
            setColor(cr, rgb(120, 70, 30));
            fillOutlineScaled(cr, 1.5, rgb(70, 40, 20));
            break;
        case 4:  // violets
            leaf(-0.4, 60);
            leaf(-2.6, 58);
            flowerAt(x - 24, y - 14, 30, 5, rgb(150, 90, 220), rgb(255, 230, 90), 0.45);
            flowerAt(x + 22, y - 10, 28, 5, rgb(180, 120, 240), rgb(255, 230, 90), 0.45);
            // The upper violet is drawn last, so it lies over the two lower ones.
            flowerAt(x, y + 20, 32, 5, rgb(130, 70, 210), rgb(255, 230, 90), 0.45);
            break;
        case 5:  // white plumeria
            leaf(-0.7, 66);
            leaf(-2.4, 60);
            flowerAt(x, y, 54, 5, rgb(255, 250, 240), rgb(255, 200, 60), 0.4);
            break;
        case 6: {  // ribbon bow
            // s mirrors one loop and one tail to each side. Both start at or near the centre, and
            // the knot drawn after the loop hides where they meet.
            for (double s : {-1.0, 1.0}) {
                cairo_move_to(cr, x, y);
                cairo_curve_to(cr, x + s * 30, y + 50, x + s * 70, y + 40, x + s * 62, y);
                cairo_curve_to(cr, x + s * 70, y - 36, x + s * 30, y - 46, x, y);
                cairo_close_path(cr);
                linear(cr, {x, y + 40}, {x, y - 40}, {{0, rgb(255, 150, 200)}, {1, rgb(235, 70, 150)}});
                fillOutlineScaled(cr, 2.4, rgb(150, 30, 90));
                taper(cr, {x, y - 6}, {x + s * 16, y - 40}, {x + s * 30, y - 64}, 14, 12, 10);
                setColor(cr, rgb(240, 90, 160));
                fillOutlineScaled(cr, 2, rgb(150, 30, 90));
            }
            circle(cr, x, y, 14);
            setColor(cr, rgb(255, 130, 190));
            fillOutlineScaled(cr, 2.2, rgb(150, 30, 90));
            for (int i = 0; i < 5; ++i) {
                // The remainders scatter the dots without a random generator: the first three fall
                // at (-40, -18), (-3, 5) and (-26, -12) from the centre.
                circle(cr, x + ((i * 37) % 60) - 40, y + ((i * 23) % 40) - 18, 4);
                setColor(cr, {1, 1, 1, 0.85});
                cairo_fill(cr);
            }
            break;
        }
        case 7:  // forget-me-nots
            leaf(-0.3, 56);
            flowerAt(x - 26, y + 8, 26, 5, rgb(110, 170, 250), rgb(255, 240, 120), 0.5);
            flowerAt(x + 24, y + 14, 24, 5, rgb(130, 190, 255), rgb(255, 240, 120), 0.5);
            flowerAt(x, y - 20, 26, 5, rgb(90, 150, 240), rgb(255, 240, 120), 0.5);
            break;
        case 8:  // hibiscus
            leaf(-0.6, 70);
            flowerAt(x, y, 58, 5, rgb(255, 120, 60), rgb(230, 40, 60), 0.52);
            // The stamen starts at the centre and is drawn after the flower so that it stands out
            // over the petals.
            taper(cr, {x, y}, {x + 14, y + 22}, {x + 22, y + 40}, 4, 3, 2);
            setColor(cr, rgb(255, 220, 80));
            cairo_fill(cr);
            break;
        case 9:  // rosebud cluster
            leaf(-0.5, 62);
            leaf(-2.6, 62);
            leaf(1.4, 50);
            for (Pt c : {Pt{x - 30, y - 6}, Pt{x + 28, y - 4}, Pt{x, y + 22}}) {
                circle(cr, c.x, c.y, 24);
                radial(cr, c, 24, {{0, rgb(255, 190, 210)}, {1, rgb(240, 110, 150)}});
                fillOutlineScaled(cr, 2, rgb(150, 40, 80));
                // A new subpath keeps the arc from being joined to an earlier point by a line. The
                // arc covers 4.4 radians, leaving a gap so that it reads as a folded petal.
                cairo_new_sub_path(cr);
                cairo_arc(cr, c.x, c.y, 12, 0.5, 4.9);
                cairo_set_line_width(cr, lw(2.4));
                setColor(cr, rgb(170, 50, 90));
                cairo_stroke(cr);
            }
            break;
        default:
            break;
    }
}

}  // namespace studio
