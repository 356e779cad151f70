#include <climits>
#include <memory>

#include "InputFixture.h"
#include "input/Menu.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"

using namespace engine;
using namespace input_test;

namespace {

using Log = std::vector<std::string>;

void picture(const std::string& name, int w, int h) {
    // Four bytes per pixel, all 255, so the picture is solid and no image file is needed.
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 4), 255);
    TextureCache::instance().addPixels(name, w, h, px.data());
}

class Menus : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        picture("item-n.png", 40, 20);
        picture("item-s.png", 40, 20);
        picture("item-d.png", 40, 20);
        picture("item-tall.png", 20, 40);
    }

    std::unique_ptr<MenuItemImage> item(const std::string& name, Vec2 at) {
        // The name is captured by value, since the callback runs long after this function has
        // returned. A 40 x 20 item placed at (100, 100) covers x 80 to 120 and y 90 to 110.
        auto it = MenuItemImage::create("item-n.png", "item-s.png", "item-d.png",
                                        [this, name](MenuItem*) { fired.push_back(name); });
        it->setPosition(at);
        it->setName(name);
        return it;
    }
    // A menu at the canvas origin, so that item positions are canvas points: a at (100, 100), b at (200, 100).
    Menu* menuAB(Node* parent = nullptr) {
        auto m = Menu::create(item("a", {100, 100}), item("b", {200, 100}));
        // create() centres a menu on the canvas, so it has to be moved before item positions can
        // be read as canvas points.
        m->setPosition(0, 0);
        return (parent ? parent : scene)->addChild(std::move(m));
    }
    MenuItemImage* itemNamed(Menu* m, const std::string& name) {
        // The cast is unchecked: the name must belong to a MenuItemImage.
        return static_cast<MenuItemImage*>(m->getChildByName(name));
    }

    Log fired, log;
};

TEST_F(Menus, FiresOnReleaseOverTheTrackedItem) {
    struct Step {
        char kind;  // d(own), m(ove), u(p), c(ancel)
        Vec2 at;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Log fired;
    };
    // Both points are off centre but inside their items: a covers x 80 to 120 and b covers x 180
    // to 220, both from y 90 to 110.
    const Vec2 onA{110, 105}, onB{195, 95}, nowhere{400, 400};
    // Firing needs the release to be over the item tracked at that moment. In the fifth case the
    // last move made b the tracked item, and the release over a comes without a move to it, so
    // neither fires. The last case uses two opposite corners of a, which count as inside.
    const Case cases[] = {
        {"tap", {{'d', onA}, {'u', onA}}, {"a"}},
        {"release elsewhere", {{'d', onA}, {'u', nowhere}}, {}},
        {"off and back on", {{'d', onA}, {'m', nowhere}, {'m', onA}, {'u', onA}}, {"a"}},
        {"slid over to the other item", {{'d', onA}, {'m', onB}, {'u', onB}}, {"b"}},
        {"released over another item than the tracked one", {{'d', onA}, {'m', onB}, {'u', onA}}, {}},
        {"went down beside the items", {{'d', nowhere}, {'m', onA}, {'u', onA}}, {}},
        {"cancelled", {{'d', onA}, {'c', onA}}, {}},
        {"edge of the item counts", {{'d', {80, 90}}, {'u', {120, 110}}}, {"a"}},
    };
    // One menu serves all the cases, so a case that left it tracking would spoil the next one;
    // hence the checks of state and selection after each.
    Menu* m = menuAB();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fired.clear();
        for (const Step& s : c.steps) {
            if (s.kind == 'd') down(s.at);
            if (s.kind == 'm') move(s.at);
            if (s.kind == 'u') up(s.at);
            if (s.kind == 'c') cancel(s.at);
        }
        EXPECT_EQ(fired, c.fired);
        EXPECT_EQ(m->state(), Menu::State::Waiting);
        EXPECT_EQ(m->selectedItem(), nullptr);
    }
}

