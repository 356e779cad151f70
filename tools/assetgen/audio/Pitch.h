#pragma once
// The pitch of a spoken line, as the voice tuning and the sound test both measure it: YIN over 30 ms
// frames every 5 ms, voiced frames only (loud enough and clearly periodic).
#include <cstddef>

namespace audio {

struct Pitch {
    double median = 0;   // Hz, over the voiced frames
    double range = 0;    // semitones from the 10th to the 90th percentile: the line's intonation
    size_t voiced = 0;   // frames that carried a pitch
};

Pitch measurePitch(const float* samples, size_t n, int rate);

}  // namespace audio
