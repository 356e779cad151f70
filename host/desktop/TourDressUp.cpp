#include <string>

#include "Tour.h"

namespace desktop {

namespace {

// One wardrobe category in the tour: its button on the column and the item worn from each thumbnail page.
struct DressUpLeg {
    const char* name;    // in the screenshot names
    int shot;            // the screenshots' number
    int button;          // 1..8, top to bottom
    int firstPageItem;   // 1..5
    int secondPageItem;  // 6..10
};

const DressUpLeg kLegs[] = {
    {"flowers", 6, 1, 3, 8},  {"bracelet", 7, 2, 2, 6}, {"dress", 8, 3, 5, 9},    {"earrings", 9, 4, 4, 7},
    {"glasses", 10, 5, 2, 8}, {"necklace", 11, 6, 3, 6}, {"hand-bag", 13, 7, 4, 10}, {"shoes", 14, 8, 5, 7},
};
constexpr int kButtonsInView = 6;  // the last two come into view once the column is scrolled

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Each category: an item worn from its first page, the second page and an item there, back to the first
// page, and the sparkles gone. The column is scrolled before the buttons below the fold.
std::string categoryLegs() {
    std::string out;
    for (const DressUpLeg& leg : kLegs) {
        if (leg.button == kButtonsInView + 1)
            out += "mark tour: dress-up column scrolled\ndrag 70 900 70 500 0.5\nwait 0.3\n"
                   "screenshot dressup-12-column-scrolled.png\n";
        const std::string shotName = "dressup-" + twoDigits(leg.shot) + "-" + leg.name;
        out += "mark tour: dress-up " + std::string(leg.name) + "\n";
        out += "tap @categoryButtons[" + std::to_string(leg.button) + "]\nwait 1.3\n";
        out += "tap @thumbItems[" + std::to_string(leg.firstPageItem) + "]\nwait 0.6\n";
        out += "screenshot " + shotName + ".png\n";
        out += "tap @pageNextButton\nwait 0.6\n";
        out += "tap @thumbItems[" + std::to_string(leg.secondPageItem) + "]\nwait 0.6\n";
        out += "screenshot " + shotName + "-page2.png\n";
        out += "tap @pagePrevButton\nwait 0.6\nwait 2\n";
    }
    return out;
}

}  // namespace

// The dress-up wardrobe as a player reaches it: from the hair salon's arrow, back to the makeup studio and
// in again through its Next button with new makeup; every category opened, both thumbnail pages, an item
// worn from each, the column scrolled to its last buttons, the menu bar's sound off and on and its photo,
// and on to the salon.
const char* dressUpTour() {
    static const std::string script = R"(mark tour: dress-up wardrobe, by way of the hair salon
tap @hairSalonTile
wait 2
tap @arrowItem
wait 1.3
screenshot dressup-01-sliding-in.png
wait 2.5
screenshot dressup-02-start.png
dump dressup-02-start.json
mark tour: dress-up back arrow to the makeup studio
tap @backItem
wait 3.5
screenshot dressup-03-makeup.png
tap @categoryIcons[1]
wait 1.3
tap @thumbItems[4]
wait 0.5
tap @categoryIcons[3]
wait 1.3
tap @thumbItems[5]
wait 0.5
mark tour: makeup Next to the dress-up wardrobe
tap @nextItem
wait 3.6
screenshot dressup-04-with-makeup.png
down 400 500
move 600 300
frames 20
screenshot dressup-05-eyes-follow.png
up 600 300
wait 0.5
)" + categoryLegs() + R"(mark tour: dress-up menu bar and photo
tap @settingsItem
wait 1
screenshot dressup-16-menu-bar.png
tap @soundItem
wait 0.5
screenshot dressup-16-menu-bar-sound-off.png
tap @soundItem
wait 0.5
tap @shareItem
wait 0.12
screenshot dressup-16-photo-flash.png
wait 0.5
tap @settingsItem
wait 0.8
mark tour: dress-up Next to the hair salon
tap @nextItem
wait 1.5
screenshot dressup-17-hair-salon.png
back
wait 1.5
)";
    return script.c_str();
}

}  // namespace desktop
