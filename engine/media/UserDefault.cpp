#include "media/UserDefault.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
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
#include "platform/SafeFile.h"

namespace engine {

namespace {
constexpr const char* kRoot = "settings";
// Text of blanks alone is kept: an entry the store cannot read goes back with every character it had, so the
// written form reads back the same way.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata;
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
        // A continuation byte (0x80 to 0xbf) cannot start a character; it gets length 0 and is
        // refused on the next line, together with a sequence cut off by the end of the text.
        const int len = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 0;
        if (len == 0 || c > 0xf4 || i + size_t(len) > s.size()) return false;
        // Keeps the payload bits of the lead byte: 5, 4 or 3 bits for lengths 2, 3 and 4. For the
        // bytes c3 a9, c3 leaves 3, and the loop makes (3 << 6) | 0x29 = 0xe9.
        uint32_t cp = c & (0x3f >> (len - 1));
        for (int k = 1; k < len; ++k) {
            const unsigned char t = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((t & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (t & 0x3f);
        }
        // Smallest code point that needs each length, indexed by length. The bytes c0 af decode to
        // 0x2f, below 0x80, so they are refused as overlong.
        static const uint32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[len] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff) || cp == 0xfffe || cp == 0xffff)
            return false;
        i += size_t(len);
    }
    return true;
}

// Every name, attribute and text inside `top` is XML text. A loop, not a recursion: a file may nest its
// elements a hundred thousand deep, and the game must still start.
bool isXmlElement(const pugi::xml_node& top) {
    pugi::xml_node n = top;
    for (;;) {
        if (!isXmlText(n.name()) || !isXmlText(n.value())) return false;
        for (const pugi::xml_attribute& a : n.attributes())
            if (!isXmlText(a.name()) || !isXmlText(a.value())) return false;
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n != top && !n.next_sibling()) n = n.parent();
        if (n == top) return true;
        n = n.next_sibling();
    }
}

// `s` as XML character data; in an attribute, whitespace characters as references, which a reader gives back
// as they were (it turns raw ones into spaces).
void appendEscaped(std::string& out, std::string_view s, bool attribute) {
    for (const char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += attribute ? "&quot;" : "\""; break;
            case '\r': out += "&#13;"; break;
            case '\n': out += attribute ? "&#10;" : "\n"; break;
            case '\t': out += attribute ? "&#9;" : "\t"; break;
            default: out += c;
        }
    }
}

// Completes the "is ..." phrase that load() passes to setAside() for the log.
std::string kindOf(mode_t m) {
    if (S_ISDIR(m)) return "a folder";
    if (S_ISFIFO(m)) return "a pipe";
    if (S_ISSOCK(m)) return "a socket";
    if (S_ISCHR(m) || S_ISBLK(m)) return "a device";
    return "not a regular file";
}

// The order has to match the numeric values of Type, since callers cast to the index unchecked.
// parse() compares against the same words, so a changed name would make stored entries unreadable.
const char* typeName(int t) {
    static const char* names[] = {"bool", "int", "float"};
    return names[t];
}

// The shortest text that reads back as the same float (0.8, not 0.800000012).
std::string formatFloat(float v) { return shortestText(v); }

