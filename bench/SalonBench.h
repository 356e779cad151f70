#pragma once
// What the salon benchmarks share: a fresh salon on the virtual clock, with nothing traced or heard.
#include <cmath>
#include <memory>

#include "HairSalon.h"
#include "core/Director.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Trace.h"
#include "media/AudioEngine.h"
#include "media/RecordingAudioBackend.h"
#include "render/Sprite.h"

namespace salon_bench {

inline void frames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::instance().mainLoop(1.0f / 60.0f);
}

inline HairSalon* openSalon() {
    engine::setLogEnabled(false);
    engine::Trace::instance().setRecording(false);
    engine::AudioEngine::instance().setBackend(std::make_unique<engine::RecordingAudioBackend>());
    engine::Director::instance().reset();
    engine::seedRandom(1);
    engine::Director::instance().replaceScene(HairSalon::scene());
    frames(1);
    return dynamic_cast<HairSalon*>(engine::Director::instance().runningScene()->childAt(0));
}

// The point at fraction t of a strand's drawn length, from its root.
inline engine::Vec2 along(const engine::Sprite* s, float t) {
    const float rad = s->rotation() * 3.14159265f / 180.0f;
    const float len = t * s->contentSize().height * s->scaleY();
    return {s->positionX() + len * std::sin(rad), s->positionY() + len * std::cos(rad)};
}

}  // namespace salon_bench
