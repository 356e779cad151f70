// The girl's voice lines: Festival speaks each sentence, we brighten it towards a child's voice, trim it,
// bring every line to one loudness and hand it to lame.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio/Audio.h"
#include "audio/Pitch.h"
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

// Festival's HTS voice "slt" (a natural US English woman's voice), turned into a young girl's with the HTS
// engine's own controls, separately from the tempo: a shorter vocal tract (the all-pass constant of its
// mel-cepstrum), a higher pitch and a wider intonation. This Festival passes only the voice file and the speed
// on to the engine, so the voice file itself carries the other controls: its header's all-pass constant, and
// the means (and spreads) of its log-pitch models, shifted and widened around the voice's own centre.
constexpr const char* kVoiceFile = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice";
constexpr double kAllPass = 0.40;  // the voice's own 0.45: formants about 15 % higher
constexpr double kSpeed = 1.08;    // a little quicker than the grown-up voice
// Every line is spoken first with the mildest setting; a line still under the targets (a flat or low
// sentence) is spoken again with a little more lift or a little more intonation, up to a limit.
constexpr double kTargetMedian = 262, kTargetRange = 6.6;  // Hz, semitones: a margin over 250 Hz and 6
constexpr double kLift = 7.5, kLiftStep = 1, kLiftMax = 11;        // semitones
constexpr double kSpread = 2.2, kSpreadStep = 0.35, kSpreadMax = 4.3;  // times the voice's own intonation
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

