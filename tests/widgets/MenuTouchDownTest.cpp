/*
 * Checks a menu whose item fires on release, and only if the touch was a near-still tap. Simulated
 * fingers press, move and lift; the menu keeps the heights of the press, the last move and the
 * release, and decides from them at the end. The item's callback stores its tag in a list, which
 * the tests read to see whether it fired. Further tests cover the pressed picture, which touches
 * are claimed, sharing a finger with a scrolling strip, the scene dump, and a scene replaced
 * during a touch.
 */
#include <functional>

#include "MenuTouchDown.h"
#include "SceneFactory.h"
#include "ScrollLayer.h"
#include "WidgetFixture.h"
#include "render/Sprite.h"

using namespace engine;
using namespace widgets_test;

namespace {

constexpr float kX = 384;

class TouchDownMenu : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // A thumbnail taller than the screen, so that every height of the cases lies on it.
        picture("thumb.png", 100, 1200);
        picture("thumb-pressed.png", 100, 1200);
        // Small enough to fit on a page of the strip, whose area is 200 high.
        picture("small.png", 100, 100);
    }
    // The menu sits at the origin, so the item's position is also its place in the parent. Centred
    // at 512 with a height of 1200, the thumbnail spans -88 to 1112 and lies under all presses of
    // the table.
    MenuTouchDown* addMenu(Node* parent = nullptr) {
        auto item = MenuItemImage::create("thumb.png", "thumb-pressed.png", [this](MenuItem* it) {
            fired.push_back(it->tag());
        });
        item->setTag(7);
        item->setPosition(kX, 512);
        // Taken before the item is moved into the menu, which owns it from then on. The pointer is
        // good only while that menu lives, and each call replaces it.
        thumb = item.get();
        auto m = MenuTouchDown::create(std::move(item));
        m->setPosition(0, 0);
        return (parent ? parent : layer)->addChild(std::move(m));
    }

    std::vector<int> fired;
    MenuItemImage* thumb = nullptr;
};

