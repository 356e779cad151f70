#include "FollowedFinger.h"

#include "input/TouchDispatcher.h"

using namespace engine;

const Touch* FollowedFinger::began(const std::vector<Touch*>& touches) {
    // A finger whose end was dropped (during a scene transition) is followed no longer.
    if (id_ != kNone && !TouchDispatcher::instance().activeTouch(id_)) id_ = kNone;
    if (touches.empty() || id_ != kNone) return nullptr;
    id_ = touches.front()->id;
    return touches.front();
}

const Touch* FollowedFinger::moved(const std::vector<Touch*>& touches) const {
    if (id_ == kNone) return nullptr;
    for (const Touch* t : touches)
        if (t->id == id_) return t;
    return nullptr;
}

const Touch* FollowedFinger::ended(const std::vector<Touch*>& touches) {
    const Touch* t = moved(touches);
    if (t) id_ = kNone;
    return t;
}
