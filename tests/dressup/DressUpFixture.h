#pragma once
// The dress-up wardrobe running on the virtual clock, opened straight from a fresh launch with whatever
// choices the test stored first.
#include <algorithm>
#include <string>
#include <vector>

#include "HelloWorldScene.h"
#include "ThumbnailColumn.h"
#include "WardrobeState.h"
#include "MenuTouchDown.h"
#include "common/GameFixture.h"
#include "core/Director.h"
#include "core/Trace.h"
#include "input/Menu.h"
#include "input/MenuItem.h"
#include "input/ScrollView.h"
#include "input/TouchDispatcher.h"
#include "media/ParticleSystem.h"
#include "render/Sprite.h"

namespace dressup_test {

using engine::Vec2;
using Part = HelloWorldScene::Part;

class DressUpTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        launch();
    }

    // Opens the wardrobe; choices stored before this show on the girl.
    void open() { enterScene(scene); }
    // Opened, with the girl in place and the column risen.
    void openSettled() {
        open();
        advance(2.1);
        engine::Trace::instance().clear();
    }

    engine::Sprite* part(Part p) const { return scene->part(p); }
    static std::string picture(const engine::Node* n) { return n->textureName(); }
    static Vec2 centre(const engine::Node* n) { return n->worldBoundingBox().center(); }
    // A layer showing `image`, or hidden when it is null.
    static void expectShows(const engine::Sprite* s, const char* image) {
        if (image) {
            EXPECT_TRUE(s->isVisible());
            EXPECT_EQ(picture(s), image);
        } else {
            EXPECT_FALSE(s->isVisible());
        }
    }

    engine::MenuItem* categoryButton(int k) const { return scene->categoryMenu(k)->items().front(); }
    // Taps category k's button where it is drawn (scrolling the column to it first when it is out of view).
    void tapCategory(int k) {
        engine::ScrollView* column = scene->column();
        const engine::Rect view = column->viewRect();
        Vec2 at = centre(categoryButton(k));
        if (!view.containsPoint(at) || at.y >= 990) {
            column->setContentOffset({0, at.y >= 990 ? column->minContainerOffset().y : 0});
            at = centre(categoryButton(k));
        }
        tap(at);
    }
    // Opens category k and waits for its thumbnails to come down.
    void openCategory(int k) {
        tapCategory(k);
        advance(1.0);
    }
    // Taps thumbnail j (1..10) of the open set; page 2 holds 6..10.
    void tapThumb(int j) {
        if ((j > 5) != (scene->page() == 2)) {
            tap(centre(j > 5 ? scene->thumbnails().nextArrow() : scene->thumbnails().prevArrow()));
            advance(0.5);
        }
        tap(centre(scene->thumbnails().item(j)));
    }
    // Opens category k and wears item t of it.
    void wear(int k, int t) {
        openCategory(k);
        tapThumb(t);
    }

    // The sparkles alive on the layer, oldest first.
    static std::vector<engine::ParticleSystem*> bursts() {
        std::vector<engine::ParticleSystem*> out;
        engine::Node* layer = engine::Director::instance().runningScene()->childAt(0);
        for (size_t i = 0; i < layer->childCount(); ++i)
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(layer->childAt(i))) out.push_back(p);
        return out;
    }

    HelloWorldScene* scene = nullptr;
};

}  // namespace dressup_test
