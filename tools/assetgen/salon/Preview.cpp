// Preview: composes the salon from the written pictures with the scene's own
// placements (position, anchor, scale, rotation, z, tint), so misaligned layers show.
#include "salon/Preview.h"

#include "common/Preview.h"

#include "salon/Hairdo.h"
#include "salon/Layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace salon {
namespace {

using assetgen::Scene;

// One tool on the panel: its picture, its position, its anchor as fractions of the picture, and
// the panel page (1 to 4) that shows it. Pages 5 and 6 hold colour bottles instead.
struct Tool { const char* file; double x, y, ax, ay; int page; };
const Tool kTools[12] = {
    {"Panel_ShampooBottle.png", 140, 212, 0.5, 0.5, 1},   {"Panel_Towel.png", 393.02, 133.57, 0.5, 0.5, 1},
    {"Panel_Shower.png", 676.47, 142.64, 0.7, 0.85, 1},   {"Panel_Hairoil.png", 129.46, 159.5, 0.5, 0.5, 2},
    {"Panel_Comb.png", 405.02, 158.64, 0.5, 0.5, 2},      {"Panel_Dryer.png", 705.43, 144, 0.5, 0.5, 2},
    {"Panel_Scissor.png", 162.42, 114.76, 0.5, 0.5, 3},   {"Panel_Trimmer.png", 387, 140.7, 0.5, 0.5, 3},
    {"Panel_Straightner.png", 117.46, 125.57, 0.5, 0.5, 4}, {"Panel_Curlytool.png", 402.96, 145.56, 0.5, 0.5, 4},
    {"Panel_SoftCurly.png", 637.57, 133.57, 0.5, 0.5, 4}, {"ToolRazor.png", 644.59, 147.61, 0.5, 0.5, 3}};
// RGB tints of the twelve bottles. The row number is the colour index used by the bottle pages, by
// Options::frontTint and by the colour sheet, so reordering rows changes all three.
const int kBottle[12][3] = {{26, 159, 202}, {6, 68, 185},  {65, 0, 112},  {76, 231, 41},
                            {255, 240, 205}, {255, 0, 0},  {251, 81, 0},  {10, 10, 10},
                            {219, 0, 168},  {204, 253, 76}, {60, 14, 8},  {250, 222, 130}};
const int kDefaultTint[3] = {236, 188, 147};

// Both arguments index the table directly, so style must be 1 to 3 and frame 1 or 2.
const char* strandFile(int style, int frame = 1) {
    static const char* names[2][3] = {{"Straight_Hair_1.png", "Curl_Hair_1.png", "Soft_Curl_Hair_1.png"},
                                      {"Straight_Hair_2.png", "Curl_Hair_2.png", "Soft_Curl_Hair_2.png"}};
    return names[frame - 1][style - 1];
}

// What one rendering of the scene may vary. The defaults give the opening scene, and each preview
// overrides just the fields it wants to show.
struct Options {
    int page = 1;
    const char* brows = "Eyebrow_Normal.png";
    const char* lips = "Lips_Happy.png";
    const char* lids = "Character_EyeAnimation1.png";
    // Points at three ints that are not copied, so they must outlive the rendering; the tables
    // above do.
    const int* tint = kDefaultTint;
    bool hint = true;
    Hairdo hair = defaultHairdo();
    // Indexed like hair.front, with values that are rows of kBottle. It may be shorter than the
    // hair: strands past its end, or with a negative entry, take tint.
    std::vector<int> frontTint;  // optional per-strand colour index (-1 default)
    std::function<void(Scene&)> extra;
};

void buildSalon(Scene& c, const Options& o) {
    using namespace layout;
    auto& bg = c.add("Background_Hairsalon.png", 384, 512, 0);
    bg.sx = bg.sy = 2.15;
    auto& mass = c.add("Hair_Back.png", kBackPlace.x, kBackPlace.y, 0);
    std::copy(o.tint, o.tint + 3, mass.tint);
    auto& panel = c.add("Tool_Panel.png", 384, 90, 6009);
    panel.sy = 1.1;
    c.add("Character_EyeWhitePart.png", kEyeWhites.x, kEyeWhites.y, 1);
    c.add("Character_EyeLance.png", kLeftIris.x, kLeftIris.y, 1);
    c.add("Character_EyeLance.png", kRightIris.x, kRightIris.y, 1);
    c.add("Character_Body.png", kBody.x, kBody.y, 1);
    c.add("Character_face.png", kFace.x, kFace.y, 1);
    c.add(o.brows, kBrows.x, kBrows.y, 1);
    c.add(o.lips, kLips.x, kLips.y, 1);
    c.add(o.lids, kLids.x, kLids.y, 1);
    auto& cap = c.add("Hair_Cap.png", kCapPlace.x, kCapPlace.y, 1);
    std::copy(o.tint, o.tint + 3, cap.tint);
    if (o.page < 6) c.add("Next_Button.png", 736, 199, 6012);
    c.add("Prev_Button.png", 30, 199, 6012);
    // Tools of the page, the first one selected (wobbling, anchor (0.5, 0.3), shadow hidden).
    bool first = true;
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 11, 8, 9, 10}) {
        const Tool& t = kTools[k];
        if (t.page != o.page) continue;
        const double h = c.height(t.file);
        if (!first) c.add("Panel_Tool_Shadow.png", t.x, t.y - 0.5 * h, 6009);
        auto& s = c.add(t.file, t.x, t.y, 6010);
        s.ax = t.ax;
        s.ay = t.ay;
        if (first && k != 2) s.ay = 0.3, s.at.y += 1, s.rot = -6;
        if (first && k == 2) s.at.y += 1, s.rot = -6;
        first = false;
    }
    if (o.page >= 5) {
        for (int k = (o.page - 5) * 6, i = 0; i < 6; ++i, ++k) {
            const double x = 93 + 115 * (k % 6), h = c.height("Color_Bottle_Part1.png");
            const bool sel = i == 0;
            if (!sel) c.add("Panel_Tool_Shadow.png", x, 170 - 0.5 * h, 6009).sx = 0.7;
            for (const char* f : {"Color_Bottle_Part2.png", "Color_Bottle_Part1.png"}) {
                auto& b = c.add(f, x, sel ? 171 : 170, 6010);
                b.sx = b.sy = 0.7;
                if (sel) b.ay = 0.3, b.rot = 6;
                if (std::string(f).find("Part2") != std::string::npos) std::copy(kBottle[k], kBottle[k] + 3, b.tint);
            }
        }
    }
    if (o.hint) {
        auto& hand = c.add("HairSalonHand.png", 152, 499, 6011);
        hand.sx = hand.sy = 0.7;
        hand.rot = 20;
    }
    if (o.extra) o.extra(c);
    // Strands last, as the scene creates them; front z from the set-up dryer pass at (283, 1003).
    for (size_t i = 0; i < o.hair.front.size(); ++i) {
        const Strand& s = o.hair.front[i];
        const double r = 1800 - std::hypot(s.root.x - 283, s.root.y - 1003);
        auto& sp = c.add(strandFile(s.style), s.root.x, s.root.y, r >= 1 ? int(r) : 2);
        sp.ay = 0.05;
        sp.sy = s.length;
        sp.rot = s.rotation;
        const int* t = o.tint;
        if (i < o.frontTint.size() && o.frontTint[i] >= 0) t = kBottle[o.frontTint[i]];
        std::copy(t, t + 3, sp.tint);
        if (s.length < 0.05) sp.sx = 0.04;
    }
    for (const Strand& s : o.hair.back) {
        auto& sp = c.add(strandFile(s.style), s.root.x, s.root.y, 0);
        sp.ay = 0.04;
        sp.sy = s.length;
        sp.rot = s.rotation;
        std::copy(o.tint, o.tint + 3, sp.tint);
    }
    // The menu bar comes from the front-end program; shown when its pictures are there.
    auto& set = c.add("Setting-button.png", 90, 950, 650);
    set.sx = set.sy = 0.9;
}