// Writes the stock voice with the given controls to `path`; false when the stock voice is missing or not
// laid out as expected.
bool tuneVoice(const std::string& path, double allPass, double lift, double spread) {
    std::ifstream in(kVoiceFile, std::ios::binary);
    std::vector<char> v((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string text(v.begin(), v.end());
    const size_t data = text.find("[DATA]\n");
    if (data == std::string::npos) return false;
    const std::string head = text.substr(0, data);
    const size_t base = data + 7;
    auto span = [&](const std::string& key, size_t& from, size_t& to) {
        const size_t k = head.find(key + ":");
        if (k == std::string::npos) return false;
        return std::sscanf(head.c_str() + k + key.size() + 1, "%zu-%zu", &from, &to) == 2 && base + to < v.size();
    };
    auto f32 = [&](size_t at) {
        float f;
        std::memcpy(&f, &v[at], 4);
        return f;
    };
    auto put = [&](size_t at, float f) { std::memcpy(&v[at], &f, 4); };
    // Pitch models: per state a count, then per model (static, delta, delta-delta) means, the same
    // variances and the voiced weight.
    size_t from, to;
    if (!span("STREAM_PDF[LF0]", from, to)) return false;
    from += base;
    size_t models = 0;
    for (int st = 0; st < 5; ++st) {
        int32_t c;
        std::memcpy(&c, &v[from + 4 * st], 4);
        models += c;
    }
    const size_t first = from + 20, stride = 7 * 4;
    if (first + models * stride != base + to + 1) return false;
    double sum = 0, weight = 0;
    for (size_t m = 0; m < models; ++m) {
        sum += f32(first + m * stride) * f32(first + m * stride + 24);
        weight += f32(first + m * stride + 24);
    }
    const double centre = sum / weight, shift = std::log(2.0) * lift / 12;
    for (size_t m = 0; m < models; ++m) {
        const size_t at = first + m * stride;
        put(at, static_cast<float>(centre + spread * (f32(at) - centre) + shift));
        for (int i = 1; i < 3; ++i) put(at + 4 * i, static_cast<float>(f32(at + 4 * i) * spread));
        for (int i = 3; i < 6; ++i) put(at + 4 * i, static_cast<float>(f32(at + 4 * i) * spread * spread));
    }
    // The global variance of the pitch over a sentence widens with it.
    if (!span("GV_PDF[LF0]", from, to)) return false;
    from += base;
    int32_t gv;
    std::memcpy(&gv, &v[from], 4);
    for (int m = 0; m < gv; ++m) {
        const size_t at = from + 4 + 8 * m;
        put(at, static_cast<float>(f32(at) * spread * spread));
        put(at + 4, static_cast<float>(f32(at + 4) * spread * spread * spread * spread));
    }
    const std::string stock = "ALPHA=0.45";
    const size_t a = head.find(stock);
    if (a == std::string::npos) return false;
    char mine[16];
    std::snprintf(mine, sizeof mine, "ALPHA=%.2f", allPass);
    if (std::strlen(mine) != stock.size()) return false;
    std::memcpy(&v[a], mine, stock.size());
    std::ofstream out(path, std::ios::binary);
    out.write(v.data(), static_cast<std::streamsize>(v.size()));
    return bool(out);
}

Buffer speak(const std::string& text, const std::string& voice, const std::string& tmp, bool& ok) {
    const std::string txt = tmp + "/voice.txt", wav = tmp + "/voice.wav";
    if (FILE* f = std::fopen(txt.c_str(), "w")) {
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
    // The voice is chosen once to load its definitions, then again with the tuned file and the speed.
    char speed[16];
    std::snprintf(speed, sizeof speed, "%.2f", kSpeed);
    const std::string select = "(begin (voice_cmu_us_slt_arctic_hts) (set! cmu_us_slt_arctic_hts::hts_engine_params "
                               "(list (list \"-m\" \"" + voice + "\") '(\"-g\" 0.0) '(\"-b\" 0.0) '(\"-u\" 0.5) "
                               "(list \"-r\" " + speed + "))) (voice_cmu_us_slt_arctic_hts))";
    ok = run({"text2wave", "-eval", select, txt, "-o", wav});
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
    Buffer fast = resample(in, 1.0, kRate);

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

}  // namespace

void writeVoices(Output& out) {
    double quietest = 0, loudest = -100;
    for (const Line& l : kLines) {
        if (out.dryRun()) {
            out.record(l.file, true);
            continue;
        }
        bool ok = false;
        Buffer b;
        // A flat line may not widen steadily with the spread: the liveliest try is kept.
        Buffer best;
        Pitch bestPitch;
        double lift = kLift, spread = kSpread, bestLift = 0, bestSpread = 0;
        for (;;) {
            const std::string voice = out.tmp() + "/girl.htsvoice";
            ok = tuneVoice(voice, kAllPass, lift, spread);
            if (ok) b = speak(l.said, voice, out.tmp(), ok);
            std::remove(voice.c_str());
            if (!ok) break;
            const Pitch p = measurePitch(b.data.data(), b.frames(), b.rate);
            if (p.range > bestPitch.range) best = b, bestPitch = p, bestLift = lift, bestSpread = spread;
            const bool low = p.median < kTargetMedian && lift + kLiftStep <= kLiftMax;
            const bool flat = p.range < kTargetRange && spread + kSpreadStep <= kSpreadMax;
            if (!low && !flat) {
                if (p.range < kTargetRange) b = best;
                const Pitch& kept = p.range < kTargetRange ? bestPitch : p;
                std::fprintf(stderr, "assetgen-audio: \"%s\" at %.0f Hz, %.1f semitones (lift %.1f, spread %.2f)\n",
                             l.file, kept.median, kept.range, p.range < kTargetRange ? bestLift : lift,
                             p.range < kTargetRange ? bestSpread : spread);
                break;
            }
            if (low) lift += kLiftStep;
            if (flat) spread += kSpreadStep;
        }
        if (ok) {
            levelTo(b, kLoudness, kPeakCeiling);
            double lufs = integratedLoudness(b);
            // The encoder's low-pass takes more off a high voice than off a low one: what it wrote is measured
            // and corrected once.
            for (int pass = 0; pass < 2 && ok; ++pass) {
                ok = encodeMp3(b, out.tmp(), out.path(l.file), 48);
                Buffer heard;
                if (!ok || !decodeMp3(out.path(l.file), out.tmp(), heard)) break;
                lufs = integratedLoudness(heard);
                const double off = kLoudness - lufs;
                if (std::fabs(off) < 0.1) break;
                for (float& v : b.data) v = static_cast<float>(v * std::pow(10.0, off / 20));
                limitPeaks(b, kPeakCeiling);
            }
            quietest = std::fmin(quietest, lufs), loudest = std::fmax(loudest, lufs);
        }
        out.record(l.file, ok);
    }
    if (!out.dryRun()) std::fprintf(stderr, "assetgen-audio: voice lines heard at %.2f to %.2f LUFS\n", loudest, quietest);
}

}  // namespace audio
