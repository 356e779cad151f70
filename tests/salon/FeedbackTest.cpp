// What the player sees besides the hair: the page buttons clear of every tool and bottle, the held
// tool at the finger, the camera flash after a photo.
#include <gtest/gtest.h>

#include <filesystem>

#include "SalonFixture.h"
#include "render/PhotoWriter.h"
#include "render/ImageIO.h"
#include "render/RenderTexture.h"

namespace {

using engine::Vec2;
using salon_test::SalonTest;

class Feedback : public SalonTest {};

// Every page, reached forward and back: no tool or bottle that a tap could select lies under a page
// button, so a press on a button (even during its bounce, when the button itself ignores it) never
// falls through to a tool.
TEST_F(Feedback, NoToolOrBottleLiesUnderAPageButton) {
    auto check = [&](const char* how) {
        std::vector<engine::Sprite*> buttons;
        for (engine::Sprite* b : {salon->next(), salon->prev()})
            if (b->isVisible()) buttons.push_back(b);
        std::vector<std::pair<std::string, engine::Sprite*>> items;
        for (int k = 0; k < HairSalon::kTools; ++k) items.push_back({"tool " + std::to_string(k), salon->tool(k)});
        for (int k = 0; k < HairSalon::kBottles; ++k) {
            items.push_back({"bottle " + std::to_string(k), salon->bottle(k)});
            items.push_back({"bottle overlay " + std::to_string(k), salon->bottleOverlay(k)});
        }
        int shown = 0;
        for (const auto& [name, s] : items) {
            if (!s->isVisible()) continue;
            ++shown;
            if (s->numberOfRunningActions() != 0) continue;  // the selected one: taps ignore it
            for (engine::Sprite* b : buttons)
                EXPECT_FALSE(s->boundingBox().intersectsRect(b->boundingBox()))
                    << "page " << salon->page() << " (" << how << "): " << name << " under the "
                    << (b == salon->next() ? "Next" : "Prev") << " button";
        }
        EXPECT_GE(shown, 3) << "page " << salon->page();
    };
    check("start");
    for (int page = 2; page <= 6; ++page) {
        toPage(page);
        check("forward");
    }
    while (salon->page() > 1) {
        tapPrev();
        advance(0.35);
        check("back");
    }
}

TEST_F(Feedback, ASecondPressOnNextDuringItsBounceSelectsNoTool) {
    tapNext();
    ASSERT_EQ(salon->page(), 2);
    tapNext();  // the button still bounces
    EXPECT_EQ(salon->page(), 2);
    EXPECT_TRUE(salon->isToolActive(HairSalon::kHairOilFlag));
    EXPECT_EQ(salon->activeToolCount(), 1);
}

// The held tool shows at the finger while it is dragged and goes when the drag ends; the shampoo,
// towel and shower show their own followers instead.
struct HeldCase {
    const char* name;
    int page;
    int tool;             // -1: the page's first selection (the shampoo on 1, bottle 0 on 5)
    const char* picture;  // "" = no cursor
};

const HeldCase kHeld[] = {
    {"Shampoo", 1, -1, ""},  // its hand follows
    {"Comb", 2, 4, "Panel_Comb.png"},
    {"Dryer", 2, 5, "Panel_Dryer.png"},
    {"Scissors", 3, -1, "Panel_Scissor.png"},
    {"Razor", 3, 11, "ToolRazor.png"},
    {"Curler", 4, 9, "Panel_Curlytool.png"},
    {"ColourBottle", 5, -1, "Color_Bottle_Part2.png"},
};

class HeldTool : public SalonTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldTool, FollowsTheFingerUntilTheDragEnds) {
    const HeldCase& c = GetParam();
    toPage(c.page);
    if (c.tool >= 0) {
        tap(centre(salon->tool(c.tool)));
        advance(0.4);
    }
    engine::Sprite* cursor = salon->cursor();
    const Vec2 a = kOverHair, b = kOverHair + Vec2{40, -30};
    down(a);
    move(a + Vec2{20, -15});
    move(b);
    // The tool in her hand leaves only a ghost of itself on the counter.
    if (c.tool >= 0) EXPECT_LT(salon->tool(c.tool)->opacity(), 128) << c.name;
    if (*c.picture) {
        EXPECT_TRUE(cursor->isVisible()) << c.picture;
        EXPECT_EQ(cursor->textureName(), c.picture);
        EXPECT_LT(cursor->position().distance(b), 0.01f) << c.picture;
        EXPECT_GT(cursor->zOrder(), salon->tool(0)->zOrder()) << "drawn over the panel";
    } else {
        EXPECT_FALSE(cursor->isVisible());
    }
    up(b);
    if (c.tool >= 0) EXPECT_EQ(salon->tool(c.tool)->opacity(), 255) << c.name;
    EXPECT_FALSE(cursor->isVisible()) << c.picture;
    EXPECT_GT(cursor->position().x, 10000.0f) << c.picture;
}

