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

#include "look/LookCompare.h"

namespace fs = std::filesystem;

namespace {

using look::Image;
using look::differenceImage;
using look::load;
using look::reduce;
using look::save;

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
        if (!load(refs / name, ref)) why = "no reference for this screenshot of the tour";
        else why = look::mismatch(ref, shot);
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
