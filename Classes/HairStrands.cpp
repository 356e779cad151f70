/*
 * Holds the arithmetic and picture choices that the hair tools apply to one strand at a time.
 * Nothing is kept between calls: the strand, the point and the remembered rotation come from the
 * caller. A drag tool takes one angle from dragAngle and hands it to turnAlongDrag for each strand
 * that hitsPoint accepts.
 */
#include "HairStrands.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/Node.h"
#include "render/Sprite.h"

namespace hair {

const char* stylePicture(int style) {
    switch (style) {
        case kCurl: return "Curl_Hair_1.png";
        case kSoftCurl: return "Soft_Curl_Hair_1.png";
        default: return "Straight_Hair_1.png";
    }
}

const char* waveFramePicture(int style) {
    switch (style) {
        case kCurl: return "Curl_Hair_2.png";
        case kSoftCurl: return "Soft_Curl_Hair_2.png";
        default: return "Straight_Hair_2.png";
    }
}

bool hitsPoint(const engine::Sprite& strand, engine::Vec2 p) {
    // Written out rather than through the node's inverse transform: every accepted move of a tool runs
    // this for all 230 strands.
    const float sx = strand.scaleX(), sy = strand.scaleY();
    // A zero scale cannot be undone and would divide by zero below, so such a strand is never hit.
    if (sx == 0 || sy == 0) return false;
    const engine::Size size = strand.contentSize();
    const float rad = strand.rotation() * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const float dx = p.x - strand.positionX(), dy = p.y - strand.positionY();
    // Undo the clockwise turn, then the scale, then the anchor.
    const float ux = dx * c - dy * s, uy = dx * s + dy * c;
    const engine::Vec2 anchor = strand.anchorPoint();
    // Upright, with scale y 0.5, anchor y 0.05 and a picture 100 high, a point 20 above the root
    // gives 20 / 0.5 + 5 = 45, a hit.
    const float lx = ux / sx + anchor.x * size.width, ly = uy / sy + anchor.y * size.height;
    return lx >= 0 && lx <= size.width && ly >= 0 && ly <= size.height;
}

bool isFullWidth(const engine::Node& strand, float uniformScale) { return strand.scale() > 0.05f * uniformScale; }

float dragAngle(engine::Vec2 began, engine::Vec2 p) {
    return std::atan2(p.x - began.x, p.y - began.y) * 57.29578f;
}

void turnAlongDrag(engine::Node& strand, float& remembered, float angle) {
    // If the remembered value equals the shown rotation, the strand lands exactly on the angle;
    // 180 shown, 0 remembered and 90 asked give 270.
    strand.setRotation(strand.rotation() + (angle - remembered));
    remembered = strand.rotation();
}

float waveFrameDelay(float u) { return 0.05f + 0.15f * u; }

std::unique_ptr<engine::RepeatForever> waveAction(int style, float u) {
    std::vector<std::string> frames{stylePicture(style), waveFramePicture(style)};
    return engine::RepeatForever::create(engine::Animate::create(std::move(frames), waveFrameDelay(u), false));
}

}  // namespace hair
