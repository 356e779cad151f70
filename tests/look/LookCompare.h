#pragma once
// How a picture is judged against its reference: both at a quarter of the screenshot's width and height,
// a reduced pixel differs when a channel is off by more than the tolerance, and only a small share may.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "render/ImageIO.h"

namespace look {

constexpr int kReduce = 4;                 // references are a quarter of the screenshot's width and height
constexpr int kChannelTolerance = 24;      // a reduced pixel differs when a channel is off by more
constexpr double kDifferingShare = 0.002;  // share of the reduced pixels that may differ

struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    uint8_t* at(int x, int y) { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
};

inline bool load(const std::filesystem::path& p, Image& img) { return engine::loadPng(p.string(), img.rgba, img.w, img.h); }
inline bool save(const std::filesystem::path& p, const Image& img) {
    return engine::savePng(p.string(), img.rgba.data(), img.w, img.h);
}

inline Image blank(int w, int h, uint8_t v) {
    Image out{w, h, {}};
    out.rgba.assign(static_cast<size_t>(w) * h * 4, v);
    return out;
}

// The mean of each kReduce x kReduce block: edges a pixel off, or drawn a little differently by another
// build, even out.
inline Image reduce(const Image& in) {
    Image out = blank(in.w / kReduce, in.h / kReduce, 0);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < kReduce; ++dy)
                    for (int dx = 0; dx < kReduce; ++dx) sum += in.at(x * kReduce + dx, y * kReduce + dy)[c];
                out.at(x, y)[c] = static_cast<uint8_t>((sum + kReduce * kReduce / 2) / (kReduce * kReduce));
            }
    return out;
}

inline int worstChannel(const uint8_t* a, const uint8_t* b) {
    int d = 0;
    for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(a[c] - b[c]));
    return d;
}

// Reference, screenshot and their difference side by side; beyond the tolerance in red.
inline Image differenceImage(const Image& ref, const Image& shot) {
    Image out = blank(ref.w * 3, ref.h, 255);
    for (int y = 0; y < ref.h; ++y)
        for (int x = 0; x < ref.w; ++x) {
            std::copy_n(ref.at(x, y), 4, out.at(x, y));
            std::copy_n(shot.at(x, y), 4, out.at(x + ref.w, y));
            const int d = worstChannel(ref.at(x, y), shot.at(x, y));
            uint8_t* o = out.at(x + 2 * ref.w, y);
            const uint8_t grey = static_cast<uint8_t>(255 - std::min(255, d * 4));
            o[0] = d > kChannelTolerance ? 255 : grey;
            o[1] = d > kChannelTolerance ? 0 : grey;
            o[2] = d > kChannelTolerance ? 0 : grey;
            o[3] = 255;
        }
    return out;
}

// Why two reduced pictures do not match, or "" when they do.
inline std::string mismatch(const Image& ref, const Image& shot) {
    if (ref.w != shot.w || ref.h != shot.h)
        return "the reference is " + std::to_string(ref.w) + "x" + std::to_string(ref.h) + ", the screenshot reduced " +
               std::to_string(shot.w) + "x" + std::to_string(shot.h);
    size_t differing = 0;
    int worst = 0;
    for (int y = 0; y < ref.h; ++y)
        for (int x = 0; x < ref.w; ++x) {
            const int d = worstChannel(ref.at(x, y), shot.at(x, y));
            worst = std::max(worst, d);
            if (d > kChannelTolerance) ++differing;
        }
    const size_t allowed = static_cast<size_t>(kDifferingShare * ref.w * ref.h);
    if (differing <= allowed) return {};
    return std::to_string(differing) + " of " + std::to_string(ref.w * ref.h) + " pixels differ (at most " +
           std::to_string(allowed) + " may; worst channel off by " + std::to_string(worst) + ")";
}

}  // namespace look
