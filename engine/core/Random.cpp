/*
 * The helpers share one generator, so an extra call to any of them shifts every later result.
 */
#include "core/Random.h"

#include <random>

namespace engine {

static std::mt19937& source() {
    static std::mt19937 gen(1);
    return gen;
}

void seedRandom(uint32_t seed) { source().seed(seed); }
uint32_t randomU32() { return static_cast<uint32_t>(source()()); }
int32_t randomInt() { return static_cast<int32_t>(randomU32() >> 1); }
// 24 bits fit a float exactly: the largest result is 16777215/16777216, below 1.
float random01() { return static_cast<float>(randomU32() >> 8) * (1.0f / 16777216.0f); }
float randomMinus1To1() { return random01() * 2.0f - 1.0f; }

}  // namespace engine
