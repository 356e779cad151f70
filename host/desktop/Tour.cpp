#include "Tour.h"

namespace desktop {

// Extend this as scenes arrive: one walk through the game, a picture at each stop.
const char* tourScript() {
    return R"(# The built-in tour
mark tour: splash
wait 1
screenshot 01-splash.png
back
tap @splashPlay
wait 2.5
mark tour: title
screenshot 02-title.png
dump 02-title.json
tap @logoArea
wait 1.3
screenshot 02-title-logo.png
tap @soundArea
wait 0.5
screenshot 02-title-sound-off.png
tap @soundArea
wait 0.5
back
tap @playArea
wait 0.25
screenshot 02-title-slide.png
wait 1.5
mark tour: activity select
screenshot 03-activity-select.png
dump 03-activity-select.json
tap @backButton
wait 0.4
screenshot 03-activity-select-back.png
wait 1.5
mark tour: title again
tap @playArea
wait 2
mark tour: spa tile
tap @spaTile
wait 0.5
screenshot 03-activity-select-tile.png
wait 1.2
back
wait 1.5
mark tour: makeup tile
tap @makeupTile
wait 1.7
back
wait 1.5
mark tour: dress-up tile
tap @dressupTile
wait 1.7
back
wait 1.5
mark tour: hair salon
tap @hairSalonTile
wait 2
screenshot salon-1-start.png
dump salon-1-start.json
drag 250 720 520 640 0.6
tap @nextButton
wait 0.5
screenshot salon-2-page2.png
tap @nextButton
wait 0.5
screenshot salon-3-page3.png
tap @nextButton
wait 0.5
screenshot salon-4-page4.png
tap @nextButton
wait 0.5
screenshot salon-5-page5.png
tap @nextButton
wait 0.5
screenshot salon-6-page6.png
tap @settingsItem
wait 1
tap @shareItem
wait 0.5
mark tour: hair salon photo saved
screenshot salon-7-menu-bar.png
back
wait 1.5
)";
}

}  // namespace desktop
