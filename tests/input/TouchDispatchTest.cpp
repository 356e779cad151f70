/*
 * Pins down the path of a touch from the dispatcher's queue to the callbacks. Targeted receivers
 * are asked first, by rising priority and then by registration; claiming a touch at its start
 * brings a receiver the later phases, and declining ends its part. Layers come next and get the
 * touches nobody swallowed, gathered into sets of one phase. Expected logs are compared whole, so
 * an extra call fails as surely as a missing one. Several tests add or remove receivers from
 * inside a callback, to fix what a running dispatch does with the change.
 */
#include <memory>

#include "InputFixture.h"
#include "core/Scene.h"

using namespace engine;
using namespace input_test;

namespace {

using Log = std::vector<std::string>;

// Notes where each touch it is asked about went down, in canvas points, and claims none.
struct WhereItBegan : TouchReceiver {
    // Keeps just the address, so the target must live as long as this receiver is asked.
    explicit WhereItBegan(Vec2* s) : seen(s) {}
    Vec2* seen;
    bool onTouchBegan(Touch* t) override {
        *seen = t->location;
        return false;
    }
};

class TouchDispatch : public InputTest {
protected:
    Log log;
    // The dispatcher is given plain pointers to these. Holding them through unique_ptr keeps each
    // recorder at its address when the vector grows.
    std::vector<std::unique_ptr<Recorder>> receivers;

