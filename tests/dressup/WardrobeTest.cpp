// The eight wardrobe categories: opening, request lines, thumbnails and paging, every item's change of the
// girl, the sparkles and compliments, and the choices shared with the makeup studio and cleared by the title.
#include "DressUpFixture.h"
#include "common/CaseName.h"
#include "ActivityScenes.h"
#include "GameState.h"
#include "Main_Theam.h"
#include "input/ScrollView.h"
#include "render/Texture.h"
#include "render/TextureCache.h"

using namespace dressup_test;
using engine::Vec2;

namespace {

using Wardrobe = DressUpTest;

// Indexed by category minus one, so the order must follow the category numbers: flowers first,
// shoes eighth. The spellings are compared as text with the file names played.
const char* const kRequests[] = {
    "i wish to put some fresh flowers.mp3", "i wish to have a sparkling braslete.mp3", "i need a beautiful dress.mp3",
    "can i have a pair of earrings.mp3",    "i wish to have gleres please.mp3",        "i wish to have a neckless.mp3",
    "select a great hand bag.mp3",          "can i have matching shoes please.mp3"};
// Patterns in the same order as the request lines; thumbnailFile puts the item number in place of
// %d. The fourth one starts with makeu4, unlike its neighbours, and has to stay so to match.
const char* const kThumbs[] = {"makeup1_img%d.png", "makeup2_img%d.png", "makeup3_img%d.png", "makeu4_img%d.png",
                               "makeup5_img%d.png", "makeup6_img%d.png", "makeup7_img%d.png", "makeup8_img%d.png"};

// Walks through all eight categories in one scene, so each opening after the first also has to
// replace the thumbnails of the category before it.
TEST_F(Wardrobe, EachCategoryBringsTheColumnAndItsTenThumbnails) {
    openSettled();
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        tapCategory(k);
        EXPECT_EQ(game::isselect, k);
        // Exactly one category is open at a time: opening category k must also close the one
        // opened in the previous round.
        for (int c = 1; c <= 8; ++c) EXPECT_EQ(scene->isOpen(c), c == k ? 1 : 0);
        advance(1.0);
        EXPECT_EQ(part(HelloWorldScene::kThumbPanel)->position(), Vec2(695, 464));
        for (int j = 1; j <= 10; ++j) {
            engine::MenuItemImage* item = scene->thumbnails().item(j);
            EXPECT_EQ(item->textureName(), ThumbnailColumn::thumbnailFile(kThumbs[k - 1], j));
            EXPECT_EQ(item->tag(), j);
            EXPECT_FLOAT_EQ(item->scale(), 0.9f);
            // The first page fills five places 120 apart, from y 210 for item 1 to 210 + 120 * 4 =
            // 690 for item 5. Items 6 to 10 wait above the top of the 1024-high view.
            if (j <= 5) EXPECT_EQ(scene->thumbnails().menu(j)->position(), Vec2(710, 210 + 120 * (j - 1)));
            else EXPECT_GT(scene->thumbnails().menu(j)->positionY(), 1024);
        }
        EXPECT_EQ(scene->thumbnails().nextArrowMenu()->position(), Vec2(570, 150));
        // On page 1 there is nothing to go back to, so the previous arrow stays at the parking
        // place.
        EXPECT_EQ(scene->thumbnails().prevArrowMenu()->position(), HelloWorldScene::kParked);
        advance(2.0);  // the request line re-armed
    }
}

TEST_F(Wardrobe, PagingShowsTheOtherFiveAndSwapsTheArrows) {
    openSettled();
    openCategory(HelloWorldScene::kShoeSet);
    tap(centre(scene->thumbnails().nextArrow()));
    advance(0.5);
    EXPECT_EQ(scene->page(), 2);
    // Page 2 uses the same five places, hence j - 6: item 6 stands at y 210 and item 10 at 690.
    for (int j = 6; j <= 10; ++j) EXPECT_EQ(scene->thumbnails().menu(j)->position(), Vec2(710, 210 + 120 * (j - 6)));
    EXPECT_EQ(scene->thumbnails().nextArrowMenu()->position(), HelloWorldScene::kParked);
    EXPECT_EQ(scene->thumbnails().prevArrowMenu()->position(), Vec2(570, 710));
    tap(centre(scene->thumbnails().prevArrow()));
    advance(0.5);
    EXPECT_EQ(scene->page(), 1);
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(scene->thumbnails().menu(j)->position(), Vec2(710, 210 + 120 * (j - 1)));
    EXPECT_EQ(scene->thumbnails().nextArrowMenu()->position(), Vec2(570, 150));
}

