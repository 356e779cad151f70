#include "audio/Pitch.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace audio {

Pitch measurePitch(const float* samples, size_t n, int rate) {
    // A voice's pitch lies far below 1.2 kHz: a low-pass there (two Butterworth sections) takes out the
    // formants that mislead the search and whatever a resampler left above, and lets the search run at
    // about 11 kHz, four times cheaper at 44.1 kHz.
    const int step = std::max(1, rate / 11025);
    const int r = rate / step;
    const double k = std::tan(3.14159265358979 * 1200.0 / rate), q = 0.7071, norm = 1 / (1 + k / q + k * k);
    const double b0 = k * k * norm, b1 = 2 * b0, a1 = 2 * (k * k - 1) * norm, a2 = (1 - k / q + k * k) * norm;
    std::vector<float> x(n / step);
    double s1[2] = {}, s2[2] = {};
    for (size_t i = 0; i < x.size() * step; ++i) {
        double v = samples[i];
        for (int sec = 0; sec < 2; ++sec) {  // transposed direct form II
            const double y = b0 * v + s1[sec];
            s1[sec] = b1 * v - a1 * y + s2[sec];
            s2[sec] = b0 * v - a2 * y;
            v = y;
        }
        if (i % step == 0) x[i / step] = static_cast<float>(v);
    }
    const size_t w = r * 30 / 1000, hop = r / 200;
    const size_t tMin = r / 700, tMax = r / 70;
    if (x.size() < w + tMax + 1) return {};
    std::vector<double> level;
    for (size_t s = 0; s + w + tMax < x.size(); s += hop) {
        double e = 0;
        for (size_t i = 0; i < w; ++i) e += double(x[s + i]) * x[s + i];
        level.push_back(std::sqrt(e / w));
    }
    const double loudest = *std::max_element(level.begin(), level.end());
    std::vector<double> f0, d(tMax + 2), cmnd(tMax + 2);
    for (size_t s = 0, k = 0; s + w + tMax < x.size(); s += hop, ++k) {
        if (level[k] < 0.06 * loudest) continue;  // about 24 dB under the line's peak: breath, not voice
        double sum = 0;
        for (size_t t = 1; t <= tMax + 1; ++t) {
            double e = 0;
            for (size_t i = 0; i < w; ++i) {
                const double q = double(x[s + i]) - x[s + i + t];
                e += q * q;
            }
            d[t] = e;
            sum += e;
            cmnd[t] = e * t / (sum + 1e-12);
        }
        size_t best = 0;
        for (size_t t = tMin; t <= tMax; ++t)
            if (cmnd[t] < 0.15) {
                while (t < tMax && cmnd[t + 1] < cmnd[t]) ++t;
                best = t;
                break;
            }
        if (!best) continue;
        const double a = cmnd[best - 1], b = cmnd[best], c = cmnd[best + 1];
        double shift = (a - c) / (2 * (a - 2 * b + c));
        if (!std::isfinite(shift) || std::fabs(shift) > 1) shift = 0;
        f0.push_back(r / (best + shift));
    }
    if (f0.empty()) return {};
    std::sort(f0.begin(), f0.end());
    auto at = [&](double q) { return f0[static_cast<size_t>(q * (f0.size() - 1))]; };
    return {at(0.5), 12 * std::log2(at(0.9) / at(0.1)), f0.size()};
}

}  // namespace audio
