/*
 * Gives animation over time a common life cycle: startWithTarget binds an action to a node, step
 * takes seconds, update applies a normalised t, and stop unbinds it once isDone reports true or
 * someone ends it early. Composites, repeats and easing wrappers own their inner actions through
 * unique_ptr, so a whole animation is one tree with a single owner at its root. Factories hand out
 * owning pointers, and clone gives an independent action to run elsewhere. What an action learns
 * from its node is kept apart from its constructor arguments, because it belongs to one run only.
 */
#pragma once
// Actions change a node over time. Interval actions map a normalised time t in [0, 1] to the node's state;
// instant actions act once. Sequences and spawns compose them; easing wrappers reshape t.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Geometry.h"

namespace engine {

class Node;

// One object serves one target at a time, since target_ and the progress fields live inside it. To
// run the same animation on several nodes, give each its own clone.
class Action {
public:
    virtual ~Action() = default;
    virtual std::unique_ptr<Action> clone() const = 0;

    // The node is borrowed, not owned, so it must stay alive until stop clears the pointer.
    // Overrides need to pass the call on to the base, or target() stays null.
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Called once when the action ends or is stopped.
    virtual void stop() { target_ = nullptr; }
    // ActionManager asks this after step, not before, so even an action that keeps this default
    // gets one step before it is stopped.
    virtual bool isDone() const { return true; }
    // Advances by dt seconds (the first step of a fresh action counts from its start).
    virtual void step(float dt) = 0;
    // Puts the target in its state at normalised time t.
    virtual void update(float t) = 0;

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

    // Engine bookkeeping: stopped actions are swept after the step that stopped them.
    bool dead = false;

protected:
    // Null means not running. ActionManager checks it before stopping a halted action, so one that
    // has already let go of its node is not stopped twice.
    Node* target_ = nullptr;
    // The clones written in this header pass on constructor arguments only, so a copy starts with
    // -1 again and has to be tagged separately.
    int tag_ = -1;
};

// Composites accept this type rather than Action because they have to know how long each part
// lasts. Instant actions qualify with the default duration of 0.
class FiniteTimeAction : public Action {
public:
    float duration() const { return duration_; }
    // Stores d unchanged. The clamp to zero is in the ActionInterval constructor, so callers of
    // this setter pass a non-negative number of seconds.
    void setDuration(float d) { duration_ = d; }

protected:
    float duration_ = 0;
};

// Works both alone, through step, and inside a composite, through update. Both ways meet in
// update, where done_ limits execute to one call per start.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* t) override {
        FiniteTimeAction::startWithTarget(t);
        // Rearms the action. Without this, an instant that is started again, for instance on the
        // second pass of a repeat, would never execute.
        done_ = false;
    }
    void step(float) override {
        // The time step does not matter here: going straight to t = 1 finishes the action in its
        // first step.
        update(1);
    }
    void update(float t) override {
        // An update at exactly 0 already fires, while a negative t does not. The flag is set
        // before execute so that a callback which leads back into update cannot run the effect
        // twice.
        if (!done_ && t >= 0) {
            done_ = true;
            execute();
        }
    }

protected:
    virtual void execute() = 0;
    bool done_ = false;
};

// Turns the seconds given to step into progress over duration_, so a subclass normally supplies
// only its start state and update.
class ActionInterval : public FiniteTimeAction {
public:
    bool isDone() const override;
    void startWithTarget(Node* t) override;
    void step(float dt) override;
    double elapsed() const { return elapsed_; }

protected:
    // A negative duration becomes 0, so -0.5 gives an action of no length instead of one whose end
    // lies before its start.
    explicit ActionInterval(float d) { duration_ = d < 0 ? 0 : d; }
    // Double, although durations are float: many small frame times are added up here, and float
    // would lose more of each one as the sum grows.
    double elapsed_ = 0;
    // Tells the first step of a run from later ones, because that step counts from the action's
    // start and not from the frame before it.
    bool firstTick_ = true;
};

