#include "Make_up.h"

#include <initializer_list>
#include <utility>

#include "ActivityScenes.h"
#include "DesignCanvas.h"
#include "GameState.h"
#include "Level_screen.h"
#include "OneShotBurst.h"
#include "MenuTouchDown.h"
#include "PellSound.h"
#include "SceneFactory.h"
#include "SharedFiles.h"
#include "StoredChoice.h"
#include "ScrollLayer.h"
#include "StudioState.h"
#include "core/Action.h"
#include "core/Director.h"
#include "core/Log.h"
#include "core/Random.h"
#include "demoClass.h"
#include "input/Menu.h"
#include "input/MenuItem.h"
#include "media/ParticleSystem.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"

using namespace engine;

namespace {
namespace studio_files {
constexpr const char* kBackground = "Makeup_backgroundI-pad.png";
constexpr const char* kBody = "Character-Body_makeup.png";
constexpr const char* kEyeWhite = shared_files::kEyeWhites;
constexpr const char* kIris = "makeupview_singleye1.png";
constexpr const char* kFace = shared_files::kFace;
constexpr const char* kEyebrows = shared_files::kEyebrows;
constexpr const char* kPanel = shared_files::kPanel;
constexpr const char* kThumbPanel = "Thumb-Panel_makeup.png";
constexpr const char* kLips = shared_files::kLips;
constexpr const char* kHair = "charectr2_makeup1_hair2.png";
constexpr const char* kHairSecond = "charectr2_makeup1_hair5.png";
constexpr const char* kEyeliner = "charectr2_makeup4_eyebrow1.png";
constexpr const char* kMascara = "charectr2_makeup6_eyelenc9.png";
constexpr const char* kBlush = "charectr2_makeup5_chaepmakeup1.png";
constexpr const char* kEyeShadow = "charectr2_makeup5_eyebrow1.png";
constexpr const char* kEarring = "charectr2_makeup8_eyerings6.png";
constexpr const char* kHairFlowers = "charectr2_makeup9_hairbow1.png";
constexpr const char* kIconPattern = "Makeup-panelitem22_%d.png";
constexpr const char* kNextButton = shared_files::kNextButton;
constexpr const char* kInvisibleButton = shared_files::kInvisibleButton;
constexpr const char* kSparkle = "hairparticle.plist";
constexpr const char* kMusic = shared_files::kActivityMusic;
constexpr const char* kButtonTap = shared_files::kButtonTap;
constexpr const char* kCompliments[] = {"wow that's suits me.mp3", "wonderful.mp3", "what a color.mp3",
                                        "that so gorgeous.mp3"};
}  // namespace studio_files

struct CategoryRow {
    const char* requestLine;
    bool* onceFlag;
    const char* thumbnails;
    const char* panelHandler;
    float panelDelay = 0.1f;           // seconds before the panel handler
    ChoiceRow choice;                  // the stored choice and its layer's pictures
    const char* dragSound;             // null: none
    bool dragOnNone = false;           // the drag sound plays for the tenth thumbnail (no item) too
    bool burstOnNone = false;          // the celebration bursts for the tenth thumbnail (no item) too
    float burstY;                      // points: height of the item tap's sparkle
    float complimentRearm = 1;         // seconds: `sound_var_tap` after an item tap
    bool itemRearmsPanel = false;      // an item tap sets `open_close` back to 1
    float openCloseDelay = 1;          // seconds: `open_close_methad` after opening
    std::initializer_list<int> stopsLines;  // request lines stopped when this category opens
};

// Indexed by category - 1, in the order of Make_up::Category; a field left out has its usual value above.
const CategoryRow kCategoryTable[Make_up::kCategories] = {
    {.requestLine = "can i do a nice hair style for me.mp3",
     .onceFlag = &game::Hair_sound,
     .thumbnails = "Makeup2_panel1__imag%d.png",
     .panelHandler = "pansel_Hair",
     .choice = {.variable = &game::Hair_var, .pattern = "charectr2_makeup1_hair%d.png", .none = NoneShows::AsItem},
     .dragSound = "eye brush drag.mp3",
     .dragOnNone = true,
     .burstOnNone = true,
     .burstY = 900,
     .complimentRearm = 1.5f,
     .itemRearmsPanel = true,
     .openCloseDelay = 0.5f,
     .stopsLines = {Make_up::kEyeLens, Make_up::kEyeliner, Make_up::kEyebrows}},
    {.requestLine = "i need to have a different eye color lence.mp3",
     .onceFlag = &game::EyeLanshSound,
     .thumbnails = "Makeup2_panel2__imag%d.png",
     .panelHandler = "pansel_Eye_Lence",
     .choice = {.variable = &game::EyeLense_var,
                .pattern = "makeupview_singleye%d.png",
                .none = NoneShows::Natural,
                .natural = studio_files::kIris},
     .dragSound = "lens touch sparkle.mp3",
     .burstY = 650,
     .stopsLines = {Make_up::kEyeShadow, Make_up::kEyeliner, Make_up::kHairstyle, Make_up::kEyebrows}},
    {.requestLine = "darken my eye brows.mp3",
     .onceFlag = &game::EyeBrowSound,
     .thumbnails = "Makeup2_panel3__imag%d.png",
     .panelHandler = "panel_Eyebrow",
     .choice = {.variable = &game::EyeBrow_var,
                .pattern = "charectr2_makeup3_eyebrow%d.png",
                .none = NoneShows::Natural,
                .natural = studio_files::kEyebrows},
     .dragSound = "eye borw drag.mp3",
     .dragOnNone = true,
     .burstY = 700,
     .itemRearmsPanel = true,
     .stopsLines = {Make_up::kEyeLens, Make_up::kHairstyle}},
    {.requestLine = "i need to do some eye liner.mp3",
     .onceFlag = &game::EyeLIneSound,
     .thumbnails = "Thumb_Eye_Line_ (%d).png",
     .panelHandler = "panel_EyeLash",
     .choice = {.variable = &game::EyeLiner_var,
                .pattern = "charectr2_makeup4_eyebrow%d.png",
                .none = NoneShows::Hidden},
     .dragSound = "kajal drag.mp3",
     .dragOnNone = true,
     .burstY = 650,
     .itemRearmsPanel = true,
     .stopsLines = {Make_up::kEyeLens, Make_up::kHairstyle, Make_up::kEyebrows}},
    {.requestLine = "i wish to have a different eye shadow color.mp3",
     .onceFlag = &game::EYemakeupSound,
     .thumbnails = "Makeup2_panel5__imag%d.png",
     .panelHandler = "panel_Eye_Make_up",
     .choice = {.variable = &game::EyeLash_var,
                .pattern = "charectr2_makeup5_eyebrow%d.png",
                .none = NoneShows::Hidden},
     .dragSound = "maskara brush drag.mp3",
     .burstY = 650,
     .stopsLines = {Make_up::kEyeLens, Make_up::kHairstyle, Make_up::kEyebrows, Make_up::kEyeliner}},
    {.requestLine = "can i have a mascara please.mp3",
     .onceFlag = &game::EyeMaskraSound,
     .thumbnails = "Makeup2_panel10__imag%d.png",
     .panelHandler = "panel_EyeLine5",
     .choice = {.variable = &game::EyeGloss_var,
                .pattern = "charectr2_makeup6_eyelenc%d.png",
                .none = NoneShows::Natural,
                .natural = studio_files::kMascara},
     .dragSound = "lens touch sparkle.mp3",
     .burstY = 650,
     .stopsLines = {Make_up::kEyeliner, Make_up::kEyeShadow, Make_up::kEyeLens, Make_up::kHairstyle,
                    Make_up::kEyebrows}},
    {.requestLine = "i wish to do the make up.mp3",
     .onceFlag = &game::ChaepMakeSound,
     .thumbnails = "Makeup2_panel6__imag%d.png",
     .panelHandler = "panel_Cheap_makeup",
     .panelDelay = 0,
     .choice = {.variable = &game::blush_var,
                .pattern = "charectr2_makeup5_chaepmakeup%d.png",
                .none = NoneShows::Hidden},
     .dragSound = "facepack drag.mp3",
     .burstY = 500,
     .stopsLines = {Make_up::kHairstyle, Make_up::kEyeLens, Make_up::kEyeliner, Make_up::kEyeShadow,
                    Make_up::kMascara}},
    {.requestLine = "choose a nice lip stick shade for me.mp3",
     .onceFlag = &game::LIpsiticSound,
     .thumbnails = "Makeup2_panel7__imag%d.png",
     .panelHandler = "Lipastic_scroll",
     .panelDelay = 0,
     .choice = {.variable = &game::LipStick_var,
                .pattern = "charectr2_makeup1_lip%d.png",
                .none = NoneShows::Natural,
                .natural = studio_files::kLips},
     .dragSound = "lipstick drag.mp3",
     .dragOnNone = true,
     .burstY = 470,
     .stopsLines = {Make_up::kEyebrows, Make_up::kBlush, Make_up::kEyeliner, Make_up::kEyeShadow, Make_up::kMascara}},
    {.requestLine = "need to have a pair of ear rings.mp3",
     .onceFlag = &game::EarindgsSound,
     .thumbnails = "Makeup2_panel8__imag%d.png",
     .panelHandler = "panel_Earings",
     .choice = {.variable = &game::EarRing_var,
                .pattern = "charectr2_makeup8_eyerings%d.png",
                .none = NoneShows::Hidden},
     .dragSound = nullptr,
     .burstOnNone = true,
     .burstY = 650,
     .stopsLines = {}},
    {.requestLine = "put on some fresh flowers in my hair.mp3",
     .onceFlag = &game::HairBowSound,
     .thumbnails = "Makeup2_panel9__imag%d.png",
     .panelHandler = "panel_hairBow",
     .choice = {.variable = &game::Hair_bow_global,
                .pattern = "charectr2_makeup9_hairbow%d.png",
                .none = NoneShows::Hidden},
     .dragSound = nullptr,
     .burstOnNone = true,
     .burstY = 950,
     .stopsLines = {}},
};

// Categories count from 1, so category 1 reads entry 0. There is no range check: a number from
// outside must be checked first, as itemTap and placeBurst do.
const CategoryRow& row(int c) { return kCategoryTable[c - 1]; }

// Icon k = 1..18 in page coordinates; page ((k - 1) / 4) + 1.
const Vec2 kIconPlaces[Make_up::kIcons] = {
    {243, 170}, {235, 150}, {550, 150}, {550, 150}, {256, 150}, {250, 150}, {532, 200}, {520, 162}, {263, 184},
    {250, 149}, {568, 261}, {550, 160}, {191, 196}, {259, 155}, {572, 239}, {550, 170}, {250, 217}, {547, 142},
};
// Integer division gives four icons to a page: icon 4 gives 3 / 4 + 1 = 1, icon 5 gives 2, and
// icon 18 gives 17 / 4 + 1 = 5, so the last page holds just 17 and 18.
int pageOfIcon(int k) { return (k - 1) / 4 + 1; }

const engine::Rect kStripArea{1, 50, game::kDesignWidth, 200};
constexpr Vec2 kStripStart{-5000, 50};
constexpr float kStripSlide = 1.5f;
constexpr Vec2 kThumbPanelOpen{699, 642};
constexpr float kThumbPanelSlide = 0.2f;
constexpr Vec2 kBarPlace{70, 960};
constexpr Vec2 kNextPlace{70, 855};
constexpr float kBurstX = 400;

}  // namespace

