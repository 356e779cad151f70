#pragma once
// The game's one way to the host application: advertisements, the cross-promotion button and popup,
// the language report and the screen fit. Every operation is static and keeps no state.
#include <string>

class demoClass {
public:
    static void PellPromotion_ShowMoreButton();
    static void PellPromotion_HideMoreButton();
    static void PellPromotion_ShowHomeScreenPopup(bool show);
    static void ShowFullScreenAd();
    static void Show_Banner();
    static void My_LanguageCodeIs(int id);
    // Fits the running scene to `ScalePixels`: the top edge stays, the bottom gives way to the host's banner.
    static void ScaleMyView_Global();
};

namespace host {
// The decimal integer at the start of `text`, as the standard conversion reads it (leading blanks, a sign,
// digits up to the first other character; none gives 0), saturating instead of overflowing.
int parseHostInteger(const std::string& text);
}  // namespace host
