#pragma once
// The character's irises in the makeup studio and the dress-up wardrobe: an idle glance on a repeating
// timer, and eyes that follow the finger while a touch that did not begin on a panel is down. The
// behaviour is shared; each scene brings its own row of numbers (`eyeLayout`).
#include <functional>
#include <string>

#include "core/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

enum class EyeScene { Makeup, DressUp };

// One row of the irises' table. Offsets in points of the design canvas, times in seconds.
struct EyeLayout {
    float follow;                    // share of the way from rest to the finger
    engine::Vec2 glanceOffset[4];    // points, by the random draw r = 0..3
    float glancePulse[4];            // factor the irises pulse to during that glance
    float glanceInterval;            // seconds: the glance timer from setup
    float restartInterval;           // seconds: the glance timer again after a touch ends
    float pulseTime;                 // seconds: the scale-to of a glance
    float lookTime;                  // seconds: its move-by, out and back each
    float holdTime;                  // seconds: its wait between
    float returnTime;                // seconds: back to rest after a touch
};

const EyeLayout& eyeLayout(EyeScene scene);

class EyeGlance {
public:
    // The glance timer runs on `owner` under `timerName` (the scene's `randomEyeFun`), calling `timer`.
    EyeGlance(engine::Node& owner, const EyeLayout& layout, std::string timerName, std::function<void(float)> timer);

    // The irises and their rest positions, recorded once they stand where they rest.
    void setEyes(engine::Sprite* left, engine::Sprite* right, engine::Vec2 restLeft, engine::Vec2 restRight);

    // The irises slide in with the face for `seconds`: until then a touch leaves them on their slide, and a
    // finger still down when the slide ends is followed from there on.
    void arriveWith(float seconds);

    // Starts the repeating glance timer.
    void startGlance();
    // One glance of both irises, picked by a random draw; relative, so it works wherever the irises are.
    void glance();

    // A touch began at `p` (design coordinates); `onPanel` when it began on one of the scene's panels,
    // which the eyes then ignore until the touch ends.
    void touchBegan(engine::Vec2 p, bool onPanel);
    void touchMoved(engine::Vec2 p);
    void touchEnded();

    // Where the follow puts an iris resting at `rest` for a finger at `p`.
    engine::Vec2 followPlace(engine::Vec2 rest, engine::Vec2 p) const;

    bool touchOnPanel() const { return touchOnPanel_; }
    float eyeFollow() const { return eyeFollow_; }
    engine::Vec2 eyeRestLeft() const { return eyeRestLeft_; }
    engine::Vec2 eyeRestRight() const { return eyeRestRight_; }
    const EyeLayout& layout() const { return layout_; }

private:
    void follow(engine::Vec2 p);

    engine::Node& owner_;
    const EyeLayout& layout_;
    std::string timerName_;
    std::function<void(float)> timer_;
    engine::Sprite* eyeLeft_ = nullptr;
    engine::Sprite* eyeRight_ = nullptr;
    engine::Vec2 eyeRestLeft_, eyeRestRight_;
    float eyeFollow_;
    bool touchOnPanel_ = false;
    bool arriving_ = false;
    bool fingerDown_ = false;  // a touch off the panels is down, last seen at fingerAt_
    engine::Vec2 fingerAt_;
};
