// The makeup studio's menu bar: its column of numbers, the ignored second tap, the way out, the photo.
#include <filesystem>

#include "MakeupFixture.h"
#include "render/PhotoWriter.h"
#include "render/ImageIO.h"
#include "render/RenderTexture.h"

using namespace makeup_test;
using engine::Vec2;

namespace {

class MenuBar : public MakeupTest {
protected:
    void SetUp() override {
        MakeupTest::SetUp();
        enterSettled();
    }
    Vec2 settings() { return makeup->menuBar().settingsMenu()->position(); }
    engine::Menu* button(MenuBarLayout::Pair p) { return makeup->menuBar().button(p); }
    void fanOut() {
        tap(settings());
        advance(0.9);
        ASSERT_EQ(game::Menu_Open_Close3, 2);
        ASSERT_TRUE(button(MenuBarLayout::kMenu)->isEnabled());
    }
};

TEST_F(MenuBar, SitsAtTheTopLeftWithTheMakeupNumbers) {
    EXPECT_EQ(settings(), Vec2(70, 960));
    EXPECT_EQ(makeup->menuBar().settingsMenu()->zOrder(), 650);
    const int z[] = {499, 502, 501};
    for (int p = 0; p < MenuBarLayout::kPairs; ++p) {
        const auto pair = static_cast<MenuBarLayout::Pair>(p);
        EXPECT_EQ(makeup->menuBar().picture(pair)->position(), Vec2(70, 960));
        EXPECT_EQ(makeup->menuBar().picture(pair)->zOrder(), 600);
        EXPECT_EQ(button(pair)->zOrder(), z[p]);
        EXPECT_FALSE(button(pair)->isEnabled());
    }
    EXPECT_TRUE(game::setting_var);
}

TEST_F(MenuBar, ASecondSettingsTapWithinTheReArmIsIgnoredButSounds) {
    tap(settings());
    EXPECT_EQ(game::Menu_Open_Close3, 2);
    EXPECT_FALSE(game::setting_var);
    advance(0.3);
    tap(settings());
    EXPECT_EQ(played("button tap.mp3"), 2);
    EXPECT_EQ(game::Menu_Open_Close3, 2);
    advance(0.3);
    EXPECT_TRUE(game::setting_var);
    tap(settings());
    EXPECT_EQ(game::Menu_Open_Close3, 1);
}

TEST_F(MenuBar, TheMenuItemLeavesOneSecondLaterKeepingEveryChoice) {
    openCategory(Make_up::kHairstyle);
    tapThumbnail(3);
    toPage(4);
    tap(iconCentre(12));
    advance(1.2);
    tapThumbnail(2);
    fanOut();
    tap(button(MenuBarLayout::kMenu)->position());
    advance(0.9);
    EXPECT_EQ(runningClass(), "Make_up");
    advance(0.2);
    EXPECT_EQ(runningClass(), "Level_screen");
    EXPECT_EQ(game::Hair_var, 3);
    EXPECT_EQ(game::LipStick_var, 2);
    enter();
    EXPECT_EQ(picture(makeup->layer(Make_up::kHairstyle)), "charectr2_makeup1_hair3.png");
    EXPECT_EQ(picture(makeup->layer(Make_up::kLipstick)), "charectr2_makeup1_lip2.png");
}

TEST_F(MenuBar, TheSoundItemSwitchesBothVolumes) {
    fanOut();
    tap(button(MenuBarLayout::kSound)->position());
    EXPECT_EQ(game::music, 0);
    EXPECT_EQ(picture(makeup->menuBar().picture(MenuBarLayout::kSound)), "Sound-off-button.png");
    advance(2.5);
    tap(button(MenuBarLayout::kSound)->position());
    EXPECT_EQ(game::music, 1);
    EXPECT_EQ(picture(makeup->menuBar().picture(MenuBarLayout::kSound)), "Sound-on-button.png");
}

TEST_F(MenuBar, ThePhotoLeavesOutTheBarTheNextButtonAndTheThumbnailPanel) {
    openCategory(Make_up::kEyeLens);
    fanOut();
    std::vector<engine::Node*> hidden = makeup->menuBar().nodes();
    for (engine::Node* n : {static_cast<engine::Node*>(makeup->nextButtonSprite()),
                            static_cast<engine::Node*>(makeup->nextButtonMenu()),
                            static_cast<engine::Node*>(makeup->thumbPanelSprite())})
        hidden.push_back(n);
    // Everything stands still for the comparison.
    engine::Director::instance().runningScene()->cleanup();
    tap(button(MenuBarLayout::kShare)->position());
    engine::PhotoWriter::instance().finish();  // the photo written and reported
    const auto path = dataDir / "Image_Save.png";
    ASSERT_TRUE(std::filesystem::exists(path));
    for (engine::Node* n : hidden) EXPECT_TRUE(n->isVisible());
    std::vector<uint8_t> photo;
    int w = 0, h = 0;
    ASSERT_TRUE(engine::loadPng(path.string(), photo, w, h));
    ASSERT_EQ(w, 768);
    ASSERT_EQ(h, 1024);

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
    size_t differsFromBare = 0, differsFromShown = 0;
    for (size_t i = 0; i < photo.size(); ++i) {
        if (std::abs(photo[i] - without[i]) > 2) ++differsFromBare;
        if (photo[i] != with[i]) ++differsFromShown;
    }
    EXPECT_EQ(differsFromBare, 0u);
    EXPECT_GT(differsFromShown, 10000u);
}

}  // namespace
