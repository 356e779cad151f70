#include "Spa_View.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "DesignCanvas.h"
#include "GameState.h"
#include "Level_screen.h"
#include "OneShotBurst.h"
#include "PellSound.h"
#include "SceneFactory.h"
#include "SpaFiles.h"
#include "SpaState.h"
#include "SettingsKeys.h"
#include "SharedFiles.h"
#include "ScrollLayer.h"
#include "core/Action.h"
#include "core/Director.h"
#include "core/Random.h"
#include "demoClass.h"
#include "input/Menu.h"
#include "input/TouchDispatcher.h"
#include "input/MenuItem.h"
#include "media/ParticleSystem.h"
#include "render/Sprite.h"

using namespace engine;

namespace {

// Where a tool icon lives. The place is in the coordinates of its page and z orders it among the
// icons of that page.
struct IconEntry {
    // Counted from 1, like `game::Which_Page`; createPages() subtracts 1 to index `toolPages`.
    int page;
    Vec2 place;
    int z;
};
// Index n - 1 for icon n.
const IconEntry kIconTable[Spa_View::kIcons] = {
    {1, {144, 190}, 15}, {1, {260, 260}, 15}, {1, {561, -50}, 15},  {2, {138, 220}, 15}, {2, {240, 221}, 15},
    {2, {561, -50}, 15}, {3, {135, 221}, 15}, {3, {390, 220}, 15},  {3, {640, 200}, 15}, {4, {170, 200}, 15},
    {4, {235, 260}, 15}, {4, {453, 241}, 11}, {4, {429, 294}, 15},  {4, {512, 296}, 15}, {4, {641, 20}, 15},
    {5, {173, 200}, 0},  {5, {270, 260}, 0},  {5, {493, 260}, 100}, {5, {630, 200}, 1500},
};

// Six places for six pimples: the plucker celebrates when its count stands at exactly 6, so the
// two numbers belong together.
const Vec2 kPimplePlaces[Spa_View::kPimples] = {{402, 796}, {241, 618}, {272, 530},
                                                {363, 440}, {507, 545}, {485, 625}};
// Four hairs on each brow; the tweezers celebrate once both counts are above 3.
const Vec2 kLeftHairPlaces[Spa_View::kBrowHairs] = {{273, 757}, {254, 762}, {267, 777}, {312, 762}};
const Vec2 kRightHairPlaces[Spa_View::kBrowHairs] = {{459, 749}, {502, 760}, {447, 764}, {499, 778}};

// The hit zones besides the brush zone, spots and probes, in their table's order.
struct ZoneEntry {
    // Becomes the node's name, by which zone() finds it.
    const char* member;
    const char* picture;
    Vec2 place;
    // Scale factors on top of the screen scale: hitZone() multiplies sx by POSX and sy by POSY.
    float sx, sy, rotation;
    // The member that receives the sprite, so one loop can fill all the table's zones.
    Sprite* Spa_View::*slot;
};

}  // namespace

// The spa's tools. A completion flag is 1 while its tool is still to be used, 0 once it has been; the spa is
// complete when all thirteen are 0.
const Spa_View::ToolRow Spa_View::kToolTable[kTools] = {
    {.code = Tool::Soap, .name = "soap", .page = 1, .icon = Icon::Soap, .completion = &game::soap,
     .move = &Spa_View::soapStep, .putBack = &Spa_View::putBackSoap},
    {.code = Tool::Shower1, .name = "shower of page 1", .page = 1, .icon = Icon::Shower1, .completion = &game::shower1,
     .move = &Spa_View::showerStep, .putBack = &Spa_View::releaseShowers},
    {.code = Tool::Cream, .name = "cream", .page = 2, .icon = Icon::Cream, .completion = &game::craemappl,
     .move = &Spa_View::creamStep, .putBack = &Spa_View::putBackCream},
    {.code = Tool::Shower2, .name = "shower of page 2", .page = 2, .icon = Icon::Shower2, .completion = &game::shower2,
     .move = &Spa_View::showerStep, .putBack = &Spa_View::releaseShowers},
    {.code = Tool::Steamer, .name = "steamer", .page = 3, .icon = Icon::Steamer, .completion = &game::stamapp,
     .move = &Spa_View::movePage3Tool, .putBack = &Spa_View::releasePage3Tool},
    {.code = Tool::Plucker, .name = "pimple plucker", .page = 3, .icon = Icon::Plucker,
     .completion = &game::pimapleremv, .move = &Spa_View::movePage3Tool, .putBack = &Spa_View::releasePage3Tool},
    {.code = Tool::Tweezers, .name = "tweezers", .page = 3, .icon = Icon::Tweezers, .completion = &game::eyeborecayu,
     .move = &Spa_View::moveTweezers, .putBack = &Spa_View::releasePage3Tool},
    {.code = Tool::Mask, .name = "face mask", .page = 4, .icon = Icon::Mask, .completion = &game::craem3,
     .move = &Spa_View::maskStep, .putBack = &Spa_View::putBackMask},
    {.code = Tool::LeftSlice, .name = "left eye slice", .page = 4, .icon = Icon::LeftSlice,
     .completion = &game::lemonappl1, .move = &Spa_View::dragEyeSlice, .putBack = &Spa_View::releaseEyeSlice},
    {.code = Tool::RightSlice, .name = "right eye slice", .page = 4, .icon = Icon::RightSlice,
     .completion = &game::lemon2, .move = &Spa_View::dragEyeSlice, .putBack = &Spa_View::releaseEyeSlice},
    {.code = Tool::Shower4, .name = "shower of page 4", .page = 4, .icon = Icon::Shower4, .completion = &game::shower3,
     .move = &Spa_View::showerStep, .putBack = &Spa_View::putBackTrayShower},
    {.code = Tool::FaceSoap, .name = "face soap", .page = 5, .icon = Icon::FaceSoap, .completion = &game::powerder,
     .move = &Spa_View::movePage5Tool, .putBack = &Spa_View::putBackBrushingTool, .held = &game::soap_m_par,
     .sprite = &Spa_View::faceSoap, .visitGuard = &game::page5Cnt2},
    {.code = Tool::FaceBrush, .name = "face brush", .page = 5, .icon = Icon::FaceBrush,
     .completion = &game::craemsponeg, .move = &Spa_View::movePage5Tool, .putBack = &Spa_View::putBackBrushingTool,
     .held = &game::punch, .sprite = &Spa_View::faceBrush, .visitGuard = &game::page5Cnt1},
};

