#pragma once
// Runs one scene at a time and drives the frame: deliver input, run timers, run actions, draw.
// The caller hands in the clock, so tests and the headless runner run on virtual time.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/ActionManager.h"
#include "core/Geometry.h"
#include "core/Scheduler.h"
#include "core/Scene.h"

namespace engine {

class Renderer;

// Whatever delivers touches and keys queued by the host at the start of a frame.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void deliverPending() = 0;
    virtual void sceneChanged() {}  // claimed touches of the old scene are dropped
};

class Director {
public:
    static Director& instance();

    // Design canvas with the exact-fit policy: scenes always see the design size.
    void setDesignResolution(Size design) { design_ = design; }
    Size winSize() const { return design_; }
    void setFrameSize(Size pixels) { frame_ = pixels; }
    Size frameSize() const { return frame_; }
    // Surface pixels (top-left origin) to canvas points (bottom-left origin), stretched on each axis.
    Vec2 convertToGL(Vec2 surfacePixels) const;
    Vec2 convertToSurface(Vec2 canvas) const;

    Scene* runningScene() const { return running_.get(); }
    // Takes effect at the start of the next frame; nothing is pushed or kept.
    void runWithScene(std::unique_ptr<Scene> s) { replaceScene(std::move(s)); }
    void replaceScene(std::unique_ptr<Scene> s);
    // The new scene moves in from the right over `duration` seconds, over the old one.
    void replaceSceneMoveInR(std::unique_ptr<Scene> s, float duration);
    bool inTransition() const { return outgoing_ != nullptr; }
    Scene* outgoingScene() const { return outgoing_.get(); }

    // One frame of `dt` seconds.
    void mainLoop(float dt);
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Applies a pending scene change now (tests and the runner use it between frames).
    void applyPendingScene();
    // Draws the running scene (and the outgoing one during a transition) into the renderer.
    void drawScene(Renderer& r);

    double time() const { return time_; }
    // The longest frame so far in wall-clock time (input, timers, actions, drawing), and its number.
    double worstFrameMs() const { return worstFrameMs_; }
    uint64_t worstFrame() const { return worstFrame_; }
    uint64_t frameCount() const { return frameCount_; }
    float lastDelta() const { return lastDt_; }

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    void setRenderer(Renderer* r) { renderer_ = r; }
    Renderer* renderer() const { return renderer_; }
    void setInputSource(InputSource* in) { input_ = in; }
    InputSource* inputSource() const { return input_; }

    // Counts the scenes that have started running; 0 before the first.
    uint64_t sceneSerial() const { return sceneSerial_; }
    // Called at the end of the frame in which a scene was destroyed, with the serial of the one running now
    // (caches drop what no running scene uses), in the order they were added. Then the memory freed goes
    // back to the system (platform::returnFreeMemory).
    void addSceneReleasedHook(std::function<void(uint64_t)> fn) { sceneReleased_.push_back(std::move(fn)); }
    // Called after each frame's drawing, with its renderer (caches upload what is about to be shown).
    void setFrameDrawnHook(std::function<void(Renderer&)> fn) { frameDrawn_ = std::move(fn); }

    // Nodes taken out of the tree are destroyed here at the end of the frame.
    void releaseLater(std::unique_ptr<Node> n);
    void releasePending();

    // Work handed over from other threads, run at the start of the next frame on this thread.
    void postToMainThread(std::function<void()> fn);

    // Drops every scene, timer, action and pending node (tests start clean).
    void reset();

private:
    Director() = default;
    void switchTo(std::unique_ptr<Scene> s);
    void finishTransition();
    void runPosted();

    Size design_{768, 1024};
    Size frame_{768, 1024};
    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> pending_;
    std::unique_ptr<Scene> outgoing_;
    float pendingTransition_ = 0;
    double transitionElapsed_ = 0, transitionDuration_ = 0;
    uint64_t transitionStartFrame_ = 0;
    bool animating_ = true;
    double time_ = 0;
    uint64_t frameCount_ = 0;
    float lastDt_ = 0;
    double worstFrameMs_ = 0;
    uint64_t worstFrame_ = 0;
    Scheduler scheduler_;
    ActionManager actions_;
    Renderer* renderer_ = nullptr;
    InputSource* input_ = nullptr;
    std::vector<std::unique_ptr<Node>> graveyard_;
    uint64_t sceneSerial_ = 0;
    bool sceneInGraveyard_ = false;
    std::vector<std::function<void(uint64_t)>> sceneReleased_;
    std::function<void(Renderer&)> frameDrawn_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace engine