// Takes the whole string or nothing: "12" passes, while "", "12px" and "3000000000" fail and leave
// `out` untouched. errno is cleared first because strtol sets it on overflow but does not reset it
// on success.
bool parseInt(const char* s, int& out) {
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (end == s || *end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// Overflow needs no errno check here: strtof returns infinity for "1e999", and the isfinite test
// refuses that along with a literal "inf" or "nan".
bool parseFloat(const char* s, float& out) {
    char* end = nullptr;
    float v = std::strtof(s, &end);
    if (end == s || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// The disk: the settings file replaced whole through the program's one way of writing files, the folder
// taken with flock() on a lock file (released by the kernel when the process dies, however it dies).
class DiskFiles final : public SettingsFiles {
public:
    Read read(const std::string& path, size_t limit, std::string& text, std::string& why) override {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) {
            if (errno == ENOENT || errno == ENOTDIR) return Read::Missing;
            why = std::strerror(errno);
            return Read::Unreadable;
        }
        if (!S_ISREG(st.st_mode)) {
            why = kindOf(st.st_mode);
            return Read::NotAFile;
        }
        // Non-blocking: a pipe put in its place since the stat opens at once, and the fstat finds it out.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            why = std::strerror(errno);
            return Read::Unreadable;
        }
        struct stat fst {};
        if (::fstat(fd, &fst) != 0 || !S_ISREG(fst.st_mode)) {
            ::close(fd);
            why = kindOf(fst.st_mode);
            return Read::NotAFile;
        }
        char buf[8192];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = std::strerror(errno);
                ::close(fd);
                return Read::Unreadable;
            }
            if (n == 0) break;
            text.append(buf, static_cast<size_t>(n));
            if (text.size() > limit) break;
        }
        ::close(fd);
        return text.size() > limit ? Read::TooLarge : Read::Ok;
    }

    bool replace(const std::string& path, const std::string& data, std::string& why) override {
        return engine::files::writeFile(path, data, why);
    }

    bool moveAside(const std::string& path, std::string& aside, std::string& why) override {
        char stamp[32];
        std::time_t now = std::time(nullptr);
        std::tm tm{};
        gmtime_r(&now, &tm);
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
        aside = path + ".corrupt-" + stamp;
        struct stat st {};
        for (int n = 1; ::lstat(aside.c_str(), &st) == 0; ++n)
            aside = path + ".corrupt-" + stamp + "-" + std::to_string(n);
        if (::rename(path.c_str(), aside.c_str()) == 0) return true;
        why = std::strerror(errno);
        return false;
    }

    Lock lock(const std::string& dir) override {
        unlock();
        const std::string path = dir + "/" + UserDefault::kLockName;
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Read-only is enough for flock, and lets every user of a shared folder take it.
            const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
            struct stat st {};
            if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
                if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                    fd_ = fd;
                    return Lock::Held;
                }
                const int err = errno;
                ::close(fd);
                return err == EWOULDBLOCK ? Lock::Busy : Lock::Unavailable;
            }
            if (fd >= 0) ::close(fd);
            else if (errno != ELOOP) return Lock::Unavailable;  // a folder that cannot be written
            // A link, a pipe or a folder at the lock's name is not a lock: out of the way, once.
            if (::unlink(path.c_str()) != 0 && ::rmdir(path.c_str()) != 0) return Lock::Unavailable;
        }
        return Lock::Unavailable;
    }

    // Only closed: the lock may be shared with a forked child, and LOCK_UN would drop it for both.
    void unlock() override {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    void removeStale(const std::string& dir) override {
        DIR* d = ::opendir(dir.c_str());
        if (!d) return;
        const std::string prefix = std::string(".") + UserDefault::kFileName + ".tmp-";
        while (const dirent* e = ::readdir(d)) {
            if (std::strncmp(e->d_name, prefix.c_str(), prefix.size()) != 0) continue;
            const std::string p = dir + "/" + e->d_name;
            struct stat st {};
            if (::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(p.c_str());
        }
        ::closedir(d);
    }

private:
    int fd_ = -1;
};

DiskFiles g_disk;
SettingsFiles* g_files = nullptr;
SettingsFiles& fileLayer() { return g_files ? *g_files : g_disk; }
}  // namespace

UserDefault& UserDefault::instance() {
    static UserDefault store;
    return store;
}

// A call to open() beforehand picks another folder; after close(), the next access comes through
// here and opens the platform's folder again.
void UserDefault::ensureOpen() {
    if (!opened_) open(platform::writableDir());
}

void UserDefault::setFiles(SettingsFiles* layer) {
    UserDefault& store = instance();
    if (store.opened_) store.close();
    g_files = layer;
}

void UserDefault::open(const std::string& dir) {
    close();
    dir_ = dir.empty() ? std::string(".") : dir;
    path_ = dir_ + "/" + kFileName;
    opened_ = true;
    switch (fileLayer().lock(dir_)) {
        case SettingsFiles::Lock::Held:
            lockHeld_ = true;
            fileLayer().removeStale(dir_);  // no other writer can be using them
            break;
        case SettingsFiles::Lock::Busy:
            sharedFolder_ = true;
            log("settings folder %s is in use by another instance of the game: this one reads the settings but "
                "keeps its changes in memory",
                dir_.c_str());
            keptInMemory("another instance");
            break;
        case SettingsFiles::Lock::Unavailable: break;  // a folder that cannot be written: flush says so
    }
    load();
}