struct RearmCase {
    const char* name;
    int first, second;  // the categories tapped
    float gap;          // seconds between the taps
    int secondLines;    // the second category's request lines
};

const RearmCase kRearms[] = {
    // Flowers re-arm after 2 s, glasses after 2.5 s.
    {"FlowersBeforeTwoSeconds", 1, 2, 1.9f, 0},
    {"FlowersAfterTwoSeconds", 1, 2, 2.05f, 1},
    {"GlassesBeforeTwoAndAHalfSeconds", 5, 6, 2.4f, 0},
    {"GlassesAfterTwoAndAHalfSeconds", 5, 6, 2.55f, 1},
    {"TheOpenCategorysButtonReplaysItsLine", 8, 8, 2.55f, 1},
};

class RequestLine : public DressUpTest, public ::testing::WithParamInterface<RearmCase> {};

TEST_P(RequestLine, IsReArmedAfterItsCategorysDelay) {
    const RearmCase& c = GetParam();
    openSettled();
    tapCategory(c.first);
    EXPECT_EQ(played(kRequests[c.first - 1]), 1);
    advance(c.gap);
    engine::Trace::instance().clear();
    tapCategory(c.second);
    EXPECT_EQ(played(kRequests[c.second - 1]), c.secondLines);
    EXPECT_EQ(game::isselect, c.second);
}

INSTANTIATE_TEST_SUITE_P(Wardrobe, RequestLine, ::testing::ValuesIn(kRearms), testing_support::ByLabel());

TEST_F(Wardrobe, TheOpenCategorysButtonKeepsItsThumbnails) {
    openSettled();
    openCategory(2);
    engine::MenuItemImage* first = scene->thumbnails().item(1);
    tapCategory(2);
    advance(0.5);
    // Compares the object itself, not its picture: a second tap on the open category must not
    // build its thumbnails anew.
    EXPECT_EQ(scene->thumbnails().item(1), first);
    EXPECT_EQ(played("button tap.mp3"), 1) << "only the first opening taps";
}

// The switch at 0 silences the sparkle sound but not the request line, and the item is still worn
// and stored.
TEST_F(Wardrobe, RequestLinesPlayWhateverTheSoundSwitchSays) {
    game::music = 0;
    openSettled();
    openCategory(3);
    EXPECT_EQ(played(kRequests[2]), 1);
    tapThumb(2);
    EXPECT_EQ(played("Partical.mp3"), 0);
    EXPECT_EQ(game::Dress_var, 2);
}

// ---- items -------------------------------------------------------------------------------------------

struct ItemCase {
    const char* name;
    // The category and the thumbnail to tap in it; a thumbnail above 5 makes tapThumb turn to the
    // second page first.
    int k, t;
    Part part;
    const char* image;  // null: hidden
    int32_t* var;
    bool sparkles;
};

// In these categories item 10 takes the item off, or for dress and shoes goes back to picture 1,
// and makes no sparkles. Purses are tested separately because they use two layers and their item
// 10 is a real purse.
const ItemCase kItems[] = {
    {"flowers 3", 1, 3, HelloWorldScene::kHairFlowers, "charecter_makeup_img3.png", &game::Hair_bow_global, true},
    {"flowers none", 1, 10, HelloWorldScene::kHairFlowers, nullptr, &game::Hair_bow_global, false},
    {"bracelet 5", 2, 5, HelloWorldScene::kBracelet, "charecter_makeup2_img5.png", &game::Breaclet_var, true},
    {"bracelet none", 2, 10, HelloWorldScene::kBracelet, nullptr, &game::Breaclet_var, false},
    {"dress 6", 3, 6, HelloWorldScene::kDress, "charecter_makeup3_img6.png", &game::Dress_var, true},
    {"dress 10", 3, 10, HelloWorldScene::kDress, "charecter_makeup3_img1.png", &game::Dress_var, false},
    {"earrings 2", 4, 2, HelloWorldScene::kEarrings, "charecter_makeup4_img2.png", &game::EarRing_var, true},
    {"earrings none", 4, 10, HelloWorldScene::kEarrings, nullptr, &game::EarRing_var, false},
    {"glasses 4", 5, 4, HelloWorldScene::kGlasses, "charecter_makeup5_img4.png", &game::Goagals_var, true},
    {"glasses none", 5, 10, HelloWorldScene::kGlasses, nullptr, &game::Goagals_var, false},
    {"necklace 7", 6, 7, HelloWorldScene::kNecklace, "charecter_makeupdressup6_img7.png", &game::Nackless_var, true},
    {"necklace none", 6, 10, HelloWorldScene::kNecklace, nullptr, &game::Nackless_var, false},
    {"shoes 9", 8, 9, HelloWorldScene::kShoes, "Shoes_ (9).png", &game::Sandel_var, true},
    {"shoes 10", 8, 10, HelloWorldScene::kShoes, "Shoes_ (1).png", &game::Sandel_var, false},
};

