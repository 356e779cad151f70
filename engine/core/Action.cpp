/*
 * Moves a node's properties along a timeline expressed as a fraction from 0 to 1. An interval
 * action's step turns elapsed seconds into that fraction and hands it to update, which works out
 * the property from values captured in startWithTarget, so starting must come first. Sequence,
 * Spawn, Repeat and the eases drive their inner actions through update rather than step, starting
 * and stopping them as the time passes. They read an inner action's null target as "not running".
 * Since an inner update can run a callback, a halted step is checked for before work goes on with
 * a finished inner action.
 */
#include "core/Action.h"

#include <algorithm>
#include <cmath>

#include "core/ActionManager.h"
#include "core/Node.h"

namespace engine {

namespace {
// Time comparisons forgive float sums of frame steps (60 steps of 1/60 must make one second).
constexpr double kTimeEpsilon = 1e-5;

// The end value is returned as it is, because a + (b - a) can miss b by a rounding error in
// floats.
float lerp(float a, float b, float t) { return t == 1.0f ? b : a + (b - a) * t; }

// Ownership passes straight from the released pointer to the new one. The downcast relies on the
// clone of a finite action being finite too.
ActionPtr cloneFinite(const FiniteTimeAction& a) {
    return ActionPtr(static_cast<FiniteTimeAction*>(a.clone().release()));
}
// Wrappers may hold no inner action; their copies hold none either.
ActionPtr cloneFinite(const ActionPtr& a) { return a ? cloneFinite(*a) : nullptr; }
}  // namespace

// ---- interval base -----------------------------------------------------------------------------

bool ActionInterval::isDone() const { return elapsed_ >= duration_ - kTimeEpsilon; }

// Resets the clock, so the same action object can be run again from the beginning.
void ActionInterval::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    elapsed_ = 0;
    firstTick_ = true;
}

// The first dt is dropped, so a one-second action stepped by 1/60 gets update(0) on its first step
// and update(1) on its 61st.
void ActionInterval::step(float dt) {
    // The first step only starts the clock: an action begins at the moment it is run.
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    } else {
        elapsed_ += dt;
    }
    float t = 1.0f;
    // A zero duration keeps t at 1 and finishes on the first step. The tolerance matches isDone,
    // so an action is not reported done before it has had its update(1).
    if (duration_ > 0 && elapsed_ < duration_ - kTimeEpsilon) t = static_cast<float>(elapsed_ / duration_);
    update(std::max(0.0f, t));
}

// ---- moves -------------------------------------------------------------------------------------

void MoveTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    from_ = t->position();
}
void MoveTo::update(float t) {
    if (target_) target_->setPosition(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t));
}

void MoveBy::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    from_ = t->position();
}
// The place is computed from the start each time, not added to the current one. Two moves running
// on one node therefore overwrite each other instead of adding up.
void MoveBy::update(float t) {
    if (target_) target_->setPosition(lerp(from_.x, from_.x + delta_.x, t), lerp(from_.y, from_.y + delta_.y, t));
}

void JumpBy::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    from_ = t->position();
}
void JumpBy::update(float t) {
    if (!target_) return;
    // Progress within the current jump. With 2 jumps and t = 0.25 it is 0.5, where the parabola 4
    // * frac * (1 - frac) is 1 and the hop equals height_.
    const float frac = std::fmod(t * jumps_, 1.0f);
    const float hop = (t >= 1.0f) ? 0.0f : height_ * 4 * frac * (1 - frac);
    target_->setPosition(lerp(from_.x, from_.x + delta_.x, t), lerp(from_.y, from_.y + delta_.y, t) + hop);
}

void JumpTo::startWithTarget(Node* t) {
    JumpBy::startWithTarget(t);
    // The distance is known only once the base has captured from_, so this must follow the base
    // call.
    delta_ = to_ - from_;
}

// ---- scale, rotation, fades, tint ---------------------------------------------------------------

void ScaleTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    fromX_ = t->scaleX();
    fromY_ = t->scaleY();
}
void ScaleTo::update(float t) {
    if (target_) target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t));
}

