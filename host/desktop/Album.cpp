/*
 * Copies a photo into an album folder under a name made from the current time. keep reads the
 * whole photo, writes and syncs a temporary file in that folder, then links it to a free name and
 * removes the temporary one. The first failure is logged and sets failed_, after which keep
 * returns an empty string at once.
 */
#include "Album.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/Log.h"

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

bool writeAll(int fd, const std::vector<char>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted write is retried. A short one continues from done, and zero counts as
        // failure so the loop cannot spin forever.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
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
    if (failed_ || dir_.empty()) return "";
    auto fail = [&](const std::string& why) {
        engine::log("album: photos are not kept in %s: %s", dir_.c_str(), why.c_str());
        failed_ = true;
        return std::string();
    };
    std::ifstream in(photo, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The buffer iterators do not change the stream's state, so this catches a photo that could
    // not be opened.
    if (!in.good() && !in.eof()) return fail("cannot read " + photo);
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    if (ec) return fail(ec.message());

    // Written under a private name first, then linked to its own name: link() never replaces a file, so a
    // copy appears whole or not at all and an earlier one always stays.
    std::string tmp = dir_ + "/.photo-XXXXXX";
    // mkstemp fills in the X's in tmp itself. The file sits in the album folder because a hard
    // link cannot cross file systems.
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return fail(std::strerror(errno));
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved now, since close and unlink may overwrite errno.
    const int err = errno;
    ::close(fd);
    if (!written) {
        ::unlink(tmp.c_str());
        return fail(std::strerror(err));
    }
    char stamp[64];
    const std::time_t now = clock_();
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H.%M.%S", std::localtime(&now));
    std::string name;
    for (int n = 1; n < 1000; ++n) {
        // The first photo of a second has no suffix, the next gets " (2)", and so on up to "
        // (999)".
        name = dir_ + "/Velvet Parlor " + stamp + (n > 1 ? " (" + std::to_string(n) + ")" : "") + ".png";
        if (::link(tmp.c_str(), name.c_str()) == 0) break;
        if (errno != EEXIST) {
            const int linkErr = errno;
            ::unlink(tmp.c_str());
            return fail(std::strerror(linkErr));
        }
        // Cleared after each taken name, so an empty name after the loop means that none was free.
        name.clear();
    }
    ::unlink(tmp.c_str());
    if (name.empty()) return fail("a thousand photos in one second");
    return name;
}

}  // namespace desktop
