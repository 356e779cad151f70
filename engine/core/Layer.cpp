#include "core/Layer.h"

#include "core/Director.h"
#include "input/TouchDispatcher.h"

namespace engine {

Layer::Layer() {
    setContentSize(Director::instance().winSize());
    setIgnoreAnchorForPosition(true);
}

Layer::~Layer() { TouchDispatcher::instance().removeLayer(this); }

void Layer::setTouchEnabled(bool on) {
    touchEnabled_ = on;
    syncRegistration();
}

void Layer::syncRegistration() {
    const bool want = touchEnabled_ && isRunning();
    if (want == registered_) return;
    registered_ = want;
    if (want) TouchDispatcher::instance().addLayer(this);
    else TouchDispatcher::instance().removeLayer(this);
}

void Layer::onEnter() {
    Node::onEnter();
    syncRegistration();
}

void Layer::onExit() {
    Node::onExit();
    syncRegistration();
}

}  // namespace engine
