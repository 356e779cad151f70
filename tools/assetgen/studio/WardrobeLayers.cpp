// The wardrobe's layers: the full figure and everything she wears. Face items come from the
// same drawings as the close-up's, mapped onto the small face.
#include "studio/Items.h"
#include "studio/Writers.h"

namespace studio {

namespace {

// On her grown head (kDressHead): skin-deep items, the hair and what is worn on it.
template <class F>
void facePiece(Output& out, const std::string& name, int w, int h, Place at, F draw) {
    Piece p(w, h, at);
    enterFrame(p.cr(), kDressHead);
    draw(p.cr());
    cairo_restore(p.cr());
    out.save(p, name);
}

// Round each eye, which keeps its fixed place: `lift` raises it (brows clear of the grown lids).
template <class F>
void eyePiece(Output& out, const std::string& name, int w, int h, Place at, F draw, double lift = 0) {
    Piece p(w, h, at);
    eachDressEye(p.cr(), [&] {
        cairo_translate(p.cr(), 0, lift);
        draw(p.cr());
    });
    out.save(p, name);
}

template <class F>
void piece(Output& out, const std::string& name, int w, int h, Pt at, F draw) {
    Piece p(w, h, {at});
    draw(p.cr());
    out.save(p, name);
}

// What she wears below the neck, at the body's child size.
template <class F>
void bodyPiece(Output& out, const std::string& name, int w, int h, Pt at, F draw) {
    piece(out, name, w, h, at, [&](cairo_t* cr) {
        enterBody(cr);
        draw(cr);
        cairo_restore(cr);
    });
}

void grownAbout(cairo_t* cr, Pt c, double k) {
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, k, k);
    cairo_translate(cr, -c.x, -c.y);
}
// Her lips and hair flowers larger than life too, where the head's growth alone leaves them small.
constexpr double kFlowerGrow = 1.45, kLipsGrow = 1.35;
constexpr Pt kMouth{0, -160};  // face-frame units
constexpr Pt kBagHand{492, 604};  // her right hand, in the body's units (Figure.cpp)
constexpr double kBagGrow = 1.25, kShoeGrow = 1.4;
constexpr Pt kSoles[2] = {{342, 242}, {401, 242}};  // under each ankle, where the shoes stand (body units)

}  // namespace