void ScaleBy::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    fromX_ = t->scaleX();
    fromY_ = t->scaleY();
}
// The factor applies to the captured scale: 0.5 scaled by 2 ends at 1.
void ScaleBy::update(float t) {
    if (target_) target_->setScale(lerp(fromX_, fromX_ * byX_, t), lerp(fromY_, fromY_ * byY_, t));
}

void RotateTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    from_ = std::fmod(t->rotation(), 360.0f);
    diff_ = to_ - from_;
    // Takes the shorter way round. From 350 to 10 the difference is -340, which becomes 20, so the
    // turn ends at 370 rather than running back. One turn is corrected at most.
    if (diff_ > 180) diff_ -= 360;
    if (diff_ < -180) diff_ += 360;
}
void RotateTo::update(float t) {
    if (target_) target_->setRotation(t == 1.0f ? from_ + diff_ : from_ + diff_ * t);
}

void RotateBy::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    from_ = t->rotation();
}
// No shortening here: by 720 means two full turns.
void RotateBy::update(float t) {
    if (target_) target_->setRotation(lerp(from_, from_ + by_, t));
}

void FadeTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    from_ = t->opacity();
}
void FadeTo::update(float t) {
    if (!target_) return;
    const float v = lerp(from_, to_, t);
    // Eased time can leave the range 0 to 1, so the value is clamped before the narrowing cast,
    // which would otherwise wrap round. Halfway from 0 to 255 rounds to 128.
    target_->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)));
}

void TintTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    from_ = t->color();
}
void TintTo::update(float t) {
    if (!target_) return;
    auto ch = [&](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(std::clamp(std::lround(lerp(a, b, t)), 0L, 255L));
    };
    target_->setColor({ch(from_.r, to_.r), ch(from_.g, to_.g), ch(from_.b, to_.b)});
}

void Blink::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    originalVisible_ = t->isVisible();
}
// Each blink is hidden for its first half and visible for its second. With times_ = 2 a slice is
// 0.5, so t = 0.1 hides the node and t = 0.3 shows it.
void Blink::update(float t) {
    if (!target_ || times_ <= 0) return;
    if (t >= 1.0f) {
        target_->setVisible(originalVisible_);
        return;
    }
    const float slice = 1.0f / times_;
    const float m = std::fmod(t, slice);
    target_->setVisible(m > slice / 2);
}
// Also covers a blink cut short in its hidden half. The visibility is put back before the base
// stop, while the target is still at hand.
void Blink::stop() {
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

// ---- sequence ----------------------------------------------------------------------------------

namespace {
float totalDuration(const std::vector<ActionPtr>& v) {
    // Summed in double to keep rounding small over many actions; null entries count as zero.
    double d = 0;
    for (auto& a : v) d += a ? a->duration() : 0;
    return static_cast<float>(d);
}
float longestDuration(const std::vector<ActionPtr>& v) {
    float d = 0;
    for (auto& a : v) d = std::max(d, a ? a->duration() : 0.0f);
    return d;
}
std::vector<ActionPtr> withoutNulls(std::vector<ActionPtr> v) {
    v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
    return v;
}
}  // namespace

// The base is initialised before the members, so the durations are read before the vector is moved
// from. Nulls are dropped, which keeps ends_ parallel to actions_: durations 1, 2 and 0.5 give
// ends 1, 3 and 3.5.
Sequence::Sequence(std::vector<ActionPtr> actions)
    : ActionInterval(totalDuration(actions)), actions_(withoutNulls(std::move(actions))) {
    double end = 0;
    for (auto& a : actions_) ends_.push_back(end += a->duration());
}

std::unique_ptr<Action> Sequence::clone() const {
    std::vector<ActionPtr> v;
    // Inner actions hold their own target and start values, so a copy needs its own set.
    for (auto& a : actions_) v.push_back(cloneFinite(*a));
    return std::make_unique<Sequence>(std::move(v));
}

// No inner action starts here. Each starts when its time comes, so it captures the state its
// predecessor left. started_ is the highest index started so far, -1 for none.
void Sequence::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    current_ = 0;
    started_ = -1;
}