void UserDefault::close() {
    if (lockHeld_) fileLayer().unlock();
    entries_.clear();
    unread_.clear();
    reportedKeys_.clear();
    reportedUnwritable_ = false;
    reportedCopyFailed_ = false;
    leaveFile_ = false;
    sharedFolder_ = false;
    lockHeld_ = false;
    saidInMemory_ = false;
    opened_ = false;
    dir_.clear();
    path_.clear();
    setAside_.clear();
}

const std::string& UserDefault::filePath() {
    ensureOpen();
    return path_;
}

void UserDefault::keptInMemory(const char* reason) {
    if (saidInMemory_) return;
    saidInMemory_ = true;
    trace("settings_in_memory", Json::object({{"reason", reason}}));
}

void UserDefault::load() {
    std::string text, why;
    switch (fileLayer().read(path_, kMaxFileBytes, text, why)) {
        case SettingsFiles::Read::Missing: return;  // first run, nothing stored yet
        case SettingsFiles::Read::Unreadable:
            leaveFile_ = true;
            log("settings file %s cannot be read (%s); it is left as it is and the settings are kept in memory",
                path_.c_str(), why.c_str());
            keptInMemory("file cannot be read");
            return;
        case SettingsFiles::Read::NotAFile: setAside("is " + why); return;
        case SettingsFiles::Read::TooLarge: setAside("is far too large for a settings file"); return;
        case SettingsFiles::Read::Ok: parse(text); return;
    }
}

void UserDefault::setAside(const std::string& why) {
    if (sharedFolder_) {  // the folder's owner decides what becomes of it
        log("settings file %s %s; left for the instance that owns the folder", path_.c_str(), why.c_str());
        return;
    }
    // Keep it for whoever wants to see what happened; start from nothing.
    std::string aside, error;
    if (fileLayer().moveAside(path_, aside, error)) {
        setAside_ = aside;
        log("settings file %s %s; moved to %s", path_.c_str(), why.c_str(), aside.c_str());
    } else {
        log("settings file %s %s and cannot be moved aside: %s", path_.c_str(), why.c_str(), error.c_str());
    }
}

void UserDefault::parse(const std::string& text) {
    pugi::xml_document doc;
    const pugi::xml_parse_result res = doc.load_buffer(text.data(), text.size(), kParseOptions);
    const pugi::xml_node root = doc.child(kRoot);
    if (!res || !root) {
        setAside(std::string("does not parse (") + (res ? "no settings element" : res.description()) + ")");
        return;
    }
    size_t kept = 0, dropped = 0;
    std::string firstKept;
    // One of ours: <entry key="..." type="bool|int|float">value</entry>.
    auto understand = [](const pugi::xml_node& n, std::string& key, Entry& e) {
        key = n.attribute("key").as_string();
        const std::string type = n.attribute("type").as_string();
        const char* value = n.text().as_string();
        if (key.empty() || std::strcmp(n.name(), "entry") != 0) return false;
        if (type == "bool") {
            e.type = Type::Bool;
            e.b = std::strcmp(value, "true") == 0;
            return e.b || std::strcmp(value, "false") == 0;
        }
        if (type == "int") {
            e.type = Type::Int;
            return parseInt(value, e.i);
        }
        if (type == "float") {
            e.type = Type::Float;
            return parseFloat(value, e.f);
        }
        return false;
    };
    for (const pugi::xml_node& n : root.children()) {
        if (n.type() != pugi::node_element) continue;  // comments and the like
        std::string key;
        Entry e{Type::Bool};
        if (understand(n, key, e)) {
            entries_[key] = e;
            continue;
        }
        // Another version of the game, or a person, wrote it: not ours to lose. Kept as one line of raw XML,
        // written back as it is: no indentation that would grow with its depth at every rewrite.
        if (!isXmlElement(n)) {
            ++dropped;
            continue;
        }
        std::ostringstream out;
        n.print(out, "", pugi::format_raw, pugi::encoding_utf8);
        std::string raw = out.str();
        // Taken as the next launch will read it: what the written form makes one of ours (two pieces of text
        // around a comment, joined) is ours from now on, so every launch reads the file the same way.
        pugi::xml_document again;
        if (again.load_buffer(raw.data(), raw.size(), kParseOptions)) {
            if (understand(again.first_child(), key, e)) {
                entries_[key] = e;
                continue;
            }
            // Kept as the next launch prints it: text that reads back as nothing (a NUL reference) is
            // written once as <a></a>, then as <a/>, and the file would change at the second rewrite.
            std::ostringstream reread;
            again.first_child().print(reread, "", pugi::format_raw, pugi::encoding_utf8);
            raw = reread.str();
        }
        if (kept++ == 0)
            firstKept = "\"" + key + "\" of type \"" + std::string(n.attribute("type").as_string()) + "\"";
        unread_.emplace_back(std::move(key), std::move(raw));
    }
    // One line whatever their number: a file of a million foreign entries must not flood the log.
    if (kept > 0)
        log("settings file %s: %zu %s not understood (the first: %s); kept as %s", path_.c_str(), kept,
            kept == 1 ? "entry" : "entries", firstKept.c_str(), kept == 1 ? "it is" : "they are");
    if (dropped > 0)
        log("settings file %s: %zu %s not XML text dropped", path_.c_str(), dropped,
            dropped == 1 ? "entry that is" : "entries that are");
}

