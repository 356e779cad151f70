// The girl's voice lines: Festival speaks each sentence, we brighten it towards a child's voice, trim it,
// bring every line to one loudness and hand it to lame.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "audio/Audio.h"
#include "audio/Sound.h"

namespace audio {
namespace {

struct Line {
    const char* file;  // the name the game asks for, misspellings and all
    const char* said;  // what she says: the same sentence, spelled so the speech engine reads it right
};

const Line kLines[] = {
    // spa
    {"apply some soap.mp3", "Apply some soap."},
    {"apply the cream.mp3", "Apply the cream."},
    {"put on some mask.mp3", "Put on some mask."},
    {"wash it with the shower.mp3", "Wash it with the shower."},
    {"shower please.mp3", "Shower, please!"},
    {"i need some steam.mp3", "I need some steam."},
    {"remove all the marks.mp3", "Remove all the marks."},
    {"remove the unwanted hair.mp3", "Remove the unwanted hair."},
    {"it's gonna be refreshing.mp3", "It's gonna be refreshing!"},
    {"Need to get ready.mp3", "Need to get ready!"},
    {"wow it's so clean and nice now.mp3", "Wow! It's so clean and nice now!"},
    {"thank you for helping me.mp3", "Thank you for helping me!"},
    {"that's great.mp3", "That's great!"},
    {"very happy with your work.mp3", "Very happy with your work!"},
    // makeup requests
    {"can i do a nice hair style for me.mp3", "Can I do a nice hairstyle for me?"},
    {"i need to have a different eye color lence.mp3", "I need to have a different eye color lens."},
    {"darken my eye brows.mp3", "Darken my eyebrows."},
    {"i need to do some eye liner.mp3", "I need to do some eyeliner."},
    {"i wish to have a different eye shadow color.mp3", "I wish to have a different eye shadow color."},
    {"can i have a mascara please.mp3", "Can I have a mascara, please?"},
    {"i wish to do the make up.mp3", "I wish to do the makeup."},
    {"choose a nice lip stick shade for me.mp3", "Choose a nice lipstick shade for me."},
    {"need to have a pair of ear rings.mp3", "Need to have a pair of earrings."},
    {"put on some fresh flowers in my hair.mp3", "Put on some fresh flowers in my hair."},
    // makeup compliments
    {"wow that's suits me.mp3", "Wow! That suits me!"},
    {"wonderful.mp3", "Wonderful!"},
    {"what a color.mp3", "What a color!"},
    {"that so gorgeous.mp3", "That's so gorgeous!"},
    // dress-up requests
    {"i need to dress up for the party today.mp3", "I need to dress up for the party today!"},
    {"i wish to put some fresh flowers.mp3", "I wish to put some fresh flowers."},
    {"i wish to have a sparkling braslete.mp3", "I wish to have a sparkling bracelet."},
    {"i need a beautiful dress.mp3", "I need a beautiful dress."},
    {"can i have a pair of earrings.mp3", "Can I have a pair of earrings?"},
    {"i wish to have gleres please.mp3", "I wish to have glasses, please."},
    {"i wish to have a neckless.mp3", "I wish to have a necklace."},
    {"select a great hand bag.mp3", "Select a great handbag."},
    {"can i have matching shoes please.mp3", "Can I have matching shoes, please?"},
    // dress-up compliments
    {"that's wonderful.mp3", "That's wonderful!"},
    {"thanks for all the help.mp3", "Thanks for all the help!"},
    {"hey they are so cool.mp3", "Hey! They are so cool!"},
    {"wow i love them.mp3", "Wow! I love them!"},
    {"wow that's gorgeos.mp3", "Wow! That's gorgeous!"},
    {"you have a great choice.mp3", "You have a great choice!"},
    {"wow i just love them.mp3", "Wow! I just love them!"},
};

// Festival's HTS voice "slt" (a natural US English woman's voice), read a little faster and higher by
// resampling, which lifts pitch and formants together: a young girl rather than a grown woman.
constexpr double kBrighten = 1.15;
constexpr int kRate = 22050;
// Every line comes out at one loudness, loud enough over the music; a limiter keeps the few loud syllables
// under a ceiling that leaves the MP3 encoder room to overshoot.
constexpr double kLoudness = -16.0;  // LUFS
constexpr double kPeakCeiling = 0.84;
constexpr double kSilence = 0.004;  // about -48 dBFS

Buffer resample(const Buffer& in, double factor, int rate) {
    // Cubic interpolation at factor x the input's own rate, read out at `rate`.
    const double step = factor * in.rate / rate;
    const size_t n = in.frames() > 4 ? static_cast<size_t>((in.frames() - 4) / step) : 0;
    Buffer out(rate, 1, n);
    for (size_t i = 0; i < n; ++i) {
        const double x = i * step;
        const size_t k = static_cast<size_t>(x);
        const double t = x - k;
        const double y0 = in.at(k ? k - 1 : 0), y1 = in.at(k), y2 = in.at(k + 1), y3 = in.at(k + 2);
        out.at(i) = static_cast<float>(
            y1 + 0.5 * t * (y2 - y0 + t * (2 * y0 - 5 * y1 + 4 * y2 - y3 + t * (3 * (y1 - y2) + y3 - y0))));
    }
    return out;
}

Buffer speak(const std::string& text, const std::string& tmp, bool& ok) {
    const std::string txt = tmp + "/voice.txt", wav = tmp + "/voice.wav";
    if (FILE* f = std::fopen(txt.c_str(), "w")) {
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
    ok = run({"text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", txt, "-o", wav});
    Buffer in;
    if (!ok || !readWav(wav, in) || in.channels != 1) {
        ok = false;
        return {};
    }
    std::remove(wav.c_str());
    std::remove(txt.c_str());
    // Below the voice's lowest sound a high-pass takes out the synthesiser's rumble before the resample.
    Svf hp;
    hp.set(in.rate, 90, 0.7);
    for (size_t i = 0; i < in.frames(); ++i) {
        hp.process(in.at(i));
        in.at(i) = static_cast<float>(hp.high);
    }
    Buffer fast = resample(in, kBrighten, kRate);

    // Trim the silence around the sentence, keep a breath at both ends.
    size_t first = 0, last = fast.frames();
    while (first < last && std::fabs(fast.at(first)) < kSilence) ++first;
    while (last > first && std::fabs(fast.at(last - 1)) < kSilence) --last;
    const size_t lead = kRate * 30 / 1000, tail = kRate * 60 / 1000;
    Buffer out(kRate, 1, lead + (last - first) + tail);
    for (size_t i = first; i < last; ++i) out.at(lead + i - first) = fast.at(i);
    // The last few milliseconds are eased to zero, so the cut never clicks.
    const size_t ease = std::min<size_t>(kRate / 200, last - first);
    for (size_t i = 0; i < ease; ++i) out.at(lead + (last - first) - 1 - i) *= static_cast<float>(i) / ease;
    return out;
}

// Gain that dips smoothly under every sample that would pass the ceiling: 3 ms down before it, 60 ms back up.
void limit(Buffer& b, double ceiling) {
    const size_t n = b.frames();
    std::vector<double> g(n, 1.0);
    for (size_t i = 0; i < n; ++i)
        if (std::fabs(b.at(i)) > ceiling) g[i] = ceiling / std::fabs(b.at(i));
    const double down = 1.0 / (0.003 * b.rate), up = 1.0 / (0.060 * b.rate);
    for (size_t i = 1; i < n; ++i) g[i] = std::fmin(g[i], g[i - 1] + up);
    for (size_t i = n - 1; i-- > 0;) g[i] = std::fmin(g[i], g[i + 1] + down);
    for (size_t i = 0; i < n; ++i) b.at(i) = static_cast<float>(b.at(i) * g[i]);
}

}  // namespace

void writeVoices(Output& out) {
    double quietest = 0, loudest = -100;
    for (const Line& l : kLines) {
        if (out.dryRun()) {
            out.record(l.file, true);
            continue;
        }
        bool ok = false;
        Buffer b = speak(l.said, out.tmp(), ok);
        if (ok) {
            // Limiting lowers the loudness a little: a second pass brings it back.
            for (int pass = 0; pass < 3; ++pass) {
                const double gain = std::pow(10.0, (kLoudness - integratedLoudness(b)) / 20);
                for (float& v : b.data) v = static_cast<float>(v * gain);
                limit(b, kPeakCeiling);
            }
            const double lufs = integratedLoudness(b);
            quietest = std::fmin(quietest, lufs), loudest = std::fmax(loudest, lufs);
            ok = encodeMp3(b, out.tmp(), out.path(l.file), 48);
        }
        out.record(l.file, ok);
    }
    if (!out.dryRun()) std::fprintf(stderr, "assetgen-audio: voice lines at %.2f to %.2f LUFS\n", loudest, quietest);
}

}  // namespace audio