std::vector<std::string> Make_up::entryPictures() {
    std::vector<std::string> out{studio_files::kBackground, studio_files::kBody, studio_files::kEyeWhite,
                                 studio_files::kIris, studio_files::kFace, studio_files::kEyebrows,
                                 studio_files::kPanel, studio_files::kThumbPanel, studio_files::kLips,
                                 studio_files::kHair, studio_files::kHairSecond, studio_files::kEyeliner,
                                 studio_files::kMascara, studio_files::kBlush, studio_files::kEyeShadow,
                                 studio_files::kEarring, studio_files::kHairFlowers, studio_files::kNextButton,
                                 studio_files::kInvisibleButton, ThumbnailColumn::kNextArrowPicture,
                                 ThumbnailColumn::kPrevArrowPicture};
    for (int k = 1; k <= kIcons; ++k) out.push_back(numbered(studio_files::kIconPattern, k));
    for (const CategoryRow& r : kCategoryTable)
        if (*r.choice.variable != 0)
            if (std::string f = choicePicture(r.choice, *r.choice.variable); !f.empty()) out.push_back(f);
    for (const std::string& f : picturesAmong({studio_files::kSparkle})) out.push_back(f);
    for (const std::string& f : picturesAmong(ActivityMenuBar::assetNames())) out.push_back(f);
    return out;
}