class Item : public DressUpTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(Item, DressesTheGirlAndIsStored) {
    const ItemCase& c = GetParam();
    openSettled();
    wear(c.k, c.t);
    expectShows(part(c.part), c.image);
    EXPECT_EQ(*c.var, c.t);
    EXPECT_EQ(scene->isOpen(c.k), 1);
    EXPECT_EQ(bursts().size(), c.sparkles ? 1u : 0u);
    EXPECT_FALSE(game::overlap_sound);
    advance(2.0);
    EXPECT_TRUE(game::overlap_sound) << "the compliment re-armed";
}

INSTANTIATE_TEST_SUITE_P(Wardrobe, Item, ::testing::ValuesIn(kItems), testing_support::ByLabel());

TEST_F(Wardrobe, ShoesReturnToZOrderZero) {
    openSettled();
    // The shoes already stand at 0 after setup, so they are moved away first; otherwise the check
    // would pass even if the tap never touched the z-order.
    scene->reorderChild(part(HelloWorldScene::kShoes), 7);
    wear(HelloWorldScene::kShoeSet, 10);
    EXPECT_EQ(part(HelloWorldScene::kShoes)->zOrder(), 0);
}

struct SparkleCase {
    const char* name;
    int k, t;  // the category and its item
    const char* plist;
    Vec2 at;
};

const SparkleCase kSparkles[] = {
    {"Flowers", 1, 1, "dressup_toolpartical.plist", {400, 920}},
    {"Bracelet", 2, 1, "dressup_toolpartical.plist", {480, 617}},
    {"Dress", 3, 1, "Dreassup_partical5.plist", {384, 700}},
    {"Earrings", 4, 1, "dressup_toolpartical.plist", {400, 850}},
    {"Glasses", 5, 1, "Dreassup_partical5.plist", {384, 700}},
    {"Necklace", 6, 1, "dressup_toolpartical.plist", {400, 800}},
    {"HandBag", 7, 10, "dressup_toolpartical.plist", {510, 617}},
    {"Shoes", 8, 1, "dressup_toolpartical.plist", {346, 160}},
};

class Sparkles : public DressUpTest, public ::testing::WithParamInterface<SparkleCase> {};

TEST_P(Sparkles, SitOverTheirSpot) {
    const SparkleCase& c = GetParam();
    openSettled();
    openCategory(c.k);
    tapThumb(c.t);
    const auto b = bursts();
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b.back()->plistFile(), c.plist);
    EXPECT_EQ(b.back()->position(), c.at);
    EXPECT_EQ(b.back()->zOrder(), 20);
}