INSTANTIATE_TEST_SUITE_P(Feedback, HeldTool, ::testing::ValuesIn(kHeld),
                         [](const auto& info) { return std::string(info.param.name); });

// Her eyes and lashes stay in view whatever the strands do: every strand, after the dryer has ordered
// them and the shower has hung them over her face, draws under the eyes.
TEST_F(Feedback, HerEyesDrawOverEveryStrand) {
    salon->BlowerMethod({390, 520});
    salon->Shower_Method({400, 560});
    int eyes = 0;
    for (const char* name : {"eyeWhites", "leftEyeLens", "rightEyeLens", "eyeLids"}) {
        engine::Node* eye = node(name);
        ASSERT_NE(eye, nullptr) << name;
        eyes = eye->zOrder();
        for (int i = 0; i < salon->frontCount(); ++i) EXPECT_LT(salon->frontStrand(i)->zOrder(), eye->zOrder()) << name;
        for (int i = 0; i < salon->backCount(); ++i) EXPECT_LT(salon->backStrand(i)->zOrder(), eye->zOrder()) << name;
    }
    EXPECT_LT(eyes, node("hairBow")->zOrder());
}

TEST_F(Feedback, TheColourCursorIsTheChosenBottle) {
    toPage(6);
    tap(centre(salon->bottle(8)));
    advance(0.4);
    down(kOverHair);
    move(kOverHair + Vec2{30, 0});
    engine::Sprite* cursor = salon->cursor();
    ASSERT_TRUE(cursor->isVisible());
    EXPECT_EQ(cursor->color(), salon->bottle(8)->color());
    up(kOverHair + Vec2{30, 0});
}

// The flash goes off over the whole scene a moment after the photo and is gone after half a second; the
// saved picture never shows it.
TEST_F(Feedback, ThePhotoFlashesButIsNotInThePicture) {
    salon->ResetAllFlag();  // the hint hand out of the way
    tap(centre(node("settingsItem")));
    advance(1);
    tap(centre(node("shareItem")));
    // Written on the photo thread; the frames run on meanwhile, and the flash follows the report.
    frames(engine::PhotoWriter::kReportFrames - 1);
    EXPECT_TRUE(events("photo_saved").empty());
    EXPECT_EQ(node("photoFlash"), nullptr);
    frames(1);
    ASSERT_EQ(events("photo_saved").size(), 1u);
    advance(0.14 - engine::PhotoWriter::kReportFrames / 60.0);  // at its brightest, as if it had come at once
    engine::Node* flash = node("photoFlash");
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->isVisible());
    EXPECT_GT(flash->opacity(), 150);
    const engine::Rect box = flash->worldBoundingBox();
    EXPECT_TRUE(box.containsPoint({1, 1}) && box.containsPoint({767, 1023}));
    for (size_t i = 0; i < salon->childCount(); ++i)
        if (salon->childAt(i) != flash) {
            EXPECT_LT(salon->childAt(i)->zOrder(), flash->zOrder()) << salon->childAt(i)->name();
        }

    std::vector<uint8_t> photo, screen, bare;
    int w = 0, h = 0;
    ASSERT_TRUE(engine::loadPng((dataDir / "Image_Save.png").string(), photo, w, h));
    auto render = [&](std::vector<uint8_t>& px) {
        auto rt = engine::RenderTexture::create(768, 1024);
        ASSERT_TRUE(rt && rt->render(*engine::Director::instance().runningScene()) && rt->readPixels(px));
    };
    render(screen);
    flash->setVisible(false);
    for (engine::Node* n : salon->menuBar().nodes()) n->setVisible(false);
    render(bare);
    ASSERT_EQ(photo.size(), screen.size());
    // The middle of the face: almost white on screen, as in the scene without the flash in the photo.
    const size_t mid = (static_cast<size_t>(512) * 768 + 384) * 4;
    for (int c = 0; c < 3; ++c) {
        EXPECT_GT(screen[mid + c], 240) << "channel " << c;
        EXPECT_NEAR(photo[mid + c], bare[mid + c], 2) << "channel " << c;
    }
    EXPECT_LT(photo[mid + 2], 230) << "the photo is not white";

    advance(0.5);
    EXPECT_EQ(node("photoFlash"), nullptr);
}

}  // namespace