std::vector<std::string> Make_up::categoryPictures(int c, int page) {
    const CategoryRow& r = row(c);
    std::vector<std::string> out;
    // The thumbnails first: they are shown first.
    for (int j = 1; j <= ThumbnailColumn::kItems; ++j) out.push_back(numbered(r.thumbnails, j));
    if (r.choice.natural) out.push_back(r.choice.natural);
    for (const std::string& f : pageItemPictures(c, page)) out.push_back(f);
    return out;
}

std::vector<std::string> Make_up::pageItemPictures(int c, int page) {
    const CategoryRow& r = row(c);
    std::vector<std::string> out;
    const int from = page == 2 ? ThumbnailColumn::kPerPage + 1 : 1;
    const int to = page == 1 ? ThumbnailColumn::kPerPage : ThumbnailColumn::kItems;
    for (int j = from; j <= to; ++j)
        if (!showsNone(r.choice, j)) out.push_back(numbered(r.choice.pattern, j));
    return out;
}

std::vector<std::string> Make_up::assetNames() {
    std::vector<std::string> out = entryPictures();
    for (const char* f : {studio_files::kSparkle, studio_files::kMusic, studio_files::kButtonTap}) out.push_back(f);
    for (const char* f : studio_files::kCompliments) out.push_back(f);
    for (int c = 1; c <= kCategories; ++c) {
        const CategoryRow& r = row(c);
        out.push_back(r.requestLine);
        if (r.dragSound) out.push_back(r.dragSound);
        for (const std::string& f : categoryPictures(c)) out.push_back(f);
    }
    for (const std::string& f : ActivityMenuBar::assetNames()) out.push_back(f);
    return out;
}