INSTANTIATE_TEST_SUITE_P(Wardrobe, Sparkles, ::testing::ValuesIn(kSparkles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Wardrobe, SparklesGoOnceTheyAreOver) {
    openSettled();
    openCategory(HelloWorldScene::kDresses);
    // Taken after the category is open, so its thumbnails are part of the starting count and only
    // nodes left over from the taps could raise it.
    const size_t nodes = engine::Node::liveCount();
    for (int round = 0; round < 20; ++round) {
        // Runs through items 1 to 5 again and again, for example round 7 taps 1 + 7 % 5 = 3, so no
        // page is turned during the count.
        tapThumb(1 + round % 5);
        advance(0.3);
    }
    EXPECT_FALSE(bursts().empty());
    EXPECT_NE(scene->lastBurst(), nullptr);
    advance(3.0);
    EXPECT_TRUE(bursts().empty());
    // The scene keeps a pointer to the newest sparkle; it has to be null once that node is gone,
    // or it would point at freed memory.
    EXPECT_EQ(scene->lastBurst(), nullptr);
    EXPECT_LE(engine::Node::liveCount(), nodes);
}

TEST_F(Wardrobe, OneComplimentForTwoQuickTaps) {
    openSettled();
    openCategory(HelloWorldScene::kNecklaces);
    tapThumb(1);
    advance(0.5);
    tapThumb(2);
    EXPECT_EQ(played("Partical.mp3"), 1);
    // Which of the six compliments is spoken does not matter, so their counts are added up and the
    // sum must be one.
    int lines = 0;
    for (const char* line : {"that's wonderful.mp3", "thanks for all the help.mp3", "hey they are so cool.mp3",
                             "wow i love them.mp3", "wow that's gorgeos.mp3", "you have a great choice.mp3"})
        lines += played(line);
    EXPECT_EQ(lines, 1);
    // The re-arm of the first tap was not restarted by the second.
    advance(1.05);
    // This is 1.55 s after the first tap but only 1.05 s after the second, so the flag must
    // already be up by the first tap's timer.
    EXPECT_TRUE(game::overlap_sound);
}

// The request line and the compliment are re-armed by timers of the scene; leaving before they fire must
// not silence them on the next visit.
TEST_F(Wardrobe, LeavingRightAfterATapKeepsTheLinesForTheNextVisit) {
    openSettled();
    openCategory(HelloWorldScene::kFlowers);
    tapThumb(2);
    // Flowers need 2 s to arm the next request line and only about one has passed, and the
    // compliment has just been used, so both are still waiting when the scene is left.
    backKey();
    frames(2);
    ASSERT_EQ(runningClass(), "Level_screen");
    openSettled();
    tapCategory(HelloWorldScene::kDresses);
    // openSettled cleared the trace, so this counts the second visit alone. A flag left down by
    // the first visit would give 0.
    EXPECT_EQ(played(kRequests[HelloWorldScene::kDresses - 1]), 1);
    advance(1.0);
    tapThumb(4);
    EXPECT_EQ(played("Partical.mp3"), 1);
}

TEST_F(Wardrobe, EarringsTapAtTheEndOfTheirTap) {
    openSettled();
    openCategory(HelloWorldScene::kEarringSet);
    engine::Trace::instance().clear();
    tapThumb(3);
    const auto fx = effectsPlayed();
    // front() and back() need at least one element, so an empty list ends the test before they are
    // called.
    ASSERT_FALSE(fx.empty());
    EXPECT_EQ(fx.back(), "button tap.mp3");
    EXPECT_EQ(fx.front(), "Partical.mp3");
}

// Purses hang low or high, each at its own place but purse 5, which keeps the high purse's place.
TEST_F(Wardrobe, PursesTakeTheirLayerAndPlace) {
    struct Case {
        int t;
        bool low;
        Vec2 at;
    };
    // The order of the cases matters. Purse 5 has no place of its own, so after purse 10 it stands
    // at (529, 590) and after purse 3 at (533, 597); swapping rows would change what it should
    // inherit.
    const Case cases[] = {
        {2, true, {489, 558}},  {4, true, {499, 576}},   {6, true, {479, 553}},  {8, true, {478, 573}},
        {9, true, {481, 566}},  {1, false, {533, 597}},  {10, false, {529, 590}}, {5, false, {529, 590}},
        {3, false, {533, 597}}, {5, false, {533, 597}},  {7, false, {533, 597}},
    };
    openSettled();
    openCategory(HelloWorldScene::kHandBags);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        tapThumb(c.t);
        engine::Sprite* used = part(c.low ? HelloWorldScene::kPurseLow : HelloWorldScene::kPurseHigh);
        engine::Sprite* other = part(c.low ? HelloWorldScene::kPurseHigh : HelloWorldScene::kPurseLow);
        EXPECT_TRUE(used->isVisible());
        EXPECT_FALSE(other->isVisible());
        EXPECT_EQ(picture(used), "charecter_makeupprops_img" + std::to_string(c.t) + ".png");
        EXPECT_EQ(used->position(), c.at);
        EXPECT_EQ(game::Purse_var, c.t);
        // Only the presence of sparkles is checked, since the taps follow each other closely and
        // those of earlier purses may still be alive.
        EXPECT_FALSE(bursts().empty()) << "every purse sparkles, 10 too";
        advance(0.3);
    }
}

// ---- the column's clip ---------------------------------------------------------------------------------

// A button scrolled partly out of the column's view is cut away where it is not drawn; a tap there must
// not open it.
TEST_F(Wardrobe, ButtonsScrolledOutOfTheColumnTakeNoTapThere) {
    openSettled();
    engine::ScrollView* column = scene->column();
    column->setContentOffset({0, -100});  // button 1 now spans y 53..177, the view starts at 115
    const engine::Rect button = categoryButton(1)->worldBoundingBox();
    // Makes sure that the tap at y 108 is above the button's lower edge. It then hits the button's
    // box but lies under the view's start at 115, so only the clipping can refuse it.
    ASSERT_LT(button.minY(), 101);
    tap({button.midX(), 108});
    EXPECT_EQ(scene->isOpen(1), 0);
    EXPECT_EQ(game::isselect, 0);
    // The same button at y 130 is inside the view, which shows that the first tap was refused for
    // its place and not because the button was dead.
    tap({button.midX(), 130});
    EXPECT_EQ(scene->isOpen(1), 1);
}

