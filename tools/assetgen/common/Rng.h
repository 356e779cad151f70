#pragma once
// Fixed-seed random numbers (xorshift32), so every run writes the same bytes.
#include <cstdint>

namespace assetgen {

class Rng {
public:
    explicit Rng(uint32_t seed) : s_(seed ? seed : 1) {}
    double next() {  // [0, 1), 24 bits
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return (s_ & 0xffffff) / double(0x1000000);
    }
    double range(double a, double b) { return a + (b - a) * next(); }

private:
    uint32_t s_;
};

}  // namespace assetgen
