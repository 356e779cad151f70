#include "input/Menu.h"

#include "core/Director.h"
#include "input/ScrollView.h"
#include "render/Sprite.h"

namespace engine {

Menu::Menu() {
    const Size win = Director::instance().winSize();
    setPosition(win.width / 2, win.height / 2);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kHandlerPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

std::unique_ptr<Menu> Menu::createWithArray(std::vector<std::unique_ptr<MenuItem>> items) {
    auto m = std::make_unique<Menu>();
    m->addItems(std::move(items));
    return m;
}

void Menu::addItems(std::vector<std::unique_ptr<MenuItem>> items) {
    for (auto& item : items) addChild(std::move(item));
}

std::vector<MenuItem*> Menu::items() const {
    std::vector<MenuItem*> out;
    for (Node* c : sortedChildren())
        if (auto* item = dynamic_cast<MenuItem*>(c)) out.push_back(item);
    return out;
}

void Menu::alignItemsVertically(float padding) {
    const auto list = items();
    // Starts one padding short because n items have n - 1 gaps. Heights 40 and 20 with padding 10
    // give 70, so the top edge is at 35 and the items land at y = 15 and -25.
    float height = -padding;
    for (MenuItem* item : list) height += item->contentSize().height * item->scaleY() + padding;
    float y = height / 2;
    for (MenuItem* item : list) {
        const float h = item->contentSize().height * item->scaleY();
        item->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    const auto list = items();
    float width = -padding;
    for (MenuItem* item : list) width += item->contentSize().width * item->scaleX() + padding;
    float x = -width / 2;
    for (MenuItem* item : list) {
        const float w = item->contentSize().width * item->scaleX();
        item->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

// ---- touches -----------------------------------------------------------------------------------

const Node* Menu::touchNode() const {
    // Only while the picture is still a sibling (found by address, never followed once it has gone).
    if (shownBy_ && parent())
        for (size_t i = 0; i < parent()->childCount(); ++i)
            if (parent()->childAt(i) == shownBy_) return shownBy_;
    return this;
}

bool Menu::anyAncestorInvisible() const {
    // Starts at the parent; takesTouches checks the menu's own visibility.
    for (const Node* p = parent(); p; p = p->parent())
        if (!p->isVisible()) return true;
    return false;
}

bool Menu::takesTouches() const { return isVisible() && enabled_ && !anyAncestorInvisible(); }

// A point counts only if it lies inside every clipping scroll view above the menu, so items
// scrolled out of sight cannot be hit.
bool Menu::clippedAway(Vec2 canvas) const {
    for (const Node* p = parent(); p; p = p->parent())
        if (auto* view = dynamic_cast<const ScrollView*>(p); view && view->isClippingToBounds() &&
                                                            !view->viewRect().containsPoint(canvas))
            return true;
    return false;
}

MenuItem* Menu::itemAt(Vec2 canvas) const {
    if (clippedAway(canvas)) return nullptr;
    // An invisible item over a picture takes the tap where that picture is drawn.
    const auto* picture = dynamic_cast<const Sprite*>(touchNode());
    for (MenuItem* item : items()) {
        if (!item->isVisible() || !item->isEnabled() || !item->containsCanvasPoint(canvas)) continue;
        if (!item->showsNear(canvas)) continue;
        if (item->opacity() == 0 && picture && !picture->drawsNear(picture->convertToNodeSpace(canvas), MenuItem::kTapSlack))
            continue;
        return item;
    }
    return nullptr;
}

MenuItem* Menu::itemForTouch(const Touch* touch) const { return itemAt(touch->location); }

void Menu::setSelectedItem(MenuItem* item) {
    // Without this, each move within one item would call unselected and selected on it again.
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

bool Menu::onTouchBegan(Touch* touch) {
    // While one touch is tracked, a second finger is refused and leaves the selection alone.
    if (state_ != State::Waiting || !takesTouches()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    setSelectedItem(item);
    state_ = State::Tracking;
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (state_ != State::Tracking) return;
    // Off all items this selects null but tracking goes on, so the finger can slide back onto an
    // item.
    setSelectedItem(itemForTouch(touch));
}

void Menu::onTouchEnded(Touch* touch) {
    if (state_ != State::Tracking) return;
    MenuItem* item = selectedItem_;
    // The selection and state are reset before activate, so the item's code runs with the menu
    // already Waiting for a new touch.
    setSelectedItem(nullptr);
    state_ = State::Waiting;
    // Fires only over the item that was pressed, and only while the menu can still be seen.
    if (item && takesTouches() && itemForTouch(touch) == item) item->activate();
}

void Menu::onTouchCancelled(Touch*) {
    if (state_ != State::Tracking) return;
    setSelectedItem(nullptr);
    state_ = State::Waiting;
}

// Drops the pointer to a departing item. The state stays Tracking, so the same touch can still
// select another item.
void Menu::itemLeaving(MenuItem* item) {
    if (item == selectedItem_) setSelectedItem(nullptr);
}

void Menu::onExit() {
    if (state_ == State::Tracking) {
        setSelectedItem(nullptr);
        state_ = State::Waiting;
    }
    Layer::onExit();
}

void Menu::setOpacity(uint8_t o) {
    Layer::setOpacity(o);
    // Passed on to the menu items only; children of other types keep their own opacity.
    for (MenuItem* item : items()) item->setOpacity(o);
}

void Menu::setColor(Color3B c) {
    Layer::setColor(c);
    for (MenuItem* item : items()) item->setColor(c);
}

void Menu::dumpExtra(Json& node) const {
    Layer::dumpExtra(node);
    node.set("enabled", enabled_);
    node.set("state", state_ == State::Waiting ? "waiting" : "tracking");
}

}  // namespace engine