// The sequence is one timeline: every action before the point in time is finished, the one at that point
// is updated, later ones wait. Eased sequences can move backwards; the actions passed back are rewound.
void Sequence::update(float t) {
    if (!target_) return;
    const int n = static_cast<int>(actions_.size());
    const double now = static_cast<double>(t) * duration_;
    int k = 0;  // first action not yet finished at `now`
    while (k < n && (t >= 1.0f || ends_[k] <= now + kTimeEpsilon)) ++k;

    if (k < current_) {  // backwards
        // current_ equals n once the sequence has run out, hence the bound. Actions already
        // stopped have no target and are skipped.
        for (int m = std::min(current_, n - 1); m > k; --m) {
            if (m <= started_ && actions_[m]->target()) {
                actions_[m]->update(0);
                actions_[m]->stop();
            }
        }
        if (k < n && !actions_[k]->target()) actions_[k]->startWithTarget(target_);
        // Lowered so that later actions count as unstarted and are started again when time moves
        // forward.
        started_ = std::min(started_, k);
    }
    // One long frame can pass several actions. Each is still started and brought to its end in
    // order, so a short or instant one is not lost.
    for (int m = std::max(current_, 0); m < k; ++m) {  // forwards: finish what the time has passed
        if (!actions_[m]->target() || m > started_) actions_[m]->startWithTarget(target_);
        started_ = std::max(started_, m);
        actions_[m]->update(1);
        // The inner update may have run a callback or removed the node. On a halted step it
        // returns at once, without stopping the action or changing current_.
        if (ActionManager::stepHalted()) return;
        actions_[m]->stop();
    }
    current_ = k;
    if (k < n) {
        FiniteTimeAction& a = *actions_[k];
        if (k > started_ || !a.target()) {
            a.startWithTarget(target_);
            started_ = k;
        }
        const double begin = ends_[k] - a.duration();
        const float local = a.duration() > 0 ? static_cast<float>((now - begin) / a.duration()) : 1.0f;
        a.update(local);
    }
}

// Passed actions were stopped as they finished, so only the current one can need it. The bounds
// check covers a finished sequence, where current_ equals the size.
void Sequence::stop() {
    if (current_ >= 0 && current_ < static_cast<int>(actions_.size()) && actions_[current_]->target())
        actions_[current_]->stop();
    ActionInterval::stop();
}

// ---- spawn -------------------------------------------------------------------------------------

Spawn::Spawn(std::vector<ActionPtr> actions)
    : ActionInterval(longestDuration(actions)), actions_(withoutNulls(std::move(actions))) {}

std::unique_ptr<Action> Spawn::clone() const {
    std::vector<ActionPtr> v;
    for (auto& a : actions_) v.push_back(cloneFinite(*a));
    return std::make_unique<Spawn>(std::move(v));
}

void Spawn::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    for (auto& a : actions_) a->startWithTarget(t);
}

// Inner actions share one clock and each ends at its own duration. With durations 1 and 2, t =
// 0.75 gives now = 1.5: the first gets 1 and stops, the second gets 0.75.
void Spawn::update(float t) {
    if (!target_) return;
    const double now = static_cast<double>(t) * duration_;
    for (auto& a : actions_) {
        if (!a->target()) {  // finished earlier; an eased spawn may come back into its time
            if (now >= a->duration() - kTimeEpsilon) continue;
            a->startWithTarget(target_);
        }
        const bool finished = t >= 1.0f || now >= a->duration() - kTimeEpsilon;
        a->update(finished ? 1.0f : static_cast<float>(now / a->duration()));
        if (ActionManager::stepHalted()) return;
        if (finished) a->stop();
    }
}

void Spawn::stop() {
    for (auto& a : actions_)
        if (a->target()) a->stop();
    ActionInterval::stop();
}

// ---- repeats -----------------------------------------------------------------------------------

Repeat::Repeat(ActionPtr inner, unsigned times)
    : ActionInterval(inner ? inner->duration() * times : 0), inner_(std::move(inner)), times_(times) {}

std::unique_ptr<Action> Repeat::clone() const { return std::make_unique<Repeat>(cloneFinite(inner_), times_); }

void Repeat::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    loop_ = 0;
    if (inner_) inner_->startWithTarget(t);
}

