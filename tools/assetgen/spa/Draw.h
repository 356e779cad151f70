#pragma once
// Drawing helpers of the spa pictures. Every picture is drawn in canvas coordinates (768 x 1024,
// y up) around the place the scene puts it, so layers line up without per-picture offsets.
#include "common/Canvas.h"
#include "common/Style.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace spa {

using assetgen::Rgba;

struct Pt {
    double x, y;
};

// Where the scene puts a sprite: the anchor point, the anchor as fractions, the scale.
struct Place {
    Pt at{0, 0};
    double ax = 0.5, ay = 0.5;
    double sx = 1, sy = 1;
};

// A w x h picture whose user space is canvas space: drawing at canvas point p lands on the pixel
// that shows p once the scene places the sprite at `place`.
class Piece {
public:
    Piece(int w, int h, Place place);
    cairo_t* cr() const { return canvas_.cr(); }
    const assetgen::Canvas& canvas() const { return canvas_; }
    int width() const { return canvas_.width(); }
    int height() const { return canvas_.height(); }

private:
    assetgen::Canvas canvas_;
};

// Writes pictures into the resources folder and remembers what it wrote.
class Output {
public:
    explicit Output(std::string dir, bool dryRun) : dir_(std::move(dir)), dry_(dryRun) {}
    void save(const Piece& p, const std::string& name);
    const std::vector<std::string>& names() const { return names_; }
    int failures() const { return failures_; }
    void fail(const std::string& why);

private:
    std::string dir_;
    bool dry_;
    std::vector<std::string> names_;
    int failures_ = 0;
};

// Fixed-seed random numbers, so every run writes the same bytes.
class Rng {
public:
    explicit Rng(uint32_t seed) : s_(seed ? seed : 1) {}
    double next() {  // [0, 1)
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

Rgba mix(const Rgba& a, const Rgba& b, double t);
Rgba withAlpha(const Rgba& c, double a);
Rgba lighter(const Rgba& c, double t);  // towards white
Rgba darker(const Rgba& c, double t);   // towards the outline colour

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);
void capsule(cairo_t* cr, Pt a, Pt b, double r);  // a rounded bar from a to b
void linear(cairo_t* cr, Pt a, Pt b, std::initializer_list<Stop> stops);
void radial(cairo_t* cr, Pt c, double r, std::initializer_list<Stop> stops, Pt focus = {-1e9, 0});
// Fills the current path with the current source, then outlines it; the path is consumed.
void fillOutline(cairo_t* cr, double width = assetgen::style::kOutlineWidth,
                 const Rgba& outline = assetgen::style::kOutline);
// A curved stroke whose width goes w0 -> wm -> w1 along a quadratic curve p0 -> c -> p1.
void taper(cairo_t* cr, Pt p0, Pt c, Pt p1, double w0, double wm, double w1);
// A glossy white highlight ellipse.
void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.7);
// A little four-pointed sparkle.
void sparkle(cairo_t* cr, double cx, double cy, double r, const Rgba& c);

}  // namespace spa
