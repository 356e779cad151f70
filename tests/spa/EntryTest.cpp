// Entry: the steps in their order, the layout of the face, tools, zones and pages, and the timers.
#include <cmath>

#include "SpaFixture.h"
#include "input/Menu.h"

using namespace spa_test;
using engine::Vec2;

namespace {

// Checks what the spa scene looks like as soon as it opens and what it starts by itself in its
// first seconds. The layout tests look up nodes, zones and icons and compare them with tables of
// expected values. The timing tests then step the virtual clock with advance() and check just
// before and just after each moment. Unlike a fixture that calls settle(), this one leaves the
// entry timers still pending, so the advances in a test add up from the opening. Globals in `game`
// outlive a scene, so a test that depends on one sets it before open().
class Entry : public SpaTest {
protected:
    // Entry without the settle of the fixture, from a given page of another scroller.
    void reopenFrom(int whichPage) {
        // Must come before open(): the new scene takes its first current page from this value.
        game::Which_Page = whichPage;
        open();
    }
};

// One expected row. Positions, z-orders, tags and opacities are compared exactly, the scales with
// a float tolerance.
struct Placed {
    const char* name;
    const char* texture;
    Vec2 position, scale;
    int z, tag, opacity;
};

TEST_F(Entry, EverySpriteOfTheFaceAndTheToolsLiesWhereTheLayoutSays) {
    // The parking place for tools not in use, far outside the layout, whose coordinates stay below
    // 1000. Tools are parked here at full opacity rather than hidden.
    const Vec2 P{50000, 50000};
    const Placed table[] = {
        {"background", "Spa_view_I-pad.png", {384, 512}, {1, 1}, 0, -1, 255},
        {"panel", "Panel.png", {385, 185}, {1, 1.3f}, 4, -1, 255},
        {"eyeWhites", "eyeWhitePart.png", {383, 700}, {1, 1}, 1, -1, 255},
        {"face", "facemak1.png", {381, 424}, {1, 1}, 2, -1, 255},
        {"body", "spa_view_Black-body.png", {390, 291}, {1, 1}, 1, -1, 255},
        {"eyeSprite", "eye_ animation(1).png", {382, 700}, {1, 1.05f}, 16, -1, 255},
        {"leftEye", "Single Eye_spa_view.png", {285, 701}, {0.8f, 0.8f}, 1, -1, 255},
        {"rightEye", "Single Eye_spa_view.png", {479, 702}, {0.8f, 0.8f}, 1, -1, 255},
        {"lips", "spa_view_Lips.png", {380, 518}, {1, 1}, 3, -1, 255},
        {"eyebrows", "spa_view_Eye-Brow.png", {380, 754}, {1, 1}, 3, -1, 255},
        {"showerCap", "Shower-cap.png", {373, 914}, {1, 1}, 10, -1, 255},
        {"dirtyMask", "Dirty-Mask.png", {375, 636}, {1, 1}, 6, 10, 255},
        {"faceOverlay", "bubbleMask.png", {389, 671}, {1, 1}, -14, 10, 0},
        {"leftBrowHairs[0]", "eyeBrow_L1.png", {273, 757}, {1, 1}, 5, 10, 255},
        {"leftBrowHairs[3]", "eyeBrow_L4.png", {312, 762}, {1, 1}, 5, 10, 255},
        {"rightBrowHairs[0]", "eyeBrow_R1.png", {459, 749}, {1, 1}, 5, 10, 255},
        {"rightBrowHairs[3]", "eyeBrow_R4.png", {499, 778}, {1, 1}, 5, 10, 255},
        {"pimples[0]", "Pimple.png", {402, 796}, {1, 1}, 5, 10, 255},
        {"pimples[5]", "Pimple.png", {485, 625}, {1, 1}, 5, 10, 255},
        {"leftEyeSpot", "brush1-13.png", {293, 732}, {1, 1}, 20, -1, 0},
        {"rightEyeSpot", "brush1-14.png", {491, 732}, {1, 1}, 20, -1, 0},
        {"soapTool", "soap_for_moving.png", P, {1, 1}, 26, -1, 255},
        {"creamTool", "apply_cream1.png", P, {1, 1}, 100, -1, 255},
        {"showerHead", "Moving-Shower.png", P, {1, 1}, 21, -1, 255},
        {"plucker", "Pimple-plucker.png", P, {1, 1}, 18, -1, 255},
        {"tweezers", "Open-Tweezer.png", P, {1, 1}, 30, -1, 255},
        {"faceBrush", "face_brush_.png", P, {1, 1}, 100, -1, 255},
        {"faceSoap", "Face_soap_tool.png", P, {1, 1}, 50, -1, 255},
        {"tipProbe", "dumy2.png", P, {0.1f, 0.1f}, -20, -1, 255},
        {"showerProbe", "dumy1.png", P, {1, 1}, -100, -1, 255},
        {"brushSpots[8]", "dumy1.png", {387, 845}, {1, 1}, -18, -1, 255},
        {"brushGrabZone", "Brush-20dumy.png", {624, 228}, {1, 1}, -20, -1, 255},
    };
    for (const Placed& e : table) {
        SCOPED_TRACE(e.name);
        engine::Node* n = node(e.name);
        // A missing node ends the whole test here, so the rows after it go unchecked; the trace
        // gives the name of the row.
        ASSERT_NE(n, nullptr);
        // Positions are relative to the parent, so the expected numbers hold only for direct
        // children of the scene.
        EXPECT_EQ(n->parent(), spa);
        EXPECT_EQ(n->textureName(), e.texture);
        EXPECT_EQ(n->position(), e.position);
        EXPECT_FLOAT_EQ(n->scaleX(), e.scale.x);
        EXPECT_FLOAT_EQ(n->scaleY(), e.scale.y);
        EXPECT_EQ(n->zOrder(), e.z);
        EXPECT_EQ(n->tag(), e.tag);
        EXPECT_EQ(n->opacity(), e.opacity);
    }
    EXPECT_EQ(node("leftEyeSpot")->anchorPoint(), Vec2(0.6f, 0.85f));
    EXPECT_EQ(node("showerProbe")->anchorPoint(), Vec2(0.6f, 0.85f));
    // Particle systems wait parked; the foam never ends by itself.
    for (const char* name : {"showerSpray", "steam", "foam"}) EXPECT_EQ(node(name)->position(), P) << name;
    // A negative duration means the emitter has no end time.
    EXPECT_LT(spa->foamParticles()->duration(), 0);
}

TEST_F(Entry, EqualZOrdersAreDrawnInCreationOrder) {
    std::vector<std::string> z1, z5;
    // Walks the children in drawing order. Where z-orders are equal, the sort has to keep the
    // order of creation, or overlapping parts of the face would swap.
    for (engine::Node* n : spa->sortedChildren()) {
        if (n->zOrder() == 1) z1.push_back(n->name());
        if (n->zOrder() == 5) z5.push_back(n->name());
    }
    EXPECT_EQ(z1, (std::vector<std::string>{"eyeWhites", "body", "leftEye", "rightEye"}));
    // Four left hairs, four right hairs and six pimples make 14, so the groups start at indexes 0,
    // 4 and 8. The assert also keeps the indexing below within range.
    ASSERT_EQ(z5.size(), 14u);
    EXPECT_EQ(z5.front(), "leftBrowHairs[0]");
    EXPECT_EQ(z5[4], "rightBrowHairs[0]");
    EXPECT_EQ(z5[8], "pimples[0]");
}

// A zone is the axis-aligned box around its scaled and rotated picture.
TEST_F(Entry, HitZonesAreTheBoxesOfTheirScaledAndRotatedPictures) {
    struct Zone {
        const char* name;
        Vec2 place, scale;
        float rotation;
    };
    const Zone zones[] = {
        {"showerGrabZone", {580, 340}, {1, 6}, -30},      {"soapGrabZone", {250, 260}, {3, 3}, 0},
        {"tweezersGrabZone", {644, 222}, {0.2f, 4}, 105}, {"trayShowerGrabZone", {648, 370}, {0.9f, 6}, -30},
        {"leftSliceGrabZone", {420, 310}, {3, 3}, 0},     {"rightSliceGrabZone", {526, 310}, {3, 3}, 0},
        {"sliceReturnZone", {450, 150}, {15, 5}, 0},
    };
    for (const Zone& z : zones) {
        SCOPED_TRACE(z.name);
        engine::Sprite* s = spa->zone(z.name);
        ASSERT_NE(s, nullptr);
        // Below the background's z of 0, so the zones are covered by it while their boxes still
        // serve for hits.
        EXPECT_EQ(s->zOrder(), -20);
        const engine::Size size = s->contentSize();
        const float w = size.width * z.scale.x, h = size.height * z.scale.y;
        const double r = z.rotation * M_PI / 180;
        // The width of a turned rectangle is the sum of both sides' projections. At -30 degrees it
        // is 0.866 w + 0.5 h; at 0 it is just w. The absolute values matter at 105 degrees, where
        // the cosine is about -0.26 and would otherwise shrink the box.
        const double bw = std::abs(w * std::cos(r)) + std::abs(h * std::sin(r));
        const double bh = std::abs(w * std::sin(r)) + std::abs(h * std::cos(r));
        const engine::Rect box = s->boundingBox();
        EXPECT_NEAR(box.size.width, bw, 0.05);
        EXPECT_NEAR(box.size.height, bh, 0.05);
        // Turning and scaling leave the centre in place only when the anchor is the middle of the
        // picture, so this checks the anchor too.
        EXPECT_NEAR(box.center().x, z.place.x, 0.05);
        EXPECT_NEAR(box.center().y, z.place.y, 0.05);
    }
}

TEST_F(Entry, FivePagesHoldTheNineteenIconsWithTheirTags) {
    struct Icon {
        int n, page;
        Vec2 place;
        int z;
    };
    const Icon icons[] = {{1, 1, {144, 190}, 15},  {3, 1, {561, -50}, 15},  {5, 2, {240, 221}, 15},
                          {9, 3, {640, 200}, 15},  {12, 4, {453, 241}, 11}, {15, 4, {641, 20}, 15},
                          {16, 5, {173, 200}, 0},  {18, 5, {493, 260}, 100}, {19, 5, {630, 200}, 1500}};
    for (const Icon& i : icons) {
        SCOPED_TRACE(i.n);
        engine::Sprite* s = spa->icon(i.n);
        EXPECT_EQ(s->parent(), spa->toolPage(i.page));
        EXPECT_EQ(s->textureName(), "Brush-" + std::to_string(i.n) + ".png");
        EXPECT_EQ(s->position(), i.place);
        EXPECT_EQ(s->zOrder(), i.z);
        // The tag carries the icon number: icon 12 has tag 8012.
        EXPECT_EQ(s->tag(), 8000 + i.n);
    }
    // The table samples nine icons; this sum covers the rest, and an extra child on a page would
    // also break it.
    int total = 0;
    for (int p = 1; p <= 5; ++p) total += static_cast<int>(spa->toolPage(p)->childCount());
    EXPECT_EQ(total, 19);
    ASSERT_NE(game::Main_ScrollLayer, nullptr);
    EXPECT_EQ(game::Main_ScrollLayer->parent(), spa);
    EXPECT_EQ(game::Main_ScrollLayer->zOrder(), 20);
    // The strip starts far to the left and comes to (0, 0) later in the entry.
    EXPECT_EQ(game::Main_ScrollLayer->position(), Vec2(-5000, 50));
}

TEST_F(Entry, HostCallsMakeoverAndSoundAtEntry) {
    // Nonzero values, so that the zeros after open() prove a reset.
    game::LipStick_var = 4;
    game::Dress_var = 7;
    game::Hair_bow_global = 2;
    open();
    EXPECT_EQ(game::LipStick_var, 0);
    EXPECT_EQ(game::Dress_var, 0);
    EXPECT_EQ(game::Hair_bow_global, 0);
    // The host calls were made by the entry just before the trace was cleared: open again with the trace kept.
    engine::Director::instance().replaceScene(Spa_View::scene());
    // The whole list is compared, so an added, lost or reordered host call fails.
    frames(1);
    // Show_Banner (the host's ad instance, then its banner), then PellPromotion_HideMoreButton.
    EXPECT_EQ(hostMethods(), (std::vector<std::string>{"getAd", "adshow", "hideMore"}));
    const auto music = events("music_play");
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.back().str("file"), "LEVEL SCREEN.mp3");
    EXPECT_TRUE(music.back().field("loop")->asBool());
}

