// Placeholder until the full dispatcher lands: records nothing, delivers nothing.
#include "input/TouchDispatcher.h"

namespace engine {

TouchReceiver::~TouchReceiver() = default;

TouchDispatcher& TouchDispatcher::instance() {
    static TouchDispatcher d;
    return d;
}
void TouchDispatcher::addLayer(Layer*) {}
void TouchDispatcher::removeLayer(Layer*) {}
void TouchDispatcher::addTargeted(TouchReceiver*, int, bool) {}
void TouchDispatcher::removeTargeted(TouchReceiver*) {}
void TouchDispatcher::queueTouchBegan(int, Vec2) {}
void TouchDispatcher::queueTouchMoved(int, Vec2) {}
void TouchDispatcher::queueTouchEnded(int, Vec2) {}
void TouchDispatcher::queueTouchCancelled(int, Vec2) {}
void TouchDispatcher::queueBackKey() {}
void TouchDispatcher::deliverPending() {}
void TouchDispatcher::sceneChanged() {}
void TouchDispatcher::reset() {}

}  // namespace engine
