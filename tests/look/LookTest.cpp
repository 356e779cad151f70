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

    // Which references this tour no longer matches; a bless rewrites only those (and drops the references
    // of screenshots the tour no longer takes), so engineers blessing different scenes touch different files.
    const std::vector<std::string> blessed = pngNames(refs);
    const std::set<std::string> taken(shots.begin(), shots.end());
    size_t rewritten = 0;
    for (const std::string& name : blessed) {
        if (taken.count(name)) continue;
        if (bless) fs::remove(refs / name);
        else ADD_FAILURE() << name << ": the tour no longer takes this screenshot (make bless)";
    }
    for (size_t i = 0; i < shots.size(); ++i) {
        const std::string& name = shots[i];
        const Image& shot = reduced[i];
        Image ref;
        std::string why;
        size_t differing = 0, allowed = 0;
        int worst = 0;
        if (!load(refs / name, ref)) {
            why = "no reference for this screenshot of the tour";
        } else if (ref.w != shot.w || ref.h != shot.h) {
            why = "the reference is " + std::to_string(ref.w) + "x" + std::to_string(ref.h) +
                  ", the screenshot reduced " + std::to_string(shot.w) + "x" + std::to_string(shot.h);
        } else {
            for (int y = 0; y < ref.h; ++y)
                for (int x = 0; x < ref.w; ++x) {
                    const int d = worstChannel(ref.at(x, y), shot.at(x, y));
                    worst = std::max(worst, d);
                    if (d > kChannelTolerance) ++differing;
                }
            allowed = static_cast<size_t>(kDifferingShare * ref.w * ref.h);
            if (differing > allowed)
                why = std::to_string(differing) + " of " + std::to_string(ref.w * ref.h) + " pixels differ (at most " +
                      std::to_string(allowed) + " may; worst channel off by " + std::to_string(worst) + ")";
        }
        if (why.empty()) continue;
        if (bless) {
            fs::create_directories(refs);
            ASSERT_TRUE(save(refs / name, shot)) << name;
            ++rewritten;
            continue;
        }
        std::string where;
        if (ref.w == shot.w && ref.h == shot.h) {
            fs::create_directories(diffs);
            save(diffs / name, differenceImage(ref, shot));
            where = ". Reference | screenshot | difference: " + (diffs / name).string();
        }
        ADD_FAILURE() << name << ": " << why << where << ". An intended change: make bless";
    }
    if (bless)
        std::printf("blessed: %zu of %zu references taken anew in %s; the tour and its contact sheet (index.png) "
                    "in %s\n", rewritten, shots.size(), refs.c_str(), tour.c_str());
}

}  // namespace
