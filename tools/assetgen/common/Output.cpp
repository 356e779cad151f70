/*
 * Saves canvases while keeping a list of asset names and a count of failures. A dry run records
 * names without writing files.
 */
#include "common/Output.h"

#include <cstdio>

namespace assetgen {

bool Output::save(const Canvas& c, const std::string& name) {
    // Recorded before any check, so list also prints names whose save failed.
    names_.push_back(name);
    if (dry_) return true;
    if (cairo_status(c.cr()) != CAIRO_STATUS_SUCCESS) {
        fail("drawing " + name + " failed: " + cairo_status_to_string(cairo_status(c.cr())));
        return false;
    }
    if (c.save(dir_, name)) return true;
    // Canvas::save has already printed the reason, so only the count changes.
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
