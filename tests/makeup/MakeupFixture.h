#pragma once
// The makeup studio on the virtual clock, opened straight from a fresh launch.
#include <algorithm>
#include <string>
#include <vector>

#include "GameState.h"
#include "Make_up.h"
#include "MenuTouchDown.h"
#include "ScrollLayer.h"
#include "StudioState.h"
#include "common/GameFixture.h"
#include "core/Director.h"
#include "core/Trace.h"
#include "input/Menu.h"
#include "input/TouchDispatcher.h"
#include "media/ParticleSystem.h"
#include "render/Sprite.h"

namespace makeup_test {

class MakeupTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        launch();
    }
    // Opens the studio after whatever the test set in the shared state.
    void enter() { enterScene(makeup); }
    // Entered, with the strip slid in and page turns armed.
    void enterSettled() {
        enter();
        advance(2.1);
        engine::Trace::instance().clear();
    }

    static engine::Vec2 centre(const engine::Node* n) { return n->worldBoundingBox().center(); }
    // The strip turned to page p and resting there.
    void toPage(int p) {
        makeup->strip()->moveToPage(p);
        advance(0.5);
        ASSERT_EQ(game::Which_Page, p);
    }
    // The icon of category c tapped on its page, and the thumbnails dropped into the column.
    void openCategory(int c) {
        toPage(c == Make_up::kLipstick ? 4 : (Make_up::iconOf(c) - 1) / 4 + 1);
        tap(iconCentre(Make_up::iconOf(c)));
        advance(1.2);
    }
    // The centre of icon k's box, in page coordinates: where the finger goes while its page is in view.
    engine::Vec2 iconCentre(int k) const { return makeup->icon(k)->boundingBox().center(); }
    // Thumbnail j of the open set, wherever it stands.
    void tapThumbnail(int j) { tap(centre(makeup->column().item(j))); }

    static int compliments() {
        int n = 0;
        for (const char* f : {"wow that's suits me.mp3", "wonderful.mp3", "what a color.mp3", "that so gorgeous.mp3"})
            n += played(f);
        return n;
    }
    static size_t nodeCount(const engine::Node* n) {
        size_t count = 1;
        for (size_t i = 0; i < n->childCount(); ++i) count += nodeCount(n->childAt(i));
        return count;
    }
    static int sparkles(const engine::Node* n) {
        int count = 0;
        for (size_t i = 0; i < n->childCount(); ++i)
            if (dynamic_cast<const engine::ParticleSystem*>(n->childAt(i))) ++count;
        return count;
    }
    static std::string picture(const engine::Sprite* s) { return s->textureName(); }

    Make_up* makeup = nullptr;
};

}  // namespace makeup_test
