#pragma once
#include <cmath>
// The spa's pictures: where the scene puts them and the shapes several pictures share.
#include "common/CloseUp.h"
#include "spa/Draw.h"

namespace spa {

// Landmarks of the face close-up, canvas coordinates.
inline constexpr Pt kFaceAt{381, 424};
inline constexpr Pt kEyeWhiteAt{383, 700};
inline constexpr Pt kEyesAt{382, 700};  // the lids picture, shown 1 by 1.05
inline constexpr Pt kIrisL{285, 701}, kIrisR{479, 702};
inline constexpr Pt kLipsAt{380, 518};
inline constexpr Pt kBrowsAt{380, 754};
inline constexpr Pt kBodyAt{390, 291};
inline constexpr Pt kCapAt{373, 914};
inline constexpr Pt kDirtAt{375, 636};
inline constexpr Pt kCoatAt{389, 671};
inline constexpr Pt kSliceSpotL{293, 732}, kSliceSpotR{491, 732};  // anchor (0.6, 0.85)
inline constexpr Pt kPanelAt{385, 185};                            // shown 1 by 1.3

inline constexpr Pt kPimples[6] = {{402, 796}, {241, 618}, {272, 530}, {363, 440}, {507, 545}, {485, 625}};
inline constexpr Pt kBrowHairsL[4] = {{273, 757}, {254, 762}, {267, 777}, {312, 762}};
inline constexpr Pt kBrowHairsR[4] = {{459, 749}, {502, 760}, {447, 764}, {499, 778}};

inline constexpr double kMidX = 382;  // the face's axis of symmetry

// The shared girl in the close-up (common/CloseUp.h): her eye centres on the single eyes (194
// apart), a little above them so a slice laid on an eye hides its opening; her irises are drawn
// low in their pictures, as low in the eye as hers.
inline constexpr double kGirlSize = (kIrisR.x - kIrisL.x) / (2 * assetgen::girl::kEyeX);
inline constexpr double kEyeY = 694;
inline constexpr assetgen::girl::Pose kGirl{{kMidX, kEyeY + assetgen::girl::kEyeY * kGirlSize}, kGirlSize, true};
inline constexpr Pt kEyeL{kIrisL.x, kEyeY}, kEyeR{kIrisR.x, kEyeY};
// The eye openings the face leaves (canvas); the eye whites reach further under the face.
inline constexpr double kEyeRx = assetgen::girl::kEyeRx * kGirlSize;
inline constexpr double kEyeRy = assetgen::girl::kEyeRy * assetgen::girl::closeup::kEyeSquash * kGirlSize;
inline constexpr double kIrisY = kEyeY - assetgen::girl::closeup::kIrisDrop * kGirlSize;
// The middle of her closed lips as the lips picture draws them.
inline constexpr Pt kMouthAt{kMidX, kGirl.eyes.y - 104 * kGirlSize + assetgen::girl::closeup::kLipsLift};
inline constexpr double kBrowShift = 6;     // the brows drawn left of her axis (see writeBrows)

// Eye slices lying on the eyes: w x h with anchor (0.6, 0.85) puts their centres at
// (293 - 0.1 w, 732 - 0.35 h) = (282, 693.5), which covers the left eye opening.
inline constexpr int kSliceOnEye = 110;

// Icon positions on the tool pages (page coordinates = canvas while the page is shown).
inline constexpr Pt kIconAt[20] = {{0, 0},     {144, 190}, {260, 260}, {561, -50}, {138, 220},
                                   {240, 221}, {561, -50}, {135, 221}, {390, 220}, {640, 200},
                                   {170, 200}, {235, 260}, {453, 241}, {429, 294}, {512, 296},
                                   {641, 20},  {173, 200}, {270, 260}, {493, 260}, {630, 200}};

// An axis-aligned box in canvas coordinates, as the scene tests touches and overlaps.
struct Box {
    double x0, y0, x1, y1;
    static Box of(Pt at, double w, double h, double ax = 0.5, double ay = 0.5, double sx = 1, double sy = 1) {
        return {at.x - ax * w * sx, at.y - ay * h * sy, at.x + (1 - ax) * w * sx, at.y + (1 - ay) * h * sy};
    }
    bool covers(const Box& o) const { return x0 <= o.x0 && y0 <= o.y0 && x1 >= o.x1 && y1 >= o.y1; }
    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Shared shapes.
void headPath(cairo_t* cr);              // the head outline (without ears and neck)
void eyeOpenings(cairo_t* cr, double grow);  // both eye ellipses, grown by `grow`
// lean: the handle's angle above the horizontal, the head up and left of the grip.
void drawShower(cairo_t* cr, Pt grip, Pt hoseEnd, double lean = M_PI / 3);
void drawSlice(cairo_t* cr, Pt c, double r, double turn);

// The writers, grouped by what they draw.
void writeFace(Output& out);     // face, eyes, brows, lips, body, cap, coats, dirt, pimples, hairs, slices
void writeRoom(Output& out);     // background and tool panel
void writeTools(Output& out);    // page icons, dragged tools, hit zones

// Composes scenes from the written files for a visual check.
int writePreview(const std::string& resources, const std::string& dir);

}  // namespace spa