std::unique_ptr<Scene> Make_up::scene() { return makeScene<Make_up>(); }

// Gives an icon number from 1 to 18 for a category from 1 to 10; category 2, for example, gives
// icon 3. The argument is not checked.
int Make_up::iconOf(int c) {
    static constexpr int kIconOfCategory[kCategories] = {1, 3, 5, 7, 9, 11, 13, 12, 17, 18};
    return kIconOfCategory[c - 1];
}

void Make_up::init() {
    setTouchEnabled(true);
    demoClass::Show_Banner();
    demoClass::PellPromotion_HideMoreButton();
    glance = std::make_unique<EyeGlance>(*this, eyeLayout(EyeScene::Makeup), NAMED_TIMER(randomEyeFun));
    thumbPage = 1;
    categoryOpen.fill(0);
    voiceIds.fill(0);

    buildCharacter();
    buildStrip();
    game::Menu_Open_Close3 = 1;
    buildMenuBar();
    buildNextButton();
    glance->startGlance();

    PellSound::startSceneMusic(studio_files::kMusic, game::music == 1);
    bar->showSoundState();

    thumbs = std::make_unique<ThumbnailColumn>(*this, thumbnailColumnLayout(ThumbnailScene::Makeup), thumbPage);
    thumbs->buildArrows([this](MenuItem* i) { move_next(i); }, [this](MenuItem* i) { move_previous(i); });

    game::scrollFlag = false;
    scheduleOnce(NAMED_TIMER(setScrollTouch), 2);
    scheduleOnce(NAMED_TIMER(set_key_pad_enable), 1);
}

// ---- the character --------------------------------------------------------------------------------

void Make_up::buildCharacter() {
    background = addSprite(*this, studio_files::kBackground, "background", {384, 512}, 0);
    body = addSprite(*this, studio_files::kBody, "body", {399, 214}, 1);
    eyeWhite = addSprite(*this, studio_files::kEyeWhite, "eyeWhite", {400, 637}, 1);
    eyeLeft = addSprite(*this, studio_files::kIris, "eyeLeft", {304, 638}, 1);
    eyeRight = addSprite(*this, studio_files::kIris, "eyeRight", {496, 638}, 1);
    restoreChoice(kEyeLens);
    glance->setEyes(eyeLeft, eyeRight, eyeLeft->position(), eyeRight->position());
    face = addSprite(*this, studio_files::kFace, "face", {399, 360}, 2);
    eyebrows = addSprite(*this, studio_files::kEyebrows, "eyebrows", {407, 697}, 2);
    eyebrows->setTag(10);
    restoreChoice(kEyebrows);
    panel = addSprite(*this, studio_files::kPanel, "panel", {385, 130}, 16);
    panel->setScale(1, 1.2f);
    thumbPanel = addSprite(*this, studio_files::kThumbPanel, "thumbPanel", {899, 642}, 50);
    thumbPanel->setScale(0.9f);
    lips = addSprite(*this, studio_files::kLips, "lips", {400, 445}, 2);
    restoreChoice(kLipstick);
    hair = addSprite(*this, studio_files::kHair, "hair", {382, 420}, 6);
    restoreChoice(kHairstyle);
    hairSecond = addSprite(*this, studio_files::kHairSecond, "hairSecond", {382, 425}, 5);
    hairSecond->setVisible(false);
    eyeliner = addSprite(*this, studio_files::kEyeliner, "eyeliner", {398, 640}, 3);
    eyeliner->setTag(10);
    restoreChoice(kEyeliner);
    mascara = addSprite(*this, studio_files::kMascara, "mascara", {399, 673}, 5);
    restoreChoice(kMascara);
    blush = addSprite(*this, studio_files::kBlush, "blush", {402, 497}, 3);
    blush->setVisible(false);
    restoreChoice(kBlush);
    eyeShadow = addSprite(*this, studio_files::kEyeShadow, "eyeShadow", {398, 660}, 2);
    eyeShadow->setTag(10);
    eyeShadow->setVisible(false);
    restoreChoice(kEyeShadow);
    earring = addSprite(*this, studio_files::kEarring, "earring", {398, 464}, 15);
    earring->setVisible(false);
    restoreChoice(kEarrings);
    earringSecond = addSprite(*this, studio_files::kEarring, "earringSecond", {395, 456}, 2);
    earringSecond->setVisible(false);
    hairFlowers = addSprite(*this, studio_files::kHairFlowers, "hairFlowers", {542, 916}, 20);
    hairFlowers->setVisible(false);
    restoreChoice(kHairFlowers);
}

