#include "HelloWorldScene.h"

#include <algorithm>
#include <utility>

#include "ActivityScenes.h"
#include "EyeGlance.h"
#include "GameState.h"
#include "Level_screen.h"
#include "MenuTouchDown.h"
#include "OneShotBurst.h"
#include "PellSound.h"
#include "SceneFactory.h"
#include "SharedFiles.h"
#include "StoredChoice.h"
#include "ThumbnailColumn.h"
#include "WardrobeState.h"
#include "core/Action.h"
#include "core/Director.h"
#include "core/Random.h"
#include "demoClass.h"
#include "input/Menu.h"
#include "input/MenuItem.h"
#include "input/ScrollView.h"
#include "media/ParticleSystem.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"

using namespace engine;

namespace {
namespace wardrobe_files {
// Every file of the wardrobe besides its tables (assetNames() lists them all).
constexpr const char* kPartyLine = "i need to dress up for the party today.mp3";
constexpr const char* kMusic = shared_files::kActivityMusic;
constexpr const char* kTap = shared_files::kButtonTap;
constexpr const char* kBurstSound = shared_files::kCelebrationSound;
constexpr const char* kSpotSparkle = "dressup_toolpartical.plist";
constexpr const char* kBodySparkle = "Dreassup_partical5.plist";
constexpr const char* kCategoryButton = "Button%d.png";
constexpr const char* kInvisibleButton = shared_files::kInvisibleButton;
constexpr const char* kBackArrow = shared_files::kBackButton;
constexpr const char* kNextPicture = shared_files::kNextButton;
constexpr const char* kIrisPattern = "dresspup_singleye%d.png";
constexpr const char* kPursePattern = "charecter_makeupprops_img%d.png";
}  // namespace wardrobe_files

constexpr float kBackArrowScale = 0.64f;

using Scene_ = HelloWorldScene;

struct PartEntry {
    const char* member;
    const char* image;
    Vec2 start;
    Vec2 end;            // (0, 0): the layer does not slide
    int z;
    bool visible;
    Vec2 scale;
    ChoiceRow stored;    // variable null: the layer shows no stored choice of its own
};

// Doubles as the mark for no slide, so a layer cannot be sent to the exact origin.
constexpr Vec2 kStays{0, 0};
constexpr Vec2 kOne{1, 1};

// The character in order of creation. The irises show the eye lens together once both exist, and the
// purses show the hand bag together once both exist.
const PartEntry kPartTable[Scene_::kParts] = {
    {"background", "Dress-up_I-pad.png", {384, 512}, kStays, 0, true, kOne, {}},
    {"eyePart", "DRESS-UP-EYE-PART.png", {1370, 871}, {367, 871}, 0, true, kOne, {}},
    {"eyeRight", "dresspup_singleye1.png", {1368, 871}, {390, 871}, 0, true, kOne, {}},
    {"eyeLeft", "dresspup_singleye1.png", {1368, 871}, {348, 871}, 0, true, kOne, {}},
    {"body", "Character-body_fordresup.png", {1500, 510}, {384, 512}, 0, true, kOne, {}},
    {"hair", "charecter_makeup9_img2.png", {1364, 850}, {362, 836}, 5, true, kOne,
     {&game::Hair_var, "charecter_makeup9_img%d.png", NoneShows::AsItem}},
    {"thumbPanel", "Thumb-Panel.png", {1687, 400}, kStays, 55, false, {0.9f, 0.9f}, {}},
    {"hairFlowers", "charecter_makeup_img1.png", {1397, 926}, {402, 924}, 5, false, kOne,
     {&game::Hair_bow_global, "charecter_makeup_img%d.png", NoneShows::Hidden}},
    {"mascara", "Eye_Lash_ (9).png", {1397, 880}, {366, 880}, 3, true, kOne,
     {&game::EyeGloss_var, "Eye_Lash_ (%d).png", NoneShows::Hidden}},
    {"earrings", "charecter_makeup4_img3.png", {1363, 844}, {369, 836}, 6, false, kOne,
     {&game::EarRing_var, "charecter_makeup4_img%d.png", NoneShows::Hidden}},
    {"lips", "charecter_makeup10_img1.png", {1367, 830}, {367, 830}, 1, true, kOne,
     {&game::LipStick_var, "charecter_makeup10_img%d.png", NoneShows::Natural, "charecter_makeup10_img1.png"}},
    {"eyebrows", "Eye-Brow_makeup-2.png", {1368, 884}, {368, 884}, 0, true, {0.2f, 0.2f},
     {&game::EyeBrow_var, "charecter_makeup6_img%d.png", NoneShows::Natural, "Eye-Brow_makeup-2.png"}},
    {"eyeliner", "dressupcharecter_makeup7_img1.png", {1369, 872}, {369, 873}, 1, false, kOne,
     {&game::EyeLiner_var, "dressupcharecter_makeup7_img%d.png", NoneShows::Hidden}},
    {"eyeShadow", "dressup1charecter_makeup8_img4.png", {1368, 880}, {367, 880}, 0, false, kOne,
     {&game::EyeLash_var, "dressup1charecter_makeup8_img%d.png", NoneShows::Hidden}},
    {"blush", "Blush1.png", {1369, 841}, {369, 841}, 0, true, kOne,
     {&game::blush_var, "Blush%d.png", NoneShows::Natural, "Blush1.png"}},
    {"bracelet", "charecter_makeup2_img1.png", {1480, 623}, {480, 623}, 0, false, kOne,
     {&game::Breaclet_var, "charecter_makeup2_img%d.png", NoneShows::Hidden}},
    {"dress", "charecter_makeup3_img1.png", {1460, 479}, {402, 479}, 3, true, kOne,
     {&game::Dress_var, "charecter_makeup3_img%d.png", NoneShows::Natural, "charecter_makeup3_img1.png"}},
    {"glasses", "charecter_makeup5_img1.png", {1366, 867}, {366, 867}, 3, false, kOne,
     {&game::Goagals_var, "charecter_makeup5_img%d.png", NoneShows::Hidden}},
    {"necklace", "charecter_makeupdressup6_img1.png", {1369, 788}, {369, 788}, 4, false, kOne,
     {&game::Nackless_var, "charecter_makeupdressup6_img%d.png", NoneShows::Hidden}},
    {"purseHigh", "charecter_makeupprops_img9.png", {1533, 599}, {533, 599}, 0, false, kOne, {}},
    {"purseLow", "charecter_makeupprops_img8.png", {1490, 557}, {490, 557}, 3, false, kOne, {}},
    {"shoes", "Shoes_ (6).png", {1375, 154}, {373, 154}, 0, true, kOne,
     {&game::Sandel_var, "Shoes_ (%d).png", NoneShows::Natural, "Shoes_ (1).png"}},
    {"filler", shared_files::kZone, {72, 570}, kStays, -50, true, {2, 15}, {}},
};
constexpr float kSlideTime = 1.0f;

// The sparkle of an item: over a spot of the figure (by burst key) or over the whole body.
enum class Sparkle { Spot, Body };

struct CategoryEntry {
    const char* thumbs;
    const char* request;
    float rearm;          // seconds: until the request line may play again
    Scene_::Part part;    // kParts: the hand bag's two purses
    Sparkle sparkle;
    int burstKey;
};

const CategoryEntry kCategoryTable[Scene_::kCategories] = {
    {"makeup1_img%d.png", "i wish to put some fresh flowers.mp3", 2.0f, Scene_::kHairFlowers, Sparkle::Spot, 1},
    {"makeup2_img%d.png", "i wish to have a sparkling braslete.mp3", 2.0f, Scene_::kBracelet, Sparkle::Spot, 2},
    {"makeup3_img%d.png", "i need a beautiful dress.mp3", 2.0f, Scene_::kDress, Sparkle::Body, 0},
    {"makeu4_img%d.png", "can i have a pair of earrings.mp3", 2.0f, Scene_::kEarrings, Sparkle::Spot, 3},
    {"makeup5_img%d.png", "i wish to have gleres please.mp3", 2.5f, Scene_::kGlasses, Sparkle::Body, 0},
    {"makeup6_img%d.png", "i wish to have a neckless.mp3", 2.5f, Scene_::kNecklace, Sparkle::Spot, 5},
    {"makeup7_img%d.png", "select a great hand bag.mp3", 2.5f, Scene_::kParts, Sparkle::Spot, 6},
    {"makeup8_img%d.png", "can i have matching shoes please.mp3", 2.5f, Scene_::kShoes, Sparkle::Spot, 7},
};

// The hand bag's choice, shown on one of the two purse layers.
const ChoiceRow kPurseChoice{&game::Purse_var, wardrobe_files::kPursePattern, NoneShows::AsItem};

// A category's choice is its layer's.
const ChoiceRow& choiceOf(const CategoryEntry& c) {
    return c.part == Scene_::kParts ? kPurseChoice : kPartTable[c.part].stored;
}

// Where `completio_Dreaas` puts its burst, by `partical_postion` 1..7.
constexpr Vec2 kBurstPlaces[] = {{400, 920}, {480, 617}, {400, 850}, {400, 617}, {400, 800}, {510, 617}, {346, 160}};
constexpr Vec2 kBodyBurstPlace{384, 700};

// Both lists must keep six entries, because compliment picks an index with a remainder by 6.
constexpr const char* kSpotLines[6] = {"that's wonderful.mp3", "thanks for all the help.mp3",
                                       "hey they are so cool.mp3", "wow i love them.mp3", "wow that's gorgeos.mp3",
                                       "you have a great choice.mp3"};
// Differs from kSpotLines only at index 2; assetNames relies on that and adds just this one entry.
constexpr const char* kBodyLines[6] = {"that's wonderful.mp3", "thanks for all the help.mp3",
                                       "wow i just love them.mp3", "wow i love them.mp3", "wow that's gorgeos.mp3",
                                       "you have a great choice.mp3"};

// Purses 2, 4, 6, 8 and 9 hang low; every purse has its own place on an item tap but 5, which keeps the
// place of the high purse before it.
bool purseIsLow(int t) { return t == 2 || t == 4 || t == 6 || t == 8 || t == 9; }
// Returns false and leaves `at` untouched for a number without a place, so the caller must test
// the result before moving anything.
bool pursePlace(int t, Vec2& at) {
    switch (t) {
        case 2: at = {489, 558}; return true;
        case 4: at = {499, 576}; return true;
        case 6: at = {479, 553}; return true;
        case 8: at = {478, 573}; return true;
        case 9: at = {481, 566}; return true;
        case 1: case 3: case 7: at = {533, 597}; return true;
        case 10: at = {529, 590}; return true;
        default: return false;
    }
}

constexpr Vec2 kColumnPlace{10, 115};
constexpr Size kColumnView{130, 950};
// The content is 330 taller than the view, which is how far the column scrolls; the top button
// rests at y 1150, inside these 1280.
constexpr Size kColumnContent{140, 1280};
constexpr int kColumnZ = 22;
constexpr int kColumnPriority = 500;

}  // namespace

