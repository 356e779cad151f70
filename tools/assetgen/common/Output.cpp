#include "common/Output.h"

#include <cstdio>
#include <fstream>
#include <set>

namespace assetgen {

// The pictures a player taps, listed in tappable.txt: each is written trimmed to what it draws, so the
// sprite's box (its hit area) lies on the drawing.
bool Output::tappable(const std::string& name) {
    static const std::set<std::string> names = [] {
        std::set<std::string> out;
        std::ifstream in(ASSETGEN_TAPPABLE_LIST);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#') out.insert(line);
        return out;
    }();
    return names.count(name) > 0;
}

bool Output::save(const Canvas& c, const std::string& name) {
    names_.push_back(name);
    if (dry_) return true;
    if (cairo_status(c.cr()) != CAIRO_STATUS_SUCCESS) {
        fail("drawing " + name + " failed: " + cairo_status_to_string(cairo_status(c.cr())));
        return false;
    }
    if (tappable(name) ? c.saveTrimmed(dir_, name, kTapMargin) : c.save(dir_, name)) return true;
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
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

}  // namespace assetgen
