#pragma once
// Painters of the front-end pictures. Each draws at its own picture's origin
// (top-left, y down) unless it says it works in canvas space.
#include <cairo.h>

#include "common/Girl.h"

namespace frontend {

// The title screen girl: eye midpoint at canvas (588, 313), that is y-down 711; small enough that her
// hair and shoulders stay inside the right edge.
inline constexpr assetgen::girl::Pose kTitleGirl{{588, 1024 - 313}, 0.76};
// The blink layer: centred on the eye midpoint, large enough for both eye ovals.
inline constexpr int kEyeLayerW = 272, kEyeLayerH = 140;

// The game's name, centred on (cx, cy); the logo picture is 480 x 210 at scale 1.
void drawLogo(cairo_t* cr, double cx, double cy, double scale);

// Opaque full-screen backgrounds, canvas space.
void paintTitleBackground(cairo_t* cr);
void paintSplash(cairo_t* cr);
void paintLevelBackground(cairo_t* cr);

// Buttons and tiles (picture space).
void paintPlaySplash(cairo_t* cr, int w, int h);
void paintPlayTitle(cairo_t* cr, int w, int h);
void paintTitleSound(cairo_t* cr, int w, int h, bool on);
void paintPreviousButton(cairo_t* cr, int w, int h);
enum class BarIcon { Settings, Menu, SoundOn, SoundOff, Share };
void paintBarButton(cairo_t* cr, int w, int h, BarIcon icon);
enum class Activity { DressUp, Spa, Makeup, HairSalon };
void paintTile(cairo_t* cr, int w, int h, Activity a);

}  // namespace frontend
