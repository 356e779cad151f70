#pragma once
// The engine's menu for item thumbnails in a panel that is also dragged: it does not swallow the touch (the
// scene and a scroll strip under the finger see it too), and on release it fires the pressed item only when
// the finger came up within 4 points of where it went down, vertically, inside the band 100 < y < 1000.
// A vertical drag over the thumbnails therefore never fires an item.
#include <memory>
#include <string>
#include <vector>

#include "input/Menu.h"
#include "input/MenuItem.h"

class MenuTouchDown : public engine::Menu {
public:
    static constexpr int kTouchPriority = 0;
    static constexpr int kSlack = 4;  // points the finger may travel vertically for a tap
    static constexpr float kBandBottom = 100, kBandTop = 1000;

    MenuTouchDown();
    template <class... Items>
    static std::unique_ptr<MenuTouchDown> create(std::unique_ptr<Items>... items) {
        auto m = std::make_unique<MenuTouchDown>();
        (m->addChild(std::move(items)), ...);
        return m;
    }
    static std::unique_ptr<MenuTouchDown> createWithArray(std::vector<std::unique_ptr<engine::MenuItem>> items);
    std::string className() const override { return "MenuTouchDown"; }

    // Whether a release fires the selected item. `y` is the release height before truncation.
    static bool releaseFires(int pressY, int moveY, int releaseY, float y);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    // A cancelled touch is the engine menu's: the normal picture again, back to waiting, nothing fired.
    void dumpExtra(engine::Json& node) const override;

    int getPressY() const { return pressY; }
    // The last move of any touch: a touch without moves sees the previous touch's value (0 at first).
    int getMoveY() const { return moveY; }
    int getReleaseY() const { return releaseY; }

private:
    int pressY = 0;
    int moveY = 0;
    int releaseY = 0;
};