const Spa_View::ToolRow* Spa_View::tool(int code) {
    for (const ToolRow& t : kToolTable)
        if (t.code == code) return &t;
    return nullptr;
}

// Home places of the nine spots that the page-5 tools brush away. A brushed spot is parked off its
// place and counted, and nine counts make the celebration; a new pick puts them back from this
// table.
const Vec2 Spa_View::kBrushSpotPlaces[kBrushSpots] = {{340, 550}, {238, 654}, {266, 565}, {406, 483}, {533, 634},
                                                      {462, 574}, {431, 666}, {385, 719}, {387, 845}};

// Every tool, face and hair picture shows at entry or within the first moments of play.
std::vector<std::string> Spa_View::entryPictures() { return picturesAmong(assetNames()); }

std::vector<std::string> Spa_View::assetNames() {
    using namespace spa_files;
    std::vector<std::string> out{
        kBackground, kPanel,      kEyeWhites,   kFace,       kBody,        kEyesOpen,   kEyesClosed,
        kSingleEye,  kLips,       kEyebrows,    kShowerCap,  kDirt,        kSoapCoat,   kCreamCoat,
        kMaskCoat,   kPimple,     kLeftSlice,   kRightSlice, kSoap,        kCream,      kShower,
        kPlucker,    kTweezers,   kTweezersClosed, kFaceBrush, kFaceSoap,  kZone1,      kZone2,
        kBrushZone,  kSpray,      kSteam,       kFoam,       kCelebration, kPimpleBurst, kHairBurst,
        kMusic,      kButtonTap,  kFirstVoice,  kCreamVoice, kMaskVoice,   kWashVoice,  kShowerVoice,
        kRub,        kShowerSound, kCelebrationSound};
    for (const char* f : kSpotSounds) out.push_back(f);
    for (const char* f : kCelebrationVoices) out.push_back(f);
    for (int n = 1; n <= kBrowHairs; ++n) {
        out.push_back(numbered(kLeftBrowHair, n));
        out.push_back(numbered(kRightBrowHair, n));
    }
    for (int n = 1; n <= kIcons; ++n) out.push_back(numbered(kToolIcon, n));
    for (const std::string& f : ActivityMenuBar::assetNames()) out.push_back(f);
    out.push_back(shared_files::kBackButton);
    out.push_back(shared_files::kNextButton);
    out.push_back(ScrollLayer::kTurnSound);
    return out;
}

// makeScene() adds the layer to the scene first and calls init() afterwards, so the layer already
// has a parent during init().
std::unique_ptr<Scene> Spa_View::scene() { return makeScene<Spa_View>(); }

// n runs from 1 to kIcons; 0 would read in front of the table.
Vec2 Spa_View::iconHome(int n) { return kIconTable[n - 1].place; }

// ---- entry ------------------------------------------------------------------------------------

void Spa_View::init() {
    const Size win = Director::instance().winSize();
    POSX = win.width / game::kDesignWidth;
    POSY = win.height / game::kDesignHeight;
    uniformScale = (POSX + POSY) / 2;

    game::page5Cnt2 = game::page5Cnt1 = game::page4Cnt = game::page2Cnt = game::page1Cnt = 0;
    game::page = game::Which_Page;
    sliceOnEye = false;
    scheduleUpdate(NAMED_TIMER(resetpage));
    setTouchEnabled(false);

    demoClass::Show_Banner();
    demoClass::PellPromotion_HideMoreButton();

    game::cream_1_complete = game::cream_2_complete = game::cream_shining_complete = false;
    toolHeld = 0;
    overlayLevel = 255;

    game::resetMakeover();
    scheduleOnce(NAMED_TIMER(startSound), 1.5f);

    createCharacter();
    createToolsAndZones();

    blinkAnimation = {spa_files::kEyesOpen, spa_files::kEyesClosed, spa_files::kEyesOpen};
    startBlink();

    createPages();
    createPageArrows();
    scheduleOnce(NAMED_TIMER(AutoAction), 2.5f);
    setTouchEnabled(false);

    showerSpray = particles(spa_files::kSpray, "showerSpray", 21);
    steam = particles(spa_files::kSteam, "steam", 17);
    buildMenuBar();
    game::Menu_Open_Close = 1;

    PellSound::startSceneMusic(spa_files::kMusic, game::music);
    bar->showSoundState();

    foam = particles(spa_files::kFoam, "foam", 16);
    foam->setDuration(ParticleSystem::kDurationInfinity);

    scheduleUpdate(NAMED_TIMER(eye_anim5page));
    scheduleOnce(NAMED_TIMER(mvpanel), 0.5f);
    scheduleOnce(NAMED_TIMER(setScrollTouch), 2.0f);
    scheduleOnce(NAMED_TIMER(set_key_pad_enable), 1.0f);
}

Sprite* Spa_View::hitZone(const char* file, const std::string& name, Vec2 pos, float sx, float sy, float rotation,
                          int z) {
    Sprite* s = addSprite(*this, file, name, pos, z);
    s->setScale(sx * POSX, sy * POSY);
    s->setRotation(rotation);
    return s;
}

// Creates an emitter that waits at kParked until a tool moves it into view.
ParticleSystem* Spa_View::particles(const char* file, const std::string& name, int z) {
    ParticleSystem* p = addChild(named(ParticleSystem::create(file), name), z);
    p->setScale(POSX, POSY);
    p->setPosition(kParked);
    return p;
}

