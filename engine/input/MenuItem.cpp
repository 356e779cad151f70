#include "input/MenuItem.h"

#include "input/Menu.h"
#include "render/Sprite.h"

namespace engine {

// ---- MenuItem ----------------------------------------------------------------------------------

MenuItem::MenuItem() { setAnchorPoint({0.5f, 0.5f}); }

std::unique_ptr<MenuItem> MenuItem::create(Callback cb) {
    auto item = std::make_unique<MenuItem>();
    item->setCallback(std::move(cb));
    return item;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // A copy: the callback may replace itself.
    Callback cb = callback_;
    // The last use of the item here: a callback that destroys it leaves only the local copy in
    // use.
    cb(this);
}

void MenuItem::selected() { selected_ = true; }
void MenuItem::unselected() { selected_ = false; }
void MenuItem::setEnabled(bool on) { enabled_ = on; }

// The anchor's share of the size is taken off the position: a 100 x 40 item at (50, 50) with the
// default centre anchor gives {0, 30, 100, 40}.
Rect MenuItem::rect() const {
    const Size s = contentSize();
    const Vec2 a = anchorPoint();
    return {positionX() - s.width * a.x, positionY() - s.height * a.y, s.width, s.height};
}

// In the item's own space the rectangle starts at (0, 0) whatever the anchor, so the point is
// converted rather than the rectangle.
bool MenuItem::containsCanvasPoint(Vec2 canvas) const {
    const Size s = contentSize();
    return Rect{0, 0, s.width, s.height}.containsPoint(convertToNodeSpace(canvas));
}

void MenuItem::onExit() {
    // The menu must not keep a pressed item that has left it.
    if (auto* menu = dynamic_cast<Menu*>(parent())) menu->itemLeaving(this);
    Node::onExit();
}

void MenuItem::dumpExtra(Json& node) const {
    node.set("enabled", enabled_);
    node.set("selected", selected_);
}

// ---- MenuItemImage -----------------------------------------------------------------------------

std::unique_ptr<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected,
                                                     Callback cb) {
    return create(normal, selected, "", std::move(cb));
}

std::unique_ptr<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected,
                                                     const std::string& disabled, Callback cb) {
    auto item = std::make_unique<MenuItemImage>();
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    item->setCallback(std::move(cb));
    return item;
}

// Returns the new child, or null for an empty name. The caller must store the result over its old
// pointer, as that sprite has been removed.
Sprite* MenuItemImage::replaceImage(Sprite* old, const std::string& file) {
    if (old) removeChild(old);
    if (file.empty()) return nullptr;
    Sprite* s = addChild(Sprite::create(file));
    s->setAnchorPoint({0, 0});
    s->setPosition(0, 0);
    // setOpacity() and setColor() reach only sprites that exist at the time, so a later one takes
    // over the item's values here.
    s->setOpacity(opacity());
    s->setColor(color());
    return s;
}

void MenuItemImage::setNormalImage(const std::string& file) {
    normal_ = replaceImage(normal_, file);
    // Only the normal picture sets the size, so the touch area stays the same when another state
    // is shown.
    setContentSize(normal_ ? normal_->contentSize() : Size{});
    updateImages();
}

void MenuItemImage::setSelectedImage(const std::string& file) {
    selectedImg_ = replaceImage(selectedImg_, file);
    updateImages();
}

void MenuItemImage::setDisabledImage(const std::string& file) {
    disabled_ = replaceImage(disabled_, file);
    updateImages();
}

// Disabled comes before selected: an item disabled while pressed shows its disabled picture, or
// else the normal one. Null if the picture fallen back to is missing.
Sprite* MenuItemImage::shownImage() const {
    if (!isEnabled() && disabled_) return disabled_;
    if (isEnabled() && isSelected() && selectedImg_) return selectedImg_;
    return normal_;
}

void MenuItemImage::updateImages() {
    Sprite* shown = shownImage();
    for (Sprite* s : {normal_, selectedImg_, disabled_})
        if (s) s->setVisible(s == shown);
}

bool MenuItemImage::showsNear(Vec2 canvas) const {
    const Sprite* shown = shownImage();
    if (opacity() == 0 || !shown) return true;
    return shown->drawsNear(shown->convertToNodeSpace(canvas), kTapSlack);
}

std::string MenuItemImage::textureName() const {
    const Sprite* s = shownImage();
    return s ? s->textureName() : std::string{};
}

void MenuItemImage::setOpacity(uint8_t o) {
    // The base keeps the value for replaceImage(); hidden sprites get it too, so a change of state
    // does not change the opacity.
    MenuItem::setOpacity(o);
    for (Sprite* s : {normal_, selectedImg_, disabled_})
        if (s) s->setOpacity(o);
}

void MenuItemImage::setColor(Color3B c) {
    MenuItem::setColor(c);
    for (Sprite* s : {normal_, selectedImg_, disabled_})
        if (s) s->setColor(c);
}

void MenuItemImage::selected() {
    // The flag has to change first, as updateImages() reads it.
    MenuItem::selected();
    updateImages();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemImage::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    updateImages();
}

}  // namespace engine
