/*
 * Checks a vertical scroll view: how drags move its content, which touches it takes, where
 * children end up and what is clipped. The tests share the view made by column(), which covers
 * canvas x 10 to 140 and y 115 to 1065. The offset is where the content sits inside the view: at 0
 * its bottom shows, at -330, which is 950 - 1280, its top does. Touch and drawing are held to the
 * same area, so clipping also decides what a menu inside the view can receive.
 */
#include <memory>

#include "InputFixture.h"
#include "input/Menu.h"
#include "input/ScrollView.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"

using namespace engine;
using namespace input_test;

namespace {

using Log = std::vector<std::string>;

void expectRect(const Rect& r, Rect e) {
    EXPECT_NEAR(r.origin.x, e.origin.x, 1e-3);
    EXPECT_NEAR(r.origin.y, e.origin.y, 1e-3);
    EXPECT_NEAR(r.size.width, e.size.width, 1e-3);
    EXPECT_NEAR(r.size.height, e.size.height, 1e-3);
}

// A column like the wardrobe's: a view of 130 x 950 at (10, 115) onto a content of 140 x 1280.
class Scrolling : public InputTest {
protected:
    void TearDown() override {
        // The recording renderer is a local of the test body and is already destroyed when this
        // runs, so the director must let go of it before anything else is torn down.
        Director::instance().setRenderer(nullptr);
        InputTest::TearDown();
    }
    ScrollView* column(Node* parent = nullptr, Size content = {140, 1280}) {
        auto v = ScrollView::create({130, 950});
        v->setContentSize(content);
        v->setPosition(10, 115);
        return (parent ? parent : scene)->addChild(std::move(v), 22);
    }
    static void drag(Vec2 from, Vec2 to) {
        down(from);
        // Four equal steps, the last of them exactly at the target, so the release itself adds no
        // distance.
        for (int i = 1; i <= 4; ++i) move(from + (to - from) * (i / 4.0f));
        up(to);
    }
};

TEST_F(Scrolling, ContentFollowsAVerticalDragAndStopsAtItsEnds) {
    struct Case {
        const char* name;
        Vec2 from, to;
        float offsetY;  // after the drag, starting from the previous case
    };
    // The cases build on each other: -100 first, then 700 further down is held at -330, then 130
    // up gives -200, and 850 up is held at 0.
    const Case cases[] = {
        {"down by 100, sideways ignored", {50, 600}, {90, 500}, -100},
        {"down past the top end", {50, 900}, {50, 200}, -330},
        {"up by 130", {50, 300}, {50, 430}, -200},
        {"up past the bottom end", {50, 150}, {50, 1000}, 0},
    };
    ScrollView* v = column();
    EXPECT_EQ(v->contentOffset(), Vec2(0, 0));
    // View size less content size on each axis: 130 - 140 and 950 - 1280.
    EXPECT_EQ(v->minContainerOffset(), Vec2(-10, -330));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drag(c.from, c.to);
        EXPECT_NEAR(v->contentOffset().x, 0, 1e-4);
        EXPECT_NEAR(v->contentOffset().y, c.offsetY, 1e-3);
        EXPECT_FALSE(v->isDragging());
    }
    // At an end the content waits for no overshoot to be taken back: it turns with the finger.
    down({50, 600});
    move({50, 700});
    EXPECT_EQ(v->contentOffset().y, 0);
    move({50, 650});
    // The step is taken from the previous finger position, 700 to 650. Measured from the press at
    // 600 it would be 50 upwards, and the content would not move at all.
    EXPECT_EQ(v->contentOffset().y, -50);
    up({50, 650});
}

TEST_F(Scrolling, SmallContentRestsAtTheTop) {
    ScrollView* v = column(nullptr, {140, 500});
    v->setContentOffset({0, 0});
    // Content shorter than the view has one resting place, 950 - 500 = 450, where the two top
    // edges meet. The 0 asked for is replaced by it, and the drag below cannot move it.
    EXPECT_EQ(v->contentOffset().y, 450);
    drag({50, 600}, {50, 300});
    EXPECT_EQ(v->contentOffset().y, 450);
}

