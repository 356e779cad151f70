#include "MenuTouchDown.h"

#include <cstdlib>

using namespace engine;

MenuTouchDown::MenuTouchDown() {
    // The engine's menu swallows at a high priority; thumbnails share their finger with the panel under them.
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
}

std::unique_ptr<MenuTouchDown> MenuTouchDown::createWithArray(std::vector<std::unique_ptr<MenuItem>> items) {
    auto m = std::make_unique<MenuTouchDown>();
    m->addItems(std::move(items));
    return m;
}

bool MenuTouchDown::releaseFires(int press, int move, int release, float y) {
    // The last move only says the finger moved at all (no move at all reads the previous touch's, which is
    // fine); what makes a tap is a release within the slack of the press, on either side, so a drag that
    // ends far up or far down never fires.
    if (move == press) return false;
    if (std::abs(release - press) > kSlack) return false;
    return y > kBandBottom && y < kBandTop;
}

bool MenuTouchDown::onTouchBegan(Touch* touch) {
    pressY = static_cast<int>(touch->location.y);
    return Menu::onTouchBegan(touch);
}

void MenuTouchDown::onTouchMoved(Touch* touch) {
    if (state_ != State::Tracking) return;
    moveY = static_cast<int>(touch->location.y);
    setSelectedItem(itemForTouch(touch));
}

void MenuTouchDown::onTouchEnded(Touch* touch) {
    if (state_ != State::Tracking) return;
    const float y = touch->location.y;
    releaseY = static_cast<int>(y);
    MenuItem* item = selectedItem_;
    setSelectedItem(nullptr);
    // Waiting before the callback, which may well take the menu off the stage.
    state_ = State::Waiting;
    if (item && releaseFires(pressY, moveY, releaseY, y)) item->activate();
}

void MenuTouchDown::dumpExtra(Json& node) const {
    Menu::dumpExtra(node);
    node.set("press_y", pressY);
    node.set("move_y", moveY);
    node.set("release_y", releaseY);
}
