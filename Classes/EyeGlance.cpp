#include "EyeGlance.h"

#include <utility>

#include "core/Action.h"
#include "core/Node.h"
#include "core/Random.h"
#include "render/Sprite.h"

using namespace engine;

namespace {

// Rows: makeup studio, dress-up wardrobe.
const EyeLayout kLayouts[] = {
    {.follow = 0.015f,
     .glanceOffset = {{-6, 0}, {6, 0}, {0, -6}, {0, 6}},
     .glancePulse = {1.05f, 1.05f, 1.02f, 1.02f},
     .glanceInterval = 4,
     .restartInterval = 4,
     .pulseTime = 0.1f,
     .lookTime = 0.5f,
     .holdTime = 0.8f,
     .returnTime = 0.2f},
    {.follow = 0.005f,
     .glanceOffset = {{-2, 0}, {2, 0}, {0, -2}, {0, 2}},
     .glancePulse = {1.05f, 1.05f, 1.05f, 1.05f},
     .glanceInterval = 4,
     .restartInterval = 5,
     .pulseTime = 0.1f,
     .lookTime = 0.5f,
     .holdTime = 0.8f,
     .returnTime = 0.2f},
};

}  // namespace

const EyeLayout& eyeLayout(EyeScene scene) { return kLayouts[static_cast<int>(scene)]; }

EyeGlance::EyeGlance(Node& owner, const EyeLayout& layout, std::string timerName, std::function<void(float)> timer)
    : owner_(owner), layout_(layout), timerName_(std::move(timerName)), timer_(std::move(timer)),
      eyeFollow_(layout.follow) {}

void EyeGlance::setEyes(Sprite* left, Sprite* right, Vec2 restLeft, Vec2 restRight) {
    eyeLeft_ = left;
    eyeRight_ = right;
    eyeRestLeft_ = restLeft;
    eyeRestRight_ = restRight;
}

void EyeGlance::arriveWith(float seconds) {
    arriving_ = true;
    owner_.scheduleOnce("eyesArrived", [this](float) {
        arriving_ = false;
        if (!fingerDown_) return;
        for (Sprite* eye : {eyeLeft_, eyeRight_})
            if (eye) eye->stopAllActions();
        follow(fingerAt_);
    }, seconds);
}

void EyeGlance::startGlance() { owner_.schedule(timerName_, timer_, layout_.glanceInterval); }

// Ends where it began, since the second move undoes the first. It takes 0.1 + 0.5 + 0.8 + 0.5 +
// 0.1 = 2 s, well inside the timer's interval of 4 s or more, so glances do not overlap.
void EyeGlance::glance() {
    const uint32_t r = randomU32() & 3u;
    const Vec2 d = layout_.glanceOffset[r];
    const float k = layout_.glancePulse[r];
    for (Sprite* eye : {eyeLeft_, eyeRight_}) {
        if (!eye) continue;
        eye->runAction(Sequence::create(ScaleTo::create(layout_.pulseTime, k), MoveBy::create(layout_.lookTime, d),
                                        DelayTime::create(layout_.holdTime),
                                        MoveBy::create(layout_.lookTime, Vec2{-d.x, -d.y}),
                                        ScaleTo::create(layout_.pulseTime, 1)));
    }
}

// With the makeup share of 0.015, a finger 200 to the right of the rest place shifts the iris by
// 3.
Vec2 EyeGlance::followPlace(Vec2 rest, Vec2 p) const { return rest + (p - rest) * eyeFollow_; }

void EyeGlance::follow(Vec2 p) {
    if (eyeLeft_) eyeLeft_->setPosition(followPlace(eyeRestLeft_, p));
    if (eyeRight_) eyeRight_->setPosition(followPlace(eyeRestRight_, p));
}

void EyeGlance::touchBegan(Vec2 p, bool onPanel) {
    if (onPanel) touchOnPanel_ = true;
    if (touchOnPanel_) return;
    owner_.unschedule(timerName_);
    fingerDown_ = true;
    fingerAt_ = p;
    if (arriving_) return;
    // A glance under way would keep moving the irises from under the finger: the finger takes over.
    for (Sprite* eye : {eyeLeft_, eyeRight_}) {
        if (!eye) continue;
        eye->stopAllActions();
        eye->setScale(1);
    }
    follow(p);
}

void EyeGlance::touchMoved(Vec2 p) {
    if (touchOnPanel_) return;
    fingerAt_ = p;
    if (!arriving_) follow(p);
}

void EyeGlance::touchEnded() {
    if (touchOnPanel_) {
        touchOnPanel_ = false;
        return;
    }
    // A pending timer keeps its remaining time when scheduled again: unschedule first to restart it.
    owner_.unschedule(timerName_);
    owner_.schedule(timerName_, timer_, layout_.restartInterval);
    fingerDown_ = false;
    if (arriving_) return;  // their slide ends where they rest
    const std::pair<Sprite*, Vec2> eyes[] = {{eyeLeft_, eyeRestLeft_}, {eyeRight_, eyeRestRight_}};
    for (const auto& [eye, rest] : eyes) {
        if (!eye) continue;
        eye->stopAllActions();
        eye->runAction(MoveTo::create(layout_.returnTime, rest));
    }
}