// Owned keeps the concrete type that a factory built. It converts to ActionPtr when moved into a
// composite, as long as the type derives from FiniteTimeAction.
template <class T>
using Owned = std::unique_ptr<T>;
using ActionPtr = std::unique_ptr<FiniteTimeAction>;

// ---- interval actions --------------------------------------------------------------------------
class MoveTo : public ActionInterval {
public:
    MoveTo(float d, Vec2 to) : ActionInterval(d), to_(to) {}
    static Owned<MoveTo> create(float d, Vec2 to) { return std::make_unique<MoveTo>(d, to); }
    // Only the duration and the end point are passed on. from_ belongs to the current run, so a
    // copy made halfway through does not inherit it.
    std::unique_ptr<Action> clone() const override { return create(duration_, to_); }
    void startWithTarget(Node* t) override;
    void update(float t) override;

protected:
    // to_ is fixed at construction, while from_ has no value of use until the action has a target.
    Vec2 to_, from_;
};

class MoveBy : public ActionInterval {
public:
    MoveBy(float d, Vec2 delta) : ActionInterval(d), delta_(delta) {}
    static Owned<MoveBy> create(float d, Vec2 delta) { return std::make_unique<MoveBy>(d, delta); }
    // Copies the offset, not an end point, so the clone can be started on a node that stands
    // somewhere else.
    std::unique_ptr<Action> clone() const override { return create(duration_, delta_); }
    void startWithTarget(Node* t) override;
    void update(float t) override;

protected:
    Vec2 delta_, from_;
};

// Hops of parabolic height along a straight line; lands exactly on the end point.
class JumpBy : public ActionInterval {
public:
    // jumps_ is at least 1 from here on: 0 or -3 becomes a single hop, so the duration can be
    // divided by it.
    JumpBy(float d, Vec2 delta, float height, int jumps)
        : ActionInterval(d), delta_(delta), height_(height), jumps_(jumps < 1 ? 1 : jumps) {}
    static Owned<JumpBy> create(float d, Vec2 delta, float height, int jumps) {
        return std::make_unique<JumpBy>(d, delta, height, jumps);
    }
    std::unique_ptr<Action> clone() const override { return create(duration_, delta_, height_, jumps_); }
    void startWithTarget(Node* t) override;
    void update(float t) override;

protected:
    Vec2 delta_, from_;
    float height_;
    int jumps_;
};

// The base receives an empty delta because only the end point is known at construction. The
// distance depends on where the node stands at the start, hence the override of startWithTarget.
class JumpTo : public JumpBy {
public:
    JumpTo(float d, Vec2 to, float height, int jumps) : JumpBy(d, {}, height, jumps), to_(to) {}
    static Owned<JumpTo> create(float d, Vec2 to, float height, int jumps) {
        return std::make_unique<JumpTo>(d, to, height, jumps);
    }
    // The inherited clone would build a JumpBy from delta_ and lose to_, so this override is
    // required.
    std::unique_ptr<Action> clone() const override { return create(duration_, to_, height_, jumps_); }
    void startWithTarget(Node* t) override;

private:
    Vec2 to_;
};

class ScaleTo : public ActionInterval {
public:
    ScaleTo(float d, float sx, float sy) : ActionInterval(d), toX_(sx), toY_(sy) {}
    // One factor is used for both axes. clone calls the three-argument overload so that unequal
    // factors survive.
    static Owned<ScaleTo> create(float d, float s) { return std::make_unique<ScaleTo>(d, s, s); }
    static Owned<ScaleTo> create(float d, float sx, float sy) { return std::make_unique<ScaleTo>(d, sx, sy); }
    std::unique_ptr<Action> clone() const override { return create(duration_, toX_, toY_); }
    void startWithTarget(Node* t) override;
    void update(float t) override;

private:
    float toX_, toY_, fromX_ = 1, fromY_ = 1;
};

