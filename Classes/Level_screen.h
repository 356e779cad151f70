#pragma once
// The activity select: four tiles fly in; a tap wiggles and hops one and opens its activity 1.5 s later.
#include <memory>
#include <string>
#include <vector>

#include "core/Scene.h"
#include "input/Layer.h"

namespace engine {
class Sprite;
class ParticleSystem;
}  // namespace engine

class Level_screen : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene();
    static std::vector<std::string> assetNames();
    std::string className() const override { return "Level_screen"; }
    // Must have run before a touch arrives, since the handlers use the sprites it creates without
    // a null check.
    void init();

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void keyBackClicked() override;

    void set_key_pad_enable(float);
    void hidemore();
    void privious_mv(float);
    void mspaview_mv(float);
    void makeup_mv(float);
    void hairsalon_mv(float);
    void dressup_mv(float);

private:
    void updateTouchPoint(const std::vector<engine::Touch*>& touches);
    void burst();
    bool hit(const engine::Sprite* s) const;

    // Borrowed pointers: the nodes are handed to the layer as children in init, so nothing here
    // deletes them.
    engine::Sprite* background = nullptr;
    engine::Sprite* spaTile = nullptr;
    engine::Sprite* makeupTile = nullptr;
    engine::Sprite* dressupTile = nullptr;
    engine::Sprite* hairSalonTile = nullptr;
    engine::Sprite* backButton = nullptr;
    engine::ParticleSystem* tapSparkle = nullptr;
    // Last touch in layer coordinates, read by hit() and burst().
    engine::Point touchPoint;
};