TEST_F(TouchDownMenu, FiresOnlyForATapThatCameUpWithinFourPointsInsideTheBand) {
    struct Finger {
        float press;
        std::vector<float> moves;
        float release;
    };
    struct Case {
        const char* name;
        std::vector<Finger> touches;  // in order, on one menu
        int fires;
    };
    // To fire, a touch needs a release at most 4 from the press, a last move height different from
    // the press, and a height strictly between 100 and 1000. The first two compare whole numbers:
    // 500.2 and 504.6 become 500 and 504, a distance of 4. The band sees the fraction, since 100.5
    // fires although it truncates to 100. Without a move the height left by the previous touch is
    // used, or 0 on a new menu.
    const Case cases[] = {
        {"up 2, released where it moved", {{500, {502}, 502}}, 1},
        {"up 2, released 6 above the press", {{500, {502}, 506}}, 0},
        {"down 5, released 3 below", {{500, {495}, 497}}, 1},
        {"down 5, released 10 below", {{500, {495}, 490}}, 0},
        {"released 4 above", {{500, {501}, 504}}, 1},
        {"released 4 below", {{500, {498}, 496}}, 1},
        {"moved back onto the press height", {{500, {503, 500}, 500}}, 0},
        {"first touch without a move (moveY 0)", {{500, {}, 500}}, 1},
        {"a tap at 1000", {{1000, {}, 1000}}, 0},
        {"a tap above 1000", {{1010, {}, 1010}}, 0},
        {"a tap at 100", {{100, {}, 100}}, 0},
        {"a tap below 100", {{60, {}, 60}}, 0},
        {"just inside the band at the top", {{999.5f, {}, 999.5f}}, 1},
        {"just inside the band at the bottom", {{100.5f, {}, 100.5f}}, 1},
        {"heights truncated, not rounded", {{500.2f, {502}, 504.6f}}, 1},
        {"a move within the press's point", {{500.2f, {500.8f}, 500.8f}}, 0},
        // The carried-over moveY: the second touch has no move of its own.
        {"moveY of the previous touch above the press", {{500, {600}, 600}, {500, {}, 500}}, 1},
        {"moveY of the previous touch equal to the press", {{500, {600}, 600}, {600, {}, 600}}, 0},
        // Vertical drags: the last move on one side, the release far on the other.
        {"drag down after a move up", {{500, {502}, 300}}, 0},
        {"drag up after a move down", {{500, {495}, 800}}, 0},
        {"drag up with the moveY of the first touch", {{500, {}, 700}}, 0},
        {"drag down with the moveY of the first touch", {{500, {}, 300}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fired.clear();
        // A new menu for each case starts with moveY 0, while the touches within a case share one
        // menu and so carry moveY over.
        MenuTouchDown* menu = addMenu();
        for (const Finger& f : c.touches) {
            down({kX, f.press});
            EXPECT_EQ(menu->getPressY(), static_cast<int>(f.press));
            // Presses outside the band are tracked as well: the press only asks whether an item
            // lies under the finger, and the heights are judged on release.
            EXPECT_EQ(menu->state(), Menu::State::Tracking);
            for (float m : f.moves) move({kX, m});
            up({kX, f.release});
            EXPECT_EQ(menu->getReleaseY(), static_cast<int>(f.release));
            EXPECT_EQ(menu->state(), Menu::State::Waiting);
        }
        EXPECT_EQ(fired.size(), static_cast<size_t>(c.fires));
        if (!fired.empty()) {
            EXPECT_EQ(fired[0], 7);
        }  // the callback gets the item: its tag is the thumbnail
        // The menus do not swallow touches, so an old one left in place would get the next case's
        // finger too and could fire beside the new one.
        menu->removeFromParent();
        frames(1);
    }
}

TEST_F(TouchDownMenu, ShowsThePressedPictureUntilReleasedOrCancelled) {
    MenuTouchDown* menu = addMenu();
    // The pictures are compared by pointer, which tells exactly which of the item's two sprites is
    // shown.
    Sprite* normal = thumb->normalImage();
    Sprite* pressed = thumb->selectedImage();
    EXPECT_EQ(thumb->shownImage(), normal);
    down({kX, 500});
    EXPECT_EQ(menu->selectedItem(), thumb);
    EXPECT_EQ(thumb->shownImage(), pressed);
    move({kX, 502});
    EXPECT_EQ(thumb->shownImage(), pressed);
    up({kX, 502});
    EXPECT_EQ(thumb->shownImage(), normal);
    EXPECT_EQ(fired.size(), 1u);

    // Cancelled: the normal picture, waiting again, nothing fired.
    down({kX, 500});
    move({kX, 501});
    cancel({kX, 501});
    EXPECT_EQ(thumb->shownImage(), normal);
    EXPECT_EQ(menu->state(), Menu::State::Waiting);
    EXPECT_EQ(menu->selectedItem(), nullptr);
    EXPECT_EQ(fired.size(), 1u);

    // Sliding off the thumbnail drops the selection: the release fires nothing.
    down({kX, 500});
    // The thumbnail ends at 434, 50 to the right of its centre, so 684 is well off it. The height
    // still differs from the press by 1, so it is the lost selection that prevents firing.
    move({kX + 300, 501});
    EXPECT_EQ(menu->selectedItem(), nullptr);
    EXPECT_EQ(thumb->shownImage(), normal);
    up({kX + 300, 501});
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TouchDownMenu, ClaimsOnlyOverAnItemOfAVisibleEnabledMenu) {
    // The menu gets a parent of its own so that a hidden ancestor can be tested apart from a
    // hidden menu.
    Node* panel = layer->addChild(Node::create());
    MenuTouchDown* menu = addMenu(panel);
    EXPECT_TRUE(TouchDispatcher::instance().isTargeted(menu));
    EXPECT_EQ(menu->touchPriority(), 0);
    EXPECT_FALSE(menu->swallowsTouches());
    struct Case {
        const char* name;
        bool menuVisible, panelVisible, enabled;
        float x;
        bool claims;
    };
    const Case cases[] = {
        {"over the thumbnail", true, true, true, kX, true},
        {"beside it", true, true, true, kX + 300, false},
        {"menu hidden", false, true, true, kX, false},
        {"panel hidden", true, false, true, kX, false},
        {"menu disabled", true, true, false, kX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One menu serves all rows, so each row sets all three switches and inherits nothing from
        // the row before.
        menu->setVisible(c.menuVisible);
        panel->setVisible(c.panelVisible);
        menu->setEnabled(c.enabled);
        down({c.x, 480});
        EXPECT_EQ(menu->getPressY(), 480);  // recorded whether claimed or not
        EXPECT_EQ(menu->state() == Menu::State::Tracking, c.claims);
        up({c.x, 480});
    }
    EXPECT_EQ(fired.size(), 1u);  // only the claimed tap, with moveY 0 from the start
}

// A thumbnail on page 1 of a strip: the scene's own handlers, the strip and the thumbnail all get the finger.
TEST_F(TouchDownMenu, ADragFromAThumbnailReachesTheSceneAndTheStrip) {
    std::vector<std::unique_ptr<Layer>> pages;
    for (int i = 0; i < 5; ++i) pages.push_back(Layer::create());
    // Kept before the vector is moved into the strip, to reach the page afterwards.
    Layer* page1 = pages[0].get();
    ScrollLayer* strip = layer->addChild(ScrollLayer::create(std::move(pages), 0, Rect(10, 50, 768, 200)), 20);
    auto item = MenuItemImage::create("small.png", "small.png", [this](MenuItem* it) { fired.push_back(it->tag()); });
    item->setTag(3);
    item->setPosition(500, 120);
    MenuTouchDown* menu = page1->addChild(MenuTouchDown::create(std::move(item)));
    menu->setPosition(0, 0);
    // With this flag off a release would leave the strip where the drag put it, neither turning
    // nor springing back.
    game::scrollFlag = true;

    // A swipe to the left that starts on the thumbnail turns the page and fires nothing.
    down({500, 120});
    EXPECT_EQ(menu->state(), Menu::State::Tracking);
    move({450, 120});
    EXPECT_EQ(strip->positionX(), -50);
    // The finger has travelled 120 to the left. A turn needs more than a seventh of the page
    // width, 768 / 7 = 109 in whole numbers, so the strip goes to page 2.
    up({380, 121});
    advance(0.5);
    EXPECT_EQ(layer->log, (std::vector<std::string>{"began", "moved", "ended"}));
    EXPECT_EQ(strip->getCurrentPage(), 2);
    EXPECT_EQ(game::Which_Page, 2);
    EXPECT_TRUE(fired.empty());

    // Back on page 1, a tap with a small wobble fires the thumbnail and the strip springs back.
    strip->moveToPage(1);
    advance(0.5);
    // Cleared so that the checks below see this tap alone, not the swipe or the page move before
    // it.
    layer->log.clear();
    Trace::instance().clear();
    down({500, 120});
    // The height changes from 120 to 122, so the last move differs from the press while the
    // release stays within 4: the item fires. The 3 sideways are far below the turn threshold, so
    // the strip returns to 0 without a sound.
    move({503, 122});
    up({503, 122});
    advance(0.5);
    EXPECT_EQ(fired, std::vector<int>{3});
    EXPECT_EQ(layer->log, (std::vector<std::string>{"began", "moved", "ended"}));
    EXPECT_EQ(strip->positionX(), 0);
    EXPECT_EQ(effectsPlayed("scroll.mp3"), 0);
}

TEST_F(TouchDownMenu, BothWidgetsShowInTheSceneDumpUnderTheirClassNames) {
    std::vector<std::unique_ptr<Layer>> pages;
    pages.push_back(Layer::create());
    ScrollLayer* strip = layer->addChild(named(ScrollLayer::create(std::move(pages), 0, Rect(10, 50, 768, 200)),
                                               "categoryStrip"));
    strip->page(0)->addChild(named(MenuTouchDown::create(), "thumbMenus[0]"));
    const Json dump = Director::instance().runningScene()->dump();
    const Json* stripNode = nullptr;
    const Json* menuNode = nullptr;
    // A std::function, because the lambda has to call itself by name to go down through the
    // children. The nodes it finds are kept as pointers into the dump, which therefore has to
    // outlive the checks.
    std::function<void(const Json&)> walk = [&](const Json& n) {
        if (const Json* c = n.find("class")) {
            if (c->asString() == "ScrollLayer") stripNode = &n;
            if (c->asString() == "MenuTouchDown") menuNode = &n;
        }
        if (const Json* kids = n.find("children"))
            for (const Json& k : kids->items()) walk(k);
    };
    walk(dump);
    // These stop the test on a missing node, since the checks below dereference both pointers.
    ASSERT_NE(stripNode, nullptr);
    ASSERT_NE(menuNode, nullptr);
    // In the dump "type" gives the engine's base kind and "class" the widget's own name, so both
    // widgets can be told from plain layers and menus.
    EXPECT_EQ(stripNode->find("type")->asString(), "Layer");
    EXPECT_EQ(stripNode->find("name")->asString(), "categoryStrip");
    EXPECT_EQ(stripNode->find("current_page")->asNumber(), 1);
    EXPECT_EQ(menuNode->find("type")->asString(), "Menu");
    EXPECT_EQ(menuNode->find("name")->asString(), "thumbMenus[0]");
    EXPECT_EQ(menuNode->find("state")->asString(), "waiting");
}

}  // namespace

namespace {

// The scene goes while a finger lies on a thumbnail of the strip, or from the thumbnail's own callback: the
// rest of the touch reaches nothing that is gone.
TEST_F(TouchDownMenu, LeavingTheSceneMidTouchLeavesNothingBehind) {
    for (bool fromCallback : {false, true}) {
        SCOPED_TRACE(fromCallback ? "from the callback" : "between two moves");
        std::vector<std::unique_ptr<Layer>> pages;
        pages.push_back(Layer::create());
        Layer* page = pages[0].get();
        layer->addChild(ScrollLayer::create(std::move(pages), 0, Rect(10, 50, 768, 200)));
        // Captures nothing, as the scene it replaces is the one holding the menu that is calling
        // it.
        auto item = MenuItemImage::create("small.png", "small.png", [](MenuItem*) {
            Director::instance().replaceScene(Scene::create());
        });
        item->setPosition(500, 120);
        page->addChild(MenuTouchDown::create(std::move(item)))->setPosition(0, 0);
        game::scrollFlag = true;

        down({500, 120});
        // Height 121 against a press at 120 meets the firing rule, so in the callback round the
        // release really does replace the scene.
        move({502, 121});
        if (fromCallback) {
            up({502, 121});  // fires: the scene is replaced
        } else {
            Director::instance().replaceScene(Scene::create());
            // A frame passes before the finger goes on, so the last move and the release arrive
            // after the scene change.
            frames(1);
            move({300, 121});
            up({300, 121});
        }
        frames(2);
        // A complete second touch at the same spot, with the strip and the thumbnail gone. The
        // count of 0 afterwards shows that neither touch is still held by the dispatcher.
        down({500, 120});
        move({300, 121});
        up({300, 121});
        EXPECT_EQ(TouchDispatcher::instance().activeTouchCount(), 0u);

        // A fresh scene layer for the next round.
        auto sc = Scene::create();
        // The fixture's layer pointer belonged to the replaced scene. It has to point to a live
        // layer again before the next round adds its strip to it.
        layer = sc->addChild(std::make_unique<SceneLayer>());
        Director::instance().replaceScene(std::move(sc));
        frames(2);
    }
}

}  // namespace
