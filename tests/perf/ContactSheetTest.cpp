// The tour's contact sheet: every screenshot shrunk into its cell, in the order taken, numbered.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ContactSheet.h"
#include "render/ImageIO.h"

namespace {

struct Rgb {
    uint8_t r, g, b;
};

std::string solid(const std::filesystem::path& dir, const std::string& name, int w, int h, Rgb c) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r;
        px[i + 1] = c.g;
        px[i + 2] = c.b;
        px[i + 3] = 255;
    }
    const std::string path = (dir / name).string();
    EXPECT_TRUE(engine::savePng(path, px.data(), w, h));
    return path;
}

class ContactSheet : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("vp-sheet-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(ContactSheet, ThumbnailsInTourOrderWithAMissingOneKeepingItsPlace) {
    const std::vector<Rgb> colours{{250, 0, 0}, {0, 250, 0}, {0, 0, 250}, {250, 250, 0}};
    std::vector<std::string> shots;
    for (size_t i = 0; i < colours.size(); ++i)
        shots.push_back(solid(dir, std::to_string(i) + ".png", 768, 1024, colours[i]));
    shots.insert(shots.begin() + 2, (dir / "never-written.png").string());
    // A landscape shot: its thumbnail is as wide, and lower.
    shots.push_back(solid(dir, "wide.png", 1024, 768, {250, 0, 250}));

    desktop::ContactSheetLayout layout;
    layout.thumbWidth = 60;
    layout.columns = 3;
    layout.gap = 4;
    const std::string out = (dir / "index.png").string();
    ASSERT_TRUE(desktop::writeContactSheet(shots, out, layout));

    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(engine::loadPng(out, px, w, h));
    EXPECT_EQ(w, 3 * (60 + 4) + 4);
    EXPECT_EQ(h, 2 * (80 + 4) + 4);  // cells as high as the tallest thumbnail
    auto at = [&](int x, int y) {
        const uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
        return Rgb{p[0], p[1], p[2]};
    };
    auto centre = [&](int cell) { return at(4 + (cell % 3) * 64 + 30, 4 + (cell / 3) * 84 + 40); };
    const std::vector<Rgb> expected{colours[0], colours[1], {48, 48, 56}, colours[2], colours[3]};
    for (size_t i = 0; i < expected.size(); ++i) {
        const Rgb c = centre(int(i));
        EXPECT_NEAR(c.r, expected[i].r, 2) << "cell " << i;
        EXPECT_NEAR(c.g, expected[i].g, 2) << "cell " << i;
        EXPECT_NEAR(c.b, expected[i].b, 2) << "cell " << i;
    }
    // The landscape thumbnail is 45 high: its cell below that is the sheet's grey.
    const Rgb wide = at(4 + 2 * 64 + 30, 4 + 84 + 20), under = at(4 + 2 * 64 + 30, 4 + 84 + 60);
    EXPECT_EQ(wide.r, 250);
    EXPECT_EQ(wide.b, 250);
    EXPECT_EQ(under.r, 48);
    // Each cell carries its number on a dark plate in its top-left corner.
    const Rgb plate = at(4 + 64 + 3, 4 + 3);
    EXPECT_LT(plate.r + plate.g + plate.b, 120);
}

TEST_F(ContactSheet, NothingToShowWritesNothing) {
    const std::string out = (dir / "index.png").string();
    EXPECT_FALSE(desktop::writeContactSheet({}, out));
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