// which selects the second sprite for hair, lenses and earrings; the other categories have one
// sprite and ignore it. An unknown category gives null.
Sprite* Make_up::layer(int c, int which) const {
    switch (c) {
        case kHairstyle: return which ? hairSecond : hair;
        case kEyeLens: return which ? eyeRight : eyeLeft;
        case kEyebrows: return eyebrows;
        case kEyeliner: return eyeliner;
        case kEyeShadow: return eyeShadow;
        case kMascara: return mascara;
        case kBlush: return blush;
        case kLipstick: return lips;
        case kEarrings: return which ? earringSecond : earring;
        case kHairFlowers: return hairFlowers;
        default: return nullptr;
    }
}

// A stored choice is shown again on the first layer, for every value, without sound or sparkle; the
// eye lens shows on both irises, and a stored none on both earrings too.
void Make_up::restoreChoice(int c) {
    const ChoiceRow& choice = row(c).choice;
    if (*choice.variable == 0) return;
    if (showsNone(choice, *choice.variable)) {
        showNone(c);
        return;
    }
    for (Sprite* s : {layer(c, 0), c == kEyeLens ? layer(c, 1) : nullptr})
        if (s) showStoredChoice(choice, s);
}

void Make_up::showNone(int c) {
    for (Sprite* s : {layer(c, 0), (c == kEyeLens || c == kEarrings) ? layer(c, 1) : nullptr})
        if (s) showChoice(row(c).choice, kTenthItem, s);
}

// ---- the category strip ---------------------------------------------------------------------------

void Make_up::buildStrip() {
    std::vector<std::unique_ptr<Layer>> pages;
    for (int p = 1; p <= kPages; ++p) {
        pages.push_back(named(Layer::create(), indexed("categoryPages", p)));
        categoryPages[p - 1] = pages.back().get();
    }
    for (int k = 1; k <= kIcons; ++k) {
        Layer* page = categoryPages[pageOfIcon(k) - 1];
        Sprite* icon = page->addChild(named(Sprite::create(numbered(studio_files::kIconPattern, k)),
                                            indexed("categoryIcons", k)),
                                      20, k);
        icon->setPosition(kIconPlaces[k - 1]);
        categoryIcons[k - 1] = icon;
    }
    categoryStrip = addChild(named(ScrollLayer::create(std::move(pages), 0, kStripArea), "categoryStrip"), 20);
    categoryStrip->setPosition(kStripStart);
    categoryStrip->runAction(MoveTo::create(kStripSlide, {0, 0}));
}

// ---- touches --------------------------------------------------------------------------------------

// One finger at a time: a second finger never steers, drops or picks the tool the first one holds.
void Make_up::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (const Touch* t = finger.began(touches)) touchBegan(convertToNodeSpace(t->location));
}
void Make_up::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (const Touch* t = finger.moved(touches)) touchMoved(convertToNodeSpace(t->location));
}
void Make_up::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (const Touch* t = finger.ended(touches)) touchEnded(convertToNodeSpace(t->location));
}

void Make_up::touchBegan(Vec2 p) {
    touchPoint = p;
    // Tells the glance code whether the touch landed on one of the panels rather than on the
    // character's picture.
    const bool onPanel = panel->boundingBox().containsPoint(p) || thumbPanel->boundingBox().containsPoint(p);
    glance->touchBegan(p, onPanel);
    // Icons react when the finger goes down, not when it lifts, so a swipe that begins on an icon
    // also opens its category.
    testIcons(p);
}

void Make_up::touchMoved(Vec2 p) {
    touchPoint = p;
    glance->touchMoved(p);
}

void Make_up::touchEnded(Vec2 p) {
    touchPoint = p;
    glance->touchEnded();
}

