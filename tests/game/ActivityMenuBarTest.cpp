// The menu bar as each of the four activities has it: the sound switch at the entry, the sound item, the menu
// item out, and the photo that leaves out the bar and whatever else the activity lays over the girl.
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ActivityMenuBar.h"
#include "GameState.h"
#include "HairSalon.h"
#include "HelloWorldScene.h"
#include "Level_screen.h"
#include "Make_up.h"
#include "Spa_View.h"
#include "common/GameFixture.h"
#include "input/Menu.h"
#include "input/MenuItem.h"
#include "input/ScrollView.h"
#include "media/AudioEngine.h"
#include "render/ImageIO.h"
#include "render/PhotoWriter.h"
#include "render/RenderTexture.h"
#include "render/Sprite.h"
#include "render/Texture.h"

using namespace testing_support;
using engine::Vec2;

namespace {

using Nodes = std::vector<engine::Node*>;

// One activity: how it is opened and reached, and what its photo leaves out beside the bar.
struct BarScene {
    const char* name;
    std::unique_ptr<engine::Scene> (*make)();
    ActivityMenuBar& (*bar)(engine::Node* layer);
    const char* sceneClass;
    double settle;          // seconds from the entry until the activity is at rest
    double leaveAfter;      // seconds from the menu item's tap to the activity select
    bool menuStopsEffects;  // the menu item stops every sound effect as it leaves
    // The nodes its photo leaves out beside the bar, and what brings them into view first.
    Nodes (*overlays)(engine::Node* layer) = [](engine::Node*) { return Nodes{}; };
    void (*showOverlays)(engine::Node* layer) = [](engine::Node*) {};
};

template <class L>
ActivityMenuBar& barOf(engine::Node* layer) {
    return dynamic_cast<L*>(layer)->menuBar();
}

const BarScene kScenes[] = {
    {.name = "HairSalon",
     .make = &HairSalon::scene,
     .bar = &barOf<HairSalon>,
     .sceneClass = "HairSalon",
     .settle = 0,
     .leaveAfter = 0,
     .menuStopsEffects = true,
     .showOverlays = [](engine::Node* l) { dynamic_cast<HairSalon*>(l)->ResetAllFlag(); }},  // the hint hand away
    {.name = "Spa",
     .make = &Spa_View::scene,
     .bar = &barOf<Spa_View>,
     .sceneClass = "Spa_View",
     .settle = 2.6,
     .leaveAfter = 0,
     .menuStopsEffects = true},
    {.name = "Makeup",
     .make = &Make_up::scene,
     .bar = &barOf<Make_up>,
     .sceneClass = "Make_up",
     .settle = 2.1,
     .leaveAfter = 1,
     .menuStopsEffects = false,
     .overlays =
         [](engine::Node* l) -> Nodes {
             auto* m = dynamic_cast<Make_up*>(l);
             return {m->nextButtonSprite(), m->nextButtonMenu(), m->thumbPanelSprite()};
         },
     .showOverlays = [](engine::Node* l) { dynamic_cast<Make_up*>(l)->openCategory(Make_up::kEyeLens); }},
    {.name = "DressUp",
     .make = &HelloWorldScene::scene,
     .bar = &barOf<HelloWorldScene>,
     .sceneClass = "HelloWorldScene",
     .settle = 2.1,
     .leaveAfter = 1,
     .menuStopsEffects = false,
     .overlays =
         [](engine::Node* l) -> Nodes {
             auto* w = dynamic_cast<HelloWorldScene*>(l);
             return {w->backArrowPicture(), w->backArrowButton(), w->part(HelloWorldScene::kThumbPanel),
                     w->column()};
         },
     // In view, as once a category is open.
     .showOverlays =
         [](engine::Node* l) {
             dynamic_cast<HelloWorldScene*>(l)->part(HelloWorldScene::kThumbPanel)->setPosition(695, 464);
         }},
};

class SceneBar : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        launch();
    }
    virtual const BarScene& row() const = 0;

    // A new visit of the activity, with the trace of its setup.
    void open() {
        engine::Trace::instance().clear();
        engine::Director::instance().replaceScene(row().make());
        frames(1);
        ASSERT_NE(engine::Director::instance().runningScene(), nullptr);
        layer = engine::Director::instance().runningScene()->childAt(0);
        ASSERT_NE(layer, nullptr);
    }
    void openSettled() {
        open();
        advance(row().settle);
        engine::Trace::instance().clear();
    }
    ActivityMenuBar& bar() const { return row().bar(layer); }
    engine::Node* item(const char* name) const { return engine::Director::instance().runningScene()->findByName(name); }
    static Vec2 centre(const engine::Node* n) { return n->worldBoundingBox().center(); }
    std::string soundPicture() const { return bar().picture(MenuBarLayout::kSound)->textureName(); }
    static double last(const char* event) { return events(event).back().field("value")->asNumber(); }
    // The bar fanned out, its three buttons taking touches.
    void fanOut() {
        tap(centre(item("settingsItem")));
        advance(1.0);
        ASSERT_EQ(bar().state(), 2);
        for (int p = 0; p < MenuBarLayout::kPairs; ++p)
            ASSERT_TRUE(bar().button(static_cast<MenuBarLayout::Pair>(p))->isEnabled()) << p;
    }

    engine::Node* layer = nullptr;
};

