#pragma once
// Every choosable item, drawn once and placed in both scenes, so the same lipstick (and so on)
// reads as the same in the makeup studio and in the wardrobe.
#include "common/CloseUp.h"
#include "studio/Draw.h"

namespace studio {

namespace girl = assetgen::girl;
namespace cu = assetgen::girl::closeup;

// The shared girl in face-frame units (see Frame in Draw.h). The makeup face is the spa's
// picture, which puts her eye centres 7.5 below the irises' midpoint, 194 apart.
inline constexpr double kGirlSize = 194.0 / (2 * girl::kEyeX);
inline constexpr double kEyeDrop = 7.5;
inline constexpr girl::Pose kGirl{{0, -kEyeDrop + girl::kEyeY * kGirlSize}, kGirlSize, true};
// The close-up's natural lips and brows lie 2 right and 9 lower (less the spa's lift), and 9 right
// and 7 higher, than on the spa's face; the lipsticks sit where the natural lips show, the brows on
// her axis.
inline constexpr girl::Pose kLipsGirl{{2, kGirl.eyes.y - 9 + cu::kLipsLift}, kGirlSize, true};
inline constexpr girl::Pose kBrowsGirl{{0, kGirl.eyes.y + 7}, kGirlSize, true};

// Face frame landmarks.
inline constexpr Pt kEyeL{-girl::kEyeX * kGirlSize, -kEyeDrop}, kEyeR{girl::kEyeX * kGirlSize, -kEyeDrop};
inline constexpr double kEyeRx = girl::kEyeRx * kGirlSize;  // the openings the face leaves
inline constexpr double kEyeRy = girl::kEyeRy * cu::kEyeSquash * kGirlSize;
inline constexpr double kIrisR = girl::kIrisR * kGirlSize;
// Where an iris sits below its sprite's place (the irises' rest places are on the frame's axis).
inline constexpr double kIrisLow = cu::kIrisDrop * kGirlSize + kEyeDrop;
inline constexpr Pt kLobeL{-212, -90};
// Her cheek (the blush's middle), left side.
inline constexpr Pt kCheekL{-100 * kGirlSize, kGirl.eyes.y - 64 * kGirlSize};

// The girl's pose for her drawing functions, with the studio's line widths (lw) on small faces.
inline girl::Pose lined(const girl::Pose& p) { return {p.eyes, p.size / lw(1), p.yUp}; }
inline constexpr Pt kFlowerAt{150, 268};

// Facial items, drawn in face-frame units with the frame entered. Variant numbers are the game's
// picture numbers; 0 means the natural look.
void drawIris(cairo_t* cr, int v);        // centred on (0, 0)
void drawEyeWhites(cairo_t* cr);
void drawBrows(cairo_t* cr, int v);
void drawLiner(cairo_t* cr, int v);
void drawShadow(cairo_t* cr, int v);
void drawLashes(cairo_t* cr, int v);      // 9 is the natural set
void drawBlush(cairo_t* cr, int v);
void drawLips(cairo_t* cr, int v);        // 1 is the natural colour
// grow: larger than life about the lobe, for the small full figure where life-size would not read.
void drawEarrings(cairo_t* cr, int v, bool both = true, double grow = 1);
// Her ears beside her cheeks, which the close-up's earrings hang from (kLobeL under the left one).
void drawEars(cairo_t* cr);
void drawFlower(cairo_t* cr, int v);      // centred on kFlowerAt
// Where her shoulders begin on the left, in face-frame units (the foot of her neck, a curve's two
// controls, the shoulder's outer top): hair that hangs behind her stops there.
struct Shoulders {
    Pt neck, c1, c2, edge;
};
inline constexpr Shoulders kMakeupShoulders{{-70, -287.5}, {-200, -315.5}, {-320, -327.5}, {-380, -377.5}};
void drawHair(cairo_t* cr, int v, const Shoulders& sh = kMakeupShoulders);
void headPath(cairo_t* cr);
void drawHead(cairo_t* cr);               // the small face of the full figure, eyes left open
Rgba hairColour(int v);
Rgba lensColour(int v);
Rgba lipColour(int v);

// The wardrobe's head. Her irises' places there are 42 apart, which alone would give the full figure
// a doll's small head: the head, the hair and what she wears on them are drawn kHeadGrow larger about
// her eye midpoint (kDressHead), each eye only kEyeGrow larger about its own fixed centre.
inline constexpr double kHeadGrow = 1.3, kEyeGrow = 1.24;
inline constexpr Frame kDressHead{kDressFace.origin, kDressFace.sx * kHeadGrow, kDressFace.sy * kHeadGrow,
                                  kDressFace.line};
// Paints f() once per eye in the face frame, grown about that eye and cut at her axis.
template <class F>
void eachDressEye(cairo_t* cr, F f) {
    for (const Pt e : {kEyeL, kEyeR}) {
        enterFrame(cr, kDressFace);
        cairo_rectangle(cr, e.x < 0 ? -1000 : 0, -1000, 1000, 2000);
        cairo_clip(cr);
        cairo_translate(cr, e.x, e.y);
        cairo_scale(cr, kEyeGrow, kEyeGrow);
        cairo_translate(cr, -e.x, -e.y);
        f();
        cairo_restore(cr);
    }
}
void drawDressHead(cairo_t* cr);  // neck, ears and face in kDressHead, the eye openings at the eyes
// Where her shoulders begin, in kDressHead units, on the wardrobe's child-size body.
Shoulders dressShoulders();

// Wardrobe items, drawn in canvas coordinates of the wardrobe scene.
// child: the body at the wardrobe's child size (enterBody); thumbnails draw it at full size.
void drawFigure(cairo_t* cr, bool child = false);  // the whole girl without clothes and face layers
// The child size: shorter than the figure was drawn, and less so across, so she is sturdy, not spindly.
inline constexpr double kChildBody = 0.78, kChildBodyX = 0.9;
void enterBody(cairo_t* cr);  // cairo_save + the child-size transform; pair with cairo_restore
void drawDress(cairo_t* cr, int v);
void drawShoes(cairo_t* cr, int v);
void drawBag(cairo_t* cr, int v, Pt at, double grow = 1);  // at: where its sprite sits
void drawNecklace(cairo_t* cr, int v);
void drawBracelet(cairo_t* cr, int v);
void drawGlasses(cairo_t* cr, int v);
Rgba dressColour(int v);
void dressExtent(int v, double& hem, double& flare);  // for framing thumbnails

// The makeup close-up's shoulders and top.
void drawMakeupBody(cairo_t* cr);

}  // namespace studio
