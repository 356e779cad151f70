#pragma once
// Delivers the host's touches and back key at the start of each frame: first to targeted single-touch
// receivers by priority, then to the touch sets of enabled layers.
#include <vector>

#include "core/Director.h"
#include "core/Touch.h"

namespace engine {

class Layer;

// A targeted receiver claims a touch by answering true on began; it then gets that touch's moves and end.
class TouchReceiver {
public:
    virtual ~TouchReceiver();
    virtual bool onTouchBegan(Touch* touch) = 0;
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch* t) { onTouchEnded(t); }
};

class TouchDispatcher : public InputSource {
public:
    static TouchDispatcher& instance();

    void addLayer(Layer* layer);
    void removeLayer(Layer* layer);
    // A lower priority is asked first; equal priorities in order of registration.
    void addTargeted(TouchReceiver* r, int priority, bool swallows);
    void removeTargeted(TouchReceiver* r);

    // Host side: surface pixels, top-left origin.
    void queueTouchBegan(int id, Vec2 surfacePx);
    void queueTouchMoved(int id, Vec2 surfacePx);
    void queueTouchEnded(int id, Vec2 surfacePx);
    void queueTouchCancelled(int id, Vec2 surfacePx);
    void queueBackKey();

    void deliverPending() override;
    void sceneChanged() override;
    void reset();
};

}  // namespace engine
