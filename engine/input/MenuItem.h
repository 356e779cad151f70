#pragma once
// Items of a menu: a rectangle that can be selected (pressed), enabled or not, and fires a callback.
// MenuItemImage shows a normal, a selected and a disabled picture.
#include <functional>
#include <memory>
#include <string>

#include "core/Node.h"

namespace engine {

class Sprite;

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    MenuItem();
    static std::unique_ptr<MenuItem> create(Callback cb = {});
    const char* typeName() const override { return "MenuItem"; }

    void setCallback(Callback cb) { callback_ = std::move(cb); }
    // Fires the callback with this item, if the item is enabled.
    virtual void activate();
    // Pressed and released by the menu while a finger is on the item.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    // The content rectangle in the parent's coordinates, scale left out.
    Rect rect() const;
    // Whether a canvas point lies on the item, with its own and every ancestor's transform.
    bool containsCanvasPoint(Vec2 canvas) const;
    // Whether the item draws something within a few points of a canvas point on it: an item takes a tap
    // only where the player sees it. Items without a picture of their own (invisible ones) say yes.
    static constexpr float kTapSlack = 4;
    virtual bool showsNear(Vec2) const { return true; }

    void onExit() override;
    void dumpExtra(Json& node) const override;

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

class MenuItemImage : public MenuItem {
public:
    // An empty file name leaves that state without a picture: the normal picture shows instead.
    static std::unique_ptr<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                                 Callback cb = {});
    static std::unique_ptr<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                                 const std::string& disabled, Callback cb);

    void setNormalImage(const std::string& file);
    void setSelectedImage(const std::string& file);
    void setDisabledImage(const std::string& file);
    Sprite* normalImage() const { return normal_; }
    Sprite* selectedImage() const { return selectedImg_; }
    Sprite* disabledImage() const { return disabled_; }
    // The picture on show.
    Sprite* shownImage() const;

    std::string textureName() const override;
    bool showsNear(Vec2 canvas) const override;
    void setOpacity(uint8_t o) override;
    void setColor(Color3B c) override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool on) override;

private:
    Sprite* replaceImage(Sprite* old, const std::string& file);
    void updateImages();

    Sprite* normal_ = nullptr;
    Sprite* selectedImg_ = nullptr;
    Sprite* disabled_ = nullptr;
};

}  // namespace engine
