#pragma once
// Writing the pictures: every name a program writes goes through one Output, so the names can
// be listed (the manifest is checked against them) and a failure counted, never lost.
#include "common/Canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

class Output {
public:
    // dryRun: only collect the names (for --list). program names failure lines.
    Output(std::string dir, bool dryRun, std::string program)
        : dir_(std::move(dir)), dry_(dryRun), program_(std::move(program)) {}
    // Writes dir/name unless dry; a canvas whose drawing failed counts as a failure.
    bool save(const Canvas& c, const std::string& name);
    // Records a file written some other way; a false ok counts as a failure and is reported.
    void record(const std::string& name, bool ok);
    void fail(const std::string& why);

    bool dryRun() const { return dry_; }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    const std::vector<std::string>& names() const { return names_; }
    int failures() const { return failures_; }
    // Prints the names, one a line (the manifest).
    void list() const;
    // A tappable picture is written trimmed to what it draws, kTapMargin pixels around it unless its
    // line in the list gives another margin; -1 for a picture that is not tappable.
    static constexpr int kTapMargin = 4;
    static int tapMargin(const std::string& name);

private:
    std::string dir_;
    bool dry_;
    std::string program_;
    std::vector<std::string> names_;
    int failures_ = 0;
};

// One picture: its name, size in pixels and painter (which gets a fresh context).
struct Picture {
    std::string name;
    int w, h;
    std::function<void(cairo_t*)> paint;
};

// Paints p on c inside save/restore, so the painter's matrix and state changes are undone.
void paintPicture(Canvas& c, const Picture& p);

// "%d" in pattern replaced by n.
std::string numbered(const char* pattern, int n);

}  // namespace assetgen