std::vector<std::string> HelloWorldScene::entryPictures() {
    std::vector<std::string> out{wardrobe_files::kInvisibleButton, wardrobe_files::kBackArrow,
                                 wardrobe_files::kNextPicture, ThumbnailColumn::kNextArrowPicture,
                                 ThumbnailColumn::kPrevArrowPicture};
    for (const PartEntry& p : kPartTable) {
        out.push_back(p.image);
        if (p.stored.variable && *p.stored.variable != 0)
            if (std::string f = choicePicture(p.stored, *p.stored.variable); !f.empty()) out.push_back(f);
    }
    if (game::EyeLense_var != 0)
        out.push_back(numbered(wardrobe_files::kIrisPattern, game::EyeLense_var == 10 ? 1 : game::EyeLense_var));
    if (game::Purse_var != 0) out.push_back(numbered(wardrobe_files::kPursePattern, game::Purse_var));
    for (int k = 1; k <= kCategories; ++k) out.push_back(numbered(wardrobe_files::kCategoryButton, k));
    for (const std::string& f : picturesAmong({wardrobe_files::kSpotSparkle, wardrobe_files::kBodySparkle}))
        out.push_back(f);
    for (const std::string& f : picturesAmong(ActivityMenuBar::assetNames())) out.push_back(f);
    return out;
}

