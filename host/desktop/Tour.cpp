#include "Tour.h"

namespace desktop {

// Extend this as scenes arrive: one walk through the game, a picture at each stop.
const char* tourScript() {
    return R"(# The built-in tour
mark tour: splash
wait 1
screenshot 01-splash.png
tap @splashPlay
wait 1.5
mark tour: title
screenshot 02-title.png
dump 02-title.json
tap @playButton
wait 1.5
mark tour: activity select
screenshot 03-activity-select.png
dump 03-activity-select.json
)";
}

}  // namespace desktop
