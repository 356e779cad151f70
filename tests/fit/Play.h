#pragma once
// The game brought to each scene and state where buttons take taps, for the tests of what a child taps.
#include <functional>
#include <string>

#include "HairSalon.h"
#include "HelloWorldScene.h"
#include "Make_up.h"
#include "ScrollLayer.h"
#include "Spa_View.h"
#include "common/GameFixture.h"
#include "core/Node.h"
#include "input/Menu.h"
#include "input/MenuItem.h"
#include "render/Sprite.h"

namespace fit_test {

using engine::Node;
using engine::Vec2;

// The fixture's helpers, open to the tables of cases.
struct Play : testing_support::GameTest {
    using GameTest::advance;
    using GameTest::down;
    using GameTest::events;
    using GameTest::frames;
    // The surface the host reports at launch; the canvas stays 768 x 1024 whatever it is.
    static inline int surfaceWidth = 768, surfaceHeight = 1024;
    static void launch() { GameTest::launch(surfaceWidth, surfaceHeight); }
    using GameTest::runningClass;
    using GameTest::move;
    using GameTest::tap;
    using GameTest::up;

    static Node* node(const std::string& name) {
        auto* s = engine::Director::instance().runningScene();
        return s ? s->findByName(name) : nullptr;
    }
    static Vec2 drawnCentre(const std::string& name) {
        Node* n = node(name);
        return n ? n->worldBoundingBox().center() : Vec2{};
    }
    static HairSalon* salon() {
        auto* s = engine::Director::instance().runningScene();
        return s ? dynamic_cast<HairSalon*>(s->childAt(0)) : nullptr;
    }
    static int effectsPlayed(const std::string& file) {
        int n = 0;
        for (const auto& e : events("effect_play")) n += e.str("file") == file;
        return n;
    }

    // The ways into the scenes, each tap where the unshrunk scene draws its button.
    static void toTitle() {
        launch();
        tap(drawnCentre("splashPlay"));
        advance(4.2);  // past the logo's entrance, which keeps its area busy
    }
    static void toActivitySelect() {
        toTitle();
        tap(drawnCentre("playButton"));
        advance(1.5);  // the slide-in and the tiles' entrances
    }
    static void toSalon() {
        launch();
        engine::Director::instance().replaceScene(HairSalon::scene());
        frames(1);
    }
    static void toSalonPage(int page) {
        toSalon();
        while (salon()->page() < page) {
            tap(salon()->next()->worldBoundingBox().center());
            advance(0.35);
        }
    }
    static HelloWorldScene* wardrobe() {
        auto* s = engine::Director::instance().runningScene();
        return s ? dynamic_cast<HelloWorldScene*>(s->childAt(0)) : nullptr;
    }
    static void toWardrobe() {
        launch();
        engine::Director::instance().replaceScene(HelloWorldScene::scene());
        frames(1);
        advance(2.1);  // the girl and the column in place, the settings button on
    }
    static void toWardrobeCategory(int k) {
        toWardrobe();
        tap(wardrobe()->categoryMenu(k)->items().front()->worldBoundingBox().center());
        advance(1.0);
    }
    static Make_up* studio() {
        auto* s = engine::Director::instance().runningScene();
        return s ? dynamic_cast<Make_up*>(s->childAt(0)) : nullptr;
    }
    // The studio with its strip resting on `page`.
    static void toStudio(int page = 1) {
        launch();
        engine::Director::instance().replaceScene(Make_up::scene());
        frames(1);
        advance(2.1);  // the strip slid in, page turns armed
        if (page > 1) {
            studio()->strip()->moveToPage(page);
            advance(0.5);
        }
    }
    static void toStudioCategory(int c) {
        toStudio(c == Make_up::kLipstick ? 4 : (Make_up::iconOf(c) - 1) / 4 + 1);
        // In page coordinates: where the page in view draws it (the lipstick's box belongs to page 3).
        tap(studio()->icon(Make_up::iconOf(c))->boundingBox().center());
        advance(1.2);  // the thumbnails in the column
    }
    static void fanOutSalonBar() {
        tap(drawnCentre("settingsItem"));
        advance(1.0);  // moved out, touch on, re-armed
    }
    static Spa_View* spa() {
        auto* s = engine::Director::instance().runningScene();
        return s ? dynamic_cast<Spa_View*>(s->childAt(0)) : nullptr;
    }
    // The spa taking touches, its strip resting on `page`.
    static void toSpa(int page = 1) {
        launch();
        engine::Director::instance().replaceScene(Spa_View::scene());
        frames(1);
        advance(2.6);  // the strip slid in, the layer's touches on
        if (page > 1) {
            game::Main_ScrollLayer->moveToPage(page);
            advance(0.6);
        }
        // The first touch on page 2 in a process only asks for the cream.
        if (page == 2) tap(drawnCentre("lips"));
    }
};

}  // namespace fit_test
