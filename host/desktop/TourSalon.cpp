#include "Tour.h"

namespace desktop {

// The hair salon: every tool page and the menu bar.
const char* salonTour() {
    return R"(mark tour: hair salon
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