TEST_F(Menus, PicturesFollowPressAndEnabledState) {
    Menu* m = menuAB();
    MenuItemImage* a = itemNamed(m, "a");
    EXPECT_EQ(a->textureName(), "item-n.png");
    down({100, 100});
    EXPECT_EQ(a->textureName(), "item-s.png");
    EXPECT_TRUE(a->isSelected());
    // The pressed look is made by swapping pictures: the normal one is hidden while the selected
    // one stands in for it.
    EXPECT_FALSE(a->normalImage()->isVisible());
    // Sliding off drops the pressed look at once, and sliding back restores it, without a new
    // press.
    move({300, 300});
    EXPECT_EQ(a->textureName(), "item-n.png");
    move({100, 100});
    EXPECT_EQ(a->textureName(), "item-s.png");
    up({100, 100});
    EXPECT_EQ(a->textureName(), "item-n.png");
    EXPECT_TRUE(a->normalImage()->isVisible());

    a->setEnabled(false);
    EXPECT_EQ(a->textureName(), "item-d.png");
    a->setEnabled(true);

    // Without a selected picture the normal one stays while pressed.
    auto plain = MenuItemImage::create("item-n.png", "");
    // Called directly, because this item is in no scene and no touch can reach it.
    plain->selected();
    EXPECT_EQ(plain->textureName(), "item-n.png");
    plain->setEnabled(false);  // nor a disabled one
    EXPECT_EQ(plain->textureName(), "item-n.png");
    // The size comes from the normal picture, which is the one that is there in every state.
    EXPECT_EQ(plain->contentSize(), Size(40, 20));
}