// The timers of the entry, on the virtual clock from the first frame of the scene.
TEST_F(Entry, VoiceStripBackKeyScrollAndTouchesComeOnTime) {
    advance(0.4);
    EXPECT_EQ(game::Main_ScrollLayer->position(), Vec2(-5000, 50));
    advance(1.0);  // 1.4 s
    EXPECT_EQ(played("apply some soap.mp3"), 0);
    advance(0.15);  // 1.55 s
    EXPECT_EQ(played("apply some soap.mp3"), 1);
    EXPECT_EQ(game::Main_ScrollLayer->position(), Vec2(0, 0));
    EXPECT_EQ(game::Which_Page, 1);
    EXPECT_FALSE(game::scrollFlag);
    advance(0.4);  // 1.95 s
    EXPECT_FALSE(game::scrollFlag);
    // Now 2.05 s: the flag turns true between 1.95 s and here, well after the strip has come to
    // rest.
    advance(0.1);
    EXPECT_TRUE(game::scrollFlag);
    // Touches before 2.5 s do nothing.
    EXPECT_FALSE(spa->isTouchEnabled());
    // The same touch picks the soap at 2.55 s, so the refusal here comes from the time and not
    // from the place.
    down(kSoapZone);
    EXPECT_EQ(spa->held(), 0);
    up(kSoapZone);
    advance(0.5);  // 2.55 s
    EXPECT_TRUE(spa->isTouchEnabled());
    down(kSoapZone);
    EXPECT_EQ(spa->held(), 1);
    EXPECT_EQ(spa->code(), 2);
    up(kSoapZone);
}