// Reports a failure on stderr and returns false. The surface stays the caller's to destroy.
bool write(cairo_surface_t* s, const std::string& path) {
    if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "assetgen-salon: cannot write preview %s\n", path.c_str());
        return false;
    }
    return true;
}

// Renders one scene at full size and returns the surface.
cairo_surface_t* renderScene(const std::string& res, const Options& o) {
    assetgen::Composer c(res);
    Scene scene(c);
    buildSalon(scene, o);
    // The caller owns this surface and must destroy it. Its height of 1024 is also what paste
    // relies on to flip y.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 768, 1024);
    cairo_t* cr = cairo_create(s);
    c.draw(cr, scene.sprites());
    cairo_destroy(cr);
    return s;
}

// Pastes a region (canvas rect, y up) of src scaled by k into dst at (dx, dy) device pixels.
void paste(cairo_t* dst, cairo_surface_t* src, double x0, double y0, double w, double h, double dx, double dy,
           double k) {
    cairo_save(dst);
    cairo_rectangle(dst, dx, dy, w * k, h * k);
    // The clip is set in device pixels before the scaling. Without it, cairo_paint would spread
    // the rest of the scene over the neighbouring cells.
    cairo_clip(dst);
    cairo_translate(dst, dx, dy);
    cairo_scale(dst, k, k);
    // Image rows count from the top while the region is given y up. For y0 = 0 and h = 280 the
    // region starts at row 744, so the source moves up by 744 to bring that row to dy.
    cairo_set_source_surface(dst, src, -x0, -(1024 - (y0 + h)));
    cairo_paint(dst);
    cairo_restore(dst);
}

}  // namespace