std::vector<std::string> HelloWorldScene::categoryPictures(int k) {
    const CategoryEntry& c = kCategoryTable[k - 1];
    std::vector<std::string> out;
    for (int j = 1; j <= ThumbnailColumn::kItems; ++j) out.push_back(numbered(c.thumbs, j));  // shown first
    appendChoicePictures(choiceOf(c), out);
    return out;
}

std::vector<std::string> HelloWorldScene::assetNames() {
    std::vector<std::string> out{
        wardrobe_files::kPartyLine,       wardrobe_files::kMusic,       wardrobe_files::kTap,
        wardrobe_files::kBurstSound,      wardrobe_files::kSpotSparkle, wardrobe_files::kBodySparkle,
        wardrobe_files::kInvisibleButton, wardrobe_files::kBackArrow,   wardrobe_files::kNextPicture};
    for (const PartEntry& p : kPartTable) {
        out.push_back(p.image);
        if (p.stored.variable) appendChoicePictures(p.stored, out);
    }
    for (int v = 1; v <= 9; ++v) out.push_back(numbered(wardrobe_files::kIrisPattern, v));
    appendChoicePictures(kPurseChoice, out);
    for (int k = 1; k <= kCategories; ++k) {
        const CategoryEntry& c = kCategoryTable[k - 1];
        out.push_back(numbered(wardrobe_files::kCategoryButton, k));
        out.push_back(c.request);
        for (int j = 1; j <= 10; ++j) out.push_back(numbered(c.thumbs, j));
    }
    out.insert(out.end(), std::begin(kSpotLines), std::end(kSpotLines));
    out.push_back(kBodyLines[2]);
    out.push_back(ThumbnailColumn::kNextArrowPicture);
    out.push_back(ThumbnailColumn::kPrevArrowPicture);
    for (const std::string& f : ActivityMenuBar::assetNames()) out.push_back(f);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::unique_ptr<Scene> HelloWorldScene::scene() { return makeScene<HelloWorldScene>(); }

HelloWorldScene::HelloWorldScene() = default;
HelloWorldScene::~HelloWorldScene() = default;

void HelloWorldScene::init() {
    // 1.
    thumbPage = 1;
    eyes = std::make_unique<EyeGlance>(*this, eyeLayout(EyeScene::DressUp), NAMED_TIMER(randomEyeFun));
    demoClass::Show_Banner();
    demoClass::PellPromotion_HideMoreButton();
    setTouchEnabled(true);
    setTouchPriority(500);
    std::fill(std::begin(categoryOpen), std::end(categoryOpen), 0);

    // 2. The eyes and the body; the irises rest where their slide ends.
    for (Part p : {kBackground, kEyePart, kEyeRight, kEyeLeft, kBody}) buildPart(p);
    eyeRight = parts[kEyeRight];
    eyeLeft = parts[kEyeLeft];
    eyes->setEyes(eyeLeft, eyeRight, kPartTable[kEyeLeft].end, kPartTable[kEyeRight].end);
    eyes->arriveWith(kSlideTime);
    if (game::EyeLense_var != 0) {
        const std::string iris = game::EyeLense_var == 10 ? numbered(wardrobe_files::kIrisPattern, 1)
                                                          : numbered(wardrobe_files::kIrisPattern, game::EyeLense_var);
        for (Sprite* eye : {eyeLeft, eyeRight}) {
            eye->setVisible(true);
            eye->setTexture(iris);
        }
    }

    // 3.
    if (game::music == 1) PellSound::playEffect(wardrobe_files::kPartyLine);

    // 4. The rest of the girl, each layer wearing its stored choice at once.
    for (int p = kHair; p <= kShoes; ++p) {
        buildPart(static_cast<Part>(p));
        showStoredChoice(static_cast<Part>(p));
    }
    thumbPanel = parts[kThumbPanel];
    purseHigh = parts[kPurseHigh];
    purseLow = parts[kPurseLow];
    scheduleOnce(NAMED_TIMER(panelietm_come), 1.5f);

    // 5.
    buildPart(kFiller);
    buildCategoryColumn();
    game::Menu_Open_Close2 = 1;

    // 6.
    buildMenuBar();
    scheduleOnce(NAMED_TIMER(setting_true), 2.0f);
    buildBackArrow();

    // 7.
    PellSound::startSceneMusic(wardrobe_files::kMusic, game::music == 1);
    bar->showSoundState();

    // 8.
    buildPagingArrows();
    buildNextButton();

    // 9.
    eyes->startGlance();
    scheduleOnce(NAMED_TIMER(set_key_pad_enable), 1.0f);
}

// ---- building ---------------------------------------------------------------------------------------

Sprite* HelloWorldScene::buildPart(Part p) {
    // The layer owns the sprite; `parts` keeps a plain pointer to it, which later steps use to
    // change the picture, place or visibility.
    const PartEntry& e = kPartTable[p];
    Sprite* s = addChild(named(Sprite::create(e.image), e.member), e.z);
    s->setPosition(e.start);
    s->setScale(e.scale.x, e.scale.y);
    s->setVisible(e.visible);
    if (e.end != kStays) s->runAction(MoveTo::create(kSlideTime, e.end));
    parts[p] = s;
    return s;
}

void HelloWorldScene::showStoredChoice(Part p) {
    if (p == kPurseLow) {
        // Both purse layers exist now; they keep their setup places.
        const int v = game::Purse_var;
        if (v == 0) return;
        const bool low = purseIsLow(v);
        Sprite* used = parts[low ? kPurseLow : kPurseHigh];
        used->setVisible(true);
        used->setTexture(numbered(wardrobe_files::kPursePattern, v));
        parts[low ? kPurseHigh : kPurseLow]->setVisible(false);
        return;
    }
    if (kPartTable[p].stored.variable) ::showStoredChoice(kPartTable[p].stored, parts[p]);
}

void HelloWorldScene::buildCategoryColumn() {
    auto view = named(ScrollView::create(kColumnView), "categoryColumn");
    view->setDirection(ScrollView::Direction::Vertical);
    view->setContentSize(kColumnContent);
    view->setPosition(kColumnPlace);
    view->setTouchPriority(kColumnPriority);
    categoryColumn = addChild(std::move(view), kColumnZ);
    for (int k = 1; k <= kCategories; ++k) {
        const std::string picture = numbered(wardrobe_files::kCategoryButton, k);
        auto item = named(MenuItemImage::create(picture, picture, [this](MenuItem* i) { changeitem(i); }),
                          indexed("categoryButtons", k));
        item->setTag(k);
        item->runAction(ScaleTo::create(0, 0.95f));
        auto menu = named(MenuTouchDown::create(std::move(item)), indexed("categoryMenus", k));
        MenuTouchDown* m = categoryColumn->addChild(std::move(menu));
        const float step = static_cast<float>(k - 1);
        m->setPosition(58, 200 + 150 * step);
        m->setPositionY(-6000 + 500 * step);
        m->runAction(Sequence::create(DelayTime::create(0.5f), MoveTo::create(1.0f, {58, 100 + 150 * step})));
        categoryMenus[k - 1] = m;
    }
}

Menu* HelloWorldScene::invisibleButton(const std::string& menuName, const std::string& itemName, Vec2 at, int z,
                                       std::function<void(MenuItem*)> handler) {
    auto item = named(
        MenuItemImage::create(wardrobe_files::kInvisibleButton, wardrobe_files::kInvisibleButton, std::move(handler)),
        itemName);
    item->setOpacity(0);
    Menu* m = addChild(named(Menu::create(std::move(item)), menuName), z);
    m->setPosition(at);
    return m;
}

void HelloWorldScene::buildMenuBar() {
    const ActivityMenuBar::Members<HelloWorldScene> handlers{
        &HelloWorldScene::Setting2, &HelloWorldScene::Menu2, &HelloWorldScene::Sound2, &HelloWorldScene::Share2,
        NAMED_MEMBER_TIMER(HelloWorldScene, fun_settingTouchOn2),
        NAMED_MEMBER_TIMER(HelloWorldScene, fun_settingTouchOff2),
        NAMED_MEMBER_TIMER(HelloWorldScene, setting_var)};
    bar = std::make_unique<ActivityMenuBar>(*this, menuBarLayout(Activity::DressUp), game::Menu_Open_Close2,
                                            settingBusy, ActivityMenuBar::handlersOf(this, handlers));
    bar->build();
}

void HelloWorldScene::buildBackArrow() {
    backArrow = addChild(named(Sprite::create(wardrobe_files::kBackArrow), "backArrow"), 504);
    backArrow->setPosition(650, 940);
    // The fanned bar's menu disc rests 36 points up-left of it: smaller than the paging arrows that share
    // its picture, the arrow stays whole beside that disc and clear of the settings disc.
    backArrow->setScale(kBackArrowScale);
    backMenu = invisibleButton("backMenu", "backItem", {600, 940}, 503, [this](MenuItem* i) { Privioust2(i); });
    backMenu->setShownBy(backArrow);

    // The arrow is drawn right of its button and only a sliver of it would take a tap. The button's area
    // becomes the arrow's picture, no more (a child taps what she sees); neither moves, and the invisible
    // picture stays put.
    MenuItem* item = backMenu->items().front();
    const Rect own = item->rect();
    Rect arrow = backArrow->boundingBox();
    arrow.origin = arrow.origin - backMenu->position();
    const Vec2 at = item->position();
    item->setContentSize(arrow.size);
    item->setAnchorPoint({(at.x - arrow.minX()) / arrow.size.width, (at.y - arrow.minY()) / arrow.size.height});
    if (auto* image = dynamic_cast<MenuItemImage*>(item)) {
        for (Sprite* s : {image->normalImage(), image->selectedImage()})
            if (s) s->setPosition(own.minX() - arrow.minX(), own.minY() - arrow.minY());
    }
}

void HelloWorldScene::buildPagingArrows() {
    // Must be built before a category can open or a page can turn, as those handlers use `thumbs`
    // unchecked.
    thumbs = std::make_unique<ThumbnailColumn>(*this, thumbnailColumnLayout(ThumbnailScene::DressUp), thumbPage);
    thumbs->buildArrows([this](MenuItem* i) { move_next(i); }, [this](MenuItem* i) { move_previous(i); });
}

void HelloWorldScene::buildNextButton() {
    nextButton = addChild(named(Sprite::create(wardrobe_files::kNextPicture), "nextButton"), 500);
    nextButton->setPosition(700, 850);
    nextMenu = invisibleButton("nextMenu", "nextItem", {700, 850}, 499, [this](MenuItem* i) { Next3(i); });
    nextMenu->setShownBy(nextButton);
}

// ---- touches and eyes ---------------------------------------------------------------------------------

// The eyes follow one finger at a time, like every activity's tools.
void HelloWorldScene::onTouchesBegan(const std::vector<Touch*>& touches) {
    const Touch* t = finger.began(touches);
    if (!t) return;
    touchPoint = convertToNodeSpace(t->location);
    const bool onPanel = thumbPanel->boundingBox().containsPoint(touchPoint) ||
                         categoryColumn->boundingBox().containsPoint(touchPoint);
    eyes->touchBegan(touchPoint, onPanel);
}

void HelloWorldScene::onTouchesMoved(const std::vector<Touch*>& touches) {
    const Touch* t = finger.moved(touches);
    if (!t) return;
    touchPoint = convertToNodeSpace(t->location);
    eyes->touchMoved(touchPoint);
}

void HelloWorldScene::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!finger.ended(touches)) return;
    eyes->touchEnded();
}