void Repeat::update(float t) {
    if (!target_ || !inner_ || times_ == 0) return;
    const double d = inner_->duration();
    const double now = static_cast<double>(t) * duration_;
    unsigned target = times_;
    // Number of rounds that should be complete by now. With a body of 0.5 and 3 times, t = 0.5
    // gives now = 0.75 and one round. A zero-length body runs all its rounds in the first update.
    if (t < 1.0f && d > 0) target = std::min<unsigned>(times_, static_cast<unsigned>((now + kTimeEpsilon) / d));
    while (loop_ < target) {
        if (!inner_->target()) inner_->startWithTarget(target_);
        inner_->update(1);
        if (ActionManager::stepHalted()) return;
        inner_->stop();
        ++loop_;
        // Restarting captures the node's state afresh, so a relative move carries on from where
        // the last round ended. Nothing is started after the final round.
        if (loop_ < times_) inner_->startWithTarget(target_);
    }
    if (loop_ < times_ && d > 0) {
        if (!inner_->target()) inner_->startWithTarget(target_);
        // Finished rounds are not undone: if eased time falls back before this round, the inner
        // action is held at its start.
        inner_->update(static_cast<float>(std::max(0.0, (now - loop_ * d) / d)));
    }
}

void Repeat::stop() {
    if (inner_ && inner_->target()) inner_->stop();
    ActionInterval::stop();
}

std::unique_ptr<Action> RepeatForever::clone() const {
    return std::make_unique<RepeatForever>(cloneFinite(inner_));
}

void RepeatForever::startWithTarget(Node* t) {
    Action::startWithTarget(t);
    innerElapsed_ = 0;
    firstTick_ = true;
    if (inner_) inner_->startWithTarget(t);
}

void RepeatForever::step(float dt) {
    if (!target_ || !inner_) return;
    // As with intervals, the first step only starts the clock.
    if (firstTick_) firstTick_ = false;
    else innerElapsed_ += dt;
    const double d = inner_->duration();
    if (d <= 0) {  // a zero-length body runs once a frame, never in a tight loop
        inner_->update(1);
        if (ActionManager::stepHalted()) return;
        inner_->stop();
        inner_->startWithTarget(target_);
        return;
    }
    // A long frame can finish several rounds, and the remainder is carried over to keep the
    // rhythm. With d = 0.5 and 0.7 elapsed, one round ends and the next is shown at 0.2 / 0.5 =
    // 0.4.
    while (innerElapsed_ >= d - kTimeEpsilon) {
        inner_->update(1);
        if (ActionManager::stepHalted()) return;
        inner_->stop();
        // The tolerance can end a round slightly early, which would leave a small negative
        // remainder.
        innerElapsed_ = std::max(0.0, innerElapsed_ - d);
        inner_->startWithTarget(target_);
    }
    inner_->update(static_cast<float>(innerElapsed_ / d));
}

void RepeatForever::stop() {
    if (inner_ && inner_->target()) inner_->stop();
    Action::stop();
}

// ---- frame animation ---------------------------------------------------------------------------

static Animate::FrameSetter& frameSetter() {
    // One setter serves all Animate actions. It is built on first use, so it can be set during
    // static initialisation; until then no picture is changed.
    static Animate::FrameSetter fn;
    return fn;
}
void Animate::setFrameSetter(FrameSetter fn) { frameSetter() = std::move(fn); }

Animate::Animate(std::vector<std::string> frames, float delayPerFrame, bool restoreOriginal, unsigned loops)
    : ActionInterval(delayPerFrame * frames.size() * loops), frames_(std::move(frames)), delay_(delayPerFrame),
      restore_(restoreOriginal), loops_(loops) {}

std::unique_ptr<Action> Animate::clone() const {
    return std::make_unique<Animate>(frames_, delay_, restore_, loops_);
}

void Animate::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    shown_ = -1;
    original_ = t->textureName();
}

