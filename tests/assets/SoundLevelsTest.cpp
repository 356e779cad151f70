// The committed sounds as the player hears them, decoded by the game's own decoder: voice lines at one
// loudness with no clipping and no long silences, spoken at a girl's pitch with lively intonation; effects
// within a few loudness units of each other; loops that run on through their seam.
#include "audio/Pitch.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = fs::path(VP_TEST_DATA).parent_path();
constexpr int kRate = 44100;

// The audio generator's manifest, by its "# section" headings.
std::map<std::string, std::vector<std::string>> audioSections() {
    std::map<std::string, std::vector<std::string>> out;
    std::ifstream in(kRoot / "tools" / "assetgen" / "audio" / "files.txt");
    std::string section;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        if (line[0] == '#') section = line.substr(line.find_first_not_of("# "));
        else out[section].push_back(line);
    }
    return out;
}

double db(double meanSquare) { return 10 * std::log10(meanSquare + 1e-12); }

double meanSquare(const std::vector<float>& x, size_t from, size_t n) {
    double sum = 0;
    for (size_t i = 0; i < n; ++i) sum += double(x[from + i]) * x[from + i];
    return n ? sum / n : 0;
}

struct Biquad {
    double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// Integrated loudness (LUFS) of a mono signal: K-weighting, 400 ms blocks every 100 ms, the absolute and
// the relative gate, as loudness meters measure it.
double loudness(const std::vector<float>& x) {
    const double pi = 3.14159265358979323846;
    double K = std::tan(pi * 1681.974450955533 / kRate), Q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + K / Q + K * K;
    Biquad shelf{(vh + vb * K / Q + K * K) / a0, 2 * (K * K - vh) / a0, (vh - vb * K / Q + K * K) / a0,
                 2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0};
    K = std::tan(pi * 38.13547087602444 / kRate), Q = 0.5003270373238773;
    a0 = 1 + K / Q + K * K;
    Biquad high{1, -2, 1, 2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0};
    std::vector<float> k(x.size());
    for (size_t i = 0; i < x.size(); ++i) k[i] = static_cast<float>(high(shelf(x[i])));
    const size_t block = kRate * 4 / 10, hop = kRate / 10;
    std::vector<double> z;
    for (size_t s = 0; s + block <= k.size(); s += hop) z.push_back(meanSquare(k, s, block));
    if (z.empty()) z.push_back(meanSquare(k, 0, k.size()));
    auto lufs = [](double m) { return -0.691 + db(m); };
    auto gated = [&](double gate) {
        double sum = 0;
        size_t n = 0;
        for (double v : z)
            if (lufs(v) > gate) sum += v, ++n;
        return n ? sum / n : 0.0;
    };
    return lufs(gated(std::max(-70.0, lufs(gated(-70.0)) - 10)));
}

// The quietest and the loudest of a set of sounds; each is checked for clipping on the way.
struct Spread {
    double lo = 0, hi = -100;
    std::string quietest, loudest;
    void add(const std::string& name, const std::vector<float>& x) {
        const double l = loudness(x);
        if (l < lo) lo = l, quietest = name;
        if (l > hi) hi = l, loudest = name;
        float peak = 0;
        for (float v : x) peak = std::max(peak, std::fabs(v));
        EXPECT_LT(peak, 0.99f) << name << " clips";
    }
    std::string what() const {
        return loudest + " at " + std::to_string(hi) + " LUFS, " + quietest + " at " + std::to_string(lo);
    }
};

class SoundLevels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_F32SYS, 1, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    static std::vector<float> decode(const std::string& name) {
        Mix_Chunk* c = Mix_LoadWAV((kRoot / "Resources" / name).string().c_str());
        if (!c) return {};
        const float* f = reinterpret_cast<const float*>(c->abuf);
        std::vector<float> x(f, f + c->alen / sizeof(float));
        Mix_FreeChunk(c);
        return x;
    }
};

