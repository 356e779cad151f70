#pragma once
// The column of ten item thumbnails that the makeup studio and the dress-up wardrobe slide in on the right
// when a category opens, shown five at a time with two paging arrows. The behaviour is shared; each scene
// brings its own row of places and timings (`thumbnailColumnLayout`).
//
// A set of thumbnails that slid out for a new category is removed once its slide has ended: nobody can see
// it any more, and keeping every earlier set would grow the scene and the touch dispatch for as long as the
// player keeps opening categories.
#include <array>
#include <string>

#include "SharedFiles.h"
#include "core/Geometry.h"
#include "input/MenuItem.h"

namespace engine {
class Layer;
class Menu;
class MenuItemImage;
}  // namespace engine
class MenuTouchDown;

enum class ThumbnailScene { Makeup, DressUp };

// One row of the column's table. Thumbnail j counts from 1; a "step" is the y distance between neighbours.
// Places and distances in points of the design canvas, times in seconds, angles in degrees.
struct ThumbnailColumnLayout {
    float itemScale;                          // factor on every thumbnail
    int z = 100;                              // thumbnail menus and both arrows
    engine::Vec2 buildFirst;                  // points: where thumbnail 1's menu is created
    float buildStep = 230;                    // points
    float waitFirstY = -6000;                 // points: then moved to this y, x unchanged, before the drop
    float waitStep = 500;                     // points
    engine::Vec2 columnFirst;                 // points: a page's places, columnFirst + (0, columnStep k), k = 0..4
    float columnStep = 120;                   // points
    float dropDelay = 0.1f;                   // seconds: the first five drop in when a category opens
    float dropDuration = 0.8f;                // seconds
    float slideInDelay = 0.1f;                // seconds: a page coming in after an arrow tap
    float slideInDuration = 0.3f;             // seconds
    engine::Vec2 slideOutPlace = {700, 37000};  // points: every thumbnail of a page or set leaving goes here
    float slideOutDuration = 0.1f;            // seconds
    engine::Vec2 nextArrowPlace;              // points, while page 1 is shown
    engine::Vec2 prevArrowPlace;              // points, while page 2 is shown
    float arrowScale = 1;                     // factor
    float arrowRotation = 90;                 // degrees
    engine::Vec2 parkPlace = {12000, 12000};  // points: an arrow that is not shown waits here
};

const ThumbnailColumnLayout& thumbnailColumnLayout(ThumbnailScene scene);

class ThumbnailColumn {
public:
    static constexpr int kItems = 10;
    static constexpr int kPerPage = 5;
    static constexpr const char* kNextArrowPicture = shared_files::kNextButton;
    static constexpr const char* kPrevArrowPicture = shared_files::kBackButton;

    // `thumbPage` (1 or 2) lives in the scene; the column keeps it.
    ThumbnailColumn(engine::Layer& owner, const ThumbnailColumnLayout& layout, int& thumbPage);

    // The two paging arrows, each an image button in its own menu, both parked. The callbacks are the
    // scene's `move_next` and `move_previous`, which call nextTap() and previousTap().
    void buildArrows(engine::MenuItem::Callback onNext, engine::MenuItem::Callback onPrev);

    // A category opens: page 1, the previous set slides out (and goes once out of sight), the next arrow
    // shows, ten thumbnails of `pattern` (with j = 1..10) are made with `onItem` as their callback, and the
    // first five drop into the column.
    void open(const std::string& pattern, engine::MenuItem::Callback onItem);

    // `out_of_screen`: every thumbnail of the set moves to the slide-out place.
    void slideOut();
    // `set_image_on_screen`: the five thumbnails of `thumbPage` move into the column.
    void slideIn();
    // The arrows' taps: the tap sound, then one page on or back.
    void nextTap();
    void previousTap();
    // The arrows' work after their tap sound: one page on or back, with the arrows swapped.
    void nextPage();
    void previousPage();

    bool isOpen() const { return menus_[0] != nullptr; }
    // Thumbnail j = 1..10 of the open set (null before the first category).
    MenuTouchDown* menu(int j) const { return menus_[j - 1]; }
    engine::MenuItemImage* item(int j) const { return items_[j - 1]; }
    engine::Menu* nextArrowMenu() const { return nextMenu_; }
    engine::Menu* prevArrowMenu() const { return prevMenu_; }
    engine::MenuItemImage* nextArrow() const { return nextArrow_; }
    engine::MenuItemImage* prevArrow() const { return prevArrow_; }
    engine::Vec2 columnPlace(int k) const;  // k = 0..4
    const ThumbnailColumnLayout& layout() const { return layout_; }

    static std::string thumbnailFile(const std::string& pattern, int j);

private:
    void retireSet();

    engine::Layer& owner_;
    const ThumbnailColumnLayout& layout_;
    int& thumbPage_;
    std::array<MenuTouchDown*, kItems> menus_{};
    std::array<engine::MenuItemImage*, kItems> items_{};
    engine::Menu* nextMenu_ = nullptr;
    engine::Menu* prevMenu_ = nullptr;
    engine::MenuItemImage* nextArrow_ = nullptr;
    engine::MenuItemImage* prevArrow_ = nullptr;
};