// In icon k's box, where the tile the player sees there is drawn (not in the box's transparent corners):
// `drawnBy` is the icon that draws it, the lipstick's tile of page 4 lying in the box of page 3's icon 12.
bool Make_up::iconHit(int k, Vec2 p, int drawnBy) const {
    if (!categoryIcons[k - 1]->boundingBox().containsPoint(p)) return false;
    const Sprite* tile = categoryIcons[(drawnBy ? drawnBy : k) - 1];
    return tile->drawsNear(tile->nodeToParentTransform().inverse().apply(p), MenuItem::kTapSlack);
}

// Icon boxes are in page coordinates, which are design coordinates for the page in view.
void Make_up::testIcons(Vec2 p) {
    auto openIf = [&](bool hit, int c) {
        if (!hit || categoryOpen[c - 1]) return false;
        openCategory(c);
        return true;
    };
    switch (game::Which_Page) {
        case 1:
            if (!openIf(iconHit(1, p), kHairstyle)) openIf(iconHit(3, p), kEyeLens);
            break;
        case 2:
            openIf(iconHit(5, p), kEyebrows);
            openIf(iconHit(7, p), kEyeliner);
            break;
        case 3:
            openIf(iconHit(9, p), kEyeShadow);
            openIf(iconHit(11, p), kMascara);
            break;
        case 4:
            if (!openIf(iconHit(13, p) || iconHit(14, p), kBlush)) openIf(iconHit(12, p, 16), kLipstick);
            break;
        case 5:
            if (!openIf(iconHit(17, p), kEarrings)) openIf(iconHit(18, p), kHairFlowers);
            break;
        default: break;
    }
}

// ---- opening a category ---------------------------------------------------------------------------

void Make_up::openCategory(int c) {
    const CategoryRow& r = row(c);
    // Its thumbnails drop in after the panel handler's delay, its items show at a tap: decoded meanwhile.
    // The category it closes keeps only what the character wears (ten hairstyles are 37 MiB decoded).
    for (int open = 1; open <= kCategories; ++open)
        if (categoryOpen[open - 1] && open != c) TextureCache::instance().letGo(categoryPictures(open));
    TextureCache::instance().preload(categoryPictures(c, 1));
    categoryOpen.fill(0);
    categoryOpen[c - 1] = 1;
    if (*r.onceFlag) {
        *r.onceFlag = false;
        const unsigned id = PellSound::playEffect(r.requestLine);
        if (c <= kVoiceCategories) voiceIds[c - 1] = id;
    }
    for (int other : r.stopsLines)
        if (voiceIds[other - 1]) PellSound::stopEffect(voiceIds[other - 1]);

    PellSound::playEffect(studio_files::kButtonTap);
    using Handler = void (Make_up::*)(float);
    static constexpr Handler kPanelHandlers[kCategories] = {
        &Make_up::pansel_Hair,        &Make_up::pansel_Eye_Lence, &Make_up::panel_Eyebrow,
        &Make_up::panel_EyeLash,      &Make_up::panel_Eye_Make_up, &Make_up::panel_EyeLine5,
        &Make_up::panel_Cheap_makeup, &Make_up::Lipastic_scroll,  &Make_up::panel_Earings,
        &Make_up::panel_hairBow};
    const Handler handler = kPanelHandlers[c - 1];
    scheduleOnce(r.panelHandler, [this, handler](float dt) { (this->*handler)(dt); }, r.panelDelay);

    if (game::open_close == 1) {
        game::open_close = 2;
        scheduleOnce(NAMED_TIMER(open_close_methad), r.openCloseDelay);
        thumbPanel->runAction(EaseBackOut::create(MoveTo::create(kThumbPanelSlide, kThumbPanelOpen)));
    }
    if (c == kMascara)
        scheduleOnce(NAMED_TIMER(SetThaVariale_for_Sound), 1.5f);
}

void Make_up::open_close_methad(float) { game::open_close = 1; }
void Make_up::SetThaVariale_for_Sound(float) {}

void Make_up::buildThumbnails(int c) {
    using Item = void (Make_up::*)(MenuItem*);
    // Same order rule as the panel handlers: entry c - 1 receives the taps on the thumbnails of
    // category c.
    static constexpr Item kItemHandlers[kCategories] = {
        &Make_up::panelhair,     &Make_up::eyelencepanel,           &Make_up::eye_brow_panel,
        &Make_up::eye_line_view, &Make_up::Eye_lash_view,           &Make_up::eye_line5_view,
        &Make_up::Character_chaeap_makeup, &Make_up::Character_lipstic, &Make_up::Earings_character,
        &Make_up::Hair_bow_Character};
    const Item handler = kItemHandlers[c - 1];
    // The callback gets the tapped item, whose tag carries the item number from 1 to 10.
    thumbs->open(row(c).thumbnails, [this, handler](MenuItem* i) { (this->*handler)(i); });
}