void Spa_View::createCharacter() {
    using namespace spa_files;
    const Vec2 screen{POSX, POSY};
    auto toScreen = [screen](Sprite* s) { s->setScale(screen.x, screen.y); };

    background = addSprite(*this, kBackground, "background", {384, 512}, 0);
    toScreen(background);
    panel = addSprite(*this, kPanel, "panel", {385, 185}, 4);
    panel->setScale(POSX, POSY * 1.3f);
    eyeWhites = addSprite(*this, kEyeWhites, "eyeWhites", {383, 700}, 1);
    toScreen(eyeWhites);
    face = addSprite(*this, kFace, "face", {381, 424}, 2);
    toScreen(face);
    body = addSprite(*this, kBody, "body", {390, 291}, 1);
    toScreen(body);
    eyeSprite = addSprite(*this, kEyesOpen, "eyeSprite", {382, 700}, 16);
    eyeSprite->setScale(POSX, POSY * 1.05f);
    leftEye = addSprite(*this, kSingleEye, "leftEye", {285, 701}, 1);
    rightEye = addSprite(*this, kSingleEye, "rightEye", {479, 702}, 1);
    for (Sprite* e : {leftEye, rightEye}) e->setScale(POSX * 0.8f, POSY * 0.8f);
    lips = addSprite(*this, kLips, "lips", {380, 518}, 3);
    toScreen(lips);
    eyebrows = addSprite(*this, kEyebrows, "eyebrows", {380, 754}, 3);
    toScreen(eyebrows);
    struct Brow {
        const char* pattern;
        const char* member;
        const Vec2* places;
        Sprite** hairs;
    };
    for (const Brow& b : {Brow{kLeftBrowHair, "leftBrowHairs", kLeftHairPlaces, leftBrowHairs},
                          Brow{kRightBrowHair, "rightBrowHairs", kRightHairPlaces, rightBrowHairs}}) {
        for (int i = 0; i < kBrowHairs; ++i) {
            Sprite* hair = addChild(named(Sprite::create(numbered(b.pattern, i + 1)), indexed(b.member, i)), 5,
                                    kFreshCoat);
            hair->setPosition(b.places[i]);
            hair->setScale(uniformScale);
            b.hairs[i] = hair;
        }
    }
    showerCap = addSprite(*this, kShowerCap, "showerCap", {373, 914}, 10);
    showerCap->setScale(uniformScale);
    showerProbe = hitZone(kZone1, "showerProbe", kParked, 1, 1, 0, -100);
    rightSliceProbe = hitZone(kZone1, "rightSliceProbe", kParked, 1, 1, 0, -100);
    for (Sprite* p : {showerProbe, rightSliceProbe}) p->setAnchorPoint({0.6f, 0.85f});
    leftEyeSpot = addSprite(*this, kLeftSlice, "leftEyeSpot", {293, 732}, 20);
    rightEyeSpot = addSprite(*this, kRightSlice, "rightEyeSpot", {491, 732}, 20);
    for (Sprite* s : {leftEyeSpot, rightEyeSpot}) {
        toScreen(s);
        s->setAnchorPoint({0.6f, 0.85f});
        s->setOpacity(0);
    }
}

void Spa_View::createToolsAndZones() {
    using namespace spa_files;
    soapTool = addSprite(*this, kSoap, "soapTool", kParked, 26);
    soapTool->setScale(POSX, POSY);
    creamTool = addSprite(*this, kCream, "creamTool", kParked, 100);
    creamTool->setScale(POSX, POSY);
    for (int i = 0; i < kPimples; ++i) {
        pimples[i] = addChild(named(Sprite::create(kPimple), indexed("pimples", i)), 5, kFreshCoat);
        pimples[i]->setPosition(kPimplePlaces[i]);
        pimples[i]->setScale(uniformScale);
    }
    faceOverlay = addChild(named(Sprite::create(kSoapCoat), "faceOverlay"), -14, kFreshCoat);
    faceOverlay->setPosition(389, 671);
    faceOverlay->setScale(POSX, POSY);
    faceOverlay->setOpacity(0);
    dirtyMask = addChild(named(Sprite::create(kDirt), "dirtyMask"), 6, kFreshCoat);
    dirtyMask->setPosition(375, 636);
    dirtyMask->setScale(uniformScale);
    showerHead = addSprite(*this, kShower, "showerHead", kParked, 21);
    showerHead->setScale(POSX, POSY);
    tipProbe = addSprite(*this, kZone2, "tipProbe", kParked, -20);
    tipProbe->setScale(uniformScale * 0.1f);
    tweezers = addSprite(*this, kTweezers, "tweezers", kParked, 30);
    faceBrush = addSprite(*this, kFaceBrush, "faceBrush", kParked, 100);
    plucker = addSprite(*this, kPlucker, "plucker", kParked, 18);
    for (Sprite* s : {tweezers, faceBrush, plucker}) s->setScale(uniformScale);
    brushGrabZone = addSprite(*this, kBrushZone, "brushGrabZone", {624, 228}, -20);
    brushGrabZone->setScale(uniformScale);
    faceSoap = addSprite(*this, kFaceSoap, "faceSoap", kParked, 50);
    faceSoap->setScale(uniformScale);

    const ZoneEntry zones[] = {
        {"showerGrabZone", kZone1, {580, 340}, 1, 6, -30, &Spa_View::showerGrabZone},
        {"soapGrabZone", kZone1, {250, 260}, 3, 3, 0, &Spa_View::soapGrabZone},
        {"tweezersGrabZone", kZone1, {644, 222}, 0.2f, 4, 105, &Spa_View::tweezersGrabZone},
        {"trayShowerGrabZone", kZone1, {648, 370}, 0.9f, 6, -30, &Spa_View::trayShowerGrabZone},
        {"leftSliceGrabZone", kZone2, {420, 310}, 3, 3, 0, &Spa_View::leftSliceGrabZone},
        {"rightSliceGrabZone", kZone2, {526, 310}, 3, 3, 0, &Spa_View::rightSliceGrabZone},
        {"sliceReturnZone", kZone2, {450, 150}, 15, 5, 0, &Spa_View::sliceReturnZone},
    };
    for (const ZoneEntry& z : zones)
        this->*z.slot = hitZone(z.picture, z.member, z.place, z.sx, z.sy, z.rotation, -20);
    for (int i = 0; i < kBrushSpots; ++i) {
        brushSpots[i] = addSprite(*this, kZone1, indexed("brushSpots", i), kBrushSpotPlaces[i], -18);
        brushSpots[i]->setScale(uniformScale);
    }
}

