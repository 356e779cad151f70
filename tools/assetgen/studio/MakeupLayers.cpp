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
    // Shoulders in a soft top; the face picture brings the neck and lies over the collar.
    const double cx = 400;
    // The outline runs down one side and back up the other with mirrored offsets from cx, so a
    // change to one side needs its twin.
    cairo_move_to(cr, cx - 120, 430);
    cairo_curve_to(cr, cx - 230, 410, cx - 330, 380, cx - 370, 300);
    cairo_line_to(cr, cx - 400, 0);
    cairo_line_to(cr, cx + 400, 0);
    cairo_line_to(cr, cx + 370, 300);
    cairo_curve_to(cr, cx + 330, 380, cx + 230, 410, cx + 120, 430);
    cairo_close_path(cr);
    linear(cr, {cx, 430}, {cx, 200}, {{0, st::kSkin}, {1, st::kSkinShade}});
    fillOutlineScaled(cr, 3);
    // The top: straps and a ruffled neckline.
    const Rgba top = rgb(255, 170, 200);
    cairo_move_to(cr, cx - 300, 360);
    cairo_curve_to(cr, cx - 200, 330, cx - 120, 300, cx, 296);
    cairo_curve_to(cr, cx + 120, 300, cx + 200, 330, cx + 300, 360);
    cairo_curve_to(cr, cx + 350, 340, cx + 380, 300, cx + 390, 240);
    cairo_line_to(cr, cx + 400, 0);
    cairo_line_to(cr, cx - 400, 0);
    cairo_line_to(cr, cx - 390, 240);
    cairo_curve_to(cr, cx - 380, 300, cx - 350, 340, cx - 300, 360);
    cairo_close_path(cr);
    linear(cr, {cx, 360}, {cx, 100}, {{0, lighter(top, 0.2)}, {1, towardOutline(top, 0.1)}});
    fillOutlineScaled(cr, 3);
    for (double s : {-1.0, 1.0}) {
        // Drawn after the top, so the lower ends of the straps lie over its edge.
        capsule(cr, {cx + s * 190, 410}, {cx + s * 240, 340}, 11);
        setColor(cr, lighter(top, 0.1));
        fillOutlineScaled(cr, 2.5);
    }
    // Ruffle dots along the neckline.
    for (int i = -6; i <= 6; ++i) {
        // The parabola follows the neckline: t = 0 gives (400, 298) at the middle, t = 0.5 gives
        // (545, 313.5), and t = 1 gives (690, 360) near the end. Dividing by 6.0 keeps the
        // fraction; integer division would lose it.
        const double t = i / 6.0;
        const double x = cx + t * 290, y = 298 + 62 * t * t;
        circle(cr, x, y, 10);
        setColor(cr, lighter(top, 0.45));
        fillOutlineScaled(cr, 2, towardOutline(top, 0.45));
    }
    // Collarbones, soft.
    for (double s : {-1.0, 1.0}) {
        taper(cr, {cx + s * 70, 360}, {cx + s * 120, 350}, {cx + s * 170, 362}, 1, 4, 1);
        setColor(cr, withAlpha(st::kSkinShade, 0.9));
        cairo_fill(cr);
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
        // No frame is entered here, so the line width and the downward shift are set by hand. Each
        // pass has its own piece, so the shift does not add up.
        gLine = 1;
        cairo_translate(p.cr(), 0, -(kIrisLow + 0.5));
        drawIris(p.cr(), v);
        out.save(p, numbered("makeupview_singleye%d.png", v));
    }
    // Capturing v by reference works because facePiece runs the drawing before it returns.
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
        facePiece(out, numbered("charectr2_makeup1_lip%d.png", v), 130, 70, {400, 445},
                  [&](cairo_t* cr) { drawLips(cr, v); });
    // Draws both earrings, unlike the thumbnails, so the picture has to span the two lobes, 424
    // apart, with room at the sides.
    for (int v = 1; v <= 9; ++v)
        facePiece(out, numbered("charectr2_makeup8_eyerings%d.png", v), 510, 290, {398, 464},
                  [&](cairo_t* cr) { drawEarrings(cr, v); });
    for (int v = 1; v <= 9; ++v)
        facePiece(out, numbered("charectr2_makeup9_hairbow%d.png", v), 180, 185, {542, 916},
                  [&](cairo_t* cr) { drawFlower(cr, v); });
    // Ten pictures instead of nine: the tenth hairstyle is a real one, while slot 10 of the other
    // makeup categories means "none" and needs no layer.
    for (int v = 1; v <= 10; ++v)
        facePiece(out, numbered("charectr2_makeup1_hair%d.png", v), 800, 1208, {382, 420},
                  [&](cairo_t* cr) { drawHair(cr, v); });
}

}  // namespace studio
