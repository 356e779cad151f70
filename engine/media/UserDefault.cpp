#include "media/UserDefault.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <pugixml.hpp>
#include <sstream>

#include "core/Json.h"
#include "core/Log.h"
#include "core/Trace.h"
#include "platform/Platform.h"

namespace engine {

namespace {
constexpr const char* kRoot = "settings";

const char* typeName(int t) {
    static const char* names[] = {"bool", "int", "float"};
    return names[t];
}

std::string formatFloat(float v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));  // 9 digits give the float back exactly
    return buf;
}

bool parseInt(const char* s, int& out) {
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (end == s || *end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool parseFloat(const char* s, float& out) {
    char* end = nullptr;
    float v = std::strtof(s, &end);
    if (end == s || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool fsyncDir(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
    ::close(fd);
    return ok;
}

// Replaces `path` by a file holding `data`, so that a reader sees either the old file or the new one.
bool atomicReplace(const std::string& dir, const std::string& path, const std::string& data,
                   std::string& error) {
    const std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    if (!ok) error = std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = std::strerror(errno);
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    fsyncDir(dir);  // makes the rename itself durable
    return true;
}
}  // namespace

UserDefault& UserDefault::instance() {
    static UserDefault store;
    return store;
}

void UserDefault::ensureOpen() {
    if (!opened_) open(platform::writableDir());
}

void UserDefault::open(const std::string& dir) {
    entries_.clear();
    setAside_.clear();
    reportedUnwritable_ = false;
    dir_ = dir.empty() ? std::string(".") : dir;
    path_ = dir_ + "/" + kFileName;
    opened_ = true;
    load();
}

void UserDefault::close() {
    entries_.clear();
    opened_ = false;
    dir_.clear();
    path_.clear();
    setAside_.clear();
}

const std::string& UserDefault::filePath() {
    ensureOpen();
    return path_;
}

void UserDefault::load() {
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) return;  // first run: nothing stored yet

    pugi::xml_document doc;
    pugi::xml_parse_result res = doc.load_file(path_.c_str());
    pugi::xml_node root = doc.child(kRoot);
    if (!res || !root) {
        // Keep the broken file for whoever wants to see what happened; start from nothing.
        char stamp[32];
        std::time_t now = std::time(nullptr);
        std::tm tm{};
        gmtime_r(&now, &tm);
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
        std::string aside = path_ + ".corrupt-" + stamp;
        for (int n = 1; ::access(aside.c_str(), F_OK) == 0; ++n)
            aside = path_ + ".corrupt-" + stamp + "-" + std::to_string(n);
        if (::rename(path_.c_str(), aside.c_str()) == 0) {
            setAside_ = aside;
            log("settings file %s does not parse (%s); moved to %s", path_.c_str(),
                res ? "no settings element" : res.description(), aside.c_str());
        } else {
            log("settings file %s does not parse and cannot be moved aside: %s", path_.c_str(),
                std::strerror(errno));
        }
        return;
    }

    for (pugi::xml_node n : root.children("entry")) {
        const std::string key = n.attribute("key").as_string();
        const std::string type = n.attribute("type").as_string();
        const char* text = n.text().as_string();
        Entry e{Type::Bool};
        bool ok = !key.empty();
        if (ok && type == "bool") {
            e.type = Type::Bool;
            ok = std::strcmp(text, "true") == 0 || std::strcmp(text, "false") == 0;
            e.b = std::strcmp(text, "true") == 0;
        } else if (ok && type == "int") {
            e.type = Type::Int;
            ok = parseInt(text, e.i);
        } else if (ok && type == "float") {
            e.type = Type::Float;
            ok = parseFloat(text, e.f);
        } else {
            ok = false;
        }
        if (ok)
            entries_[key] = e;
        else
            log("settings file %s: entry \"%s\" of type \"%s\" skipped", path_.c_str(), key.c_str(), type.c_str());
    }
}

bool UserDefault::getBool(const std::string& key, bool defaultValue) {
    ensureOpen();
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    const Entry& e = it->second;
    switch (e.type) {
        case Type::Bool: return e.b;
        case Type::Int: return e.i != 0;
        case Type::Float: return e.f != 0;
    }
    return defaultValue;
}

int UserDefault::getInt(const std::string& key, int defaultValue) {
    ensureOpen();
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    const Entry& e = it->second;
    switch (e.type) {
        case Type::Bool: return e.b ? 1 : 0;
        case Type::Int: return e.i;
        case Type::Float:
            if (!(std::fabs(e.f) < 2147483520.0f)) return defaultValue;  // no int holds it
            return static_cast<int>(e.f);
    }
    return defaultValue;
}

float UserDefault::getFloat(const std::string& key, float defaultValue) {
    ensureOpen();
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    const Entry& e = it->second;
    switch (e.type) {
        case Type::Bool: return e.b ? 1.0f : 0.0f;
        case Type::Int: return static_cast<float>(e.i);
        case Type::Float: return e.f;
    }
    return defaultValue;
}

bool UserDefault::hasKey(const std::string& key) {
    ensureOpen();
    return entries_.count(key) != 0;
}

void UserDefault::removeKey(const std::string& key) {
    ensureOpen();
    entries_.erase(key);
}

void UserDefault::write(const std::string& key, Entry e) {
    ensureOpen();
    entries_[key] = e;
    Json value = e.type == Type::Bool ? Json(e.b) : e.type == Type::Int ? Json(e.i) : Json(e.f);
    trace("setting_write",
          Json::object({{"key", key}, {"type", typeName(static_cast<int>(e.type))}, {"value", std::move(value)}}));
}

void UserDefault::setBool(const std::string& key, bool value) {
    Entry e{Type::Bool};
    e.b = value;
    write(key, e);
}

void UserDefault::setInt(const std::string& key, int value) {
    Entry e{Type::Int};
    e.i = value;
    write(key, e);
}

void UserDefault::setFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) value = 0;  // the file holds plain numbers only
    Entry e{Type::Float};
    e.f = value;
    write(key, e);
}

std::string UserDefault::serialise() const {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child(kRoot);
    for (const auto& [key, e] : entries_) {
        pugi::xml_node n = root.append_child("entry");
        n.append_attribute("key") = key.c_str();
        n.append_attribute("type") = typeName(static_cast<int>(e.type));
        std::string text = e.type == Type::Bool ? (e.b ? "true" : "false")
                           : e.type == Type::Int ? std::to_string(e.i)
                                                 : formatFloat(e.f);
        n.text().set(text.c_str());
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

bool UserDefault::flush() {
    ensureOpen();
    trace("settings_flush");
    std::string error;
    if (atomicReplace(dir_, path_, serialise(), error)) {
        reportedUnwritable_ = false;
        return true;
    }
    if (!reportedUnwritable_) {  // once, not at every flush of the session
        log("settings cannot be written to %s (%s); they are kept in memory", path_.c_str(), error.c_str());
        reportedUnwritable_ = true;
    }
    return false;
}

}  // namespace engine
