// Composes spa scenes from the written pictures with the scene's own placements, so the layers
// can be checked by eye before the game runs them. Output goes outside the resources folder.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "common/Preview.h"
#include "spa/Spa.h"

namespace spa {
namespace {

using assetgen::Composer;
using assetgen::Sprite;

// Size of a hit-zone picture that is not there yet (dumy1.png is drawn by the front-end program).
constexpr int kDumy1Guess = 60;

// Writes the scene, or the canvas rectangle zoom = (x, y-up top, w, h, factor) enlarged.
bool writeScene(Composer& c, const std::vector<Sprite>& list, const std::string& path, const double* zoom = nullptr) {
    // The full scene is rendered even for a zoom, which then enlarges a part of that result. It
    // shows the pixels as rendered, not a finer drawing.
    std::unique_ptr<assetgen::Canvas> out = c.render(list);
    if (zoom) {
        const double k = zoom[4];
        auto z = std::make_unique<assetgen::Canvas>(int(zoom[2] * k), int(zoom[3] * k));
        cairo_scale(z->cr(), k, k);
        // The rectangle's top counts upwards from the bottom of the 1024-high canvas, while the
        // surface counts down, hence 1024 minus it. For {200, 820, 370, 200, 2} the source moves
        // by -200 and -204 and the result is 740 by 400. The scale is already set, so the offsets
        // stay in canvas units.
        cairo_set_source_surface(z->cr(), out->surface(), -zoom[0], -(1024 - zoom[1]));
        cairo_paint(z->cr());
        out = std::move(z);
    }
    return assetgen::saveTo(*out, path);
}

// Indexed by icon number. The values are divided by 10000 before being added to the scroller's
// depth of 20, so even 1500 gives only 20.15 and stays under a sprite at 21.
constexpr int kIconZ[20] = {0, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 11, 15, 15, 15, 0, 0, 100, 1500};

// One moment of the game to be drawn. The defaults are the start of page 1: eyes open, full dirt,
// no coat and no slices, so each preview sets only what differs.
struct State {
    int page = 1;
    bool eyesClosed = false;
    std::string coat = "bubbleMask.png";
    Pt coatAt = kCoatAt;
    double coat_ = 0;  // opacity; 0 leaves it behind the background
    double dirt = 1;
    double slices = 0;  // slices on the eyes
    // Holds icon numbers, which start at 1 on the first page, while gonePimples holds positions in
    // kPimples, which start at 0.
    std::vector<int> hiddenIcons;
    std::vector<int> gonePimples;
    std::vector<Sprite> extra;
    bool zones = false;
};

// Turns a State into a sprite list. The number after the place is the depth, and the list isn't
// sorted by it: the lids at 16 come before the irises at 1.
std::vector<Sprite> scene(const State& s) {
    std::vector<Sprite> v;
    v.push_back({"Spa_view_I-pad.png", {384, 512}, 0});
    v.push_back({"Panel.png", kPanelAt, 4, 1, 1.3});
    v.push_back({"eyeWhitePart.png", kEyeWhiteAt, 1});
    v.push_back({"facemak1.png", kFaceAt, 2});
    v.push_back({"spa_view_Black-body.png", kBodyAt, 1});
    // The stretch of 1.05 is the one writeLids undoes in its drawing, and the 0.8 of the irises is
    // the one used in writeIris. Changing a scale only here would put the layer out of step with
    // the face.
    v.push_back({s.eyesClosed ? "eye_ animation(4).png" : "eye_ animation(1).png", kEyesAt, 16, 1, 1.05});
    v.push_back({"Single Eye_spa_view.png", kIrisL, 1, 0.8, 0.8});
    v.push_back({"Single Eye_spa_view.png", kIrisR, 1, 0.8, 0.8});
    v.push_back({"spa_view_Lips.png", kLipsAt, 3});
    v.push_back({"spa_view_Eye-Brow.png", kBrowsAt, 3});
    for (int i = 0; i < 4; ++i) v.push_back({"eyeBrow_L" + std::to_string(i + 1) + ".png", kBrowHairsL[i], 5});
    for (int i = 0; i < 4; ++i) v.push_back({"eyeBrow_R" + std::to_string(i + 1) + ".png", kBrowHairsR[i], 5});
    v.push_back({"Shower-cap.png", kCapAt, 10});
    Sprite sl{"brush1-13.png", kSliceSpotL, 20, 1, 1, 0.6, 0.85};
    // The slices are listed even when they can't be seen, with opacity 0. The list keeps a copy,
    // so the same sprite is then changed and added again for the right eye.
    sl.opacity = s.slices;
    v.push_back(sl);
    sl.file = "brush1-14.png", sl.at = kSliceSpotR;
    v.push_back(sl);
    for (int i = 0; i < 6; ++i)
        if (std::find(s.gonePimples.begin(), s.gonePimples.end(), i) == s.gonePimples.end())
            v.push_back({"Pimple.png", kPimples[i], 5});
    // An unused coat goes to depth -14, under the background at 0; a visible one lies at 6, over
    // the face at 2 and the pimples at 5 but under the cap at 10.
    Sprite coat{s.coat, s.coatAt, s.coat_ > 0 ? 6.0 : -14.0};
    coat.opacity = s.coat_;
    v.push_back(coat);
    Sprite dirt{"Dirty-Mask.png", kDirtAt, 6};
    dirt.opacity = s.dirt;
    if (s.dirt > 0) v.push_back(dirt);
    // The page in view of the tool scroller (z 20; icons keep their own order inside it).
    const int first[6] = {0, 1, 4, 7, 10, 16}, last[6] = {0, 3, 6, 9, 15, 19};
    // Both ends count, so page 2 shows icons 4, 5 and 6.
    for (int n = first[s.page]; n <= last[s.page]; ++n) {
        if (std::find(s.hiddenIcons.begin(), s.hiddenIcons.end(), n) != s.hiddenIcons.end()) continue;
        // Icon 18, for example, gets 20 + 100 / 10000 = 20.01.
        Sprite ic{"Brush-" + std::to_string(n) + ".png", kIconAt[n], 20 + kIconZ[n] / 10000.0};
        // While slices lie on the eyes, the tray's own two are made invisible but stay in the
        // list.
        if ((n == 13 || n == 14) && s.slices > 0) ic.opacity = 0;
        v.push_back(ic);
    }
    for (const Sprite& e : s.extra) v.push_back(e);
    // Menu bar, folded.
    v.push_back({"Menu-button.png", {90, 950}, 600});
    v.push_back({"Sound-on-button.png", {90, 950}, 600});
    v.push_back({"Share-button.png", {90, 950}, 600});
    v.push_back({"Setting-button.png", {90, 950}, 650, 0.9, 0.9});
    if (s.zones) {
        // Adds a picture as a marked hit area at depth 1000, above the menu buttons at 600 and
        // 650, so the scene doesn't cover it.
        auto zone = [&](const std::string& f, Pt at, double sx, double sy, double rot) {
            Sprite z{f, at, 1000, sx, sy};
            z.rot = rot;
            z.zone = true;
            v.push_back(z);
        };
        auto iconBox = [&](int n) {
            Sprite z{"Brush-" + std::to_string(n) + ".png", kIconAt[n], 1000};
            z.zone = true;
            v.push_back(z);
        };
        switch (s.page) {
            case 1:
                // Zones are small pictures stretched to size. If dumy1.png is not there, it counts
                // as 60, so 1 by 6 covers 60 by 360 before the turn of -30.
                zone("dumy1.png", {580, 340}, 1, 6, -30);
                zone("dumy1.png", {250, 260}, 3, 3, 0);
                iconBox(1);
                break;
            case 2:
                zone("dumy1.png", {580, 340}, 1, 6, -30);
                iconBox(4);
                iconBox(5);
                break;
            case 3:
                zone("dumy1.png", {644, 222}, 0.2, 4, 105);
                iconBox(7);
                iconBox(8);
                break;
            case 4:
                zone("dumy1.png", {648, 370}, 0.9, 6, -30);
                zone("dumy2.png", {420, 310}, 3, 3, 0);
                zone("dumy2.png", {526, 310}, 3, 3, 0);
                zone("dumy2.png", {450, 150}, 15, 5, 0);
                iconBox(10);
                iconBox(11);
                break;
            case 5:
                zone("Brush-20dumy.png", {624, 228}, 1, 1, 0);
                iconBox(16);
                iconBox(17);
                iconBox(18);
                for (Pt p : {Pt{340, 550}, Pt{238, 654}, Pt{266, 565}, Pt{406, 483}, Pt{533, 634}, Pt{462, 574},
                             Pt{431, 666}, Pt{385, 719}, Pt{387, 845}})
                    zone("dumy1.png", p, 1, 1, 0);
                break;
        }
        for (int i = 0; i < 6; ++i) zone("Pimple.png", kPimples[i], 1, 1, 0);
        zone("brush1-13.png", kSliceSpotL, 1, 1, 0);
        // The zone helper has no anchor argument, so the anchor is set on the sprite just added.
        // This must follow its call directly, and the values must equal those of the visible
        // slices.
        v.back().ax = 0.6, v.back().ay = 0.85;
        zone("brush1-14.png", kSliceSpotR, 1, 1, 0);
        v.back().ax = 0.6, v.back().ay = 0.85;
    }
    return v;
}

Pt add(Pt a, double dx, double dy) { return {a.x + dx, a.y + dy}; }

}  // namespace

// Expects the pictures to be in res already and writes the composed scenes to dir. One Composer
// serves every scene, while most blocks start from a fresh State so that no setting leaks into the
// next picture. A failed write is counted and the rest still run; the return value is that count.
int writePreview(const std::string& res, const std::string& dir) {
    Composer c(res);
    c.missingZoneSize = kDumy1Guess;
    int fails = 0;
    auto put = [&](const State& s, const std::string& name) {
        if (!writeScene(c, scene(s), dir + "/" + name)) ++fails;
    };
    State s;
    put(s, "p1_start.png");
    {
        // The same rectangle is used for the open and the closed eyes, so the two results can be
        // laid over each other.
        const double eyes[] = {200, 820, 370, 200, 2};
        if (!writeScene(c, scene(s), dir + "/zoom_eyes.png", eyes)) ++fails;
        State t;
        t.eyesClosed = true;
        if (!writeScene(c, scene(t), dir + "/zoom_eyes_closed.png", eyes)) ++fails;
        const double mouth[] = {300, 560, 170, 140, 3};
        if (!writeScene(c, scene(s), dir + "/zoom_mouth.png", mouth)) ++fails;
    }
    for (int page = 1; page <= 5; ++page) {
        State z;
        z.page = page;
        z.zones = true;
        put(z, "zones_p" + std::to_string(page) + ".png");
    }
    {
        State t;
        t.eyesClosed = true;
        t.coat_ = 0.8;
        // A tool in use is taken out of the tray, because its moving picture is added separately.
        // Here that one is drawn 50 above (330, 600), at (330, 650).
        t.hiddenIcons = {2};
        t.extra.push_back({"soap_for_moving.png", add({330, 600}, 0, 50), 26});
        put(t, "p1_soap.png");
    }
    {
        State t;
        t.coat_ = 0.5;
        t.dirt = 0.5;
        t.hiddenIcons = {3};
        const Pt f{560, 700};
        Pt sh = add(f, -40, -440);
        // Caps the height of the shower head. With f at (560, 700) it lands at (520, 260) and the
        // cap does nothing; it takes over once f.y passes 940.
        if (sh.y > 500) sh = {f.x - 10, 500};
        t.extra.push_back({"Moving-Shower.png", sh, 21});
        Sprite probe{"dumy1.png", add(f, -124, 104), 1000, 1, 1, 0.6, 0.85};
        probe.zone = true;
        t.extra.push_back(probe);
        put(t, "p1_shower.png");
    }
    {
        State t;
        t.page = 2;
        t.dirt = 0;
        t.coat = "cream22.png";
        t.coatAt = {390, 670};
        t.coat_ = 1;
        t.eyesClosed = true;
        t.hiddenIcons = {5};
        t.extra.push_back({"apply_cream1.png", add({470, 560}, 0, 30), 100});
        put(t, "p2_cream.png");
    }
    {
        State t;
        t.page = 3;
        t.dirt = 0;
        t.gonePimples = {0};
        t.hiddenIcons = {8};
        // The tool is held off the pimple by (130, -40), and the probe below applies the exact
        // opposite, so its zone lands on kPimples[1]. If one offset changes, the other has to
        // follow.
        const Pt f = add(kPimples[1], 130, -40);
        t.extra.push_back({"Pimple-plucker.png", add(f, 0, 25), 50});
        Sprite probe{"dumy2.png", add(f, -130, 40), 1000, 0.1, 0.1};
        probe.zone = true;
        t.extra.push_back(probe);
        put(t, "p3_plucker.png");
    }
    {
        State t;
        t.page = 3;
        t.dirt = 0;
        t.hiddenIcons = {9};
        // Same pairing as for the plucker: (90, -75) here and (-90, 75) on the probe bring the
        // zone back to the first left hair.
        const Pt f = add(kBrowHairsL[0], 90, -75);
        t.extra.push_back({"Tweezer.png", add(f, 0, 25), 30});
        Sprite probe{"dumy2.png", add(f, -90, 75), 1000, 0.1, 0.1};
        probe.zone = true;
        t.extra.push_back(probe);
        put(t, "p3_tweezers.png");
    }
    {
        State t;
        t.page = 4;
        t.dirt = 0;
        t.coat = "cream12.png";
        t.coat_ = 1;
        t.slices = 1;
        t.eyesClosed = true;
        t.hiddenIcons = {11};
        // At 20.002 the brush lies just above the icons of this page, which reach 20.0015 at most.
        Sprite brush{"Brush-11.png", {215, 330}, 20 + 20 / 10000.0, 1, 1, 0.1, 1.0};
        t.extra.push_back(brush);
        put(t, "p4_mask_slices.png");
    }
    {
        State t;
        t.page = 4;
        t.dirt = 0;
        t.coat = "cream12.png";
        t.coat_ = 0.5;
        t.eyesClosed = true;
        // Two tools are out at once, the brush and one slice. Since slices stays 0, icon 14 is
        // still visible in the tray.
        t.hiddenIcons = {11, 13};
        const Pt f{330, 640};
        t.extra.push_back({"Brush-11.png", add(f, -60, 90), 20.003, 1, 1, 0.1, 1.0});
        t.extra.push_back({"Brush-13.png", add({250, 760}, 0, 50), 20.003});
        put(t, "p4_drag.png");
    }
    {
        State t;
        t.page = 5;
        t.dirt = 0;
        t.hiddenIcons = {19};
        t.extra.push_back({"face_brush_.png", add({430, 560}, 0, 50), 100});
        t.extra.push_back({"Face_soap_tool.png", add({560, 860}, 0, 50), 50});
        put(t, "p5_brush.png");
    }
    {
        // The pictures the makeup studio shares, at its places (its own irises are stood in by ours).
        std::vector<Sprite> v;
        // This list is built by hand because scene() places the sprites where the spa has them.
        v.push_back({"Spa_view_I-pad.png", {384, 512}, 0});
        v.push_back({"eyeWhitePart.png", {400, 637}, 1});
        v.push_back({"Single Eye_spa_view.png", {304, 638}, 1, 0.8, 0.8});
        v.push_back({"Single Eye_spa_view.png", {496, 638}, 1, 0.8, 0.8});
        v.push_back({"facemak1.png", {399, 360}, 2});
        v.push_back({"spa_view_Eye-Brow.png", {407, 697}, 2});
        v.push_back({"Panel.png", {385, 130}, 16, 1, 1.2});
        v.push_back({"spa_view_Lips.png", {400, 445}, 2});
        if (!writeScene(c, v, dir + "/makeup_shared.png")) ++fails;
    }
    {
        // Every small picture on a sheet, each fitted into its own cell.
        std::vector<std::string> files = {"soap_for_moving.png", "apply_cream1.png", "Pimple-plucker.png",
                                          "Open-Tweezer.png", "Tweezer.png", "face_brush_.png",
                                          "Face_soap_tool.png", "Pimple.png", "brush1-13.png", "brush1-14.png",
                                          "Single Eye_spa_view.png", "Moving-Shower.png"};
        // Starts at 1: entry 0 of the icon tables belongs to no page and is not put on the sheet.
        for (int n = 1; n <= 19; ++n) files.push_back("Brush-" + std::to_string(n) + ".png");
        for (int i = 1; i <= 4; ++i) files.push_back("eyeBrow_L" + std::to_string(i) + ".png");
        if (!c.writeSheet(files, dir + "/sheet.png", 180, 6, 1.5)) ++fails;
    }
    return fails;
}

}  // namespace spa
