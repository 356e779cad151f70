/*
 * Supplies the dress-up leg of the tour as plain script text, with no logic of its own. The script
 * enters the wardrobe twice, first from the hair salon and then from the makeup studio, and then
 * repeats one pattern for each category. It is played blind: nothing in it checks which scene is
 * showing, so each wait has to outlast the slide or page turn before the next tap.
 */
#include "Tour.h"

namespace desktop {

// The dress-up wardrobe as a player reaches it: from the hair salon's arrow, back to the makeup studio and
// in again through its Next button with new makeup; every category opened, both thumbnail pages, an item
// worn from each, the column scrolled to its last buttons, the menu bar's sound off and on and its photo,
// and on to the salon.
const char* dressUpTour() {
    // In each category the first item comes from thumbItems 2 to 5 and the second, after
    // pageNextButton, from 6 to 10; pagePrevButton then restores the first page for the next
    // category. The 400-unit upward drag has to stay ahead of categoryButtons 7 and 8, the last in
    // the column. The finger is still down in the eyes-follow shot, as `up` comes after it. The
    // flash is caught 0.12 s, or 7 frames, after the photo tap, so a longer wait could miss it.
    // Sound is tapped twice to leave it as found. The text ends in a newline, so the next leg
    // starts on its own line.
    return R"(mark tour: dress-up wardrobe, by way of the hair salon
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
mark tour: dress-up flowers
tap @categoryButtons[1]
wait 1.3
tap @thumbItems[3]
wait 0.6
screenshot dressup-06-flowers.png
tap @pageNextButton
wait 0.6
tap @thumbItems[8]
wait 0.6
screenshot dressup-06-flowers-page2.png
tap @pagePrevButton
wait 0.6
wait 2
mark tour: dress-up bracelet
tap @categoryButtons[2]
wait 1.3
tap @thumbItems[2]
wait 0.6
screenshot dressup-07-bracelet.png
tap @pageNextButton
wait 0.6
tap @thumbItems[6]
wait 0.6
screenshot dressup-07-bracelet-page2.png
tap @pagePrevButton
wait 0.6
wait 2
mark tour: dress-up dress
tap @categoryButtons[3]
wait 1.3
tap @thumbItems[5]
wait 0.6
screenshot dressup-08-dress.png
tap @pageNextButton
wait 0.6
tap @thumbItems[9]
wait 0.6
screenshot dressup-08-dress-page2.png
tap @pagePrevButton
wait 0.6
wait 2
mark tour: dress-up earrings
tap @categoryButtons[4]
wait 1.3
tap @thumbItems[4]
wait 0.6
screenshot dressup-09-earrings.png
tap @pageNextButton
wait 0.6
tap @thumbItems[7]
wait 0.6
screenshot dressup-09-earrings-page2.png
tap @pagePrevButton
wait 0.6
wait 2
mark tour: dress-up glasses
tap @categoryButtons[5]
wait 1.3
tap @thumbItems[2]
wait 0.6
screenshot dressup-10-glasses.png
tap @pageNextButton
wait 0.6
tap @thumbItems[8]
wait 0.6
screenshot dressup-10-glasses-page2.png
tap @pagePrevButton
wait 0.6
wait 2
mark tour: dress-up necklace
tap @categoryButtons[6]
wait 1.3
tap @thumbItems[3]
wait 0.6
screenshot dressup-11-necklace.png
tap @pageNextButton
wait 0.6
tap @thumbItems[6]
wait 0.6
screenshot dressup-11-necklace-page2.png
tap @pagePrevButton
wait 0.6
wait 2
mark tour: dress-up column scrolled
drag 70 900 70 500 0.5
wait 0.3
screenshot dressup-12-column-scrolled.png
mark tour: dress-up hand-bag
tap @categoryButtons[7]
wait 1.3
tap @thumbItems[4]
wait 0.6
screenshot dressup-13-hand-bag.png
tap @pageNextButton
wait 0.6
tap @thumbItems[10]
wait 0.6
screenshot dressup-13-hand-bag-page2.png
tap @pagePrevButton
wait 0.6
wait 2
mark tour: dress-up shoes
tap @categoryButtons[8]
wait 1.3
tap @thumbItems[5]
wait 0.6
screenshot dressup-14-shoes.png
tap @pageNextButton
wait 0.6
tap @thumbItems[7]
wait 0.6
screenshot dressup-14-shoes-page2.png
tap @pagePrevButton
wait 0.6
wait 2
mark tour: dress-up menu bar and photo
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
}

}  // namespace desktop
