// Every particle file the scenes load, with the small pictures the particles are drawn with.
// Particle positions are relative to where the scene puts the system, so each file keeps its source at the
// origin and spreads from there.
#include "audio/Particles.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "audio/Audio.h"
#include "audio/Sound.h"

namespace audio {
namespace {

using assetgen::Canvas;

// Textures are white (or near white) so each system tints them with its own colours.
void star(cairo_t* cr, double c, double r) {
    // Four-pointed twinkle with a soft glow behind it.
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, r);
    // The last stop has zero alpha and cairo pads a gradient with its end colour, so painting the
    // whole canvas leaves everything beyond radius r transparent. A last stop above zero would
    // fill the corners and show the particle as a square.
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.3, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 1, 1, 0.15);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // The context holds its own reference to the pattern once it is the source, so dropping ours
    // here is correct. Without this call the pattern would leak, as it would in the other drawing
    // functions.
    cairo_pattern_destroy(g);
    // Turns an angle and a distance from the centre into canvas coordinates, handed back through x
    // and y. Canvas y grows downwards, so -kPi / 2 points up and rising angles run clockwise.
    auto tip = [&](double a, double rr, double& x, double& y) { x = c + rr * std::cos(a), y = c + rr * std::sin(a); };
    double x, y, x1, y1;
    tip(-kPi / 2, r, x, y);
    cairo_move_to(cr, x, y);
    // Each pass draws one side from the current tip to the next, a quarter turn on. With c = 32
    // and r = 31, the first side starts at (32, 1), is pulled towards about (36.4, 27.6), and ends
    // at (63, 32). The fourth pass lands back on the first tip.
    for (int k = 0; k < 4; ++k) {
        const double a0 = -kPi / 2 + k * kPi / 2;
        tip(a0 + kPi / 4, 0.2 * r, x1, y1);  // the sides bow in towards the middle
        tip(a0 + kPi / 2, r, x, y);
        // Using the same point for both controls pulls the side strongly inwards and keeps it
        // symmetric between its two tips.
        cairo_curve_to(cr, x1, y1, x1, y1, x, y);
    }
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
}

// Draws in fractions of w and h. For the 24 by 32 canvas, r is 8.16 and cy is 20.48, so the drop
// runs from y = 1.92 at the tip to 28.64 at the bottom and stays inside the picture.
void drop(cairo_t* cr, double w, double h) {
    // A falling water drop: round bottom, pointed top, with a light glint.
    const double cx = w / 2, r = w * 0.34, cy = h * 0.64;
    cairo_move_to(cr, cx, h * 0.06);
    // The second control point lies straight above the end point, so the side arrives vertically
    // and meets the circle without a corner. The curve after the arc mirrors this one around cx.
    cairo_curve_to(cr, cx + r * 0.3, cy - r * 1.3, cx + r, cy - r * 0.6, cx + r, cy);
    // With y growing downwards, going from 0 to kPi sweeps through the bottom of the circle, from
    // the right side to the left. It starts exactly where the curve ended, so no joining line
    // appears.
    cairo_arc(cr, cx, cy, r, 0, kPi);
    cairo_curve_to(cr, cx - r, cy - r * 0.6, cx - r * 0.3, cy - r * 1.3, cx, h * 0.06);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.82, 0.9, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.78, 0.88, 1, 0.9);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The fill above cleared the path, so this arc starts a new shape instead of being joined to
    // the outline.
    cairo_arc(cr, cx - r * 0.35, cy - r * 0.25, r * 0.22, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
}

// The gradient does most of the work: alpha climbs slowly to 0.3, peaks at 0.95 near the edge and
// falls to zero at r. With r = 23 the peak sits about 21 pixels out, which leaves a soft outer
// edge of roughly 2 pixels.
void bubble(cairo_t* cr, double c, double r) {
    // Soap bubble: clear middle, bright rim, a window glint.
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.12);
    cairo_pattern_add_color_stop_rgba(g, 0.75, 1, 1, 1, 0.3);
    cairo_pattern_add_color_stop_rgba(g, 0.92, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, r * 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    // These angles run from 198 to 261 degrees, which is the upper left on a canvas with y
    // pointing down. The small dot drawn afterwards sits on the opposite side, at the lower right.
    cairo_arc(cr, c, c, r * 0.66, kPi * 1.1, kPi * 1.45);
    cairo_stroke(cr);
    cairo_arc(cr, c + r * 0.35, c + r * 0.38, r * 0.08, 0, 2 * kPi);
    cairo_fill(cr);
}

