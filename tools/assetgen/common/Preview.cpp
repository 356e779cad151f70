/*
 * Composes scenes from pictures on a 768 x 1024 canvas and writes them, or a contact sheet of the
 * pictures, as image files. A sprite list goes through render to draw, which fetches surfaces from
 * image, paints the sprites by depth and then lays the hit zones on top. The composer keeps what
 * it loads or tints in a cache shared by its drawing and size queries. Pictures handed over with
 * use take precedence over files and stay the caller's property.
 */
#include "common/Preview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace assetgen {

// Works on premultiplied pixels in native word order and leaves alpha alone. Tints from 0 to 255
// can't raise a channel above its alpha, so the pixels stay valid. The division rounds down: 200
// with tint 128 becomes 100.
void tintSurface(cairo_surface_t* s, int r, int g, int b) {
    // Pending cairo drawing must reach the memory before it is read directly, and mark_dirty
    // afterwards tells cairo that the pixels changed.
    cairo_surface_flush(s);
    unsigned char* d = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(d + y * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            const uint32_t pr = ((p >> 16) & 255) * r / 255, pg = ((p >> 8) & 255) * g / 255,
                           pb = (p & 255) * b / 255;
            row[x] = (a << 24) | (pr << 16) | (pg << 8) | pb;
        }
    }
    cairo_surface_mark_dirty(s);
}

// Destroys the cached surfaces, including tinted copies. Those in given_ belong to the caller, and
// null entries stand for misses.
Composer::~Composer() {
    for (auto& [k, s] : cache_)
        if (s) cairo_surface_destroy(s);
}

void Composer::use(const std::string& file, cairo_surface_t* s) { given_[file] = s; }

// The returned surface stays owned by the composer or by whoever called use, so callers must not
// destroy it. An untinted given picture is returned directly; other requests go through the cache.
cairo_surface_t* Composer::image(const std::string& file, const int* tint) {
    const bool tinted = tint && (tint[0] != 255 || tint[1] != 255 || tint[2] != 255);
    if (!tinted) {
        if (auto g = given_.find(file); g != given_.end()) return g->second;
    }
    const std::string key = tinted ? file + "|" + std::to_string(tint[0]) + "," + std::to_string(tint[1]) + "," +
                                         std::to_string(tint[2])
                                   : file;
    // A cached nullptr counts as found too, so a missing file is not opened again by this
    // composer.
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    cairo_surface_t* s = nullptr;
    if (auto g = given_.find(file); g != given_.end()) {
        // a private copy, so tinting leaves the given picture alone
        const int w = cairo_image_surface_get_width(g->second), h = cairo_image_surface_get_height(g->second);
        s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_surface(cr, g->second, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
    } else if (!res_.empty()) {
        s = cairo_image_surface_create_from_png((res_ + "/" + file).c_str());
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            s = nullptr;
        }
    }
    static std::set<std::string> told;  // once per run, though previews make many composers
    if (!s && told.insert(file).second) std::fprintf(stderr, "preview: no picture %s\n", file.c_str());
    if (s && tinted) tintSurface(s, tint[0], tint[1], tint[2]);
    return cache_[key] = s;
}

double Composer::width(const std::string& file) {
    cairo_surface_t* s = image(file);
    return s ? cairo_image_surface_get_width(s) : 0;
}

double Composer::height(const std::string& file) {
    cairo_surface_t* s = image(file);
    return s ? cairo_image_surface_get_height(s) : 0;
}

