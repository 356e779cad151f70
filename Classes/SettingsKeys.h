#pragma once
// The keys of the persistent settings store, and its writes: every write is flushed at once, for the host
// reads the store behind our back.
#include "media/UserDefault.h"

namespace settings {

inline constexpr const char* kIsLocalAppLanguage = "IsLocalAppLanguage";  // bool, read at launch
inline constexpr const char* kMyMultiLanguageID = "MyMultiLanguageID";    // int, read at launch
inline constexpr const char* kScaleRatio = "Scale_Ratio";                 // float, vertical fit, for the host
inline constexpr const char* kAdGravityBottom = "Ad_Gravity_Bottom";      // bool, for the host
inline constexpr const char* kAdColonyAvailable = "isAdColonyAdAvailable";  // bool, the ad network's notice
inline constexpr const char* kMakeUpUnlock = "makeUpUnlock";              // bool, the spa completed

inline void writeBool(const char* key, bool value) {
    auto& store = engine::UserDefault::instance();
    store.setBool(key, value);
    store.flush();
}

inline void writeFloat(const char* key, float value) {
    auto& store = engine::UserDefault::instance();
    store.setFloat(key, value);
    store.flush();
}

}  // namespace settings