// The two items overlap: the first covers x 80 to 120 and the second 85 to 125, so the tap at
// (102, 100) is inside both. The order of adding decides, and an item that is disabled or hidden
// is passed over instead of blocking the one behind it.
TEST_F(Menus, FirstEnabledVisibleItemUnderTheFingerWins) {
    struct Case {
        const char* name;
        std::function<void(MenuItem*)> upper;
        Log fired;
    };
    const Case cases[] = {
        {"both usable: the first one", [](MenuItem*) {}, {"first"}},
        {"first disabled", [](MenuItem* i) { i->setEnabled(false); }, {"second"}},
        {"first hidden", [](MenuItem* i) { i->setVisible(false); }, {"second"}},
        {"first transparent still takes it", [](MenuItem* i) { i->setOpacity(0); }, {"first"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fired.clear();
        // Each case changes the first item, so the menu is built anew.
        scene->removeAllChildren();
        auto m = Menu::create(item("first", {100, 100}), item("second", {105, 100}));
        m->setPosition(0, 0);
        Menu* menu = scene->addChild(std::move(m));
        c.upper(itemNamed(menu, "first"));
        tap({102, 100});
        EXPECT_EQ(fired, c.fired);
    }
}

// The layer below receives touch sets wherever the finger is, so its log proves that the menu
// declined the touch. An empty fired alone would also fit a menu that swallowed the touch and did
// nothing.
TEST_F(Menus, HiddenDisabledOrUnderAHiddenAncestorClaimsNothing) {
    struct Case {
        const char* name;
        std::function<void(Menu*, Node* parent, Node* grandparent)> arrange;
    };
    const Case cases[] = {
        {"menu hidden", [](Menu* m, Node*, Node*) { m->setVisible(false); }},
        {"menu disabled", [](Menu* m, Node*, Node*) { m->setEnabled(false); }},
        {"menu touch off", [](Menu* m, Node*, Node*) { m->setTouchEnabled(false); }},
        {"parent hidden", [](Menu*, Node* p, Node*) { p->setVisible(false); }},
        {"grandparent hidden", [](Menu*, Node*, Node* g) { g->setVisible(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fired.clear();
        log.clear();
        scene->removeAllChildren();
        scene->addChild(std::make_unique<SetLayer>("below", log), -1);
        // Two levels of plain nodes, so that looking at the direct parent alone would not be
        // enough to pass.
        Node* grandparent = scene->addChild(Node::create());
        Node* parent = grandparent->addChild(Node::create());
        Menu* m = menuAB(parent);
        c.arrange(m, parent, grandparent);
        tap({100, 100});
        EXPECT_EQ(fired, Log{});
        EXPECT_EQ(log, (Log{"below:began[0]", "below:ended[0]"}));  // not claimed, so not swallowed
    }
}

// Here the press is claimed while all is usable and the change comes before the release, so the
// conditions have to hold at the release as well.
TEST_F(Menus, HiddenOrDisabledWhilePressedDoesNotFire) {
    const std::function<void(Menu*)> changes[] = {
        [](Menu* m) { m->setVisible(false); },
        [](Menu* m) { m->parent()->setVisible(false); },
        [](Menu* m) { m->setEnabled(false); },
        [](Menu* m) { static_cast<MenuItem*>(m->getChildByName("a"))->setEnabled(false); },
    };
    for (const auto& change : changes) {
        fired.clear();
        scene->removeAllChildren();
        // The extra node gives the second change a parent to hide other than the scene itself.
        Menu* m = menuAB(scene->addChild(Node::create()));
        down({100, 100});
        change(m);
        up({100, 100});
        EXPECT_EQ(fired, Log{});
        // The menu must come back to Waiting even when nothing fires, or it would refuse the next
        // press.
        EXPECT_EQ(m->state(), Menu::State::Waiting);
    }
}

TEST_F(Menus, SwallowsWhatItClaimsAtAHighPriority) {
    scene->addChild(std::make_unique<SetLayer>("below", log), -1);
    Recorder widget("widget", log, false);
    // Registered before the menu and at priority 0, so it would be asked first if the menu had
    // that priority too. It declines, which leaves the touch free to go on to the layer.
    TouchDispatcher::instance().addTargeted(&widget, 0, false);
    menuAB();
    tap({100, 100});
    tap({300, 300});
    EXPECT_EQ(fired, Log{"a"});
    // The tap on the item leaves no trace here; these entries all come from the second tap, which
    // hits no item. The widget hears nothing of its end because it declined the start.
    EXPECT_EQ(log, (Log{"widget:began@300,300", "below:began[0]", "below:ended[0]"}));
}

// The shape a game menu takes when it wants the touch shared: another priority, no swallowing, and its
// own rules on top of the menu's tracking state.
class SharingMenu : public Menu {
public:
    SharingMenu() {
        // Set before the menu enters a scene, so it is registered with these values from the
        // beginning.
        setTouchPriority(0);
        setSwallowsTouches(false);
    }
    bool onTouchBegan(Touch* t) override {
        pressY = t->location.y;
        // The override replaces the menu's own method, so the conditions are tested here. Refusing
        // while not Waiting keeps a second finger from taking over the tracked item.
        if (state_ != State::Waiting || !isVisible() || !isEnabled() || anyAncestorInvisible()) return false;
        MenuItem* item = itemForTouch(t);
        if (!item) return false;
        setSelectedItem(item);
        state_ = State::Tracking;
        return true;
    }
    void onTouchEnded(Touch* t) override {
        // Taken before the selection is cleared, since the next line sets the member to null.
        MenuItem* item = selectedItem_;
        setSelectedItem(nullptr);
        state_ = State::Waiting;
        // Comes last, after the state is reset, because the callback may remove the menu and no
        // member is used afterwards. The difference is signed: from 95 to 98 is 3 and fires, from
        // 95 to 109 is 14 and does not, and a release below the press passes too. Where the
        // release is in relation to the item plays no part.
        if (item && t->location.y - pressY <= 4) item->activate();
    }
    float pressY = 0;
};

TEST_F(Menus, SubclassSharesTheTouchAndReusesTheTracking) {
    scene->addChild(std::make_unique<SetLayer>("below", log), -1);
    Recorder early("early", log, false);
    // At -1 this recorder is asked before the menu at 0.
    TouchDispatcher::instance().addTargeted(&early, -1, false);
    auto m = std::make_unique<SharingMenu>();
    m->setPosition(0, 0);
    m->addChild(item("a", {100, 100}));
    SharingMenu* menu = scene->addChild(std::move(m));
    Recorder late("late", log, false);
    TouchDispatcher::instance().addTargeted(&late, 0, false);  // same priority, registered after the menu

    down({100, 95});
    EXPECT_EQ(menu->state(), Menu::State::Tracking);
    up({100, 98});
    EXPECT_EQ(fired, Log{"a"});
    // The menu claims without swallowing, so late and the layer still hear the start. Both
    // recorders decline and hear no more, while the layer needs no claim to get the end.
    EXPECT_EQ(log, (Log{"early:began@100,95", "late:began@100,95", "below:began[0]", "below:ended[0]"}));
    down({100, 95});
    up({100, 109});  // the subclass's own rule: too far
    EXPECT_EQ(fired, Log{"a"});
}

TEST_F(Menus, TakesTouchesOnlyWhileInTheRunningScene) {
    auto owned = Menu::create(item("a", {100, 100}));
    owned->setPosition(0, 0);
    // Stays valid throughout, because adding and detaching move the ownership and not the object.
    Menu* m = owned.get();
    tap({100, 100});
    EXPECT_FALSE(TouchDispatcher::instance().isTargeted(m));
    scene->addChild(std::move(owned));
    EXPECT_TRUE(TouchDispatcher::instance().isTargeted(m));
    tap({100, 100});
    EXPECT_EQ(fired, Log{"a"});
    // Detaching hands the ownership back and takes the menu off the dispatcher at once, without
    // waiting for a frame.
    std::unique_ptr<Node> held = scene->detachChild(m);
    EXPECT_FALSE(TouchDispatcher::instance().isTargeted(m));
    tap({100, 100});
    EXPECT_EQ(fired, Log{"a"});
    // Going back into the scene registers the menu again with no further setup.
    scene->addChild(std::move(held));
    tap({100, 100});
    EXPECT_EQ(fired, (Log{"a", "a"}));
}

TEST_F(Menus, LeavingWhilePressedResetsTheTracking) {
    Menu* m = menuAB();
    down({100, 100});
    MenuItemImage* a = itemNamed(m, "a");
    a->removeFromParent();  // the item goes while the finger is on it
    // Checked before any frame runs: the item is destroyed at the end of a frame, and a selection
    // still pointing at it would then dangle.
    EXPECT_EQ(m->selectedItem(), nullptr);
    // The finger is still down and its move and release still reach the menu, which must cope with
    // having no selected item.
    move({101, 101});
    up({101, 101});
    frames(1);
    EXPECT_EQ(fired, Log{});
    EXPECT_EQ(m->state(), Menu::State::Waiting);

    MenuItemImage* b = itemNamed(m, "b");
    down({200, 100});
    // Holding the result keeps the menu and its items alive, so m and b can still be read below.
    auto taken = scene->detachChild(m);  // the menu leaves the stage mid-touch
    EXPECT_EQ(m->state(), Menu::State::Waiting);
    EXPECT_FALSE(b->isSelected());
    up({200, 100});
    EXPECT_EQ(fired, Log{});
}

TEST_F(Menus, CallbackGetsTheItemAndMayTearTheMenuDown) {
    MenuItem* got = nullptr;
    int tag = -1;
    auto it = MenuItemImage::create("item-n.png", "item-s.png", [&](MenuItem* i) {
        got = i;
        // Read inside the callback, because the item no longer exists when tap() returns.
        // Afterwards only its address is compared.
        tag = i->tag();
        i->parent()->removeFromParent();
    });
    it->setTag(7);
    MenuItemImage* raw = it.get();
    scene->addChild(Menu::create(std::move(it)));
    tap({384, 512});  // a menu made by create() is centred, its items around its origin
    EXPECT_EQ(got, raw);  // gone since: the menu was released at the end of that frame
    EXPECT_EQ(tag, 7);
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(Menus, HitAreaFollowsScaleRotationAndPlacement) {
    struct Case {
        const char* name;
        float scale, rotation;
        Vec2 menuAt;
        Vec2 inside, outside;
    };
    // The item is 40 x 20, so it reaches 20 sideways and 10 up from its centre: 19 is inside and
    // 21 outside. Scale 2 moves the side edge to 40, scale 0.5 to 10. A quarter turn swaps the
    // reaches, so (9, 19) is now inside, and (19, 0), which the unturned item would take, is
    // outside.
    const Case cases[] = {
        {"plain, centred menu", 1, 0, {384, 512}, {384 + 19, 512 + 9}, {384 + 21, 512}},
        {"scaled 2", 2, 0, {384, 512}, {384 + 39, 512 + 19}, {384 + 41, 512}},
        {"scaled 0.5", 0.5f, 0, {384, 512}, {384 + 9, 512}, {384 + 11, 512}},
        {"turned 90 degrees", 1, 90, {384, 512}, {384 + 9, 512 + 19}, {384 + 19, 512}},
        {"menu moved", 1, 0, {100, 900}, {119, 909}, {384, 512}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fired.clear();
        scene->removeAllChildren();
        auto it = item("a", {0, 0});
        it->setScale(c.scale);
        it->setRotation(c.rotation);
        auto m = Menu::create(std::move(it));
        m->setPosition(c.menuAt);
        scene->addChild(std::move(m));
        // The outside tap comes first, so that the later comparison with a single "a" also shows
        // that it added nothing.
        tap(c.outside);
        EXPECT_EQ(fired, Log{});
        tap(c.inside);
        EXPECT_EQ(fired, Log{"a"});
    }
}

TEST_F(Menus, AlignsItemsAroundTheOrigin) {
    auto tall = MenuItemImage::create("item-tall.png", "");
    auto wide = MenuItemImage::create("item-n.png", "");
    wide->setScale(2);  // 80 x 40 on screen
    auto m = Menu::create(std::move(wide), std::move(tall));
    // Items come in the order they were given to create(): the wide one, then the tall one.
    const auto items = m->items();
    m->alignItemsVertically(10);  // 40 + 10 + 40: top item centred at 25, the next at -25
    EXPECT_EQ(items[0]->position(), Vec2(0, 25));
    EXPECT_EQ(items[1]->position(), Vec2(0, -25));
    // The width is 105 with the default gap of 5, so the row starts at -52.5. The first item is
    // centred 40 further, at -12.5, and the second at -52.5 + 80 + 5 + 10 = 42.5. As with the
    // heights above, scaled sizes count.
    m->alignItemsHorizontally();  // 80 + 5 + 20
    EXPECT_EQ(items[0]->position(), Vec2(-12.5f, 0));
    EXPECT_EQ(items[1]->position(), Vec2(42.5f, 0));
}

TEST_F(Menus, OpacityReachesThePicturesAndTheDumpNamesTypes) {
    Menu* m = menuAB();
    MenuItemImage* a = itemNamed(m, "a");
    a->setOpacity(0);
    EXPECT_EQ(a->normalImage()->opacity(), 0);
    EXPECT_EQ(a->selectedImage()->opacity(), 0);
    tap({100, 100});  // an invisible button still works
    EXPECT_EQ(fired, Log{"a"});
    const Json d = m->dump();
    EXPECT_EQ(d.find("type")->asString(), "Menu");
    // A reference into d, so it is good only as long as d is. The first child is a, which was
    // added first.
    const Json& first = d.find("children")->items().at(0);
    // A MenuItemImage is dumped under the type name of its base.
    EXPECT_EQ(first.find("type")->asString(), "MenuItem");
    EXPECT_EQ(first.find("texture")->asString(), "item-n.png");
    EXPECT_EQ(first.find("opacity")->asNumber(), 0);
}

}  // namespace

namespace {

// Two menus of one priority with an item each at one place: the one drawn on top takes the tap, whatever
// their order of arrival; a menu of invisible items counts where the picture it stands for is drawn.
TEST_F(Menus, OfOnePriorityTheOneDrawnOnTopTakesTheTap) {
    struct Case {
        const char* name;
        int zLow, zHigh;       // of the menus "low" (added first) and "high"
        bool highInsideLow;    // "high" is a child of "low"
        int pictureZ;          // a picture that "low" stands for, or none (INT_MIN)
        const char* expect;
    };
    constexpr int kNone = INT_MIN;
    const Case cases[] = {
        {"later z over the earlier", 498, 650, false, kNone, "high"},
        {"earlier z over the later", 650, 498, false, kNone, "low"},
        {"same z: the later arrival", 5, 5, false, kNone, "high"},
        {"child drawn after its parent", 0, 1, true, kNone, "high"},
        {"child of negative z under its parent", 0, -1, true, kNone, "low"},
        {"invisible menu over a picture drawn on top", 400, 500, false, 600, "low"},
        {"invisible menu over a picture drawn below", 600, 500, false, 400, "high"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fired.clear();
        auto low = Menu::create(item("low", {100, 100}));
        low->setPosition(0, 0);
        Menu* lowMenu = scene->addChild(std::move(low), c.zLow);
        auto high = Menu::create(item("high", {100, 100}));
        high->setPosition(0, 0);
        if (c.highInsideLow) lowMenu->addChild(std::move(high), c.zHigh);
        else scene->addChild(std::move(high), c.zHigh);
        if (c.pictureZ != kNone) {
            Sprite* pic = scene->addChild(Sprite::create("item-n.png"), c.pictureZ);
            lowMenu->setShownBy(pic);
        }
        tap({100, 100});
        EXPECT_EQ(fired, Log{c.expect});
        scene->removeAllChildren();
        frames(1);
    }
}

}  // namespace
