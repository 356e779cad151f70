#include "AppDelegate.h"

#include <array>

#include "DesignCanvas.h"
#include "GameState.h"
#include "PellSound.h"
#include "SettingsKeys.h"
#include "SplashActivity.h"
#include "core/Director.h"
#include "demoClass.h"
#include "media/UserDefault.h"
#include "platform/Platform.h"

namespace {
// In this order; the first match wins, so a code listed twice keeps its first id.
constexpr std::array<const char*, 55> kLanguageCodes = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en", "eo", "es", "et", "fa", "fi",
    "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl",
    "pt", "px", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};
constexpr int kEnglish = 13;
}  // namespace

// Compares the whole code, case included: "fr" gives 19, while "FR" falls back to English.
int AppDelegate::getCurrentLanguageID(const std::string& code) {
    for (size_t i = 0; i < kLanguageCodes.size(); ++i)
        if (code == kLanguageCodes[i]) return static_cast<int>(i);
    return kEnglish;
}

bool AppDelegate::applicationDidFinishLaunching() {
    auto& director = engine::Director::instance();
    director.setDesignResolution(game::kDesignSize);  // exact fit: scenes always see the design canvas

    auto& store = engine::UserDefault::instance();
    const int id = store.getBool(settings::kIsLocalAppLanguage, false)
                       ? store.getInt(settings::kMyMultiLanguageID, 0)
                       : getCurrentLanguageID(engine::platform::deviceLanguage());
    game::LanguageID = id;
    demoClass::My_LanguageCodeIs(id);

    settings::writeFloat(settings::kScaleRatio, 1.0f);
    settings::writeBool(settings::kAdGravityBottom, true);

    director.runWithScene(SplashActivity::scene());
    return true;
}

// Mutes the music but leaves game::music alone, so the return to the foreground can restore the
// player's choice.
void AppDelegate::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    PellSound::applyMusicVolume(0);
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    PellSound::applyMusicVolume(game::music == 1 ? 0.2f : 0.0f);
}
