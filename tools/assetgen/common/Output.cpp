#include "common/Output.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace assetgen {

// The pictures a player taps, listed in tappable.txt: each is written trimmed to what it draws, so the
// sprite's box (its hit area) lies on the drawing. A wider margin keeps a picture's box where it was
// while its drawing shrinks inside it.
int Output::tapMargin(const std::string& name) {
    static const std::map<std::string, int> margins = [] {
        std::map<std::string, int> out;
        std::ifstream in(ASSETGEN_TAPPABLE_LIST);
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string picture;
            int margin = kTapMargin;
            fields >> picture;
            if (!(fields >> margin)) margin = kTapMargin;
            out[picture] = margin;
        }
        return out;
    }();
    const auto found = margins.find(name);
    return found == margins.end() ? -1 : found->second;
}

bool Output::save(const Canvas& c, const std::string& name) {
    names_.push_back(name);
    if (dry_) return true;
    if (cairo_status(c.cr()) != CAIRO_STATUS_SUCCESS) {
        fail("drawing " + name + " failed: " + cairo_status_to_string(cairo_status(c.cr())));
        return false;
    }
    const int margin = tapMargin(name);
    if (margin >= 0 ? c.saveTrimmed(dir_, name, margin) : c.save(dir_, name)) return true;
    ++failures_;
    return false;
}

void Output::record(const std::string& name, bool ok) {
    names_.push_back(name);
    if (!ok) fail("failed to write " + name);
}

void Output::list() const {
    for (const std::string& n : names_) std::printf("%s\n", n.c_str());
}

void Output::fail(const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", program_.c_str(), why.c_str());
    ++failures_;
}

void paintPicture(Canvas& c, const Picture& p) {
    cairo_save(c.cr());
    p.paint(c.cr());
    cairo_restore(c.cr());
}

std::string numbered(const char* pattern, int n) {
    char buf[128];
    // Text beyond 127 characters is cut off.
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

}  // namespace assetgen