bool HelloWorldScene::panelTouch() const { return eyes->touchOnPanel(); }
Vec2 HelloWorldScene::eyeRest(bool left) const { return left ? eyes->eyeRestLeft() : eyes->eyeRestRight(); }

void HelloWorldScene::randomEyeFun(float) { eyes->glance(); }

// ---- wardrobe ------------------------------------------------------------------------------------------

void HelloWorldScene::changeitem(MenuItem* item) {
    const int k = item->tag();
    if (k < 1 || k > kCategories) return;
    if (categoryOpen[k - 1] == 0) openCategory(k);
    // The open category's button only replays its request line.
    if (game::sound_var) {
        game::sound_var = false;
        scheduleOnce(NAMED_TIMER(set_sound_variable), kCategoryTable[k - 1].rearm);
        PellSound::playEffect(kCategoryTable[k - 1].request);
    }
}

void HelloWorldScene::openCategory(int k) {
    // Its thumbnails drop in a moment later, its items show at a tap: decoded and uploaded meanwhile. The
    // category it closes keeps only what the girl wears.
    for (int open = 1; open <= kCategories; ++open)
        if (categoryOpen[open - 1] && open != k) TextureCache::instance().letGo(categoryPictures(open));
    TextureCache::instance().preload(categoryPictures(k));
    std::fill(std::begin(categoryOpen), std::end(categoryOpen), 0);
    categoryOpen[k - 1] = 1;
    thumbPanel->runAction(MoveTo::create(0.2f, {695, 464}));
    PellSound::playEffect(wardrobe_files::kTap);
    thumbs->open(kCategoryTable[k - 1].thumbs, [this](MenuItem* i) { changesprite(i); });
    game::isselect = k;
}

