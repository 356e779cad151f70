#include <string>

#include "Tour.h"

namespace desktop {

namespace {

// One category of the studio in the tour: how its icon is tapped, the item tapped on each thumbnail page,
// and where a swipe to the next page of the strip starts, when one follows.
struct MakeupLeg {
    const char* name;    // in the screenshot names
    const char* open;    // the runner line that opens the category
    int firstPageItem;   // 1..5
    int secondPageItem;  // 6..10
    int swipeFromX;      // points; 0: no swipe after this category
};

// The icons on a page's left half; the lipstick's box belongs to page 3 but is drawn on page 4.
const MakeupLeg kLegs[] = {
    {"hairstyle", "tap @categoryIcons[1]", 3, 8, 0},
    {"eye-lens", "tap @categoryIcons[3]", 2, 7, 400},
    {"eyebrows", "tap @categoryIcons[5]", 4, 6, 0},
    {"eyeliner", "tap @categoryIcons[7]", 2, 9, 375},
    {"eye-shadow", "tap @categoryIcons[9]", 3, 7, 0},
    {"mascara", "tap @categoryIcons[11]", 1, 8, 410},
    {"blush", "tap @categoryIcons[13]", 2, 6, 0},
    {"lipstick", "tap 550 160", 4, 9, 400},
    {"earrings", "tap @categoryIcons[17]", 5, 6, 0},
    {"hair-flowers", "tap @categoryIcons[18]", 2, 7, 0},
};
constexpr int kSwipe = 360;  // points: a swipe to the next page of the strip

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
std::string swipe(int fromX, int toX) {
    return "drag " + std::to_string(fromX) + " 150 " + std::to_string(toX) + " 150 0.3\nwait 0.6\n";
}

// Each category: the column, an item on its first page, the second page and an item there, back to the
// first page; then the strip's next page when the category is the last on its page.
std::string categoryLegs() {
    std::string out;
    int shot = 2;
    for (const MakeupLeg& leg : kLegs) {
        const std::string shotName = "makeup-" + twoDigits(shot++) + "-" + leg.name;
        out += "mark tour: makeup " + std::string(leg.name) + "\n" + leg.open + "\nwait 1.3\n";
        out += "screenshot " + shotName + "-column.png\n";
        out += "tap @thumbItems[" + std::to_string(leg.firstPageItem) + "]\nwait 0.4\n";
        out += "tap @pageNextButton\nwait 0.6\n";
        out += "tap @thumbItems[" + std::to_string(leg.secondPageItem) + "]\nwait 0.4\n";
        out += "screenshot " + shotName + "-page2.png\n";
        out += "tap @pagePrevButton\nwait 0.6\n";
        if (leg.swipeFromX) out += swipe(leg.swipeFromX, leg.swipeFromX - kSwipe);
    }
    // And back to the first page, a swipe a page.
    static constexpr struct { int fromX, toX; } kBack[] = {{400, 760}, {400, 760}, {410, 760}, {375, 735}};
    for (const auto& b : kBack) out += swipe(b.fromX, b.toX);
    return out;
}

}  // namespace

// The makeup studio: every category from its icon, both thumbnail pages of each with an item tapped on
// each page, the strip paged both ways, and the menu bar: sound off and on, a photo, and its menu button
// out. Swipes start between a page's two pictures, since a touch that begins on an icon opens its category.
const char* makeupTour() {
    static const std::string script = R"(mark tour: makeup studio
tap @makeupTile
wait 4
screenshot makeup-01-start.png
dump makeup-01-start.json
)" + categoryLegs() + R"(mark tour: makeup menu bar
tap @settingsItem
wait 1
tap @soundItem
wait 0.5
screenshot makeup-12-menu-bar-sound-off.png
tap @soundItem
wait 0.5
tap @shareItem
wait 0.12
screenshot makeup-12-photo-flash.png
wait 0.5
mark tour: makeup photo saved
screenshot makeup-12-menu-bar.png
mark tour: makeup menu button to the activity select
tap @menuItem
wait 2.5
)";
    return script.c_str();
}

}  // namespace desktop