// ---- the sound switch at the entry -------------------------------------------------------------------------

class EntrySound : public SceneBar, public ::testing::WithParamInterface<std::tuple<BarScene, bool>> {
protected:
    const BarScene& row() const override { return std::get<0>(GetParam()); }
    static bool on() { return std::get<1>(GetParam()); }
};

TEST_P(EntrySound, TheMusicTheVolumesAndTheSoundPictureFollowTheSwitch) {
    game::music = on() ? 1 : 0;
    open();
    const auto music = events("music_play");
    if (on()) {
        ASSERT_EQ(music.size(), 1u);
        EXPECT_EQ(music[0].str("file"), "LEVEL SCREEN.mp3");
        EXPECT_TRUE(music[0].field("loop")->asBool());
    } else {
        EXPECT_TRUE(music.empty());
    }
    const float musicVolume = on() ? 0.2f : 0, effectsVolume = on() ? 1 : 0;
    EXPECT_EQ(engine::AudioEngine::instance().backgroundMusicVolume(), musicVolume);
    EXPECT_EQ(engine::AudioEngine::instance().effectsVolume(), effectsVolume);
    ASSERT_FALSE(events("music_volume").empty());
    ASSERT_FALSE(events("effects_volume").empty());
    EXPECT_NEAR(last("music_volume"), musicVolume, 1e-6);
    EXPECT_NEAR(last("effects_volume"), effectsVolume, 1e-6);
    EXPECT_EQ(soundPicture(), on() ? "Sound-on-button.png" : "Sound-off-button.png");
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, EntrySound, ::testing::Combine(::testing::ValuesIn(kScenes), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<BarScene, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "SoundOn" : "SoundOff");
                         });

// ---- the bar's items -----------------------------------------------------------------------------------------

class ActivityBar : public SceneBar, public ::testing::WithParamInterface<BarScene> {
protected:
    const BarScene& row() const override { return GetParam(); }
};

TEST_P(ActivityBar, TheSoundItemSwitchesBothVolumesAndThePicture) {
    openSettled();
    fanOut();
    engine::Sprite* picture = bar().picture(MenuBarLayout::kSound);
    tap(centre(item("soundItem")));
    EXPECT_EQ(game::music, 0);
    EXPECT_EQ(soundPicture(), "Sound-off-button.png");
    EXPECT_EQ(last("music_volume"), 0);
    EXPECT_EQ(last("effects_volume"), 0);
    EXPECT_GT(picture->numberOfRunningActions(), 0u);  // it bounces

    // A tap while it still bounces does the work but starts no second bounce.
    tap(centre(item("soundItem")));
    EXPECT_EQ(game::music, 1);
    EXPECT_EQ(soundPicture(), "Sound-on-button.png");
    EXPECT_NEAR(last("music_volume"), 0.2, 1e-6);
    EXPECT_NEAR(last("effects_volume"), 1.0, 1e-6);
    EXPECT_EQ(picture->numberOfRunningActions(), 1u);
    EXPECT_EQ(played("button tap.mp3"), 3);  // the settings tap and both sound taps
    // Switched by volumes only.
    EXPECT_TRUE(events("music_stop").empty());
    EXPECT_TRUE(events("music_play").empty());

    advance(2.5);  // past the bounce
    EXPECT_EQ(picture->numberOfRunningActions(), 0u);
    tap(centre(item("soundItem")));
    EXPECT_EQ(game::music, 0);
    EXPECT_EQ(soundPicture(), "Sound-off-button.png");
}

TEST_P(ActivityBar, TheMenuItemGoesToTheActivitySelect) {
    openSettled();
    fanOut();
    tap(centre(item("menuItem")));
    EXPECT_EQ(played("button tap.mp3"), 2);  // the settings tap and the menu tap
    if (row().leaveAfter > 0) {
        advance(row().leaveAfter - 0.1);
        EXPECT_EQ(runningClass(), row().sceneClass);
        advance(0.2);
    } else {
        frames(1);
    }
    EXPECT_EQ(runningClass(), "Level_screen");
    EXPECT_EQ(!events("effects_stop_all").empty(), row().menuStopsEffects);
}

