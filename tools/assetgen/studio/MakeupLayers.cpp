// The makeup close-up's layers. Each picture covers the part of the face its item lies on,
// centred where the scene puts the sprite.
#include <cmath>

#include "studio/Items.h"
#include "studio/Writers.h"

namespace studio {

namespace {

// Renders the makeup close-up as separate pictures: the body, the irises, and one layer per item
// variant. facePiece makes a canvas centred on the sprite's place in the scene, enters the makeup
// face's frame, runs the given drawing and saves the result, so layers of different sizes line up
// once the scene places them. The body and irises bypass it because they are not drawn in that
// frame. The centres passed in have to agree with the scene's sprite positions, or a layer slides
// off the face.
template <class F>
void facePiece(Output& out, const std::string& name, int w, int h, Pt at, F draw) {
    Piece p(w, h, {at});
    enterFrame(p.cr(), kMakeupFace);
    draw(p.cr());
    cairo_restore(p.cr());
    out.save(p, name);
}

}  // namespace

void drawMakeupBody(cairo_t* cr) {
    // Her shoulders start low, as on the title: above the panel only her neck and the ruffled
    // neckline of her top show, between locks of her hair. The face picture brings the neck.
    const double cx = 400;
    const Shoulders& sh = kMakeupShoulders;
    const Pt o = kMakeupFace.origin;
    cairo_move_to(cr, o.x + sh.neck.x, o.y + sh.neck.y);
    cairo_curve_to(cr, o.x + sh.c1.x, o.y + sh.c1.y, o.x + sh.c2.x, o.y + sh.c2.y, o.x + sh.edge.x, o.y + sh.edge.y);
    cairo_line_to(cr, cx - 400, 0);
    cairo_line_to(cr, cx + 400, 0);
    cairo_line_to(cr, o.x - sh.edge.x, o.y + sh.edge.y);
    cairo_curve_to(cr, o.x - sh.c2.x, o.y + sh.c2.y, o.x - sh.c1.x, o.y + sh.c1.y, o.x - sh.neck.x, o.y + sh.neck.y);
    cairo_close_path(cr);
    linear(cr, {cx, 350}, {cx, 200}, {{0, st::kSkin}, {1, st::kSkinShade}});
    fillOutlineScaled(cr, 3);
    // The top, its ruffled neckline just under her neck.
    const Rgba top = rgb(255, 170, 200);
    cairo_move_to(cr, cx - 330, 300);
    cairo_curve_to(cr, cx - 220, 322, cx - 110, 336, cx, 337);
    cairo_curve_to(cr, cx + 110, 336, cx + 220, 322, cx + 330, 300);
    cairo_line_to(cr, cx + 400, 0);
    cairo_line_to(cr, cx - 400, 0);
    cairo_close_path(cr);
    linear(cr, {cx, 340}, {cx, 200}, {{0, lighter(top, 0.2)}, {1, towardOutline(top, 0.1)}});
    fillOutlineScaled(cr, 3);
    for (int i = -7; i <= 7; ++i) {
        const double t = i / 7.0;
        const double x = cx + t * 240, y = 335 - 24 * t * t;
        circle(cr, x, y, 9);
        setColor(cr, lighter(top, 0.45));
        fillOutlineScaled(cr, 2, towardOutline(top, 0.45));
    }
}

void writeMakeupLayers(Output& out) {
    {
        Piece p(800, 430, {{399, 214}});
        drawMakeupBody(p.cr());
        out.save(p, "Character-Body_makeup.png");
    }
    // Irises, drawn low in their pictures: the rest places (frame y 0.5) lie above hers.
    for (int v = 1; v <= 9; ++v) {
        Piece p(100, 150, {{0, 0}});
        gLine = 1;
        cairo_translate(p.cr(), 0, -(kIrisLow + 0.5));
        drawIris(p.cr(), v);
        out.save(p, numbered("makeupview_singleye%d.png", v));
    }
    for (int v = 1; v <= 9; ++v)
        facePiece(out, numbered("charectr2_makeup3_eyebrow%d.png", v), 350, 130, {407, 697},
                  [&](cairo_t* cr) { drawBrows(cr, v); });
    for (int v = 1; v <= 9; ++v)
        facePiece(out, numbered("charectr2_makeup4_eyebrow%d.png", v), 400, 140, {398, 640},
                  [&](cairo_t* cr) { drawLiner(cr, v); });
    for (int v = 1; v <= 9; ++v)
        facePiece(out, numbered("charectr2_makeup5_eyebrow%d.png", v), 380, 120, {398, 660},
                  [&](cairo_t* cr) { drawShadow(cr, v); });
    for (int v = 1; v <= 9; ++v)
        facePiece(out, numbered("charectr2_makeup6_eyelenc%d.png", v), 384, 200, {399, 673},
                  [&](cairo_t* cr) { drawLashes(cr, v); });
    for (int v = 1; v <= 9; ++v)
        facePiece(out, numbered("charectr2_makeup5_chaepmakeup%d.png", v), 460, 200, {402, 497},
                  [&](cairo_t* cr) { drawBlush(cr, v); });
    for (int v = 1; v <= 9; ++v)
        facePiece(out, numbered("charectr2_makeup1_lip%d.png", v), 130, 124, {400, 445},
                  [&](cairo_t* cr) {
                      // A little fuller and wider than her bare lips, so the colour reads on the large
                      // face and covers them.
                      const Pt mouth = girl::toScene(kLipsGirl, {0, 101});
                      cairo_translate(cr, mouth.x, mouth.y);
                      cairo_scale(cr, 1.16, 1.1);
                      cairo_translate(cr, -mouth.x, -mouth.y);
                      drawLips(cr, v);
                  });
    for (int v = 1; v <= 9; ++v)
        facePiece(out, numbered("charectr2_makeup8_eyerings%d.png", v), 510, 420, {398, 464},
                  [&](cairo_t* cr) {
                      drawEars(cr);
                      drawEarrings(cr, v);
                  });
    for (int v = 1; v <= 9; ++v)
        facePiece(out, numbered("charectr2_makeup9_hairbow%d.png", v), 180, 185, {542, 916},
                  [&](cairo_t* cr) { drawFlower(cr, v); });
    for (int v = 1; v <= 10; ++v)
        facePiece(out, numbered("charectr2_makeup1_hair%d.png", v), 800, 1208, {382, 420},
                  [&](cairo_t* cr) { drawHair(cr, v); });
}

}  // namespace studio
