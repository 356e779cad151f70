#include "ScrollLayer.h"

#include "DesignCanvas.h"
#include "GameState.h"
#include "PellSound.h"
#include "core/Action.h"
#include "core/Director.h"

using namespace engine;

namespace {

// Pages 1..7 rest one design width apart (page p at x = -(p - 1) x the design width), whatever the strip's
// page width.
constexpr int kRestingPages = 7;

}  // namespace

std::unique_ptr<ScrollLayer> ScrollLayer::create(std::vector<std::unique_ptr<Layer>> pages, int widthOffset,
                                                 Rect touchArea) {
    return std::make_unique<ScrollLayer>(std::move(pages), widthOffset, touchArea);
}

ScrollLayer::ScrollLayer(std::vector<std::unique_ptr<Layer>> pageLayers, int widthOffset, Rect area)
    : touchArea(area) {
    game::s = Director::instance().winSize();
    pageWidth = static_cast<int>(game::s.width - static_cast<float>(widthOffset));
    pageCount = static_cast<int>(pageLayers.size());
    for (size_t i = 0; i < pageLayers.size(); ++i) {
        if (!pageLayers[i]) continue;
        pageLayers[i]->setAnchorPoint({0, 0});
        pageLayers[i]->setPosition(static_cast<float>(static_cast<int>(i) * pageWidth), 0);
        pages.push_back(addChild(std::move(pageLayers[i]), 0));
    }
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

ScrollLayer::~ScrollLayer() {
    if (game::Main_ScrollLayer == this) game::Main_ScrollLayer = nullptr;
}

std::vector<std::string> ScrollLayer::assetNames() { return {kTurnSound}; }

Layer* ScrollLayer::page(int i) const {
    return i >= 0 && i < static_cast<int>(pages.size()) ? pages[i] : nullptr;
}

void ScrollLayer::onEnter() {
    Layer::onEnter();
    scheduleUpdate(kPageCheckTimer, [this](float dt) { Page_CHeck(dt); });
}

void ScrollLayer::onExit() {
    unschedule(kPageCheckTimer);
    Layer::onExit();
}

// ---- page moves --------------------------------------------------------------------------------

void ScrollLayer::moveToPage(int p) {
    // Earlier moves keep running: the last one started sets the position last each frame and ends on its page.
    runAction(EaseBackOut::create(
        MoveTo::create(kPageMoveSeconds, {static_cast<float>((1 - p) * pageWidth), 0})));
    currentPage = p;
}

void ScrollLayer::moveToNextPage() { moveToPage(currentPage + 1); }
void ScrollLayer::moveToPreviousPage() { moveToPage(currentPage - 1); }

void ScrollLayer::Page_CHeck(float) {
    const float x = positionX();
    for (int p = 1; p <= kRestingPages; ++p)
        if (x == -static_cast<float>(p - 1) * game::kDesignWidth) {
            game::Which_Page = p;
            return;
        }
}

// ---- touches -----------------------------------------------------------------------------------

Vec2 ScrollLayer::inParent(const Touch* touch) const {
    return parent() ? parent()->convertToNodeSpace(touch->location) : touch->location;
}

bool ScrollLayer::onTouchBegan(Touch* touch) {
    // Wherever the touch begins: a drag that enters the area later still counts from here.
    startX = static_cast<int>(inParent(touch).x);
    return true;
}

void ScrollLayer::onTouchMoved(Touch* touch) {
    const Vec2 p = inParent(touch);
    if (!touchArea.containsPoint(p)) return;
    setPosition(static_cast<float>(pageWidth * (1 - currentPage)) + (p.x - static_cast<float>(startX)), 0);
}

void ScrollLayer::onTouchEnded(Touch* touch) {
    const Vec2 p = inParent(touch);
    endX = static_cast<int>(p.x);
    // Until the owning scene opens the strip, a release leaves it wherever the drag put it.
    if (!game::scrollFlag) return;
    if (!touchArea.containsPoint(p)) {
        moveToPage(currentPage);
        return;
    }
    const int d = endX - startX;
    const int threshold = pageWidth / 7;
    if (d < -threshold && currentPage < pageCount) {
        PellSound::playEffect(kTurnSound);
        moveToNextPage();
    } else if (d > threshold && currentPage > 1) {
        PellSound::playEffect(kTurnSound);
        moveToPreviousPage();
    } else {
        moveToPage(currentPage);
    }
}

void ScrollLayer::onTouchCancelled(Touch*) {
    // A gesture the system took away turns no page: back to the page the strip rests on.
    if (game::scrollFlag) moveToPage(currentPage);
}

void ScrollLayer::dumpExtra(Json& node) const {
    Layer::dumpExtra(node);
    node.set("current_page", currentPage);
    node.set("page_count", pageCount);
    node.set("page_width", pageWidth);
    node.set("touch_area", Json::array({touchArea.origin.x, touchArea.origin.y, touchArea.size.width,
                                        touchArea.size.height}));
}
