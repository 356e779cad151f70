#pragma once
// Small cairo helpers shared by the generator programs.
#include <cairo.h>
#include <string>

namespace assetgen {

struct Rgba { double r, g, b, a = 1.0; };

// An ARGB surface with its context; saved as PNG on demand.
// Pixels at least this opaque count as drawn when a picture is trimmed.
inline constexpr unsigned kTrimAlpha = 8;

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Writes dir/name; returns false (and prints why) on failure.
    bool save(const std::string& dir, const std::string& name) const;
    // The same cut to what is drawn and `margin` pixels around it. The sprite is anchored at the picture's
    // centre, so a drawing that was off centre moves onto its sprite's place by half its offset.
    bool saveTrimmed(const std::string& dir, const std::string& name, int margin) const;

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

void setColor(cairo_t* cr, const Rgba& c);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

}  // namespace assetgen
