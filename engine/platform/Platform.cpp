#include "platform/Platform.h"

#include <cstdlib>
#include <filesystem>

namespace engine::platform {

namespace {
std::string g_resources;
std::string g_writable;
std::string g_language;

std::string stripSlash(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::string defaultResources() {
#ifdef VP_DEFAULT_RESOURCES
    return VP_DEFAULT_RESOURCES;
#else
    return "Resources";
#endif
}

std::string defaultWritable() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base = (xdg && *xdg) ? xdg : (home && *home) ? std::string(home) + "/.local/share" : ".";
    return base + "/velvet-parlor";
}
}  // namespace

void setResourceDir(const std::string& dir) { g_resources = stripSlash(dir); }

const std::string& resourceDir() {
    if (g_resources.empty()) g_resources = stripSlash(defaultResources());
    return g_resources;
}

std::string resourcePath(const std::string& file) {
    if (file.empty()) return {};
    return resourceDir() + "/" + file;
}

bool resourceExists(const std::string& file) {
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(resourcePath(file), ec);
}

void setWritableDir(const std::string& dir) { g_writable = stripSlash(dir); }

const std::string& writableDir() {
    if (g_writable.empty()) g_writable = defaultWritable();
    std::error_code ec;
    std::filesystem::create_directories(g_writable, ec);  // failure shows up when a file is written
    return g_writable;
}

void setDeviceLanguage(const std::string& code) { g_language = code; }

std::string deviceLanguage() {
    if (!g_language.empty()) return g_language;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v && std::string(v) != "C" && std::string(v) != "POSIX") return std::string(v).substr(0, 2);
    }
    return "en";
}

}  // namespace engine::platform