// Takes the blobs as fractions of s, in the order centre x, centre y, radius. They all stay
// between 0.12 and 0.88 of the canvas, so no glow is cut off at the border; keep that margin when
// moving or enlarging a blob.
void puff(cairo_t* cr, double s) {
    // A soft cloud of overlapping blobs: steam and air.
    const double blobs[][3] = {{0.5, 0.5, 0.34}, {0.34, 0.56, 0.22}, {0.66, 0.56, 0.22}, {0.5, 0.36, 0.22},
                               {0.42, 0.66, 0.18}, {0.6, 0.68, 0.18}};
    // Blobs are painted over one another, so alpha builds up where they overlap: two layers of
    // 0.55 give 1 - 0.45 * 0.45, about 0.8. That makes the middle denser than the rim without a
    // separate core.
    for (const auto& b : blobs) {
        cairo_pattern_t* g = cairo_pattern_create_radial(b[0] * s, b[1] * s, 0, b[0] * s, b[1] * s, b[2] * s);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 1, 1, 0.3);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    }
}

void hair(cairo_t* cr, double s) {
    // One plucked brow hair: a short, gently bent stroke with a root bulb.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_move_to(cr, s * 0.2, s * 0.8);
    cairo_curve_to(cr, s * 0.4, s * 0.6, s * 0.6, s * 0.38, s * 0.8, s * 0.22);
    cairo_set_line_width(cr, s * 0.07);
    cairo_stroke(cr);
    cairo_arc(cr, s * 0.2, s * 0.8, s * 0.07, 0, 2 * kPi);
    cairo_fill(cr);
}