class ScaleBy : public ActionInterval {
public:
    ScaleBy(float d, float sx, float sy) : ActionInterval(d), byX_(sx), byY_(sy) {}
    static Owned<ScaleBy> create(float d, float s) { return std::make_unique<ScaleBy>(d, s, s); }
    static Owned<ScaleBy> create(float d, float sx, float sy) { return std::make_unique<ScaleBy>(d, sx, sy); }
    std::unique_ptr<Action> clone() const override { return create(duration_, byX_, byY_); }
    void startWithTarget(Node* t) override;
    void update(float t) override;

private:
    float byX_, byY_, fromX_ = 1, fromY_ = 1;
};

// Turns the shorter way round to the target angle, as engines of this kind do.
class RotateTo : public ActionInterval {
public:
    RotateTo(float d, float deg) : ActionInterval(d), to_(deg) {}
    static Owned<RotateTo> create(float d, float deg) { return std::make_unique<RotateTo>(d, deg); }
    std::unique_ptr<Action> clone() const override { return create(duration_, to_); }
    void startWithTarget(Node* t) override;
    void update(float t) override;

private:
    // diff_ holds the signed turn, kept apart from to_ because the two can differ: from 350 to 10
    // degrees the shorter way is +20, not -340.
    float to_, from_ = 0, diff_ = 0;
};

class RotateBy : public ActionInterval {
public:
    // The angle is stored without reducing it to one turn, so 720 stays 720 and is not mistaken
    // for 0.
    RotateBy(float d, float deg) : ActionInterval(d), by_(deg) {}
    static Owned<RotateBy> create(float d, float deg) { return std::make_unique<RotateBy>(d, deg); }
    std::unique_ptr<Action> clone() const override { return create(duration_, by_); }
    void startWithTarget(Node* t) override;
    void update(float t) override;

private:
    float by_, from_ = 0;
};

class FadeTo : public ActionInterval {
public:
    // Opacity runs from 0 to 255. A larger integer wraps in the conversion to uint8_t before it
    // gets here: 256 arrives as 0.
    FadeTo(float d, uint8_t to) : ActionInterval(d), to_(to) {}
    static Owned<FadeTo> create(float d, uint8_t to) { return std::make_unique<FadeTo>(d, to); }
    std::unique_ptr<Action> clone() const override { return create(duration_, to_); }
    void startWithTarget(Node* t) override;
    void update(float t) override;

protected:
    uint8_t to_, from_ = 255;
};

// Fixes only the end value. It sets no start opacity of its own, so it begins wherever FadeTo
// begins.
class FadeIn : public FadeTo {
public:
    explicit FadeIn(float d) : FadeTo(d, 255) {}
    static Owned<FadeIn> create(float d) { return std::make_unique<FadeIn>(d); }
    // Keeps the copy a FadeIn; the inherited version would return a plain FadeTo with the same end
    // value.
    std::unique_ptr<Action> clone() const override { return create(duration_); }
};

class FadeOut : public FadeTo {
public:
    explicit FadeOut(float d) : FadeTo(d, 0) {}
    static Owned<FadeOut> create(float d) { return std::make_unique<FadeOut>(d); }
    std::unique_ptr<Action> clone() const override { return create(duration_); }
};

class TintTo : public ActionInterval {
public:
    TintTo(float d, Color3B to) : ActionInterval(d), to_(to) {}
    static Owned<TintTo> create(float d, Color3B to) { return std::make_unique<TintTo>(d, to); }
    std::unique_ptr<Action> clone() const override { return create(duration_, to_); }
    void startWithTarget(Node* t) override;
    void update(float t) override;

private:
    // from_ is the colour of one run, and clone leaves it out just as the movement actions leave
    // out their start point.
    Color3B to_, from_;
};

// Toggles visibility `times` times over the duration; restores the original visibility at the end.
class Blink : public ActionInterval {
public:
    Blink(float d, int times) : ActionInterval(d), times_(times) {}
    static Owned<Blink> create(float d, int times) { return std::make_unique<Blink>(d, times); }
    std::unique_ptr<Action> clone() const override { return create(duration_, times_); }
    void startWithTarget(Node* t) override;
    void update(float t) override;
    // Overridden because a blink that is cut short may be in a hidden phase. stop is called at the
    // natural end and on an early stop, so it covers both.
    void stop() override;

private:
    int times_;
    bool originalVisible_ = true;
};

