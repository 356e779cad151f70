#include <string>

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

}  // namespace

// The spa: the soap coat and its wash, the cream and the mask with theirs, every page of the strip.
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
        "mark tour: spa page-1 shower\n" + down(580, 340) + rub(500, 560, 540, 600, 20) +
        "screenshot spa-3-shower.png\n" + rub(500, 560, 540, 600, 240) + up(540, 600) + "wait 1.5\n" +
        "screenshot spa-4-washed.png\n" +
        "mark tour: spa cream\n" + kNextPage + "tap 700 600\nwait 1.2\n" + down(240, 221) +
        rub(300, 640, 460, 700, 60) + "screenshot spa-5-cream.png\n" + up(460, 700) + "wait 0.5\n" +
        down(580, 340) + rub(500, 560, 540, 600, 20) + "screenshot spa-6-cream-shower.png\n" +
        rub(500, 560, 540, 600, 240) + up(540, 600) + "wait 1.5\n" + "screenshot spa-7-cream-washed.png\n" +
        "mark tour: spa page 3\n" + kNextPage + "screenshot spa-8-page3.png\n" +
        "mark tour: spa mask\n" + kNextPage + "screenshot spa-9-page4.png\n" + down(235, 260) +
        rub(300, 560, 460, 640, 60) + "screenshot spa-10-mask.png\n" + up(460, 640) + "wait 0.5\n" +
        "screenshot spa-11-mask-laid.png\n" + down(648, 370) + rub(500, 560, 540, 600, 20) +
        "screenshot spa-12-mask-shower.png\n" + rub(500, 560, 540, 600, 240) + up(540, 600) + "wait 1.5\n" +
        "screenshot spa-13-mask-washed.png\n" +
        "mark tour: spa page 5\n" + kNextPage + "screenshot spa-14-page5.png\n" +
        "back\n"
        "wait 1.5\n";
    return script.c_str();
}

}  // namespace desktop
