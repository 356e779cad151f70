// The default hairdo as the preview rebuilds it from the runs and sample rows:
// roots, rotations, length factors and styles of the 147 front and 83 back strands.
#include "salon/Hairdo.h"

#include <algorithm>
#include <cmath>

namespace salon {
namespace {

// Point on a half-ellipse arc through left, top and right, t = 0 at left, 1 at right.
Pt arc(Pt left, Pt top, Pt right, double t) {
    const double a = M_PI * (1 - t);
    if (t <= 0.5) return {top.x + (top.x - left.x) * std::cos(a), left.y + (top.y - left.y) * std::sin(a)};
    return {top.x + (right.x - top.x) * std::cos(a), right.y + (top.y - right.y) * std::sin(a)};
}

double lerpTable(const std::vector<std::pair<int, double>>& t, int i) {
    for (size_t k = 0; k + 1 < t.size(); ++k)
        if (i >= t[k].first && i <= t[k + 1].first)
            return t[k].second + (t[k + 1].second - t[k].second) * (i - t[k].first) / (t[k + 1].first - t[k].first);
    return t.back().second;
}

}  // namespace

Hairdo defaultHairdo() {
    Hairdo h;
    const Pt fl{212.34, 564.95}, ft{389.02, 771.57}, fr{555.77, 571.87};
    // Front 0-32: the outer hairline, strand 16 on top.
    for (int i = 0; i <= 32; ++i) {
        const Pt p = arc(fl, ft, fr, i / 32.0);
        double r = -133.06;
        if (i == 0) r = 232.56;
        else if (i == 1 || i == 15 || i == 16) r = -132.72;
        else if (i == 17 || i == 18) r = 154.75;
        else if (i >= 19 && i <= 30) r = 136.29;
        else if (i == 31) r = 127.28;
        else if (i == 32) r = 131.30;
        const double len = i == 31 ? 0.158 : i == 32 ? 0.122 : 1;
        h.front.push_back({p, r, len, 1});
    }
    // Front 33-146: rows inside the hairline, shrunk towards a point above the brows.
    const Pt c{392, 655};
    const double rows[] = {0.88, 0.72, 0.54, 0.34};
    const int counts[] = {33, 31, 28, 22};
    const double parting = 405;
    int seq = 0;
    for (int r = 0; r < 4; ++r) {
        for (int k = 0; k < counts[r]; ++k, ++seq) {
            const double t = (k + 0.5) / counts[r];
            const Pt a = arc(fl, ft, fr, t);
            const Pt p{c.x + rows[r] * (a.x - c.x), c.y + rows[r] * (a.y - c.y) + 10 * (1 - rows[r])};
            Strand s{p, 0, 1, 1};
            const double jitter = ((seq * 37) % 11) / 10.0;
            if (p.x < 292) {
                const double left[] = {-133.06, -132.72, -131.55, -130.75};
                s.rotation = left[seq % 4];
            } else if (p.x > 505) {
                s.rotation = seq % 3 == 0 ? 154.75 : 136.29;
            } else {
                s.rotation = p.x < parting ? 174.14 : (seq % 3 == 0 ? -171.67 : seq % 3 == 1 ? -171.47 : -170.10);
                s.length = std::clamp((p.y - 568 - 8 * jitter) / 285.0, 0.28, 0.57);
            }
            h.front.push_back(s);
        }
    }
    // Short wisps 53-55 by the right temple, and the sample rows as given.
    const double wispRot[] = {126.57, 128.64, 129.08}, wispLen[] = {0.208, 0.172, 0.161};
    for (int k = 0; k < 3; ++k) h.front[53 + k] = {{528.0 + 8 * k, 600.0 - 10 * k}, wispRot[k], wispLen[k], 1};
    h.front[39] = {{293.17, 662.64}, 174.14, 0.341, 1};
    h.front[45] = {{397.02, 681.66}, -171.47, 0.382, 1};
    h.front[108] = {{360.06, 744.55}, 174.14, 0.571, 1};
    h.front[146] = {{231.36, 611.85}, -132.72, 1, 1};

    // Back 0-37: just outside the front hairline.
    const Pt bl{209.32, 542.91}, bt{383.08, 771.57}, br{558.79, 539.88};
    for (int i = 0; i <= 37; ++i) {
        double r = -133.06, len = 1;
        if (i == 0) r = 229.01;
        else if (i == 1) r = 232.47;
        else if (i == 2 || i == 17) r = -132.72;
        else if (i == 18) r = -132.10;
        else if (i == 19) r = 154.75;
        else if (i >= 20 && i <= 33) r = 136.29;
        const double tail[][2] = {{127.56, 0.155}, {130.72, 0.127}, {146.78, 0.152}, {148.68, 0.127}};
        if (i >= 34) r = tail[i - 34][0], len = tail[i - 34][1];
        h.back.push_back({arc(bl, bt, br, i / 37.0), r, len, 1});
    }
    // Back 38-82: down the right side to the nape, then up the left side.
    const std::vector<std::pair<int, double>> rot{{38, 136.29}, {47, 158.91}, {59, 181.34}, {82, 226.41}};
    for (int i = 38; i <= 82; ++i) {
        Pt p;
        if (i <= 59) {
            const double phi = M_PI / 2 * std::pow((i - 38) / 21.0, 1.3);
            p = {389.02 + 169.77 * std::cos(phi), 521.94 - 285.5 * std::sin(phi)};
        } else {
            const double phi = M_PI / 2 * std::pow((82 - i) / 23.0, 1.3);
            p = {389.02 - 177.65 * std::cos(phi), 529.07 - 292.63 * std::sin(phi)};
        }
        const int style = i <= 46 ? 3 : i <= 55 ? 2 : i <= 63 ? 1 : i <= 73 ? 2 : 3;
        h.back.push_back({p, lerpTable(rot, i), 1, style});
    }
    h.back[47].root = {529.83, 372.17};
    h.back[59].root = {389.02, 236.44};
    return h;
}

}  // namespace salon