void writeWardrobeLayers(Output& out) {
    piece(out, "Character-body_fordresup.png", 300, 900, {384, 512}, [](cairo_t* cr) { drawFigure(cr, true); });
    eyePiece(out, "DRESS-UP-EYE-PART.png", 100, 36, {{367, 871}}, [](cairo_t* cr) { drawEyeWhites(cr); });
    for (int v = 1; v <= 9; ++v) {
        // The small iris, drawn round (the face frame is slightly wider than high) and low in
        // its picture, as low in the eye as hers.
        Piece p(32, 38, {{0, 0}});
        cairo_scale(p.cr(), 0.21 * kEyeGrow, 0.21 * kEyeGrow);
        cairo_translate(p.cr(), 0, -kIrisLow);
        gLine = 2;
        drawIris(p.cr(), v);
        out.save(p, numbered("dresspup_singleye%d.png", v));
    }
    // Brows are shown at 0.2, so they are drawn five times larger.
    const Place brows{{368, 884}, 0.5, 0.5, 0.2, 0.2};
    constexpr double kBrowLift = -6;  // frame units: as near the grown lids as on the title
    eyePiece(out, "Eye-Brow_makeup-2.png", 600, 220, brows, [](cairo_t* cr) { drawBrows(cr, 0); }, kBrowLift);
    for (int v = 1; v <= 9; ++v) {
        eyePiece(out, numbered("charecter_makeup6_img%d.png", v), 600, 220, brows,
                 [&](cairo_t* cr) { drawBrows(cr, v); }, kBrowLift);
        eyePiece(out, numbered("Eye_Lash_ (%d).png", v), 110, 56, {{366, 880}}, [&](cairo_t* cr) { drawLashes(cr, v); });
        eyePiece(out, numbered("dressupcharecter_makeup7_img%d.png", v), 106, 50, {{369, 873}},
                 [&](cairo_t* cr) { drawLiner(cr, v); });
        eyePiece(out, numbered("dressup1charecter_makeup8_img%d.png", v), 114, 52, {{367, 880}},
                 [&](cairo_t* cr) { drawShadow(cr, v); });
        facePiece(out, numbered("Blush%d.png", v), 124, 72, {{369, 841}}, [&](cairo_t* cr) { drawBlush(cr, v); });
        facePiece(out, numbered("charecter_makeup10_img%d.png", v), 60, 50, {{367, 830}}, [&](cairo_t* cr) {
            grownAbout(cr, kMouth, kLipsGrow);
            drawLips(cr, v);
        });
        // Earrings, flowers and bracelet drawn larger than life, or they would not read on the figure.
        facePiece(out, numbered("charecter_makeup4_img%d.png", v), 220, 150, {{369, 836}},
                  [&](cairo_t* cr) { drawEarrings(cr, v, true, 1.85); });
        facePiece(out, numbered("charecter_makeup_img%d.png", v), 84, 84, {{402, 924}}, [&](cairo_t* cr) {
            // Lower on her head than the close-up's, clear of the fanned menu bar's camera disc.
            cairo_translate(cr, -20, -90);
            grownAbout(cr, kFlowerAt, kFlowerGrow);
            drawFlower(cr, v);
        });
        bodyPiece(out, numbered("charecter_makeup2_img%d.png", v), 140, 140, {480, 623}, [&](cairo_t* cr) { drawBracelet(cr, v); });
        bodyPiece(out, numbered("charecter_makeup3_img%d.png", v), 390, 660, {402, 479}, [&](cairo_t* cr) { drawDress(cr, v); });
        piece(out, numbered("charecter_makeup5_img%d.png", v), 150, 80, {366, 867}, [&](cairo_t* cr) { drawGlasses(cr, v); });
        bodyPiece(out, numbered("charecter_makeupdressup6_img%d.png", v), 72, 128, {369, 788},
              [&](cairo_t* cr) { drawNecklace(cr, v); });
        // Shoes larger than life about each sole, as a child's feet read in a picture book.
        bodyPiece(out, numbered("Shoes_ (%d).png", v), 170, 760, {373, 154}, [&](cairo_t* cr) {
            for (const Pt sole : kSoles) {
                cairo_save(cr);
                cairo_rectangle(cr, sole.x < 371 ? 0 : 371, 0, 371, 1024);
                cairo_clip(cr);
                grownAbout(cr, sole, kShoeGrow);
                drawShoes(cr, v);
                cairo_restore(cr);
            }
        });
    }
    for (int v = 1; v <= 10; ++v)
        facePiece(out, numbered("charecter_makeup9_img%d.png", v), 236, 320, {{362, 836}},
                  [&](cairo_t* cr) { drawHair(cr, v, dressShoulders()); });
    // Hand bags: each is drawn for the place its tap puts it.
    static const Pt places[11] = {{0, 0},     {533, 597}, {489, 558}, {533, 597}, {499, 576}, {533, 599},
                                  {479, 553}, {533, 597}, {478, 573}, {481, 566}, {529, 590}};
    for (int v = 1; v <= 10; ++v)
        bodyPiece(out, numbered("charecter_makeupprops_img%d.png", v), 250, 250, places[v],
              [&](cairo_t* cr) {
                  // As large as before the child size, and as wide as high (about the hand holding it).
                  cairo_translate(cr, kBagHand.x, kBagHand.y);
                  cairo_scale(cr, kChildBody / kChildBodyX, 1);
                  cairo_translate(cr, -kBagHand.x, -kBagHand.y);
                  drawBag(cr, v, places[v], kBagGrow / kChildBody);
              });
}

}  // namespace studio
