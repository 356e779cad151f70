#include <optional>

#include "ScrollLayer.h"
#include "WidgetFixture.h"

using namespace engine;
using namespace widgets_test;

namespace {

// The spa's strip: five pages, width offset 0, the area along the bottom of the screen.
const Rect kArea{10, 50, 768, 200};
constexpr float kInY = 100;   // inside the area
constexpr float kOutY = 600;  // above it

class Strip : public WidgetTest {
protected:
    ScrollLayer* addStrip(int pages = 5, int offset = 0, Rect area = kArea) {
        std::vector<std::unique_ptr<Layer>> list;
        for (int i = 0; i < pages; ++i) list.push_back(Layer::create());
        return layer->addChild(ScrollLayer::create(std::move(list), offset, area), 20);
    }
    // Puts the strip on page p and lets the move settle.
    void restOn(ScrollLayer* strip, int p) {
        strip->moveToPage(p);
        advance(0.5);
    }
};

TEST_F(Strip, PlacesItsPagesAndSignsUpForEveryTouchWithoutSwallowing) {
    game::s = Size();
    ScrollLayer* strip = addStrip();
    EXPECT_EQ(game::s.width, 768);
    EXPECT_EQ(game::s.height, 1024);
    EXPECT_EQ(strip->getPageWidth(), 768);
    EXPECT_EQ(strip->getCurrentPage(), 1);
    EXPECT_EQ(strip->getPageCount(), 5);
    ASSERT_EQ(strip->childCount(), 5u);
    for (int i = 0; i < 5; ++i) {
        Layer* page = strip->page(i);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->parent(), strip);
        EXPECT_EQ(page->position(), Vec2(768.0f * i, 0)) << i;
        EXPECT_EQ(page->anchorPoint(), Vec2(0, 0));
        EXPECT_EQ(page->zOrder(), 0);
    }
    EXPECT_TRUE(TouchDispatcher::instance().isTargeted(strip));
    EXPECT_EQ(strip->touchPriority(), 0);
    EXPECT_FALSE(strip->swallowsTouches());

    // A width offset narrows the page step and the turn threshold with it (668 / 7 = 95).
    ScrollLayer* narrow = addStrip(3, 100);
    EXPECT_EQ(narrow->getPageWidth(), 668);
    EXPECT_EQ(narrow->page(2)->position(), Vec2(1336, 0));
    game::scrollFlag = true;
    down({500, kInY});
    up({404, kInY});
    advance(0.5);
    EXPECT_EQ(narrow->getCurrentPage(), 2);
    EXPECT_EQ(narrow->positionX(), -668);

    // Off the stage it no longer hears touches; once destroyed, the shared reference to it is cleared.
    game::Main_ScrollLayer = strip;
    strip->removeFromParent();
    EXPECT_FALSE(TouchDispatcher::instance().isTargeted(strip));
    frames(2);
    EXPECT_EQ(game::Main_ScrollLayer, nullptr);
    down({500, kInY});
    up({300, kInY});
}

struct ReleaseCase {
    const char* name;
    bool scrollFlag;
    int startPage;
    Vec2 from;
    std::vector<Vec2> moves;
    Vec2 to;
    int page;       // currentPage after the release
    float restX;    // strip x once the moves have settled
    int sounds;     // "scroll.mp3"
    int whichPage;  // Which_Page once settled
};

const ReleaseCase kReleases[] = {
    {"Left110OnPageOneTurns", true, 1, {500, kInY}, {{450, kInY}}, {390, kInY}, 2, -768, 1, 2},
    {"Left109SpringsBack", true, 1, {500, kInY}, {{450, kInY}}, {391, kInY}, 1, 0, 0, 1},
    {"Right110OnPageTwoTurnsBack", true, 2, {300, kInY}, {{350, kInY}}, {410, kInY}, 1, 0, 1, 1},
    {"Right109OnPageTwoSpringsBack", true, 2, {300, kInY}, {}, {409, kInY}, 2, -768, 0, 2},
    {"RightOnTheFirstPage", true, 1, {100, kInY}, {{400, kInY}}, {600, kInY}, 1, 0, 0, 1},
    {"LeftOnTheLastPage", true, 5, {600, kInY}, {{300, kInY}}, {100, kInY}, 5, -3072, 0, 5},
    {"ReleaseOutsideAfterALongDrag", true, 1, {700, kInY}, {{400, kInY}, {20, kInY}}, {20, kOutY}, 1, 0, 0, 1},
    {"StartOutsideReleaseInside", true, 1, {500, kOutY}, {{450, kOutY}}, {380, kInY}, 2, -768, 1, 2},
    {"ScrollFlagOffLeavesTheStripOffItsPage", false, 2, {600, kInY}, {{300, kInY}}, {300, kInY}, 2, -768 - 300, 0,
     2},
};

