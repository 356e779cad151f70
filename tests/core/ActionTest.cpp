/*
 * Runs engine actions on nodes of an empty running scene and checks where the node ends up and in
 * which frame. A table of TimingCase rows drives the timed actions through one parameterised test;
 * separate tests cover sequencing, callbacks, stopping, removal and nodes outside the scene. Time
 * passes through the main loop alone, so a wait is a count of 1/60 s steps. An action spends its
 * first frame on starting, with no progress along its duration, and the frame counts allow for
 * that. The easing curves come last, as plain functions without a scene.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/EngineFixture.h"
#include "core/Action.h"
#include "core/Node.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

struct TimingCase {
    const char* name;
    // A factory, because a unique_ptr can't be copied out of the const table; each run of the test
    // builds its own action.
    std::function<std::unique_ptr<Action>()> make;
    // Duration times 60, so 0.3 s is 18. Sequences add up their parts, a spawn takes its longest
    // part, and a repeat multiplies: 2 x (0.2 + 0.2) s is 48.
    int framesToEnd;                       // frames after the one the action starts in
    std::function<void(const Node&)> checkEnd;
};

class ActionTiming : public EngineTest, public ::testing::WithParamInterface<TimingCase> {};

// Pins the end to a single frame: the action must still be running after framesToEnd - 1 steps of
// progress and be gone after one more. For MoveTo over 0.5 s that means alive after 1 + 29 frames
// and finished after 1 + 30.
TEST_P(ActionTiming, EndsExactlyOnTargetAfterItsDuration) {
    const TimingCase& c = GetParam();
    Node* n = scene->addChild(Node::create());
    // The relative actions and the hops in the table count on this start: MoveBy must end at 10 +
    // 0.1 and 20 - 0.3, a hop in place back at (10, 20).
    n->setPosition(10, 20);
    n->runAction(c.make());
    frames(1);  // the start frame
    frames(c.framesToEnd - 1);
    EXPECT_EQ(n->numberOfRunningActions(), 1u) << "finished a frame early";
    frames(1);
    EXPECT_EQ(n->numberOfRunningActions(), 0u) << "still running after its duration";
    c.checkEnd(*n);
}

// Most rows compare with EXPECT_EQ on purpose: an action has to set its exact target in the last
// step, not a value that rounding left close to it.
const TimingCase kTimingCases[] = {
    {"MoveTo", [] { return MoveTo::create(0.5f, {-768, 3}); }, 30,
     [](const Node& n) { EXPECT_EQ(n.position(), Vec2(-768, 3)); }},
    {"MoveBy", [] { return MoveBy::create(1.0f, {0.1f, -0.3f}); }, 60,
     [](const Node& n) { EXPECT_EQ(n.position(), Vec2(10 + 0.1f, 20 - 0.3f)); }},
    {"JumpTo", [] { return JumpTo::create(0.5f, {107, 903}, 10, 1); }, 30,
     [](const Node& n) { EXPECT_EQ(n.position(), Vec2(107, 903)); }},
    {"JumpByHopInPlace", [] { return JumpBy::create(0.5f, {0, 0}, 10, 2); }, 30,
     [](const Node& n) { EXPECT_EQ(n.position(), Vec2(10, 20)); }},
    {"ScaleToXY", [] { return ScaleTo::create(0.3f, 1, 1.05f); }, 18,
     [](const Node& n) { EXPECT_EQ(n.scaleX(), 1.0f); EXPECT_EQ(n.scaleY(), 1.05f); }},
    {"RotateTo", [] { return RotateTo::create(0.5f, -20); }, 30,
     [](const Node& n) { EXPECT_FLOAT_EQ(n.rotation(), -20); }},
    {"FadeOut", [] { return FadeOut::create(0.25f); }, 15, [](const Node& n) { EXPECT_EQ(n.opacity(), 0); }},
    {"Delay", [] { return DelayTime::create(5.0f); }, 300, [](const Node&) {}},
    {"Blink", [] { return Blink::create(1.0f, 3); }, 60, [](const Node& n) { EXPECT_TRUE(n.isVisible()); }},
    {"SequenceOfMoves",
     [] { return Sequence::create(MoveTo::create(0.5f, {0, 0}), DelayTime::create(0.25f), MoveTo::create(0.25f, {5, 5})); },
     60, [](const Node& n) { EXPECT_EQ(n.position(), Vec2(5, 5)); }},
    {"SpawnLongestWins",
     [] { return Spawn::create(ScaleTo::create(0.8f, 1, 1), JumpTo::create(0.5f, {334, 229}, 10, 1)); }, 48,
     [](const Node& n) { EXPECT_EQ(n.position(), Vec2(334, 229)); }},
    {"RepeatTwice",
     [] { return Repeat::create(Sequence::create(ScaleTo::create(0.2f, 1, 1.1f), ScaleTo::create(0.2f, 1, 1)), 2); },
     48, [](const Node& n) { EXPECT_EQ(n.scaleY(), 1.0f); }},
    {"BackOutSequenceLandsExactly",
     [] {
         // Five parts of 0.5 s make 2.5 s, or 150 frames. The back-out curve rises above 1 before
         // it settles, so the sequence inside is driven past its end and back, yet must finish
         // with each part at its own target.
         return EaseBackOut::create(Sequence::create(RotateTo::create(0.5f, -20), RotateTo::create(0.5f, 0),
                                                     ScaleTo::create(0.5f, 0.95f), ScaleTo::create(0.5f, 1.0f),
                                                     JumpBy::create(0.5f, {0, 0}, 10, 2)));
     },
     150, [](const Node& n) {
         EXPECT_EQ(n.position(), Vec2(10, 20));
         EXPECT_EQ(n.scale(), 1.0f);
         EXPECT_FLOAT_EQ(n.rotation(), 0);
     }},
    {"EaseInOutScale", [] { return EaseInOut::create(ScaleTo::create(0.3f, 1.15f), 2.0f); }, 18,
     [](const Node& n) { EXPECT_EQ(n.scale(), 1.15f); }},
};

// The row's name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Actions, ActionTiming, ::testing::ValuesIn(kTimingCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ActionBehaviour : public EngineTest {};

TEST_F(ActionBehaviour, MoveIsHalfwayAtHalfTime) {
    Node* n = scene->addChild(Node::create());
    n->runAction(MoveTo::create(1.0f, {100, -50}));
    // One start frame, then 30 of the 60 frames of the move.
    frames(1 + 30);
    EXPECT_NEAR(n->positionX(), 50, 1e-3);
    EXPECT_NEAR(n->positionY(), -25, 1e-3);
}

TEST_F(ActionBehaviour, LeftoverOfALargeStepGoesToTheNextActionOfASequence) {
    Node* n = scene->addChild(Node::create());
    n->runAction(Sequence::create(MoveTo::create(0.1f, {10, 0}), MoveTo::create(1.0f, {110, 0})));
    // A step of zero uses up the start frame without moving time, so the whole 0.6 s of the next
    // step counts as progress. The second move starts from x = 10 and covers half of its 100,
    // which gives 60.
    Director::instance().mainLoop(0);     // start
    Director::instance().mainLoop(0.6f);  // 0.1 s for the first, 0.5 s into the second
    EXPECT_NEAR(n->positionX(), 60, 1e-3);
}

// The first callback runs in the start frame. The delay then takes 30 frames, and in the 30th the
// second callback and Hide both run, since neither needs time of its own. After 29 of them nothing
// more may have happened.
TEST_F(ActionBehaviour, ZeroLengthActionsFireAtTheirMoment) {
    Node* n = scene->addChild(Node::create());
    std::vector<double> at;
    n->runAction(Sequence::create(CallFunc::create([&] { at.push_back(Director::instance().time()); }),
                                  DelayTime::create(0.5f),
                                  CallFunc::create([&] { at.push_back(Director::instance().time()); }),
                                  Hide::create()));
    const double start = Director::instance().time();
    frames(1);
    ASSERT_EQ(at.size(), 1u);
    frames(29);
    EXPECT_EQ(at.size(), 1u);
    EXPECT_TRUE(n->isVisible());
    frames(1);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[1] - at[0], 0.5, 1e-4);
    EXPECT_GT(at[0], start);
    EXPECT_FALSE(n->isVisible());
}

// One cycle lasts 3.0 + 0.2 + 0.2 = 3.4 s. The checks fall at 3.2 s, the top of the pulse, and at
// 3.4 s, back at 1; ten further cycles must leave the action running.
TEST_F(ActionBehaviour, RepeatForeverKeepsPulsingAndNeverEnds) {
    Node* n = scene->addChild(Node::create());
    n->runAction(RepeatForever::create(Sequence::create(DelayTime::create(3.0f), ScaleTo::create(0.2f, 1, 1.1f),
                                                        ScaleTo::create(0.2f, 1, 1))));
    frames(1);
    advance(3.2);
    EXPECT_NEAR(n->scaleY(), 1.1f, 1e-4);
    advance(0.2);
    EXPECT_NEAR(n->scaleY(), 1.0f, 1e-4);
    advance(3.4 * 10);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
}

TEST_F(ActionBehaviour, FrameAnimationKeepsLastOrRestoresFirst) {
    std::vector<std::pair<Node*, std::string>> shown;
    // The setter is shared by all Animate actions and here writes to a local vector through a
    // reference, so it is replaced by an empty one before the test returns.
    Animate::setFrameSetter([&](Node* n, const std::string& f) { shown.emplace_back(n, f); });
    Node* n = scene->addChild(Node::create());
    n->runAction(Animate::create({"a.png", "b.png", "c.png"}, 0.1f, false));
    frames(1);
    advance(0.3);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().second, "c.png");
    EXPECT_EQ(shown.front().second, "a.png");
    // Three calls in 19 frames: the setter is called when the picture changes, not in every frame.
    // No fourth call with a.png follows, so the last picture stays.
    EXPECT_EQ(shown.size(), 3u);
    Animate::setFrameSetter({});
}

// The callback stops the very sequence that is running it. The second callback must then not run,
// and the endless rotation, added before the first frame, must be stopped as well.
TEST_F(ActionBehaviour, StopAllActionsFromACallbackOfTheSameNodeIsSafe) {
    Node* n = scene->addChild(Node::create());
    bool after = false;
    n->runAction(Sequence::create(CallFunc::create([n] { n->stopAllActions(); }),
                                  CallFunc::create([&] { after = true; })));
    n->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    frames(3);
    EXPECT_FALSE(after);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

// The removal falls due in the 7th frame, the start frame plus 6 for the delay, so 10 frames leave
// time for the node to be destroyed. The move behind RemoveSelf must not keep it alive.
TEST_F(ActionBehaviour, RemoveSelfDuringOwnActionDestroysAtASafePoint) {
    Node* n = scene->addChild(Node::create());
    n->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), MoveTo::create(1, {1, 1})));
    // Taken with the node already in the scene, so its destruction shows as one less.
    const size_t before = Node::liveCount();
    frames(10);
    EXPECT_EQ(scene->childCount(), 0u);
    EXPECT_EQ(Node::liveCount(), before - 1);
}

TEST_F(ActionBehaviour, ActionsWaitWhileTheNodeIsOutsideTheRunningScene) {
    auto owned = Node::create();
    // Taken before the move below; handing over ownership doesn't change the node's address.
    Node* n = owned.get();
    n->runAction(MoveTo::create(0.5f, {100, 0}));
    frames(60);
    EXPECT_EQ(n->positionX(), 0);  // not in a running scene yet
    scene->addChild(std::move(owned));
    // The action has not even started while the node was outside, so it needs its start frame and
    // the full 30 frames now.
    frames(31);
    EXPECT_EQ(n->positionX(), 100);
}

TEST(Easing, KnownValues) {
    struct Case { const char* name; float (*fn)(float); float t, expect; };
    const Case cases[] = {
        {"backOut(0)", easing::backOut, 0, 0},
        {"backOut(1)", easing::backOut, 1, 1},
        {"backOut overshoots", easing::backOut, 0.6f, 1.0994f},
        {"sineInOut(0.5)", easing::sineInOut, 0.5f, 0.5f},
        {"bounceOut(1)", easing::bounceOut, 1, 1},
    };
    // The tolerance covers the rounding of the overshoot value, which was written down to four
    // decimals.
    for (const auto& c : cases) EXPECT_NEAR(c.fn(c.t), c.expect, 2e-3) << c.name;
    // Exponent 2 gives half of (2t) squared in the first half, 0.5 x 0.25 = 0.125, and the mirror
    // image in the second, 1 - 0.125 = 0.875.
    EXPECT_NEAR(easing::inOut(0.25f, 2), 0.125f, 1e-6);
    EXPECT_NEAR(easing::inOut(0.5f, 2), 0.5f, 1e-6);
    EXPECT_NEAR(easing::inOut(0.75f, 2), 0.875f, 1e-6);
    EXPECT_EQ(easing::inOut(1, 2), 1.0f);
}

}  // namespace