// Starts at the bottom point, goes up the left lobe to the notch at 0.3 * s, then down the right
// lobe. The right side uses the left side's x values subtracted from s, such as 0.1 and 0.9, so
// change both together to keep it symmetric.
void heart(cairo_t* cr, double s) {
    const double c = s / 2;
    cairo_move_to(cr, c, s * 0.86);
    cairo_curve_to(cr, s * 0.1, s * 0.55, s * 0.02, s * 0.28, s * 0.28, s * 0.16);
    cairo_curve_to(cr, s * 0.4, s * 0.11, s * 0.47, s * 0.2, c, s * 0.3);
    cairo_curve_to(cr, s * 0.53, s * 0.2, s * 0.6, s * 0.11, s * 0.72, s * 0.16);
    cairo_curve_to(cr, s * 0.98, s * 0.28, s * 0.9, s * 0.55, c, s * 0.86);
    cairo_close_path(cr);
    // The inner circle is off centre, towards the upper left, which gives the heart a lit side.
    // Both stops are opaque, so the shape's edge comes from the path and not from the gradient.
    cairo_pattern_t* g = cairo_pattern_create_radial(s * 0.38, s * 0.35, 0, c, c, s * 0.5);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.86, 0.86, 0.9, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_arc(cr, s * 0.33, s * 0.33, s * 0.06, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
}

// A few particles on a ring that grows outwards round a feature (a radial system), so a celebration never
// covers what it celebrates: from and to are the ring's radii, size the particles' starting size.
void ringBurst(Emitter& e, int count, double from, double to, double size) {
    e.emitterType = 1;
    e.maxParticles = count, e.duration = 0.35, e.lifespan = 0.75, e.lifespanVariance = 0.15;
    e.angle = 90, e.angleVariance = 180;
    e.maxRadius = from, e.maxRadiusVariance = 10, e.minRadius = to, e.minRadiusVariance = 25;
    e.startSize = size, e.startSizeVariance = size / 3, e.finishSize = size / 3, e.finishSizeVariance = size / 8;
}

std::vector<Emitter> build() {
    std::vector<Emitter> v;
    auto add = [&](const char* file, const char* texture) -> Emitter& {
        v.push_back(Emitter{});
        v.back().file = file;
        v.back().texture = texture;
        return v.back();
    };

    {   // Title screen: sparkles drifting down over the whole screen from the top edge.
        Emitter& e = add("main_partical.plist", "fx_star.png");
        e.maxParticles = 70, e.lifespan = 7, e.lifespanVariance = 2;
        e.angle = 270, e.angleVariance = 20, e.speed = 70, e.speedVariance = 30, e.gravityy = -15;
        e.sourceVariancex = 384;
        e.startSize = 26, e.startSizeVariance = 12, e.finishSize = 14, e.finishSizeVariance = 6;
        e.startColor = {1, 0.86, 0.92, 1}, e.startColorVariance = {0, 0.14, 0.08, 0};
        e.finishColor = {1, 0.8, 1, 0};
        e.rotationStartVariance = 180, e.rotationEnd = 180, e.rotationEndVariance = 180;
        e.blendDestination = 1;
        e.place = {"BG-I-Pad.png", 384, 1024, 1, 0, 9};
    }
    {   // Activity select: a star burst where a tile was tapped (shown at half scale).
        Emitter& e = add("levelselection.plist", "fx_star.png");
        e.maxParticles = 80, e.duration = 0.5, e.lifespan = 0.9, e.lifespanVariance = 0.3;
        e.angle = 90, e.angleVariance = 180, e.speed = 380, e.speedVariance = 120, e.gravityy = -200;
        e.startSize = 60, e.startSizeVariance = 20, e.finishSize = 20, e.finishSizeVariance = 8;
        e.startColor = {0.9, 0.7, 0.8, 1}, e.startColorVariance = {0.1, 0.3, 0.2, 0};
        e.finishColor = {1, 0.9, 1, 0};
        e.rotationStartVariance = 180, e.rotationEnd = 270, e.rotationEndVariance = 90;
        e.place = {"level_I-pad.png", 200, 659, 0.5, 0, 0.45};
    }
    {   // Hair-salon hint: a pinch of gold glitter where the hint hand touches.
        Emitter& e = add("TapPartical.plist", "fx_star.png");
        e.embed = true;
        e.maxParticles = 40, e.duration = 0.4, e.lifespan = 0.8, e.lifespanVariance = 0.2;
        e.angle = 90, e.angleVariance = 180, e.speed = 90, e.speedVariance = 40, e.gravityy = -60;
        e.sourceVariancex = 10, e.sourceVariancey = 10;
        e.startSize = 28, e.startSizeVariance = 10, e.finishSize = 6;
        e.startColor = {1, 0.95, 0.7, 1}, e.startColorVariance = {0, 0.05, 0.3, 0};
        e.finishColor = {1, 0.85, 0.5, 0};
        e.rotationStartVariance = 180, e.rotationEnd = 180;
        e.blendDestination = 1;
        e.place = {"Background_Hairsalon.png", 152, 549, 1, 0, 0.4};
    }
    {   // Hair-salon shower: water falling from the head onto the hair.
        Emitter& e = add("shower2.plist", "fx_drop.png");
        e.maxParticles = 160, e.lifespan = 0.55, e.lifespanVariance = 0.1;
        e.angle = 255, e.angleVariance = 13, e.speed = 420, e.speedVariance = 60, e.gravityy = -500;
        e.sourceVariancex = 28, e.sourceVariancey = 4;
        e.startSize = 24, e.startSizeVariance = 5, e.finishSize = 10, e.finishSizeVariance = 4;
        e.startColor = {0.45, 0.7, 1, 0.95}, e.startColorVariance = {0.1, 0.1, 0, 0.05};
        // Drops end light and still fairly opaque: faint blue specks over skin read as grey dirt.
        e.finishColor = {0.7, 0.88, 1, 0.65};
        e.place = {"Background_Hairsalon.png", 350, 815, 1, -20, 1.5};
    }
    {   // Hair dryer: puffs of warm air blown along the hair, root to tip: the game turns it as front strand
        // 1 (a strand's tip lies up its picture, so a hanging strand turns this down onto the hair).
        Emitter& e = add("drier.plist", "fx_puff.png");
        e.maxParticles = 70, e.lifespan = 0.7, e.lifespanVariance = 0.2;
        e.angle = 90, e.angleVariance = 14, e.speed = 260, e.speedVariance = 60;
        e.tangentialAccelVariance = 60;
        e.sourceVariancex = 6, e.sourceVariancey = 6;
        e.startSize = 34, e.startSizeVariance = 10, e.finishSize = 90, e.finishSizeVariance = 16;
        e.startColor = {0.92, 0.97, 1, 0.6}, e.startColorVariance = {0, 0, 0, 0.1};
        e.finishColor = {0.85, 0.95, 1, 0};
        e.rotationStartVariance = 180, e.rotationEndVariance = 180;
        e.place = {"Background_Hairsalon.png", 520, 760, 1, 200, 1.5};
    }
    {   // Hair oil: magic glitter floating up around the finger (shown at 1.5 times).
        Emitter& e = add("magic.plist", "fx_star.png");
        e.maxParticles = 80, e.lifespan = 0.9, e.lifespanVariance = 0.3;
        e.angle = 90, e.angleVariance = 180, e.speed = 45, e.speedVariance = 25, e.gravityy = 25;
        e.sourceVariancex = 14, e.sourceVariancey = 14;
        e.startSize = 18, e.startSizeVariance = 8, e.finishSize = 6, e.finishSizeVariance = 3;
        e.startColor = {0.95, 0.8, 0.6, 1}, e.startColorVariance = {0.05, 0.2, 0.4, 0};
        e.finishColor = {1, 0.85, 0.4, 0};
        e.rotationStartVariance = 180, e.rotationEnd = 360, e.rotationEndVariance = 90;
        e.place = {"Background_Hairsalon.png", 470, 800, 1.5, 0, 1.5};
    }
    {   // Spa shower: spray from the head above the finger, falling slightly left onto the face.
        Emitter& e = add("shower_view1_particle.plist", "fx_drop.png");
        e.maxParticles = 220, e.lifespan = 0.85, e.lifespanVariance = 0.1;
        e.angle = 256, e.angleVariance = 9, e.speed = 480, e.speedVariance = 60, e.gravityy = -350;
        e.sourceVariancex = 32, e.sourceVariancey = 4;
        e.startSize = 26, e.startSizeVariance = 6, e.finishSize = 12, e.finishSizeVariance = 4;
        e.startColor = {0.5, 0.74, 1, 0.95}, e.startColorVariance = {0.1, 0.1, 0, 0.05};
        e.finishColor = {0.45, 0.7, 1, 0.25};
        e.place = {"Spa_view_I-pad.png", 330, 940, 1, 0, 1.5};
    }
    {   // Spa steamer: soft clouds rising from the nozzle.
        Emitter& e = add("Steam_particle.plist", "fx_puff.png");
        // Bluish white, so the steam still shows over her light skin.
        e.maxParticles = 80, e.lifespan = 1.3, e.lifespanVariance = 0.3;
        e.angle = 90, e.angleVariance = 14, e.speed = 120, e.speedVariance = 30, e.gravityx = 6, e.gravityy = 10;
        e.sourceVariancex = 12, e.sourceVariancey = 4;
        e.startSize = 46, e.startSizeVariance = 12, e.finishSize = 120, e.finishSizeVariance = 24;
        e.startColor = {0.82, 0.89, 1, 1}, e.startColorVariance = {0, 0, 0, 0};
        e.finishColor = {0.94, 0.97, 1, 0.3};
        e.rotationStartVariance = 180, e.rotationEndVariance = 90;
        e.place = {"Spa_view_I-pad.png", 384, 420, 1, 0, 3};
    }
    {   // Spa face brush and face soap: foam bubbles under the tool, thick enough to show where it goes.
        Emitter& e = add("steamSp.plist", "fx_bubble.png");
        e.maxParticles = 140, e.lifespan = 1.1, e.lifespanVariance = 0.4;
        e.angle = 90, e.angleVariance = 180, e.speed = 22, e.speedVariance = 14, e.gravityy = -8;
        e.sourceVariancex = 32, e.sourceVariancey = 20;
        e.startSize = 30, e.startSizeVariance = 14, e.finishSize = 42, e.finishSizeVariance = 12;
        e.startColor = {1, 1, 1, 1}, e.startColorVariance = {0, 0.04, 0.02, 0};
        e.finishColor = {0.95, 0.97, 1, 0};
        e.place = {"Spa_view_I-pad.png", 300, 560, 1, 0, 2};
    }
    {   // Spa celebration: a ring of coloured stars bursting outwards round her face, clear of her eyes
        // (just above the system) at the moment the clean face appears; it ends by itself.
        Emitter& e = add("PressView_Finish1Par.plist", "fx_star.png");
        ringBurst(e, 44, 250, 380, 30);
        e.rotatePerSecond = 20, e.rotatePerSecondVariance = 10;
        e.startColor = {0.85, 0.7, 0.75, 1}, e.startColorVariance = {0.15, 0.3, 0.25, 0};
        e.finishColor = {1, 0.9, 1, 0};
        e.rotationStartVariance = 180, e.rotationEnd = 360, e.rotationEndVariance = 180;
        e.place = {"Spa_view_I-pad.png", 380, 600, 1, 0, 0.9};
    }
    {   // Spa: a clean little twinkle where a pimple was.
        Emitter& e = add("delete_pimple.plist", "fx_star.png");
        e.embed = true;
        e.maxParticles = 40, e.duration = 0.25, e.lifespan = 0.55, e.lifespanVariance = 0.15;
        e.angle = 90, e.angleVariance = 180, e.speed = 110, e.speedVariance = 40;
        e.startSize = 22, e.startSizeVariance = 6, e.finishSize = 4;
        e.startColor = {1, 0.9, 0.95, 1}, e.startColorVariance = {0, 0.1, 0.05, 0};
        e.finishColor = {1, 0.8, 0.9, 0};
        e.rotationStartVariance = 180, e.rotationEnd = 180;
        e.blendDestination = 1;
        e.place = {"Spa_view_I-pad.png", 300, 600, 1, 0, 0.3};
    }
    {   // Spa tweezers: the plucked hair flicks up off the skin and falls away out of sight, quickly, so
        // nothing is left tangled on her brow (shown at half scale).
        Emitter& e = add("eyebrowPick.plist", "fx_hair.png");
        e.maxParticles = 2, e.duration = 0.05, e.lifespan = 0.5, e.lifespanVariance = 0.08;
        e.angle = 90, e.angleVariance = 30, e.speed = 520, e.speedVariance = 80, e.gravityy = -2600;
        e.startSize = 44, e.startSizeVariance = 6, e.finishSize = 40, e.finishSizeVariance = 6;
        e.startColor = {0.45, 0.28, 0.18, 1}, e.startColorVariance = {0.05, 0.04, 0.03, 0};
        e.finishColor = {0.45, 0.28, 0.18, 0};
        e.rotationStartVariance = 180, e.rotationEnd = 360, e.rotationEndVariance = 360;
        e.place = {"Spa_view_I-pad.png", 300, 700, 0.5, 0, 0.45};
    }
    {   // Makeup: twinkles bursting outwards round the feature that just changed, leaving the feature itself
        // to be seen; it ends by itself. A fan down and to the sides: the studio turns it over when it
        // bursts above her eyes, so it never sprays across them.
        Emitter& e = add("hairparticle.plist", "fx_star.png");
        ringBurst(e, 20, 190, 290, 22);
        e.angle = 90, e.angleVariance = 95;  // a radial emitter places its particles opposite the angle
        e.startColor = {1, 0.6, 0.85, 1}, e.startColorVariance = {0, 0.3, 0.15, 0};
        e.finishColor = {1, 0.95, 0.7, 0};
        e.rotationStartVariance = 180, e.rotationEnd = 360;
        e.place = {"Makeup_backgroundI-pad.png", 400, 470, 1, 0, 0.7};
    }
    {   // Dress-up, at a category spot: stars swirling outwards round it, clear of her small face.
        Emitter& e = add("dressup_toolpartical.plist", "fx_star.png");
        ringBurst(e, 30, 75, 150, 24);
        e.rotatePerSecond = 90, e.rotatePerSecondVariance = 30;
        e.startColor = {0.85, 0.55, 0.9, 1}, e.startColorVariance = {0.15, 0.35, 0.1, 0};
        e.finishColor = {1, 0.85, 0.5, 0};
        e.rotationStartVariance = 180, e.rotationEnd = 360;
        e.place = {"Dress-up_I-pad.png", 400, 617, 1, 0, 0.7};
    }
    {   // Dress-up, over the whole outfit: little hearts drifting out from the dress to both sides, below
        // her face.
        Emitter& e = add("Dreassup_partical5.plist", "fx_heart.png");
        e.maxParticles = 40, e.duration = 0.5, e.lifespan = 0.9, e.lifespanVariance = 0.2;
        // Out to the sides and down, never up: the burst sits under her face.
        e.angle = 270, e.angleVariance = 100, e.speed = 70, e.speedVariance = 20, e.gravityy = -30;
        e.sourceVariancex = 110, e.sourceVariancey = 90;
        e.startSize = 22, e.startSizeVariance = 8, e.finishSize = 12, e.finishSizeVariance = 4;
        e.startColor = {1, 0.5, 0.72, 1}, e.startColorVariance = {0, 0.2, 0.25, 0};
        e.finishColor = {1, 0.7, 0.9, 0};
        e.rotationStartVariance = 20, e.rotationEndVariance = 20;
        e.place = {"Dress-up_I-pad.png", 384, 700, 1, 0, 1.0};
    }
    return v;
}

std::string num(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", x);
    return buf;
}

const char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and emits four characters of 6 bits each. Missing bytes count as
// zero and their places become '=', so "Ma" gives "TWE=" and "M" gives "TQ==". Empty input gives
// an empty string.
std::string base64(const std::string& in) {
    std::string out;
    for (size_t i = 0; i < in.size(); i += 3) {
        // The cast to unsigned char matters where char is signed: a byte of 0x80 or more would
        // otherwise become negative and set the upper bits of w.
        const uint32_t b0 = static_cast<unsigned char>(in[i]);
        const uint32_t b1 = i + 1 < in.size() ? static_cast<unsigned char>(in[i + 1]) : 0;
        const uint32_t b2 = i + 2 < in.size() ? static_cast<unsigned char>(in[i + 2]) : 0;
        const uint32_t w = b0 << 16 | b1 << 8 | b2;
        out += kB64[w >> 18 & 63];
        out += kB64[w >> 12 & 63];
        out += i + 1 < in.size() ? kB64[w >> 6 & 63] : '=';
        out += i + 2 < in.size() ? kB64[w & 63] : '=';
    }
    return out;
}

// Reads the whole file unchanged, in binary mode. When the file cannot be opened it returns false
// and leaves out as it was.
bool slurp(const std::string& path, std::string& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::ostringstream s;
    s << f.rdbuf();
    out = s.str();
    return true;
}

// Writes the keys in a fixed order and for both emitter types, so the same Emitter gives the same
// text. Strings go in without XML escaping, so texture names must not contain & or <; base64 text
// never does.
std::string plist(const Emitter& e, const std::string& embedded) {
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n";
    auto real = [&](const char* k, double v) { o << "\t<key>" << k << "</key>\n\t<real>" << num(v) << "</real>\n"; };
    auto integer = [&](const char* k, int v) { o << "\t<key>" << k << "</key>\n\t<integer>" << v << "</integer>\n"; };
    // Expands one colour into four keys by adding the channel name to the prefix:
    // "finishColorVariance" yields finishColorVarianceRed, then Green, Blue and Alpha.
    auto color = [&](const char* prefix, const Color4& c) {
        const std::string p = prefix;
        real((p + "Red").c_str(), c.r);
        real((p + "Green").c_str(), c.g);
        real((p + "Blue").c_str(), c.b);
        real((p + "Alpha").c_str(), c.a);
    };
    real("angle", e.angle);
    real("angleVariance", e.angleVariance);
    integer("blendFuncDestination", e.blendDestination);
    integer("blendFuncSource", e.blendSource);
    real("duration", e.duration);
    integer("emitterType", e.emitterType);
    color("finishColor", e.finishColor);
    color("finishColorVariance", e.finishColorVariance);
    real("finishParticleSize", e.finishSize);
    real("finishParticleSizeVariance", e.finishSizeVariance);
    real("gravityx", e.gravityx);
    real("gravityy", e.gravityy);
    integer("maxParticles", e.maxParticles);
    real("maxRadius", e.maxRadius);
    real("maxRadiusVariance", e.maxRadiusVariance);
    real("minRadius", e.minRadius);
    real("minRadiusVariance", e.minRadiusVariance);
    real("particleLifespan", e.lifespan);
    real("particleLifespanVariance", e.lifespanVariance);
    real("radialAccelVariance", e.radialAccelVariance);
    real("radialAcceleration", e.radialAcceleration);
    real("rotatePerSecond", e.rotatePerSecond);
    real("rotatePerSecondVariance", e.rotatePerSecondVariance);
    real("rotationEnd", e.rotationEnd);
    real("rotationEndVariance", e.rotationEndVariance);
    real("rotationStart", e.rotationStart);
    real("rotationStartVariance", e.rotationStartVariance);
    // The scene places the system; the source stays at its origin.
    real("sourcePositionVariancex", e.sourceVariancex);
    real("sourcePositionVariancey", e.sourceVariancey);
    real("sourcePositionx", 0);
    real("sourcePositiony", 0);
    real("speed", e.speed);
    real("speedVariance", e.speedVariance);
    color("startColor", e.startColor);
    color("startColorVariance", e.startColorVariance);
    real("startParticleSize", e.startSize);
    real("startParticleSizeVariance", e.startSizeVariance);
    real("tangentialAccelVariance", e.tangentialAccelVariance);
    real("tangentialAcceleration", e.tangentialAcceleration);
    o << "\t<key>textureFileName</key>\n\t<string>" << e.texture << "</string>\n";
    // An empty string means nothing to embed, and the key is then left out altogether. The file
    // name above is written in either case.
    if (!embedded.empty()) o << "\t<key>textureImageData</key>\n\t<string>" << embedded << "</string>\n";
    o << "</dict>\n</plist>\n";
    return o.str();
}

}  // namespace

