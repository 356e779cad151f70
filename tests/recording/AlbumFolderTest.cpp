// The album's folder and names: where the desktop keeps photos, and that a copy never replaces another.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Album.h"
#include "core/Log.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a throwaway home folder and an environment that points at it, so the album code
// under test never reads or writes the real user's pictures. The old variables wait in saved and
// TearDown puts them back.
class AlbumFolder : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogEnabled(false);
        // The process id keeps test programs running side by side out of each other's folders;
        // anything left behind under a reused id is deleted before the test starts.
        home = fs::temp_directory_path() / ("vp-album-" + std::to_string(::getpid()));
        fs::remove_all(home);
        fs::create_directories(home / ".config");
        const char* names[] = {"HOME", "XDG_PICTURES_DIR", "XDG_CONFIG_HOME"};
        // Values are copied before setenv changes them, since the pointer from getenv may not
        // outlive that. Index i ties saved to names, so TearDown must list the names in the same
        // order.
        for (int i = 0; i < 3; ++i) saved[i] = Saved(getenv(names[i]));
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_PICTURES_DIR");
        unsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override {
        const char* names[] = {"HOME", "XDG_PICTURES_DIR", "XDG_CONFIG_HOME"};
        for (int i = 0; i < 3; ++i)
            if (saved[i].has) setenv(names[i], saved[i].value.c_str(), 1);
            else unsetenv(names[i]);
        fs::remove_all(home);
    }
    static std::string text(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    struct Saved {
        Saved(const char* v = nullptr) : has(v != nullptr), value(v ? v : "") {}
        // Tells an unset variable from one set to an empty string; value is empty in both cases.
        bool has;
        std::string value;
    };
    fs::path home;
    Saved saved[3];
};

TEST_F(AlbumFolder, ThePicturesFolderComesFromTheEnvironmentTheFolderListOrHome) {
    EXPECT_EQ(desktop::defaultAlbumDir(), (home / "Pictures" / "Velvet Parlor").string());
    // The three sources are added from weakest to strongest and each must win over those before
    // it. This temporary stream closes at the end of the statement, so the list is on disk before
    // the next call reads it.
    std::ofstream(home / ".config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                       << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                       << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(desktop::defaultAlbumDir(), (home / "Bilder" / "Velvet Parlor").string());
    setenv("XDG_PICTURES_DIR", "/srv/photos", 1);
    EXPECT_EQ(desktop::defaultAlbumDir(), "/srv/photos/Velvet Parlor");
}

TEST_F(AlbumFolder, ACopyIsNamedByItsTimeAndNeverReplacesAnEarlierOne) {
    const fs::path photo = home / "Image_Save.png";
    std::ofstream(photo, std::ios::binary) << "new picture";
    desktop::Album album((home / "album").string());
    std::tm when{};
    // Months count from 0, so 11 is December, and tm_isdst of -1 lets mktime work out summer time
    // itself. The local time therefore comes back as 09.05.07 in any time zone.
    when.tm_year = 2026 - 1900, when.tm_mon = 11, when.tm_mday = 24, when.tm_hour = 9, when.tm_min = 5;
    when.tm_sec = 7, when.tm_isdst = -1;
    const std::time_t t = std::mktime(&when);
    album.setClock([t] { return t; });
    fs::create_directories(home / "album");
    const fs::path earlier = home / "album" / "Velvet Parlor 2026-12-24 09.05.07.png";
    std::ofstream(earlier, std::ios::binary) << "an earlier photo";

    // The clock stands still, so both copies want the name the earlier photo already has: the
    // first must move on to (2), the second to (3).
    const std::string first = album.keep(photo.string()), second = album.keep(photo.string());
    EXPECT_EQ(first, (home / "album" / "Velvet Parlor 2026-12-24 09.05.07 (2).png").string());
    EXPECT_EQ(second, (home / "album" / "Velvet Parlor 2026-12-24 09.05.07 (3).png").string());
    EXPECT_EQ(text(earlier), "an earlier photo");
    EXPECT_EQ(text(first), "new picture");
    // Nothing else is left in the folder: no half-written private files.
    size_t n = 0;
    for ([[maybe_unused]] const auto& f : fs::directory_iterator(home / "album")) ++n;
    // The earlier photo and the two copies; the source picture lies in home, outside the album.
    EXPECT_EQ(n, 3u);
}

// A copy is a picture of the user's like any other: its mode follows the umask, as the saved photo's does.
TEST_F(AlbumFolder, ACopyHonoursTheUmask) {
    const fs::path photo = home / "Image_Save.png";
    std::ofstream(photo, std::ios::binary) << "picture";
    desktop::Album album((home / "album").string());
    for (const mode_t mask : {mode_t(022), mode_t(002), mode_t(077)}) {
        SCOPED_TRACE(mask);
        const mode_t old = ::umask(mask);
        const std::string copy = album.keep(photo.string());
        ::umask(old);
        ASSERT_FALSE(copy.empty());
        struct stat st {};
        ASSERT_EQ(::stat(copy.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
    }
}

// A folder that cannot be written for a while (a full disk, a folder in the way) costs one log line, and the
// next photo is tried again: once there is room, the album keeps copies again.
TEST_F(AlbumFolder, AFailedCopyIsTriedAgainAtTheNextPhoto) {
    const fs::path photo = home / "Image_Save.png";
    std::ofstream(photo, std::ios::binary) << "picture";
    std::ofstream(home / "album") << "in the way";
    desktop::Album album((home / "album").string());
    engine::setLogEnabled(true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(album.keep(photo.string()), "");
    EXPECT_EQ(album.keep(photo.string()), "");
    const std::string err = testing::internal::GetCapturedStderr();
    engine::setLogEnabled(false);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    fs::remove(home / "album");
    const std::string copy = album.keep(photo.string());
    ASSERT_FALSE(copy.empty());
    EXPECT_EQ(text(copy), "picture");
}

}  // namespace
