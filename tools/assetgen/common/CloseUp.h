#pragma once
// The shared girl as the close-ups draw her (the spa, the makeup studio and the wardrobe's face,
// which share the face picture's geometry): the layouts there put her features in fixed places,
// so her eyes are a little less tall (a slice laid on an eye hides its opening), her chin a little
// rounder and lower (it reaches under the lowest pimple) and her brows a little lower (the stray
// hairs hang from them). Everything else, the face's length down to the mouth included, is hers.
#include "common/Girl.h"

namespace assetgen::girl::closeup {

inline constexpr double kEyeSquash = 37.5 / kEyeRy;
inline constexpr double kChinY = 190;    // her units, below the eye line
inline constexpr double kIrisDrop = 5;   // her units below the eye centre
inline constexpr double kBrowDrop = 3;   // her units

// The spa draws the lips picture the two scenes share this many canvas points above her mouth:
// the makeup studio shows it 9 points lower on the same face, so each scene is off by half.
inline constexpr double kLipsLift = 4;

// Her space for the close-up, multiplying the current matrix.
inline void enterFace(cairo_t* cr, const Pose& p) { enter(cr, p); }

// Around one eye, inside enterFace: the eye made less tall.
inline void enterEye(cairo_t* cr, int side) {
    cairo_translate(cr, side * kEyeX, kEyeY);
    cairo_scale(cr, 1, kEyeSquash);
    cairo_translate(cr, -side * kEyeX, -kEyeY);
}

// Her brows' space, multiplying the current matrix.
inline void enterBrows(cairo_t* cr, const Pose& p) {
    enter(cr, p);
    cairo_translate(cr, 0, kBrowDrop);
}

// Paints f(side) in each eye's space, inside cairo_save / cairo_restore.
template <class F>
void eachEye(cairo_t* cr, const Pose& p, F f) {
    cairo_save(cr);
    enterFace(cr, p);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        enterEye(cr, side);
        f(side);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

// Her head with the skull a little fuller at the temples, where the close-ups' hairstyles meet
// it, and the jaw a little fuller down to the lower chin.
inline void headPath(cairo_t* cr) {
    smoothClosed(cr, {{0, kCrownY}, {60, -184}, {112, -150}, {142, -92}, {156, -30}, {158, 10}, {148, 92},
                      {112, 150}, {58, 181}, {0, kChinY}, {-58, 181}, {-112, 150}, {-148, 92}, {-158, 10},
                      {-156, -30}, {-142, -92}, {-112, -150}, {-60, -184}});
}

// The face with the eye openings left clear, with her ears and neck behind it (her space:
// call inside enterFace). line: the pose whose size sets the line widths.
inline void faceWithEyeHoles(cairo_t* cr, const Pose& line) {
    neck(cr, line);
    ears(cr, line);
    cairo_save(cr);
    cairo_rectangle(cr, -400, -400, 800, 900);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        enterEye(cr, side);
        eyePath(cr, side);
        cairo_restore(cr);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Her skin in the close-up's outline, then her cheeks and nose.
    cairo_new_path(cr);
    headPath(cr);
    radial(cr, {0, -10}, 210, {{0, lighter(style::kSkin, 0.25)}, {1, style::kSkinShade}});
    cairo_fill_preserve(cr);
    strokeRound(cr, px(line, style::kOutlineWidth));
    cairo_new_path(cr);
    cheeksAndNose(cr, line);
    cairo_restore(cr);
}

}  // namespace assetgen::girl::closeup
