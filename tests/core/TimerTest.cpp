#include <functional>
#include <string>
#include <vector>

#include "common/EngineFixture.h"
#include "core/Action.h"
#include "core/Node.h"
#include "input/Layer.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class Timers : public EngineTest {
protected:
    std::vector<std::string> log;
    // The scene owns the node; the pointer is good for as long as that scene keeps it.
    Node* node() { return scene->addChild(Node::create()); }
};

TEST_F(Timers, OneShotFiresOnceAfterItsDelay) {
    Node* n = node();
    n->scheduleOnce("go", [&](float) { log.push_back("go"); }, 1.5f);
    // 89 frames, one short of the delay; the single frame after it must be the one that fires.
    advance(1.5 - 1.0 / 60);
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_EQ(log.size(), 1u);
    advance(5);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(n->isScheduled("go"));
}

// 2 s is 120 frames, and the first call waits a full interval too. The third falls in frame 360,
// the last one run here, so it must not slip by even one frame.
TEST_F(Timers, RepeatingFirstCallAfterOneIntervalThenEveryInterval) {
    Node* n = node();
    std::vector<uint64_t> at;
    n->schedule("blink", [&](float) { at.push_back(Director::instance().frameCount()); }, 2.0f);
    const uint64_t start = Director::instance().frameCount();
    advance(6.0);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[0] - start, 120u);
    EXPECT_EQ(at[1] - at[0], 120u);
    EXPECT_EQ(at[2] - at[1], 120u);
}

TEST_F(Timers, RepeatCountAndDelay) {
    Node* n = node();
    int calls = 0;
    // The repeat count is the number of calls after the first, so 2 means three in all. The first
    // comes after the delay plus one interval: 1.0 + 0.5.
    n->schedule("r", [&](float) { ++calls; }, 0.5f, 2, 1.0f);  // at 1.5, 2.0, 2.5
    advance(1.4);
    EXPECT_EQ(calls, 0);
    advance(1.2);
    EXPECT_EQ(calls, 3);
    advance(3);
    EXPECT_EQ(calls, 3);
}

// `a` was added to the scene first but `b` was scheduled first, and the order of scheduling
// decides.
TEST_F(Timers, SameDelayFiresInOrderOfScheduling) {
    Node* a = node();
    Node* b = node();
    b->scheduleOnce("x", [&](float) { log.push_back("b"); }, 1.5f);
    a->scheduleOnce("x", [&](float) { log.push_back("a"); }, 1.5f);
    advance(2);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
}

TEST_F(Timers, UnscheduleByNameThenScheduleRestarts) {
    Node* n = node();
    n->scheduleOnce("a", [&](float) { log.push_back("a"); }, 1.0f);
    n->scheduleOnce("b", [&](float) { log.push_back("b"); }, 1.0f);
    advance(0.5);
    // Unscheduling first is what makes the new timer start from zero. Had `b` still been pending,
    // it would have kept its remaining time and fired at 1.0 s; now it is due at 1.5 s, between
    // the checks at 1.25 and 1.75 s.
    n->unschedule("a");
    n->unschedule("b");
    n->scheduleOnce("b", [&](float) { log.push_back("b2"); }, 1.0f);  // from now
    advance(0.75);
    EXPECT_TRUE(log.empty());
    advance(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"b2"}));
}

// Scheduling a pending name again keeps the time left to its next firing; what follows that firing is the
// new schedule's. Times are seconds from the first schedule.
struct Again {
    const char* name;
    // Chooses between schedule and scheduleOnce for the first call; a one-shot ignores `interval`.
    bool repeating;
    float interval, delay;  // of the first schedule
    double againAt;
    // An interval of 0 makes the second call a scheduleOnce, which leaves `againRepeat` unused.
    float againInterval, againDelay;
    unsigned againRepeat;
    std::vector<double> firings;  // expected, within 2.5 s
};

class ScheduledAgain : public Timers, public ::testing::WithParamInterface<Again> {};

