// assetgen-frontend: the pictures of the splash, title and activity select scenes,
// the activity menu bar, and the shared invisible hit zones.
//   assetgen-frontend OUT_DIR [--preview DIR]
#include "common/Canvas.h"
#include "frontend/Art.h"
#include "frontend/Paint.h"
#include "frontend/Picture.h"
#include "frontend/Preview.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace frontend {
namespace {

Picture canvasPicture(std::string name, void (*paint)(cairo_t*)) {
    return {std::move(name), int(kCanvasW), int(kCanvasH), [paint](cairo_t* cr) { paint(cr); }};
}

using assetgen::girl::Eyes;

Picture eyeLayer(std::string name, Eyes eyes) {
    return {std::move(name), kEyeLayerW, kEyeLayerH, [eyes](cairo_t* cr) {
                // the same drawing as the background, kept to the two eye ovals
                assetgen::enterCanvasYDown(cr, kEyeLayerW, kEyeLayerH, {588, 313});
                // render whole, then cut once: clipping every layer would let the layers
                // under the face bleed through the soft clip edge
                cairo_push_group(cr);
                assetgen::girl::drawBust(cr, kTitleGirl, eyes);
                cairo_pop_group_to_source(cr);
                cairo_new_path(cr);
                cairo_save(cr);
                assetgen::girl::enter(cr, kTitleGirl);
                assetgen::girl::eyeRegion(cr);
                cairo_restore(cr);
                cairo_clip(cr);
                cairo_paint(cr);
            }};
}

// Invisible hit zones: fully transparent, only their size matters.
Picture hitZone(std::string name, int w, int h) { return {std::move(name), w, h, [](cairo_t*) {}}; }

std::vector<Picture> pictures() {
    std::vector<Picture> p;
    p.push_back(canvasPicture("splash_lumenfox_portarit.png", paintSplash));
    p.push_back({"play_portrait.png", 300, 130, [](cairo_t* cr) { paintPlaySplash(cr, 300, 130); }});
    p.push_back(canvasPicture("BG-I-Pad.png", paintTitleBackground));
    p.push_back(eyeLayer("char_eye_ani_1.png", Eyes::Open));
    p.push_back(eyeLayer("char_eye_ani_2.png", Eyes::Closed));
    p.push_back({"velvet-parlor.png", 480, 210, [](cairo_t* cr) { drawLogo(cr, 240, 107, 1.0); }});
    p.push_back({"play.png", 210, 200, [](cairo_t* cr) { paintPlayTitle(cr, 210, 200); }});
    p.push_back({"sound-on.png", 76, 84, [](cairo_t* cr) { paintTitleSound(cr, 76, 84, true); }});
    p.push_back({"sound-off.png", 76, 84, [](cairo_t* cr) { paintTitleSound(cr, 76, 84, false); }});
    p.push_back(canvasPicture("level_I-pad.png", paintLevelBackground));
    const std::pair<const char*, Activity> tiles[] = {{"Level_1.png", Activity::DressUp},
                                                      {"Level_2.png", Activity::Spa},
                                                      {"Level_3.png", Activity::Makeup},
                                                      {"level_hairsalon.png", Activity::HairSalon}};
    for (const auto& [name, a] : tiles) {
        const Activity act = a;
        p.push_back({name, 420, 420, [act](cairo_t* cr) { paintTile(cr, 420, 420, act); }});
    }
    p.push_back({"level_Previous-Button.png", 112, 112, [](cairo_t* cr) { paintPreviousButton(cr, 112, 112); }});
    // Drawn at item scale 0.8 (makeup, dress-up) or 0.9: a disc 64 or 72 points across, enough to
    // hide the 43-point discs of the folded pictures under it, even the pair resting 10 lower, and clear
    // of the dress-up back arrow beside it. Its box keeps its size: the picture is written with a wider
    // margin (tappable.txt).
    p.push_back({"Setting-button.png", 116, 116,
                 [](cairo_t* cr) { paintBarButton(cr, 116, 116, BarIcon::Settings); }});
    // 72 x 72 (a 48-point disc, its tap area): the fanned pairs of the makeup and dress-up bars are 85 to 93
    // points apart.
    const std::pair<const char*, BarIcon> bar[] = {{"Menu-button.png", BarIcon::Menu},
                                                   {"Sound-on-button.png", BarIcon::SoundOn},
                                                   {"Sound-off-button.png", BarIcon::SoundOff},
                                                   {"Share-button.png", BarIcon::Share}};
    for (const auto& [name, icon] : bar) {
        const BarIcon ic = icon;
        p.push_back({name, 72, 72, [ic](cairo_t* cr) { paintBarButton(cr, 72, 72, ic); }});
    }

    // dumy1.png, 60 x 60. Title sound area: scale 1.2, anchor (0.6, 0.85) at (342, 300) gives
    // the box x 298.8..370.8, y 238.8..310.8; the sound button's disc (sound-on.png 76 x 84,
    // anchor (0.5, 0.1) at (334, 229), so its top edge is at y 304.6; the disc is 66 across with
    // its outline, in the picture's rows 0.4..66.6) lies at x 301..367, y 238..304.2, inside it
    // within a pixel. Spa: the soap zone (x3) is 180 square around the soap icon at
    // (260, 260); the shower zones (1 x 6 and 0.9 x 6, turned -30) are 60 and 54 wide and 360
    // long along the shower handle; the tweezers zone (0.2 x 4, turned 105) is 240 long and
    // 12 wide along the tweezers; the nine brush spots are 60-point patches on the face and
    // the two slice probes 60 squares that meet only when the slices come within 60 points.
    // Dress-up filler (2 x 15) has no role.
    p.push_back(hitZone("dumy1.png", 60, 60));
    // fire.png, 24 x 32. Title play area: scale 10 at (231, 486) gives x 111..351,
    // y 326..646. It holds play.png (210 x 200 at (230, 450), 220 high at the peak of its
    // pulse: x 125..335, y 340..560) with room round it, stays clear of the sound area
    // (top 310.8) and overlaps the logo area (bottom 632) only in a 14-point strip along the
    // logo's lower edge, where the logo test comes first.
    p.push_back(hitZone("fire.png", 24, 32));
    // PopUp_Bg.png, 1640 x 2100. Title logo area: scale 0.3 by 0.12 at (382, 758) gives
    // 492 x 252, x 136..628, y 632..884: the whole resting logo (480 x 210 at (381, 739):
    // x 141..621, y 634..844). Taps are only taken at rest: during its 1.2 s tap pulse the
    // area is disarmed, so the pulse may outgrow it.
    p.push_back(hitZone("PopUp_Bg.png", 1640, 2100));
    // Icon-Small-50.png, 56 x 56: at scale 1 each invisible menu-bar button lies on the drawn disc
    // of its picture (about 42 across with its rim and shadow), at most 7 points past it. The Next
    // buttons use it at scale 1 too, over discs of 44; the dress-up back arrow's takes its picture's box.
    p.push_back(hitZone("Icon-Small-50.png", 56, 56));
    return p;
}

}  // namespace
}  // namespace frontend

int main(int argc, char** argv) {
    using namespace frontend;
    std::string out, preview;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--preview") == 0 && i + 1 < argc) preview = argv[++i];
        else out = argv[i];
    }
    if (out.empty() && preview.empty()) {
        std::fprintf(stderr, "usage: assetgen-frontend OUT_DIR [--preview DIR]\n");
        return 2;
    }
    assetgen::Output written(out, out.empty(), "assetgen-frontend");
    std::map<std::string, std::unique_ptr<assetgen::Canvas>> made;
    for (const Picture& pic : pictures()) {
        auto canvas = std::make_unique<assetgen::Canvas>(pic.w, pic.h);
        assetgen::paintPicture(*canvas, pic);
        if (cairo_status(canvas->cr()) != CAIRO_STATUS_SUCCESS) {
            written.fail(pic.name + ": " + cairo_status_to_string(cairo_status(canvas->cr())));
            continue;
        }
        written.save(*canvas, pic.name);
        made[pic.name] = std::move(canvas);
    }
    int failures = written.failures();
    if (!preview.empty()) failures += writePreviews(preview, made);
    return failures == 0 ? 0 : 1;
}
