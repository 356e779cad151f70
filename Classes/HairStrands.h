#pragma once
// The rules every hair tool shares: the strand pictures, the point hit test, the full-width test, the
// drag-angle rule and the dryer's wave. Strands themselves are sprites owned by the salon's layer.
#include <memory>

#include "core/Action.h"
#include "core/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace hair {

constexpr int kFrontCount = 147;
constexpr int kBackCount = 83;
// The strand arrays are larger than the hairdo; the remembered rotations are not, so neither root list
// may grow beyond kRotationCapacity.
constexpr int kStrandCapacity = 500;
constexpr int kRotationCapacity = 300;
static_assert(kFrontCount <= kRotationCapacity && kBackCount <= kRotationCapacity);

constexpr engine::Color3B kStrandTint{236, 188, 147};
constexpr engine::Vec2 kFrontAnchor{0.5f, 0.05f};
constexpr engine::Vec2 kBackAnchor{0.5f, 0.04f};
constexpr int kFrontZ = 2;
constexpr int kBackZ = 0;

enum Style { kStraight = 1, kCurl = 2, kSoftCurl = 3 };

// The resting picture of a style code, and the second frame of its wave. Unknown codes read as straight.
const char* stylePicture(int style);
const char* waveFramePicture(int style);

// The touch point `p`, given in the strand's parent's coordinates, lies on the strand's unscaled picture
// once position, anchor, rotation and scale are undone: a cut strand is hit only on what is left of it.
bool hitsPoint(const engine::Sprite& strand, engine::Vec2 p);

// Only a trimmer stub (0.04) fails: the engine reports the uniform scale as the horizontal one.
bool isFullWidth(const engine::Node& strand, float uniformScale = 1.0f);

// Degrees clockwise from straight up of the drag from `began` to `p`.
float dragAngle(engine::Vec2 began, engine::Vec2 p);

// Turns a strand to point along the drag: rotation + (angle - remembered), then remembers the result.
void turnAlongDrag(engine::Node& strand, float& remembered, float angle);

// The dryer's forever repeated two-frame wave for a style, `u` in [0, 1] picking the frame delay.
std::unique_ptr<engine::RepeatForever> waveAction(int style, float u);
float waveFrameDelay(float u);

}  // namespace hair