// Timer targets, one per category. Go by the constant passed, not the name: panel_EyeLash opens
// the eyeliner and panel_EyeLine5 the mascara.
void Make_up::pansel_Hair(float) { buildThumbnails(kHairstyle); }
void Make_up::pansel_Eye_Lence(float) { buildThumbnails(kEyeLens); }
void Make_up::panel_Eyebrow(float) { buildThumbnails(kEyebrows); }
void Make_up::panel_EyeLash(float) { buildThumbnails(kEyeliner); }
void Make_up::panel_Eye_Make_up(float) { buildThumbnails(kEyeShadow); }
void Make_up::panel_EyeLine5(float) { buildThumbnails(kMascara); }
void Make_up::panel_Cheap_makeup(float) { buildThumbnails(kBlush); }
void Make_up::Lipastic_scroll(float) { buildThumbnails(kLipstick); }
void Make_up::panel_Earings(float) { buildThumbnails(kEarrings); }
void Make_up::panel_hairBow(float) { buildThumbnails(kHairFlowers); }

void Make_up::out_of_screen() { thumbs->slideOut(); }
void Make_up::set_image_on_screen() { thumbs->slideIn(); }

// A page turn decodes the items its five thumbnails put on and lets go of the other page's, but for what
// the character wears (a page of hairstyles is 18 MiB decoded).
void Make_up::turnPage(int to) {
    for (int c = 1; c <= kCategories; ++c)
        if (categoryOpen[c - 1]) {
            TextureCache::instance().letGo(pageItemPictures(c, to == 2 ? 1 : 2));
            TextureCache::instance().preload(categoryPictures(c, to));
        }
}
void Make_up::move_next(MenuItem*) {
    turnPage(2);
    thumbs->nextTap();
}
void Make_up::move_previous(MenuItem*) {
    turnPage(1);
    thumbs->previousTap();
}

// ---- item taps ------------------------------------------------------------------------------------

void Make_up::panelhair(MenuItem* i) { itemTap(kHairstyle, i->tag()); }
void Make_up::eyelencepanel(MenuItem* i) { itemTap(kEyeLens, i->tag()); }
void Make_up::eye_brow_panel(MenuItem* i) { itemTap(kEyebrows, i->tag()); }
void Make_up::eye_line_view(MenuItem* i) { itemTap(kEyeliner, i->tag()); }
// Despite its name this handles the eye shadow, whose choice is stored in EyeLash_var.
void Make_up::Eye_lash_view(MenuItem* i) { itemTap(kEyeShadow, i->tag()); }
void Make_up::eye_line5_view(MenuItem* i) { itemTap(kMascara, i->tag()); }
void Make_up::Character_chaeap_makeup(MenuItem* i) { itemTap(kBlush, i->tag()); }
void Make_up::Character_lipstic(MenuItem* i) { itemTap(kLipstick, i->tag()); }
void Make_up::Earings_character(MenuItem* i) { itemTap(kEarrings, i->tag()); }
void Make_up::Hair_bow_Character(MenuItem* i) { itemTap(kHairFlowers, i->tag()); }

void Make_up::itemTap(int c, int t) {
    if (c < 1 || c > kCategories || t < 1 || t > ThumbnailColumn::kItems) {
        engine::log("Make_up: item %d of category %d ignored", t, c);
        return;
    }
    const CategoryRow& r = row(c);
    const bool none = showsNone(r.choice, t);
    PellSound::playEffect(studio_files::kButtonTap);
    if (r.dragSound && (!none || r.dragOnNone)) PellSound::playEffect(r.dragSound);

    categoryOpen[c - 1] = 1;
    if (r.itemRearmsPanel) game::open_close = 1;
    // A re-arm already pending keeps its time.
    if (!isScheduled(TIMER_NAME(sound_var_tap)))
        scheduleOnce(NAMED_TIMER(sound_var_tap), r.complimentRearm);
    game::partical = c;
    *r.choice.variable = t;

    if (none) {
        showNone(c);
        if (r.burstOnNone) completion_partical12();
    } else {
        showItem(c, t);
    }
    game::sound_overlap_var = false;
}

