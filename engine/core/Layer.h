#pragma once
// A full-window node that can take touch sets and the back key.
#include <memory>
#include <vector>

#include "core/Node.h"
#include "core/Touch.h"

namespace engine {

class Layer : public Node {
public:
    Layer();
    ~Layer() override;
    static std::unique_ptr<Layer> create() { return std::make_unique<Layer>(); }
    const char* typeName() const override { return "Layer"; }

    // Touch sets: began, moved, ended and cancelled with every touch of the event.
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void onTouchesBegan(const std::vector<Touch*>&) {}
    virtual void onTouchesMoved(const std::vector<Touch*>&) {}
    virtual void onTouchesEnded(const std::vector<Touch*>&) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches) { onTouchesEnded(touches); }

    // The back key reaches the running scene's layers that have it enabled.
    void setKeypadEnabled(bool on) { keypadEnabled_ = on; }
    bool isKeypadEnabled() const { return keypadEnabled_; }
    virtual void keyBackClicked() {}

    void onEnter() override;
    void onExit() override;

private:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    bool registered_ = false;
    void syncRegistration();
};

}  // namespace engine
