// The settings file survives crashes and foreign edits: whatever is in it, the store opens, and what it
// read comes back unchanged after the store has written the file itself.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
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

std::string slurp(const std::string& path) {
    std::string out;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
        std::fclose(f);
    }
    return out;
}

// What every XML reader takes: UTF-8 in its shortest form, no surrogates, no control characters but tab,
// line feed and carriage return, raw or as character references.
bool xmlCharacters(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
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
        if (cp == '&' && s.compare(i, 2, "&#") == 0) {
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
    static const std::string dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("vp-fuzz-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d.string();
    }();
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove(f.path(), ec);
    const std::string path = dir + "/" + engine::UserDefault::kFileName;
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    auto& store = engine::UserDefault::instance();
    store.open(dir);
    const Seen before = read(store);
    store.setBool("isAdColonyAdAvailable", true);
    if (!store.flush()) __builtin_trap();
    store.close();
    const std::string written = slurp(path);
    if (!xmlCharacters(written)) __builtin_trap();

    store.open(dir);
    const Seen after = read(store);
    // What it could not read stays as it was: written again, the file does not change.
    store.setBool("isAdColonyAdAvailable", true);
    if (!store.flush() || slurp(path) != written) __builtin_trap();
    // Bit for bit: a float that does not survive its own file would drift at every launch.
    if (std::memcmp(&before.ratio, &after.ratio, sizeof(float)) != 0 || before.language != after.language ||
        before.id != after.id || before.banner != after.banner || !store.getBool("isAdColonyAdAvailable", false) ||
        !store.setAsidePath().empty())
        __builtin_trap();
    store.close();
    return 0;
}