class DelayTime : public ActionInterval {
public:
    explicit DelayTime(float d) : ActionInterval(d) {}
    static Owned<DelayTime> create(float d) { return std::make_unique<DelayTime>(d); }
    std::unique_ptr<Action> clone() const override { return create(duration_); }
    // There is nothing to apply. The inherited clock alone makes the action last, which is how it
    // holds up the next action in a sequence.
    void update(float) override {}
};

// Runs its actions one after the other on one timeline: time left over by one goes to the next.
class Sequence : public ActionInterval {
public:
    explicit Sequence(std::vector<ActionPtr> actions);
    // Takes any mix of action types by value, so callers move or create them in place. The fold
    // pushes from left to right, which keeps the written order, and works with move-only pointers
    // where an initializer list would not.
    template <class... A>
    static Owned<Sequence> create(std::unique_ptr<A>... actions) {
        std::vector<ActionPtr> v;
        (v.push_back(std::move(actions)), ...);
        return std::make_unique<Sequence>(std::move(v));
    }
    // For lists put together at run time, when the number of actions is not known at compile time.
    static Owned<Sequence> create(std::vector<ActionPtr> actions) {
        return std::make_unique<Sequence>(std::move(actions));
    }
    std::unique_ptr<Action> clone() const override;
    void startWithTarget(Node* t) override;
    void update(float t) override;
    void stop() override;

private:
    std::vector<ActionPtr> actions_;
    // Running totals: durations 1, 0.5 and 2 end at 1, 1.5 and 3.5. An instant action adds 0 and
    // so shares the end time of the one before it.
    std::vector<double> ends_;   // end time of each action
    // -1 lies before the first valid index and means that the timeline has not entered any action
    // yet.
    int current_ = -1;           // the action the timeline is in; earlier ones are finished
    int started_ = -1;           // highest index started in this run
};

// Runs its actions at the same time; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    // Durations 1, 3 and 2 give a spawn of 3 seconds, where a sequence of the same actions would
    // take 6.
    explicit Spawn(std::vector<ActionPtr> actions);
    template <class... A>
    static Owned<Spawn> create(std::unique_ptr<A>... actions) {
        std::vector<ActionPtr> v;
        (v.push_back(std::move(actions)), ...);
        return std::make_unique<Spawn>(std::move(v));
    }
    std::unique_ptr<Action> clone() const override;
    void startWithTarget(Node* t) override;
    void update(float t) override;
    // Inner actions hold the target too, so ending the group has to reach them and not just the
    // group's own pointer.
    void stop() override;

private:
    std::vector<ActionPtr> actions_;
};

class Repeat : public ActionInterval {
public:
    Repeat(ActionPtr inner, unsigned times);
    static Owned<Repeat> create(ActionPtr inner, unsigned times) {
        return std::make_unique<Repeat>(std::move(inner), times);
    }
    std::unique_ptr<Action> clone() const override;
    void startWithTarget(Node* t) override;
    void update(float t) override;
    void stop() override;

private:
    ActionPtr inner_;
    unsigned times_;
    // Also the zero-based number of the pass under way: with times_ at 3 it is 2 during the last
    // pass.
    unsigned loop_ = 0;  // loops completed in this run
};

// Derives from Action directly because it has no duration. It therefore does not convert to
// ActionPtr, and putting it into a Sequence or Spawn fails to compile.
class RepeatForever : public Action {
public:
    explicit RepeatForever(ActionPtr inner) : inner_(std::move(inner)) {}
    static Owned<RepeatForever> create(ActionPtr inner) { return std::make_unique<RepeatForever>(std::move(inner)); }
    std::unique_ptr<Action> clone() const override;
    void startWithTarget(Node* t) override;
    void step(float dt) override;
    // Without an end there is no normalised t to map, so all progress comes through step.
    void update(float) override {}
    // ActionManager never sees it finish; it runs until it is stopped or its node goes away.
    bool isDone() const override { return false; }
    void stop() override;

private:
    ActionPtr inner_;
    // Keeps its own clock for the inner action, since it does not inherit the one in
    // ActionInterval.
    double innerElapsed_ = 0;
    bool firstTick_ = true;
};