TEST_F(Scrolling, OnlyTouchesThatStartInsideAVisibleView) {
    struct Case {
        const char* name;
        std::function<void(ScrollView*, Node* parent)> arrange;
        Vec2 start;
        bool scrolls;
    };
    // The edge belongs to the view: (140, 1065) is its top right corner, 10 + 130 and 115 + 950,
    // while x 141 is just outside.
    const Case cases[] = {
        {"inside", [](ScrollView*, Node*) {}, {50, 600}, true},
        {"on its edge", [](ScrollView*, Node*) {}, {140, 1065}, true},
        {"beside it", [](ScrollView*, Node*) {}, {141, 600}, false},
        {"below it", [](ScrollView*, Node*) {}, {50, 100}, false},
        {"hidden", [](ScrollView* v, Node*) { v->setVisible(false); }, {50, 600}, false},
        {"under a hidden parent", [](ScrollView*, Node* p) { p->setVisible(false); }, {50, 600}, false},
        {"touch off", [](ScrollView* v, Node*) { v->setTouchEnabled(false); }, {50, 600}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh view for each case, so that every drag starts from offset 0.
        scene->removeAllChildren();
        Node* parent = scene->addChild(Node::create());
        ScrollView* v = column(parent);
        c.arrange(v, parent);
        drag(c.start, c.start + Vec2(0, -100));
        EXPECT_EQ(v->contentOffset().y, c.scrolls ? -100 : 0);
    }
}

TEST_F(Scrolling, SharesTheTouchAtItsPriority) {
    Log log;
    scene->addChild(std::make_unique<SetLayer>("below", log), -1);
    ScrollView* v = column();
    v->setTouchPriority(500);
    Recorder after("after", log, true);
    // Asked after the view, and still called: the view takes the touch without swallowing it.
    TouchDispatcher::instance().addTargeted(&after, 501, false);
    drag({50, 600}, {50, 500});
    EXPECT_EQ(v->contentOffset().y, -100);
    // Only the two ends of the log are checked, since the moves of the drag fill the middle.
    EXPECT_EQ(log.front(), "after:began@50,600");
    EXPECT_EQ(log.back(), "below:ended[0]");

    // A swallowing receiver asked first keeps it from the view.
    Recorder before("before", log, true);
    TouchDispatcher::instance().addTargeted(&before, 499, true);
    drag({50, 600}, {50, 500});
    // Still at the value of the first drag; had the view received this one too, it would be at
    // -200.
    EXPECT_EQ(v->contentOffset().y, -100);
}

TEST_F(Scrolling, ChildrenGoIntoTheScrolledContainer) {
    ScrollView* v = column();
    Node* child = v->addChild(Node::create(), 3, 42);
    // Adding to the view puts the child into its inner container, with order and tag passed along.
    // Scrolling moves the container, so children keep their own positions.
    EXPECT_EQ(child->parent(), v->container());
    EXPECT_EQ(v->container()->getChildByTag(42), child);
    child->setPosition(58, 1150);  // the top button of the column
    drag({50, 900}, {50, 600});
    // The child's own position, plus the view's, less the 300 scrolled: (68, 965).
    EXPECT_EQ(child->convertToWorldSpace({0, 0}), Vec2(10 + 58, 115 + 1150 - 300));

    // The box that hit tests use is the view, whatever the content.
    expectRect(v->boundingBox(), {10, 115, 130, 950});
    EXPECT_EQ(v->viewSize(), Size(130, 950));
    EXPECT_EQ(v->contentSize(), Size(140, 1280));
    const Json d = v->dump();
    EXPECT_EQ(d.find("type")->asString(), "ScrollView");
    EXPECT_EQ(d.find("offset")->items().at(1).asNumber(), -300);
}

// Removing the children empties the container; the container itself stays and takes new ones.
TEST_F(Scrolling, RemovingChildrenLeavesTheContainer) {
    ScrollView* v = column();
    Node* a = v->addChild(Node::create());
    v->addChild(Node::create());
    // Called on the view although the child's parent is the container, so removal has to be passed
    // on in the same way as adding.
    v->removeChild(a);
    EXPECT_EQ(v->container()->childCount(), 1u);
    v->removeAllChildren();
    frames(1);  // removed nodes are destroyed at the end of the frame
    EXPECT_EQ(v->container()->childCount(), 0u);
    Node* b = v->addChild(Node::create());
    EXPECT_EQ(b->parent(), v->container());
    // Moves the container after everything in it was removed, which works only if the container
    // survived.
    v->setContentOffset({0, -100});
    EXPECT_EQ(v->dump().find("type")->asString(), "ScrollView");
}

TEST_F(Scrolling, DrawingIsClippedToTheViewInCanvasCoordinates) {
    std::vector<uint8_t> px(4 * 4 * 4, 255);
    TextureCache::instance().addPixels("scroll-dot.png", 4, 4, px.data());
    ClipRecorder rec;
    Director::instance().setRenderer(&rec);
    Node* holder = scene->addChild(Node::create());
    holder->setAnchorPoint({0, 0});
    holder->setPosition(100, 0);
    // Placement and scale of the holder make the view's own coordinates differ from the canvas, so
    // a clip handed over unconverted would be noticed.
    holder->setScale(0.5f);
    ScrollView* v = column(holder);
    v->addChild(Sprite::create("scroll-dot.png"))->setPosition(20, 20);
    scene->addChild(Sprite::create("scroll-dot.png"))->setPosition(700, 700);  // outside: unclipped
    frames(1);
    ASSERT_EQ(rec.pushes.size(), 1u);
    // The view's box passed through the holder: 100 + 10 / 2 = 105, 115 / 2 = 57.5, and 130 x 950
    // halved to 65 x 475.
    expectRect(rec.pushes[0], {100 + 5, 57.5f, 65, 475});
    EXPECT_EQ(rec.pops, 1);
    ASSERT_EQ(rec.drawn.size(), 2u);
    expectRect(rec.clipOfDrawn[0], rec.pushes[0]);
    // The clip has to be popped before the sprite outside is drawn, or it would be cut as well.
    EXPECT_EQ(rec.clipOfDrawn[1], Rect{});

    // Emptied by assignment and not replaced, because the director holds the address of this
    // object.
    rec = ClipRecorder{};
    v->setClippingToBounds(false);
    frames(1);
    EXPECT_TRUE(rec.pushes.empty());
    EXPECT_EQ(rec.drawn.size(), 2u);

    rec = ClipRecorder{};
    v->setClippingToBounds(true);
    v->setVisible(false);
    frames(1);
    EXPECT_TRUE(rec.pushes.empty());
    // A hidden view must neither push nor pop, and the one quad left is the sprite outside it.
    EXPECT_EQ(rec.pops, 0);
    EXPECT_EQ(rec.drawn.size(), 1u);
}

TEST_F(Scrolling, OffsetCanBeSetAtOnceOrOverTime) {
    ScrollView* v = column();
    // The y of -500 is held at -330, while the x of 30 is kept although it lies outside the range.
    v->setContentOffset({30, -500});  // only the scrolling axis is held to the ends
    EXPECT_EQ(v->contentOffset(), Vec2(30, -330));
    v->setContentOffsetInDuration({30, -100}, 0.5f);
    // Halfway through the 0.5 seconds the offset is only required to lie between the ends, so the
    // test does not depend on the shape of the motion.
    advance(0.25);
    EXPECT_GT(v->contentOffset().y, -330);
    EXPECT_LT(v->contentOffset().y, -100);
    // Makes 0.55 seconds in all, past the end of the move.
    advance(0.3);
    EXPECT_NEAR(v->contentOffset().y, -100, 1e-3);
    v->setContentOffsetInDuration({30, 0}, 1);
    // Lets the move get under way before the finger comes down.
    frames(2);
    down({50, 600});  // a finger stops the move where it is
    const float held = v->contentOffset().y;
    // Long enough for the move to have finished if it were still running.
    advance(1);
    EXPECT_EQ(v->contentOffset().y, held);
    up({50, 600});
}

}  // namespace