// Looks a zone or probe up by its node name. A slot not yet filled is skipped, and an unknown name
// gives null.
Sprite* Spa_View::zone(const std::string& name) const {
    for (Sprite* z : {showerGrabZone, soapGrabZone, tweezersGrabZone, trayShowerGrabZone, leftSliceGrabZone,
                      rightSliceGrabZone, sliceReturnZone, brushGrabZone, showerProbe, rightSliceProbe, tipProbe})
        if (z && z->name() == name) return z;
    return nullptr;
}

void Spa_View::createPages() {
    std::vector<std::unique_ptr<Layer>> pages;
    for (int p = 0; p < kPages; ++p) {
        pages.push_back(named(Layer::create(), "toolPage" + std::to_string(p + 1)));
        toolPages[p] = pages.back().get();
    }
    for (int n = 1; n <= kIcons; ++n) {
        const IconEntry& e = kIconTable[n - 1];
        auto picture = named(Sprite::create(numbered(spa_files::kToolIcon, n)), indexed("toolIcons", n));
        Sprite* icon = toolPage(e.page)->addChild(std::move(picture), e.z, kIconTagBase + n);
        icon->setPosition(e.place);
        icon->setScale(uniformScale);
        toolIcons[n] = icon;
    }
    auto strip = ScrollLayer::create(std::move(pages), 0, Rect{10, 50, game::kDesignWidth, 200});
    strip->setName("Main_ScrollLayer");
    // Off screen until it slides in. Its touch stays on: the strip has to take swipes from the start
    // (the touches of the layer come on at 2.5 s, page turns with the scroll flag at 2 s).
    strip->setPosition(-5000, 50);
    game::Main_ScrollLayer = addChild(std::move(strip), 20);
}

namespace {
// Over the tray's ends, clear of every tool's picture and grab zone on all five pages.
constexpr Vec2 kPageArrowAt[2] = {{36, 150}, {732, 150}};
constexpr float kPageArrowScale = 1.5f;
}  // namespace

void Spa_View::createPageArrows() {
    const char* files[2] = {shared_files::kBackButton, shared_files::kNextButton};
    const char* names[2] = {"spaPagePrev", "spaPageNext"};
    for (int i = 0; i < 2; ++i) {
        pageArrows[i] = addSprite(*this, files[i], names[i], kPageArrowAt[i], 25);
        pageArrows[i]->setScale(kPageArrowScale * uniformScale);
        pageArrows[i]->setVisible(false);
    }
}

void Spa_View::showPageArrows() {
    const ScrollLayer* strip = game::Main_ScrollLayer;
    // Once the strip has slid in and takes page turns; hidden while a tool is in the hand.
    const bool ready = strip && game::scrollFlag && toolHeld == 0 && showerHeld == 0 && !game::punch &&
                       !game::soap_m_par;
    const int page = strip ? strip->getCurrentPage() : 1;
    pageArrows[0]->setVisible(ready && page > 1);
    pageArrows[1]->setVisible(ready && page < kPages);
}

bool Spa_View::turnPageAt(Vec2 p) {
    ScrollLayer* strip = game::Main_ScrollLayer;
    if (!strip) return false;
    for (int i = 0; i < 2; ++i) {
        Sprite* arrow = pageArrows[i];
        if (!arrow->isVisible() || !onPicture(arrow, p)) continue;
        PellSound::playEffect(ScrollLayer::kTurnSound);
        arrow->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f * kPageArrowScale * uniformScale),
                                          ScaleTo::create(0.1f, kPageArrowScale * uniformScale)));
        strip->moveToPage(strip->getCurrentPage() + (i == 0 ? -1 : 1));
        return true;
    }
    return false;
}

void Spa_View::buildMenuBar() {
    const ActivityMenuBar::Members<Spa_View> handlers{
        &Spa_View::Setting, &Spa_View::Menu, &Spa_View::Sound, &Spa_View::Share,
        NAMED_MEMBER_TIMER(Spa_View, fun_settingTouchOn),
        NAMED_MEMBER_TIMER(Spa_View, fun_settingTouchOff),
        NAMED_MEMBER_TIMER(Spa_View, spa_view_settimg)};
    bar = std::make_unique<ActivityMenuBar>(*this, menuBarLayout(Activity::Spa), game::Menu_Open_Close,
                                            game::setting_var1, ActivityMenuBar::handlersOf(this, handlers));
    bar->build();
}

// ---- timers -----------------------------------------------------------------------------------

void Spa_View::startSound(float) { PellSound::playEffect(spa_files::kFirstVoice); }

// One second from the waiting place to (0, 0), where page 1 is in view. Until it lands exactly
// there, the strip leaves `Which_Page` as it was.
void Spa_View::mvpanel(float) {
    if (game::Main_ScrollLayer) game::Main_ScrollLayer->runAction(MoveTo::create(1.0f, {0, 0}));
}

void Spa_View::set_key_pad_enable(float) { setKeypadEnabled(true); }
// Before this, a release on the strip neither turns a page nor springs it back.
void Spa_View::setScrollTouch(float) { game::scrollFlag = true; }
void Spa_View::AutoAction(float) { setTouchEnabled(true); }

void Spa_View::resetpage(float) {
    showPageArrows();
    if (game::page != game::Which_Page) {
        scheduleOnce(NAMED_TIMER(chnagerendettexture), 0.2f);
        game::page = game::Which_Page;
        game::cream_1_complete = game::cream_2_complete = game::cream_shining_complete = false;
        overlayLevel = 0;
    }
    if (game::page == 3 || game::page == 5) {
        // The eye slices cannot stay on the eyes while these pages are shown, from their first frame on.
        leftEyeSpot->setOpacity(0);
        rightEyeSpot->setOpacity(0);
        toolIcons[Icon::LeftSlice]->setOpacity(250);
        toolIcons[Icon::RightSlice]->setOpacity(250);
    }
}

// Sinks the overlay below the background and marks it fresh, so the next paste starts a new coat
// from 0 with its own picture.
void Spa_View::chnagerendettexture(float) {
    reorderChild(faceOverlay, -1);
    faceOverlay->setTag(kFreshCoat);
    overlayLevel = 0;
}

