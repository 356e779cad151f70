#include "Album.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/Log.h"
#include "platform/SafeFile.h"

namespace desktop {

namespace {
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// XDG_PICTURES_DIR="$HOME/Pictures" in user-dirs.dirs, as the desktop's folder settings write it.
std::string picturesFromUserDirs(const std::string& home) {
    std::string config = env("XDG_CONFIG_HOME");
    if (config.empty()) config = home + "/.config";
    std::ifstream in(config + "/user-dirs.dirs");
    for (std::string line; std::getline(in, line);) {
        const std::string key = "XDG_PICTURES_DIR=\"";
        // The prefix test comes first, so back() is never called on an empty line.
        if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
        std::string v = line.substr(key.size(), line.size() - key.size() - 1);
        // The 5 is the length of "$HOME": with home "/home/u", "$HOME/Pictures" becomes
        // "/home/u/Pictures". A value that is still not absolute is passed over.
        if (v.rfind("$HOME", 0) == 0) v = home + v.substr(5);
        if (!v.empty() && v[0] == '/') return v;
    }
    return "";
}

}  // namespace

std::string defaultAlbumDir() {
    const std::string home = env("HOME");
    std::string pictures = env("XDG_PICTURES_DIR");
    if (pictures.empty() && !home.empty()) pictures = picturesFromUserDirs(home);
    if (pictures.empty()) pictures = (home.empty() ? std::string(".") : home) + "/Pictures";
    return pictures + "/Velvet Parlor";
}

std::string Album::keep(const std::string& photo) {
    if (dir_.empty()) return "";
    // Said once while it fails; tried again at every photo (a full disk may have room again).
    auto fail = [&](const std::string& why) {
        if (!failed_) engine::log("album: photos are not kept in %s: %s", dir_.c_str(), why.c_str());
        failed_ = true;
        return std::string();
    };
    std::ifstream in(photo, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) return fail("cannot read " + photo);
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    if (ec) return fail(ec.message());

    char stamp[64];
    const std::time_t now = clock_();
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H.%M.%S", std::localtime(&now));
    for (int n = 1; n < 1000; ++n) {
        const std::string name = dir_ + "/Velvet Parlor " + stamp + (n > 1 ? " (" + std::to_string(n) + ")" : "") + ".png";
        struct stat st {};
        if (::lstat(name.c_str(), &st) == 0) continue;  // taken: no copy is written only to be thrown away
        std::string why;
        // Whole or not at all, never over an earlier copy.
        if (engine::files::writeFile(name, bytes, why, {engine::files::AtTarget::Keep, true})) {
            failed_ = false;
            return name;
        }
        if (errno != EEXIST) return fail(why);  // else taken since the look: the next name
    }
    return fail("a thousand photos in one second");
}

}  // namespace desktop
