// Short effects: taps, sparkles and the salon's and spa's tool sounds. The hair-salon tools play while the
// finger drags, looping, so those are written as closed loops (tones with whole cycles per loop, noise
// blended over the seam).
#include <functional>

#include "audio/Audio.h"
#include "audio/Sound.h"

namespace audio {
namespace {

constexpr int kRate = 44100;
constexpr double kSeam = 0.06;  // seconds of noise blended over a loop's seam

using Fill = std::function<void(Buffer&, double seconds, Rng&)>;

struct Effect {
    const char* file;
    double seconds;  // loops: the loop length (rounded to MP3 frames)
    bool loop;
    Fill fill;
};

double tsec(size_t i) { return static_cast<double>(i) / kRate; }

// A bright bell ping at t0: the building block of every sparkle.
void ping(Buffer& b, double t0, double hz, double decay, double gain) {
    const size_t s = static_cast<size_t>(t0 * kRate);
    const size_t len = std::min(b.frames() - std::min(b.frames(), s), static_cast<size_t>(decay * 7 * kRate));
    for (size_t i = 0; i < len; ++i) {
        const double t = tsec(i);
        const double ph = 2 * kPi * hz * t;
        const double v = std::sin(ph) + 0.4 * std::exp(-t / (decay * 0.4)) * std::sin(2.76 * ph) +
                         0.2 * std::exp(-t / (decay * 0.2)) * std::sin(5.4 * ph);
        b.at(s + i) += static_cast<float>(gain * clamp01(t / 0.0015) * std::exp(-t / decay) * v);
    }
}

// Noise through a band filter whose centre and level follow the given curves (t in seconds).
void shapedNoise(Buffer& b, Rng& rng, double q, const std::function<double(double)>& centre,
                 const std::function<double(double)>& level, bool high = false) {
    Svf f;
    for (size_t i = 0; i < b.frames(); ++i) {
        const double t = tsec(i);
        f.set(kRate, centre(t), q);
        f.process(rng.signedUnit());
        b.at(i) += static_cast<float>(level(t) * (high ? f.high : f.band));
    }
}

// Short resonant metal click (scissor blades, tweezers).
void click(Buffer& b, Rng& rng, double t0, double hz, double decay, double gain) {
    const size_t s = static_cast<size_t>(t0 * kRate);
    Svf f;
    f.set(kRate, hz, 12);
    for (size_t i = 0; s + i < b.frames() && i < decay * 8 * kRate; ++i) {
        const double t = tsec(i);
        const double exc = i < 60 ? rng.signedUnit() : 0.0;
        f.process(exc + 0.15 * rng.signedUnit() * std::exp(-t / 0.004));
        b.at(s + i) += static_cast<float>(gain * f.band * std::exp(-t / decay));
    }
}

// ---- the effects -----------------------------------------------------------------------------------------

void buttonTap(Buffer& b, double, Rng& rng) {
    // Soft wooden "tok": a falling sine pop over a tiny click.
    double ph = 0;
    for (size_t i = 0; i < b.frames(); ++i) {
        const double t = tsec(i);
        ph += 2 * kPi * (620 + 500 * std::exp(-t / 0.012)) / kRate;
        b.at(i) += static_cast<float>(0.8 * clamp01(t / 0.001) * std::exp(-t / 0.035) * std::sin(ph));
    }
    click(b, rng, 0, 3200, 0.004, 0.3);
}

void tapButton(Buffer& b, double, Rng&) {
    // The salon's tap: a rounder bubble blip that rises.
    double ph = 0;
    for (size_t i = 0; i < b.frames(); ++i) {
        const double t = tsec(i);
        ph += 2 * kPi * (480 + 700 * clamp01(t / 0.06)) / kRate;
        b.at(i) += static_cast<float>(0.8 * window(t, 0.09, 0.01) * std::sin(ph) * std::exp(-t / 0.05));
    }
}

void otherButton(Buffer& b, double, Rng&) {
    // The title's play: a cheerful rising two-note chime.
    ping(b, 0.00, midiHz(84), 0.25, 0.45);
    ping(b, 0.11, midiHz(91), 0.35, 0.45);
    ping(b, 0.11, midiHz(96), 0.2, 0.15);
}

void sparkles(Buffer& b, double len, Rng& rng, int count, double lo, double hi, double gain) {
    for (int k = 0; k < count; ++k) {
        const double t0 = rng.range(0, len * 0.6) * (k == 0 ? 0 : 1);
        ping(b, t0, rng.range(lo, hi), rng.range(0.05, 0.16), gain * rng.range(0.4, 1.0));
    }
}

void partical(Buffer& b, double len, Rng& rng) {
    // Magic sparkle: a quick upward glissando of bells with glitter around it.
    for (int k = 0; k < 9; ++k) ping(b, 0.035 * k, midiHz(84 + k * 2 + (k % 3)), 0.22, 0.28);
    sparkles(b, len, rng, 22, 3500, 8000, 0.18);
    shapedNoise(b, rng, 2.0, [](double) { return 9000.0; }, [&](double t) { return 0.05 * window(t, len, 0.2); });
}

void lensSparkle(Buffer& b, double len, Rng& rng) {
    // Glassy "ting" for the lenses and mascara.
    ping(b, 0, 2637, 0.25, 0.45);
    ping(b, 0.05, 3520, 0.2, 0.3);
    sparkles(b, len * 0.7, rng, 10, 4000, 9000, 0.12);
}

void scroll(Buffer& b, double len, Rng& rng) {
    // A swipe: band noise sweeping up and away.
    shapedNoise(b, rng, 1.8, [&](double t) { return 500 + 3500 * (t / len) * (t / len); },
                [&](double t) { return 0.9 * window(t, len, 0.08) * (1.0 - 0.5 * t / len); });
}

void brushSwish(Buffer& b, double len, Rng& rng, double lo, double hi, double strokes, double gain) {
    // Soft bristles on skin: airy noise in strokes.
    shapedNoise(b, rng, 1.2, [&](double t) { return lo + (hi - lo) * (0.5 + 0.5 * std::sin(2 * kPi * strokes * t / len)); },
                [&](double t) {
                    const double stroke = std::sin(kPi * std::fmod(t * strokes / len, 1.0));
                    return gain * window(t, len, 0.03) * stroke * stroke;
                });
}

void pencil(Buffer& b, double len, Rng& rng, double hz, double strokes) {
    // Pencil on skin: gritty narrow noise with a grain that comes and goes.
    Rng grain(rng.next());
    shapedNoise(b, rng, 4.0, [&](double) { return hz; }, [&](double t) {
        const double stroke = std::sin(kPi * std::fmod(t * strokes / len, 1.0));
        return 1.4 * window(t, len, 0.02) * stroke * (0.6 + 0.4 * grain.uniform());
    });
}

void lipstick(Buffer& b, double len, Rng& rng) {
    // A waxy glide with a faint squeak.
    shapedNoise(b, rng, 2.0, [&](double t) { return 900 + 600 * t / len; },
                [&](double t) { return 0.6 * window(t, len, 0.05); });
    double ph = 0;
    for (size_t i = 0; i < b.frames(); ++i) {
        const double t = tsec(i);
        ph += 2 * kPi * (1400 + 300 * t / len + 30 * std::sin(2 * kPi * 9 * t)) / kRate;
        b.at(i) += static_cast<float>(0.08 * window(t, len, 0.08) * std::sin(ph));
    }
}

void pluckHair(Buffer& b, double, Rng& rng) {
    // Tweezer tick then a tiny cartoon "pip".
    click(b, rng, 0, 5200, 0.006, 0.5);
    double ph = 0;
    for (size_t i = 0; i < b.frames(); ++i) {
        const double t = tsec(i) - 0.03;
        if (t < 0) continue;
        ph += 2 * kPi * (900 + 1500 * clamp01(t / 0.05)) / kRate;
        b.at(i) += static_cast<float>(0.45 * window(t, 0.08, 0.01) * std::sin(ph));
    }
}

void pimplePop(Buffer& b, double, Rng& rng) {
    // A bright cartoon "plop" with a falling pitch.
    double ph = 0;
    for (size_t i = 0; i < b.frames(); ++i) {
        const double t = tsec(i);
        ph += 2 * kPi * (300 + 900 * std::exp(-t / 0.02)) / kRate;
        b.at(i) += static_cast<float>(0.85 * clamp01(t / 0.001) * std::exp(-t / 0.05) * std::sin(ph));
    }
    click(b, rng, 0, 2500, 0.003, 0.4);
    sparkles(b, 0.15, rng, 4, 5000, 8000, 0.08);
}

void razor(Buffer& b, double len, Rng& rng) {
    // One shave stroke: scraping noise with a fine rasp.
    shapedNoise(b, rng, 3.0, [&](double t) { return 2500 + 2500 * t / len; }, [&](double t) {
        const double rasp = 0.6 + 0.4 * std::sin(2 * kPi * 140 * t);
        return 1.3 * window(t, len, 0.06) * rasp;
    });
}

void creamSponge(Buffer& b, double len, Rng& rng) {
    // Squishy rubbing: low noise swelling with each circle of the sponge, a few wet squelches.
    shapedNoise(b, rng, 1.4, [&](double t) { return 500 + 250 * std::sin(2 * kPi * 2.2 * t); }, [&](double t) {
        const double rub = 0.5 + 0.5 * std::sin(2 * kPi * 2.2 * t);
        return 0.9 * window(t, len, 0.12) * (0.3 + 0.7 * rub);
    });
    for (double t0 = 0.1; t0 < len - 0.2; t0 += 0.45) {
        double ph = 0;
        for (size_t i = 0; i < static_cast<size_t>(0.07 * kRate); ++i) {
            const double t = tsec(i);
            ph += 2 * kPi * (350 - 1500 * t) / kRate;
            b.at(static_cast<size_t>(t0 * kRate) + i) += static_cast<float>(0.12 * window(t, 0.07, 0.01) * std::sin(ph));
        }
    }
}

// ---- looping tool sounds ----------------------------------------------------------------------------------
// These are filled over three loop lengths and the middle one is kept, so anything placed in time is placed
// again every loop, with the same random draws each time.

template <class F>
void everyLoop(Buffer& b, double loop, Rng& rng, F place) {
    const uint32_t seed = rng.next();
    const double total = static_cast<double>(b.frames()) / kRate;
    for (double base = 0; base < total; base += loop) {
        Rng r(seed);
        place(base, r);
    }
}

void addAt(Buffer& b, size_t i, double v) {
    if (i < b.frames()) b.at(i) += static_cast<float>(v);
}

void shower(Buffer& b, double loop, Rng& rng) {
    // Running water: broad hiss, fluttering a little, with droplets splashing on top.
    const double f1 = loopHz(3.0, loop), f2 = loopHz(7.0, loop);
    shapedNoise(b, rng, 0.7, [](double) { return 4200.0; }, [&](double t) {
        return 0.45 * (0.85 + 0.1 * std::sin(2 * kPi * f1 * t) + 0.05 * std::sin(2 * kPi * f2 * t));
    }, true);
    shapedNoise(b, rng, 0.9, [](double) { return 1200.0; }, [](double) { return 0.35; });
    everyLoop(b, loop, rng, [&](double base, Rng& r) {
        for (int k = 0; k < static_cast<int>(loop * 30); ++k) {
            const double t0 = base + r.range(0, loop);
            ping(b, t0, r.range(1800, 4500), 0.008, 0.05);
        }
    });
}

void blower(Buffer& b, double loop, Rng& rng) {
    // Hair dryer: a rushing wind over a motor's hum and whine.
    const double hum = loopHz(118, loop), whine = loopHz(1780, loop), sway = loopHz(1.5, loop);
    shapedNoise(b, rng, 0.6, [&](double t) { return 900 + 150 * std::sin(2 * kPi * sway * t); },
                [](double) { return 0.8; });
    for (size_t i = 0; i < b.frames(); ++i) {
        const double t = tsec(i);
        const double ph = 2 * kPi * hum * t;
        b.at(i) += static_cast<float>(0.10 * std::sin(ph) + 0.06 * std::sin(2 * ph) + 0.04 * std::sin(3 * ph) +
                                      0.015 * std::sin(2 * kPi * whine * t));
    }
}

void trimmer(Buffer& b, double loop, Rng& rng) {
    // Electric clipper: a bright 120 Hz buzz (band-limited, so no spikes) with blade rasp riding on it.
    const double hz = loopHz(120, loop), wob = loopHz(6, loop);
    Svf f;
    f.set(kRate, 3500, 1.2);
    for (size_t i = 0; i < b.frames(); ++i) {
        const double t = tsec(i);
        const double ph = 2 * kPi * hz * t;
        double buzz = 0;
        for (int k = 1; k <= 24; ++k) buzz += (k % 2 ? 1.0 : 0.6) * std::sin(k * ph) / k;
        f.process(rng.signedUnit());
        const double rasp = f.band * (0.55 + 0.45 * std::sin(ph));
        b.at(i) += static_cast<float>((0.85 + 0.15 * std::sin(2 * kPi * wob * t)) * (0.35 * buzz + 0.5 * rasp));
    }
}

void designMachine(Buffer& b, double loop, Rng& rng) {
    // Curling wand: a steady low mains hum and a soft sizzle of warm hair.
    const double hz = loopHz(100, loop), tick = loopHz(2.0, loop);
    for (size_t i = 0; i < b.frames(); ++i) {
        const double t = tsec(i);
        const double ph = 2 * kPi * hz * t;
        b.at(i) += static_cast<float>(0.22 * std::sin(ph) + 0.12 * std::sin(2 * ph) + 0.08 * std::sin(3 * ph) +
                                      0.05 * std::sin(5 * ph));
    }
    shapedNoise(b, rng, 0.8, [](double) { return 6000.0; },
                [&](double t) { return 0.12 * (0.7 + 0.3 * std::sin(2 * kPi * tick * t)); }, true);
}

void straightener(Buffer& b, double loop, Rng& rng) {
    // Flat iron: steam hissing off the plates, swelling as it glides, over a faint hum.
    const double swell = loopHz(1.0, loop), hz = loopHz(100, loop);
    shapedNoise(b, rng, 0.9, [](double) { return 5500.0; },
                [&](double t) { return 0.45 * (0.55 + 0.45 * std::sin(2 * kPi * swell * t)); }, true);
    for (size_t i = 0; i < b.frames(); ++i)
        b.at(i) += static_cast<float>(0.06 * std::sin(2 * kPi * hz * tsec(i)));
}

void hairRestoration(Buffer& b, double loop, Rng& rng) {
    // The hair oil's magic: a shimmering pad with bells twinkling on top, all on the loop's grid; no bell
    // sits on the seam, so the repeat is not heard as a new start.
    const int chord[] = {72, 76, 79, 84};
    for (int m : chord) {
        const double hz = loopHz(midiHz(m), loop), trem = loopHz(4.0, loop);
        for (size_t i = 0; i < b.frames(); ++i) {
            const double t = tsec(i);
            b.at(i) += static_cast<float>(0.06 * (0.8 + 0.2 * std::sin(2 * kPi * trem * t + m)) * std::sin(2 * kPi * hz * t));
        }
    }
    everyLoop(b, loop, rng, [&](double base, Rng&) {
        for (int k = 0; k < 12; ++k)
            ping(b, base + (k + 0.5) * loop / 12.0, midiHz(chord[(k * 3) % 4] + 12 + (k % 2) * 12), 0.12, 0.16);
    });
    shapedNoise(b, rng, 2.0, [](double) { return 9500.0; }, [](double) { return 0.04; });
}

void comb(Buffer& b, double loop, Rng& rng) {
    // A comb through hair: two strokes per loop, each a fast run of soft tooth ticks over a brushing hiss.
    everyLoop(b, loop, rng, [&](double base, Rng& r) {
        for (int stroke = 0; stroke < 2; ++stroke) {
            const double s0 = base + stroke * loop / 2 + 0.04, dur = loop / 2 - 0.14;
            for (double t = 0; t < dur; t += 0.012 + 0.004 * r.uniform())
                click(b, r, s0 + t, r.range(2500, 3400), 0.003, 0.22 * window(t, dur, 0.08));
        }
    });
    shapedNoise(b, rng, 1.0, [](double) { return 3000.0; }, [&](double t) {
        const double ph = std::fmod(t / (loop / 2), 1.0);
        return 0.25 * std::sin(kPi * ph) * std::sin(kPi * ph);
    });
}

void scissorCut(Buffer& b, double loop, Rng& rng) {
    // Snip, snip: each cut is a short blade slide ending in a crisp metal click.
    everyLoop(b, loop, rng, [&](double base, Rng& r) {
        for (int k = 0; k < 2; ++k) {
            const double s0 = base + k * loop / 2;
            const size_t a = static_cast<size_t>(s0 * kRate), n = static_cast<size_t>(0.09 * kRate);
            Svf f;
            f.set(kRate, 5200, 1.5);
            for (size_t i = 0; i < n; ++i) {
                f.process(r.signedUnit());
                addAt(b, a + i, 0.35 * window(tsec(i), 0.09, 0.02) * f.band);
            }
            click(b, r, s0 + 0.085, 6100, 0.012, 0.9);
            click(b, r, s0 + 0.088, 3300, 0.02, 0.5);
        }
    });
}

void shampooRub(Buffer& b, double loop, Rng& rng) {
    // Lather: wet squishy rubbing with little bubbles popping.
    const double rub = loopHz(2.5, loop);
    shapedNoise(b, rng, 1.2, [&](double t) { return 700 + 300 * std::sin(2 * kPi * rub * t); }, [&](double t) {
        return 0.6 * (0.45 + 0.55 * (0.5 + 0.5 * std::sin(2 * kPi * rub * t)));
    });
    everyLoop(b, loop, rng, [&](double base, Rng& r) {
        for (int k = 0; k < static_cast<int>(loop * 14); ++k) {
            const double t0 = base + r.range(0, loop), hz0 = r.range(700, 1600);
            double ph = 0;
            for (size_t i = 0; i < static_cast<size_t>(0.03 * kRate); ++i) {
                const double t = tsec(i);
                ph += 2 * kPi * hz0 * (1 + 3 * t / 0.03) / kRate;
                addAt(b, static_cast<size_t>(t0 * kRate) + i, 0.12 * window(t, 0.03, 0.004) * std::sin(ph));
            }
        }
    });
}

void spray(Buffer& b, double loop, Rng& rng) {
    // Aerosol colour: a bright steady hiss with a slight flutter from the nozzle.
    const double flut = loopHz(11, loop);
    shapedNoise(b, rng, 0.7, [](double) { return 3500.0; },
                [&](double t) { return 0.7 * (0.92 + 0.08 * std::sin(2 * kPi * flut * t)); }, true);
}

void towel(Buffer& b, double loop, Rng& rng) {
    // Towel rubbing: soft cloth friction, back and forth.
    const double rub = loopHz(3.0, loop);
    shapedNoise(b, rng, 0.8, [&](double t) { return 1500 + 500 * std::sin(2 * kPi * rub * t); }, [&](double t) {
        const double s = std::fabs(std::sin(2 * kPi * rub * t / 2));
        return 0.7 * (0.15 + 0.85 * s * s);
    });
}

const Effect kEffects[] = {
    {"button tap.mp3", 0.12, false, buttonTap},
    {"tap button.mp3", 0.12, false, tapButton},
    {"other button.mp3", 0.6, false, otherButton},
    {"Partical.mp3", 0.9, false, partical},
    {"scroll.mp3", 0.35, false, scroll},
    {"lens touch sparkle.mp3", 0.6, false, lensSparkle},
    {"eye borw drag.mp3", 0.45, false, [](Buffer& b, double l, Rng& r) { pencil(b, l, r, 3200, 2); }},
    {"kajal drag.mp3", 0.4, false, [](Buffer& b, double l, Rng& r) { pencil(b, l, r, 4200, 1); }},
    {"eye brush drag.mp3", 0.5, false, [](Buffer& b, double l, Rng& r) { brushSwish(b, l, r, 2500, 6000, 1, 1.0); }},
    {"maskara brush drag.mp3", 0.4, false, [](Buffer& b, double l, Rng& r) { brushSwish(b, l, r, 3000, 5000, 3, 0.9); }},
    {"facepack drag.mp3", 0.55, false, [](Buffer& b, double l, Rng& r) { brushSwish(b, l, r, 900, 2200, 2, 1.1); }},
    {"lipstick drag.mp3", 0.4, false, lipstick},
    {"eyebrow hair pik.mp3", 0.15, false, pluckHair},
    {"pimple remove.mp3", 0.2, false, pimplePop},
    {"razer.mp3", 0.7, false, razor},
    {"cream sponge.mp3", 2.4, false, creamSponge},
    {"shower.mp3", 3.0, true, shower},
    {"blower.mp3", 2.0, true, blower},
    {"hair trimmer.mp3", 1.0, true, trimmer},
    {"hair design machine sound.mp3", 1.5, true, designMachine},
    {"hair straightener.mp3", 2.0, true, straightener},
    {"hair restoration.mp3", 2.0, true, hairRestoration},
    {"comb.mp3", 1.2, true, comb},
    {"scissor cut.mp3", 0.8, true, scissorCut},
    {"shampoo rub.mp3", 2.0, true, shampooRub},
    {"spray.mp3", 1.5, true, spray},
    {"towel.mp3", 1.35, true, towel},
};

// Every effect at one loudness, so a click-like sound (the scissors) is heard as well as a steady hiss (the
// spray); the ceiling leaves the MP3 encoder room to overshoot without clipping.
constexpr double kLoudness = -15.0;  // LUFS
constexpr double kCeiling = 0.8;

Buffer make(const Effect& e, uint32_t seed) {
    Rng rng(seed);
    if (!e.loop) {
        Buffer b(kRate, 1, static_cast<size_t>(e.seconds * kRate));
        e.fill(b, e.seconds, rng);
        levelTo(b, kLoudness, kCeiling);
        padToFrames(b);
        return b;
    }
    const size_t loopFrames = frameAligned(e.seconds, kRate);
    const double loop = static_cast<double>(loopFrames) / kRate;
    const size_t seam = static_cast<size_t>(kSeam * kRate);
    // Keep the middle of three loops: the filters have settled, the tails of the loop before ring into it,
    // and what follows it is real run-out for the seam blend.
    Buffer raw(kRate, 1, 3 * loopFrames);
    e.fill(raw, loop, rng);
    Buffer b(kRate, 1, loopFrames + seam);
    std::copy(raw.data.begin() + loopFrames, raw.data.begin() + 2 * loopFrames + seam, b.data.begin());
    closeLoop(b, loopFrames);
    placeSeam(b);
    levelTo(b, kLoudness, kCeiling);
    return b;
}

}  // namespace

void writeEffects(Output& out) {
    uint32_t seed = 1234;
    for (const Effect& e : kEffects) {
        ++seed;
        if (out.dryRun()) {
            out.record(e.file, true);
            continue;
        }
        Buffer b = make(e, seed);
        out.record(e.file, encodeMp3(b, out.tmp(), out.path(e.file), 64));
    }
}

}  // namespace audio