void Spa_View::eye_anim5page(float) {
    if ((game::Which_Page == 3 || game::Which_Page == 5) && game::lemon_apply1 && game::lemon_apply2 == 1) {
        reopenEyes();
        unschedule(TIMER_NAME(eye_anim5page));
    }
}

void Spa_View::runEyeAnim5page() {
    scheduleUpdate(NAMED_TIMER(eye_anim5page));
}

// Ends a sound burst: stops the shower and the rubbing sound and clears `faceSoundOn`, without
// which soundBurst() would refuse the next one.
void Spa_View::startFaceSound(float) {
    PellSound::stopEffect(static_cast<unsigned>(game::shower_varSound));
    PellSound::stopEffect(lastFaceSound);
    // The loop's id is forgotten once that sound has been stopped, so onExit() does not stop it a
    // second time.
    if (showerLoopId == static_cast<unsigned>(game::shower_varSound)) showerLoopId = 0;
    faceSoundOn = false;
}

// ---- eyes -------------------------------------------------------------------------------------

// The blink ends on its open frame: while a slice lies on an eye none runs, and the eyes stay closed.
void Spa_View::startBlink() {
    if (sliceLiesOnAnEye()) {
        eyeSprite->stopAllActions();  // every blink, the one beside the running one too
        blinkAction = nullptr;
        closeEyes();
        return;
    }
    blinkAction = eyeSprite->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(4.0f), Animate::create(blinkAnimation, 0.1f, false))));
}

void Spa_View::stopBlink() {
    // A second call finds null and does nothing.
    if (blinkAction) eyeSprite->stopAction(blinkAction);
    blinkAction = nullptr;
}

// Stopping first keeps two blinks from running on the eyes at once.
void Spa_View::restartBlink() {
    stopBlink();
    startBlink();
}

void Spa_View::closeEyes() { eyeSprite->setTexture(spa_files::kEyesClosed); }

void Spa_View::reopenEyes() {
    eyeSprite->setTexture(spa_files::kEyesOpen);
    restartBlink();
}

// ---- shared operations ------------------------------------------------------------------------

void Spa_View::park(Node* n) { n->setPosition(kParked); }

// A one-second jump with no net travel: the node ends where it started, so it has to start from
// its home place.
void Spa_View::hop(Node* n, float height, int jumps) { n->runAction(JumpBy::create(1.0f, {0, 0}, height, jumps)); }

// Stops every action on the node and leaves it where it is, which may be in mid-air; the release
// sets the icon home again.
void Spa_View::endHop(Node* n) { n->stopAllActions(); }

// Asked before a hint hop, so that repeated taps do not start a hop from the height another has
// reached.
bool Spa_View::idle(const Node* n) { return n->numberOfRunningActions() == 0; }

// Compares bounding boxes, each in its own parent's coordinates. A tool icon can be compared with
// a node of the layer because a page at rest has no offset: on page 3 the page stands at 2 x 768 =
// 1536 and the strip at -1536.
bool Spa_View::meet(const Node* a, const Node* b) { return a->boundingBox().intersectsRect(b->boundingBox()); }

// Holds for icons only while their page lies exactly in view, for the same reason as in meet().
bool Spa_View::contains(const Node* zone, Vec2 p) { return zone->boundingBox().containsPoint(p); }

// A tool's picture takes a tap where it is drawn: not in the transparent corners of its box, over the
// picture beside it.
bool Spa_View::onPicture(const Sprite* s, Vec2 p) {
    return contains(s, p) && s->drawsNear(s->nodeToParentTransform().inverse().apply(p), MenuItem::kTapSlack);
}

// Returns the id that stopEffect() needs later.
unsigned Spa_View::play(const char* file, bool loop) { return PellSound::playEffect(file, loop); }

void Spa_View::tapSound() { play(spa_files::kButtonTap); }

// The strip's touch switch takes it out of the dispatcher and puts it back as a targeted receiver of
// priority 0 that does not swallow.
void Spa_View::detachScroller() {
    if (game::Main_ScrollLayer) game::Main_ScrollLayer->setTouchEnabled(false);
}

// Every pick that detaches the strip needs a release that comes here, or the pages could no longer
// be swiped.
void Spa_View::attachScroller() {
    if (game::Main_ScrollLayer) game::Main_ScrollLayer->setTouchEnabled(true);
}

void Spa_View::soundBurst(const char* file, float length, unsigned* idOut, bool loop) {
    if (faceSoundOn || game::music != 1) return;
    faceSoundOn = true;
    const unsigned id = play(file, loop);
    if (idOut) *idOut = id;
    if (loop) showerLoopId = id;
    scheduleOnce(NAMED_TIMER(startFaceSound), length);
}

// ---- celebration and completion -----------------------------------------------------------------

void Spa_View::particle() {
    ParticleSystem* p = addOneShotBurst(*this, spa_files::kCelebration, 20);
    p->setName("celebration");
    p->setScale(POSX, POSY);
    p->setVisible(true);
    p->setPosition(380, 600);
    ++celebrationCount;

    game::n = game::c = game::l = 0;
    game::Partical_var_soap = game::partical_var_forcream = 1;
    if (game::music == 1) {
        play(spa_files::kCelebrationSound);
        play(spa_files::kCelebrationVoices[randomInt() % 4]);
    }
}

void Spa_View::checkCompletion() {
    for (const ToolRow& t : kToolTable)
        if (*t.completion != 0) return;
    // The flags stay used until the fan-out re-arms them: the moves in between complete nothing again (else
    // each would stack another endless pulse and flush the settings file once more).
    if (isScheduled(TIMER_NAME(opensettingpanel))) return;
    bar->picture(MenuBarLayout::kMenu)
        ->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.4f, uniformScale * 1.1f),
                                                           ScaleTo::create(0.4f, uniformScale))));
    settings::writeBool(settings::kMakeUpUnlock, true);
    scheduleOnce(NAMED_TIMER(opensettingpanel), 0.2f);
}

