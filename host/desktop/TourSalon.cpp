#include "Tour.h"

namespace desktop {

// The hair salon: every tool on the hair, every page and the menu bar. The "-held" shots are taken
// mid-drag, with the held tool at the finger. The irons and colours come before the cuts, so they
// show on long hair; the straightener follows the curler, so it has curls to straighten. A cut's
// shot waits until its falling pieces (0.5 s) are gone, so it shows the cut hair rather than a
// frozen half-faded piece.
const char* salonTour() {
    return R"(mark tour: hair salon
tap @hairSalonTile
wait 2
screenshot salon-1-start.png
dump salon-1-start.json
mark tour: shampoo
down 230 700
move 260 690
move 300 700
move 340 690
move 380 700
move 420 690
move 460 700
move 500 690
move 540 680
move 520 640
move 480 650
move 440 640
move 400 650
move 360 640
move 320 650
move 280 640
move 250 620
move 270 680
move 300 730
move 340 745
move 380 750
move 420 750
move 460 745
move 500 730
wait 0.3
screenshot salon-1-shampoo-held.png
up 500 730
down 190 640
move 180 600
move 170 560
move 165 520
up 165 520
down 590 640
move 600 600
move 610 560
move 615 520
up 615 520
wait 0.2
screenshot salon-1-shampoo.png
mark tour: shower
tap @toolSprites[2]
wait 0.4
down 620 700
move 570 700
move 520 700
move 470 700
move 420 700
move 380 700
wait 0.3
screenshot salon-1-shower.png
up 380 700
wait 0.6
mark tour: towel
tap @toolSprites[1]
wait 0.4
drag 300 700 480 600 0.6
wait 0.2
screenshot salon-1-towel.png
tap @nextButton
wait 0.5
screenshot salon-2-page2.png
mark tour: comb
tap @toolSprites[4]
wait 0.4
down 200 640
move 230 600
move 260 560
move 290 520
move 320 480
wait 0.2
screenshot salon-2-comb-held.png
up 320 480
wait 0.2
screenshot salon-2-comb.png
mark tour: dryer
tap @toolSprites[5]
wait 0.4
down 390 870
move 400 860
move 390 850
wait 0.3
screenshot salon-2-dryer-held.png
up 390 850
wait 0.2
screenshot salon-2-dryer.png
tap @nextButton
wait 0.5
screenshot salon-3-page3.png
tap @nextButton
wait 0.5
screenshot salon-4-page4.png
mark tour: curler
tap @toolSprites[9]
wait 0.4
drag 160 640 240 400 0.8
drag 610 640 540 400 0.8
wait 0.2
screenshot salon-4-curler.png
mark tour: straightener
tap @toolSprites[8]
wait 0.4
drag 160 640 240 400 0.8
wait 0.2
screenshot salon-4-straightener.png
mark tour: soft curler
tap @toolSprites[10]
wait 0.4
drag 260 720 520 720 0.8
drag 160 640 240 400 0.8
wait 0.2
screenshot salon-4-soft-curler.png
tap @nextButton
wait 0.5
screenshot salon-5-page5.png
mark tour: colour
drag 150 700 640 700 1
drag 150 630 640 630 1
drag 150 560 640 560 1
drag 120 490 670 490 1
drag 120 420 670 420 1
drag 120 350 670 350 1
drag 120 280 670 280 1
drag 280 245 500 245 0.5
wait 0.3
screenshot salon-5-colour.png
tap @nextButton
wait 0.5
screenshot salon-6-page6.png
tap @colorBottleBodies[8]
wait 0.4
down 110 640
move 130 600
move 150 560
move 170 520
move 190 480
wait 0.2
screenshot salon-6-colour-held.png
up 190 480
drag 660 640 580 420 0.6
wait 0.3
screenshot salon-6-colour.png
tap @prevButton
wait 0.5
tap @prevButton
wait 0.5
tap @prevButton
wait 0.5
mark tour: scissors
drag 120 520 660 520 1
wait 0.6
screenshot salon-3-scissors.png
mark tour: trimmer
tap @toolSprites[7]
wait 0.4
drag 300 760 480 760 0.5
drag 300 650 480 650 0.5
wait 0.6
screenshot salon-3-trimmer.png
mark tour: razor
tap @toolSprites[11]
wait 0.4
drag 300 740 480 740 0.5
wait 0.6
screenshot salon-3-razor.png
tap @prevButton
wait 0.5
mark tour: hair oil
drag 300 740 480 740 1.5
wait 0.3
screenshot salon-2-hair-oil.png
tap @settingsItem
wait 1
tap @shareItem
wait 0.12
screenshot salon-7-photo-flash.png
wait 0.5
mark tour: hair salon photo saved
screenshot salon-7-menu-bar.png
# ---- the menu bar's sound, and out through its menu button ----
mark tour: hair salon sound off and on
tap @soundItem
wait 0.5
screenshot salon-7-sound-off.png
tap @soundItem
wait 0.5
mark tour: hair salon menu button to the activity select
tap @menuItem
wait 1.5
)";
}

}  // namespace desktop