class Release : public Strip, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(Release, TurnsOnePageOrSpringsBack) {
    const ReleaseCase& c = GetParam();
    ScrollLayer* strip = addStrip();
    restOn(strip, c.startPage);
    ASSERT_EQ(game::Which_Page, c.startPage);
    game::scrollFlag = c.scrollFlag;
    Trace::instance().clear();

    down(c.from);
    for (Vec2 m : c.moves) move(m);
    up(c.to);
    advance(0.5);

    EXPECT_EQ(strip->getStartX(), static_cast<int>(c.from.x));
    EXPECT_EQ(strip->getEndX(), static_cast<int>(c.to.x));
    EXPECT_EQ(strip->getCurrentPage(), c.page);
    EXPECT_EQ(strip->positionX(), c.restX);
    EXPECT_EQ(strip->positionY(), 0);
    EXPECT_EQ(effectsPlayed("scroll.mp3"), c.sounds);
    EXPECT_EQ(game::Which_Page, c.whichPage);
}

INSTANTIATE_TEST_SUITE_P(Strip, Release, ::testing::ValuesIn(kReleases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Strip, FollowsTheFingerOnlyInsideTheArea) {
    ScrollLayer* strip = addStrip();
    restOn(strip, 2);
    strip->setPositionY(30);  // the drag puts it back on the line
    down({500, kOutY});
    move({450, kOutY});  // outside: the strip stays
    EXPECT_EQ(strip->position(), Vec2(-768, 30));
    move({420.7f, kInY});  // from the page it rests on, by the finger's travel since the touch began
    EXPECT_FLOAT_EQ(strip->positionX(), -768 - 79.3f);
    EXPECT_EQ(strip->positionY(), 0);
    move({900, kInY});  // beyond the area's right edge (778): the last place inside holds
    EXPECT_FLOAT_EQ(strip->positionX(), -768 - 79.3f);
    EXPECT_EQ(game::Which_Page, 2);  // a drag publishes nothing off a page position
    cancel({900, kInY});
}

TEST_F(Strip, PageMovesOverlapAndThePageIsPublishedWhenOneEnds) {
    ScrollLayer* strip = addStrip();
    frames(1);
    EXPECT_EQ(game::Which_Page, 1);
    strip->moveToPage(3);
    advance(0.1);
    EXPECT_EQ(game::Which_Page, 1);  // in flight
    strip->moveToPreviousPage();     // the first move keeps running beside the second
    EXPECT_EQ(strip->getCurrentPage(), 2);
    EXPECT_EQ(strip->numberOfRunningActions(), 2u);
    advance(0.25);
    EXPECT_EQ(game::Which_Page, 1);
    advance(0.1);
    EXPECT_EQ(strip->numberOfRunningActions(), 0u);
    EXPECT_EQ(strip->positionX(), -768);
    EXPECT_EQ(game::Which_Page, 2);
    strip->moveToNextPage();
    advance(0.35);
    EXPECT_EQ(strip->getCurrentPage(), 3);
    EXPECT_EQ(game::Which_Page, 3);

    // The check reads the strip's place, not its page count or currentPage: up to seven canvas widths.
    for (int p = 1; p <= 7; ++p) {
        strip->setPositionX(-768.0f * (p - 1));
        frames(1);
        EXPECT_EQ(game::Which_Page, p);
    }
    strip->setPositionX(-768.5f);
    frames(1);
    EXPECT_EQ(game::Which_Page, 7);
}

TEST_F(Strip, StripCreatedOnAPagePositionPublishesAtOnceAndKeepsCurrentPageOne) {
    game::Which_Page = 4;
    ScrollLayer* strip = addStrip();
    strip->setPosition(-1536, 0);
    frames(1);
    EXPECT_EQ(game::Which_Page, 3);
    EXPECT_EQ(strip->getCurrentPage(), 1);

    // Parked off screen, as the scenes start it: nothing published until it lands.
    game::Which_Page = 4;
    strip->setPosition(-5000, 50);
    frames(3);
    EXPECT_EQ(game::Which_Page, 4);
}

}  // namespace
