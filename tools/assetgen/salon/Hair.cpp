// Hair strand pictures: one soft lock per picture, root at the bottom, in greys so the strand's
// tint decides the hair colour (white shows the tint itself). Each lock is shaded pixel by pixel
// along its own length and across it (no outline), so many overlapping locks blend into one
// mass of hair, and a lock squashed shorter by a cut keeps reading as a lock, a wave or a curl.
#include "salon/Character.h"
#include "salon/Layout.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace salon {
namespace {

using layout::kStrandH;
using layout::kStrandW;

// The lock runs from just below the root (5 % / 4 % up) to near the top edge.
constexpr double kBottom = 0.012 * kStrandH;
constexpr double kTop = kStrandH - 2;
constexpr double kLen = kTop - kBottom;

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double smooth(double a, double b, double v) {
    const double t = clamp01((v - a) / (b - a));
    return t * t * (3 - 2 * t);
}

struct Lock {
    std::function<double(double)> x;      // centre line at s (0 at the bottom, 1 at the tip)
    std::function<double(double)> half;   // half width at s
    // Brightness at s and u (-1 left edge .. 1 right edge), before the common shading.
    std::function<double(double, double, double)> tone;  // (s, u, slope)
};

// Rounded at the root; full width to tipFrom, then a soft point (no spike: the taper eases in).
double roundedHalf(double s, double half, double tipFrom = 0.55) {
    double f = 1;
    if (s > tipFrom) {
        const double t = (s - tipFrom) / (1 - tipFrom);
        f = std::pow(std::max(0.0, 1 - t * t), 0.9);
    }
    if (s < 0.04) f *= std::sqrt(std::max(0.0, 1 - std::pow((0.04 - s) / 0.04, 2)));
    return half * f * (1 - 0.12 * s);
}

// The shading every lock shares: round across (light from the upper left), darker at the root
// where it lies under other locks, a sheen band a third of the way along, fine hairs.
double sharedTone(double s, double u, double phase) {
    const double uc = std::clamp(u + 0.28, -1.0, 1.0);
    double b = 0.58 + 0.42 * std::sqrt(std::max(0.0, 1 - uc * uc));
    b *= 0.70 + 0.30 * smooth(0.0, 0.28, s);
    b *= 1 - 0.10 * smooth(0.6, 1.0, s);
    b += 0.16 * std::exp(-std::pow((s - 0.32) / 0.07, 2)) * (1 - std::abs(u));
    b *= 1 - 0.07 * (0.5 + 0.5 * std::sin(u * 7.5 * M_PI + phase + s * 3));
    return b;
}

void paintPixels(cairo_t* cr, const Lock& lock) {
    cairo_surface_t* surf = cairo_get_target(cr);
    cairo_surface_flush(surf);
    unsigned char* data = cairo_image_surface_get_data(surf);
    const int stride = cairo_image_surface_get_stride(surf);
    const int w = cairo_image_surface_get_width(surf), h = cairo_image_surface_get_height(surf);
    for (int py = 0; py < h; ++py) {
        const double y = h - py - 0.5;  // y up
        const double s = (y - kBottom) / kLen;
        if (s < 0 || s > 1) continue;
        const double ds = 0.5 / kLen;
        const double slope = (lock.x(std::min(1.0, s + ds)) - lock.x(std::max(0.0, s - ds))) / (2 * ds * kLen);
        const double cosn = 1 / std::sqrt(1 + slope * slope);
        const double xc = lock.x(s), half = lock.half(s);
        if (half <= 0.05) continue;
        uint32_t* row = reinterpret_cast<uint32_t*>(data + py * stride);
        for (int px = 0; px < w; ++px) {
            const double d = (px + 0.5 - xc) * cosn;
            // a soft edge about a pixel and a half wide, never a line
            // the tip thins out into the locks beneath, so tips at different lengths blend
            const double a = clamp01((half - std::abs(d)) / 1.6 + 0.5) * smooth(0.0, 0.05, s) *
                             (1 - 0.4 * smooth(0.72, 1.0, s));
            if (a <= 0) continue;
            const double u = std::clamp(d / half, -1.0, 1.0);
            const double b = clamp01(lock.tone(s, u, slope));
            const uint32_t A = uint32_t(std::lround(a * 255)), V = uint32_t(std::lround(b * a * 255));
            row[px] = (A << 24) | (V << 16) | (V << 8) | V;
        }
    }
    cairo_surface_mark_dirty(surf);
}

void straight(cairo_t* cr, int frame) {
    const double bend = frame == 1 ? 2 : -3;
    paintPixels(cr, {[=](double s) { return kStrandW / 2.0 + bend * std::sin(M_PI * s); },
                     [](double s) { return roundedHalf(s, 23); },
                     [=](double s, double u, double) { return sharedTone(s, u, frame * 1.3); }});
}

// A soft wave: one and a half bends whose sway grows from the root; the side of each bend that
// faces the light is brighter, so the wave still reads when a cut squashes it.
void softCurl(cairo_t* cr, int frame) {
    const double phase = frame == 1 ? 0 : M_PI * 0.6;
    const double amp = 8;
    paintPixels(cr, {[=](double s) {
                         return kStrandW / 2.0 + amp * smooth(0.0, 0.35, s) * std::sin(2 * M_PI * 1.5 * s + phase);
                     },
                     [](double s) { return roundedHalf(s, 20.5, 0.6); },
                     [=](double s, double u, double slope) {
                         return sharedTone(s, u, frame * 0.7) * (1 + 0.5 * std::clamp(slope, -0.4, 0.4));
                     }});
}

// A ringlet: a stack of round coils along the lock, each shaded like a ball (light upper left,
// dark in the crease under it), slanting across the lock as a spiral does; the outline swells with
// each coil, so the lock still reads as curls when a cut squashes it.
void curl(cairo_t* cr, int frame) {
    const double turns = 3.2, phase = frame == 1 ? 0 : 0.5;
    auto coil = [=](double s, double u) {
        const double f = turns * s + 0.28 * u + phase;
        return f - std::floor(f);
    };
    paintPixels(cr, {[=](double s) { return kStrandW / 2.0 + 3 * std::sin(2 * M_PI * (turns * s + phase)); },
                     [=](double s) {
                         const double f = coil(s, 0);
                         return roundedHalf(s, 23, 0.78) * (0.74 + 0.26 * std::pow(std::sin(M_PI * f), 0.6));
                     },
                     [=](double s, double u, double) {
                         const double f = coil(s, u);
                         const double round = std::pow(std::sin(M_PI * f), 0.55);
                         const double uc = std::clamp(u + 0.3, -1.0, 1.0);
                         double b = (0.42 + 0.50 * round) * (0.78 + 0.22 * std::sqrt(std::max(0.0, 1 - uc * uc)));
                         b += 0.26 * std::exp(-(std::pow((f - 0.36) / 0.13, 2) + std::pow((u + 0.3) / 0.45, 2)));
                         b *= 0.72 + 0.28 * smooth(0.0, 0.2, s);
                         return b;
                     }});
}

Picture strand(const std::string& name, void (*f)(cairo_t*, int), int frame) {
    return {name, kStrandW, kStrandH, [=](cairo_t* cr) { f(cr, frame); }};
}

}  // namespace

std::vector<Picture> hairPictures() {
    std::vector<Picture> v;
    for (int f : {1, 2}) {
        const std::string k = std::to_string(f);
        v.push_back(strand("Straight_Hair_" + k + ".png", straight, f));
        v.push_back(strand("Curl_Hair_" + k + ".png", curl, f));
        v.push_back(strand("Soft_Curl_Hair_" + k + ".png", softCurl, f));
    }
    return v;
}

}  // namespace salon
