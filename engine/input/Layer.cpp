#include "input/Layer.h"

#include "core/Director.h"
#include "input/TouchDispatcher.h"

namespace engine {

Layer::Layer() {
    TouchDispatcher::instance();  // installs the input source: a scene with layers always gets its touches
    setContentSize(Director::instance().winSize());
    setIgnoreAnchorForPosition(true);
}

Layer::~Layer() {
    TouchDispatcher& d = TouchDispatcher::instance();
    d.removeLayer(this);
    d.removeTargeted(this);
    d.removeKeypad(this);
}

void Layer::setTouchEnabled(bool on) {
    touchEnabled_ = on;
    syncRegistration();
}

void Layer::setTouchMode(TouchMode mode) {
    if (mode == touchMode_) return;
    // Unregister under the old mode before switching.
    const bool was = registered_;
    if (was) {
        unregisterWithTouchDispatcher();
        registered_ = false;
    }
    touchMode_ = mode;
    syncRegistration();
}

void Layer::setTouchPriority(int priority) {
    if (priority == touchPriority_) return;
    touchPriority_ = priority;
    refreshTouchRegistration();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallows == swallows_) return;
    swallows_ = swallows;
    refreshTouchRegistration();
}

void Layer::refreshTouchRegistration() {
    if (!registered_) return;
    unregisterWithTouchDispatcher();
    registerWithTouchDispatcher();
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher& d = TouchDispatcher::instance();
    if (touchMode_ == TouchMode::AllAtOnce) d.addLayer(this);
    else d.addTargeted(this, touchPriority_, swallows_);
}

void Layer::unregisterWithTouchDispatcher() {
    TouchDispatcher& d = TouchDispatcher::instance();
    d.removeLayer(this);
    d.removeTargeted(this);
}

void Layer::syncRegistration() { syncRegistration(isRunning()); }

void Layer::syncRegistration(bool running) {
    const bool want = touchEnabled_ && running;
    if (want == registered_) return;
    registered_ = want;
    if (want) registerWithTouchDispatcher();
    else unregisterWithTouchDispatcher();
}

void Layer::setKeypadEnabled(bool on) {
    keypadEnabled_ = on;
    syncKeypad();
}

void Layer::syncKeypad() { syncKeypad(isRunning()); }

void Layer::syncKeypad(bool running) {
    const bool want = keypadEnabled_ && running;
    if (want == keypadRegistered_) return;
    keypadRegistered_ = want;
    if (want) TouchDispatcher::instance().addKeypad(this);
    else TouchDispatcher::instance().removeKeypad(this);
}

void Layer::onEnter() {
    // Before the children, so that a layer is signed up while what it holds enters.
    syncRegistration(true);
    syncKeypad(true);
    Node::onEnter();
}

void Layer::onExit() {
    Node::onExit();
    syncRegistration(false);
    syncKeypad(false);
}

void Layer::dumpExtra(Json& node) const {
    node.set("touch_enabled", touchEnabled_);
    node.set("keypad_enabled", keypadEnabled_);
}

}  // namespace engine
