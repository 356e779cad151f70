// The three background tracks. Each is written on a circle: a note that rings past the last bar is folded
// back onto the first one, so the track's end runs straight into its start and loops without a click.
// Tempos are picked so a loop is a whole number of MP3 frames.
#include <cstdio>
#include <map>
#include <sstream>

#include "audio/Audio.h"
#include "audio/Sound.h"

namespace audio {
namespace {

constexpr int kRate = 44100;

enum class Lead { Ocarina, MusicBox, Marimba };
enum class Groove { Bounce, Waltz, Stroll };

struct Song {
    const char* file;
    double samplesPerBeat;  // 44100 * 60 / bpm, chosen so bars * beats * this is a multiple of 1152
    int beatsPerBar;
    Lead lead;
    Groove groove;
    const char* chords;  // one chord per bar
    const char* melody;  // note:beats, bars split by '|'
};

const Song kSongs[] = {
    // 120 bpm, 16 bars of 4: 32 s, 1225 MP3 frames. Bright and bouncy, for the splash.
    {"Background_Music.mp3", 22050, 4, Lead::Ocarina, Groove::Bounce,
     "C G Am F C G F G Am F C G F G C G7",
     "E5:.5 E5:.5 G5:1 E5:.5 D5:.5 C5:1 | D5:.5 D5:.5 B4:1 G4:2 | C5:.5 E5:.5 A5:1 G5:.5 E5:.5 C5:1 |"
     "F5:1 E5:.5 D5:.5 C5:2 | E5:.5 E5:.5 G5:1 C6:1 G5:1 | B5:.5 A5:.5 G5:1 D5:2 |"
     "A5:1 G5:.5 F5:.5 E5:.5 F5:.5 A5:1 | G5:3 r:1 | A5:.5 G5:.5 E5:1 A5:.5 G5:.5 E5:1 |"
     "F5:.5 E5:.5 C5:1 D5:2 | E5:.5 G5:.5 C6:1 B5:.5 A5:.5 G5:1 | D5:.5 E5:.5 F5:1 G5:2 |"
     "A5:1 F5:.5 A5:.5 C6:1 A5:1 | B5:1 G5:.5 B5:.5 D6:2 | C6:.5 B5:.5 G5:.5 E5:.5 G5:1 C5:1 |"
     "D5:.5 E5:.5 F5:.5 G5:.5 B4:1 D5:1"},
    // A music-box waltz for the title screen: 110.25 bpm, 16 bars of 3: about 26 s, 1000 MP3 frames.
    {"MAIN SCREEN.mp3", 24000, 3, Lead::MusicBox, Groove::Waltz,
     "F F C C7 Dm Bb C F F Am Bb Gm F C7 F C7",
     "C5:1 F5:1 A5:1 | G5:2 F5:1 | E5:1 G5:1 C6:1 | Bb5:2 G5:1 | A5:1 F5:1 D5:1 | D5:1.5 F5:.5 Bb5:1 |"
     "A5:1 G5:1 E5:1 | F5:3 | A5:1 C6:1 A5:1 | G5:1 E5:1 C5:1 | D5:1 F5:1 Bb5:1 | A5:2 G5:1 |"
     "F5:1 A5:1 C6:1 | D6:1 C6:1 Bb5:1 | A5:1 G5:1 F5:1 | E5:1 G5:.5 Bb5:.5 G5:.5 E5:.5"},
    // Calm marimba stroll under the activities, where it plays longest: 100 bpm, 16 bars of 4: 38.4 s.
    {"LEVEL SCREEN.mp3", 26460, 4, Lead::Marimba, Groove::Stroll,
     "G Em C D G Em Am D C D Bm Em C D G D",
     "D5:.5 G5:.5 B5:1 A5:.5 G5:1.5 | E5:.5 G5:.5 B5:1 A5:.5 G5:.5 E5:1 | E5:.5 G5:.5 C6:1 B5:.5 A5:.5 G5:1 |"
     "F#5:1 A5:1 D5:2 | D5:.5 G5:.5 B5:1 D6:.5 B5:1.5 | G5:.5 B5:.5 E6:1 D6:.5 B5:.5 G5:1 |"
     "A5:.5 C6:.5 E6:1 D6:.5 C6:.5 A5:1 | F#5:1.5 E5:.5 D5:2 | E5:1 G5:.5 E5:.5 C5:1 E5:1 |"
     "F#5:1 A5:.5 F#5:.5 D5:2 | D5:.5 F#5:.5 B5:1 A5:.5 F#5:.5 D5:1 | E5:.5 G5:.5 B5:1 G5:2 |"
     "C6:1 B5:.5 A5:.5 G5:1 E5:1 | D5:.5 E5:.5 F#5:.5 A5:.5 D6:2 | B5:1 A5:.5 G5:.5 D5:1 G5:1 |"
     "A5:1 F#5:.5 E5:.5 D5:1 E5:.5 F#5:.5"},
};

int pitchClass(const std::string& s, size_t& i) {
    static const std::map<char, int> base{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    int pc = base.at(s[i++]);
    if (i < s.size() && s[i] == '#') ++pc, ++i;
    else if (i < s.size() && s[i] == 'b') --pc, ++i;
    return pc;
}

struct Note { double beat, beats; int midi; };
struct Chord { int root; std::vector<int> tones; };  // tones as semitones above the root

bool parseMelody(const Song& s, std::vector<Note>& notes, int& bars) {
    std::string text;
    for (const char* c = s.melody; *c; ++c) text += *c == '|' ? std::string(" | ") : std::string(1, *c);
    std::istringstream in(text);
    std::string tok;
    double beat = 0;
    bars = 0;
    double barStart = 0;
    auto closeBar = [&] {
        if (std::fabs(beat - barStart - s.beatsPerBar) > 1e-9) {
            std::fprintf(stderr, "assetgen-audio: %s bar %d has %g beats\n", s.file, bars + 1, beat - barStart);
            return false;
        }
        ++bars;
        barStart = beat;
        return true;
    };
    while (in >> tok) {
        if (tok == "|") {
            if (!closeBar()) return false;
            continue;
        }
        const size_t colon = tok.find(':');
        const double len = std::stod(tok.substr(colon + 1));
        if (tok[0] != 'r') {
            size_t i = 0;
            const int pc = pitchClass(tok, i);
            const int octave = tok[i] - '0';
            notes.push_back({beat, len, 12 * (octave + 1) + pc});
        }
        beat += len;
    }
    return closeBar();
}

std::vector<Chord> parseChords(const char* text) {
    std::istringstream in(text);
    std::string tok;
    std::vector<Chord> out;
    while (in >> tok) {
        size_t i = 0;
        Chord c{pitchClass(tok, i), {}};
        const std::string q = tok.substr(i);
        if (q == "m") c.tones = {0, 3, 7};
        else if (q == "7") c.tones = {0, 4, 7, 10};
        else c.tones = {0, 4, 7};
        out.push_back(c);
    }
    return out;
}

// The last bar of every tune runs on into the first (no closing rest, a note on its last off-beat), so the
// repeat sounds like the next bar rather than a new start.

// One mono voice bus; everything is added modulo the loop length.
struct Bus {
    std::vector<float> s;
    explicit Bus(size_t n) : s(n, 0.0f) {}
    void add(size_t at, double v) { s[at % s.size()] += static_cast<float>(v); }
};

void leadNote(Bus& b, Lead lead, size_t start, double seconds, double hz, double gain) {
    const double release = lead == Lead::Ocarina ? 0.09 : (lead == Lead::MusicBox ? 1.4 : 0.9);
    const size_t len = static_cast<size_t>((seconds + release) * kRate);
    for (size_t i = 0; i < len; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0;
        switch (lead) {
        case Lead::Ocarina: {
            // Breathy round tone: soft attack, vibrato that comes in late, quick release.
            const double vib = 1.0 + 0.004 * std::sin(2 * kPi * 5.2 * t) * clamp01((t - 0.12) / 0.2);
            const double ph = 2 * kPi * hz * vib * t;
            const double env = clamp01(t / 0.018) * (t < seconds ? 1.0 - 0.25 * clamp01(t / 1.5)
                                                                : 0.75 * std::exp(-(t - seconds) / 0.03));
            v = env * (std::sin(ph) + 0.28 * std::sin(2 * ph) + 0.08 * std::sin(3 * ph));
            // A glockenspiel ping an octave up marks each note's start.
            v += 0.22 * std::exp(-t / 0.18) * std::sin(2 * ph) * clamp01(t / 0.002);
            break;
        }
        case Lead::MusicBox: {
            const double ph = 2 * kPi * hz * t;
            v = clamp01(t / 0.002) * (std::exp(-t / 0.55) * std::sin(ph) + 0.35 * std::exp(-t / 0.25) * std::sin(2 * ph) +
                                      0.18 * std::exp(-t / 0.12) * std::sin(3 * ph) +
                                      0.10 * std::exp(-t / 0.05) * std::sin(4.2 * ph));
            break;
        }
        case Lead::Marimba: {
            const double ph = 2 * kPi * hz * t;
            v = clamp01(t / 0.003) * (std::exp(-t / 0.38) * std::sin(ph) + 0.25 * std::exp(-t / 0.06) * std::sin(3.93 * ph) +
                                      0.06 * std::exp(-t / 0.02) * std::sin(9.4 * ph));
            break;
        }
        }
        // Every voice is pulled to zero at its very end, so no tail stops on a step.
        const double endFade = clamp01((len - i) / 200.0);
        b.add(start + i, gain * v * endFade);
    }
}

void padChord(Bus& b, size_t start, double seconds, const Chord& c, double gain, int detuneSeed) {
    // Warm string pad: a few soft saw harmonics per tone, slightly detuned between tones.
    const size_t len = static_cast<size_t>((seconds + 0.6) * kRate);
    for (size_t k = 0; k < c.tones.size(); ++k) {
        int m = 60 + ((c.root + c.tones[k]) % 12);
        if (m > 66) m -= 12;
        const double hz = midiHz(m) * (1.0 + 0.0015 * (((k + detuneSeed) % 3) - 1.0));
        for (size_t i = 0; i < len; ++i) {
            const double t = static_cast<double>(i) / kRate;
            // The next chord swells in while this one dies away, so the pad never drops out at a bar line.
            const double env = clamp01(t / 0.25) * (t < seconds ? 1.0 : std::exp(-(t - seconds) / 0.12));
            const double ph = 2 * kPi * hz * t;
            const double v = std::sin(ph) + 0.35 * std::sin(2 * ph) + 0.15 * std::sin(3 * ph) + 0.06 * std::sin(4 * ph);
            b.add(start + i, gain * env * v * clamp01((len - i) / 200.0) / c.tones.size());
        }
    }
}

void pluck(Bus& b, size_t start, double hz, double decay, double gain) {
    const size_t len = static_cast<size_t>(decay * 6 * kRate);
    for (size_t i = 0; i < len; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double ph = 2 * kPi * hz * t;
        const double v = std::sin(ph) + 0.45 * std::exp(-t / (decay * 0.3)) * std::sin(2 * ph) +
                         0.2 * std::exp(-t / (decay * 0.15)) * std::sin(3 * ph);
        b.add(start + i, gain * clamp01(t / 0.003) * std::exp(-t / decay) * v * clamp01((len - i) / 100.0));
    }
}

void kick(Bus& b, size_t start, double gain) {
    const size_t len = static_cast<size_t>(0.35 * kRate);
    double ph = 0;
    for (size_t i = 0; i < len; ++i) {
        const double t = static_cast<double>(i) / kRate;
        ph += 2 * kPi * (48 + 110 * std::exp(-t / 0.03)) / kRate;
        b.add(start + i, gain * clamp01(t / 0.002) * std::exp(-t / 0.09) * std::sin(ph) * clamp01((len - i) / 100.0));
    }
}

void noiseHit(Bus& b, size_t start, Rng& rng, double cutoff, bool high, double decay, double gain, double tone) {
    Svf f;
    f.set(kRate, cutoff, high ? 0.8 : 1.6);
    const size_t len = static_cast<size_t>(decay * 7 * kRate);
    for (size_t i = 0; i < len; ++i) {
        const double t = static_cast<double>(i) / kRate;
        f.process(rng.signedUnit());
        double v = high ? f.high : f.band;
        if (tone > 0) v += 0.5 * std::exp(-t / 0.04) * std::sin(2 * kPi * tone * t);
        b.add(start + i, gain * clamp01(t / 0.001) * std::exp(-t / decay) * v * clamp01((len - i) / 100.0));
    }
}

bool render(const Song& s, Buffer& out) {
    std::vector<Note> notes;
    int bars = 0;
    if (!parseMelody(s, notes, bars)) return false;
    const std::vector<Chord> chords = parseChords(s.chords);
    if (static_cast<int>(chords.size()) != bars) {
        std::fprintf(stderr, "assetgen-audio: %s has %zu chords for %d bars\n", s.file, chords.size(), bars);
        return false;
    }
    const double spb = s.samplesPerBeat;
    const size_t n = static_cast<size_t>(std::llround(spb * s.beatsPerBar * bars));
    const double beatSec = spb / kRate;
    auto at = [&](double beat) { return static_cast<size_t>(std::llround(beat * spb)); };

    Bus lead(n), echo(n), pad(n), bass(n), comp(n), drums(n), shaker(n);
    for (const Note& nt : notes) {
        const double len = nt.beats * beatSec * (s.lead == Lead::Ocarina ? 0.9 : 1.0);
        leadNote(lead, s.lead, at(nt.beat), len, midiHz(nt.midi), 0.30);
    }
    // A soft echo a dotted eighth later, folded on the circle like everything else.
    const size_t delay = at(0.75);
    for (size_t i = 0; i < n; ++i) {
        echo.s[(i + delay) % n] += 0.28f * lead.s[i];
        echo.s[(i + 2 * delay) % n] += 0.10f * lead.s[i];
    }

    Rng rng(0x5eed + static_cast<uint32_t>(s.beatsPerBar * 7 + bars));
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& c = chords[bar];
        const double b0 = static_cast<double>(bar) * s.beatsPerBar;
        const double rootHz = midiHz(40 + (c.root + 8) % 12);  // E2..D#3 keeps the bass snug
        const double fifthHz = rootHz * 1.5;
        auto chordTone = [&](size_t k, int octave) { return midiHz(12 * octave + 12 + c.root + c.tones[k % c.tones.size()]); };
        switch (s.groove) {
        case Groove::Bounce:
            padChord(pad, at(b0), s.beatsPerBar * beatSec, c, 0.10, bar);
            pluck(bass, at(b0), rootHz, 0.22, 0.30);
            pluck(bass, at(b0 + 1.5), rootHz, 0.12, 0.18);
            pluck(bass, at(b0 + 2), fifthHz, 0.22, 0.26);
            for (int e = 0; e < 8; ++e)  // eighth-note arpeggio, quietly behind the tune
                pluck(comp, at(b0 + 0.5 * e), chordTone(e % 2 ? (e / 2) % 3 + 1 : 0, 4), 0.09, 0.07);
            kick(drums, at(b0), 0.5);
            kick(drums, at(b0 + 2), 0.45);
            noiseHit(drums, at(b0 + 1), rng, 1800, false, 0.06, 0.22, 190);
            noiseHit(drums, at(b0 + 3), rng, 1800, false, 0.06, 0.22, 190);
            for (int e = 0; e < 8; ++e) noiseHit(shaker, at(b0 + 0.5 * e), rng, 7000, true, e % 2 ? 0.018 : 0.03, 0.10, 0);
            break;
        case Groove::Waltz:
            padChord(pad, at(b0), s.beatsPerBar * beatSec, c, 0.06, bar);
            pluck(bass, at(b0), rootHz, 0.35, 0.30);
            for (int beat = 1; beat < 3; ++beat)
                for (size_t k = 0; k < 3; ++k) pluck(comp, at(b0 + beat), chordTone(k, 4), 0.12, 0.06);
            kick(drums, at(b0), 0.32);
            for (int e = 0; e < 6; ++e) noiseHit(shaker, at(b0 + 0.5 * e), rng, 6500, true, e % 2 ? 0.015 : 0.028, e % 2 ? 0.05 : 0.09, 0);
            break;
        case Groove::Stroll:
            padChord(pad, at(b0), s.beatsPerBar * beatSec, c, 0.09, bar);
            pluck(bass, at(b0), rootHz, 0.3, 0.30);
            pluck(bass, at(b0 + 1.5), fifthHz, 0.15, 0.18);
            pluck(bass, at(b0 + 2.5), rootHz, 0.2, 0.22);
            for (int beat : {1, 3})
                for (size_t k = 0; k < c.tones.size() && k < 3; ++k) pluck(comp, at(b0 + beat + 0.5), chordTone(k, 4), 0.1, 0.05);
            kick(drums, at(b0), 0.38);
            kick(drums, at(b0 + 2.5), 0.22);
            noiseHit(drums, at(b0 + 1), rng, 3200, false, 0.03, 0.16, 420);  // rim click
            noiseHit(drums, at(b0 + 3), rng, 3200, false, 0.03, 0.16, 420);
            for (int e = 0; e < 16; ++e) noiseHit(shaker, at(b0 + 0.25 * e), rng, 8000, true, 0.012, e % 4 == 2 ? 0.07 : 0.035, 0);
            break;
        }
    }

    out = Buffer(kRate, 2, n);
    for (size_t i = 0; i < n; ++i) {
        const double mid = lead.s[i] + pad.s[i] + bass.s[i] + drums.s[i];
        out.at(i, 0) = static_cast<float>(mid + 0.9 * echo.s[i] * 0.6 + comp.s[i] * 1.2 + shaker.s[i] * 0.7);
        out.at(i, 1) = static_cast<float>(mid + 0.9 * echo.s[i] * 1.4 + comp.s[i] * 0.8 + shaker.s[i] * 1.3);
    }
    normalize(out, 0.80);
    return true;
}

}  // namespace

void writeMusic(Output& out) {
    for (const Song& s : kSongs) {
        if (out.dryRun()) {
            out.record(s.file, true);
            continue;
        }
        Buffer b;
        const bool ok = render(s, b) && encodeMp3(b, out.tmp(), out.path(s.file), 112);
        out.record(s.file, ok);
    }
}

}  // namespace audio