TEST_P(ActivityBar, ThePhotoHasTheWindowSizeAndLeavesOutTheBarAndTheOverlays) {
    openSettled();
    row().showOverlays(layer);
    advance(1.2);
    fanOut();
    Nodes hidden = bar().nodes();
    for (engine::Node* n : row().overlays(layer)) hidden.push_back(n);
    std::vector<engine::Rect> barBoxes{bar().settingsMenu()->items().front()->worldBoundingBox()};
    for (int p = 0; p < MenuBarLayout::kPairs; ++p)
        barBoxes.push_back(bar().picture(static_cast<MenuBarLayout::Pair>(p))->worldBoundingBox());
    // Everything stands still for the comparison, every picture asked for already drawn (under load a
    // decode could otherwise land between the photo and the comparison).
    engine::Texture::waitForDecodes();
    frames(2);
    engine::Director::instance().runningScene()->cleanup();
    tap(centre(item("shareItem")));
    engine::PhotoWriter::instance().finish();  // the photo written and reported
    const auto path = dataDir / "Image_Save.png";
    ASSERT_TRUE(std::filesystem::exists(path));
    const auto saved = events("photo_saved");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].str("file"), "Image_Save.png");
    for (engine::Node* n : hidden) EXPECT_TRUE(n->isVisible()) << n->name();

    std::vector<uint8_t> photo;
    int w = 0, h = 0;
    ASSERT_TRUE(engine::loadPng(path.string(), photo, w, h));
    ASSERT_EQ(w, 768);
    ASSERT_EQ(h, 1024);

    // The same scene drawn with and without the bar and the overlays: the photo is the second.
    engine::Director::instance().runningScene()->cleanup();
    auto render = [&](bool shown) {
        for (engine::Node* n : hidden) n->setVisible(shown);
        auto rt = engine::RenderTexture::create(768, 1024);
        std::vector<uint8_t> px;
        EXPECT_TRUE(rt && rt->render(*engine::Director::instance().runningScene()) && rt->readPixels(px));
        for (engine::Node* n : hidden) n->setVisible(true);
        return px;
    };
    const auto without = render(false), with = render(true);
    ASSERT_EQ(without.size(), photo.size());
    ASSERT_EQ(with.size(), photo.size());
    size_t differsFromBare = 0, differsFromShown = 0, differsOnTheBar = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Vec2 canvas{x + 0.5f, h - y - 0.5f};  // rows top to bottom
            bool onBar = false;
            for (const engine::Rect& r : barBoxes) onBar = onBar || r.containsPoint(canvas);
            const size_t i = (static_cast<size_t>(y) * w + x) * 4;
            for (int c = 0; c < 4; ++c) {
                if (std::abs(photo[i + c] - without[i + c]) > 2) ++differsFromBare;
                if (photo[i + c] != with[i + c]) {
                    ++differsFromShown;
                    if (onBar) ++differsOnTheBar;
                }
            }
        }
    }
    EXPECT_EQ(differsFromBare, 0u);
    EXPECT_GT(differsFromShown, 10000u);
    EXPECT_GT(differsOnTheBar, 1000u) << "the bar itself is left out";
}

TEST_P(ActivityBar, ALaterPhotoIsDrawnAfreshAndEveryPhotoGoesWithItsScene) {
    openSettled();
    engine::Director::instance().runningScene()->cleanup();
    const auto path = dataDir / "Image_Save.png";
    auto photo = [&] {
        EXPECT_TRUE(bar().savePhoto());
        engine::PhotoWriter::instance().finish();
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(engine::loadPng(path.string(), px, w, h));
        return px;
    };
    const auto first = photo();
    // Nothing left to draw: the second photo shows that, not what the first one's picture held.
    layer->setVisible(false);
    const auto second = photo();
    auto rt = engine::RenderTexture::create(768, 1024);
    std::vector<uint8_t> now;
    ASSERT_TRUE(rt && rt->render(*engine::Director::instance().runningScene()) && rt->readPixels(now));
    EXPECT_NE(second, first);
    EXPECT_EQ(second, now);
    layer->setVisible(true);

    // One more taken as the scene is left: it is still written, and the scene's picture goes with it.
    EXPECT_TRUE(bar().savePhoto());
    engine::Director::instance().replaceScene(Level_screen::scene());
    frames(2);
    engine::PhotoWriter::instance().finish();
    EXPECT_EQ(events("photo_saved").size(), 3u);
    EXPECT_EQ(runningClass(), "Level_screen");
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, ActivityBar, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<BarScene>& info) { return std::string(info.param.name); });

}  // namespace
