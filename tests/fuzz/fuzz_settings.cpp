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

    store.open(dir);
    const Seen after = read(store);
    // Bit for bit: a float that does not survive its own file would drift at every launch.
    if (std::memcmp(&before.ratio, &after.ratio, sizeof(float)) != 0 || before.language != after.language ||
        before.id != after.id || before.banner != after.banner || !store.getBool("isAdColonyAdAvailable", false) ||
        !store.setAsidePath().empty())
        __builtin_trap();
    store.close();
    return 0;
}