// Schedules the name "t" twice with different callbacks and checks both when a firing happens and
// which callback ran. With interval 0.5 and a second schedule at 1.2 s with one repeat, callback 1
// runs at 0.5 and 1.0, callback 2 at 1.5, when the timer was already due, and at 2.0, and then it
// stops.
TEST_P(ScheduledAgain, KeepsTheTimeLeft) {
    const Again& c = GetParam();
    Node* n = node();
    const uint64_t start = Director::instance().frameCount();
    std::vector<double> at;
    std::vector<int> which;
    auto fn = [&](int k) {
        // `k` is copied because it is gone once fn returns; the other names are locals of the test
        // and outlive the timers' firings.
        return [&, k](float) {
            // Time is taken from the frame count, so no rounding error builds up from adding
            // steps.
            at.push_back(static_cast<double>(Director::instance().frameCount() - start) / 60);
            which.push_back(k);
        };
    };
    if (c.repeating)
        n->schedule("t", fn(1), c.interval, Node::kRepeatForever, c.delay);
    else
        n->scheduleOnce("t", fn(1), c.delay);
    advance(c.againAt);
    if (c.againInterval > 0)
        n->schedule("t", fn(2), c.againInterval, c.againRepeat, c.againDelay);
    else
        n->scheduleOnce("t", fn(2), c.againDelay);
    // Completes 2.5 s from the first schedule, so a firing due at exactly 2.5 still counts.
    advance(2.5 - c.againAt);
    ASSERT_EQ(at.size(), c.firings.size());
    for (size_t i = 0; i < at.size(); ++i) {
        // Half a frame of tolerance: the firing has to be in the exact frame.
        EXPECT_NEAR(at[i], c.firings[i], 1.0 / 120) << i;
        EXPECT_EQ(which[i], at[i] > c.againAt ? 2 : 1) << i;  // the newer callback from the next firing
    }
}

