#include "Tour.h"

namespace desktop {

// Splash, title and activity select, every button and tile.
const char* frontEndTour() {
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
wait 2.2
back
wait 1.5
mark tour: makeup tile
tap @makeupTile
wait 2.7
back
wait 1.5
mark tour: dress-up tile
tap @dressupTile
wait 2.7
back
wait 1.5
)";
}

// After the last activity: from the activity select back to the title.
const char* frontEndClosing() {
    return R"(mark tour: back to the title
screenshot 99-activity-select-end.png
back
wait 1.5
mark tour: title at the end
screenshot 99-title-end.png
)";
}

}  // namespace desktop