void Spa_View::opensettingpanel(float) {
    // The fan-out of the bar with the spa's places, without its tap sound or a change of the bar state.
    const MenuBarLayout& layout = menuBarLayout(Activity::Spa);
    for (int p = 0; p < MenuBarLayout::kPairs; ++p) {
        const MenuBarLayout::Move& mv = layout.open[p];
        const auto pair = static_cast<MenuBarLayout::Pair>(p);
        for (Node* n : {static_cast<Node*>(bar->button(pair)), static_cast<Node*>(bar->picture(pair))})
            n->runAction(Sequence::create(DelayTime::create(mv.delay),
                                          EaseBackOut::create(MoveTo::create(mv.duration, mv.place))));
    }
    scheduleOnce(NAMED_TIMER(spa_view_settimg), 0.8f);
    scheduleOnce(NAMED_TIMER(fun_settingTouchOn), 0.5f);
    for (const ToolRow& t : kToolTable) *t.completion = 1;
}

// ---- touches ----------------------------------------------------------------------------------

// The spa follows one finger at a time. A second finger put down while the first holds a tool would pick
// another tool over it, and the first tool would then never be put back (nor, for the face brush and the
// face soap, picked again).
void Spa_View::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (const Touch* t = finger.began(touches)) touchBegan(convertToNodeSpace(t->location));
}
void Spa_View::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (const Touch* t = finger.moved(touches)) touchMoved(convertToNodeSpace(t->location));
}
void Spa_View::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (const Touch* t = finger.ended(touches)) touchEnded(convertToNodeSpace(t->location));
}

void Spa_View::touchBegan(Vec2 p) {
    touchPoint = p;
    if (turnPageAt(p)) return;
    showSettingPanel();
    switch (game::Which_Page) {
        case 1: pickPage1Tool(p); break;
        case 2: pickPage2Tool(p); break;
        case 3: pickPage3Tool(p); break;
        case 4: pickPage4Tool(p); break;
        case 5:
            pickPage5Tool(p);
            // While page 5 is shown the bar counts as open.
            scheduleOnce(NAMED_TIMER(spa_view_settimg), 0.8f);
            scheduleOnce(NAMED_TIMER(fun_settingTouchOn), 0.5f);
            game::Menu_Open_Close = 2;
            break;
        default: break;
    }
}

// On pages 1, 2 and 4 the shower is tried first: a paste tool picked by the same touch overwrites its code.

void Spa_View::pickShower(Vec2 p) {
    if (!contains(showerGrabZone, p) || showerHeld != 0 || game::Shower_n_Move) return;
    const int page = game::Which_Page;
    game::Shower_n_Move = true;
    showerHeld = 1;
    toolCode = page == 1 ? Tool::Shower1 : Tool::Shower2;
    pickKind = page == 1 ? Pick::Shower1 : Pick::Shower2;
    if (page == 2) faceSoundOn = false;
    tapSound();
    detachScroller();
}

void Spa_View::pickPage1Tool(Vec2 p) {
    pickShower(p);
    if (onPicture(toolIcons[Icon::SoapHint], p) && idle(toolIcons[Icon::Soap])) hop(toolIcons[Icon::Soap], 20, 3);
    if (!contains(soapGrabZone, p)) return;
    endHop(toolIcons[Icon::Soap]);
    stopBlink();
    detachScroller();
    tapSound();
    lastPoint = p;
    startCoat(spa_files::kSoapCoat, &game::Partical_var_soap);
    toolCode = Tool::Soap;
    toolHeld = 1;
}

void Spa_View::pickPage2Tool(Vec2 p) {
    pickShower(p);
    if (game::ApplyTheCream == 1) {
        // The first touch on page 2 in a process only asks for the cream.
        game::ApplyTheCream = 2;
        if (game::music == 1) lastFaceSound = play(spa_files::kCreamVoice);
        scheduleOnce(NAMED_TIMER(startFaceSound), 1.0f);
        return;
    }
    if (onPicture(toolIcons[Icon::CreamHint], p) && idle(toolIcons[Icon::Cream])) {
        hop(toolIcons[Icon::Cream], 20, 3);
        tapSound();
    }
    if (!onPicture(toolIcons[Icon::Cream], p)) return;
    endHop(toolIcons[Icon::Cream]);
    stopBlink();
    detachScroller();
    lastPoint = p;
    faceOverlay->runAction(MoveTo::create(0, {390, 670}));
    startCoat(spa_files::kCreamCoat, &game::partical_var_forcream);
    toolCode = Tool::Cream;
    toolHeld = 1;
}

void Spa_View::pickPage4Tool(Vec2 p) {
    Sprite* mask = toolIcons[Icon::Mask];
    runEyeAnim5page();
    toolPage(4)->reorderChild(mask, 30);
    pickEyeSlice(p);
    if (contains(trayShowerGrabZone, p) && showerHeld == 0) {
        toolPage(4)->reorderChild(toolIcons[Icon::Shower4], 30);
        showerHeld = 1;
        toolCode = Tool::Shower4;
        detachScroller();
        tapSound();
    }
    if (onPicture(toolIcons[Icon::MaskHint], p) && idle(mask)) {
        hop(mask, 10, 3);
        if (game::put_on_someMask == 0) {
            game::put_on_someMask = 1;
            play(spa_files::kMaskVoice);
        }
    }
    if (!onPicture(mask, p)) return;
    endHop(mask);
    stopBlink();
    lastPoint = p;
    maskLaid = false;
    detachScroller();
    startCoat(spa_files::kMaskCoat, nullptr);
    toolCode = Tool::Mask;
    toolHeld = 1;
}

// Raises the overlay over the face and, unless a coat is in progress, starts one at level 0 with
// the given picture. Picking the soap up again therefore continues the coat where it was left.
void Spa_View::startCoat(const char* picture, int32_t* restartedFlag) {
    reorderChild(faceOverlay, 6);
    if (faceOverlay->tag() != kFreshCoat) return;  // a coat in progress goes on
    faceOverlay->setTexture(picture);
    faceOverlay->setTag(kCoatInProgress);
    overlayLevel = 0;
    faceOverlay->setOpacity(0);
    // 0 arms the celebration that showerStep() gives when this coat is washed off.
    if (restartedFlag) *restartedFlag = 0;
}