void HelloWorldScene::move_next(MenuItem*) { thumbs->nextTap(); }
void HelloWorldScene::move_previous(MenuItem*) { thumbs->previousTap(); }

void HelloWorldScene::changesprite(MenuItem* item) {
    const int k = game::isselect, t = item->tag();
    if (k < 1 || k > kCategories || t < 1 || t > 10) return;
    if (k != kEarringSet) PellSound::playEffect(wardrobe_files::kTap);
    categoryOpen[k - 1] = 1;
    // A re-arm still pending keeps its time.
    scheduleOnce(NAMED_TIMER(overlap_sound_remove), k == kDresses ? 1.2f : 1.5f);
    wear(k, t);
    game::overlap_sound = false;
    if (k == kEarringSet) PellSound::playEffect(wardrobe_files::kTap);
}

void HelloWorldScene::wear(int k, int t) {
    const CategoryEntry& c = kCategoryTable[k - 1];
    if (c.part == kParts) {
        wearPurse(t);
    } else {
        showChoice(choiceOf(c), t, parts[c.part]);
        if (k == kShoeSet) reorderChild(parts[c.part], 0);
    }
    *choiceOf(c).variable = t;
    // The tenth item sparkles only where it is an item of its own.
    if (showsNone(choiceOf(c), t)) return;
    if (c.sparkle == Sparkle::Body) {
        partical();
    } else {
        game::partical_postion = c.burstKey;
        completio_Dreaas();
    }
}