void Make_up::showItem(int c, int t) {
    auto show = [&](Sprite* s) { showChoice(row(c).choice, t, s); };
    switch (c) {
        case kHairstyle: {
            const bool second = t == 4 || t == 5;
            hair->setVisible(!second);
            hairSecond->setVisible(second);
            show(second ? hairSecond : hair);
            break;
        }
        case kEyeLens:
            show(eyeLeft);
            show(eyeRight);
            break;
        case kEyeShadow:
            eyeShadow->setScale(0.95f);
            show(eyeShadow);
            completion_partical12();
            reorderChild(eyeShadow, 3);
            return;
        case kEarrings: {
            reorderChild(earring, 15);
            reorderChild(earringSecond, 15);
            const bool second = t == 6;
            earring->setVisible(!second);
            earringSecond->setVisible(second);
            show(second ? earringSecond : earring);
            break;
        }
        default: show(layer(c)); break;
    }
    completion_partical12();
}

void Make_up::sound_var_tap(float) { game::sound_overlap_var = true; }

void Make_up::completion_partical12() {
    ParticleSystem* s = addOneShotBurst(*this, studio_files::kSparkle, 20, &burst);
    s->setName("burst");
    s->setScale(1);
    if (game::music == 1 && game::sound_overlap_var)
        PellSound::playEffect(studio_files::kCompliments[static_cast<uint32_t>(randomInt()) % 4]);
    placeBurst();
}

void Make_up::placeBurst() {
    const int key = game::partical;
    const float y = key >= 1 && key <= kCategories ? row(key).burstY : 0;
    burst->setPosition(kBurstX, y);
    // Its fan sprays down and to the sides: above her eyes it is turned to spray up, clear of them.
    burst->setRotation(y > eyeLeft->position().y ? 180 : 0);
}

// ---- leaving --------------------------------------------------------------------------------------

void Make_up::Next3(MenuItem*) {
    PellSound::playEffect(studio_files::kButtonTap);
    nextButton->runAction(DelayTime::create(5));
    game::choose = 1;
    scheduleOnce(NAMED_TIMER(tapeffect), 1);
    preloadDressUpScene();
}

void Make_up::tapeffect(float) {
    if (game::choose == 1) Director::instance().replaceScene(dressUpScene());
}

// Goes back to the activity choice at once, without the wait that the menu button has.
void Make_up::keyBackClicked() { Director::instance().replaceScene(Level_screen::scene()); }

// The scene's timers die with it; the re-arms they were waiting for would never come, and the studio
// would stay without its panel slide or its compliments for the rest of the run.
void Make_up::onExit() {
    // A 2 here means the scene is left while the timer from openCategory is still pending.
    if (game::open_close == 2) game::open_close = 1;
    game::sound_overlap_var = true;
    Layer::onExit();
}

void Make_up::randomEyeFun(float) { glance->glance(); }
void Make_up::setScrollTouch(float) { game::scrollFlag = true; }
void Make_up::set_key_pad_enable(float) { setKeypadEnabled(true); }

// ---- the menu bar and the Next button -------------------------------------------------------------

void Make_up::buildMenuBar() {
    const ActivityMenuBar::Members<Make_up> handlers{
        &Make_up::Setting3, &Make_up::Menu3, &Make_up::Sound3, &Make_up::Share3,
        NAMED_MEMBER_TIMER(Make_up, fun_settingTouchOn),
        NAMED_MEMBER_TIMER(Make_up, fun_settingTouchOff),
        NAMED_MEMBER_TIMER(Make_up, setting_for_var)};
    bar = std::make_unique<ActivityMenuBar>(*this, menuBarLayout(Activity::Makeup), game::Menu_Open_Close3,
                                            game::setting_var, ActivityMenuBar::handlersOf(this, handlers));
    bar->build();
}

void Make_up::buildNextButton() {
    nextButton = addSprite(*this, studio_files::kNextButton, "nextButton", kNextPlace, 500);
    auto item = named(MenuItemImage::create(studio_files::kInvisibleButton, studio_files::kInvisibleButton,
                                            [this](MenuItem* i) { Next3(i); }),
                      "nextItem");
    item->setOpacity(0);
    nextMenu = addChild(named(engine::Menu::create(std::move(item)), "nextMenu"), 499);
    nextMenu->setPosition(kNextPlace);
    nextMenu->setShownBy(nextButton);
}

void Make_up::Setting3(MenuItem*) { bar->settingsTap(); }

void Make_up::Menu3(MenuItem*) { bar->menuTapLeavingAfterBounce("Menu3_leave"); }

void Make_up::Sound3(MenuItem*) { bar->toggleSound(); }

void Make_up::Share3(MenuItem*) { bar->shareTap({nextButton, nextMenu, thumbPanel}); }

// Timer entry points that pass straight on to the bar, which holds the buttons.
void Make_up::fun_settingTouchOn(float) { bar->setButtonsTouch(true); }
void Make_up::fun_settingTouchOff(float) { bar->setButtonsTouch(false); }
void Make_up::setting_for_var(float) { bar->rearm(); }
