// The committed resources: every file the generator says it writes is there and loads in the engine.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "GameAssets.h"
#include "core/Log.h"
#include "media/ParticleSystem.h"
#include "platform/Platform.h"
#include "render/Texture.h"

namespace fs = std::filesystem;

namespace {

// VP_TEST_DATA must have no trailing slash: "/src/data" gives "/src", but "/src/data/" gives
// "/src/data".
const fs::path kRoot = fs::path(VP_TEST_DATA).parent_path();
const fs::path kResources = kRoot / "Resources";

// Trailing spaces and carriage returns are stripped, so lists with Windows line endings give the
// same names: "a.png \r" becomes "a.png". A file that can't be opened gives an empty list.
std::vector<std::string> lines(const fs::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty() && line[0] != '#') out.push_back(line);
    }
    return out;
}

// Every generator program lists what it writes in its files.txt.
std::vector<std::string> manifest() {
    std::vector<std::string> out;
    // Folders come in no fixed order, and a name listed twice is returned twice. A missing
    // assetgen folder throws, which fails the calling test.
    for (const auto& dir : fs::directory_iterator(kRoot / "tools" / "assetgen")) {
        const fs::path list = dir.path() / "files.txt";
        if (!fs::exists(list)) continue;
        for (auto& name : lines(list)) out.push_back(name);
    }
    return out;
}

