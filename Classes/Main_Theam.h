#pragma once
// The title screen: logo, pulsing play button, sparkle fountain and the sound switch. Setting it up starts
// a new makeover.
#include <memory>
#include <string>
#include <vector>

#include "core/Scene.h"
#include "input/Layer.h"

namespace engine {
class Sprite;
class ParticleSystem;
}  // namespace engine

class Main_Theam : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene();
    static std::vector<std::string> assetNames();
    std::string className() const override { return "Main_Theam"; }
    // Must run before touches or timers, which use the sprites unchecked.
    void init();

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void keyBackClicked() override;

    void setBlink(float);
    void setBlink2(float);
    void titleSound2();
    void Schedule_Repeat_Effect(float);
    void set_key_pad_enable(float);

private:
    void updateTouchPoint(const std::vector<engine::Touch*>& touches);

    // Borrowed pointers to children of this layer; the layer's tree owns the nodes.
    engine::Sprite* background = nullptr;
    engine::Sprite* eyes = nullptr;
    engine::ParticleSystem* sparkles = nullptr;
    engine::Sprite* playArea = nullptr;
    engine::Sprite* logo = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::Sprite* logoArea = nullptr;
    engine::Sprite* soundArea = nullptr;
    engine::Sprite* soundButton = nullptr;
    // False from a logo tap until Schedule_Repeat_Effect runs 2 s later, so the logo animation
    // cannot be restarted halfway.
    bool logoArmed = true;
    engine::Point touchPoint;
};
