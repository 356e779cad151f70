/*
 * Supplies the makeup leg of the tour as plain script text, with no logic of its own. The script
 * goes through the categories two at a time and swipes the icon strip on after each pair, then
 * swipes all the way back before it uses the menu bar. Every step builds on the one before: a tap
 * on an icon or item only hits if the swipes and page turns ahead of it have settled.
 */
#include "Tour.h"

namespace desktop {

// The makeup studio: every category from its icon, both thumbnail pages of each with an item tapped on
// each page, the strip paged both ways, and the menu bar: sound off and on, a photo, and its menu button
// out. Swipes start between a page's two pictures, since a touch that begins on an icon opens its category.
const char* makeupTour() {
    // Each category is opened, shot with its column, given an item from thumbItems 1 to 5, paged
    // on, given one from 6 to 9 and paged back, so the next starts on the first page. The four
    // swipes left cover 360 units each, such as 400 to 40, in 0.3 s or 18 frames; their starting
    // points differ because the gap between pictures does. Four swipes right undo them. Lipstick
    // is tapped at a plain point, 550 160, which holds only while the strip stands where the third
    // swipe left it. Leaving through menuItem ends the leg on the activity select.
    return R"(mark tour: makeup studio
tap @makeupTile
wait 4
screenshot makeup-01-start.png
dump makeup-01-start.json
mark tour: makeup hairstyle
tap @categoryIcons[1]
wait 1.3
screenshot makeup-02-hairstyle-column.png
tap @thumbItems[3]
wait 0.4
tap @pageNextButton
wait 0.6
tap @thumbItems[8]
wait 0.4
screenshot makeup-02-hairstyle-page2.png
tap @pagePrevButton
wait 0.6
mark tour: makeup eye-lens
tap @categoryIcons[3]
wait 1.3
screenshot makeup-03-eye-lens-column.png
tap @thumbItems[2]
wait 0.4
tap @pageNextButton
wait 0.6
tap @thumbItems[7]
wait 0.4
screenshot makeup-03-eye-lens-page2.png
tap @pagePrevButton
wait 0.6
drag 400 150 40 150 0.3
wait 0.6
mark tour: makeup eyebrows
tap @categoryIcons[5]
wait 1.3
screenshot makeup-04-eyebrows-column.png
tap @thumbItems[4]
wait 0.4
tap @pageNextButton
wait 0.6
tap @thumbItems[6]
wait 0.4
screenshot makeup-04-eyebrows-page2.png
tap @pagePrevButton
wait 0.6
mark tour: makeup eyeliner
tap @categoryIcons[7]
wait 1.3
screenshot makeup-05-eyeliner-column.png
tap @thumbItems[2]
wait 0.4
tap @pageNextButton
wait 0.6
tap @thumbItems[9]
wait 0.4
screenshot makeup-05-eyeliner-page2.png
tap @pagePrevButton
wait 0.6
drag 375 150 15 150 0.3
wait 0.6
mark tour: makeup eye-shadow
tap @categoryIcons[9]
wait 1.3
screenshot makeup-06-eye-shadow-column.png
tap @thumbItems[3]
wait 0.4
tap @pageNextButton
wait 0.6
tap @thumbItems[7]
wait 0.4
screenshot makeup-06-eye-shadow-page2.png
tap @pagePrevButton
wait 0.6
mark tour: makeup mascara
tap @categoryIcons[11]
wait 1.3
screenshot makeup-07-mascara-column.png
tap @thumbItems[1]
wait 0.4
tap @pageNextButton
wait 0.6
tap @thumbItems[8]
wait 0.4
screenshot makeup-07-mascara-page2.png
tap @pagePrevButton
wait 0.6
drag 410 150 50 150 0.3
wait 0.6
mark tour: makeup blush
tap @categoryIcons[13]
wait 1.3
screenshot makeup-08-blush-column.png
tap @thumbItems[2]
wait 0.4
tap @pageNextButton
wait 0.6
tap @thumbItems[6]
wait 0.4
screenshot makeup-08-blush-page2.png
tap @pagePrevButton
wait 0.6
mark tour: makeup lipstick
tap 550 160
wait 1.3
screenshot makeup-09-lipstick-column.png
tap @thumbItems[4]
wait 0.4
tap @pageNextButton
wait 0.6
tap @thumbItems[9]
wait 0.4
screenshot makeup-09-lipstick-page2.png
tap @pagePrevButton
wait 0.6
drag 400 150 40 150 0.3
wait 0.6
mark tour: makeup earrings
tap @categoryIcons[17]
wait 1.3
screenshot makeup-10-earrings-column.png
tap @thumbItems[5]
wait 0.4
tap @pageNextButton
wait 0.6
tap @thumbItems[6]
wait 0.4
screenshot makeup-10-earrings-page2.png
tap @pagePrevButton
wait 0.6
mark tour: makeup hair-flowers
tap @categoryIcons[18]
wait 1.3
screenshot makeup-11-hair-flowers-column.png
tap @thumbItems[2]
wait 0.4
tap @pageNextButton
wait 0.6
tap @thumbItems[7]
wait 0.4
screenshot makeup-11-hair-flowers-page2.png
tap @pagePrevButton
wait 0.6
drag 400 150 760 150 0.3
wait 0.6
drag 400 150 760 150 0.3
wait 0.6
drag 410 150 760 150 0.3
wait 0.6
drag 375 150 735 150 0.3
wait 0.6
mark tour: makeup menu bar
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
}

}  // namespace desktop
