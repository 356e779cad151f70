#include "demoClass.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <string>

#include "GameState.h"
#include "HostCalls.h"
#include "SettingsKeys.h"
#include "core/Action.h"
#include "core/Director.h"

using host::kHostClass;
using host::kSigInstance;

void demoClass::PellPromotion_ShowMoreButton() { host::callStatic(kHostClass, "showMore", kSigInstance); }
void demoClass::PellPromotion_HideMoreButton() { host::callStatic(kHostClass, "hideMore", kSigInstance); }

void demoClass::PellPromotion_ShowHomeScreenPopup(bool show) {
    host::callStatic(kHostClass, show ? "mainScreenTrue" : "mainScreenFalse", kSigInstance);
}

void demoClass::ShowFullScreenAd() {
    host::callStatic(host::kEngineActivityClass, "showInterstitialAd", host::kSigVoid);
}

void demoClass::Show_Banner() {
    host::HostObject instance;
    // Two steps: the static call yields the object that "adshow" is then called on. If it fails or
    // yields none, nothing is shown.
    if (host::callStatic(kHostClass, "getAd", kSigInstance, {}, &instance) && instance)
        host::callInstance(instance, kHostClass, "adshow", host::kSigVoid);
}

void demoClass::My_LanguageCodeIs(int id) {
    host::callStatic(kHostClass, "call_multilang", host::kSigString, {std::to_string(id)});
}

void demoClass::ScaleMyView_Global() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return;
    scene->setAnchorPoint({0.5f, 1.0f});  // the top edge stays where it is
    // Any number the host sends keeps the scene upright and on screen, at most full height.
    const float f = std::clamp(game::ScalePixels / 100.0f, 0.01f, 1.0f);
    if (f == scene->scaleY()) return;
    scene->setScaleY(1.0f);
    scene->runAction(engine::ScaleTo::create(0.5f, 1.0f, f));
    settings::writeFloat(settings::kScaleRatio, f);
}

namespace host {

int parseHostInteger(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // The limit is one above INT_MAX so that "-2147483648" is read exactly. Stopping here also
        // keeps `value` far from overflowing, however many digits follow.
        if (value > static_cast<long long>(INT_MAX) + 1) break;  // saturates below; the rest cannot matter
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace host
