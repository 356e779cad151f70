// Opening categories from the strip, the thumbnail column and its paging, and what the item taps do.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MakeupFixture.h"
#include "render/Texture.h"
#include "render/TextureCache.h"

using namespace makeup_test;
using engine::Vec2;

namespace {

using Categories = MakeupTest;

// ---- icon tests -----------------------------------------------------------------------------------

struct IconCase {
    // Page of the icon strip that is turned to before the tap; an icon opens its category only
    // while its page is in view.
    int page;
    int icon;      // whose box centre the finger goes to
    int category;  // the category that opens
};

// One row of kIconCases per test, so each row gets a fresh fixture and a failing row does not stop
// the others.
class IconTest : public MakeupTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(IconTest, OpensItsCategoryOnThePageInView) {
    const IconCase& ic = GetParam();
    enterSettled();
    toPage(ic.page);
    // Cleared after the paging, so the single tap sound counted below can only come from the icon.
    engine::Trace::instance().clear();
    tap(iconCentre(ic.icon));
    EXPECT_TRUE(makeup->isCategoryOpen(ic.category));
    // Categories count from 1 up to and including kCategories. Opening one must leave the rest
    // closed, so two categories open at once fail here.
    for (int c = 1; c <= Make_up::kCategories; ++c)
        if (c != ic.category) {
            EXPECT_FALSE(makeup->isCategoryOpen(c)) << c;
        }
    EXPECT_EQ(played("button tap.mp3"), 1);
    advance(1.2);
    // Fatal on purpose: the check below reads the first item of the column, which makes sense only
    // once the column is open.
    ASSERT_TRUE(makeup->column().isOpen());
    // The thumbnails are the category's own.
    const char* patterns[] = {"Makeup2_panel1__imag1.png", "Makeup2_panel2__imag1.png", "Makeup2_panel3__imag1.png",
                              "Thumb_Eye_Line_ (1).png",   "Makeup2_panel5__imag1.png", "Makeup2_panel10__imag1.png",
                              "Makeup2_panel6__imag1.png", "Makeup2_panel7__imag1.png", "Makeup2_panel8__imag1.png",
                              "Makeup2_panel9__imag1.png"};
    // The array follows the category numbers, shifted by one: category 4 reads patterns[3], the
    // eye line thumbnail. A new or renumbered category needs its picture in the matching place.
    EXPECT_EQ(makeup->column().item(1)->textureName(), patterns[ic.category - 1]);
}

// Eleven rows for ten categories, because icons 13 and 14 both open the blush.
const IconCase kIconCases[] = {
    {1, 1, Make_up::kHairstyle},  {1, 3, Make_up::kEyeLens},    {2, 5, Make_up::kEyebrows},
    {2, 7, Make_up::kEyeliner},   {3, 9, Make_up::kEyeShadow},  {3, 11, Make_up::kMascara},
    {4, 13, Make_up::kBlush},     {4, 14, Make_up::kBlush},     {4, 12, Make_up::kLipstick},
    {5, 17, Make_up::kEarrings},  {5, 18, Make_up::kHairFlowers},
};
INSTANTIATE_TEST_SUITE_P(Makeup, IconTest, ::testing::ValuesIn(kIconCases));

// A tap on the girl above the panel, on every strip page, opens nothing: only what the tiles draw takes
// their taps (here: wherever no icon of the page draws within a few points).
TEST_F(Categories, TapsOnTheGirlAboveThePanelOpenNothing) {
    enterSettled();
    const float panelTop = makeup->bottomPanel()->boundingBox().maxY();
    for (int page = 1; page <= 5; ++page) {
        SCOPED_TRACE(page);
        toPage(page);
        int tried = 0;
        for (float y = panelTop + 4; y < 520; y += 12)
            for (float x = 120; x < 640; x += 16) {
                const Vec2 p{x, y};
                bool onATile = false;
                for (int k = 1; k <= Make_up::kIcons; ++k) {
                    const engine::Sprite* icon = makeup->icon(k);
                    onATile = onATile || (icon->worldBoundingBox().containsPoint(p) &&
                                          icon->drawsNear(icon->convertToNodeSpace(p), 4));
                }
                if (onATile) continue;
                tap(p);
                ++tried;
                for (int c = 1; c <= Make_up::kCategories; ++c)
                    ASSERT_FALSE(makeup->isCategoryOpen(c)) << "category " << c << " from (" << x << ", " << y << ")";
            }
        EXPECT_GT(tried, 100);
    }
}

TEST_F(Categories, AnIconOfAnotherPageOpensNothing) {
    enterSettled();
    // Page 1 in view: the places of page 3's icons open nothing of page 3.
    tap(iconCentre(11));
    // Stricter than page 3 alone: the place of icon 11 must not hit an icon of page 1 either, so
    // no category at all may be open.
    for (int c = 1; c <= Make_up::kCategories; ++c) EXPECT_FALSE(makeup->isCategoryOpen(c)) << c;
}

TEST_F(Categories, TheOpenCategoryIsNotOpenedAgainButAnyOtherIs) {
    enterSettled();
    tap(iconCentre(1));
    advance(1.2);
    // Kept to tell whether the second tap rebuilds the thumbnails: a rebuilt set would bring
    // another menu object, while an ignored tap leaves this one in place.
    MenuTouchDown* first = makeup->column().menu(1);
    engine::Trace::instance().clear();
    tap(iconCentre(1));
    advance(1.2);
    EXPECT_EQ(played("button tap.mp3"), 0);
    EXPECT_EQ(makeup->column().menu(1), first);
    // The eye lens icon is still tested, and opening it makes the hairstyle openable again.
    tap(iconCentre(3));
    EXPECT_TRUE(makeup->isCategoryOpen(Make_up::kEyeLens));
    // Opening one category closes the one before it, and this is what lets the hairstyle icon
    // react again further down.
    EXPECT_FALSE(makeup->isCategoryOpen(Make_up::kHairstyle));
    advance(1.2);
    engine::Trace::instance().clear();
    tap(iconCentre(1));
    EXPECT_TRUE(makeup->isCategoryOpen(Make_up::kHairstyle));
    EXPECT_EQ(played("button tap.mp3"), 1);
}

// open_close goes to 2 when a category opens and back to 1 when its re-arm runs out. The waits lie
// on both sides of each delay: 0.3 and 0.6 s around the hairstyle's half second, 0.9 and 1.1 s
// around the eye lens's full second.
TEST_F(Categories, TheThumbnailPanelSlidesInOnceAndTheReArmWaits) {
    enterSettled();
    tap(iconCentre(1));
    EXPECT_EQ(game::open_close, 2);
    advance(0.3);
    // The panel has already arrived after 0.3 s, before the re-arm has run out.
    EXPECT_EQ(makeup->thumbPanelSprite()->position(), Vec2(699, 642));
    advance(0.3);  // the hairstyle's re-arm: 0.5 s
    EXPECT_EQ(game::open_close, 1);
    tap(iconCentre(3));
    EXPECT_EQ(game::open_close, 2);
    advance(0.9);
    EXPECT_EQ(game::open_close, 2);  // the others': 1 s
    advance(0.2);
    EXPECT_EQ(game::open_close, 1);
}

// ---- request lines --------------------------------------------------------------------------------

TEST_F(Categories, ARequestLinePlaysOncePerRunAndTheNextCategoryStopsIt) {
    enterSettled();
    tap(iconCentre(1));
    ASSERT_EQ(played("can i do a nice hair style for me.mp3"), 1);
    // The id is taken while the line is current, since it is the only way to recognise this line
    // among the stop events after the next category opens.
    const unsigned hairLine = makeup->voiceId(Make_up::kHairstyle);
    EXPECT_NE(hairLine, 0u);
    // The flag goes false once the line has played. It is a global, so it can hold the line back
    // on a later visit as well, which the second half of the test relies on.
    EXPECT_FALSE(game::Hair_sound);
    advance(1.2);
    tap(iconCentre(3));  // the eye lens stops the hairstyle's line
    EXPECT_EQ(played("i need to have a different eye color lence.mp3"), 1);
    bool stopped = false;
    // Opening a category may stop more than one effect, so the events are searched for the
    // hairstyle's id rather than counted. The field is tested before it is read, and the id is
    // compared as a double because the trace hands out numbers that way.
    for (const auto& e : events("effect_stop"))
        if (e.field("id") && e.field("id")->asNumber() == static_cast<double>(hairLine)) stopped = true;
    EXPECT_TRUE(stopped);

    // Leaving and coming back: the hairstyle opens with the tap sound alone.
    backKey();
    frames(2);
    enterSettled();
    tap(iconCentre(1));
    // The line was counted once in the first visit and nothing here clears the trace explicitly,
    // so these two counts depend on leaving and re-entering through the helpers starting from an
    // empty trace.
    EXPECT_EQ(played("can i do a nice hair style for me.mp3"), 0);
    EXPECT_EQ(played("button tap.mp3"), 1);
}

TEST_F(Categories, EarringsAndFlowersStopNoLine) {
    enterSettled();
    toPage(2);
    tap(iconCentre(5));  // eyebrows: a line that is still playing
    advance(1.2);
    toPage(5);
    // Cleared after the paging, so that a stop caused by opening the eyebrows or turning pages is
    // not blamed on the earrings.
    engine::Trace::instance().clear();
    tap(iconCentre(17));
    EXPECT_TRUE(events("effect_stop").empty());
}

// ---- item taps ------------------------------------------------------------------------------------

struct ItemCase {
    int category;
    // Thumbnail number from 1 to 10. Those above 5 are on the column's second page and need the
    // arrow first.
    int t;
    const char* picture;  // on the layer that shows it; null: hidden
    int layer;            // which layer shows it
    const char* drag;     // the drag sound, or null
    bool sparkle;
    // Height of the burst, whose x is 400 in each case. It is read only when sparkle is true, so
    // the rows without a sparkle just carry 0.
    float sparkleY;
};

class ItemTap : public MakeupTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(ItemTap, ChangesItsLayer) {
    const ItemCase& ic = GetParam();
    enterSettled();
    openCategory(ic.category);
    // The column shows five thumbnails at a time. For t = 7 the arrow is tapped and its slide
    // given half a second, as thumbnail 7 is out of reach until then.
    if (ic.t > 5) {
        tap(makeup->column().nextArrowMenu()->position());
        advance(0.5);
    }
    engine::Trace::instance().clear();
    // With the flag down the tap brings no compliment, which would otherwise add a sound to the
    // total counted below.
    game::sound_overlap_var = false;  // the compliment has its own test
    tapThumbnail(ic.t);
    engine::Sprite* layer = makeup->layer(ic.category, ic.layer);
    if (ic.picture) {
        EXPECT_TRUE(layer->isVisible());
        EXPECT_EQ(picture(layer), ic.picture);
    } else {
        EXPECT_FALSE(layer->isVisible());
    }
    EXPECT_EQ(played("button tap.mp3"), 1);
    if (ic.drag) {
        EXPECT_EQ(played(ic.drag), 1);
    }
    // The total catches a sound nobody asked for: two effects with a drag sound, the button tap
    // alone without one.
    EXPECT_EQ(static_cast<int>(effectsPlayed().size()), ic.drag ? 2 : 1);
    // Set to the category even by the taps that bring no sparkle.
    EXPECT_EQ(game::partical, ic.category);
    EXPECT_EQ(sparkles(makeup), ic.sparkle ? 1 : 0);
    if (ic.sparkle) {
        // Fatal, because the following lines read the burst through this pointer.
        ASSERT_NE(makeup->lastBurst(), nullptr);
        EXPECT_EQ(makeup->lastBurst()->position(), Vec2(400, ic.sparkleY));
        EXPECT_EQ(makeup->lastBurst()->zOrder(), 20);
        EXPECT_EQ(makeup->lastBurst()->plistFile(), "hairparticle.plist");
    }
    // The tap itself must not raise the flag again; that is left to the re-arm.
    EXPECT_FALSE(game::sound_overlap_var);
}

// Thumbnail 10 is the odd one out. For the hairstyle it is one more style; the eye lens, eyebrows,
// mascara and lipstick go back to a plain picture; the others hide their layer. Only the
// hairstyle, earrings and flowers still sparkle on it, and some categories drop their drag sound.
// Rows with layer 1 cover the items drawn on the second layer.
const ItemCase kItems[] = {
    {Make_up::kHairstyle, 3, "charectr2_makeup1_hair3.png", 0, "eye brush drag.mp3", true, 900},
    {Make_up::kHairstyle, 4, "charectr2_makeup1_hair4.png", 1, "eye brush drag.mp3", true, 900},
    {Make_up::kHairstyle, 10, "charectr2_makeup1_hair10.png", 0, "eye brush drag.mp3", true, 900},
    {Make_up::kEyeLens, 2, "makeupview_singleye2.png", 1, "lens touch sparkle.mp3", true, 650},
    {Make_up::kEyeLens, 10, "makeupview_singleye1.png", 0, nullptr, false, 0},
    {Make_up::kEyebrows, 5, "charectr2_makeup3_eyebrow5.png", 0, "eye borw drag.mp3", true, 700},
    {Make_up::kEyebrows, 10, "spa_view_Eye-Brow.png", 0, "eye borw drag.mp3", false, 0},
    {Make_up::kEyeliner, 4, "charectr2_makeup4_eyebrow4.png", 0, "kajal drag.mp3", true, 650},
    {Make_up::kEyeliner, 10, nullptr, 0, "kajal drag.mp3", false, 0},
    {Make_up::kEyeShadow, 6, "charectr2_makeup5_eyebrow6.png", 0, "maskara brush drag.mp3", true, 650},
    {Make_up::kEyeShadow, 10, nullptr, 0, nullptr, false, 0},
    {Make_up::kMascara, 1, "charectr2_makeup6_eyelenc1.png", 0, "lens touch sparkle.mp3", true, 650},
    {Make_up::kMascara, 10, "charectr2_makeup6_eyelenc9.png", 0, nullptr, false, 0},
    {Make_up::kBlush, 3, "charectr2_makeup5_chaepmakeup3.png", 0, "facepack drag.mp3", true, 500},
    {Make_up::kBlush, 10, nullptr, 0, nullptr, false, 0},
    {Make_up::kLipstick, 7, "charectr2_makeup1_lip7.png", 0, "lipstick drag.mp3", true, 470},
    {Make_up::kLipstick, 10, "spa_view_Lips.png", 0, "lipstick drag.mp3", false, 0},
    {Make_up::kEarrings, 2, "charectr2_makeup8_eyerings2.png", 0, nullptr, true, 650},
    {Make_up::kEarrings, 6, "charectr2_makeup8_eyerings6.png", 1, nullptr, true, 650},
    {Make_up::kEarrings, 10, nullptr, 0, nullptr, true, 650},
    {Make_up::kHairFlowers, 8, "charectr2_makeup9_hairbow8.png", 0, nullptr, true, 950},
    {Make_up::kHairFlowers, 10, nullptr, 0, nullptr, true, 950},
};
INSTANTIATE_TEST_SUITE_P(Makeup, ItemTap, ::testing::ValuesIn(kItems));

// Each category's sparkle plays out round the feature it changed without crossing her eyes: the result
// appears just as it bursts.
TEST_F(Categories, TheSparkleOfEveryCategoryStaysClearOfHerEyes) {
    for (int c = 1; c <= Make_up::kCategories; ++c) {
        SCOPED_TRACE("category " + std::to_string(c));
        enterSettled();
        openCategory(c);
        tapThumbnail(2);
        ASSERT_NE(makeup->lastBurst(), nullptr);
        const engine::Rect eyes[] = {makeup->leftEye()->worldBoundingBox(), makeup->rightEye()->worldBoundingBox()};
        std::vector<engine::Quad> quads;
        int seen = 0;
        for (int frame = 0; frame < 120; ++frame) {
            advance(1.0 / 60);
            const engine::ParticleSystem* burst = makeup->lastBurst();  // cleared once it has played out
            if (!burst) break;
            burst->buildQuads(burst->nodeToWorldTransform(), quads);
            for (const engine::Quad& q : quads) {
                float x0 = q.v[0].x, x1 = x0, y0 = q.v[0].y, y1 = y0;
                for (const auto& v : q.v)
                    x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
                const engine::Rect box{x0, y0, x1 - x0, y1 - y0};
                for (const engine::Rect& eye : eyes) ASSERT_FALSE(box.intersectsRect(eye)) << "frame " << frame;
                ++seen;
            }
        }
        EXPECT_GT(seen, 100);
    }
}

TEST_F(Categories, ItemTapsStoreTheirNumber) {
    enterSettled();
    struct Store {
        int category;
        // Points at the global the category writes, so the loop reads the value after the tap and
        // not a copy made when the table was built.
        int32_t* variable;
    };
    const Store stores[] = {{Make_up::kHairstyle, &game::Hair_var}, {Make_up::kEyeLens, &game::EyeLense_var},
                            {Make_up::kEyebrows, &game::EyeBrow_var}, {Make_up::kEyeliner, &game::EyeLiner_var},
                            {Make_up::kEyeShadow, &game::EyeLash_var}, {Make_up::kMascara, &game::EyeGloss_var},
                            {Make_up::kBlush, &game::blush_var},       {Make_up::kLipstick, &game::LipStick_var},
                            {Make_up::kEarrings, &game::EarRing_var},  {Make_up::kHairFlowers, &game::Hair_bow_global}};
    for (const Store& s : stores) {
        openCategory(s.category);
        // Thumbnail 4 is on the first page, so no category in the loop needs paging.
        tapThumbnail(4);
        EXPECT_EQ(*s.variable, 4) << s.category;
        EXPECT_TRUE(makeup->isCategoryOpen(s.category));
    }
}

TEST_F(Categories, HairstylesFourAndFiveUseTheSecondLayerAndOthersTheFirst) {
    enterSettled();
    openCategory(Make_up::kHairstyle);
    tapThumbnail(5);
    EXPECT_FALSE(makeup->layer(Make_up::kHairstyle, 0)->isVisible());
    EXPECT_TRUE(makeup->layer(Make_up::kHairstyle, 1)->isVisible());
    EXPECT_EQ(makeup->layer(Make_up::kHairstyle, 1)->position(), Vec2(382, 425));
    // Going back to a first-layer style must also hide the second layer, or two hairstyles would
    // be drawn over each other.
    tapThumbnail(2);
    EXPECT_TRUE(makeup->layer(Make_up::kHairstyle, 0)->isVisible());
    EXPECT_FALSE(makeup->layer(Make_up::kHairstyle, 1)->isVisible());
    EXPECT_EQ(picture(makeup->layer(Make_up::kHairstyle, 0)), "charectr2_makeup1_hair2.png");
}

TEST_F(Categories, EarringsComeForwardAndSixUsesTheSecondLayer) {
    enterSettled();
    openCategory(Make_up::kEarrings);
    tap(makeup->column().nextArrowMenu()->position());
    advance(0.5);
    tapThumbnail(6);
    // Both layers are raised, including the one that stays hidden for this item.
    EXPECT_EQ(makeup->layer(Make_up::kEarrings, 0)->zOrder(), 15);
    EXPECT_EQ(makeup->layer(Make_up::kEarrings, 1)->zOrder(), 15);
    EXPECT_FALSE(makeup->layer(Make_up::kEarrings, 0)->isVisible());
    EXPECT_EQ(makeup->layer(Make_up::kEarrings, 1)->position(), Vec2(395, 456));
    // Thumbnail 3 is on the first page, so the column has to be turned back before it can be
    // tapped.
    tap(makeup->column().prevArrowMenu()->position());
    advance(0.5);
    tapThumbnail(3);
    EXPECT_TRUE(makeup->layer(Make_up::kEarrings, 0)->isVisible());
    EXPECT_FALSE(makeup->layer(Make_up::kEarrings, 1)->isVisible());
    // None hides both and still sparkles over the ears.
    tap(makeup->column().nextArrowMenu()->position());
    advance(0.5);
    tapThumbnail(10);
    EXPECT_FALSE(makeup->layer(Make_up::kEarrings, 0)->isVisible());
    EXPECT_FALSE(makeup->layer(Make_up::kEarrings, 1)->isVisible());
    EXPECT_EQ(makeup->lastBurst()->position(), Vec2(400, 650));
}

TEST_F(Categories, EyeShadowShrinksALittleAndComesForward) {
    enterSettled();
    openCategory(Make_up::kEyeShadow);
    tapThumbnail(2);
    EXPECT_FLOAT_EQ(makeup->layer(Make_up::kEyeShadow)->scale(), 0.95f);
    EXPECT_EQ(makeup->layer(Make_up::kEyeShadow)->zOrder(), 3);
}

TEST_F(Categories, SomeItemTapsLetThePanelSlideAgain) {
    enterSettled();
    for (int c : {Make_up::kEyebrows, Make_up::kEyeliner, Make_up::kHairstyle, Make_up::kBlush}) {
        openCategory(c);
        // Forced to 2 so that a 1 afterwards comes from the item tap, whatever the re-arm did
        // while the category was opening.
        game::open_close = 2;
        tapThumbnail(1);
        // The blush is the counterexample: its item tap leaves the flag at 2, while the other
        // three set it to 1.
        EXPECT_EQ(game::open_close, c == Make_up::kBlush ? 2 : 1) << c;
    }
}

// ---- the compliment -------------------------------------------------------------------------------

TEST_F(Categories, TwoTapsWithinASecondBringOneCompliment) {
    enterSettled();
    openCategory(Make_up::kLipstick);
    engine::Trace::instance().clear();
    tapThumbnail(1);
    EXPECT_EQ(compliments(), 1);
    advance(0.5);
    tapThumbnail(2);
    EXPECT_EQ(compliments(), 1);
    // The sparkle is not held back with the compliment: both taps bring one.
    EXPECT_EQ(sparkles(makeup), 2);
    // The re-arm from the first tap was not restarted by the second.
    advance(0.45);
    // Just under a second of waiting has passed since the first tap, and the compliment is due
    // again. Had the second tap restarted the delay, it would run until about 1.5 s and this tap
    // would stay silent.
    tapThumbnail(3);
    EXPECT_EQ(compliments(), 2);
}

TEST_F(Categories, TheHairstyleReArmsTheComplimentAfterOneAndAHalfSeconds) {
    enterSettled();
    openCategory(Make_up::kHairstyle);
    engine::Trace::instance().clear();
    tapThumbnail(1);
    // Longer than the one second of the other categories but shorter than the hairstyle's 1.5 s,
    // so the second tap is silent only if the longer delay applies.
    advance(1.2);
    tapThumbnail(2);
    EXPECT_EQ(compliments(), 1);
    advance(1.6);
    tapThumbnail(3);
    EXPECT_EQ(compliments(), 2);
}

TEST_F(Categories, NoComplimentWithSoundOff) {
    enterSettled();
    openCategory(Make_up::kBlush);
    game::music = 0;
    engine::Trace::instance().clear();
    tapThumbnail(1);
    EXPECT_EQ(compliments(), 0);
    // Turning the sound off takes away the compliment but not the sparkle.
    EXPECT_EQ(sparkles(makeup), 1);
}

TEST_F(Categories, LeavingRightAfterATapDoesNotSilenceTheNextVisit) {
    enterSettled();
    openCategory(Make_up::kBlush);
    tapThumbnail(1);
    // Leaves before the re-arm can run. Both flags are globals and outlive the scene, so a
    // held-back state would reach the next visit if nothing reset it.
    backKey();
    frames(2);
    enterSettled();
    EXPECT_TRUE(game::sound_overlap_var);
    EXPECT_EQ(game::open_close, 1);
    openCategory(Make_up::kBlush);
    // The panel slides in on the second visit too, which a leftover 2 in open_close would have
    // prevented.
    EXPECT_EQ(makeup->thumbPanelSprite()->position(), Vec2(699, 642));
    engine::Trace::instance().clear();
    tapThumbnail(2);
    EXPECT_EQ(compliments(), 1);
}

// ---- the column and its paging --------------------------------------------------------------------

TEST_F(Categories, TheFirstFiveDropIntoTheColumn) {
    enterSettled();
    tap(iconCentre(1));
    advance(0.15);  // the panel handler has built the set
    ASSERT_TRUE(makeup->column().isOpen());
    // The set is built whole: all ten items have their tag, scale and order from the start,
    // although only five are shown.
    for (int j = 1; j <= 10; ++j) {
        EXPECT_EQ(makeup->column().item(j)->tag(), j);
        EXPECT_FLOAT_EQ(makeup->column().item(j)->scale(), 0.85f);
        EXPECT_EQ(makeup->column().menu(j)->zOrder(), 100);
    }
    advance(1.0);
    for (int j = 1; j <= 5; ++j)
        EXPECT_EQ(makeup->column().menu(j)->position(), Vec2(710, 380 + 120 * (j - 1))) << j;
    // The second page waits far outside the screen until the arrow brings it in.
    for (int j = 6; j <= 10; ++j) EXPECT_GT(makeup->column().menu(j)->positionY(), 30000) << j;
}

TEST_F(Categories, PagingShowsOneArrowAtATime) {
    enterSettled();
    openCategory(Make_up::kEyeLens);
    ThumbnailColumn& col = makeup->column();
    // The arrows sit at the two ends of the column, whose thumbnails span y 380 to 860. The one
    // that has nothing to turn to is moved to kParked instead.
    EXPECT_EQ(col.nextArrowMenu()->position(), Vec2(700, 290));
    EXPECT_EQ(col.prevArrowMenu()->position(), Make_up::kParked);
    EXPECT_EQ(col.nextArrow()->rotation(), 90);
    engine::Trace::instance().clear();
    tap(col.nextArrowMenu()->position());
    EXPECT_EQ(played("button tap.mp3"), 1);
    // The page number and the arrows change at once with the tap; only the thumbnails need the
    // half second that follows.
    EXPECT_EQ(makeup->currentThumbPage(), 2);
    EXPECT_EQ(col.nextArrowMenu()->position(), Make_up::kParked);
    EXPECT_EQ(col.prevArrowMenu()->position(), Vec2(700, 990));
    advance(0.5);
    // Places repeat per page: thumbnail 7 takes 380 + 120 * 1 = 500, the same as thumbnail 2 on
    // the first page.
    for (int j = 6; j <= 10; ++j) EXPECT_EQ(col.menu(j)->position(), Vec2(710, 380 + 120 * (j - 6))) << j;
    for (int j = 1; j <= 5; ++j) EXPECT_GT(col.menu(j)->positionY(), 30000) << j;
    tap(col.prevArrowMenu()->position());
    EXPECT_EQ(makeup->currentThumbPage(), 1);
    EXPECT_EQ(col.nextArrowMenu()->position(), Vec2(700, 290));
    EXPECT_EQ(col.prevArrowMenu()->position(), Make_up::kParked);
    advance(0.5);
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(col.menu(j)->position(), Vec2(710, 380 + 120 * (j - 1))) << j;
    // A new category starts on its first page again.
    tap(col.nextArrowMenu()->position());
    // This turns the icon strip, which pages independently of the thumbnails; the column is still
    // on its second page when the eyebrows open.
    toPage(2);
    tap(iconCentre(5));
    advance(1.2);
    EXPECT_EQ(makeup->currentThumbPage(), 1);
    EXPECT_EQ(col.nextArrowMenu()->position(), Vec2(700, 290));
    EXPECT_EQ(col.prevArrowMenu()->position(), Make_up::kParked);
}

TEST_F(Categories, AVerticalDragOverTheThumbnailsFiresNoItem) {
    enterSettled();
    openCategory(Make_up::kLipstick);
    const Vec2 p = centre(makeup->column().item(2));
    down(p);
    move(p + Vec2{0, 30});
    up(p + Vec2{0, 40});
    // The variable is still 0 when no item has been tapped; a drag taken for a tap would have
    // stored 2.
    EXPECT_EQ(game::LipStick_var, 0);
}

// A child who opens categories for ten minutes: the slid-out sets go, the scene keeps its size.
TEST_F(Categories, OpeningManyCategoriesKeepsTheSceneBounded) {
    enterSettled();
    openCategory(Make_up::kHairstyle);
    tapThumbnail(1);
    // The baseline is measured with one category open and its burst and re-arms finished, so
    // whatever legitimately stays in the scene is already included.
    advance(4);
    const size_t settled = nodeCount(engine::Director::instance().runningScene());
    // Counts live nodes whether or not they hang in the scene, so a set that was removed but never
    // freed shows up here and not in the tree count.
    const size_t receivers = engine::Node::liveCount();
    for (int round = 0; round < 30; ++round) {
        // Starts with the eye lens because the hairstyle is open and would ignore its icon, then
        // alternates so that each round really opens a category. Round 29 is odd and ends on the
        // hairstyle, the same state as the baseline.
        tap(iconCentre(round % 2 ? 1 : 3));
        advance(1.2);
        tapThumbnail(1 + round % 5);
    }
    advance(4);
    EXPECT_EQ(nodeCount(engine::Director::instance().runningScene()), settled);
    EXPECT_EQ(engine::Node::liveCount(), receivers);
    // The pointer is back to null once the burst has ended, so it does not dangle.
    EXPECT_EQ(makeup->lastBurst(), nullptr);
}

TEST_F(Categories, ASlidOutSetGoesOnlyOnceItsSlideHasEnded) {
    enterSettled();
    openCategory(Make_up::kHairstyle);
    MenuTouchDown* old = makeup->column().menu(1);
    const size_t before = nodeCount(makeup);
    tap(iconCentre(3));
    advance(0.12);  // the new set is built; the old one is still on its way out
    EXPECT_GT(nodeCount(makeup), before);
    // The old set is still alive here, so a different address proves a new menu; it cannot be the
    // old memory used again.
    EXPECT_NE(makeup->column().menu(1), old);
    // The old menu may be read only while its slide lasts. After the next wait it is gone, and the
    // test goes by the node count alone.
    EXPECT_EQ(old->parent(), makeup);
    advance(0.3);
    // Both sets have the same number of nodes, so the count returns exactly to its earlier value
    // once the old one has left.
    EXPECT_EQ(nodeCount(makeup), before);
}

// A category's tap has its thumbnails and its items' pictures in the cache, decoding, before any of them is
// shown: neither the thumbnails dropping in nor an item's tap (a hairstyle is 800 x 1208) waits for one. The
// category it closes keeps only what the character wears.
TEST_F(Categories, ACategorysPicturesAreDecodedFromItsTapOn) {
    engine::TextureCache::instance().removeUnused();
    enterSettled();
    for (int c = 1; c <= Make_up::kCategories; ++c) {
        SCOPED_TRACE(c);
        toPage(c == Make_up::kLipstick ? 4 : (Make_up::iconOf(c) - 1) / 4 + 1);
        tap(iconCentre(Make_up::iconOf(c)));
        ASSERT_TRUE(makeup->isCategoryOpen(c));
        for (const std::string& f : Make_up::categoryPictures(c, 1))
            EXPECT_NE(engine::TextureCache::instance().find(f), nullptr) << f;
        if (c == Make_up::kEyeLens)  // the hairstyles not worn went with the category the tap closed
            EXPECT_EQ(engine::TextureCache::instance().find("charectr2_makeup1_hair8.png"), nullptr);
        const size_t atTap = engine::Texture::decodeCount();
        advance(1.2);
        tapThumbnail(3);
        frames(1);
        EXPECT_EQ(engine::Texture::decodeCount(), atTap) << "nothing decoded after the category's tap";
        // The next page's items are decoded from the arrow's tap on.
        tap(centre(makeup->column().nextArrow()));
        for (const std::string& f : Make_up::categoryPictures(c, 2))
            EXPECT_NE(engine::TextureCache::instance().find(f), nullptr) << f;
        const size_t atArrow = engine::Texture::decodeCount();
        advance(0.6);
        tapThumbnail(7);
        frames(1);
        EXPECT_EQ(engine::Texture::decodeCount(), atArrow) << "nothing decoded after the arrow's tap";
        advance(2);
    }
}

// A page turn keeps the pictures of one page of items: the other page's go, but for what the character
// wears, and come back decoding from the arrow's tap on, so a tap after the way back waits for none.
TEST_F(Categories, APageTurnLetsGoOfTheOtherPagesItemsButWhatIsWorn) {
    auto& cache = engine::TextureCache::instance();
    cache.removeUnused();
    enterSettled();
    for (int c = 1; c <= Make_up::kCategories; ++c) {
        SCOPED_TRACE(c);
        toPage(c == Make_up::kLipstick ? 4 : (Make_up::iconOf(c) - 1) / 4 + 1);
        tap(iconCentre(Make_up::iconOf(c)));
        advance(1.2);
        tapThumbnail(3);
        frames(1);
        // Those nothing shows, and the next page does not ask for (an item may be the natural look).
        const std::vector<std::string> next = Make_up::categoryPictures(c, 2);
        std::vector<std::string> unused;
        for (const std::string& f : Make_up::pageItemPictures(c, 1)) {
            const engine::Texture* t = cache.find(f);
            ASSERT_NE(t, nullptr) << f;
            if (t->users() == 0 && std::find(next.begin(), next.end(), f) == next.end()) unused.push_back(f);
        }
        EXPECT_FALSE(unused.empty());
        tap(centre(makeup->column().nextArrow()));
        for (const std::string& f : Make_up::pageItemPictures(c, 1)) {
            const bool letGo = std::find(unused.begin(), unused.end(), f) != unused.end();
            EXPECT_EQ(cache.find(f) == nullptr, letGo) << f;
        }
        advance(0.6);
        tapThumbnail(7);
        frames(1);
        tap(centre(makeup->column().prevArrow()));
        for (const std::string& f : Make_up::pageItemPictures(c, 1)) EXPECT_NE(cache.find(f), nullptr) << f;
        const size_t atArrow = engine::Texture::decodeCount();
        advance(0.6);
        tapThumbnail(2);
        frames(1);
        EXPECT_EQ(engine::Texture::decodeCount(), atArrow) << "nothing decoded after the arrow's tap";
        advance(2);
    }
}

}  // namespace
