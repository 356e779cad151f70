#pragma once
// Sample buffers, a little synthesis toolkit and the hand-off to the external encoders.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace audio {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr int kFrame = 1152;  // samples per MP3 frame (MPEG-1 layer III)

// Float samples in -1..1, interleaved when stereo.
struct Buffer {
    int rate = 44100;
    int channels = 1;
    std::vector<float> data;

    Buffer() = default;
    Buffer(int r, int ch, size_t frames) : rate(r), channels(ch), data(frames * ch, 0.0f) {}
    size_t frames() const { return data.size() / channels; }
    float& at(size_t frame, int ch = 0) { return data[frame * channels + ch]; }
    float at(size_t frame, int ch = 0) const { return data[frame * channels + ch]; }
};

// Deterministic noise so regenerating gives byte-identical files.
class Rng {
public:
    explicit Rng(uint32_t seed) : s_(seed ? seed : 1) {}
    uint32_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    double uniform() { return next() / 4294967296.0; }          // 0..1
    double signedUnit() { return uniform() * 2.0 - 1.0; }        // -1..1
    double range(double a, double b) { return a + (b - a) * uniform(); }

private:
    uint32_t s_;
};

// State-variable filter: one object per signal path.
class Svf {
public:
    void set(double rate, double cutoff, double q) {
        f_ = 2.0 * std::sin(kPi * std::fmin(cutoff, rate * 0.24) / rate);
        damp_ = 1.0 / q;
    }
    // Returns low-pass; band and high are kept for the caller.
    double process(double x) {
        low_ += f_ * band_;
        high = x - low_ - damp_ * band_;
        band_ += f_ * high;
        band = band_;
        return low_;
    }
    double band = 0, high = 0;

private:
    double f_ = 0.1, damp_ = 1.0, low_ = 0, band_ = 0;
};

// Envelopes and small helpers.
inline double clamp01(double x) { return x < 0 ? 0 : (x > 1 ? 1 : x); }
inline double attackDecay(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}
// Smooth bump that is 0 at t=0 and t=len, 1 in the middle stretch.
inline double window(double t, double len, double edge) {
    if (t <= 0 || t >= len) return 0;
    const double a = clamp01(t / edge), b = clamp01((len - t) / edge);
    return std::sin(a * kPi / 2) * std::sin(a * kPi / 2) * std::sin(b * kPi / 2) * std::sin(b * kPi / 2);
}
inline double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
// Rounds a frequency to a whole number of cycles in `seconds`, so a loop of that length has no phase jump.
inline double loopHz(double hz, double seconds) { return std::fmax(1.0, std::round(hz * seconds)) / seconds; }
// Frame count near `seconds` that is a whole number of MP3 frames.
inline size_t frameAligned(double seconds, int rate) {
    const double n = std::round(seconds * rate / kFrame);
    return static_cast<size_t>(std::fmax(1.0, n)) * kFrame;
}

// Blends the `fade` frames after the end (kept in the buffer as run-out) back over the start, then drops them:
// the waveform then runs on from its last sample into its first one.
void closeLoop(Buffer& b, size_t loopFrames);
void normalize(Buffer& b, double peak);
// Turns a closed loop so its first sample falls where the sound is steadiest (the level just before equals
// the level just after), as early in the loop as that allows: the repeat is then not heard as a new start.
void placeSeam(Buffer& b);
// Integrated loudness in LUFS (K-weighted, gated, as broadcast loudness meters measure it).
double integratedLoudness(const Buffer& b);
void padToFrames(Buffer& b);
// Gain that dips smoothly under every sample that would pass the ceiling: 3 ms down before it, 60 ms back up.
void limitPeaks(Buffer& b, double ceiling);
// Brings b to `lufs` integrated loudness with its peaks limited to `ceiling`.
void levelTo(Buffer& b, double lufs, double ceiling);

bool writeWav(const Buffer& b, const std::string& path);
bool readWav(const std::string& path, Buffer& out);

// Runs a program with arguments (no shell); stdoutPath, if given, receives its output.
bool run(const std::vector<std::string>& argv, const std::string& stdoutPath = "");

// Encodes through lame; kbps is the constant bit rate.
bool encodeMp3(const Buffer& b, const std::string& tmpDir, const std::string& outPath, int kbps);
// What a player hears from an MP3, through lame's decoder.
bool decodeMp3(const std::string& path, const std::string& tmpDir, Buffer& out);

}  // namespace audio
