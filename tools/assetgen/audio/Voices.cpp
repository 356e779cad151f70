// The girl's voice lines: espeak-ng speaks each sentence, we brighten it towards a child's voice,
// trim it and hand it to lame.
#include <cstdio>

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

// espeak-ng's third female variant has the highest formants; raising pitch and then playing the result a
// little faster lifts formants further, which reads as a young girl rather than a grown woman.
constexpr double kBrighten = 1.12;
constexpr int kRate = 22050;

Buffer speak(const std::string& text, const std::string& tmp, bool& ok) {
    const std::string wav = tmp + "/voice.wav";
    const int wpm = static_cast<int>(150 / kBrighten);
    ok = run({"espeak-ng", "-v", "en-us+f3", "-p", "78", "-s", std::to_string(wpm), "-g", "3", "-a", "110", "-w",
              wav, text});
    Buffer in;
    if (!ok || !readWav(wav, in) || in.channels != 1) {
        ok = false;
        return {};
    }
    std::remove(wav.c_str());

    // Resample by kBrighten (cubic), so the same voice comes out shorter and higher.
    const size_t n = static_cast<size_t>((in.frames() - 4) / kBrighten);
    Buffer fast(in.rate, 1, n);
    for (size_t i = 0; i < n; ++i) {
        const double x = i * kBrighten;
        const size_t k = static_cast<size_t>(x);
        const double t = x - k;
        const double y0 = in.at(k ? k - 1 : 0), y1 = in.at(k), y2 = in.at(k + 1), y3 = in.at(k + 2);
        fast.at(i) = static_cast<float>(
            y1 + 0.5 * t * (y2 - y0 + t * (2 * y0 - 5 * y1 + 4 * y2 - y3 + t * (3 * (y1 - y2) + y3 - y0))));
    }

    // Trim the silence espeak-ng leaves around the sentence, keep a breath at both ends.
    size_t first = 0, last = fast.frames();
    while (first < last && std::fabs(fast.at(first)) < 0.004f) ++first;
    while (last > first && std::fabs(fast.at(last - 1)) < 0.004f) --last;
    const size_t lead = kRate * 40 / 1000, tail = kRate * 120 / 1000;
    Buffer out(kRate, 1, lead + (last - first) + tail);
    // Gentle presence lift: a touch of the high band makes the small voice clearer on phone speakers.
    Svf hp;
    hp.set(kRate, 2500, 0.7);
    for (size_t i = first; i < last; ++i) {
        hp.process(fast.at(i));
        out.at(lead + i - first) = static_cast<float>(fast.at(i) + 0.25 * hp.high);
    }
    normalize(out, 0.89);
    return out;
}

}  // namespace

void writeVoices(Output& out) {
    for (const Line& l : kLines) {
        if (out.dryRun()) {
            out.record(l.file, true);
            continue;
        }
        bool ok = false;
        Buffer b = speak(l.said, out.tmp(), ok);
        if (ok) ok = encodeMp3(b, out.tmp(), out.path(l.file), 40);
        out.record(l.file, ok);
    }
}

}  // namespace audio
