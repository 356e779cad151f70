// assetgen-icon: the program's icon at the desktop's icon sizes, app-icon-N.png, N x N: the girl of the
// title screen, her face and bow, on a rounded pink tile. Her outlines are a few pixels wide at any size, so
// the small sizes are drawn at 256 and reduced, keeping her proportions.
//   assetgen-icon OUT_DIR
#include "common/Canvas.h"
#include "common/Girl.h"
#include "common/Output.h"
#include "common/Paint.h"

#include <cstdio>
#include <string>

namespace {

using namespace assetgen;

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
constexpr int kDrawnAtLeast = 256;

void paintIcon(cairo_t* cr, int n) {
    const double s = n;
    // The tile fills the picture less a small margin, as the desktop's icon guidelines ask.
    const double m = s / 32, r = s * 0.2;
    roundedRect(cr, m, m, s - 2 * m, s - 2 * m, r);
    fillLinear(cr, {0, m}, rgb(255, 214, 232), {0, s - m}, rgb(238, 120, 176));
    roundedRect(cr, m, m, s - 2 * m, s - 2 * m, r);
    cairo_clip(cr);
    // Her face from the crown of her hair to below the chin, a little below the middle.
    const girl::Pose pose{{s * 0.52, s * 0.5}, s / 610};
    girl::drawBust(cr, pose, girl::Eyes::Open);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen-icon OUT_DIR\n");
        return 2;
    }
    Output written(argv[1], false, "assetgen-icon");
    for (int n : kSizes) {
        const int drawn = n < kDrawnAtLeast ? kDrawnAtLeast : n;
        Canvas big(drawn, drawn);
        paintPicture(big, {"", drawn, drawn, [drawn](cairo_t* cr) { paintIcon(cr, drawn); }});
        Canvas canvas(n, n);
        cairo_t* cr = canvas.cr();
        cairo_scale(cr, double(n) / drawn, double(n) / drawn);
        cairo_set_source_surface(cr, big.surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        written.save(canvas, numbered("app-icon-%d.png", n));
    }
    return written.failures() == 0 ? 0 : 1;
}