void HelloWorldScene::wearPurse(int t) {
    const bool low = purseIsLow(t);
    Sprite* used = low ? purseLow : purseHigh;
    used->setVisible(true);
    used->setTexture(numbered(wardrobe_files::kPursePattern, t));
    (low ? purseHigh : purseLow)->setVisible(false);
    Vec2 at;
    if (pursePlace(t, at)) used->setPosition(at);
}

void HelloWorldScene::compliment(const char* const* lines) {
    if (game::music != 1 || !game::overlap_sound) return;
    PellSound::playEffect(wardrobe_files::kBurstSound);
    PellSound::playEffect(lines[randomInt() % 6]);
}

void HelloWorldScene::sparkleAt(int key) {
    // Keys count from 1, so key 5 gives (400, 800). Another key leaves the burst where it is.
    // `burst` must be set, which holds because addSparkle has just run.
    if (key >= 1 && key <= static_cast<int>(std::size(kBurstPlaces))) burst->setPosition(kBurstPlaces[key - 1]);
}

ParticleSystem* HelloWorldScene::addSparkle(const char* file) {
    ParticleSystem* p = addOneShotBurst(*this, file, 20, &burst);
    p->setName("burst");
    p->setScale(1);
    return p;
}

void HelloWorldScene::completio_Dreaas() {
    addSparkle(wardrobe_files::kSpotSparkle);
    compliment(kSpotLines);
    sparkleAt(game::partical_postion);
}

