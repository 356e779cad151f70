#pragma once
// A running scene with a clean dispatcher, synthetic fingers in canvas points (handed to the dispatcher as
// surface pixels, the way the host does) and a renderer that records clips.
#include <functional>
#include <string>
#include <vector>

#include "common/EngineFixture.h"
#include "core/Renderer.h"
#include "input/Layer.h"
#include "input/TouchDispatcher.h"

namespace input_test {

using engine::Rect;
using engine::Touch;
using engine::TouchDispatcher;
using engine::Vec2;

class InputTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The director and the dispatcher are singletons that outlive a test, so both are put back
        // to a known state before and after. At 768 x 1024 one surface pixel is one canvas point.
        engine::Director::instance().setFrameSize({768, 1024});
        TouchDispatcher::instance().reset();
    }
    void TearDown() override {
        // The base goes first, so that whatever it still does to the dispatcher is wiped by the
        // reset below.
        EngineTest::TearDown();
        engine::Director::instance().setFrameSize({768, 1024});
        TouchDispatcher::instance().reset();
    }

    // Converts with the frame size in force at the time of the call. With the default frame,
    // canvas (100, 1000) becomes surface (100, 24), because y runs downwards there.
    static Vec2 px(Vec2 canvas) { return engine::Director::instance().convertToSurface(canvas); }
    // Each queues one event and runs the frame that delivers it.
    static void down(Vec2 p, int id = 0) {
        TouchDispatcher::instance().queueTouchBegan(id, px(p));
        frames(1);
    }
    static void move(Vec2 p, int id = 0) {
        TouchDispatcher::instance().queueTouchMoved(id, px(p));
        frames(1);
    }
    static void up(Vec2 p, int id = 0) {
        TouchDispatcher::instance().queueTouchEnded(id, px(p));
        frames(1);
    }
    static void cancel(Vec2 p, int id = 0) {
        TouchDispatcher::instance().queueTouchCancelled(id, px(p));
        frames(1);
    }
    static void tap(Vec2 p, int id = 0) {
        down(p, id);
        up(p, id);
    }
    static void back() {
        TouchDispatcher::instance().queueBackKey();
        frames(1);
    }
};

// Writes what every callback sees into a shared log: "name:phase@x,y".
inline std::string entry(const std::string& who, const char* phase, const Touch* t) {
    // The casts cut off fractions, so a location of 99.99 is logged as 99.
    return who + ":" + phase + "@" + std::to_string(static_cast<int>(t->location.x)) + "," +
           std::to_string(static_cast<int>(t->location.y));
}

// Keeps a reference to the log, which must therefore outlive it.
class Recorder : public engine::TouchReceiver {
public:
    Recorder(std::string name, std::vector<std::string>& log, bool claims = true)
        : name_(std::move(name)), log_(log), claims_(claims) {}
    bool onTouchBegan(Touch* t) override {
        log_.push_back(entry(name_, "began", t));
        // Runs after the entry is logged and before the claim is returned, so the hook can change
        // the dispatcher's receivers in the middle of a dispatch.
        if (onBegan) onBegan(t);
        return claims_;
    }
    void onTouchMoved(Touch* t) override { log_.push_back(entry(name_, "moved", t)); }
    void onTouchEnded(Touch* t) override { log_.push_back(entry(name_, "ended", t)); }
    void onTouchCancelled(Touch* t) override { log_.push_back(entry(name_, "cancelled", t)); }

    std::function<void(Touch*)> onBegan;

private:
    std::string name_;
    std::vector<std::string>& log_;
    bool claims_;
};

class SetLayer : public engine::Layer {
public:
    SetLayer(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {
        // Touch is on from construction, but events arrive only once the layer is in a running
        // scene.
        setTouchEnabled(true);
    }
    void onTouchesBegan(const std::vector<Touch*>& ts) override { record("began", ts); }
    void onTouchesMoved(const std::vector<Touch*>& ts) override { record("moved", ts); }
    void onTouchesEnded(const std::vector<Touch*>& ts) override { record("ended", ts); }
    void onTouchesCancelled(const std::vector<Touch*>& ts) override { record("cancelled", ts); }
    void keyBackClicked() override { log_.push_back(name_ + ":back"); }

    std::function<void()> onBegan;

private:
    void record(const char* phase, const std::vector<Touch*>& ts) {
        std::string s = name_ + ":" + phase + "[";
        // Ids are listed in the order of the set: fingers 0 and 1 going down give
        // "name:began[0,1]".
        for (size_t i = 0; i < ts.size(); ++i) s += (i ? "," : "") + std::to_string(ts[i]->id);
        log_.push_back(s + "]");
        if (onBegan && std::string(phase) == "began") onBegan();
    }
    std::string name_;
    std::vector<std::string>& log_;
};

// Clip calls and the clip in force for every batch of quads.
class ClipRecorder : public engine::Renderer {
public:
    void drawQuads(const engine::Texture*, engine::BlendFunc, const engine::Quad* quads, size_t n) override {
        for (size_t i = 0; i < n; ++i) {
            drawn.push_back(quads[i]);
            // Grows in step with drawn, so both share an index; an empty rectangle stands for no
            // clip.
            clipOfDrawn.push_back(clips.empty() ? Rect{} : clips.back());
        }
    }
    void pushClip(const Rect& r) override {
        pushes.push_back(r);
        clips.push_back(r);
    }
    void popClip() override {
        // Counted even when the stack is empty, so an unmatched pop shows in the number.
        ++pops;
        if (!clips.empty()) clips.pop_back();
    }
    // pushes keeps the whole history, while clips is the stack of those still open.
    std::vector<Rect> pushes, clips;
    int pops = 0;
    std::vector<engine::Quad> drawn;
    std::vector<Rect> clipOfDrawn;
};

}  // namespace input_test
