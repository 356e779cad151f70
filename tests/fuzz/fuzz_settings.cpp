// The settings file survives crashes and foreign edits: whatever is in it, the store opens.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/Log.h"
#include "media/UserDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = [] {
        engine::setLogEnabled(false);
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
    store.getBool("IsLocalAppLanguage", false);
    store.getInt("MyMultiLanguageID", 13);
    store.getFloat("Scale_Ratio", 1.0f);
    store.setBool("isAdColonyAdAvailable", true);
    store.flush();
    store.close();
    return 0;
}