// ---- shared with the makeup studio and cleared by the title -----------------------------------------------

TEST_F(Wardrobe, EarringsAndFlowersAreSharedWithTheMakeupStudio) {
    openSettled();
    wear(HelloWorldScene::kEarringSet, 4);
    advance(2.0);
    wear(HelloWorldScene::kFlowers, 7);
    EXPECT_EQ(game::EarRing_var, 4);
    EXPECT_EQ(game::Hair_bow_global, 7);

    engine::Director::instance().replaceScene(makeupScene());
    frames(2);
    ASSERT_EQ(runningClass(), "Make_up");
    engine::Node* studio = engine::Director::instance().runningScene();
    int earrings = 0, flowers = 0;
    // Searches the whole tree with a stack of its own, since the pictures may sit at any depth.
    // The studio has its own pictures for the same numbers: earrings 4 and flowers 7 must each be
    // shown exactly once.
    std::vector<engine::Node*> todo{studio};
    while (!todo.empty()) {
        engine::Node* n = todo.back();
        todo.pop_back();
        if (n->isVisible() && n->textureName() == "charectr2_makeup8_eyerings4.png") ++earrings;
        if (n->isVisible() && n->textureName() == "charectr2_makeup9_hairbow7.png") ++flowers;
        for (size_t i = 0; i < n->childCount(); ++i) todo.push_back(n->childAt(i));
    }
    EXPECT_EQ(earrings, 1);
    EXPECT_EQ(flowers, 1);

    // And the other way: what the studio stored shows here.
    game::EarRing_var = 9;
    game::Hair_bow_global = 2;
    open();
    EXPECT_EQ(picture(part(HelloWorldScene::kEarrings)), "charecter_makeup4_img9.png");
    EXPECT_TRUE(part(HelloWorldScene::kEarrings)->isVisible());
    EXPECT_EQ(picture(part(HelloWorldScene::kHairFlowers)), "charecter_makeup_img2.png");
    EXPECT_TRUE(part(HelloWorldScene::kHairFlowers)->isVisible());
}

TEST_F(Wardrobe, TheTitleScreenClearsEveryChoice) {
    openSettled();
    for (int k = 1; k <= 8; ++k) {
        wear(k, 3);
        // Waits past the longest request delay of 2.5 s before the next category is opened.
        advance(2.6);
    }
    // Confirms that all eight choices were stored, so that the zeros found after the title screen
    // are a real change.
    for (int32_t* v : {&game::Hair_bow_global, &game::Breaclet_var, &game::Dress_var, &game::EarRing_var,
                       &game::Goagals_var, &game::Nackless_var, &game::Purse_var, &game::Sandel_var})
        EXPECT_EQ(*v, 3);
    engine::Director::instance().replaceScene(Main_Theam::scene());
    frames(2);
    for (int32_t* v : {&game::Hair_bow_global, &game::Breaclet_var, &game::Dress_var, &game::EarRing_var,
                       &game::Goagals_var, &game::Nackless_var, &game::Purse_var, &game::Sandel_var})
        EXPECT_EQ(*v, 0);
    open();
    // With the choices back at 0 the girl wears her first outfit again. Shoes_ (6).png tells this
    // from item 10, which would show Shoes_ (1).png.
    EXPECT_EQ(picture(part(HelloWorldScene::kDress)), "charecter_makeup3_img1.png");
    EXPECT_EQ(picture(part(HelloWorldScene::kShoes)), "Shoes_ (6).png");
    EXPECT_FALSE(part(HelloWorldScene::kPurseHigh)->isVisible());
    EXPECT_FALSE(part(HelloWorldScene::kNecklace)->isVisible());
}

// A category's tap has its thumbnails and what its items put on the girl in the cache, decoding, before any
// of them is shown: neither the thumbnails dropping in nor an item's tap waits for a decode.
TEST_F(Wardrobe, ACategorysPicturesAreDecodedFromItsTapOn) {
    engine::TextureCache::instance().removeUnused();
    openSettled();
    for (int k = 1; k <= HelloWorldScene::kCategories; ++k) {
        SCOPED_TRACE(k);
        tapCategory(k);
        for (const std::string& f : HelloWorldScene::categoryPictures(k))
            EXPECT_NE(engine::TextureCache::instance().find(f), nullptr) << f;
        const size_t atTap = engine::Texture::decodeCount();
        advance(1.0);
        tapThumb(7);
        frames(1);
        EXPECT_EQ(engine::Texture::decodeCount(), atTap) << "nothing decoded after the category's tap";
        advance(2.6);
    }
}

}  // namespace
