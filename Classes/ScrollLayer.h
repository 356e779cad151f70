#pragma once
// A horizontal strip of pages swiped one page at a time. It follows the finger while the drag stays inside
// its touch area; on release it turns one page or springs back with an overshoot. Every frame it publishes
// the page lying exactly in view in `game::Which_Page`, which the owning scene reads.
//
// It claims every single touch at priority 0 and never swallows, so the menus and the scene's own handlers
// under the same finger see the touch as well. A scene that must keep it still for a while (a tool held over
// the strip) switches its touch off and on again with setTouchEnabled.
#include <memory>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "input/Layer.h"

class ScrollLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = 0;
    static constexpr float kPageMoveSeconds = 0.3f;
    static constexpr const char* kTurnSound = "scroll.mp3";
    static constexpr const char* kPageCheckTimer = "Page_CHeck";

    // Page i (from 0) is placed at (i x pageWidth, 0); the strip starts on page 1 wherever the caller puts
    // it. `touchArea` is in the coordinates of the strip's parent.
    static std::unique_ptr<ScrollLayer> create(std::vector<std::unique_ptr<engine::Layer>> pages, int widthOffset,
                                               engine::Rect touchArea);
    ScrollLayer(std::vector<std::unique_ptr<engine::Layer>> pages, int widthOffset, engine::Rect touchArea);
    // The spa keeps its strip in game::Main_ScrollLayer; a strip that dies takes itself out of it.
    ~ScrollLayer() override;
    std::string className() const override { return "ScrollLayer"; }
    static std::vector<std::string> assetNames();

    // The 0.3 s back-out move to page p; a move still running is not stopped and settles under the new one.
    void moveToPage(int p);
    void moveToNextPage();
    void moveToPreviousPage();
    // Every frame: Which_Page = the page whose exact position the strip has, else left as it is.
    void Page_CHeck(float dt = 0);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void onEnter() override;
    void onExit() override;
    void dumpExtra(engine::Json& node) const override;

    int getPageWidth() const { return pageWidth; }
    int getCurrentPage() const { return currentPage; }
    int getPageCount() const { return pageCount; }
    engine::Rect getTouchArea() const { return touchArea; }
    int getStartX() const { return startX; }
    int getEndX() const { return endX; }
    // Page i (from 0), as handed to the factory.
    engine::Layer* page(int i) const;

private:
    engine::Vec2 inParent(const engine::Touch* touch) const;

    int pageWidth = 0;
    int currentPage = 1;
    int pageCount = 0;
    engine::Rect touchArea;
    int startX = 0;
    int endX = 0;
    std::vector<engine::Layer*> pages;
};
