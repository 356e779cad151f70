#include "ThumbnailColumn.h"

#include <utility>

#include "MenuTouchDown.h"
#include "PellSound.h"
#include "SceneFactory.h"
#include "core/Action.h"
#include "input/Layer.h"
#include "input/Menu.h"
#include "input/MenuItem.h"

using namespace engine;

namespace {

// Rows: makeup studio, dress-up wardrobe; the fields left out have the values both share.
const ThumbnailColumnLayout kLayouts[] = {
    {.itemScale = 0.85f,
     .buildFirst = {715, 90},
     .columnFirst = {710, 380},
     .nextArrowPlace = {700, 290},
     .prevArrowPlace = {700, 990}},
    {.itemScale = 0.9f,
     .buildFirst = {60, 150},
     .columnFirst = {710, 210},
     .nextArrowPlace = {570, 150},
     .prevArrowPlace = {570, 710}},
};

}  // namespace

const ThumbnailColumnLayout& thumbnailColumnLayout(ThumbnailScene scene) {
    // The enumerator's value is the row index, so the rows must stay in the order Makeup, DressUp.
    return kLayouts[static_cast<int>(scene)];
}

// The layout row and the page number are held by reference, so both must outlive the column.
ThumbnailColumn::ThumbnailColumn(Layer& owner, const ThumbnailColumnLayout& layout, int& thumbPage)
    : owner_(owner), layout_(layout), thumbPage_(thumbPage) {}

std::string ThumbnailColumn::thumbnailFile(const std::string& pattern, int j) { return numbered(pattern, j); }

Vec2 ThumbnailColumn::columnPlace(int k) const {
    // In the makeup row k = 4 gives y = 380 + 120 * 4 = 860.
    return layout_.columnFirst + Vec2{0, layout_.columnStep * static_cast<float>(k)};
}

void ThumbnailColumn::buildArrows(MenuItem::Callback onNext, MenuItem::Callback onPrev) {
    struct Arrow {
        const char* picture;
        MenuItem::Callback* callback;
        const char* item;
        const char* menu;
        MenuItemImage** arrow;
        Menu** holder;
    };
    const Arrow arrows[] = {
        {kNextArrowPicture, &onNext, "pageNextButton", "pageNextMenu", &nextArrow_, &nextMenu_},
        {kPrevArrowPicture, &onPrev, "pagePrevButton", "pagePrevMenu", &prevArrow_, &prevMenu_},
    };
    for (const Arrow& a : arrows) {
        auto item = named(MenuItemImage::create(a.picture, a.picture, std::move(*a.callback)), a.item);
        item->setScale(layout_.arrowScale);
        item->setRotation(layout_.arrowRotation);
        *a.arrow = item.get();
        *a.holder = owner_.addChild(named(Menu::create(std::move(item)), a.menu), layout_.z);
        (*a.holder)->setPosition(layout_.parkPlace);
    }
}

void ThumbnailColumn::retireSet() {
    for (MenuTouchDown*& m : menus_) {
        if (!m) continue;
        m->runAction(Sequence::create(MoveTo::create(layout_.slideOutDuration, layout_.slideOutPlace),
                                      RemoveSelf::create()));
        // The slot is cleared while the menu is still sliding, because RemoveSelf later takes that
        // menu away and the column must not touch it again.
        m = nullptr;
    }
    items_.fill(nullptr);
}

void ThumbnailColumn::open(const std::string& pattern, MenuItem::Callback onItem) {
    thumbPage_ = 1;
    // Must come before the loop below, which overwrites the slots of the old set.
    retireSet();
    if (nextMenu_) nextMenu_->setPosition(layout_.nextArrowPlace);
    if (prevMenu_) prevMenu_->setPosition(layout_.parkPlace);

    for (int j = 1; j <= kItems; ++j) {
        const std::string file = thumbnailFile(pattern, j);
        auto item = named(MenuItemImage::create(file, file, onItem), indexed("thumbItems", j));
        item->setScale(layout_.itemScale);
        // All ten share one callback, so the tag carries the thumbnail's number.
        item->setTag(j);
        items_[j - 1] = item.get();
        MenuTouchDown* m = owner_.addChild(named(MenuTouchDown::create(std::move(item)), indexed("thumbMenus", j)),
                                           layout_.z);
        const float step = static_cast<float>(j - 1);
        m->setPosition(layout_.buildFirst + Vec2{0, layout_.buildStep * step});
        // With the present rows the waiting heights run from -6000 to -1500, all below the screen.
        m->setPositionY(layout_.waitFirstY + layout_.waitStep * step);
        menus_[j - 1] = m;
    }
    // Has to precede the drop, since it stops every running action. It takes 0.1 s and the drop
    // waits 0.1 s, so the two moves follow each other.
    slideOut();
    // From the slide-out place above the screen, the first five come down into the column.
    for (int k = 0; k < kPerPage; ++k)
        menus_[k]->runAction(Sequence::create(DelayTime::create(layout_.dropDelay),
                                              MoveTo::create(layout_.dropDuration, columnPlace(k))));
}

// A thumbnail still dropping or sliding in would land in the column again once this short move ends,
// on top of the page shown: its move ends here.
void ThumbnailColumn::slideOut() {
    for (MenuTouchDown* m : menus_) {
        if (!m) continue;
        m->stopAllActions();
        m->runAction(MoveTo::create(layout_.slideOutDuration, layout_.slideOutPlace));
    }
}

void ThumbnailColumn::slideIn() {
    if (!isOpen() || (thumbPage_ != 1 && thumbPage_ != 2)) return;
    // Page 1 starts at index 0, page 2 at index 5.
    const int first = (thumbPage_ - 1) * kPerPage;
    for (int k = 0; k < kPerPage; ++k)
        menus_[first + k]->runAction(Sequence::create(DelayTime::create(layout_.slideInDelay),
                                                      MoveTo::create(layout_.slideInDuration, columnPlace(k))));
}

void ThumbnailColumn::nextTap() {
    PellSound::playEffect(shared_files::kButtonTap);
    nextPage();
}

void ThumbnailColumn::previousTap() {
    PellSound::playEffect(shared_files::kButtonTap);
    previousPage();
}

void ThumbnailColumn::nextPage() {
    ++thumbPage_;
    if (thumbPage_ == 2) nextMenu_->setPosition(layout_.parkPlace);
    prevArrow_->setOpacity(255);
    prevMenu_->setEnabled(true);
    prevMenu_->setPosition(layout_.prevArrowPlace);
    // Out before in: the other order would cancel the incoming moves.
    slideOut();
    slideIn();
}

void ThumbnailColumn::previousPage() {
    --thumbPage_;
    if (thumbPage_ == 1) prevMenu_->setPosition(layout_.parkPlace);
    nextArrow_->setOpacity(255);
    nextMenu_->setEnabled(true);
    nextMenu_->setPosition(layout_.nextArrowPlace);
    slideOut();
    slideIn();
}