    Recorder* receiver(const std::string& name, int priority, bool swallows, bool claims = true) {
        receivers.push_back(std::make_unique<Recorder>(name, log, claims));
        TouchDispatcher::instance().addTargeted(receivers.back().get(), priority, swallows);
        return receivers.back().get();
    }
    SetLayer* layer(const std::string& name, Node* parent = nullptr) {
        return (parent ? parent : scene)->addChild(std::make_unique<SetLayer>(name, log));
    }
};

TEST_F(TouchDispatch, TargetedReceiversAskedByPriorityThenRegistrationThenLayers) {
    layer("layer");
    receiver("a", 5, false, false);
    receiver("b", -3, false, false);
    receiver("c", 5, false, false);
    receiver("d", 0, false, false);
    down({10, 20});
    // Lower numbers come first: -3, 0, then the two at 5 in the order they were registered. The
    // layer was added before all of them and still comes last.
    EXPECT_EQ(log, (Log{"b:began@10,20", "d:began@10,20", "a:began@10,20", "c:began@10,20", "layer:began[0]"}));
}

TEST_F(TouchDispatch, SwallowingOnlyWhenClaimed) {
    struct Case {
        const char* name;
        bool firstClaims, firstSwallows;
        Log expect;
    };
    // The swallow flag has an effect only together with a claim. In the last case the first
    // receiver declines, so the touch goes on to everyone else and the first hears no more of it.
    const Case cases[] = {
        {"claimed and swallowed",
         true,
         true,
         {"first:began@5,5", "first:moved@6,6", "first:ended@7,7"}},
        {"claimed, not swallowed",
         true,
         false,
         {"first:began@5,5", "second:began@5,5", "layer:began[0]", "first:moved@6,6", "second:moved@6,6",
          "layer:moved[0]", "first:ended@7,7", "second:ended@7,7", "layer:ended[0]"}},
        {"declined by a swallower",
         false,
         true,
         {"first:began@5,5", "second:began@5,5", "layer:began[0]", "second:moved@6,6", "layer:moved[0]",
          "second:ended@7,7", "layer:ended[0]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with an empty dispatcher, log and scene, since receivers left from the
        // previous case would add entries.
        TouchDispatcher::instance().reset();
        receivers.clear();
        log.clear();
        scene->removeAllChildren();
        layer("layer");
        receiver("first", 0, c.firstSwallows, c.firstClaims);
        receiver("second", 1, false, true);
        down({5, 5});
        move({6, 6});
        up({7, 7});
        EXPECT_EQ(log, c.expect);
    }
}

TEST_F(TouchDispatch, ClaimedTouchKeepsItsReceiverUntilItEnds) {
    receiver("a", 0, false, true);
    receiver("b", 1, false, false);
    down({100, 200});
    move({110, 210});
    cancel({120, 220});
    move({130, 230});  // the touch is over: nobody hears of it
    EXPECT_EQ(log, (Log{"a:began@100,200", "b:began@100,200", "a:moved@110,210", "a:cancelled@120,220"}));
    // The late move must not bring the touch back to life either.
    EXPECT_EQ(TouchDispatcher::instance().activeTouchCount(), 0u);

    // The touch a receiver sees carries its history.
    struct Watch : TouchReceiver {
        Touch seen;
        bool onTouchBegan(Touch*) override { return true; }
        // Copied, so the values can be read after the dispatch is over.
        void onTouchMoved(Touch* t) override { seen = *t; }
    } w;
    // Ahead of a and swallowing, so the receivers registered above take no part from here on.
    TouchDispatcher::instance().addTargeted(&w, -1, true);
    down({10, 10});
    // Two moves are needed: after a single one the previous location would equal the start, and
    // the two could not be told apart.
    move({20, 30});
    move({25, 35});
    EXPECT_EQ(w.seen.startLocation, Vec2(10, 10));
    EXPECT_EQ(w.seen.previousLocation, Vec2(20, 30));
    EXPECT_EQ(w.seen.location, Vec2(25, 35));
}

TEST_F(TouchDispatch, ReceiverAddedDuringDispatchStartsWithTheNextTouch) {
    Recorder* late = nullptr;
    Recorder* a = receiver("a", 0, false, true);
    a->onBegan = [&](Touch*) {
        // The hook runs at each new touch; without this guard the second touch would register yet
        // another receiver.
        if (late) return;
        receivers.push_back(std::make_unique<Recorder>("late", log, true));
        late = receivers.back().get();
        TouchDispatcher::instance().addTargeted(late, -10, false);  // ahead of a
    };
    down({1, 1});
    move({2, 2});
    up({3, 3});
    down({4, 4});
    // The new receiver gets no move or end of the first touch, as it never claimed it. From the
    // next touch on its priority counts and it goes before a.
    EXPECT_EQ(log, (Log{"a:began@1,1", "a:moved@2,2", "a:ended@3,3", "late:began@4,4", "a:began@4,4"}));
}

TEST_F(TouchDispatch, LayerEnabledDuringDispatchStartsWithTheNextEvent) {
    Recorder* a = receiver("a", 0, false, true);
    // Layers are served after a, yet one added now still misses the start being delivered.
    a->onBegan = [&](Touch*) { layer("late"); };
    down({1, 1});
    move({2, 2});  // touch sets carry every touch that is not swallowed, begun before or not
    EXPECT_EQ(log, (Log{"a:began@1,1", "a:moved@2,2", "late:moved[0]"}));
}

TEST_F(TouchDispatch, ReceiverUnregisteredOrDestroyedDuringDispatchIsNeverCalledAgain) {
    Recorder* first = receiver("first", 0, false, true);
    receiver("removed", 1, false, true);
    receiver("destroyed", 2, false, true);
    receiver("last", 3, false, true);
    // Two ways of leaving while the dispatcher is going through its receivers: being unregistered,
    // and being destroyed while still registered. Destruction has to take the receiver off the
    // dispatcher as well, or its next call would use freed memory.
    first->onBegan = [&](Touch*) {
        TouchDispatcher::instance().removeTargeted(receivers[1].get());
        receivers[2].reset();
    };
    down({1, 1});
    move({2, 2});
    // The last receiver is still reached, so taking out its neighbours does not make the walk skip
    // it.
    EXPECT_EQ(log, (Log{"first:began@1,1", "last:began@1,1", "first:moved@2,2", "last:moved@2,2"}));
}

TEST_F(TouchDispatch, ReceiverThatLeavesMidTouchGetsNoEnd) {
    // Claims and swallows, which is why the layer hears nothing of the start.
    Recorder* a = receiver("a", 0, true, true);
    layer("layer");
    down({1, 1});
    TouchDispatcher::instance().removeTargeted(a);
    up({2, 2});
    // The claim went with the receiver: the end is nobody's to swallow any more.
    EXPECT_EQ(log, (Log{"a:began@1,1", "layer:ended[0]"}));
}

TEST_F(TouchDispatch, LayersByTouchPriorityAndOnlyWhileEnabledAndRunning) {
    SetLayer* late = layer("late");
    SetLayer* early = layer("early");
    // Set after the layer is in the scene; the new priority must still move it ahead of the one
    // added earlier.
    early->setTouchPriority(-5);
    SetLayer* off = layer("off");
    off->setTouchEnabled(false);
    auto detached = std::make_unique<SetLayer>("detached", log);  // enabled, but in no running scene
    down({1, 1});
    EXPECT_EQ(log, (Log{"early:began[0]", "late:began[0]"}));

    log.clear();
    off->setTouchEnabled(true);
    late->removeFromParent();
    up({1, 1});
    // The layer switched on in the middle of the touch gets its end without having seen the start:
    // layers are served set by set, with no claim to remember.
    EXPECT_EQ(log, (Log{"early:ended[0]", "off:ended[0]"}));
}

TEST_F(TouchDispatch, LayerRemovedByAnotherDuringDispatchIsSkipped) {
    SetLayer* a = layer("a");
    SetLayer* b = layer("b");
    // Here b is still waiting for its turn in the same dispatch when it leaves the scene.
    a->onBegan = [&] { b->removeFromParent(); };
    down({1, 1});
    up({1, 1});
    EXPECT_EQ(log, (Log{"a:began[0]", "a:ended[0]"}));
}

TEST_F(TouchDispatch, FingersOfOneFrameFormOneTouchSet) {
    layer("layer");
    auto& d = TouchDispatcher::instance();
    // Queued by hand, because the down() helper would run a frame for each finger and split the
    // set.
    d.queueTouchBegan(0, px({10, 10}));
    d.queueTouchBegan(1, px({20, 20}));
    frames(1);
    d.queueTouchMoved(1, px({21, 21}));
    // A set holds a finger at most once, so this move closes the set before it and opens a new
    // one. Finger 0 then joins that one behind finger 1, which gives moved[1] and moved[1,0].
    d.queueTouchMoved(1, px({22, 22}));  // the same finger twice: two sets, in order
    d.queueTouchMoved(0, px({11, 11}));
    frames(1);
    d.queueTouchEnded(0, px({11, 11}));
    d.queueTouchEnded(1, px({22, 22}));
    frames(1);
    EXPECT_EQ(log, (Log{"layer:began[0,1]", "layer:moved[1]", "layer:moved[1,0]", "layer:ended[0,1]"}));
}

TEST_F(TouchDispatch, SurfacePixelsBecomeCanvasPointsByExactFit) {
    struct Case {
        Size frame;
        Vec2 surface;
        Vec2 canvas;
    };
    // Each axis is scaled on its own to the 768 x 1024 canvas and y is turned over. In the second
    // case 50 x 2 = 100 and (512 - 12) x 2 = 1000; in the third 300 / 2 = 150 and the bottom row
    // becomes 0.
    const Case cases[] = {
        {{768, 1024}, {100, 24}, {100, 1000}},
        {{384, 512}, {50, 12}, {100, 1000}},
        {{1536, 1024}, {300, 1024}, {150, 0}},  // stretched on x only
    };
    Vec2 seen;
    WhereItBegan w{&seen};
    TouchDispatcher::instance().addTargeted(&w, 0, false);
    for (const Case& c : cases) {
        Director::instance().setFrameSize(c.frame);
        TouchDispatcher::instance().queueTouchBegan(0, c.surface);
        // Ends the touch in the same frame, so the next case can use finger 0 afresh.
        TouchDispatcher::instance().queueTouchEnded(0, c.surface);
        frames(1);
        EXPECT_NEAR(seen.x, c.canvas.x, 1e-3) << c.frame.width << "x" << c.frame.height;
        EXPECT_NEAR(seen.y, c.canvas.y, 1e-3) << c.frame.width << "x" << c.frame.height;
    }
}

// The host reports a touch, then a new surface before the next frame: the touch stays where it was made.
TEST_F(TouchDispatch, SurfaceChangeBeforeDeliveryKeepsTheTouchWhereItWasMade) {
    // Starts at a value no case expects, so a touch that never arrives is noticed.
    Vec2 seen{-1, -1};
    WhereItBegan w{&seen};
    TouchDispatcher::instance().addTargeted(&w, 0, false);
    Director::instance().setFrameSize({768, 1024});
    TouchDispatcher::instance().queueTouchBegan(0, {100, 24});
    // Conversion has to happen when the touch is queued. With this frame the same pixel would
    // become (75, 992) if it were converted at delivery.
    Director::instance().setFrameSize({1024, 768});
    frames(1);
    EXPECT_NEAR(seen.x, 100, 1e-3);
    EXPECT_NEAR(seen.y, 1000, 1e-3);
    TouchDispatcher::instance().queueTouchEnded(0, {100, 24});
    frames(1);
    TouchDispatcher::instance().removeTargeted(&w);
    Director::instance().setFrameSize({768, 1024});
}

TEST_F(TouchDispatch, SceneChangeDropsTouchesOfTheOldScene) {
    receiver("widget", 0, true, true);  // outlives scenes
    down({5, 5});
    auto next = Scene::create();
    Scene* nextScene = next.get();
    Director::instance().replaceScene(std::move(next));
    // Carries out the change of scene. The new layer then needs nextScene named explicitly, since
    // the helper would otherwise use the fixture's scene.
    frames(1);
    layer("newLayer", nextScene);
    move({6, 6});
    up({7, 7});
    // The touch is dropped silently: the widget gets no cancel, and the new layer hears neither
    // the move nor the end.
    EXPECT_EQ(log, (Log{"widget:began@5,5"}));
    EXPECT_EQ(TouchDispatcher::instance().activeTouchCount(), 0u);
    down({8, 8});  // a fresh touch goes through as usual
    EXPECT_EQ(log.back(), "widget:began@8,8");
}

TEST_F(TouchDispatch, FingerDownAgainCancelsItsOldTouchFirst) {
    receiver("a", 0, false, true);
    layer("layer");
    down({1, 1});
    down({2, 2});  // the host lost the up
    // The cancel goes to the claiming receiver and to the layers, at the last known location (1,
    // 1), before the new touch starts. So each start is matched by an end.
    EXPECT_EQ(log, (Log{"a:began@1,1", "layer:began[0]", "a:cancelled@1,1", "layer:cancelled[0]", "a:began@2,2",
                        "layer:began[0]"}));
}

TEST_F(TouchDispatch, NoTouchesDuringSceneTransitionOrWhileSwitchedOff) {
    receiver("a", 0, false, true);
    auto next = Scene::create();
    Director::instance().replaceSceneMoveInR(std::move(next), 0.5f);
    frames(1);
    ASSERT_TRUE(Director::instance().inTransition());
    // Takes two frames, both well within the half second of the transition.
    tap({1, 1});
    EXPECT_TRUE(log.empty());
    advance(0.6);
    ASSERT_FALSE(Director::instance().inTransition());
    TouchDispatcher::instance().setDispatchEvents(false);
    // Input that arrives while dispatch is off is thrown away and not kept: after switching it on
    // again only the third tap shows in the log.
    tap({2, 2});
    EXPECT_TRUE(log.empty());
    TouchDispatcher::instance().setDispatchEvents(true);
    tap({3, 3});
    EXPECT_EQ(log, (Log{"a:began@3,3", "a:ended@3,3"}));
}

TEST_F(TouchDispatch, OneByOneLayerIsATargetedReceiver) {
    struct Single : SetLayer {
        using SetLayer::SetLayer;
        // Claims without logging, so an entry for "single" could only come from the touch sets it
        // should no longer get.
        bool onTouchBegan(Touch* t) override {
            claimedAt = t->location;
            return true;
        }
        Vec2 claimedAt{-1, -1};
    };
    SetLayer* sets = layer("sets");
    auto* single = scene->addChild(std::make_unique<Single>("single", log));
    single->setTouchMode(Layer::TouchMode::OneByOne);  // swallows by default
    down({3, 4});
    EXPECT_EQ(single->claimedAt, Vec2(3, 4));
    // The other layer was added first but hears nothing, as targeted receivers come before layers
    // and this one swallows.
    EXPECT_TRUE(log.empty());
    up({3, 4});

    // Changed between two touches; the new setting must apply to the next one without the layer
    // leaving the scene.
    single->setSwallowsTouches(false);  // re-registered while running
    down({5, 6});
    EXPECT_EQ(single->claimedAt, Vec2(5, 6));
    EXPECT_EQ(log, (Log{"sets:began[0]"}));
    (void)sets;
}

}  // namespace
