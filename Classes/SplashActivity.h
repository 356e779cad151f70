#pragma once
// The first scene of every launch: a full-screen picture and a play button that opens the title screen.
#include <memory>
#include <string>
#include <vector>

#include "core/Scene.h"
#include "input/Layer.h"

namespace engine {
class Sprite;
}

class SplashActivity : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene();
    static std::vector<std::string> assetNames();
    std::string className() const override { return "SplashActivity"; }
    void init();

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void keyBackClicked() override;

private:
    void updateTouchPoint(const std::vector<engine::Touch*>& touches);

    engine::Size windowSize;
    engine::Sprite* splashImage = nullptr;
    engine::Sprite* splashPlay = nullptr;
    engine::Point touchPoint;
};
