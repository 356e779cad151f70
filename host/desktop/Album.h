#pragma once
// The desktop's photo album: a copy of every photo the player saves, named from its date and time, in the
// user's pictures folder. Copies are written atomically and never replace an earlier one; a folder that
// cannot be written costs one log line and the game plays on, trying again at the next photo.
#include <ctime>
#include <functional>
#include <string>

namespace desktop {

// $XDG_PICTURES_DIR, else the pictures folder of the user's XDG folder list, else ~/Pictures; with
// "Velvet Parlor" inside it.
std::string defaultAlbumDir();

class Album {
public:
    explicit Album(std::string dir) : dir_(std::move(dir)) {}
    // The path of the copy of `photo`, "" when none was made.
    std::string keep(const std::string& photo);
    const std::string& dir() const { return dir_; }
    // For tests: the clock that names the copies.
    void setClock(std::function<std::time_t()> clock) { clock_ = std::move(clock); }

private:
    std::string dir_;
    bool failed_ = false;  // the last try failed (and said so): the next failure is not said again
    std::function<std::time_t()> clock_ = [] { return std::time(nullptr); };
};

}  // namespace desktop