// Grows the coat by 5 a call. From 0, 49 calls reach 245; the 50th sets the level to 255 and
// celebrates if the guard is still false. Later calls do nothing more until resetpage() clears the
// guard.
void Spa_View::coatStep(bool& fullGuard) {
    if (overlayLevel < 245) {
        overlayLevel += 5;
        faceOverlay->setOpacity(static_cast<uint8_t>(overlayLevel));
        return;
    }
    overlayLevel = 255;
    if (!fullGuard) {
        fullGuard = true;
        particle();
    }
}

void Spa_View::touchMoved(Vec2 p) {
    touchPoint = p;
    const int page = game::Which_Page;
    const bool showerOfPageHeld = showerHeld == 1 && game::Shower_n_Move;
    // Steps 2 to 5: at most one of the soap, the cream, a slice laid, the mask or the page's drag.
    if (toolHeld == 1 && toolCode == Tool::Soap) {
        soapStep(p);
    } else if (toolHeld == 1 && toolCode == Tool::Cream) {
        creamStep(p);
    } else if (layEyeSlice()) {
    } else if (toolHeld == 1 && toolCode == Tool::Mask && !maskLaid) {
        maskStep(p);
    } else if (page == 4) {
        dragEyeSlice(p);
    } else if (page == 1) {
        if (toolCode == Tool::Shower1 && pickKind == Pick::Shower1 && showerOfPageHeld) showerStep(p);
    } else if (page == 2) {
        if (toolCode == Tool::Shower2 && pickKind == Pick::Shower2 && showerOfPageHeld) showerStep(p);
    } else if (page == 3) {
        movePage3Tool(p);
    }

    if (page == 4) {
        if (toolCode == Tool::Shower4 && showerHeld == 1) showerStep(p);
        sliceReturnTest(p);
    }
    if (toolHeld == 1 && toolCode == Tool::Tweezers && tweezersHeld)
        moveTweezers(p);
    else if (page == 5)
        movePage5Tool(p);
    checkCompletion();
}

void Spa_View::soapStep(Vec2 p) {
    game::soap = 0;
    if (meet(soapTool, faceOverlay)) {
        soundBurst(spa_files::kRub, 0.2f, &lastFaceSound);
        toolOnFace = true;
    }
    park(toolIcons[Icon::Soap]);
    soapTool->setPosition(p + Vec2{0, 50});
    hideSettingPanel();
    closeEyes();
    coatStep(game::cream_1_complete);

    dragPoint = p;
    // The soap over the lips asks for the shower at the release and arms the washing celebration. (Tested
    // once: repeating the same test for every point travelled gives the same result.)
    if (lastPoint.distance(dragPoint) > 1) {
        if (meet(soapTool, lips)) {
            if (game::shower_varSound == 0) game::shower_varSound = 1;
            game::Partical_var_soap = 0;
        }
        lastPoint = dragPoint;
    }
}

void Spa_View::creamStep(Vec2 p) {
    game::craemappl = 0;
    if (meet(creamTool, faceOverlay)) {
        soundBurst(spa_files::kRub, 0.2f, &lastFaceSound);
        coatStep(game::cream_2_complete);  // the coat grows only while the cream is over the face
        toolOnFace = true;
    }
    hideSettingPanel();
    closeEyes();
    park(toolIcons[Icon::Cream]);
    creamTool->setPosition(p + Vec2{0, 30});

    dragPoint = p;
    if (lastPoint.distance(dragPoint) > 1) {
        if (meet(creamTool, faceOverlay) && game::shower_varSound2 == 0) game::shower_varSound2 = 1;
        lastPoint = dragPoint;
    }
}

void Spa_View::maskStep(Vec2 p) {
    Sprite* mask = toolIcons[Icon::Mask];
    hideSettingPanel();
    closeEyes();
    mask->setAnchorPoint({0.1f, 1.0f});
    mask->setPosition(p + Vec2{-60, 90});
    toolPage(4)->reorderChild(toolIcons[Icon::LeftSlice], 11);
    toolPage(4)->reorderChild(toolIcons[Icon::RightSlice], 11);
    dragPoint = p;
    if (meet(mask, faceOverlay)) {
        game::craem3 = 0;
        soundBurst(spa_files::kRub, 0.2f, nullptr);
        toolOnFace = true;
    }
    // The mask coat grows while the finger travels, over the face or not.
    if (lastPoint.distance(dragPoint) > 1) {
        if (game::shower_varSound3 == 0) game::shower_varSound3 = 1;
        coatStep(game::cream_shining_complete);
        lastPoint = dragPoint;
    }
}

void Spa_View::showerStep(Vec2 p) {
    const ToolRow& shower = *tool(toolCode);
    const int showerPage = shower.page;
    *shower.completion = 0;
    hideSettingPanel();
    park(toolIcons[shower.icon]);
    showerProbe->setPosition(p + Vec2{-124, 104});
    showerSpray->setVisible(true);

    showerHead->setPosition(p + Vec2{-40, -440});
    showerSpray->setPosition(p + Vec2{-90, 210});
    if (showerHead->positionY() > 500) {
        showerHead->setPosition(p.x - 10, 500);
        showerSpray->setPosition(showerPage == 1 ? Vec2{p.x - 70, 940} : Vec2{p.x - 80, 930});
    }

    if (meet(showerHead, faceOverlay)) {
        unsigned id = static_cast<unsigned>(game::shower_varSound);
        soundBurst(spa_files::kShowerSound, 2.5f, &id, showerPage == 2);
        game::shower_varSound = static_cast<int32_t>(id);
        toolOnFace = true;
    }

    if (!meet(showerProbe, faceOverlay)) return;
    faceOverlay->setTag(kFreshCoat);
    if (overlayLevel <= 0) return;
    --overlayLevel;
    faceOverlay->setOpacity(static_cast<uint8_t>(overlayLevel));
    // The shower never brings back dirt that brushing already took off.
    if (showerPage == 1) dirtyMask->setOpacity(static_cast<uint8_t>(std::min<int>(overlayLevel, dirtyMask->opacity())));
    if (showerPage == 4) scheduleOnce(NAMED_TIMER(Lemon_setPosition), 1.2f);
    if (overlayLevel != 0) return;

    // The coat is gone.
    reorderChild(faceOverlay, -11);
    if (showerPage == 1) {
        dirtyMask->setVisible(false);
        reorderChild(dirtyMask, -11);
        if (game::Partical_var_soap == 0) {
            overlayLevel = 255;
            faceOverlay->setOpacity(255);
            game::Partical_var_soap = 1;
            if (game::page1Cnt == 0) {
                particle();
                game::page1Cnt = 1;
            }
        }
    } else if (showerPage == 2) {
        if (game::partical_var_forcream == 0) {
            overlayLevel = 255;
            faceOverlay->setTag(kFreshCoat);
            game::partical_var_forcream = 1;
            if (game::page2Cnt == 0) {
                particle();
                game::page2Cnt = 1;
            }
        }
    } else {
        overlayLevel = 255;
        faceOverlay->setOpacity(255);
        if (game::page4Cnt == 0) {
            particle();
            game::page4Cnt = 1;
        }
    }
}