// Several rows pass a second delay that would change the result if it were used. In
// RepeatingNewInterval the delay of 9 s would push everything past the 2.5 s watched, yet the
// first call still comes at 1.0.
INSTANTIATE_TEST_SUITE_P(
    Timers, ScheduledAgain,
    ::testing::Values(
        // Two taps 0.5 s apart on a 1 s one-shot: it fires 1 s after the first tap.
        Again{"OneShotTwice", false, 0, 1.0f, 0.5, 0, 1.0f, 0, {1.0}},
        Again{"OneShotWithALongerDelay", false, 0, 1.0f, 0.5, 0, 5.0f, 0, {1.0}},
        // A shorter delay does not bring it forward either.
        Again{"OneShotWithAShorterDelay", false, 0, 1.0f, 0.5, 0, 0.1f, 0, {1.0}},
        // Fired already: a new timer from the second schedule.
        Again{"OneShotAfterItFired", false, 0, 0.5f, 1.0, 0, 0.5f, 0, {0.5, 1.5}},
        // A new interval applies from the next firing; the pending first call keeps its delay.
        Again{"RepeatingNewInterval", true, 1.0f, 0, 0.25, 0.5f, 9.0f, Node::kRepeatForever, {1.0, 1.5, 2.0, 2.5}},
        Again{"RepeatingWithDelayNewInterval", true, 0.5f, 1.0f, 1.2, 0.25f, 0, Node::kRepeatForever,
              {1.5, 1.75, 2.0, 2.25, 2.5}},
        // The repeat count runs from the next firing: that one and one more.
        Again{"RepeatingNewCount", true, 0.5f, 0, 1.2, 0.5f, 0, 1, {0.5, 1.0, 1.5, 2.0}},
        // A one-shot scheduled again as repeating fires when it was due, then every interval.
        Again{"OneShotBecomesRepeating", false, 0, 1.0f, 0.5, 0.75f, 0, Node::kRepeatForever, {1.0, 1.75, 2.5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Timers, RepeatingCallbackThatSchedulesItselfSetsTheNextWait) {
    Node* n = node();
    const uint64_t start = Director::instance().frameCount();
    std::vector<uint64_t> at;
    // A std::function, so that the callback can pass itself on by name. The firing is recorded
    // before the new schedule, so the size already includes it: the waits are 15, 30 and 45
    // frames, giving 15, 45 and 90. The next would be at 150, after the 96 frames run here.
    std::function<void(float)> tick = [&](float) {
        at.push_back(Director::instance().frameCount() - start);
        n->schedule("tick", tick, 0.25f * static_cast<float>(at.size() + 1));  // 0.5, then 0.75, ...
    };
    n->schedule("tick", tick, 0.25f);
    advance(1.6);
    EXPECT_EQ(at, (std::vector<uint64_t>{15, 45, 90}));
}

// The count shows one call per frame and the sum shows that the step passed in was 1/60 s.
TEST_F(Timers, EveryFrameCallbackGetsTheStep) {
    Node* n = node();
    float total = 0;
    int calls = 0;
    n->scheduleUpdate("tick", [&](float dt) { total += dt; ++calls; });
    frames(10);  // starts counting with the frame after it was made
    EXPECT_EQ(calls, 10);
    EXPECT_NEAR(total, 10.0f / 60, 1e-5);
}

// If the inner timer also counted the step of the frame it was made in, the gap would be 29
// frames.
TEST_F(Timers, TimerMadeInACallbackStartsNextFrame) {
    Node* n = node();
    uint64_t outer = 0, inner = 0;
    n->scheduleOnce("outer", [&](float) {
        outer = Director::instance().frameCount();
        n->scheduleOnce("inner", [&](float) { inner = Director::instance().frameCount(); }, 0.5f);
    }, 0.5f);
    advance(2);
    EXPECT_EQ(inner - outer, 30u);
}

TEST_F(Timers, SceneChangeCancelsEverythingOfTheOldScene) {
    Node* n = node();
    n->scheduleOnce("late", [&](float) { log.push_back("late"); }, 1.0f);
    n->runAction(MoveTo::create(2, {100, 100}));
    auto next = Scene::create();
    // Kept for the comparison below, as `next` is empty once it has been moved.
    Scene* nextRaw = next.get();
    Director::instance().replaceScene(std::move(next));
    frames(1);
    EXPECT_EQ(Director::instance().runningScene(), nextRaw);
    advance(3);
    EXPECT_TRUE(log.empty());
    // The timer must be gone from the scheduler, not just silent; a leftover would refer to a node
    // of the old scene.
    EXPECT_EQ(Director::instance().scheduler().liveTimerCount(), 0u);
}

// The request comes from a timer of the scene being replaced, so switching at once would pull that
// scene away under its own callback. It stays the running one to the end of frame 6 and gives way
// in frame 7.
TEST_F(Timers, ReplaceSceneTakesEffectAtTheStartOfTheNextFrame) {
    Scene* old = scene;
    Node* n = node();
    n->scheduleOnce("swap", [&](float) {
        Director::instance().replaceScene(Scene::create());
        EXPECT_EQ(Director::instance().runningScene(), old);  // still the old one in this frame
    }, 0.1f);
    advance(0.1);
    EXPECT_EQ(Director::instance().runningScene(), old);
    frames(1);
    EXPECT_NE(Director::instance().runningScene(), old);
}

// While stopped, main-loop calls must advance neither timers nor actions. The frame before the
// stop is the move's start frame, so 0.5 s after the restart it is exactly halfway, at 30, and the
// timer has had its 30 frames.
TEST_F(Timers, StoppedFrameLoopAdvancesNothing) {
    Node* n = node();
    n->scheduleOnce("x", [&](float) { log.push_back("x"); }, 0.5f);
    n->runAction(MoveTo::create(1, {60, 0}));
    frames(1);
    Director::instance().stopAnimation();
    advance(5);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(n->positionX(), 0);
    Director::instance().startAnimation();
    advance(0.5);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_NEAR(n->positionX(), 30, 1e-3);
}

// The new scene is the running one from the first frame of the transition, while it is still
// sliding in from the right. Halfway it is near 384, half of the 768 width; at 25.6 a frame the
// tolerance of 15 is a little over half a frame of travel. At the end it must rest at exactly 0.
TEST_F(Timers, MoveInTransitionSlidesTheNewSceneOverTheOld) {
    auto next = Scene::create();
    Scene* in = next.get();
    Director::instance().replaceSceneMoveInR(std::move(next), 0.5f);
    frames(1);
    EXPECT_EQ(Director::instance().runningScene(), in);
    EXPECT_TRUE(Director::instance().inTransition());
    advance(0.25);
    EXPECT_NEAR(in->positionX(), 384, 15);
    advance(0.25);
    EXPECT_FALSE(Director::instance().inTransition());
    EXPECT_EQ(in->positionX(), 0);
}

}  // namespace
