#pragma once
// One finger at a time for an activity's own touches: the finger that went down first is followed from its
// touch-down to its end, and other fingers put down meanwhile neither pick, steer nor put back anything.
#include <vector>

#include "core/Touch.h"

class FollowedFinger {
public:
    // The touch that is followed from now on, or null when a finger is followed already.
    const engine::Touch* began(const std::vector<engine::Touch*>& touches);
    // The followed touch among these, or null.
    const engine::Touch* moved(const std::vector<engine::Touch*>& touches) const;
    // The followed touch among these, which is followed no longer; or null.
    const engine::Touch* ended(const std::vector<engine::Touch*>& touches);
    bool following() const { return id_ != kNone; }

private:
    static constexpr int kNone = -1;
    int id_ = kNone;
};