bool endsWith(const std::string& s, const char* suffix) {
    const size_t n = std::strlen(suffix);
    // The size is tested first because s.size() - n would wrap for a shorter name. Case counts:
    // "A.PNG" doesn't end with ".png".
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

class Resources : public ::testing::Test {
protected:
    // Runs once, before the suite's first test. The particle test passes bare names, so the engine
    // needs the resource folder from here.
    static void SetUpTestSuite() {
        engine::setLogEnabled(false);
        engine::platform::setResourceDir(kResources.string());
    }
};

TEST_F(Resources, EveryListedFileIsPresent) {
    const auto names = manifest();
    // With an empty list the loop below would check nothing and pass.
    ASSERT_FALSE(names.empty()) << "no files.txt under tools/assetgen";
    for (const auto& name : names) EXPECT_TRUE(fs::is_regular_file(kResources / name)) << name;
}

TEST_F(Resources, NoTwoProgramsWriteTheSameFile) {
    std::map<std::string, std::string> writer;
    for (const auto& dir : fs::directory_iterator(kRoot / "tools" / "assetgen")) {
        const fs::path list = dir.path() / "files.txt";
        if (!fs::exists(list)) continue;
        for (const auto& name : lines(list)) {
            // emplace keeps the first entry, so on a clash it->second is still the earlier writer.
            // A name repeated within one files.txt fails too, reported with the same folder twice.
            auto [it, fresh] = writer.emplace(name, dir.path().filename().string());
            EXPECT_TRUE(fresh) << name << " is written by " << it->second << " and "
                               << dir.path().filename().string();
        }
    }
}

TEST_F(Resources, EveryPictureDecodes) {
    for (const auto& name : manifest()) {
        if (!endsWith(name, ".png")) continue;
        // EXPECT lets the loop go on, so one run reports every bad picture.
        auto t = engine::Texture::fromFile((kResources / name).string(), name);
        EXPECT_TRUE(t && t->width() > 0 && t->height() > 0) << name;
    }
}

TEST_F(Resources, EveryParticleFileLoads) {
    for (const auto& name : manifest()) {
        if (!endsWith(name, ".plist")) continue;
        auto p = engine::ParticleSystem::create(name);
        // Must be ASSERT, since the next lines dereference p; the test stops at the first file
        // that gives none.
        ASSERT_TRUE(p) << name;
        EXPECT_TRUE(p->isLoaded()) << name;
        EXPECT_GT(p->totalParticles(), 0) << name;
    }
}

TEST_F(Resources, EverySoundDecodes) {
    // Set before SDL_Init, which picks the driver, so the test also runs on machines without a
    // sound device.
    ASSERT_EQ(SDL_setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    // The device must be open before Mix_LoadWAV, which converts each sound to the device's
    // format.
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    for (const auto& name : manifest()) {
        if (!endsWith(name, ".mp3")) continue;
        Mix_Chunk* chunk = Mix_LoadWAV((kResources / name).string().c_str());
        EXPECT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
        // Each chunk holds a whole decoded sound, so it is freed before the next is loaded and
        // before the mixer closes.
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The desktop installs app-icon-N.png as its N x N icon: a picture of another size is rejected or blurred.
TEST_F(Resources, AppIconsHaveTheSizeTheirNameSays) {
    const auto icons = lines(kRoot / "tools" / "assetgen" / "icon" / "files.txt");
    ASSERT_FALSE(icons.empty());
    for (const auto& name : icons) {
        const int n = std::stoi(name.substr(std::strlen("app-icon-")));
        auto t = engine::Texture::fromFile((kResources / name).string(), name);
        ASSERT_TRUE(t) << name;
        EXPECT_EQ(t->width(), n) << name;
        EXPECT_EQ(t->height(), n) << name;
    }
}

TEST_F(Resources, HairStrandPicturesShareOneSize) {
    const char* strands[] = {"Straight_Hair_1.png", "Straight_Hair_2.png", "Curl_Hair_1.png",
                             "Curl_Hair_2.png",     "Soft_Curl_Hair_1.png", "Soft_Curl_Hair_2.png"};
    // Keyed by width and height: six equal pictures leave one key, while a single odd one adds a
    // second.
    std::map<std::pair<int, int>, std::vector<std::string>> sizes;
    for (const char* s : strands) {
        auto t = engine::Texture::fromFile((kResources / s).string(), s);
        ASSERT_TRUE(t) << s;
        sizes[{t->width(), t->height()}].push_back(s);
    }
    EXPECT_EQ(sizes.size(), 1u);
}

// Each line holds a name and a size parted by white space, so "zone.png 120x80" expects 120 by 80.
// A size of "120" alone reads one number, not 2, and stops the test.
TEST_F(Resources, HitZonesHaveTheSizeTheGeneratorStates) {
    for (const auto& dir : fs::directory_iterator(kRoot / "tools" / "assetgen")) {
        const fs::path list = dir.path() / "hitzones.txt";
        if (!fs::exists(list)) continue;
        for (const auto& line : lines(list)) {
            std::istringstream in(line);
            std::string name, size;
            in >> name >> size;
            int w = 0, h = 0;
            ASSERT_EQ(std::sscanf(size.c_str(), "%dx%d", &w, &h), 2) << list << ": " << line;
            auto t = engine::Texture::fromFile((kResources / name).string(), name);
            ASSERT_TRUE(t) << name;
            EXPECT_EQ(t->width(), w) << name;
            EXPECT_EQ(t->height(), h) << name;
        }
    }
}

TEST_F(Resources, FolderStaysUnderFortyMegabytes) {
    uintmax_t total = 0;
    for (const auto& f : fs::recursive_directory_iterator(kResources))
        if (f.is_regular_file()) total += f.file_size();
    // The limit is 41,943,040 bytes, which fits 32 bits, and a total of exactly that fails. File
    // lengths are summed, not the disk blocks they take.
    EXPECT_LT(total, 40u * 1024 * 1024);
}

}  // namespace

namespace {

// Checks the game's own list instead of the generator's, so it catches a name the game uses that
// no files.txt mentions. Full paths are used, so the fixture's setup isn't needed.
TEST(GameAssets, EveryNameTheGameCanAskForIsInTheResources) {
    const auto names = gameAssetNames();
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) EXPECT_TRUE(fs::is_regular_file(kResources / name)) << name;
}

}  // namespace
