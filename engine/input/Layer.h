#pragma once
// A full-window node that can take touches and the back key.
#include <memory>
#include <vector>

#include "core/Node.h"
#include "core/Touch.h"
#include "input/TouchDispatcher.h"

namespace engine {

class Layer : public Node, public TouchReceiver {
public:
    // AllAtOnce: the layer gets touch sets after every targeted receiver. OneByOne: the layer is itself a
    // targeted receiver (onTouchBegan and friends) with its touch priority and swallow flag.
    enum class TouchMode { AllAtOnce, OneByOne };

    Layer();
    ~Layer() override;
    static std::unique_ptr<Layer> create() { return std::make_unique<Layer>(); }
    const char* typeName() const override { return "Layer"; }

    // Touches reach the layer while it is enabled and in the running scene.
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchMode(TouchMode mode);
    TouchMode touchMode() const { return touchMode_; }
    // Lower is asked first, among targeted receivers or among layer touch sets.
    void setTouchPriority(int priority);
    int touchPriority() const { return touchPriority_; }
    // Only for OneByOne: a claimed touch reaches no one after this layer.
    void setSwallowsTouches(bool swallows);
    bool swallowsTouches() const { return swallows_; }

    // Touch sets: began, moved, ended and cancelled with every touch of the event.
    virtual void onTouchesBegan(const std::vector<Touch*>&) {}
    virtual void onTouchesMoved(const std::vector<Touch*>&) {}
    virtual void onTouchesEnded(const std::vector<Touch*>&) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches) { onTouchesEnded(touches); }

    // Single touches, for OneByOne: claim on began to get the moves and the end.
    bool onTouchBegan(Touch*) override { return false; }
    const Node* touchNode() const override { return this; }

    // The back key reaches the running scene's layers that have it enabled.
    void setKeypadEnabled(bool on);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    virtual void keyBackClicked() {}

    void onEnter() override;
    void onExit() override;
    void dumpExtra(Json& node) const override;

protected:
    // How the layer signs up while it is enabled and running; subclasses may register differently.
    virtual void registerWithTouchDispatcher();
    virtual void unregisterWithTouchDispatcher();
    // Re-registers when enabled and running, after a change of mode, priority or swallowing.
    void refreshTouchRegistration();

private:
    bool touchEnabled_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool swallows_ = true;
    bool keypadEnabled_ = false;
    bool registered_ = false;
    bool keypadRegistered_ = false;
    void syncRegistration();
    void syncRegistration(bool running);
    void syncKeypad();
    void syncKeypad(bool running);
};

}  // namespace engine