// The table is built on the first call and shared afterwards, so callers can keep the reference,
// and pointers into it, while the program runs.
const std::vector<Emitter>& emitters() {
    static const std::vector<Emitter> all = build();
    return all;
}

// These names must match the branches of drawTexture and the textures given in build. A name
// missing here is never drawn by writeParticles, even if an emitter refers to it.
std::vector<std::string> textureNames() {
    return {"fx_star.png", "fx_drop.png", "fx_bubble.png", "fx_puff.png", "fx_hair.png", "fx_heart.png"};
}

// Creates the canvas with new, and the caller must delete it. For an unknown name it returns false
// without touching out, so the caller should set it to null first. The star and bubble use a
// radius one pixel short of half the canvas to keep a clear border.
bool drawTexture(const std::string& name, Canvas*& out) {
    if (name == "fx_star.png") star((out = new Canvas(64, 64))->cr(), 32, 31);
    else if (name == "fx_drop.png") drop((out = new Canvas(24, 32))->cr(), 24, 32);
    else if (name == "fx_bubble.png") bubble((out = new Canvas(48, 48))->cr(), 24, 23);
    else if (name == "fx_puff.png") puff((out = new Canvas(64, 64))->cr(), 64);
    else if (name == "fx_hair.png") hair((out = new Canvas(32, 32))->cr(), 32);
    else if (name == "fx_heart.png") heart((out = new Canvas(48, 48))->cr(), 48);
    else return false;
    return true;
}

