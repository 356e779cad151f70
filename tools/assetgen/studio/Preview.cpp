// A quick look at both scenes without the engine: the written pictures placed with the scenes'
// own numbers (position, anchor, scale, rotation, z) on a 768 x 1024 canvas.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sys/stat.h>

#include "common/Preview.h"
#include "studio/Draw.h"
#include "studio/Writers.h"

namespace studio {

namespace {

using assetgen::Composer;
using assetgen::Scene;

// Composes still pictures of the two scenes from picture files already in the resource folder. A
// look struct holds item numbers and the open category; makeup() or dressup() turns one look into
// a Scene, adds its layers and writes the result. writePreview() fills in the looks, asks for
// fifty pictures and adds up the failures. The asset files have to be written first, because
// nothing here draws a missing one.
struct MakeupLook {
    int hair = 2, lens = 1, brow = 0, liner = 1, shadow = 0, lash = 9, blush = 0, lip = 0, ear = 0, flower = 0;
    int category = 0;  // thumbnails shown: 0 none, else 1..10
    int page = 1;      // strip page in view
};

// Strip icon centres, looked up by icon number. Icons count from 1, so entry 0 is only a filler.
const Pt kIcons[19] = {{0, 0},     {243, 170}, {235, 150}, {550, 150}, {550, 150}, {256, 150}, {250, 150},
                       {532, 200}, {520, 162}, {263, 184}, {250, 149}, {568, 261}, {550, 160}, {191, 196},
                       {259, 155}, {572, 239}, {550, 170}, {250, 217}, {547, 142}};

// An item number of 0 leaves an optional layer out, but brow and lip then fall back to a plain
// picture. hair and lens are not tested and need a real item number. The result is what write()
// reports.
bool makeup(const std::string& res, const std::string& path, const MakeupLook& m, int thumbPage = 1) {
    Composer c(res);
    Scene s(c);
    s.add("Makeup_backgroundI-pad.png", 384, 512, 0);
    s.add("Character-Body_makeup.png", 399, 214, 1);
    s.add("eyeWhitePart.png", 400, 637, 1);
    s.add(numbered("makeupview_singleye%d.png", m.lens), 304, 638, 1);
    s.add(numbered("makeupview_singleye%d.png", m.lens), 496, 638, 1);
    s.add("facemak1.png", 399, 360, 2);
    s.add(m.brow ? numbered("charectr2_makeup3_eyebrow%d.png", m.brow) : "spa_view_Eye-Brow.png", 407, 697, 2);
    // The adds do not follow z: this panel at 16 comes before the lips at 2 and the hair at 6.
    // Keep the z numbers when moving lines.
    s.add("Panel.png", 385, 130, 16, 1, 1.2);
    // An open category brings the panel in to x 699, where its 144 units reach from 627 to 771,
    // just past the canvas edge.
    s.add("Thumb-Panel_makeup.png", m.category ? 699 : 899, 642, 50, 0.9);
    s.add(m.lip ? numbered("charectr2_makeup1_lip%d.png", m.lip) : "spa_view_Lips.png", 400, 445, 2);
    s.add(numbered("charectr2_makeup1_hair%d.png", m.hair), 382, 420, 6);
    if (m.liner) s.add(numbered("charectr2_makeup4_eyebrow%d.png", m.liner), 398, 640, 3);
    if (m.lash) s.add(numbered("charectr2_makeup6_eyelenc%d.png", m.lash), 399, 673, 5);
    if (m.blush) s.add(numbered("charectr2_makeup5_chaepmakeup%d.png", m.blush), 402, 497, 3);
    if (m.shadow) s.add(numbered("charectr2_makeup5_eyebrow%d.png", m.shadow), 398, 660, 3, 0.95);
    if (m.ear) s.add(numbered("charectr2_makeup8_eyerings%d.png", m.ear), 398, 464, 15);
    if (m.flower) s.add(numbered("charectr2_makeup9_hairbow%d.png", m.flower), 542, 916, 20);
    // Four icons share a strip page: icons 9 to 12 give (k - 1) / 4 + 1 = 3, and page 5 gets only
    // 17 and 18.
    for (int k = 1; k <= 18; ++k)
        if ((k - 1) / 4 + 1 == m.page) s.add(numbered("Makeup-panelitem22_%d.png", k), kIcons[k].x, kIcons[k].y, 20);
    for (const char* n : {"Menu-button.png", "Sound-on-button.png", "Share-button.png"}) s.add(n, 70, 960, 600);
    s.add("Setting-button.png", 70, 960, 650, 0.8);
    s.add("Next-button.png", 70, 855, 500);
    if (m.category) {
        // A page holds five of the ten thumbnails, centred from y 380 to 860. On page 2 the
        // numbers run from 0 + 1 + 5 = 6 to 10.
        for (int k = 0; k < 5; ++k)
            s.add(numbered(kMakeupThumbs[m.category - 1], k + 1 + (thumbPage - 1) * 5), 710, 380 + 120 * k, 100, 0.85);
        if (thumbPage == 1)
            s.add("Next-button.png", 700, 290, 100, 1, 1, 90);
        else
            s.add("Back-button.png", 700, 990, 100, 1, 1, 90);
    }
    return s.write(path);
}

// 0 means not worn for the optional items and the plain brow for brow. lens, lip, dress and shoes
// must be 1 to 9 and hair 1 to 10, since those are the pictures writeWardrobeLayers() saves.
struct DressLook {
    int lens = 1, hair = 2, flower = 0, lash = 9, ear = 0, lip = 1, brow = 0, liner = 0, shadow = 0, blush = 1;
    int bracelet = 0, dress = 1, glasses = 0, necklace = 0, purse = 0, shoes = 6;
    int category = 0, thumbPage = 1;
};


// The positions repeat those in writeWardrobeLayers(), where most items are drawn for one exact
// place on the figure. Changing a position on one side only shifts the item off her.
bool dressup(const std::string& res, const std::string& path, const DressLook& d) {
    Composer c(res);
    Scene s(c);
    s.add("Dress-up_I-pad.png", 384, 512, 0);
    s.add("DRESS-UP-EYE-PART.png", 367, 871, 0);
    // One iris picture serves both eyes. It is drawn around its own centre, not for a place, so it
    // can be added twice.
    s.add(numbered("dresspup_singleye%d.png", d.lens), 390, 871, 0);
    s.add(numbered("dresspup_singleye%d.png", d.lens), 348, 871, 0);
    s.add("Character-body_fordresup.png", 384, 512, 0);
    s.add(numbered("charecter_makeup9_img%d.png", d.hair), 362, 836, 5);
    // The panel is 170 wide, so at 0.9 it covers 153: from about 618 to 772 when open, and far
    // beyond the 768 edge at x 1687.
    s.add("Thumb-Panel.png", d.category ? 695 : 1687, d.category ? 464 : 400, 55, 0.9);
    if (d.flower) s.add(numbered("charecter_makeup_img%d.png", d.flower), 402, 924, 5);
    if (d.lash) s.add(numbered("Eye_Lash_ (%d).png", d.lash), 366, 880, 3);
    if (d.ear) s.add(numbered("charecter_makeup4_img%d.png", d.ear), 369, 836, 6);
    s.add(numbered("charecter_makeup10_img%d.png", d.lip), 367, 830, 1);
    s.add(d.brow ? numbered("charecter_makeup6_img%d.png", d.brow) : "Eye-Brow_makeup-2.png", 368, 884, 0, 0.2);
    if (d.liner) s.add(numbered("dressupcharecter_makeup7_img%d.png", d.liner), 369, 873, 1);
    if (d.shadow) s.add(numbered("dressup1charecter_makeup8_img%d.png", d.shadow), 367, 880, 0);
    if (d.blush) s.add(numbered("Blush%d.png", d.blush), 369, 841, 0);
    if (d.bracelet) s.add(numbered("charecter_makeup2_img%d.png", d.bracelet), 480, 623, 0);
    s.add(numbered("charecter_makeup3_img%d.png", d.dress), 402, 479, 3);
    if (d.glasses) s.add(numbered("charecter_makeup5_img%d.png", d.glasses), 366, 867, 3);
    if (d.necklace) s.add(numbered("charecter_makeupdressup6_img%d.png", d.necklace), 369, 788, 4);
    if (d.purse) {
        static const Pt places[11] = {{0, 0},     {533, 597}, {489, 558}, {533, 597}, {499, 576}, {533, 599},
                                      {479, 553}, {533, 597}, {478, 573}, {481, 566}, {529, 590}};
        // These five bags hang further in, at x 478 to 499 against 529 to 533 for the others. They
        // get z 3, the same as the dress, while the rest stay at 0.
        const bool low = d.purse == 2 || d.purse == 4 || d.purse == 6 || d.purse == 8 || d.purse == 9;
        s.add(numbered("charecter_makeupprops_img%d.png", d.purse), places[d.purse].x, places[d.purse].y, low ? 3 : 0);
    }
    s.add(numbered("Shoes_ (%d).png", d.shoes), 373, 154, 0);
    // The column is taller than the canvas: button 6 is centred at y 965, button 7 at 1115, above
    // the 1024 top.
    for (int k = 1; k <= 8; ++k) s.add(numbered("Button%d.png", k), 68, 115 + 100 + 150 * (k - 1) - 0, 22, 0.95);
    for (const char* n : {"Menu-button.png", "Sound-on-button.png", "Share-button.png"}) s.add(n, 700, 950, 550);
    s.add("Setting-button.png", 700, 960, 560, 0.8);
    s.add("Back-button.png", 650, 940, 504);
    s.add("Next-button.png", 700, 850, 500);
    if (d.category) {
        for (int k = 0; k < 5; ++k)
            s.add(numbered(kDressThumbs[d.category - 1], k + 1 + (d.thumbPage - 1) * 5), 710, 210 + 120 * k, 100, 0.9);
        if (d.thumbPage == 1)
            s.add("Next-button.png", 570, 150, 100, 1, 1, 90);
        else
            s.add("Back-button.png", 570, 710, 100, 1, 1, 90);
    }
    return s.write(path);
}

}  // namespace

int writePreview(const std::string& res, const std::string& dir) {
    // Makes the last folder level only. When the folder is already there the call fails
    // harmlessly, so its result is not used.
    mkdir(dir.c_str(), 0755);
    int bad = 0;
    MakeupLook m;
    bad += !makeup(res, dir + "/makeup_start.png", m);
    for (int c = 1; c <= 10; ++c) {
        MakeupLook k;
        k.category = c;
        // Two categories go with each strip page, so category 7 is shown with page 4.
        k.page = c <= 2 ? 1 : c <= 4 ? 2 : c <= 6 ? 3 : c <= 8 ? 4 : 5;
        // show the category's item 3 on the girl
        switch (c) {
            case 1: k.hair = 3; break;
            case 2: k.lens = 3; break;
            case 3: k.brow = 3; break;
            case 4: k.liner = 3; break;
            case 5: k.shadow = 3; break;
            case 6: k.lash = 3; break;
            case 7: k.blush = 3; break;
            case 8: k.lip = 3; break;
            case 9: k.ear = 3; break;
            case 10: k.flower = 3; break;
        }
        // The folder is joined on after numbered(), so a percent sign in its name never reaches
        // the format.
        bad += !makeup(res, dir + numbered("/makeup_cat%02d_p1.png", c), k, 1);
        bad += !makeup(res, dir + numbered("/makeup_cat%02d_p2.png", c), k, 2);
    }
    // Looks 1 to 9 put the same item number on everything. Look 10 is there for the tenth hair;
    // the other items go back to a plain or default choice.
    for (int v = 1; v <= 10; ++v) {
        MakeupLook k;
        k.hair = v;
        k.lens = v == 10 ? 1 : v;
        k.brow = v == 10 ? 0 : v;
        k.liner = v == 10 ? 0 : v;
        k.shadow = v == 10 ? 0 : v;
        k.lash = v == 10 ? 9 : v;
        k.blush = v == 10 ? 0 : v;
        k.lip = v == 10 ? 0 : v;
        k.ear = v == 10 ? 0 : v;
        k.flower = v == 10 ? 0 : v;
        bad += !makeup(res, dir + numbered("/makeup_look%02d.png", v), k);
    }
    DressLook d;
    bad += !dressup(res, dir + "/dress_start.png", d);
    for (int v = 1; v <= 10; ++v) {
        DressLook k;
        k.hair = v;
        k.lens = v == 10 ? 1 : v;
        k.flower = v == 10 ? 0 : v;
        k.lash = v == 10 ? 0 : v;
        k.ear = v == 10 ? 0 : v;
        k.lip = v == 10 ? 1 : v;
        k.brow = v == 10 ? 0 : v;
        k.liner = v == 10 ? 0 : v;
        k.shadow = v == 10 ? 0 : v;
        k.blush = v == 10 ? 1 : v;
        k.bracelet = v == 10 ? 0 : v;
        k.dress = v == 10 ? 1 : v;
        k.glasses = v == 10 ? 0 : v;
        k.necklace = v == 10 ? 0 : v;
        k.purse = v;
        k.shoes = v == 10 ? 1 : v;
        // Looks 1 to 8 open categories 1 to 8 on page 1. Looks 9 and 10 wrap round to categories 1
        // and 2 and show page 2.
        k.category = (v - 1) % 8 + 1;
        k.thumbPage = v > 8 ? 2 : 1;
        bad += !dressup(res, dir + numbered("/dress_look%02d.png", v), k);
    }
    for (int c = 1; c <= 8; ++c) {
        DressLook k;
        k.category = c;
        k.thumbPage = 2;
        bad += !dressup(res, dir + numbered("/dress_cat%d_p2.png", c), k);
    }
    return bad;
}

}  // namespace studio
