#pragma once
// One-shot particle bursts: an item tap's sparkle, the spa's celebrations and removal puffs, the salon's hint
// sparkle. A burst emits for its file's duration (a file that never ends by itself, for kEndlessBurstEmit;
// one that emits nothing, not at all) and goes by the engine's auto-remove once its last particle has
// faded, so bursts never pile up in a scene however long a child plays.
#include <string>

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

inline constexpr float kEndlessBurstEmit = 1.0f;  // seconds

// A burst of `file` added to `parent` at z. `last`, when given, is set to the burst and cleared when it goes
// (unless a later burst took its place).
engine::ParticleSystem* addOneShotBurst(engine::Node& parent, const std::string& file, int z,
                                        engine::ParticleSystem** last = nullptr);
