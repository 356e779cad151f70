/*
 * Lays the finished pictures out as scenes and writes them as PNG files for checking by eye. The
 * node functions return lists of placed pictures for the title, activity select and menu bar
 * scenes, and compose turns such a list into one image. writePreviews runs them all in different
 * states, adds a sheet of the smaller pictures and returns the number of images that failed. The
 * positions are typed in here, so they must be changed together with the layout they imitate.
 */
#include "frontend/Preview.h"

#include "common/Preview.h"
#include "frontend/Paint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sys/stat.h>
#include <vector>

namespace frontend {
namespace {

using Pics = std::map<std::string, std::unique_ptr<assetgen::Canvas>>;

// Filled by position in the lists below, so the order of the fields matters; a new one belongs at
// the end, with a default.
struct Node {
    std::string pic;
    double x, y;            // canvas position (y up)
    double sx = 1, sy = 1;
    // Anchor as a fraction of the picture, with y counted from the bottom: an 84-high picture at y
    // 229 with ay 0.1 has its top at 229 + 0.9 * 84 = 304.6.
    double ax = 0.5, ay = 0.5;
    double rot = 0;         // degrees, clockwise
    int z = 0;
    bool zone = false;      // a hit zone: drawn as its box only
    double opacity = 1;
};

// Returns 0 on success and 1 on failure, so that callers can add the results up.
int compose(const std::string& path, const Pics& pics, const std::vector<Node>& nodes, bool showZones) {
    assetgen::Composer c("");
    for (const auto& [name, canvas] : pics) c.use(name, canvas->surface());
    c.background = {0.3, 0.3, 0.3};
    std::vector<assetgen::Sprite> sprites;
    for (const Node& n : nodes) {
        if (n.zone && !showZones) continue;
        assetgen::Sprite s;
        s.file = n.pic;
        s.at = {n.x, n.y};
        s.sx = n.sx, s.sy = n.sy, s.ax = n.ax, s.ay = n.ay, s.rot = n.rot, s.z = n.z;
        s.zone = n.zone;
        s.opacity = n.opacity;
        sprites.push_back(s);
    }
    return c.write(sprites, path) ? 0 : 1;
}

// The eye layer's position must equal the centre it was painted for, (588, 313), or the eyes would
// not line up with the background.
std::vector<Node> titleNodes(bool closed, double soundScaleY) {
    return {
        {"BG-I-Pad.png", 384, 512},
        {closed ? "char_eye_ani_2.png" : "char_eye_ani_1.png", 588, 313, 1, 1, 0.5, 0.5, 0, 2},
        {"fire.png", 231, 486, 10, 10, 0.5, 0.5, 0, -12, true},
        {"velvet-parlor.png", 381, 739, 1, 1, 0.5, 0.5, 0, 1},
        {"play.png", 230, 450, 1, 1, 0.5, 0.5, 0, 1},
        {"PopUp_Bg.png", 382, 758, 0.3, 0.12, 0.5, 0.5, 0, -50, true},
        {"dumy1.png", 342, 300, 1.2, 1.2, 0.6, 0.85, 0, -100, true},
        {"sound-on.png", 334, 229, 1, soundScaleY, 0.5, 0.1, 0, 2},
    };
}

// Level_2 travels only 0.7 of the distance: at slide 0.35 it is 245 off its resting place and the
// other tiles 350. tapRot turns Level_3 alone.
std::vector<Node> levelNodes(double slide, double tapRot) {
    // slide 0 = at rest, 1 = at the start of the entrance (1000 to the right)
    return {
        {"level_I-pad.png", 384, 512},
        {"Level_3.png", 565 + 1000 * slide, 659, 0.8, 0.8, 0.5, 0.5, tapRot, 20},
        {"Level_1.png", 200 + 1000 * slide, 290, 0.8, 0.8, 0.5, 0.5, 0, 0},
        {"Level_2.png", 200 + 1000 * slide * 0.7, 659, 0.8, 0.8, 0.5, 0.5, 0, 20},
        {"level_hairsalon.png", 565 + 1000 * slide, 290, 0.8, 0.8, 0.5, 0.5, 0, 20},
        {"level_Previous-Button.png", 107, 903, 1, 1, 0.5, 0.5, 0, 2},
    };
}

struct BarPlaces {
    double setX, setY, setScale;
    double menuX, menuY, soundX, soundY, shareX, shareY;
};

// The settings button has the highest z, 650 against 600, so that it lies over the other three
// when they are folded beneath it.
std::vector<Node> barNodes(const BarPlaces& b) {
    return {
        {"BG-I-Pad.png", 384, 512, 1, 1, 0.5, 0.5, 0, 0, false, 1.0},
        {"Menu-button.png", b.menuX, b.menuY, 1, 1, 0.5, 0.5, 0, 600},
        {"Sound-on-button.png", b.soundX, b.soundY, 1, 1, 0.5, 0.5, 0, 600},
        {"Share-button.png", b.shareX, b.shareY, 1, 1, 0.5, 0.5, 0, 600},
        {"Setting-button.png", b.setX, b.setY, b.setScale, b.setScale, 0.5, 0.5, 0, 650},
        {"Icon-Small-50.png", b.menuX, b.menuY, 1, 1, 0.5, 0.5, 0, 502, true},
        {"Icon-Small-50.png", b.soundX, b.soundY, 1, 1, 0.5, 0.5, 0, 499, true},
        {"Icon-Small-50.png", b.shareX, b.shareY, 1, 1, 0.5, 0.5, 0, 498, true},
    };
}

}  // namespace

int writePreviews(const std::string& dir, const Pics& pics) {
    // Creates only the last directory of the path, so its parent must exist. The result is not
    // used, which lets an existing directory pass.
    mkdir(dir.c_str(), 0755);
    int f = 0;
    f += compose(dir + "/splash.png", pics,
                 {{"splash_lumenfox_portarit.png", 384, 512}, {"play_portrait.png", 398, 177}}, false);
    f += compose(dir + "/title.png", pics, titleNodes(false, 1), false);
    f += compose(dir + "/title_blink.png", pics, titleNodes(true, 1), false);
    f += compose(dir + "/title_zones.png", pics, titleNodes(false, 1), true);
    f += compose(dir + "/level.png", pics, levelNodes(0, 0), false);
    f += compose(dir + "/level_entrance.png", pics, levelNodes(0.35, 0), false);
    f += compose(dir + "/level_tap.png", pics, levelNodes(0, -20), false);
    f += compose(dir + "/bar_salon_fanned.png", pics, barNodes({90, 950, 0.9, 180, 930, 90, 840, 90, 755}), true);
    f += compose(dir + "/bar_salon_folded.png", pics, barNodes({90, 950, 0.9, 90, 940, 90, 950, 90, 950}), false);
    f += compose(dir + "/bar_makeup_fanned.png", pics, barNodes({70, 960, 0.8, 70, 770, 245, 950, 160, 950}), true);
    // The settings button is 116 * 0.8 = 92.8 high and reaches down to 913.6, just past the folded
    // pictures, which end at 950 - 36 = 914.
    f += compose(dir + "/bar_makeup_folded.png", pics, barNodes({70, 960, 0.8, 70, 950, 70, 950, 70, 950}), false);
    f += compose(dir + "/bar_dressup_fanned.png", pics, barNodes({700, 960, 0.8, 615, 950, 528, 950, 435, 950}), true);
    // every single picture, to judge edges and transparency
    {
        assetgen::Composer c("");
        std::vector<std::string> small;
        for (const auto& [name, canvas] : pics) {
            // Leaves out the wide pictures, such as PopUp_Bg.png at 1640. Small hit zones still
            // get a place on the sheet.
            if (canvas->width() >= 768) continue;
            c.use(name, canvas->surface());
            small.push_back(name);
        }
        f += c.writeSheet(small, dir + "/sheet.png", 220, 5) ? 0 : 1;
    }
    return f;
}

}  // namespace frontend
