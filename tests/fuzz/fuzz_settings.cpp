// The settings file survives crashes and foreign edits: whatever is in it, the store opens, and what it
// read comes back unchanged after the store has written the file itself. The files live in memory (no
// fsync per input), so thousands of inputs a second go through, up to 1 MB each (tests/fuzz/settings.options).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "media/UserDefault.h"
#include "FuzzQuiet.h"

namespace {

struct Seen {
    bool language;
    int id;
    float ratio;
    bool banner;
};

Seen read(engine::UserDefault& store) {
    return {store.getBool("IsLocalAppLanguage", false), store.getInt("MyMultiLanguageID", 13),
            store.getFloat("Scale_Ratio", 1.0f), store.getBool("Ad_Gravity_Bottom", false)};
}

// The store's folder, in memory.
class MemoryFiles final : public engine::SettingsFiles {
public:
    std::map<std::string, std::string> files;

    Read read(const std::string& path, size_t limit, std::string& text, std::string&) override {
        const auto it = files.find(path);
        if (it == files.end()) return Read::Missing;
        if (it->second.size() > limit) return Read::TooLarge;
        text = it->second;
        return Read::Ok;
    }
    bool replace(const std::string& path, const std::string& data, std::string&) override {
        files[path] = data;
        return true;
    }
    bool moveAside(const std::string& path, std::string& aside, std::string&) override {
        aside = path + ".corrupt";
        files[aside] = std::move(files[path]);
        files.erase(path);
        return true;
    }
    Lock lock(const std::string&) override { return Lock::Held; }
    void unlock() override {}
    void removeStale(const std::string&) override {}
};

// What every XML reader takes: UTF-8 in its shortest form, no surrogates, no control characters but tab,
// line feed and carriage return, raw or as character references (inside CDATA "&#1;" is only text).
bool xmlCharacters(const std::string& s) {
    bool inCdata = false;
    for (size_t i = 0; i < s.size();) {
        if (!inCdata && s.compare(i, 9, "<![CDATA[") == 0) inCdata = true;
        else if (inCdata && s.compare(i, 3, "]]>") == 0) inCdata = false;
        const unsigned c = static_cast<unsigned char>(s[i]);
        const size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) return false;
        uint32_t cp = len == 1 ? c : c & (0xffu >> (len + 1));
        for (size_t k = 1; k < len; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        }
        const uint32_t least = len == 1 ? 0 : len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
        if (cp < least || cp > 0x10ffff || (cp >= 0xd800 && cp < 0xe000) || cp == 0xfffe || cp == 0xffff) return false;
        if (cp < 0x20 && cp != 9 && cp != 10 && cp != 13) return false;
        if (cp == '&' && !inCdata && s.compare(i, 2, "&#") == 0) {
            const bool hex = s.compare(i, 3, "&#x") == 0;
            const long ref = std::strtol(s.c_str() + i + (hex ? 3 : 2), nullptr, hex ? 16 : 10);
            if (ref < 0x20 && ref != 9 && ref != 10 && ref != 13) return false;
        }
        i += len;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static MemoryFiles* layer = [] {
        auto* m = new MemoryFiles;
        engine::UserDefault::setFiles(m);
        return m;
    }();
    const std::string dir = "/fuzz";
    const std::string path = dir + "/" + engine::UserDefault::kFileName;
    layer->files.clear();
    layer->files[path].assign(reinterpret_cast<const char*>(data), size);

    auto& store = engine::UserDefault::instance();
    store.open(dir);
    const Seen before = read(store);
    store.setBool("isAdColonyAdAvailable", true);
    if (!store.flush()) __builtin_trap();
    store.close();
    const std::string written = layer->files[path];
    if (!xmlCharacters(written)) __builtin_trap();

    store.open(dir);
    const Seen after = read(store);
    // What it could not read stays as it was: written again, the file does not change (nor grow).
    store.setBool("isAdColonyAdAvailable", true);
    if (!store.flush() || layer->files[path] != written) __builtin_trap();
    // Bit for bit: a float that does not survive its own file would drift at every launch.
    if (std::memcmp(&before.ratio, &after.ratio, sizeof(float)) != 0 || before.language != after.language ||
        before.id != after.id || before.banner != after.banner || !store.getBool("isAdColonyAdAvailable", false) ||
        !store.setAsidePath().empty())
        __builtin_trap();
    store.close();
    return 0;
}