// Textures are written before the plists because embedding reads the finished picture back from
// disk. A failure is recorded for its own file and the loop goes on to the next; a dry run records
// each name as good and writes nothing.
void writeParticles(Output& out) {
    for (const std::string& t : textureNames()) {
        if (out.dryRun()) {
            out.record(t, true);
            continue;
        }
        Canvas* c = nullptr;
        const std::string dir = out.path("");
        // If drawing fails, save is skipped and c is still null, which delete accepts.
        const bool ok = drawTexture(t, c) && c->save(dir.substr(0, dir.size() - 1), t);
        delete c;
        out.record(t, ok);
    }
    for (const Emitter& e : emitters()) {
        if (out.dryRun()) {
            out.record(e.file, true);
            continue;
        }
        std::string embedded;
        bool ok = true;
        if (e.embed) {
            // gzip -n leaves out the name and time, so the file only changes when the picture does.
            const std::string gz = out.tmp() + "/texture.gz";
            std::string bytes;
            // The compressed file is read only when the command succeeded. The temporary file is
            // removed either way, as its fixed name is used again for the next embedded picture.
            ok = run({"gzip", "-9", "-n", "-c", out.path(e.texture)}, gz) && slurp(gz, bytes);
            std::remove(gz.c_str());
            embedded = base64(bytes);
        }
        // If compressing or reading failed, the plist is not written at all, rather than written
        // without its picture, and the failure is recorded below.
        if (ok) {
            std::ofstream f(out.path(e.file), std::ios::binary);
            f << plist(e, embedded);
            // A stream that could not be opened stays in a failed state through the write, so this
            // one check also catches a bad path.
            ok = static_cast<bool>(f);
        }
        out.record(e.file, ok);
    }
}

}  // namespace audio