// Frame animation: shows each picture of a list for `delayPerFrame` seconds.
// The node type decides what "showing a picture" means (sprites swap their texture).
class Animate : public ActionInterval {
public:
    using FrameSetter = std::function<void(Node*, const std::string&)>;
    // Four pictures at 0.1 seconds shown for 2 loops take 0.8 seconds. The list is taken by value
    // so that callers can move it in.
    Animate(std::vector<std::string> frames, float delayPerFrame, bool restoreOriginal, unsigned loops = 1);
    static Owned<Animate> create(std::vector<std::string> frames, float delayPerFrame, bool restoreOriginal,
                                 unsigned loops = 1) {
        return std::make_unique<Animate>(std::move(frames), delayPerFrame, restoreOriginal, loops);
    }
    std::unique_ptr<Action> clone() const override;
    void startWithTarget(Node* t) override;
    void update(float t) override;
    void stop() override;

    // Set once by the sprite module; without it the action only keeps time.
    static void setFrameSetter(FrameSetter fn);

private:
    std::vector<std::string> frames_;
    float delay_;
    bool restore_;
    unsigned loops_;
    // Index of the picture on display. -1 matches no index, so it can stand for no picture shown
    // yet.
    int shown_ = -1;
    // Belongs to the run, together with restore_: it has to be read from the node before the first
    // picture replaces it.
    std::string original_;
};

// ---- instant actions ---------------------------------------------------------------------------
class Show : public ActionInstant {
public:
    static Owned<Show> create() { return std::make_unique<Show>(); }
    // There are no settings to carry over, so a new object is a full copy.
    std::unique_ptr<Action> clone() const override { return create(); }

protected:
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static Owned<Hide> create() { return std::make_unique<Hide>(); }
    std::unique_ptr<Action> clone() const override { return create(); }

protected:
    void execute() override;
};

class Place : public ActionInstant {
public:
    explicit Place(Vec2 p) : p_(p) {}
    static Owned<Place> create(Vec2 p) { return std::make_unique<Place>(p); }
    std::unique_ptr<Action> clone() const override { return create(p_); }

protected:
    void execute() override;

private:
    Vec2 p_;
};

class CallFunc : public ActionInstant {
public:
    using Fn = std::function<void()>;
    explicit CallFunc(Fn fn) : fn_(std::move(fn)) {}
    static Owned<CallFunc> create(Fn fn) { return std::make_unique<CallFunc>(std::move(fn)); }
    // Copies the function object: values captured by copy are duplicated, while captured pointers
    // and references still lead to the same objects, which must outlive both actions.
    std::unique_ptr<Action> clone() const override { return create(fn_); }

protected:
    void execute() override;

private:
    Fn fn_;
};

// Takes its target out of the tree (destroyed at the end of the frame).
class RemoveSelf : public ActionInstant {
public:
    // Because the node is destroyed only at the end of the frame, the step that removed it can
    // still return through valid objects.
    explicit RemoveSelf(bool cleanup = true) : cleanup_(cleanup) {}
    static Owned<RemoveSelf> create(bool cleanup = true) { return std::make_unique<RemoveSelf>(cleanup); }
    std::unique_ptr<Action> clone() const override { return create(cleanup_); }

protected:
    void execute() override;

private:
    bool cleanup_;
};

