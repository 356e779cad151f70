#pragma once
// A layer that owns menu items and fires the one pressed and released under the same finger.
// Like any layer it spans the window and places its origin at its position; Menu::create centres it, so items
// at (0, 0) sit in the middle of the screen until the menu is moved.
// It takes single touches with a high priority and swallows them; subclasses may register otherwise and
// reuse the tracking state, the selected item and the item search.
#include <memory>
#include <vector>

#include "input/Layer.h"
#include "input/MenuItem.h"

namespace engine {

class Menu : public Layer {
public:
    static constexpr int kHandlerPriority = -128;
    static constexpr float kDefaultPadding = 5;
    enum class State { Waiting, Tracking };

    Menu();
    static std::unique_ptr<Menu> create() { return std::make_unique<Menu>(); }
    template <class... Items>
    static std::unique_ptr<Menu> create(std::unique_ptr<Items>... items) {
        auto m = std::make_unique<Menu>();
        (m->addChild(std::move(items)), ...);
        return m;
    }
    static std::unique_ptr<Menu> createWithArray(std::vector<std::unique_ptr<MenuItem>> items);
    const char* typeName() const override { return "Menu"; }

    void addItems(std::vector<std::unique_ptr<MenuItem>> items);
    // The menu's items in drawing order (other children are left out).
    std::vector<MenuItem*> items() const;

    // A menu of invisible items over a picture that a sibling node draws: among menus of its priority it is
    // asked in the picture's place in the drawing order, as the picture is what the player sees there.
    void setShownBy(const Node* sibling) { shownBy_ = sibling; }
    const Node* touchNode() const override;

    // A disabled menu keeps its items on show but claims no touch.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    State state() const { return state_; }
    MenuItem* selectedItem() const { return selectedItem_; }

    // Stacks the items around the menu's origin, first item on top / on the left.
    // The item a touch at this canvas point would press (see itemForTouch), or null.
    MenuItem* itemAt(Vec2 canvas) const;

    void alignItemsVertically(float padding = kDefaultPadding);
    void alignItemsHorizontally(float padding = kDefaultPadding);

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    // Reach every item, as the menu has no picture of its own.
    void setOpacity(uint8_t o) override;
    void setColor(Color3B c) override;

    void onExit() override;
    void dumpExtra(Json& node) const override;

protected:
    // The first enabled, visible item whose rectangle contains the touch point where its picture (or the
    // picture the menu stands for) is drawn. What a clipping scroll view around the menu cuts away is not
    // drawn, so no item is found there.
    virtual MenuItem* itemForTouch(const Touch* touch) const;
    bool clippedAway(Vec2 canvas) const;
    virtual bool anyAncestorInvisible() const;
    // Visible, enabled and under no invisible ancestor.
    bool takesTouches() const;
    // Moves the selection (pressed picture) from the old item to `item`, which may be null.
    void setSelectedItem(MenuItem* item);

    State state_ = State::Waiting;
    MenuItem* selectedItem_ = nullptr;
    bool enabled_ = true;

private:
    const Node* shownBy_ = nullptr;
    friend class MenuItem;
    void itemLeaving(MenuItem* item);
};

}  // namespace engine
