// The look of the game: every screenshot of the built-in tour against a committed reference, compared at a
// quarter of its size and with a tolerance, so a picture that changes by accident fails here. After an
// intended change of the pictures, `make bless` takes the references anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "render/ImageIO.h"

namespace fs = std::filesystem;

namespace {

constexpr int kReduce = 4;               // references are a quarter of the screenshot's width and height
constexpr int kChannelTolerance = 24;    // a reduced pixel differs when a channel is off by more
constexpr double kDifferingShare = 0.002;  // share of the reduced pixels that may differ

struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    uint8_t* at(int x, int y) { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
};

bool load(const fs::path& p, Image& img) { return engine::loadPng(p.string(), img.rgba, img.w, img.h); }
bool save(const fs::path& p, const Image& img) { return engine::savePng(p.string(), img.rgba.data(), img.w, img.h); }

Image blank(int w, int h, uint8_t v) {
    Image out{w, h, {}};
    out.rgba.assign(static_cast<size_t>(w) * h * 4, v);
    return out;
}

// The mean of each kReduce x kReduce block: edges a pixel off, or drawn a little differently by another
// build, even out.
Image reduce(const Image& in) {
    Image out = blank(in.w / kReduce, in.h / kReduce, 0);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < kReduce; ++dy)
                    for (int dx = 0; dx < kReduce; ++dx) sum += in.at(x * kReduce + dx, y * kReduce + dy)[c];
                out.at(x, y)[c] = static_cast<uint8_t>((sum + kReduce * kReduce / 2) / (kReduce * kReduce));
            }
    return out;
}

int worstChannel(const uint8_t* a, const uint8_t* b) {
    int d = 0;
    for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(a[c] - b[c]));
    return d;
}

// Reference, screenshot and their difference side by side; beyond the tolerance in red.
Image differenceImage(const Image& ref, const Image& shot) {
    Image out = blank(ref.w * 3, ref.h, 255);
    for (int y = 0; y < ref.h; ++y)
        for (int x = 0; x < ref.w; ++x) {
            std::copy_n(ref.at(x, y), 4, out.at(x, y));
            std::copy_n(shot.at(x, y), 4, out.at(x + ref.w, y));
            const int d = worstChannel(ref.at(x, y), shot.at(x, y));
            uint8_t* o = out.at(x + 2 * ref.w, y);
            const uint8_t grey = static_cast<uint8_t>(255 - std::min(255, d * 4));
            o[0] = d > kChannelTolerance ? 255 : grey;
            o[1] = d > kChannelTolerance ? 0 : grey;
            o[2] = d > kChannelTolerance ? 0 : grey;
            o[3] = 255;
        }
    return out;
}

std::vector<std::string> pngNames(const fs::path& dir) {
    std::vector<std::string> out;
    if (!fs::is_directory(dir)) return out;
    for (const auto& f : fs::directory_iterator(dir))
        if (f.path().extension() == ".png" && f.path().filename() != "index.png")  // the tour's contact sheet
            out.push_back(f.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

const char* env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

TEST(Look, TheTourLooksAsBlessed) {
    const bool bless = env("VP_BLESS") != nullptr;
    const fs::path refs = fs::path(VP_TEST_DATA) / "look" / "references";
    const fs::path work = fs::path(VP_BINARY_DIR) / "look";
    const fs::path tour = env("VP_TOUR_DIR") ? fs::path(env("VP_TOUR_DIR")) : work / "tour";
    const fs::path diffs = work / "differences";
    std::error_code ec;
    fs::remove_all(tour, ec);
    fs::remove_all(diffs, ec);
    fs::create_directories(tour);
    fs::create_directories(work / "data");
    const std::string cmd = quote(VP_PROGRAM) + " --headless --tour " + quote(tour.string()) + " --data-dir " +
                            quote((work / "data").string()) + " >" + quote((work / "tour.log").string()) + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "the tour did not finish: see " << (work / "tour.log");

    const std::vector<std::string> shots = pngNames(tour);
    ASSERT_FALSE(shots.empty()) << "the tour took no screenshot";
    std::vector<Image> reduced;
    for (const std::string& name : shots) {
        Image full;
        ASSERT_TRUE(load(tour / name, full)) << name;
        reduced.push_back(reduce(full));
    }

    if (bless) {
        fs::create_directories(refs);
        for (const std::string& old : pngNames(refs)) fs::remove(refs / old);
        for (size_t i = 0; i < shots.size(); ++i) ASSERT_TRUE(save(refs / shots[i], reduced[i])) << shots[i];
        std::printf("blessed %zu references in %s; the tour and its contact sheet (index.png) in %s\n",
                    shots.size(), refs.c_str(), tour.c_str());
        return;
    }

    const std::vector<std::string> blessed = pngNames(refs);
    const std::set<std::string> taken(shots.begin(), shots.end());
    for (const std::string& name : blessed)
        if (!taken.count(name)) ADD_FAILURE() << name << ": the tour no longer takes this screenshot (make bless)";
    for (size_t i = 0; i < shots.size(); ++i) {
        const std::string& name = shots[i];
        Image ref;
        if (!load(refs / name, ref)) {
            ADD_FAILURE() << name << ": no reference for this screenshot of the tour (make bless)";
            continue;
        }
        const Image& shot = reduced[i];
        if (ref.w != shot.w || ref.h != shot.h) {
            ADD_FAILURE() << name << ": reference " << ref.w << "x" << ref.h << ", screenshot reduced to " << shot.w
                          << "x" << shot.h << " (make bless)";
            continue;
        }
        size_t differing = 0;
        int worst = 0;
        for (int y = 0; y < ref.h; ++y)
            for (int x = 0; x < ref.w; ++x) {
                const int d = worstChannel(ref.at(x, y), shot.at(x, y));
                worst = std::max(worst, d);
                if (d > kChannelTolerance) ++differing;
            }
        const size_t allowed = static_cast<size_t>(kDifferingShare * ref.w * ref.h);
        if (differing > allowed) {
            fs::create_directories(diffs);
            const fs::path out = diffs / name;
            save(out, differenceImage(ref, shot));
            ADD_FAILURE() << name << ": " << differing << " of " << ref.w * ref.h << " pixels differ (at most "
                          << allowed << " may; worst channel off by " << worst << "). Reference | screenshot | "
                          << "difference: " << out.string() << ". An intended change: make bless";
        }
    }
}

}  // namespace
