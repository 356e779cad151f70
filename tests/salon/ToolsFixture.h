#pragma once
// The salon with helpers for the tool operations: points along a strand, the strands hit at a point, and
// the short-lived sprites (hair pieces, colour spray) the tools leave on the layer.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "HairStrands.h"
#include "SalonFixture.h"
#include "render/SpriteBatchNode.h"

namespace salon_test {

struct StrandRef {
    bool front;
    int index;
};

class ToolsTest : public SalonTest {
protected:
    engine::Sprite* strand(StrandRef r) const {
        return r.front ? salon->frontStrand(r.index) : salon->backStrand(r.index);
    }

    // The point at fraction t of the drawn length of s, measured from its root, on its centre line.
    static engine::Vec2 along(const engine::Sprite* s, float t) {
        const float rad = s->rotation() * std::numbers::pi_v<float> / 180.0f;
        const float len = t * s->contentSize().height * s->scaleY();
        return {s->positionX() + len * std::sin(rad), s->positionY() + len * std::cos(rad)};
    }

    std::vector<StrandRef> strandsHitAt(engine::Vec2 p) const {
        std::vector<StrandRef> out;
        for (int i = 0; i < salon->frontCount(); ++i)
            if (hair::hitsPoint(*salon->frontStrand(i), p)) out.push_back({true, i});
        for (int i = 0; i < salon->backCount(); ++i)
            if (hair::hitsPoint(*salon->backStrand(i), p)) out.push_back({false, i});
        return out;
    }

    template <class F>
    void forEachStrand(F&& f) const {
        for (int i = 0; i < salon->frontCount(); ++i) f(salon->frontStrand(i), StrandRef{true, i});
        for (int i = 0; i < salon->backCount(); ++i) f(salon->backStrand(i), StrandRef{false, i});
    }

    // Unnamed sprites on the layer showing `picture`: hair pieces (a strand picture) or spray puffs.
    std::vector<engine::Sprite*> loose(const std::string& picture) const {
        std::vector<engine::Sprite*> out;
        for (size_t i = 0; i < salon->childCount(); ++i) {
            auto* s = dynamic_cast<engine::Sprite*>(salon->childAt(i));
            if (s && s->name().empty() && s->textureName() == picture) out.push_back(s);
        }
        return out;
    }
    std::vector<engine::Sprite*> pieces() const {
        std::vector<engine::Sprite*> out;
        for (int style : {hair::kStraight, hair::kCurl, hair::kSoftCurl})
            for (engine::Sprite* s : loose(hair::stylePicture(style))) out.push_back(s);
        return out;
    }
    std::vector<engine::Sprite*> sprays() const { return loose("HairParticleImage.png"); }

    size_t bubbleCount() const { return salon->bubbles()->childCount(); }
    size_t dropCount() const { return salon->drops()->childCount(); }
    engine::Node* probe() const { return node("hitProbe"); }

    // Selects tool k of the panel (on its page) with a tap.
    void selectTool(int k) {
        static constexpr int kPageOf[HairSalon::kTools] = {1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 3};
        toPage(kPageOf[k]);
        advance(0.35);
        if (salon->tool(k)->numberOfRunningActions() == 0) tap(centre(salon->tool(k)));
        advance(0.35);
    }
};

}  // namespace salon_test