void Composer::draw(cairo_t* cr, const std::vector<Sprite>& sprites) {
    std::vector<const Sprite*> order;
    for (const Sprite& s : sprites) order.push_back(&s);
    // Pointers are sorted so the caller's list keeps its order, and the stable sort lets list
    // order decide between equal depths.
    std::stable_sort(order.begin(), order.end(), [](const Sprite* a, const Sprite* b) { return a->z < b->z; });
    setColor(cr, background);
    cairo_paint(cr);
    for (const Sprite* s : order) {
        if (s->zone) continue;
        cairo_surface_t* img = image(s->file, s->tint);
        if (!img) continue;
        const double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        cairo_save(cr);
        cairo_translate(cr, s->at.x, 1024 - s->at.y);
        cairo_rotate(cr, s->rot * M_PI / 180);
        cairo_scale(cr, s->sx, s->sy);
        // The origin now lies on the anchor, so the picture is shifted back by its anchor
        // fractions. ay is measured from the bottom while cairo counts down: ay = 0 gives an
        // offset of -h and puts the bottom edge on the point.
        cairo_set_source_surface(cr, img, -s->ax * w, -(1 - s->ay) * h);
        cairo_paint_with_alpha(cr, s->opacity);
        cairo_restore(cr);
    }
    const Rgba colours[] = {rgb(255, 0, 0), rgb(0, 160, 255), rgb(0, 200, 0), rgb(255, 140, 0)};
    int n = 0;
    for (const Sprite* s : order) {
        if (!s->zone) continue;
        double w = width(s->file), h = height(s->file);
        // Zero width means the picture is missing, so a square of the fallback size stands in; a
        // fallback of 0 skips the zone.
        if (w == 0) w = h = missingZoneSize;
        if (w == 0) continue;
        const double a = s->rot * M_PI / 180;
        // Starts inverted so that the first corner sets all four limits. A 100 x 50 zone turned by
        // 90 degrees ends up with a box 50 wide and 100 high.
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (double u : {0.0, 1.0})
            for (double v : {0.0, 1.0}) {
                const double lx = (u - s->ax) * w * s->sx, ly = (v - (1 - s->ay)) * h * s->sy;  // y down
                const double X = s->at.x + lx * std::cos(a) - ly * std::sin(a);
                const double Y = (1024 - s->at.y) + lx * std::sin(a) + ly * std::cos(a);
                x0 = std::min(x0, X), x1 = std::max(x1, X), y0 = std::min(y0, Y), y1 = std::max(y1, Y);
            }
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        setColor(cr, withAlpha(colours[n % 4], 0.18));
        cairo_fill_preserve(cr);
        setColor(cr, colours[n % 4]);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        ++n;
    }
}

std::unique_ptr<Canvas> Composer::render(const std::vector<Sprite>& sprites) {
    auto out = std::make_unique<Canvas>(768, 1024);
    draw(out->cr(), sprites);
    return out;
}

bool Composer::write(const std::vector<Sprite>& sprites, const std::string& path) {
    return saveTo(*render(sprites), path);
}

bool Composer::writeSheet(const std::vector<std::string>& files, const std::string& path, int cell, int cols,
                          double maxScale) {
    // Rounds up, so 5 files in 4 columns take 2 rows, and an empty list still gives one. cols must
    // be positive.
    const int rows = std::max<int>(1, (int(files.size()) + cols - 1) / cols);
    Canvas sheet(cell * cols, cell * rows);
    cairo_t* cr = sheet.cr();
    for (int y = 0; y < sheet.height(); y += 16)
        for (int x = 0; x < sheet.width(); x += 16) {
            cairo_rectangle(cr, x, y, 16, 16);
            const double v = ((x / 16) + (y / 16)) % 2 ? 0.8 : 0.95;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_fill(cr);
        }
    for (size_t i = 0; i < files.size(); ++i) {
        cairo_surface_t* img = image(files[i]);
        if (!img) continue;
        const double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        // Leaves 5 pixels free at both ends of the longer side: in a 200 pixel cell a 380 x 100
        // picture is scaled by 190 / 380 = 0.5.
        const double k = std::min(maxScale, (cell - 10.0) / std::max(w, h));
        cairo_save(cr);
        cairo_translate(cr, (i % cols) * cell + cell / 2.0, (i / cols) * cell + cell / 2.0);
        cairo_scale(cr, k, k);
        cairo_set_source_surface(cr, img, -w / 2, -h / 2);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    return saveTo(sheet, path);
}

// The returned reference allows further fields to be set, but it holds just until the next add,
// which may move the vector's storage.
Sprite& Scene::add(const std::string& file, double x, double y, double z, double sx, double sy, double rot) {
    Sprite s;
    s.file = file;
    s.at = {x, y};
    s.z = z;
    s.sx = sx;
    s.sy = sy < 0 ? sx : sy;
    s.rot = rot;
    sprites_.push_back(s);
    return sprites_.back();
}

// A path without a slash is written to the current directory.
bool saveTo(const Canvas& c, const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return c.save(".", path);
    return c.save(path.substr(0, slash), path.substr(slash + 1));
}

}  // namespace assetgen