void Spa_View::touchEnded(Vec2 p) {
    touchPoint = p;
    showSettingPanel();
    scheduleOnce(NAMED_TIMER(showSettingPanel), 0.1f);

    const ToolRow* t = tool(toolCode);
    if (toolHeld == 1 && toolCode >= Tool::Soap && toolCode <= Tool::Tweezers) {
        (this->*t->putBack)();  // the soap, the cream or a tool of page 3
        toolHeld = 0;
    } else {
        releaseShowers();
        if (toolHeld == 1 && toolCode == Tool::Mask) putBackMask();
    }

    releaseEyeSlice();

    if (toolCode == Tool::Shower4 && showerHeld == 1) {
        putBackTrayShower();
        return;
    }
    if (t && t->held && *t->held) {
        putBackBrushingTool();
        return;
    }
    voicePrompts();
}

void Spa_View::putBackMask() {
    reopenEyes();
    maskLaid = true;
    toolIcons[Icon::Mask]->setPosition(215, 330);  // it stays there and can be picked again there
    toolPage(4)->reorderChild(toolIcons[Icon::Mask], 20);
    toolHeld = 0;
    attachScroller();
}

void Spa_View::putBackTrayShower() {
    showerHeld = 0;
    attachScroller();
    PellSound::stopEffect(static_cast<unsigned>(game::shower_varSound));
    park(showerSpray);
    toolIcons[Icon::Shower4]->setPosition(iconHome(Icon::Shower4));
    park(showerHead);
}

void Spa_View::putBackSoap() {
    reopenEyes();
    soapTool->setPosition(100000, 100000);
    attachScroller();
    toolIcons[Icon::Soap]->setPosition(iconHome(Icon::Soap));
}

void Spa_View::putBackCream() {
    reopenEyes();
    park(showerHead);
    park(creamTool);
    toolIcons[Icon::Cream]->setPosition(iconHome(Icon::Cream));
    attachScroller();
}

void Spa_View::releaseShowers() {
    const bool page1 = toolCode == Tool::Shower1 && pickKind == Pick::Shower1 && showerHeld == 1;
    const bool page2 = toolCode == Tool::Shower2 && pickKind == Pick::Shower2 && showerHeld == 1;
    if (!page1 && !page2) return;
    showerHeld = 0;
    attachScroller();
    game::Shower_n_Move = false;
    PellSound::stopEffect(static_cast<unsigned>(game::shower_varSound));
    park(showerSpray);
    const int n = tool(toolCode)->icon;
    toolIcons[n]->setPosition(iconHome(n));
    park(showerHead);
}

void Spa_View::voicePrompts() {
    // At most one prompt per release.
    if (game::shower_varSound == 1) {
        game::shower_varSound = 3;
        play(spa_files::kWashVoice);
    } else if (game::shower_varSound2 == 1) {
        game::shower_varSound2 = 3;
        play(spa_files::kShowerVoice);
    } else if (game::shower_varSound3 == 1) {
        game::shower_varSound3 = 5;
        play(spa_files::kWashVoice);
    }
}

// Leaving with a finger down never delivers the touch's end. The looping shower and a running sound
// burst stop here; the process-wide flags of a held tool or of the touch are let go as a release would, or
// the next visit could never pick the showers, the face brush or the face soap again, nor lay the left
// slice with its first drag; and the scroller the scene owned is forgotten.
void Spa_View::onExit() {
    if (showerLoopId) PellSound::stopEffect(showerLoopId);
    showerLoopId = 0;
    if (faceSoundOn) startFaceSound(0);
    if (finger.following()) {
        game::Shower_n_Move = false;
        game::punch = false;
        game::soap_m_par = false;
        game::lemon_apply1 = true;
        game::lemon_apply2 = 1;
    }
    if (game::Main_ScrollLayer && game::Main_ScrollLayer->parent() == this) game::Main_ScrollLayer = nullptr;
    Layer::onExit();
}

void Spa_View::keyBackClicked() { Director::instance().replaceScene(Level_screen::scene()); }

// ---- menu bar -----------------------------------------------------------------------------------

void Spa_View::showSettingPanel(float) {
    // Changes visibility only: places, and whether the bar is open, stay as they are.
    for (Node* n : bar->nodes()) n->setVisible(true);
}

// Called by the tool steps, so the bar does not lie over the face while a tool is in use; the
// release shows it again.
void Spa_View::hideSettingPanel() {
    for (Node* n : bar->nodes()) n->setVisible(false);
}

void Spa_View::Setting(MenuItem*) { bar->settingsTap(); }

void Spa_View::Menu(MenuItem*) {
    unschedule(TIMER_NAME(startSound));
    bar->menuTapLeavingAtOnce();
}

void Spa_View::Sound(MenuItem*) { bar->toggleSound(); }

void Spa_View::Share(MenuItem*) {
    unschedule(TIMER_NAME(startSound));
    bar->shareTap();  // the spa hides the bar only
}

// The bar's timers and the scene's own ones share these three methods, so they take a time step
// and ignore it.
void Spa_View::fun_settingTouchOn(float) { bar->setButtonsTouch(true); }
void Spa_View::fun_settingTouchOff(float) { bar->setButtonsTouch(false); }
void Spa_View::spa_view_settimg(float) { bar->rearm(); }