// Writes six sheets in turn. Since &= does not short-circuit, a failed sheet does not stop the
// later ones, and the result is true only if every write succeeded.
bool writePreviews(const std::string& res, const std::string& out) {
    bool ok = true;
    // 1. The scene as it opens.
    {
        cairo_surface_t* s = renderScene(res, {});
        ok &= write(s, out + "/salon_start.png");
        cairo_surface_destroy(s);
    }
    // 2. The six panel pages.
    {
        cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 768, 6 * 280);
        cairo_t* cr = cairo_create(sheet);
        for (int p = 1; p <= 6; ++p) {
            Options o;
            o.page = p;
            o.hint = false;
            cairo_surface_t* s = renderScene(res, o);
            // The lowest 280 units of the canvas hold the panel; page 3, for example, lands 560
            // pixels down the sheet.
            paste(cr, s, 0, 0, 768, 280, 0, (p - 1) * 280, 1);
            cairo_surface_destroy(s);
        }
        cairo_destroy(cr);
        ok &= write(sheet, out + "/salon_pages.png");
        cairo_surface_destroy(sheet);
    }
    // 3. Expressions and blink frames, face close-ups.
    {
        struct F { const char* brows; const char* lips; const char* lids; };
        // The first four rows vary the expression with open eyes, the last four step through blink
        // frames 2 to 5. The sad brows borrow the angry lips, as the character pictures include no
        // sad pair.
        const F faces[] = {{"Eyebrow_Normal.png", "Lips_Normal.png", "Character_EyeAnimation1.png"},
                           {"Eyebrow_Happy.png", "Lips_Happy.png", "Character_EyeAnimation1.png"},
                           {"Eyebrow_Angry.png", "Lips_Angry.png", "Character_EyeAnimation1.png"},
                           {"Eyebrow_Sad.png", "Lips_Angry.png", "Character_EyeAnimation1.png"},
                           {"Eyebrow_Normal.png", "Lips_Normal.png", "Character_EyeAnimation2.png"},
                           {"Eyebrow_Normal.png", "Lips_Normal.png", "Character_EyeAnimation3.png"},
                           {"Eyebrow_Normal.png", "Lips_Normal.png", "Character_EyeAnimation4.png"},
                           {"Eyebrow_Normal.png", "Lips_Normal.png", "Character_EyeAnimation5.png"}};
        const double k = 0.6, w = 460, h = 400;
        cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(4 * w * k), int(2 * h * k));
        cairo_t* cr = cairo_create(sheet);
        for (int i = 0; i < 8; ++i) {
            Options o;
            o.brows = faces[i].brows;
            o.lips = faces[i].lips;
            o.lids = faces[i].lids;
            o.hint = false;
            cairo_surface_t* s = renderScene(res, o);
            // The region spans x 159 to 619, centred on the face. Cells are 276 by 240 pixels,
            // four to a row, so face 5 goes to (276, 240).
            paste(cr, s, 159, 330, w, h, (i % 4) * w * k, (i / 4) * h * k, k);
            cairo_surface_destroy(s);
        }
        cairo_destroy(cr);
        ok &= write(sheet, out + "/salon_faces.png");
        cairo_surface_destroy(sheet);
    }
    // 4. The hair in each of the twelve bottle colours.
    {
        const double k = 0.33;
        cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(6 * 768 * k), int(2 * 800 * k));
        cairo_t* cr = cairo_create(sheet);
        for (int i = 0; i < 12; ++i) {
            Options o;
            o.tint = kBottle[i];
            o.hint = false;
            cairo_surface_t* s = renderScene(res, o);
            // Crops the canvas to y 150 to 950, leaving out most of the panel. Bottle 7 lands in
            // the second column of the second row.
            paste(cr, s, 0, 150, 768, 800, (i % 6) * 768 * k, (i / 6) * 800 * k, k);
            cairo_surface_destroy(s);
        }
        cairo_destroy(cr);
        ok &= write(sheet, out + "/salon_colours.png");
        cairo_surface_destroy(sheet);
    }
    // 5. Tools at work: styled, cut, shaved and coloured strands, bubbles, drops, followers.
    {
        Options o;
        o.hint = false;
        o.page = 3;
        for (size_t i = 0; i < o.hair.back.size(); ++i) o.hair.back[i].style = 1 + int(i % 3);
        // The fixed indices from here on reach 140 unchecked, so the default front hair must have
        // at least 141 strands.
        for (int i = 0; i < 33; ++i) o.hair.front[i].style = i < 16 ? 2 : 3;
        for (int i = 19; i < 31; ++i) o.hair.front[i].length = 0.55;  // scissors along the right side
        // Every entry starts at -1, meaning the common tint, so just the two ranges below change
        // colour.
        o.frontTint.assign(o.hair.front.size(), -1);
        for (int i = 0; i < 12; ++i) o.frontTint[i] = 8;
        for (int i = 100; i < 120; ++i) o.frontTint[i] = 0;
        o.hair.front[140].length = 0.04;  // a stub
        // These sprites show tools in use. Those at 6000 and above lie over all the hair, while
        // the cut piece at 1500 and the spray at 1700 fall within the front strands' own z range.
        o.extra = [](Scene& c) {
            for (auto p : {Pt{300, 720}, Pt{340, 690}, Pt{380, 740}, Pt{420, 700}, Pt{460, 730}}) {
                auto& b = c.add("ShampooBubble.png", p.x, p.y, 6008);
                b.sx = b.sy = 0.8;
            }
            for (auto p : {Pt{150, 420}, Pt{200, 380}, Pt{610, 400}, Pt{640, 330}}) {
                auto& d = c.add("sprywater.png", p.x, p.y, 6008);
                d.sx = d.sy = 0.8;
            }
            c.add("Panel_Shower.png", 700, 640, 6009).ax = 0.7;
            // The sprite just added is the last one, so this completes the shower's anchor with
            // the same 0.7 and 0.85 it has in kTools.
            c.sprites().back().ay = 0.85;
            auto& probe = c.add("Black_Dot.png", 580, 651, 6008);
            probe.sx = probe.sy = 5.5;
            probe.opacity = 0.25;
            c.add("ShampooHand.png", 330, 770, 6010);
            c.add("Towel_On_Face.png", 120, 300, 6000);
            // A falling cut piece and colour spray.
            auto& piece = c.add("Straight_Hair_1.png", 600, 380, 1500);
            piece.sy = 0.45;
            piece.rot = 60;
            std::copy(kDefaultTint, kDefaultTint + 3, piece.tint);
            for (auto p : {Pt{260, 640}, Pt{280, 655}, Pt{300, 645}}) {
                auto& sp = c.add("HairParticleImage.png", p.x, p.y, 1700);
                // Row 8 is also the colour given to the first twelve front strands, so spray and
                // dyed hair match.
                std::copy(kBottle[8], kBottle[8] + 3, sp.tint);
            }
            auto& hand = c.add("HairSalonHand.png", 639, 672, 6011);
            hand.sx = hand.sy = 0.7;
            hand.rot = 20;
        };
        cairo_surface_t* s = renderScene(res, o);
        ok &= write(s, out + "/salon_tools.png");
        cairo_surface_destroy(s);
    }
    // 6. The strand pictures, tinted, twice their size.
    {
        const char* files[] = {"Straight_Hair_1.png", "Straight_Hair_2.png", "Curl_Hair_1.png",
                               "Curl_Hair_2.png",     "Soft_Curl_Hair_1.png", "Soft_Curl_Hair_2.png"};
        cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 6 * 110, 620);
        cairo_t* cr = cairo_create(sheet);
        // A new surface is transparent; an opaque light ground makes the strands' soft edges and
        // thinned tips visible.
        cairo_set_source_rgb(cr, 0.95, 0.9, 0.95);
        cairo_paint(cr);
        assetgen::Composer c(res);
        for (int i = 0; i < 6; ++i) {
            cairo_surface_t* img = c.image(files[i], kDefaultTint);
            if (!img) continue;
            cairo_save(cr);
            // Moving before scaling keeps the offsets in sheet pixels, so the strands stand 110
            // apart although each is drawn at double size.
            cairo_translate(cr, i * 110 + 7, 10);
            cairo_scale(cr, 2, 2);
            cairo_set_source_surface(cr, img, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_destroy(cr);
        ok &= write(sheet, out + "/salon_strands.png");
        cairo_surface_destroy(sheet);
    }
    return ok;
}

}  // namespace salon
