#pragma once
// The one girl of every scene: face, eyes, skin, proportions, expressions, long hair and bow.
// She is drawn in her own space, y down, origin midway between her eyes, the eye centres at
// (-kEyeX, kEyeY) and (kEyeX, kEyeY). A scene places her with a Pose and cuts its layers out of
// the same drawing, so the splash, the title and the salon (and any close-up) show one girl.
//
// A layer function adds nothing to the path it finds and leaves none behind; call them inside
// enter(), which the caller brackets with cairo_save / cairo_restore.
#include "common/Paint.h"

namespace assetgen::girl {

inline constexpr double kEyeX = 68;     // each eye's distance from the midpoint
inline constexpr double kEyeY = -2;     // eye centre below (+) or above (-) the midpoint
inline constexpr double kEyeRx = 36, kEyeRy = 43;  // the eye opening, an upright oval
inline constexpr double kIrisR = 30;
inline constexpr double kIrisDrop = 8;  // the iris sits a little low in the eye, looking at you
inline constexpr double kChinY = 175;   // bottom of the chin
inline constexpr double kCrownY = -185; // top of the skull (the hair stands higher)

struct Pose {
    Pt eyes;           // her eye midpoint in the user space of the context
    double size = 1;   // 1: eyes 136 apart
    bool yUp = false;  // the context's y points up (canvas coordinates)
};

// Sets the context's matrix to her space (multiplying the current one).
void enter(cairo_t* cr, const Pose& p);
// The width in her space of a line px pixels wide on screen.
inline double px(const Pose& p, double w) { return w / p.size; }
// The point of her space p shows at in the scene's space.
Pt toScene(const Pose& p, Pt q);

enum class Eyes { Open, Closed };
enum class Brow { Normal, Happy, Angry, Sad };
// Smile: the open happy smile. Normal: closed, gently smiling. Frown: corners down, for anger
// and sadness alike (the brows tell them apart).
enum class Mouth { Smile, Normal, Frown };

// The long hair behind her head and shoulders.
void backHair(cairo_t* cr, const Pose& p);
void neck(cairo_t* cr, const Pose& p);
// The pink party dress of the front end, with lace, a bow and puff sleeves.
void dress(cairo_t* cr, const Pose& p);
void ears(cairo_t* cr, const Pose& p);
// Adds the head's outline (skull, cheeks, chin) to the path.
void headPath(cairo_t* cr);
// Adds one eye opening (side -1 left, 1 right) to the path, grown by `grow` units.
void eyePath(cairo_t* cr, int side, double grow = 0);
// Skin, cheeks and nose; with eyeHoles the openings are left clear for whites and irises
// drawn underneath.
void face(cairo_t* cr, const Pose& p, bool eyeHoles);
// The blushed cheeks and the nose alone, as face() paints them over the skin.
void cheeksAndNose(cairo_t* cr, const Pose& p);
// grow: a white under a face with eye holes is drawn a little larger, so the face's edge shows.
void eyeWhite(cairo_t* cr, const Pose& p, int side, double grow = 0);
// The iris with its pupil and highlights, centred on c (her space); the caller clips it.
void iris(cairo_t* cr, const Pose& p, Pt c, const Rgba& colour = style::kIris);
// Where the iris of one eye sits.
Pt irisCentre(int side);
// Lashes, lid line and crease over one eye. closed 0: open; 1: shut (the lid covers the
// opening); between: the lid halfway down.
void lids(cairo_t* cr, const Pose& p, int side, double closed);
void brows(cairo_t* cr, const Pose& p, Brow b);
void mouth(cairo_t* cr, const Pose& p, Mouth m);
// Her closed, gently smiling mouth (Mouth::Normal's line) with both lips filled in `colour`: the
// natural lips of the close-ups and every lipstick. gloss 0..1: the shine on the lower lip.
void lips(cairo_t* cr, const Pose& p, const Rgba& colour, double gloss = 0.6);
// Adds that mouth's outline (both lips) to the path.
void lipsPath(cairo_t* cr);
// The front end's long straight hair with its fringe, over the face.
void frontHair(cairo_t* cr, const Pose& p);
// The pink bow, centred on c, turned by `turn` radians.
void bow(cairo_t* cr, const Pose& p, Pt c, double turn);
inline constexpr Pt kBowAt{-132, -204};
inline constexpr double kBowTurn = -0.35;

// The whole bust: back hair, dress, face, eyes, front hair and bow.
void drawBust(cairo_t* cr, const Pose& p, Eyes eyes);
// Adds to the path the area a blink layer repaints: one oval per eye, clear of the brows.
void eyeRegion(cairo_t* cr);

}  // namespace assetgen::girl
