#pragma once
// Drawing helpers of the studio pictures. Every picture is drawn in canvas coordinates
// (768 x 1024, y up) around the place its scene puts it, so layers line up by construction.
#include "common/Canvas.h"
#include "common/Style.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace studio {

using assetgen::Rgba;

struct Pt {
    double x, y;
};

// Where a scene puts a sprite: anchor point, anchor fractions, scale.
struct Place {
    Pt at{0, 0};
    double ax = 0.5, ay = 0.5;
    double sx = 1, sy = 1;
};

// A w x h picture whose user space is canvas space once the sprite sits at `place`.
class Piece {
public:
    Piece(int w, int h, Place place);
    cairo_t* cr() const { return canvas_.cr(); }
    const assetgen::Canvas& canvas() const { return canvas_; }

private:
    assetgen::Canvas canvas_;
};

// Writes pictures and remembers their names (the manifest is checked against them).
class Output {
public:
    Output(std::string dir, bool dryRun) : dir_(std::move(dir)), dry_(dryRun) {}
    void save(const Piece& p, const std::string& name);
    const std::vector<std::string>& names() const { return names_; }
    int failures() const { return failures_; }

private:
    std::string dir_;
    bool dry_;
    std::vector<std::string> names_;
    int failures_ = 0;
};

std::string numbered(const char* pattern, int n);  // "%d" expanded

// The face frame: facial items are drawn relative to the midpoint between the irises, in units of
// the makeup close-up. Each scene maps the frame onto its own face.
struct Frame {
    Pt origin;
    double sx, sy;
    double line;  // outline widths are multiplied by this, so the small face keeps visible lines
};
inline constexpr Frame kMakeupFace{{400, 637.5}, 1, 1, 1};
inline constexpr Frame kDressFace{{369, 871}, 42.0 / 194.0, 0.201, 2.2};
void enterFrame(cairo_t* cr, const Frame& f);  // cairo_save + transform; pair with cairo_restore
extern double gLine;                            // current line multiplier
extern double gBoost;                           // extra line multiplier for shrunk copies (thumbnails)
double lw(double w);

// Small deterministic random source: every run writes the same bytes.
class Rng {
public:
    explicit Rng(uint32_t seed) : s_(seed ? seed : 1) {}
    double next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return (s_ & 0xffffff) / double(0x1000000);
    }
    double range(double a, double b) { return a + (b - a) * next(); }

private:
    uint32_t s_;
};

struct Stop {
    double at;
    Rgba c;
};

Rgba rgb(int r, int g, int b, double a = 1);
Rgba mix(const Rgba& a, const Rgba& b, double t);
Rgba withAlpha(const Rgba& c, double a);
Rgba lighter(const Rgba& c, double t);
Rgba darker(const Rgba& c, double t);

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);
void capsule(cairo_t* cr, Pt a, Pt b, double r);
void heartPath(cairo_t* cr, double cx, double cy, double r);       // point down
void starPath(cairo_t* cr, double cx, double cy, double r, int n = 5, double inner = 0.45);
void petals(cairo_t* cr, double cx, double cy, double r, int n, double width, double turn);
void linear(cairo_t* cr, Pt a, Pt b, std::initializer_list<Stop> stops);
void radial(cairo_t* cr, Pt c, double r, std::initializer_list<Stop> stops);
void fillOutline(cairo_t* cr, double width = assetgen::style::kOutlineWidth,
                 const Rgba& outline = assetgen::style::kOutline);
void fillSoft(cairo_t* cr, const Rgba& fill, double width = assetgen::style::kOutlineWidth);  // fill + darker edge
void taper(cairo_t* cr, Pt p0, Pt c, Pt p1, double w0, double wm, double w1);
void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.7);
void sparkle(cairo_t* cr, double cx, double cy, double r, const Rgba& c);
void glitter(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry, int n, double r, const Rgba& c);

}  // namespace studio
