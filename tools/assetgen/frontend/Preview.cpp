#include "frontend/Preview.h"

#include "frontend/Paint.h"
#include "frontend/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sys/stat.h>
#include <vector>

namespace frontend {
namespace {

using Pics = std::map<std::string, std::unique_ptr<assetgen::Canvas>>;

struct Node {
    std::string pic;
    double x, y;            // canvas position (y up)
    double sx = 1, sy = 1;
    double ax = 0.5, ay = 0.5;
    double rot = 0;         // degrees, clockwise
    int z = 0;
    bool zone = false;      // a hit zone: drawn as its box only
    double opacity = 1;
};

struct Box { double x0, y0, x1, y1; };  // y-down

Box boxOf(const Node& n, const assetgen::Canvas& c) {
    const double w = c.width(), h = c.height();
    const double a = n.rot * M_PI / 180;
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (double u : {0.0, 1.0})
        for (double v : {0.0, 1.0}) {
            const double lx = (u - n.ax) * w * n.sx, ly = (v - (1 - n.ay)) * h * n.sy;  // y-down local
            const double X = n.x + lx * std::cos(a) - ly * std::sin(a);
            const double Y = (kCanvasH - n.y) + lx * std::sin(a) + ly * std::cos(a);
            x0 = std::min(x0, X), x1 = std::max(x1, X), y0 = std::min(y0, Y), y1 = std::max(y1, Y);
        }
    return {x0, y0, x1, y1};
}

int compose(const std::string& path, const Pics& pics, std::vector<Node> nodes, bool showZones) {
    std::stable_sort(nodes.begin(), nodes.end(), [](const Node& a, const Node& b) { return a.z < b.z; });
    assetgen::Canvas out{int(kCanvasW), int(kCanvasH)};
    cairo_t* cr = out.cr();
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    cairo_paint(cr);
    for (const Node& n : nodes) {
        auto it = pics.find(n.pic);
        if (it == pics.end()) {
            std::fprintf(stderr, "preview: no picture %s\n", n.pic.c_str());
            continue;
        }
        if (n.zone) continue;
        const assetgen::Canvas& c = *it->second;
        cairo_save(cr);
        cairo_translate(cr, n.x, kCanvasH - n.y);
        cairo_rotate(cr, n.rot * M_PI / 180);
        cairo_scale(cr, n.sx, n.sy);
        cairo_set_source_surface(cr, c.surface(), -n.ax * c.width(), -(1 - n.ay) * c.height());
        cairo_paint_with_alpha(cr, n.opacity);
        cairo_restore(cr);
    }
    if (showZones) {
        const Rgba colours[] = {rgb(255, 0, 0), rgb(0, 160, 255), rgb(0, 200, 0), rgb(255, 140, 0)};
        int i = 0;
        for (const Node& n : nodes) {
            if (!n.zone) continue;
            const Box b = boxOf(n, *pics.at(n.pic));
            cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
            set(cr, withAlpha(colours[i % 4], 0.18));
            cairo_fill_preserve(cr);
            set(cr, colours[i % 4]);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            ++i;
        }
    }
    return out.save(path.substr(0, path.rfind('/')), path.substr(path.rfind('/') + 1)) ? 0 : 1;
}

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
    f += compose(dir + "/bar_makeup_folded.png", pics, barNodes({70, 960, 0.8, 70, 950, 70, 950, 70, 950}), false);
    f += compose(dir + "/bar_dressup_fanned.png", pics, barNodes({700, 960, 0.8, 615, 950, 528, 950, 435, 950}), true);
    // every single picture on a checker, to judge edges and transparency
    {
        int n = 0;
        const int cell = 220;
        assetgen::Canvas sheet(cell * 5, cell * 4);
        cairo_t* cr = sheet.cr();
        for (int y = 0; y < sheet.height(); y += 16)
            for (int x = 0; x < sheet.width(); x += 16) {
                cairo_rectangle(cr, x, y, 16, 16);
                const bool dark = ((x / 16) + (y / 16)) % 2;
                cairo_set_source_rgb(cr, dark ? 0.8 : 0.95, dark ? 0.8 : 0.95, dark ? 0.8 : 0.95);
                cairo_fill(cr);
            }
        for (const auto& [name, c] : pics) {
            if (c->width() >= 768 || c->width() > 1000) continue;
            const double s = std::min(1.0, (cell - 10.0) / std::max(c->width(), c->height()));
            const int cx = (n % 5) * cell + cell / 2, cy = (n / 5) * cell + cell / 2;
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, s, s);
            cairo_set_source_surface(cr, c->surface(), -c->width() / 2.0, -c->height() / 2.0);
            cairo_paint(cr);
            cairo_restore(cr);
            ++n;
        }
        f += sheet.save(dir, "sheet.png") ? 0 : 1;
    }
    return f;
}

}  // namespace frontend
