// Photos the player saves also go into the album folder, each under a name of its own; the saved picture
// in the data folder stays as it always was, and an album that cannot be written costs one log line.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "RunnerFixture.h"

namespace {

namespace fs = std::filesystem;
using runner_test::RunnerTest;

// Into the salon, then three photos from its menu bar.
const char* kThreePhotos = R"(wait 1
tap @splashPlay
wait 2.5
tap @playArea
wait 2
tap @hairSalonTile
wait 2.5
tap @settingsItem
wait 1
tap @shareItem
wait 1.5
tap @shareItem
wait 1.5
tap @shareItem
wait 1.5
)";

// The resources folder sits beside the test data folder, so the path holds wherever the tests are
// started.
const fs::path kResources = fs::path(VP_TEST_DATA).parent_path() / "Resources";

class Album : public RunnerTest {
protected:
    runner_test::RunResult play(const std::vector<std::string>& extra, const std::string& script = kThreePhotos) {
        writeScript(script);
        std::vector<std::string> args{"--headless", "--resources", kResources.string(), "--data-dir", "data",
                                      "--trace", "trace.jsonl", "--script", "test.vps"};
        args.insert(args.end(), extra.begin(), extra.end());
        // A game that hangs fails the test instead of hanging it.
        envPrefix = "HOME=" + runner_test::quote((dir / "home").string()) + " XDG_PICTURES_DIR= timeout 300 ";
        return run(args, false);
    }
    static std::vector<fs::path> files(const fs::path& folder) {
        std::vector<fs::path> out;
        std::error_code ec;
        for (const auto& f : fs::directory_iterator(folder, ec)) out.push_back(f.path());
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(Album, EveryPhotoGetsItsOwnCopyBesideTheSavedPicture) {
    const auto r = play({"--album", "album"});  // relative to the working directory
    ASSERT_EQ(r.status, 0) << r.err;
    const auto saved = r.events("photo_saved");
    ASSERT_EQ(saved.size(), 3u);
    const auto copies = files(dir / "album");
    ASSERT_EQ(copies.size(), 3u);
    std::vector<std::string> named;
    for (const auto* e : saved) {
        EXPECT_EQ(e->str("file"), "Image_Save.png");
        // The contract promises the whole path, whatever --album said.
        EXPECT_EQ(fs::path(e->str("album")).parent_path(), fs::canonical(dir / "album")) << e->str("album");
        named.push_back(fs::path(e->str("album")).filename().string());
    }
    for (const auto& c : copies) {
        EXPECT_EQ(c.extension(), ".png");
        EXPECT_EQ(c.filename().string().rfind("Velvet Parlor ", 0), 0u) << c;
        EXPECT_NE(std::find(named.begin(), named.end(), c.filename().string()), named.end()) << c;
        EXPECT_GT(fs::file_size(c), 1000u);
    }
    EXPECT_EQ(files(dir / "data").size(), 3u);  // the settings file, its lock and "Image_Save.png", nothing more
    EXPECT_TRUE(fs::exists(dir / "data" / "Image_Save.png"));
}

TEST_F(Album, AFolderThatCannotBeWrittenCostsOneLogLine) {
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // run. A plain file as parent stops even root from creating the folder.
    std::ofstream(dir / "not-a-folder") << "x";
    const auto r = play({"--album", "not-a-folder/album"});
    EXPECT_EQ(r.status, 0) << r.err;
    const auto saved = r.events("photo_saved");
    ASSERT_EQ(saved.size(), 3u);
    // The photo still counts as saved; its event just carries no album field.
    for (const auto* e : saved) EXPECT_EQ(e->get("album"), nullptr);
    std::istringstream err(r.err);
    size_t lines = 0;
    // Each comparison adds 0 or 1, so three failed copies that logged separately would give 3.
    for (std::string line; std::getline(err, line);) lines += line.find("] album: ") != std::string::npos;
    EXPECT_EQ(lines, 1u) << r.err;
    EXPECT_TRUE(fs::exists(dir / "data" / "Image_Save.png"));
}

// The last photo is taken in the run's last frame: it is written, copied and reported before the exit.
TEST_F(Album, APhotoOfTheLastFrameIsNotLostAtTheExit) {
    std::string script = kThreePhotos;
    script.resize(script.rfind("wait 1.5"));
    const auto r = play({"--album", "album"}, script + "frames 1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.events("photo_saved").size(), 3u);
    EXPECT_EQ(files(dir / "album").size(), 3u);
    ASSERT_FALSE(r.trace.empty());
    EXPECT_EQ(r.trace.back().str("ev"), "exit");
}

TEST_F(Album, HeadlessRunsKeepNoAlbumUnlessAsked) {
    const auto r = play({});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.events("photo_saved").size(), 3u);
    EXPECT_FALSE(fs::exists(dir / "home" / "Pictures"));
}

// The saved picture is the game's own file: whatever stands at its name is replaced by the photo, never
// written through (a link's target stays as it was) and never waited for (a pipe without a reader).
class AtThePhotosName : public Album, public ::testing::WithParamInterface<bool> {
protected:
    static bool aLink() { return GetParam(); }  // else a pipe
};

TEST_P(AtThePhotosName, WhateverStandsIsReplacedNotFollowed) {
    const fs::path photo = dir / "data" / "Image_Save.png";
    const fs::path victim = dir / "victim.txt";
    fs::remove(photo);
    if (aLink()) {
        std::ofstream(victim) << "precious";
        fs::create_symlink(victim, photo);
    } else {
        ASSERT_EQ(::mkfifo(photo.c_str(), 0644), 0);
    }
    const auto r = play({});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.events("photo_saved").size(), 3u);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(photo)));
    EXPECT_GT(fs::file_size(photo), 1000u);
    if (aLink()) {
        EXPECT_EQ(runner_test::readText(victim), "precious");
    }
}

INSTANTIATE_TEST_SUITE_P(Album, AtThePhotosName, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "ALinkToAnotherFile" : "APipe"); });

}  // namespace