// A value of another type is converted, so an int of 2 reads as true. The default is returned only
// when entries_ lacks the key, which includes keys held in unread_.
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
            // Converting a float outside the range of int is undefined, so the test has to come
            // before the cast. Its negated form would send NaN to the default as well.
            if (!(std::fabs(e.f) < 2147483520.0f)) return defaultValue;  // no int holds it
            // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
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
        // Beyond 24 bits the int is rounded: 16777217 comes back as 16777216.
        case Type::Int: return static_cast<float>(e.i);
        case Type::Float: return e.f;
    }
    return defaultValue;
}

// False for an entry kept in unread_, even though the file still holds it.
bool UserDefault::hasKey(const std::string& key) {
    ensureOpen();
    return entries_.count(key) != 0;
}

void UserDefault::removeKey(const std::string& key) {
    ensureOpen();
    entries_.erase(key);
    // Entries that came without a key are stored under "", and the test for an empty key keeps
    // them from being removed together.
    std::erase_if(unread_, [&](const auto& u) { return !key.empty() && u.first == key; });
}

// Common path of the setters. The new entry replaces the old one whole, type included, so setInt()
// on a key that held a bool makes it an int.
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

// A stored "nan" or "inf" would be refused by parseFloat() at the next load, so the value becomes
// 0 before it is kept, and getFloat() returns that 0 at once.
void UserDefault::setFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) value = 0;  // the file holds plain numbers only
    Entry e{Type::Float};
    e.f = value;
    write(key, e);
}

std::string UserDefault::serialise() {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + std::string(kRoot) + ">\n";
    for (const auto& [key, e] : entries_) {
        if (!isXmlText(key)) {  // raw bytes would make the file unreadable for every XML reader
            if (reportedKeys_.insert(key).second)
                log("settings key \"%s\" is not XML text; its value is kept in memory only", key.c_str());
            continue;
        }
        out += "  <entry key=\"";
        appendEscaped(out, key, true);
        out += "\" type=\"";
        out += typeName(static_cast<int>(e.type));
        out += "\">";
        out += e.type == Type::Bool ? (e.b ? "true" : "false") : e.type == Type::Int ? std::to_string(e.i) : formatFloat(e.f);
        out += "</entry>\n";
    }
    for (const auto& u : unread_) out.append("  ").append(u.second).append("\n");
    out += "</" + std::string(kRoot) + ">\n";
    return out;
}

bool UserDefault::flush() {
    ensureOpen();
    trace("settings_flush");
    if (leaveFile_ || sharedFolder_) return false;  // said once when it was found
    std::string error;
    if (fileLayer().replace(path_, serialise(), error)) {
        reportedUnwritable_ = false;
        return true;
    }
    if (!reportedUnwritable_) {  // once, not at every flush of the session
        log("settings cannot be written to %s (%s); they are kept in memory", path_.c_str(), error.c_str());
        reportedUnwritable_ = true;
        keptInMemory("folder cannot be written");
    }
    return false;
}

void UserDefault::hostCopyFailed(const std::string& why) {
    if (reportedCopyFailed_) return;
    reportedCopyFailed_ = true;
    log("settings cannot be kept in the host's storage (%s); they are kept in memory", why.c_str());
    keptInMemory("host storage failed");
}

}  // namespace engine
