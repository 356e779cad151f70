#pragma once
// One picture the program writes: its name, size in pixels and painter.
#include <cairo.h>

#include <functional>
#include <string>

namespace frontend {

inline constexpr double kCanvasW = 768, kCanvasH = 1024;

struct Picture {
    std::string name;
    int w, h;
    std::function<void(cairo_t*)> paint;
};

// Sets up cr so the painter draws in y-down canvas coordinates (x, 1024 - y) for a
// picture of w x h that the game places at canvas point (px, py) with anchor (ax, ay).
inline void placeOnCanvas(cairo_t* cr, int w, int h, double px, double py, double ax = 0.5, double ay = 0.5) {
    cairo_identity_matrix(cr);
    cairo_translate(cr, -(px - ax * w), -((kCanvasH - py) - (1 - ay) * h));
}

}  // namespace frontend
