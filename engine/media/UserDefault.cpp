#include "media/UserDefault.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>

#include "core/Json.h"
#include "core/Log.h"
#include "core/Trace.h"
#include "platform/Platform.h"

namespace engine {

namespace {
constexpr const char* kRoot = "settings";
// A settings file is a few hundred bytes; anything past this is not one, and is not read into memory.
constexpr size_t kMaxFileBytes = 16u << 20;

// Whether `s` can stand in an XML 1.0 document written as UTF-8: well-formed UTF-8 (no overlong forms, no
// surrogates) of characters XML allows (no control characters but tab, line feed and carriage return).
bool isXmlText(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
            ++i;
            continue;
        }
        const int len = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 0;
        if (len == 0 || c > 0xf4 || i + size_t(len) > s.size()) return false;
        uint32_t cp = c & (0x3f >> (len - 1));
        for (int k = 1; k < len; ++k) {
            const unsigned char t = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((t & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (t & 0x3f);
        }
        static const uint32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[len] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff) || cp == 0xfffe || cp == 0xffff)
            return false;
        i += size_t(len);
    }
    return true;
}

// Every name, attribute and text inside `n` is XML text.
bool isXmlElement(const pugi::xml_node& n) {
    if (!isXmlText(n.name()) || !isXmlText(n.value())) return false;
    for (const pugi::xml_attribute& a : n.attributes())
        if (!isXmlText(a.name()) || !isXmlText(a.value())) return false;
    for (const pugi::xml_node& c : n.children())
        if (!isXmlElement(c)) return false;
    return true;
}

std::string kindOf(mode_t m) {
    if (S_ISDIR(m)) return "a folder";
    if (S_ISFIFO(m)) return "a pipe";
    if (S_ISSOCK(m)) return "a socket";
    if (S_ISCHR(m) || S_ISBLK(m)) return "a device";
    return "not a regular file";
}

const char* typeName(int t) {
    static const char* names[] = {"bool", "int", "float"};
    return names[t];
}

// The shortest text that reads back as the same float (0.8, not 0.800000012).
std::string formatFloat(float v) {
    char buf[48];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general);
    return std::string(buf, r.ptr);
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
    unread_.clear();
    reportedKeys_.clear();
    setAside_.clear();
    reportedUnwritable_ = false;
    leaveFile_ = false;
    dir_ = dir.empty() ? std::string(".") : dir;
    path_ = dir_ + "/" + kFileName;
    opened_ = true;
    load();
}

void UserDefault::close() {
    entries_.clear();
    unread_.clear();
    reportedKeys_.clear();
    leaveFile_ = false;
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
    auto leave = [&](const char* why) {
        leaveFile_ = true;
        log("settings file %s cannot be read (%s); it is left as it is and the settings are kept in memory",
            path_.c_str(), why);
    };
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) {
        if (errno != ENOENT && errno != ENOTDIR) leave(std::strerror(errno));
        return;  // otherwise: first run, nothing stored yet
    }
    if (!S_ISREG(st.st_mode)) {
        setAside("is " + kindOf(st.st_mode));
        return;
    }
    // Non-blocking: a pipe put in its place since the stat opens at once, and the fstat finds it out.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        leave(std::strerror(errno));
        return;
    }
    struct stat fst {};
    if (::fstat(fd, &fst) != 0 || !S_ISREG(fst.st_mode)) {
        ::close(fd);
        setAside("is " + kindOf(fst.st_mode));
        return;
    }
    std::string text;
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            leave(std::strerror(err));
            return;
        }
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
        if (text.size() > kMaxFileBytes) break;
    }
    ::close(fd);
    if (text.size() > kMaxFileBytes) {
        setAside("is far too large for a settings file");
        return;
    }
    parse(text);
}

void UserDefault::setAside(const std::string& why) {
    // Keep it for whoever wants to see what happened; start from nothing.
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::string aside = path_ + ".corrupt-" + stamp;
    for (int n = 1; ::access(aside.c_str(), F_OK) == 0; ++n) aside = path_ + ".corrupt-" + stamp + "-" + std::to_string(n);
    if (::rename(path_.c_str(), aside.c_str()) == 0) {
        setAside_ = aside;
        log("settings file %s %s; moved to %s", path_.c_str(), why.c_str(), aside.c_str());
    } else {
        log("settings file %s %s and cannot be moved aside: %s", path_.c_str(), why.c_str(), std::strerror(errno));
    }
}

void UserDefault::parse(const std::string& text) {
    pugi::xml_document doc;
    const pugi::xml_parse_result res = doc.load_buffer(text.data(), text.size());
    const pugi::xml_node root = doc.child(kRoot);
    if (!res || !root) {
        setAside(std::string("does not parse (") + (res ? "no settings element" : res.description()) + ")");
        return;
    }
    for (const pugi::xml_node& n : root.children()) {
        if (n.type() != pugi::node_element) continue;  // comments and the like
        const std::string key = n.attribute("key").as_string();
        const std::string type = n.attribute("type").as_string();
        const char* text = n.text().as_string();
        Entry e{Type::Bool};
        bool ok = !key.empty() && std::strcmp(n.name(), "entry") == 0;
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
        if (ok) {
            entries_[key] = e;
            continue;
        }
        // Another version of the game, or a person, wrote it: not ours to lose.
        if (isXmlElement(n)) {
            std::ostringstream raw;
            n.print(raw, "", pugi::format_raw, pugi::encoding_utf8);
            unread_.emplace_back(key, raw.str());
            log("settings file %s: entry \"%s\" of type \"%s\" not understood; kept as it is", path_.c_str(),
                key.c_str(), type.c_str());
        } else {
            log("settings file %s: an entry that is not XML text dropped", path_.c_str());
        }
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
    std::erase_if(unread_, [&](const auto& u) { return !key.empty() && u.first == key; });
}

void UserDefault::write(const std::string& key, Entry e) {
    ensureOpen();
    entries_[key] = e;
    std::erase_if(unread_, [&](const auto& u) { return !key.empty() && u.first == key; });  // the new value wins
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

std::string UserDefault::serialise() {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child(kRoot);
    for (const auto& [key, e] : entries_) {
        if (!isXmlText(key)) {  // raw bytes would make the file unreadable for every XML reader
            if (reportedKeys_.insert(key).second)
                log("settings key \"%s\" is not XML text; its value is kept in memory only", key.c_str());
            continue;
        }
        pugi::xml_node n = root.append_child("entry");
        n.append_attribute("key") = key.c_str();
        n.append_attribute("type") = typeName(static_cast<int>(e.type));
        std::string text = e.type == Type::Bool ? (e.b ? "true" : "false")
                           : e.type == Type::Int ? std::to_string(e.i)
                                                 : formatFloat(e.f);
        n.text().set(text.c_str());
    }
    for (const auto& u : unread_) {
        pugi::xml_document one;
        if (one.load_buffer(u.second.data(), u.second.size())) root.append_copy(one.document_element());
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

bool UserDefault::flush() {
    ensureOpen();
    trace("settings_flush");
    if (leaveFile_) return false;  // said once when it was found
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