void Animate::update(float t) {
    if (!target_ || frames_.empty()) return;
    const size_t total = frames_.size() * loops_;
    // Frames are counted across all loops: 4 frames in 2 loops make 8, so t = 0.6 gives 4, which
    // wraps to frame 0 of the second loop. The tolerance stops a product just under a whole number
    // from showing the previous frame.
    size_t idx = t >= 1.0f ? total - 1 : static_cast<size_t>(std::max(0.0f, t) * total + kTimeEpsilon);
    idx = std::min(idx, total - 1) % frames_.size();
    // The setter is called only when the frame changes, not at each step.
    if (static_cast<int>(idx) != shown_) {
        shown_ = static_cast<int>(idx);
        if (frameSetter()) frameSetter()(target_, frames_[idx]);
    }
}

void Animate::stop() {
    // Must come before the base stop, as it needs the target. The original picture returns on an
    // early stop too.
    if (target_ && restore_ && frameSetter() && !original_.empty()) frameSetter()(target_, original_);
    ActionInterval::stop();
}

// ---- instants ----------------------------------------------------------------------------------

void Show::execute() { target_->setVisible(true); }
void Hide::execute() { target_->setVisible(false); }
void Place::execute() { target_->setPosition(p_); }
void CallFunc::execute() {
    if (fn_) fn_();
}
// Nothing touches the target after the removal.
void RemoveSelf::execute() { target_->removeFromParent(cleanup_); }

// ---- easing ------------------------------------------------------------------------------------

ActionEase::ActionEase(ActionPtr inner) : ActionInterval(inner ? inner->duration() : 0), inner_(std::move(inner)) {}

// The subclass wraps the cloned inner action in its own type through makeCopy, so the curve is
// kept.
std::unique_ptr<Action> ActionEase::clone() const { return makeCopy(cloneFinite(inner_)); }

void ActionEase::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    if (inner_) inner_->startWithTarget(t);
}

void ActionEase::update(float t) {
    // The end bypasses the curve, so the inner action gets exactly 1 whatever the curve rounds to.
    // Before that the eased value may go outside 0 to 1 or move backwards.
    if (inner_ && target_) inner_->update(t >= 1.0f ? 1.0f : ease(t));
}

void ActionEase::stop() {
    if (inner_ && inner_->target()) inner_->stop();
    ActionInterval::stop();
}

float EaseRate::ease(float t) const {
    switch (mode_) {
        case Mode::In: return easing::in(t, rate_);
        case Mode::Out: return easing::out(t, rate_);
        case Mode::InOut: return easing::inOut(t, rate_);
    }
    return t;
}

namespace easing {

// Overshoots before settling: t = 0.5 already gives about 1.09. backIn mirrors it, dipping to
// about -0.09 at 0.5.
float backOut(float t) {
    const float s = 1.70158f;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}
float backIn(float t) {
    const float s = 1.70158f;
    return t * t * ((s + 1) * t - s);
}
float sineInOut(float t) { return -0.5f * (std::cos(static_cast<float>(M_PI) * t) - 1); }
float sineIn(float t) { return 1 - std::cos(t * static_cast<float>(M_PI) / 2); }
float sineOut(float t) { return std::sin(t * static_cast<float>(M_PI) / 2); }
// Four parabolas of equal steepness, joined where each reaches 1. Shifting t centres each later
// one on its low point, at 0.75, 0.9375 and 0.984375; the last ends at 1.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
float elasticOut(float t) {
    // The formula gives about 1.0005 at t = 1, so the ends are returned directly. In between it
    // swings past the goal, to about 1.35 at t = 0.15.
    if (t <= 0 || t >= 1) return t;
    const float period = 0.3f;
    return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * static_cast<float>(2 * M_PI) / period) + 1;
}
// The power alone would stop at 1 - 1/1024, so the end is pinned to 1.
float exponentialOut(float t) { return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t); }
float in(float t, float rate) { return std::pow(t, rate); }
// The inverse of in at the same rate: with rate 2, in(0.5) is 0.25 and out(0.25) is 0.5. The rate
// must not be zero.
float out(float t, float rate) { return std::pow(t, 1 / rate); }
// Two mirrored halves meeting at 0.5. With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float inOut(float t, float rate) {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    return 1.0f - 0.5f * std::pow(2 - t, rate);
}

}  // namespace easing
}  // namespace engine
