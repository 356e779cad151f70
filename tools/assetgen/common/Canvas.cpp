#include "common/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace assetgen {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

bool Canvas::save(const std::string& dir, const std::string& name) const {
    cairo_surface_flush(surface_);
    const std::string path = dir + "/" + name;
    const cairo_status_t st = cairo_surface_write_to_png(surface_, path.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        // Cairo reports the failure as a status code, so the path and reason are printed here and
        // callers need only the bool.
        std::fprintf(stderr, "assetgen: cannot write %s: %s\n", path.c_str(), cairo_status_to_string(st));
        return false;
    }
    return true;
}

bool Canvas::saveTrimmed(const std::string& dir, const std::string& name, int margin) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width_; ++x)
            if ((row[x] >> 24) >= kTrimAlpha) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    if (x1 < 0) return save(dir, name);  // nothing drawn: nothing to measure by
    const int left = std::max(0, x0 - margin), top = std::max(0, y0 - margin);
    const int right = std::min(width_ - 1, x1 + margin), bottom = std::min(height_ - 1, y1 + margin);
    if (left == 0 && top == 0 && right == width_ - 1 && bottom == height_ - 1) return save(dir, name);
    Canvas trimmed(right - left + 1, bottom - top + 1);
    cairo_set_source_surface(trimmed.cr(), surface_, -left, -top);
    cairo_set_operator(trimmed.cr(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(trimmed.cr());
    return trimmed.save(dir, name);
}

void setColor(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Caps the radius at half the shorter side: a 100 by 20 box asked for 30 gets 10.
    r = std::fmin(r, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

}  // namespace assetgen