// ---- easing ------------------------------------------------------------------------------------
class ActionEase : public ActionInterval {
public:
    std::unique_ptr<Action> clone() const override;
    void startWithTarget(Node* t) override;
    void update(float t) override;
    void stop() override;
    // Must depend on t and the wrapper's fixed settings alone, since it is const and may be asked
    // for any point of the timeline.
    virtual float ease(float t) const = 0;

protected:
    explicit ActionEase(ActionPtr inner);
    // Lets the one clone in ActionEase serve every curve: the subclass wraps the inner action it
    // is given, and takes ownership of it, in a new object of its own type.
    virtual std::unique_ptr<ActionEase> makeCopy(ActionPtr inner) const = 0;
    ActionPtr inner_;
};

// FORMULA is called with t alone, so curves with a further parameter need a class of their own. Do
// not put a // comment inside: the trailing backslashes would join the following lines to it.
#define ENGINE_EASE(NAME, FORMULA)                                                                   \
    class NAME : public ActionEase {                                                                 \
    public:                                                                                          \
        explicit NAME(ActionPtr inner) : ActionEase(std::move(inner)) {}                             \
        static Owned<NAME> create(ActionPtr inner) { return std::make_unique<NAME>(std::move(inner)); } \
        float ease(float t) const override { return FORMULA(t); }                                    \
                                                                                                     \
    protected:                                                                                       \
        std::unique_ptr<ActionEase> makeCopy(ActionPtr inner) const override {                       \
            return std::make_unique<NAME>(std::move(inner));                                         \
        }                                                                                            \
    };

namespace easing {
// Plain functions without state, which allows ENGINE_EASE to take them by name. Those that also
// take a rate are meant for EaseRate.
float backOut(float t);
float backIn(float t);
float sineInOut(float t);
float sineIn(float t);
float sineOut(float t);
float bounceOut(float t);
float elasticOut(float t);
float exponentialOut(float t);
float inOut(float t, float rate);
// A rate above 1 makes the start slow: t = 0.5 with rate 2 gives 0.25.
float in(float t, float rate);
float out(float t, float rate);
}  // namespace easing

// The expansion ends in its own semicolon, so none follows here. The easing functions have to be
// declared above, because the generated bodies call them.
ENGINE_EASE(EaseBackOut, easing::backOut)
ENGINE_EASE(EaseBackIn, easing::backIn)
ENGINE_EASE(EaseSineInOut, easing::sineInOut)
ENGINE_EASE(EaseSineIn, easing::sineIn)
ENGINE_EASE(EaseSineOut, easing::sineOut)
ENGINE_EASE(EaseBounceOut, easing::bounceOut)
ENGINE_EASE(EaseElasticOut, easing::elasticOut)
ENGINE_EASE(EaseExponentialOut, easing::exponentialOut)
#undef ENGINE_EASE

// Rate-shaped easing: in (t^rate), out and in-out.
class EaseRate : public ActionEase {
public:
    enum class Mode { In, Out, InOut };
    EaseRate(ActionPtr inner, float rate, Mode mode) : ActionEase(std::move(inner)), rate_(rate), mode_(mode) {}
    float ease(float t) const override;

protected:
    // rate_ and mode_ must both be handed on, or the clone would follow a different curve.
    std::unique_ptr<ActionEase> makeCopy(ActionPtr inner) const override {
        return std::make_unique<EaseRate>(std::move(inner), rate_, mode_);
    }

private:
    float rate_;
    Mode mode_;
};

// Only a factory, not an action type: the result is an EaseRate, so that is the type to store or
// cast to. EaseIn and EaseOut work the same way.
struct EaseInOut {
    static Owned<EaseRate> create(ActionPtr inner, float rate) {
        return std::make_unique<EaseRate>(std::move(inner), rate, EaseRate::Mode::InOut);
    }
};
struct EaseIn {
    static Owned<EaseRate> create(ActionPtr inner, float rate) {
        return std::make_unique<EaseRate>(std::move(inner), rate, EaseRate::Mode::In);
    }
};
struct EaseOut {
    static Owned<EaseRate> create(ActionPtr inner, float rate) {
        return std::make_unique<EaseRate>(std::move(inner), rate, EaseRate::Mode::Out);
    }
};

}  // namespace engine
