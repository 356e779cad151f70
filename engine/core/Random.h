#pragma once
// The engine's one random source: seeded once, so tests and the runner replay exactly.
#include <cstdint>

namespace engine {

void seedRandom(uint32_t seed);
uint32_t randomU32();        // uniform over all 32-bit values
int32_t randomInt();         // uniform over 0 .. 2^31 - 1
float random01();            // uniform in [0, 1)
float randomMinus1To1();     // uniform in [-1, 1)

}  // namespace engine
