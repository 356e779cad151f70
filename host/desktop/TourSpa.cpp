#include <initializer_list>
#include <string>
#include <utility>

#include "Tour.h"

namespace desktop {

namespace {

// A finger that stays down: `count` moves, one a frame, to and fro between two points.
std::string rub(int x1, int y1, int x2, int y2, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        const bool second = i % 2 == 1;
        out += "move " + std::to_string(second ? x1 : x2) + " " + std::to_string(second ? y1 : y2) + "\nframes 1\n";
    }
    return out;
}

std::string down(int x, int y) { return "down " + std::to_string(x) + " " + std::to_string(y) + "\nframes 1\n"; }
std::string up(int x, int y) { return "up " + std::to_string(x) + " " + std::to_string(y) + "\nframes 1\n"; }

// A swipe to the next page of the tool strip, and the page settling.
const char* kNextPage = "drag 600 150 300 150 0.3\nwait 1\n";

// The menu bar on page 4, where it fans out as it should (on page 5 it counts as open): sound off and on
// again, and a photo with its flash; then folded.
const char* kMenuBar =
    "mark tour: spa menu bar\n"
    "tap @settingsItem\nwait 1\n"
    "tap @soundItem\nwait 0.5\nscreenshot spa-13-menu-bar-sound-off.png\n"
    "tap @soundItem\nwait 0.5\n"
    "tap @shareItem\nwait 0.12\nscreenshot spa-13-photo-flash.png\nwait 0.5\n"
    "mark tour: spa photo saved\n"
    "tap @settingsItem\nwait 1\n";

// ---- spot-removal tools and eye slices: a visit of their own ----

// Each move on its own frame, so none is merged with the next.
std::string moves(std::initializer_list<std::pair<int, int>> points) {
    std::string out;
    for (auto [x, y] : points) out += "move " + std::to_string(x) + " " + std::to_string(y) + "\nframes 1\n";
    return out;
}

// The plucker's tip at + (-130, 40) on each pimple, the tweezers' at + (-90, 75) on each brow hair, both
// slices laid on the eyes, and the face brush over the nine spots.
std::string spotToolsVisit() {
    return std::string("mark tour: spa spot tools\n"
                       "tap @spaTile\n"
                       "wait 4.2\n") +
           kNextPage + kNextPage + "mark tour: spa plucker\n" + down(390, 220) +
           moves({{520, 600}, {532, 756}, {371, 578}, {402, 490}}) + "screenshot spa-tools-1-plucker.png\n" +
           moves({{493, 400}, {637, 505}, {615, 585}, {600, 500}}) + "screenshot spa-tools-2-pimples-gone.png\n" +
           up(600, 500) + "wait 1\n" + "mark tour: spa tweezers\n" + down(644, 222) +
           moves({{500, 600}, {363, 682}, {344, 687}}) + "screenshot spa-tools-3-tweezers.png\n" +
           // The last move keeps the tips on the brow, where a child plucks, clear of the eye below.
           moves({{357, 702}, {402, 687}, {549, 674}, {592, 685}, {537, 689}, {589, 703}, {610, 700}}) +
           "screenshot spa-tools-4-brows-plucked.png\n" + up(610, 700) + "wait 1\n" +
           "mark tour: spa eye slices\n" + kNextPage + "screenshot spa-tools-5-page4.png\n" + down(420, 310) +
           moves({{380, 420}, {330, 540}, {282, 640}, {282, 640}}) + up(282, 640) + down(526, 310) +
           moves({{520, 420}, {500, 540}, {480, 640}, {480, 640}}) + "screenshot spa-tools-6-slices.png\n" +
           up(480, 640) + "wait 0.5\n" + "screenshot spa-tools-7-slices-laid.png\n" +
           "mark tour: spa face brush\n" + kNextPage + down(624, 228) +
           moves({{500, 500}, {340, 500}, {238, 604}, {266, 515}, {406, 433}, {533, 584}}) +
           "screenshot spa-tools-8-brush.png\n" + moves({{462, 524}, {431, 616}, {385, 669}, {387, 795}}) +
           up(387, 795) + "wait 1\n" + "screenshot spa-tools-9-brushed.png\n" +
           // The face soap last, once the plucker has taken the pimples, as a child finishes a facial.
           "mark tour: spa face soap\n" + down(275, 255) +
           moves({{500, 500}, {340, 500}, {238, 604}, {266, 515}, {406, 433}, {533, 584}}) +
           "screenshot spa-15-face-soap.png\n" + moves({{462, 524}, {431, 616}, {385, 669}, {387, 795}}) +
           up(387, 795) + "wait 1\n" + "screenshot spa-16-face-soaped.png\n" +
           "back\n"
           "wait 1.5\n";
}

}  // namespace

// The spa: the soap coat and its wash, the cream and the mask with theirs, the steamer, the menu bar, every
// page of the strip; then the spot tools' visit, which ends with the face soap.
const char* spaTour() {
    static const std::string script =
        std::string("mark tour: spa\n"
                    "tap @spaTile\n"
                    "wait 4.2\n"
                    "screenshot spa-1-start.png\n"
                    "dump spa-1-start.json\n"
                    "mark tour: spa soap\n") +
        down(250, 260) + rub(300, 640, 460, 700, 30) + "screenshot spa-2-soap.png\n" +
        rub(380, 470, 400, 480, 30) + up(400, 480) + "wait 1\n" +
        "mark tour: spa page-1 shower\n" + down(580, 340) + rub(690, 640, 720, 680, 20) +
        "screenshot spa-3-shower.png\n" + rub(690, 640, 720, 680, 240) + up(720, 680) + "wait 1.5\n" +
        "screenshot spa-4-washed.png\n" +
        "mark tour: spa cream\n" + kNextPage + "tap 700 600\nwait 1.2\n" + down(240, 221) +
        rub(300, 640, 460, 700, 60) + "screenshot spa-5-cream.png\n" + up(460, 700) + "wait 0.5\n" +
        down(580, 340) + rub(690, 640, 720, 680, 20) + "screenshot spa-6-cream-shower.png\n" +
        rub(690, 640, 720, 680, 240) + up(720, 680) + "wait 1.5\n" + "screenshot spa-7-cream-washed.png\n" +
        "mark tour: spa page 3\n" + kNextPage + "screenshot spa-8-page3.png\n" +
        "mark tour: spa steamer\n" + down(140, 214) +
        moves({{200, 400}, {300, 500}, {380, 560}, {460, 520}, {400, 460}}) +
        // Stood on the counter under her chin a while, as a facial steamer stands, so its steam rises to her
        // chin, clear of her nose and eyes.
        rub(396, 278, 404, 282, 50) + "screenshot spa-8-steamer.png\n" + moves({{320, 500}, {380, 560}}) + up(380, 560) + "wait 1\n" +
        "mark tour: spa mask\n" + kNextPage + "screenshot spa-9-page4.png\n" + down(235, 260) +
        rub(300, 560, 460, 640, 60) + "screenshot spa-10-mask.png\n" + up(460, 640) + "wait 0.5\n" +
        "screenshot spa-11-mask-laid.png\n" + down(648, 370) + rub(690, 640, 720, 680, 20) +
        "screenshot spa-12-mask-shower.png\n" + rub(690, 640, 720, 680, 240) + up(720, 680) + "wait 1.5\n" +
        "screenshot spa-13-mask-washed.png\n" + kMenuBar +
        "mark tour: spa page 5\n" + kNextPage + "screenshot spa-14-page5.png\n" +
        "back\n"
        "wait 1.5\n" +
        spotToolsVisit();
    return script.c_str();
}

}  // namespace desktop