void HelloWorldScene::partical() {
    addSparkle(wardrobe_files::kBodySparkle)->setPosition(kBodyBurstPlace);
    burst->setVisible(true);
    compliment(kBodyLines);
}

// ---- timers ------------------------------------------------------------------------------------------

void HelloWorldScene::panelietm_come(float) { thumbPanel->setVisible(true); }
void HelloWorldScene::set_sound_variable(float) { game::sound_var = true; }
void HelloWorldScene::overlap_sound_remove(float) { game::overlap_sound = true; }
// Runs two seconds after init and needs the bar that init built.
void HelloWorldScene::setting_true(float) { bar->settingsMenu()->setEnabled(true); }
void HelloWorldScene::set_key_pad_enable(float) { setKeypadEnabled(true); }

// ---- leaving -----------------------------------------------------------------------------------------

void HelloWorldScene::keyBackClicked() { Director::instance().replaceScene(Level_screen::scene()); }

// The re-arms of the request line and the compliment die with the scene's timers; left unarmed, the
// wardrobe would stay silent for the rest of the run.
void HelloWorldScene::onExit() {
    // Both flags are globals and outlive the scene, unlike the timers that would set them again.
    game::sound_var = true;
    game::overlap_sound = true;
    Layer::onExit();
}

void HelloWorldScene::Next3(MenuItem*) {
    PellSound::playEffect(wardrobe_files::kTap);
    nextButton->runAction(DelayTime::create(5.0f));
    scheduleOnce(NAMED_TIMER(tapeffect), 1.0f);
}

