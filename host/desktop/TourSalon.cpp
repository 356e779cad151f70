#include "Tour.h"

namespace desktop {

// The hair salon: every tool on the hair, every page and the menu bar. The "-held" shots are taken
// mid-drag, with the held tool at the finger. The irons and colours come before the cuts, so they
// show on long hair; the straightener follows the curler, so it has curls to straighten. A cut's
// shot waits until its falling pieces (0.5 s) are gone, so it shows the cut hair rather than a
// frozen half-faded piece; one shot catches the pieces falling.
const char* salonTour() {
    return R"(mark tour: hair salon
tap @hairSalonTile
wait 2
screenshot salon-1-start.png
dump salon-1-start.json
mark tour: shampoo
down 330 762
move 360 778
move 390 762
move 420 778
move 450 762
move 470 732
move 440 748
move 410 732
move 380 748
move 350 732
move 320 748
move 290 732
move 250 697
move 280 713
move 310 697
move 340 713
move 370 697
move 400 713
move 430 697
move 460 713
move 490 697
move 520 713
move 555 662
move 525 678
move 495 662
move 465 678
move 435 662
move 405 678
move 375 662
move 345 678
move 315 662
move 285 678
move 255 662
move 225 678
wait 0.3
screenshot salon-1-shampoo-held.png
up 225 678
down 215 650
move 200 610
move 185 570
move 175 530
move 170 490
up 170 490
down 565 650
move 580 610
move 595 570
move 605 530
move 610 490
up 610 490
wait 0.2
screenshot salon-1-shampoo.png
mark tour: shower
tap @toolSprites[2]
wait 0.4
down 560 790
move 540 790
move 520 795
move 500 790
move 480 795
move 460 790
wait 0.3
screenshot salon-1-shower.png
up 460 790
wait 0.6
mark tour: towel
tap @toolSprites[1]
wait 0.4
drag 300 700 480 600 0.6
drag 215 600 150 470 0.4
drag 570 600 630 470 0.4
wait 0.2
screenshot salon-1-towel.png
tap @nextButton
wait 0.5
screenshot salon-2-page2.png
mark tour: comb
tap @toolSprites[4]
wait 0.4
drag 330 740 250 600 0.4
down 240 650
move 220 600
move 200 550
move 180 500
move 160 450
wait 0.2
screenshot salon-2-comb-held.png
up 160 450
drag 540 650 620 450 0.5
wait 0.2
screenshot salon-2-comb.png
mark tour: dryer
tap @toolSprites[5]
wait 0.4
down 390 840
move 400 830
move 390 820
wait 0.3
screenshot salon-2-dryer-held.png
up 390 820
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
drag 90 560 130 300 0.5
drag 150 620 170 300 0.5
drag 200 560 200 300 0.5
drag 680 560 640 300 0.5
drag 620 620 600 300 0.5
drag 570 560 570 300 0.5
drag 150 700 640 700 1
drag 150 630 640 630 1
drag 120 490 670 490 1
drag 120 420 670 420 1
drag 120 350 670 350 1
drag 120 280 670 280 1
drag 120 200 670 200 1
wait 0.3
screenshot salon-6-colour.png
tap @prevButton
wait 0.5
tap @prevButton
wait 0.5
tap @prevButton
wait 0.5
mark tour: scissors
down 110 330
move 130 330
move 150 330
move 170 330
move 190 330
move 210 330
wait 0.22
screenshot salon-3-scissors-falling.png
up 210 330
drag 110 330 680 330 1
drag 110 250 680 250 1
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