namespace {

// A menu inside the clipped view takes touches only where its items are drawn: a part scrolled out of the
// view is cut away from the picture and from the touch alike.
TEST_F(Scrolling, MenusInsideAClippedViewTakeNoTouchOutsideIt) {
    std::vector<uint8_t> px(100 * 100 * 4, 255);
    TextureCache::instance().addPixels("clip-item.png", 100, 100, px.data());
    int fired = 0;
    ScrollView* v = column();
    auto item = MenuItemImage::create("clip-item.png", "clip-item.png", [&fired](MenuItem*) { ++fired; });
    auto m = Menu::create(std::move(item));
    m->setPosition(60, 20);  // content (10..110, -30..70): canvas y 85..185, the view starts at 115
    v->addChild(std::move(m));
    frames(1);

    struct Case {
        const char* name;
        Vec2 at;
        bool fires;
    };
    // The item reaches down to y 85 but the view begins at 115. So (70, 150) is on the drawn part,
    // while (70, 100) is on the item and is refused because of the clip alone.
    const Case cases[] = {
        {"inside the view", {70, 150}, true},
        {"below the view, on the item", {70, 100}, false},
        {"right of the view, on the item", {70 + 75, 150}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fired = 0;
        tap(c.at);
        EXPECT_EQ(fired, c.fires ? 1 : 0);
    }
    // The same view and the same point as the refused tap: with clipping off nothing else stands
    // in the way.
    v->setClippingToBounds(false);
    fired = 0;
    tap({70, 100});
    EXPECT_EQ(fired, 1) << "without clipping the whole item is drawn and tapped";
}

}  // namespace