void HelloWorldScene::tapeffect(float) { Director::instance().replaceScene(hairSalonScene()); }

void HelloWorldScene::Privioust2(MenuItem*) {
    PellSound::playEffect(wardrobe_files::kTap);
    game::choose_lebel = 2;
    scheduleOnce(NAMED_TIMER(tapeffect_formdress), 1.0f);
}

void HelloWorldScene::tapeffect_formdress(float) {
    // Tests the global as it is now, not as it was at the tap; with a value other than 2 or 3 the
    // scene stays.
    if (game::choose_lebel == 2 || game::choose_lebel == 3) Director::instance().replaceScene(makeupScene());
}

// ---- menu bar -------------------------------------------------------------------------------------------

void HelloWorldScene::Setting2(MenuItem*) { bar->settingsTap(); }

void HelloWorldScene::Menu2(MenuItem*) { bar->menuTapLeavingAfterBounce("Menu2"); }

void HelloWorldScene::Sound2(MenuItem*) { bar->toggleSound(); }

void HelloWorldScene::Share2(MenuItem*) { bar->shareTap({backArrow, backMenu, thumbPanel, categoryColumn}); }

// These three are the timer handlers given to the bar in buildMenuBar. The elapsed time is
// ignored, as the bar keeps the state they act on.
void HelloWorldScene::fun_settingTouchOn2(float) { bar->setButtonsTouch(true); }
void HelloWorldScene::fun_settingTouchOff2(float) { bar->setButtonsTouch(false); }
void HelloWorldScene::setting_var(float) { bar->rearm(); }
