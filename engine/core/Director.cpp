#include "core/Director.h"

#include <chrono>
#include <mutex>

#include "core/Renderer.h"
#include "core/Trace.h"
#include "platform/Platform.h"

namespace engine {

static std::mutex g_postedMutex;

// Never destroyed: at exit the running scene would otherwise outlive the caches its nodes point into,
// whatever order the statics end in.
Director& Director::instance() {
    static Director* d = new Director();
    return *d;
}

Vec2 Director::convertToGL(Vec2 px) const {
    const float sx = frame_.width > 0 ? design_.width / frame_.width : 1;
    const float sy = frame_.height > 0 ? design_.height / frame_.height : 1;
    // Flips y as well as scaling, since surface y grows downwards. With an 800x600 frame and a
    // 400x300 design, (200, 150) becomes (100, 225).
    return {px.x * sx, (frame_.height - px.y) * sy};
}

Vec2 Director::convertToSurface(Vec2 canvas) const {
    const float sx = design_.width > 0 ? frame_.width / design_.width : 1;
    const float sy = design_.height > 0 ? frame_.height / design_.height : 1;
    return {canvas.x * sx, frame_.height - canvas.y * sy};
}

void Director::replaceScene(std::unique_ptr<Scene> s) {
    if (!s) return;
    // A second request before the next frame replaces the first, whose scene is destroyed without
    // ever being entered.
    pending_ = std::move(s);
    pendingTransition_ = 0;
}

void Director::replaceSceneMoveInR(std::unique_ptr<Scene> s, float duration) {
    if (!s) return;
    pending_ = std::move(s);
    pendingTransition_ = duration > 0 ? duration : 0;
}

void Director::applyPendingScene() {
    if (!pending_) return;
    // outgoing_ has room for one scene, so a transition still under way is completed first.
    if (outgoing_) finishTransition();
    const float transition = pendingTransition_;
    std::unique_ptr<Scene> next = std::move(pending_);
    pendingTransition_ = 0;
    if (transition > 0 && running_) {
        running_->onExit();  // frozen: drawn under the incoming scene, nothing of it runs
        // The move leaves running_ empty, so switchTo skips its exit branch and the old scene's
        // cleanup waits for finishTransition.
        outgoing_ = std::move(running_);
        transitionElapsed_ = 0;
        transitionDuration_ = transition;
        transitionStartFrame_ = frameCount_;
        next->setPositionX(design_.width);
    }
    switchTo(std::move(next));
}

void Director::switchTo(std::unique_ptr<Scene> s) {
    if (running_) {
        running_->onExit();
        running_->cleanup();
        releaseLater(std::move(running_));
        sceneInGraveyard_ = true;
    }
    running_ = std::move(s);
    ++sceneSerial_;
    if (input_) input_->sceneChanged();
    running_->onEnter();
    trace("scene", Json::object({{"class", running_->sceneClass()}}));
}

void Director::finishTransition() {
    if (!outgoing_) return;
    if (running_) running_->setPositionX(0);
    outgoing_->cleanup();
    releaseLater(std::move(outgoing_));
    sceneInGraveyard_ = true;
}

void Director::mainLoop(float dt) {
    time_ += dt;
    lastDt_ = dt;
    Trace::instance().setTime(time_);
    runPosted();
    if (!animating_) return;  // in the background nothing advances
    const auto started = std::chrono::steady_clock::now();
    ++frameCount_;
    scheduler_.beginFrame(frameCount_);
    applyPendingScene();
    if (input_) input_->deliverPending();
    scheduler_.update(dt);
    actions_.update(dt);
    if (outgoing_ && running_) {
        if (transitionStartFrame_ != frameCount_) transitionElapsed_ += dt;  // starts counting next frame
        if (transitionElapsed_ >= transitionDuration_ - 1e-5) {
            finishTransition();
        } else {
            const double p = transitionElapsed_ / transitionDuration_;
            running_->setPositionX(static_cast<float>(design_.width * (1.0 - p)));
        }
    }
    if (renderer_) {
        drawScene(*renderer_);
        if (frameDrawn_) frameDrawn_(*renderer_);
    }
    releasePending();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    if (ms > worstFrameMs_) {
        worstFrameMs_ = ms;
        worstFrame_ = frameCount_;
    }
}

void Director::drawScene(Renderer& r) {
    const AffineTransform id = AffineTransform::identity();
    if (outgoing_) outgoing_->visit(r, id);
    if (running_) running_->visit(r, id);
}

void Director::releaseLater(std::unique_ptr<Node> n) {
    if (n) graveyard_.push_back(std::move(n));
}

void Director::releasePending() {
    // Destroying a node may release more (its children's destructors never re-enter here).
    while (!graveyard_.empty()) {
        std::vector<std::unique_ptr<Node>> batch;
        batch.swap(graveyard_);
        batch.clear();
    }
    if (sceneInGraveyard_) {
        sceneInGraveyard_ = false;
        for (const auto& hook : sceneReleased_) hook(sceneSerial_);
        platform::returnFreeMemory();
    }
}

void Director::postToMainThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(g_postedMutex);
    posted_.push_back(std::move(fn));
}

void Director::runPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(g_postedMutex);
        // The work runs outside the lock, so a function may post again without deadlock; that new
        // entry waits for the next call.
        work.swap(posted_);
    }
    for (auto& fn : work) fn();
}

void Director::reset() {
    pending_.reset();
    if (outgoing_) {
        outgoing_->cleanup();
        outgoing_.reset();
    }
    if (running_) {
        running_->onExit();
        running_->cleanup();
        running_.reset();
    }
    releasePending();
    scheduler_.clear();
    actions_.clear();
    {
        std::lock_guard<std::mutex> lock(g_postedMutex);
        posted_.clear();
    }
    animating_ = true;
    time_ = 0;
    frameCount_ = 0;
    lastDt_ = 0;
    worstFrameMs_ = 0;
    worstFrame_ = 0;
    Trace::instance().setTime(0);
}

}  // namespace engine