TEST_F(Entry, BackKeyWorksFromOneSecond) {
    // Still short of one second, so this press must leave the scene running; the next advance
    // takes the clock to about 1.1 s.
    advance(0.9);
    backKey();
    frames(1);
    EXPECT_EQ(runningClass(), "Spa_View");
    advance(0.2);
    EXPECT_TRUE(spa->isKeypadEnabled());
    backKey();
    frames(2);
    EXPECT_EQ(runningClass(), "Level_screen");
}

TEST_F(Entry, TheSettingsButtonAnswersBeforeTouchesAreOn) {
    advance(0.3);
    tap(centre(node("settingsItem")));
    // 2 is the fanned-out bar, 1 the folded one. The button works at 0.3 s although the scene's
    // own touches wait until 2.5 s, and the tap picks up no tool.
    EXPECT_EQ(game::Menu_Open_Close, 2);
    EXPECT_EQ(played("button tap.mp3"), 1);
    EXPECT_EQ(spa->held(), 0);
}

// `Which_Page` kept by another scroller counts until the spa's strip rests on its first page.
TEST_F(Entry, APageLeftByAnotherScrollerIsCurrentUntilTheStripRests) {
    reopenFrom(3);
    EXPECT_EQ(game::page, 3);
    // The entry level; the change to page 1 below brings it down to 0.
    EXPECT_EQ(spa->level(), 255);
    // Page 3 hides the eye slices from the eyes every frame.
    spa->icon(13)->setOpacity(0);
    frames(1);
    EXPECT_EQ(spa->icon(13)->opacity(), 250);
    advance(1.0);
    EXPECT_EQ(game::Which_Page, 3);
    advance(0.6);  // the strip has reached (0, 0)
    EXPECT_EQ(game::Which_Page, 1);
    EXPECT_EQ(game::page, 1);
    EXPECT_EQ(spa->level(), 0);
    advance(0.25);
    EXPECT_EQ(spa->overlay()->zOrder(), -1);  // chnagerendettexture, 0.2 s after the change
    // Tag 10 marks a coat that the next pick starts afresh; picking the soap turns it to 20.
    EXPECT_EQ(spa->overlay()->tag(), 10);
}

TEST_F(Entry, TheEyesBlinkEveryFourSeconds) {
    auto* eyes = spa->eyes();
    // Wait 4 s, then (1), (4), (1) for 0.1 s each, and again.
    advance(3.9);
    EXPECT_EQ(eyes->textureName(), "eye_ animation(1).png");
    // 4.15 s, the middle of the closed frame, which lasts from 4.1 to 4.2 s.
    advance(0.25);
    EXPECT_EQ(eyes->textureName(), "eye_ animation(4).png");
    advance(0.2);
    EXPECT_EQ(eyes->textureName(), "eye_ animation(1).png");
    // 8.45 s in all: the second closed frame runs from 8.4 to 8.5 s, one period of 4.3 s after the
    // first.
    advance(4.1);  // one period is the wait and the three frames, 4.3 s
    EXPECT_EQ(eyes->textureName(), "eye_ animation(4).png");
}

}  // namespace
