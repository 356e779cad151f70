#pragma once
// Every choosable item, drawn once and placed in both scenes, so the same lipstick (and so on)
// reads as the same in the makeup studio and in the wardrobe.
#include "studio/Draw.h"

namespace studio {

// Face frame landmarks (see Frame in Draw.h).
inline constexpr Pt kEyeL{-97, 0}, kEyeR{97, 0};
inline constexpr double kEyeRx = 52, kEyeRy = 38;   // the openings the face leaves
inline constexpr double kIrisR = 34;
inline constexpr Pt kLobeL{-207, -88};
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
void drawEarrings(cairo_t* cr, int v, bool both = true);
void drawFlower(cairo_t* cr, int v);      // centred on kFlowerAt
void drawHair(cairo_t* cr, int v);
void headPath(cairo_t* cr);
void drawHead(cairo_t* cr);               // the small face of the full figure, eyes left open
Rgba hairColour(int v);
Rgba lensColour(int v);
Rgba lipColour(int v);

// Wardrobe items, drawn in canvas coordinates of the wardrobe scene.
void drawFigure(cairo_t* cr);             // the whole girl without clothes and face layers
void drawDress(cairo_t* cr, int v);
void drawShoes(cairo_t* cr, int v);
void drawBag(cairo_t* cr, int v, Pt at);  // at: where its sprite sits
void drawNecklace(cairo_t* cr, int v);
void drawBracelet(cairo_t* cr, int v);
void drawGlasses(cairo_t* cr, int v);
Rgba dressColour(int v);
void dressExtent(int v, double& hem, double& flare);  // for framing thumbnails

// The makeup close-up's shoulders and top.
void drawMakeupBody(cairo_t* cr);

}  // namespace studio