TEST_F(SoundLevels, VoiceLinesShareOneLoudnessWithoutClippingOrLongSilences) {
    const auto voices = audioSections()["voice lines"];
    ASSERT_GE(voices.size(), 40u);
    Spread spread;
    for (const auto& name : voices) {
        const auto x = decode(name);
        ASSERT_FALSE(x.empty()) << name;
        spread.add(name, x);
        // Sound starts and stops within 150 ms of either end (-48 dBFS counts as silence).
        const auto audible = [](float v) { return std::fabs(v) > 0.004f; };
        const size_t first = std::find_if(x.begin(), x.end(), audible) - x.begin();
        const size_t last = x.rend() - std::find_if(x.rbegin(), x.rend(), audible);
        EXPECT_LT(first, kRate * 150 / 1000) << name << " starts late";
        EXPECT_LT(x.size() - last, kRate * 150 / 1000u) << name << " ends in silence";
    }
    EXPECT_LE(spread.hi - spread.lo, 1.0) << spread.what();
}

// A young girl speaks around 250-300 Hz with a wide, lively melody; a grown woman's monotone sits near 200 Hz
// within 3 or 4 semitones.
TEST_F(SoundLevels, VoiceLinesSpeakAtAGirlsPitchWithLivelyIntonation) {
    const auto voices = audioSections()["voice lines"];
    ASSERT_GE(voices.size(), 40u);
    for (const auto& name : voices) {
        const auto x = decode(name);
        ASSERT_FALSE(x.empty()) << name;
        const audio::Pitch p = audio::measurePitch(x.data(), x.size(), kRate);
        EXPECT_GT(p.voiced, 15u) << name << ": hardly any voiced sound";
        EXPECT_GE(p.median, 250.0) << name;
        EXPECT_GE(p.range, 6.0) << name;
    }
}

// A click-like tool sound (the scissors) is heard as well as a steady hiss (the spray), and none clips.
TEST_F(SoundLevels, EffectsShareOneLoudnessWithoutClipping) {
    auto sections = audioSections();
    std::vector<std::string> effects = sections["effects"];
    effects.insert(effects.end(), sections["looping effects"].begin(), sections["looping effects"].end());
    ASSERT_GE(effects.size(), 20u);
    Spread spread;
    for (const auto& name : effects) {
        const auto x = decode(name);
        ASSERT_FALSE(x.empty()) << name;
        spread.add(name, x);
    }
    EXPECT_LE(spread.hi - spread.lo, 6.0) << spread.what();
}

TEST_F(SoundLevels, LoopsRunOnThroughTheirSeam) {
    auto sections = audioSections();
    std::vector<std::string> loops = sections["music (loops)"];
    loops.insert(loops.end(), sections["looping effects"].begin(), sections["looping effects"].end());
    ASSERT_GE(loops.size(), 10u);
    for (const auto& name : loops) {
        SCOPED_TRACE(name);
        const auto x = decode(name);
        ASSERT_GT(x.size(), size_t(kRate / 2));
        const size_t n = x.size();
        // Phase: the step from the last sample to the first is an ordinary one for this sound.
        std::vector<float> steps(n - 1);
        for (size_t i = 0; i + 1 < n; ++i) steps[i] = std::fabs(x[i + 1] - x[i]);
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        EXPECT_LE(std::fabs(x[0] - x[n - 1]), steps[steps.size() * 999 / 1000]) << "a click at the seam";
        // Level: what comes before the seam is as loud as what follows it (near silence counts as equal).
        const size_t h = std::min<size_t>(kRate / 10, n / 16);
        const double before = std::max(-40.0, db(meanSquare(x, n - h, h)));
        const double after = std::max(-40.0, db(meanSquare(x, 0, h)));
        if (n < size_t(10 * kRate)) {
            EXPECT_LE(std::fabs(before - after), 3.0) << before << " dB to " << after;
        }
        // Music: neither end fades; each 100 ms of the first and last half second keeps up with the track.
        if (n >= size_t(10 * kRate)) {
            std::vector<double> windows;
            for (size_t s = 0; s + h <= n; s += h) windows.push_back(db(meanSquare(x, s, h)));
            std::vector<double> sorted = windows;
            std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
            const double floor = sorted[sorted.size() / 2] - 6.0;
            for (size_t k = 0; k < 5; ++k) {
                EXPECT_GE(windows[k], floor) << "quiet start, window " << k;
                EXPECT_GE(windows[windows.size() - 1 - k], floor) << "fades out, window " << k << " from the end";
            }
        }
    }
}

}  // namespace
