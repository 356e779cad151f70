#include "HairSalon.h"

#include <cmath>
#include <initializer_list>

#include "ActivityScenes.h"
#include "DesignCanvas.h"
#include "GameState.h"
#include "HairDefaultTable.h"
#include "Level_screen.h"
#include "OneShotBurst.h"
#include "PellSound.h"
#include "SceneFactory.h"
#include "SharedFiles.h"
#include "core/Action.h"
#include "core/Director.h"
#include "core/Random.h"
#include "input/Menu.h"
#include "input/MenuItem.h"
#include "media/ParticleSystem.h"
#include "render/Sprite.h"
#include "render/SpriteBatchNode.h"
#include "render/TextureCache.h"

using namespace engine;

namespace {
namespace salon_files {
// Every picture, sound and particle file of the salon besides its tables (assetNames() lists them all).
constexpr const char* kBackground = "Background_Hairsalon.png";
constexpr const char* kToolPanel = "Tool_Panel.png";
constexpr const char* kEyeWhites = "Character_EyeWhitePart.png";
constexpr const char* kEyeLens = "Character_EyeLance.png";
constexpr const char* kBody = "Character_Body.png";
constexpr const char* kFace = "Character_face.png";
constexpr const char* kEyebrowNormal = "Eyebrow_Normal.png";
constexpr const char* kEyebrowHappy = "Eyebrow_Happy.png";
constexpr const char* kEyebrowAngry = "Eyebrow_Angry.png";
constexpr const char* kEyebrowSad = "Eyebrow_Sad.png";
constexpr const char* kLipsNormal = "Lips_Normal.png";
constexpr const char* kLipsHappy = "Lips_Happy.png";
constexpr const char* kLipsAngry = "Lips_Angry.png";
constexpr const char* kEyeLids1 = "Character_EyeAnimation1.png";
constexpr const char* kEyeLids2 = "Character_EyeAnimation2.png";
constexpr const char* kEyeLids3 = "Character_EyeAnimation3.png";
constexpr const char* kEyeLids4 = "Character_EyeAnimation4.png";
constexpr const char* kEyeLids5 = "Character_EyeAnimation5.png";
constexpr const char* kDrops = "sprywater.png";
constexpr const char* kBubbles = "ShampooBubble.png";
constexpr const char* kNextButton = "Next_Button.png";
constexpr const char* kPrevButton = "Prev_Button.png";
constexpr const char* kToolShadow = "Panel_Tool_Shadow.png";
constexpr const char* kHintHand = "HairSalonHand.png";
constexpr const char* kBottleBody = "Color_Bottle_Part2.png";
constexpr const char* kBottleOverlay = "Color_Bottle_Part1.png";
constexpr const char* kProbe = "Black_Dot.png";
constexpr const char* kShampooHand = "ShampooHand.png";
constexpr const char* kTowel = "Towel_On_Face.png";
constexpr const char* kShowerHead = "Panel_Shower.png";
constexpr const char* kShowerSpray = "shower2.plist";
constexpr const char* kDryerAir = "drier.plist";
constexpr const char* kMagic = "magic.plist";
constexpr const char* kHintSparkle = "TapPartical.plist";
constexpr const char* kMusic = shared_files::kActivityMusic;
constexpr const char* kButtonTap = shared_files::kButtonTap;
constexpr const char* kArrow = shared_files::kBackButton;
constexpr const char* kHairSpray = HairSalon::kSprayPicture;
constexpr const char* kHairBow = "Hair_Bow.png";
constexpr const char* kHairCap = "Hair_Cap.png";
constexpr const char* kHairBack = "Hair_Back.png";
constexpr const char* kHairGloss = "Hair_Gloss.png";
}  // namespace salon_files

constexpr const char* kTapSound = "tap button.mp3";

// A panel tool's picture, its home place, its anchor at creation, and the flag that links it to
// its sound and method. ResetAllFlag() returns tools to this position, but resets every anchor
// except the shower's to the centre.
struct ToolEntry {
    const char* picture;
    Vec2 position;
    Vec2 anchor;
    HairSalon::ToolFlag flag;
};

// Panel index order; pages 1 to 4.
const ToolEntry kToolTable[HairSalon::kTools] = {
    {"Panel_ShampooBottle.png", {140, 212}, {0.5f, 0.5f}, HairSalon::kShampooFlag},
    {"Panel_Towel.png", {393.02f, 133.57f}, {0.5f, 0.5f}, HairSalon::kTowelFlag},
    {"Panel_Shower.png", {676.47f, 142.64f}, {0.7f, 0.85f}, HairSalon::kShowerFlag},
    {"Panel_Hairoil.png", {129.46f, 159.5f}, {0.5f, 0.5f}, HairSalon::kHairOilFlag},
    {"Panel_Comb.png", {405.02f, 158.64f}, {0.5f, 0.5f}, HairSalon::kCombFlag},
    {"Panel_Dryer.png", {705.43f, 144}, {0.5f, 0.5f}, HairSalon::kDryerFlag},
    {"Panel_Scissor.png", {162.42f, 114.76f}, {0.5f, 0.5f}, HairSalon::kScissorFlag},
    {"Panel_Trimmer.png", {387, 140.7f}, {0.5f, 0.5f}, HairSalon::kTrimmerFlag},
    {"Panel_Straightner.png", {117.46f, 125.57f}, {0.5f, 0.5f}, HairSalon::kStraightFlag},
    {"Panel_Curlytool.png", {402.96f, 145.56f}, {0.5f, 0.5f}, HairSalon::kCurlFlag},
    {"Panel_SoftCurly.png", {637.57f, 133.57f}, {0.5f, 0.5f}, HairSalon::kSoftCurlFlag},
    {"ToolRazor.png", {644.59f, 147.61f}, {0.5f, 0.5f}, HairSalon::kRazorFlag},
};
// Row of the shower in kToolTable, to be changed together with the row order. The shower is the
// one tool whose anchor is off-centre, so the resets and the tap handling make an exception for
// it.
constexpr int kShowerTool = 2;

// Set as the sprite colour of the bottles, from which the selection reads the hair colour back.
// Bottles 0 to 5 are on page 5, and 6 to 11 on page 6.
const Color3B kBottleTints[HairSalon::kBottles] = {
    {26, 159, 202}, {6, 68, 185},   {65, 0, 112},   {76, 231, 41}, {255, 240, 205}, {255, 0, 0},
    {251, 81, 0},   {10, 10, 10},   {219, 0, 168},  {204, 253, 76}, {60, 14, 8},    {250, 222, 130},
};

// Both bottle pages share six places: bottles 0 and 6 stand at x 93, bottles 5 and 11 at x 668.
// Visibility decides which one the player sees and can tap.
Vec2 bottlePlace(int k) { return {93.0f + 115.0f * static_cast<float>(k % 6), 170}; }

// Sound of each flag, started at the first accepted move of a touch; all loop but the razor's.
struct ToolSound {
    // The sound of one tool. A looping one has its id kept, so that leaving the scene in mid-touch
    // can stop it.
    const char* file;
    bool loop;
};
const ToolSound kToolSounds[HairSalon::kToolFlagCount] = {
    {"shampoo rub.mp3", true},          {"towel.mp3", true},
    {shared_files::kShowerSound, true}, {"comb.mp3", true},
    {"blower.mp3", true},               {"scissor cut.mp3", true},
    {"hair trimmer.mp3", true},         {"hair restoration.mp3", true},
    {"hair straightener.mp3", true},    {"hair design machine sound.mp3", true},
    {"hair design machine sound.mp3", true}, {"spray.mp3", true},
    {"razer.mp3", false},
};



}  // namespace

// Every tool, face and hair picture shows at entry or within the first moments of play.
std::vector<std::string> HairSalon::entryPictures() { return picturesAmong(assetNames()); }

std::vector<std::string> HairSalon::assetNames() {
    std::vector<std::string> out{salon_files::kBackground,    salon_files::kToolPanel,     salon_files::kEyeWhites,
                                 salon_files::kEyeLens,       salon_files::kBody,          salon_files::kFace,
                                 salon_files::kEyebrowNormal, salon_files::kEyebrowHappy,  salon_files::kEyebrowAngry,
                                 salon_files::kEyebrowSad,    salon_files::kLipsNormal,    salon_files::kLipsHappy,
                                 salon_files::kLipsAngry,     salon_files::kEyeLids1,      salon_files::kEyeLids2,
                                 salon_files::kEyeLids3,      salon_files::kEyeLids4,      salon_files::kEyeLids5,
                                 salon_files::kDrops,         salon_files::kBubbles,       salon_files::kNextButton,
                                 salon_files::kPrevButton,    salon_files::kToolShadow,    salon_files::kHintHand,
                                 salon_files::kBottleBody,    salon_files::kBottleOverlay, salon_files::kProbe,
                                 salon_files::kShampooHand,   salon_files::kTowel,         salon_files::kShowerHead,
                                 salon_files::kShowerSpray,   salon_files::kDryerAir,      salon_files::kMagic,
                                 salon_files::kHintSparkle,   salon_files::kMusic,         salon_files::kButtonTap,
                                 salon_files::kArrow,         salon_files::kHairSpray,     salon_files::kHairBow,
                                 salon_files::kHairCap,       salon_files::kHairGloss,     salon_files::kHairBack};
    out.push_back(kTapSound);
    for (const ToolEntry& t : kToolTable) out.push_back(t.picture);
    for (const ToolSound& s : kToolSounds) out.push_back(s.file);
    for (int style : {hair::kStraight, hair::kCurl, hair::kSoftCurl}) {
        out.push_back(hair::stylePicture(style));
        out.push_back(hair::waveFramePicture(style));
    }
    for (const std::string& f : ActivityMenuBar::assetNames()) out.push_back(f);
    return out;
}

std::unique_ptr<Scene> HairSalon::scene() { return makeScene<HairSalon>(); }

// Doubles as the test for "not selected" on tools and bottles, since a selected one keeps
// wobbling. For the page arrows it means that the press animation is over.
bool HairSalon::idle(const Node* n) { return n->numberOfRunningActions() == 0; }

void HairSalon::init() {
    const Size win = Director::instance().winSize();
    POSX = win.width / game::kDesignWidth;
    POSY = win.height / game::kDesignHeight;
    uniformScale = (POSX + POSY) / 2;

    setKeypadEnabled(true);
    toolPage = 1;
    nextBubbleTag = kFirstBubbleTag;
    nextDropTag = kFirstDropTag;
    setTouchEnabled(true);
    toolSoundArmed = true;
    hintEnabled = true;

    createCharacter();
    createPanel();
    createEffects();
    createStrands();

    schedule(NAMED_TIMER(Random_Animation), 3.0f);
    ResetAllFlag();
    BlowerMethod({283, 1003});
    selectTool(0);
    toolShadows[0]->setVisible(false);
    schedule(NAMED_TIMER(ShowHint), 6.0f);
    ShowHint(0);
    SetDefaultHait();
    Check_Shadow();

    buildMenuBar();
    PellSound::startSceneMusic(salon_files::kMusic, game::music);
    bar->showSoundState();
}

// ---- creation ---------------------------------------------------------------------------------

void HairSalon::createCharacter() {
    background = addSprite(*this, salon_files::kBackground, "background", {384, 512}, 0);
    background->setScale(POSX + 1.15f, POSY + 1.15f);
    // The uncut hairdo's mass behind every strand (the strands come later at the same z-order); only drawn.
    hairBack = addSprite(*this, salon_files::kHairBack, "hairBack", {383, 470}, 0);
    hairBack->setColor(hair::kStrandTint);
    toolPanel = addSprite(*this, salon_files::kToolPanel, "toolPanel", {384, 90}, 6009);
    toolPanel->setScale(1, 1.1f);
    // Her eyes over the strands, as the fringe of a drawn girl leaves them in view: a wet lock hanging
    // straight down from her temple, or one combed across, never covers an eye or its lashes.
    eyeWhites = addSprite(*this, salon_files::kEyeWhites, "eyeWhites", {386, 499.03f}, kEyesZ);
    leftEyeLens = addSprite(*this, salon_files::kEyeLens, "leftEyeLens", {289.18f, 497.95f}, kEyesZ);
    rightEyeLens = addSprite(*this, salon_files::kEyeLens, "rightEyeLens", {483.9f, 499}, kEyesZ);
    body = addSprite(*this, salon_files::kBody, "body", {380, 70}, 1);
    face = addSprite(*this, salon_files::kFace, "face", {389.02f, 256.54f}, 1);
    eyebrows = addSprite(*this, salon_files::kEyebrowNormal, "eyebrows", {382.11f, 548.96f}, 1);
    lips = addSprite(*this, salon_files::kLipsHappy, "lips", {384.05f, 310.36f}, 1);  // she starts smiling
    eyeLids = addSprite(*this, salon_files::kEyeLids1, "eyeLids", {389.02f, 504}, kEyesZ);
    // The short cut over the skull, under every strand and tinted as they are: it fills the gaps of the
    // crown and is what the trimmer and the razor leave. Only drawn: no tool tests it.
    hairCap = addSprite(*this, salon_files::kHairCap, "hairCap", {kCrownX, 650}, 1);
    hairCap->setColor(hair::kStrandTint);
    // Her bow, as in every other scene: over every strand (the dryer orders them below 1800), under
    // the panel; nothing tests it.
    hairBow = addSprite(*this, salon_files::kHairBow, "hairBow", {262, 742}, kHairBowZ);
    // The hair oil's shine over the strands, shown while oiling; only drawn.
    hairGloss = addSprite(*this, salon_files::kHairGloss, "hairGloss", {kCrownX, 740}, kHairGlossZ);
    hairGloss->setVisible(false);
}

void HairSalon::createPanel() {
    dropBatch = addChild(named(SpriteBatchNode::create(salon_files::kDrops, 500), "dropBatch"), 6008);
    bubbleBatch = addChild(named(SpriteBatchNode::create(salon_files::kBubbles, 500), "bubbleBatch"), 6008);
    dropSpots.batch = dropBatch;
    bubbleSpots.batch = bubbleBatch;
    nextButton = addSprite(*this, salon_files::kNextButton, "nextButton", {736, 199}, 6012);
    prevButton = addSprite(*this, salon_files::kPrevButton, "prevButton", {30, 199}, 6012);

    for (int k = 0; k < kTools; ++k) {
        toolShadows[k] =
            addSprite(*this, salon_files::kToolShadow, indexed("toolShadows", k), {kOffScreen.x, 216}, 6009);
        toolShadows[k]->setVisible(false);
    }
    for (int k = 0; k < kTools; ++k) {
        const ToolEntry& t = kToolTable[k];
        toolSprites[k] = addSprite(*this, t.picture, indexed("toolSprites", k), t.position, 6010);
        toolSprites[k]->setAnchorPoint(t.anchor);
        toolSprites[k]->setVisible(k <= 2);
    }

    hintHand = addSprite(*this, salon_files::kHintHand, "hintHand", {380, 387}, 6011);
    hintHand->setRotation(20);
    hintHand->setScale(0.7f * uniformScale);
    hintHand->setVisible(false);

    for (int k = 0; k < kBottles; ++k) {
        colorShadows[k] = addSprite(*this, salon_files::kToolShadow, indexed("colorShadows", k), kOffScreen, 6009);
        colorBottleBodies[k] =
            addSprite(*this, salon_files::kBottleBody, indexed("colorBottleBodies", k), {627, -387}, 6010);
        colorBottleOverlays[k] =
            addSprite(*this, salon_files::kBottleOverlay, indexed("colorBottleOverlays", k), {627, -387}, 6010);
        for (Sprite* s : {colorShadows[k], colorBottleBodies[k], colorBottleOverlays[k]}) {
            s->setScale(0.7f * uniformScale);
            s->setVisible(false);
        }
    }
    for (int k = 0; k < kBottles; ++k) colorBottleBodies[k]->setColor(kBottleTints[k]);

    // Behind the opaque background: only its box matters.
    hitProbe = addSprite(*this, salon_files::kProbe, "hitProbe", {650, 100}, -1000);
}

void HairSalon::createEffects() {
    shampooHand = addSprite(*this, salon_files::kShampooHand, "shampooHand", kOffScreen, 6010);
    towelSprite = addSprite(*this, salon_files::kTowel, "towelSprite", kOffScreen, 6010);
    showerHead = addSprite(*this, salon_files::kShowerHead, "showerHead", kOffScreen, 6009);
    showerHead->setAnchorPoint({0.7f, 0.85f});

    showerParticles = addChild(named(ParticleSystem::create(salon_files::kShowerSpray), "showerParticles"), 6008);
    showerParticles->setPosition(kOffScreen);
    showerParticles->setRotation(-20);
    showerParticles->setScale(uniformScale);
    showerParticles->setStartSize(showerParticles->startSize() * POSY);
    showerParticles->setStartSizeVar(showerParticles->startSizeVar() * POSY);
    showerParticles->setEndSize(showerParticles->endSize() * POSY);
    showerParticles->setEndSizeVar(showerParticles->endSizeVar() * POSY);
    // The emitter sits up-left of the finger; the water leaves the held shower's head, down and right of it.
    {
        const AffineTransform t = showerParticles->nodeToParentTransform();
        const AffineTransform linear{t.a, t.b, t.c, t.d, 0, 0};
        showerParticles->setSourcePosition(linear.inverse().apply(Vec2{55, -132} * uniformScale));
    }

    // The held tool at the finger while it is dragged (the shampoo hand, towel and shower follow the
    // finger themselves). It is only drawn: nothing tests it. For the colour it is the chosen bottle.
    toolCursor = addSprite(*this, kToolTable[0].picture, "toolCursor", kOffScreen, kToolCursorZ);
    toolCursor->setVisible(false);
    toolCursorOverlay =
        toolCursor->addChild(named(Sprite::create(salon_files::kBottleOverlay), "toolCursorOverlay"), 1);
    toolCursorOverlay->setVisible(false);

    dryerParticles = addChild(named(ParticleSystem::create(salon_files::kDryerAir), "dryerParticles"), 6010);
    dryerParticles->setPosition(kOffScreen);
    magicParticles = addChild(named(ParticleSystem::create(salon_files::kMagic), "magicParticles"), 10000);
    magicParticles->setPosition(kOffScreen);
    magicParticles->setScale(1.5f);
}

// Creates 147 front and 83 back strands, all straight at first; SetDefaultHait() then gives them
// their look. Root, sprite and style of a strand share one index across the arrays, and the other
// methods rely on that.
void HairSalon::createStrands() {
    PositionsFrontHair.clear();
    PositionsBackHair.clear();
    for (const hair::DefaultStrand& s : hair::kFrontDefault) PositionsFrontHair.push_back(s.root);
    for (const hair::DefaultStrand& s : hair::kBackDefault) PositionsBackHair.push_back(s.root);

    struct Side {
        const std::vector<Point>& roots;
        Sprite** strands;
        int* styles;
        const char* member;
        Vec2 anchor;
        int z;
    };
    // Refers to the position vectors filled above, so they must not be refilled while this table
    // is in use.
    const Side sides[] = {
        {PositionsFrontHair, FrontHair, isFrontHairStraight, "FrontHair", hair::kFrontAnchor, hair::kFrontZ},
        {PositionsBackHair, BackHair, isBackHairStraight, "BackHair", hair::kBackAnchor, hair::kBackZ},
    };
    // Loaded once for all 230: a broken picture is then asked for (and reported) once, not per strand.
    Texture* straight = TextureCache::instance().addImage(hair::stylePicture(hair::kStraight));
    for (const Side& side : sides) {
        for (size_t i = 0; i < side.roots.size(); ++i) {
            const Point root = side.roots[i];
            Sprite* s = addChild(named(Sprite::createWithTexture(straight), indexed(side.member, static_cast<int>(i))),
                                 side.z);
            // Roots are stored in design coordinates and fitted to the window here.
            s->setPosition(root.x * POSX, root.y * POSY);
            s->setScale(POSX, POSY);
            s->setAnchorPoint(side.anchor);
            s->setColor(hair::kStrandTint);
            side.strands[i] = s;
            side.styles[i] = hair::kStraight;
        }
    }
}

void HairSalon::buildMenuBar() {
    const ActivityMenuBar::Members<HairSalon> handlers{
        &HairSalon::Setting, &HairSalon::Menu, &HairSalon::Sound, &HairSalon::Share,
        NAMED_MEMBER_TIMER(HairSalon, fun_settingTouchOn),
        NAMED_MEMBER_TIMER(HairSalon, fun_settingTouchOff),
        NAMED_MEMBER_TIMER(HairSalon, spa_view_settimg)};
    bar = std::make_unique<ActivityMenuBar>(*this, menuBarLayout(Activity::HairSalon), Menu_Open_Close,
                                            settingBusy, ActivityMenuBar::handlersOf(this, handlers));
    bar->build();

    // The way on to the dress-up, in the corner opposite the bar.
    auto arrow = named(MenuItemImage::create(salon_files::kArrow, salon_files::kArrow,
                                             [this](MenuItem* i) { Privioust2(i); }),
                       "arrowItem");
    arrowMenu = addChild(named(engine::Menu::create(std::move(arrow)), "arrowMenu"), 650);
    arrowMenu->setPosition(690, 950);
}

// ---- expressions ------------------------------------------------------------------------------

void HairSalon::Random_Animation(float) {
    // Each expression has one chance in ten; the other seven in ten give a blink.
    switch (randomInt() % 10) {
        case 0: Happy_Animation(); break;
        case 1: Angry_Animation(); break;
        case 2: Sad_Animation(); break;
        default: EyeAnimation(); break;
    }
}

// Shows an expression for 1 s and then returns to the normal face, before the next draw 3 s after
// this one. stopAllActions() acts on the layer itself and drops a return still pending from an
// earlier expression; an unrelated action run on the layer would be ended as well.
void HairSalon::runExpression(const char* eyebrowPicture, const char* lipPicture) {
    eyebrows->setTexture(eyebrowPicture);
    lips->setTexture(lipPicture);
    stopAllActions();
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { Normal_Animation(); })));
}

void HairSalon::Happy_Animation() { runExpression(salon_files::kEyebrowHappy, salon_files::kLipsHappy); }
void HairSalon::Angry_Animation() { runExpression(salon_files::kEyebrowAngry, salon_files::kLipsAngry); }
void HairSalon::Sad_Animation() { runExpression(salon_files::kEyebrowSad, salon_files::kLipsAngry); }

void HairSalon::Normal_Animation() {
    eyebrows->setTexture(salon_files::kEyebrowNormal);
    lips->setTexture(salon_files::kLipsNormal);
}

void HairSalon::EyeAnimation() {
    // No return to the first frame: the lids keep the last picture until the next blink.
    eyeLids->runAction(Animate::create({salon_files::kEyeLids2, salon_files::kEyeLids3,
                                        salon_files::kEyeLids4, salon_files::kEyeLids5},
                                       0.2f, false));
}

// ---- strands ----------------------------------------------------------------------------------

void HairSalon::SetDefaultHait() {
    const int front = frontCount(), back = backCount();
    for (int i = 0; i < front; ++i) {
        const hair::DefaultStrand& d = hair::kFrontDefault[i];
        FrontHair[i]->setRotation(d.rotation);
        FrontHair[i]->setScaleY(d.length * POSY);
        isFrontHairStraight[i] = d.style;
    }
    for (int i = 0; i < back; ++i) {
        const hair::DefaultStrand& d = hair::kBackDefault[i];
        BackHair[i]->setRotation(d.rotation);
        BackHair[i]->setScaleY(d.length * POSY);
        isBackHairStraight[i] = d.style;
    }
    Texture* pictures[4] = {};
    for (int style : {hair::kStraight, hair::kCurl, hair::kSoftCurl})
        pictures[style] = TextureCache::instance().addImage(hair::stylePicture(style));
    auto picture = [&pictures](int style) { return pictures[style >= 1 && style <= 3 ? style : hair::kStraight]; };
    for (int i = 0; i < front; ++i) FrontHair[i]->setTexture(picture(isFrontHairStraight[i]));
    for (int i = 0; i < back; ++i) BackHair[i]->setTexture(picture(isBackHairStraight[i]));
    SetPreviousRotation();
    showMassWhileUncut();
}

void HairSalon::showMassWhileUncut() {
    if (!hairBack) return;
    auto uncut = [this](Sprite* const* strands, const hair::DefaultStrand* rows, int count) {
        for (int i = 0; i < count; ++i) {
            const Sprite* s = strands[i];
            if (!s->isVisible() || s->scaleX() < 0.99f * POSX || s->scaleY() < rows[i].length * POSY - 1e-3f) return false;
        }
        return true;
    };
    hairBack->setVisible(uncut(FrontHair, hair::kFrontDefault, frontCount()) &&
                         uncut(BackHair, hair::kBackDefault, backCount()));
}

// Stores the current rotation of each strand under the strand's own index; call it again after a
// change that should count as the new starting point.
void HairSalon::SetPreviousRotation() {
    for (int i = 0; i < frontCount(); ++i) previousFrontRotation[i] = FrontHair[i]->rotation();
    for (int i = 0; i < backCount(); ++i) previousBackRotation[i] = BackHair[i]->rotation();
}

// Starts the dryer's wave on the strands that isFullWidth() accepts, each with its own random
// value so that they do not swing in step. touchBegan() calls it and touchEnded() ends the wave.
void HairSalon::startWave() {
    // A style whose pictures do not load stays still: every frame of its wave would ask for them again.
    bool waves[4] = {};
    for (int style : {hair::kStraight, hair::kCurl, hair::kSoftCurl})
        waves[style] = TextureCache::instance().addImage(hair::stylePicture(style)) &&
                       TextureCache::instance().addImage(hair::waveFramePicture(style));
    auto wave = [&](Sprite* s, int style) {
        // An unknown style takes the straight style's loading result, matching the fallback in
        // SetDefaultHait().
        const bool known = style >= 1 && style <= 3;
        if (hair::isFullWidth(*s, uniformScale) && waves[known ? style : hair::kStraight])
            s->runAction(hair::waveAction(style, random01()));
    };
    for (int i = 0; i < frontCount(); ++i) wave(FrontHair[i], isFrontHairStraight[i]);
    for (int i = 0; i < backCount(); ++i) wave(BackHair[i], isBackHairStraight[i]);
}

// Adds a bubble to the batch under a fresh tag and enters it in bubbleSpots. Creating one by
// another route would leave it out of the spots.
Sprite* HairSalon::addBubble(Vec2 p) {
    Sprite* s = bubbleBatch->addChild(Sprite::createWithTexture(bubbleBatch->texture()), 0, nextBubbleTag++);
    s->setPosition(p);
    addSpot(bubbleSpots, s);
    return s;
}

// The counterpart for water drops, with its own batch, tag counter and spots.
Sprite* HairSalon::addDrop(Vec2 p) {
    Sprite* s = dropBatch->addChild(Sprite::createWithTexture(dropBatch->texture()), 0, nextDropTag++);
    s->setPosition(p);
    addSpot(dropSpots, s);
    return s;
}

void HairSalon::stopStrandActions() {
    for (int i = 0; i < backCount(); ++i) BackHair[i]->stopAllActions();
    for (int i = 0; i < frontCount(); ++i) FrontHair[i]->stopAllActions();
}

// ---- touches ----------------------------------------------------------------------------------

// One finger at a time: a second finger never steers, drops or picks the tool the first one holds.
void HairSalon::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (const Touch* t = finger.began(touches)) touchBegan(convertToNodeSpace(t->location));
}
void HairSalon::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (const Touch* t = finger.moved(touches)) touchMoved(convertToNodeSpace(t->location));
}
void HairSalon::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (const Touch* t = finger.ended(touches)) touchEnded(convertToNodeSpace(t->location));
}

// Also sets the reference for the distance check, so the first accepted move must be at least 10
// away from where the finger came down.
void HairSalon::touchBegan(Vec2 p) {
    touchBeganPoint = p;
    lastTouchPoint = p;
    if (activeTool[kDryerFlag]) startWave();
}

// Passes a drag to the active tool in steps of at least 10. From (100, 200), a move to (106, 207)
// is 9.2 away and is dropped; the next to (107, 208) is 10.6 away and counts. The reference point
// changes just on accepted moves, so a slow drag adds up instead of being lost.
void HairSalon::touchMoved(Vec2 p) {
    if (lastTouchPoint.distance(p) < 10) return;
    lastTouchPoint = p;

    for (int f = 0; f < kToolFlagCount; ++f) {
        if (!activeTool[f]) continue;
        if (f == kDryerFlag) {
            dryerParticles->setPosition(p);
            // The air stream takes its angle from one front strand, so it turns with the hair.
            dryerParticles->setRotation(FrontHair[1]->rotation());
        }
        runTool(static_cast<ToolFlag>(f), p);
        showToolCursor(static_cast<ToolFlag>(f), p);
        // From here on the touch is a drag, and its end no longer counts as a tap on the panel.
        toolUsedThisTouch = true;
        // Starts the sound once per touch; touchEnded() arms it again. Without this guard each
        // accepted move would start another loop.
        if (toolSoundArmed) {
            const unsigned id = PellSound::playEffect(kToolSounds[f].file, kToolSounds[f].loop);
            if (kToolSounds[f].loop) toolLoopId = id;
            toolSoundArmed = false;
        }
    }
    if (toolUsedThisTouch) {
        // The hint stays off until ResetAllFlag() runs again, that is until another tool, bottle
        // or page is chosen.
        hintEnabled = false;
        stopHint();
    }
}

void HairSalon::runTool(ToolFlag f, Vec2 p) {
    switch (f) {
        case kShampooFlag: Shampoo_Method(p); break;
        case kTowelFlag: Towel_Method(p); break;
        case kShowerFlag: Shower_Method(p); break;
        case kCombFlag: CombMethod(p); break;
        case kDryerFlag: BlowerMethod(p); break;
        case kScissorFlag: SccisorMethod(p); break;
        case kTrimmerFlag: TrimmerMethod(p); break;
        case kHairOilFlag: HairOilMethod(p); break;
        case kStraightFlag: StraightMethod(p); break;
        case kCurlFlag: CurlMethod(p); break;
        case kSoftCurlFlag: SoftCurlMethod(p); break;
        case kColorFlag: ColorMethod(p); break;
        case kRazorFlag: RazorMethod(p); break;
        case kToolFlagCount: break;
    }
}

// Decides between a tap and the end of a drag. A tap tries the arrows, then the tools, then the
// bottles, and the first hit wins. Those branches return early for a reason: no tool ran,
// ResetAllFlag() has already parked the effects, and the stopAllEffects() below would cut off the
// tap sound just started.
void HairSalon::touchEnded(Vec2 p) {
    stopStrandActions();  // ends the dryer's wave; each strand keeps the frame it shows

    const bool tap = !toolUsedThisTouch;
    // The press animation lasts 0.3 s, and taps on the arrow during it are ignored. The limit of 5
    // keeps the page at 6 or below.
    if (tap && nextButton->boundingBox().containsPoint(p) && idle(nextButton) && toolPage <= 5 &&
        nextButton->isVisible()) {
        changePage(+1);
        return;
    }
    if (tap && prevButton->boundingBox().containsPoint(p) && idle(prevButton) && toolPage > 1 &&
        prevButton->isVisible()) {
        changePage(-1);
        return;
    }
    if (tap) {
        for (int k = 0; k < kTools; ++k) {
            Sprite* t = toolSprites[k];
            // Tools of other pages stay at their places while hidden, so the visibility test is
            // what keeps them from taking the tap. The selected tool is not idle, so tapping it
            // again changes nothing.
            if (t->boundingBox().containsPoint(p) && idle(t) && t->isVisible()) {
                tapTool(k);
                return;
            }
        }
        for (int k = 0; k < kBottles; ++k) {
            Sprite* b = colorBottleBodies[k];
            if (b->boundingBox().containsPoint(p) && idle(b) && b->isVisible()) {
                tapBottle(k);
                return;
            }
        }
    }
    parkEffects();
    // Cleared after the tap decision above, which depends on it.
    toolUsedThisTouch = false;
    toolSoundArmed = true;
    PellSound::stopAllEffects();
    toolLoopId = 0;
    hitProbe->setScale(uniformScale);
    hitProbe->setPosition(kOffScreen);
}

// Leaving while a finger is down (back key, the arrow's timer) never delivers the touch's end, which is what
// stops a looping tool sound: stop it here, or it plays on through the next scenes.
void HairSalon::onExit() {
    // 0 means that no loop is running. The razor's sound plays once and is not recorded, so it is
    // left to finish.
    if (toolLoopId) PellSound::stopEffect(toolLoopId);
    toolLoopId = 0;
    Layer::onExit();
}

void HairSalon::keyBackClicked() { Director::instance().replaceScene(Level_screen::scene()); }

// ---- panel ------------------------------------------------------------------------------------

std::unique_ptr<RepeatForever> HairSalon::wobble() {
    return RepeatForever::create(Sequence::create(RotateTo::create(1.0f, -10), RotateTo::create(1.0f, 10)));
}

void HairSalon::setToolsVisible(std::initializer_list<int> tools, bool visible) {
    for (int k : tools) toolSprites[k]->setVisible(visible);
}

// Switches one page of six bottles, body and overlay together; first is 0 or 6.
void HairSalon::setBottlesVisible(int first, bool visible) {
    for (int k = first; k < first + 6; ++k) {
        colorBottleBodies[k]->setVisible(visible);
        colorBottleOverlays[k]->setVisible(visible);
    }
}

// Selects the first tool of a page: 0, 3, 6 or 8. It raises a flag without lowering others, so
// ResetAllFlag() must come before it or two tools would work at once.
void HairSalon::selectTool(int k) {
    Sprite* t = toolSprites[k];
    activeTool[kToolTable[k].flag] = true;
    t->runAction(wobble());
    t->runAction(MoveTo::create(0.3f, t->position() + Vec2{0, 1}));
    // A lower pivot for the wobble. Since the position is that of the anchor, the picture also
    // rises by a fifth of its height.
    t->setAnchorPoint({0.5f, 0.3f});
}

// Selects the first bottle of a colour page. Both parts get the same actions so that they move as
// one, and the bottle's tint becomes the hair colour.
void HairSalon::selectBottleOnPage(int k) {
    activeTool[kColorFlag] = true;
    for (Sprite* s : {colorBottleBodies[k], colorBottleOverlays[k]}) {
        s->runAction(wobble());
        s->runAction(MoveTo::create(0.3f, s->position() + Vec2{0, 1}));
        s->setAnchorPoint({0.5f, 0.3f});
    }
    const Color3B c = colorBottleBodies[k]->color();
    selectedHairColor[0] = c.r;
    selectedHairColor[1] = c.g;
    selectedHairColor[2] = c.b;
}

// Moves one page forward or back, with direction +1 or -1. The checks in touchEnded() keep the
// page between 1 and 6. ResetAllFlag() has to precede the tap sound because it stops all effects,
// and it also leaves the tools at home for the new selection.
void HairSalon::changePage(int direction) {
    ResetAllFlag();
    PellSound::playEffect(kTapSound);
    // Bubbles and drops belong to the page's washing; the tag counters keep counting.
    removeAllBubblesAndDrops();

    Sprite* pressed = direction > 0 ? nextButton : prevButton;
    Sprite* other = direction > 0 ? prevButton : nextButton;
    pressed->runAction(
        Sequence::create(ScaleTo::create(0.15f, 0.9f * uniformScale), ScaleTo::create(0.15f, uniformScale)));
    // Leaving page 1 or 6 makes the arrow that was hidden there available again.
    other->setVisible(true);

    toolPage += direction;
    const bool forward = direction > 0;
    // Each case shows its own items and hides those of the page just left, which depends on the
    // direction: page 4 reached from 3 hides tools 6, 7 and 11, and reached from 5 it hides
    // bottles 0 to 5. The razor, tool 11, sits on page 3, so the pages do not follow the tool
    // index.
    switch (toolPage) {
        case 1:
            setToolsVisible({0, 1, 2}, true);
            setToolsVisible({3, 4, 5}, false);
            prevButton->setVisible(false);
            selectTool(0);
            break;
        case 2:
            setToolsVisible({3, 4, 5}, true);
            if (forward) setToolsVisible({0, 1, 2}, false);
            else setToolsVisible({6, 7, 11}, false);
            selectTool(3);
            break;
        case 3:
            setToolsVisible({6, 7, 11}, true);
            if (forward) setToolsVisible({3, 4, 5}, false);
            else setToolsVisible({8, 9, 10}, false);
            selectTool(6);
            break;
        case 4:
            setToolsVisible({8, 9, 10}, true);
            if (forward) setToolsVisible({6, 7, 11}, false);
            else setBottlesVisible(0, false);
            selectTool(8);
            break;
        case 5:
            setBottlesVisible(0, true);
            if (forward) setToolsVisible({8, 9, 10}, false);
            else setBottlesVisible(6, false);
            selectBottleOnPage(0);
            break;
        case 6:
            setBottlesVisible(6, true);
            setBottlesVisible(0, false);
            nextButton->setVisible(false);
            selectBottleOnPage(6);
            break;
        default: break;
    }
    // Runs last, once visibility and the new wobble are settled.
    Check_Shadow();
}

// Makes the tapped tool the one active tool. Its position is read after the reset, so it is the
// table's home place and repeated selections do not creep upwards.
void HairSalon::tapTool(int k) {
    ResetAllFlag();
    PellSound::playEffect(kTapSound);
    Sprite* t = toolSprites[k];
    activeTool[kToolTable[k].flag] = true;
    const Vec2 home = t->position();
    t->runAction(wobble());
    t->runAction(MoveTo::create(0.3f, home + Vec2{0, 1}));
    t->setRotation(0);
    toolShadows[k]->setVisible(false);
    if (k == kShowerTool) {
        // The shower keeps its anchor at the handle and rises higher instead; this move runs after the
        // first each frame, so it is the one that counts.
        t->runAction(MoveTo::create(0.3f, home + Vec2{0, 35}));
    } else {
        t->setAnchorPoint({0.5f, 0.3f});
    }
    Check_Shadow();
}

// Like tapTool() for a bottle, but without the move: the lower anchor alone raises it. All bottles
// share one flag, and selectedHairColor tells which of them is in use.
void HairSalon::tapBottle(int k) {
    ResetAllFlag();
    PellSound::playEffect(kTapSound);
    colorBottleBodies[k]->runAction(wobble());
    colorBottleOverlays[k]->runAction(wobble());
    activeTool[kColorFlag] = true;
    const Color3B c = colorBottleBodies[k]->color();
    selectedHairColor[0] = c.r;
    selectedHairColor[1] = c.g;
    selectedHairColor[2] = c.b;
    for (Sprite* s : {colorBottleBodies[k], colorBottleOverlays[k]}) {
        s->setRotation(0);
        s->setAnchorPoint({0.5f, 0.3f});
    }
    colorShadows[k]->setVisible(false);
    Check_Shadow();
}

void HairSalon::parkEffects() {
    for (Node* n : std::initializer_list<Node*>{shampooHand, towelSprite, showerHead, showerParticles,
                                                dryerParticles, magicParticles, toolCursor})
        n->setPosition(kOffScreen);
    toolCursor->setVisible(false);
    for (Sprite* s : heldTools) s->setOpacity(255);
    heldTools.clear();
}

void HairSalon::showToolCursor(ToolFlag f, Vec2 p) {
    // The tool in her hand leaves only a faint ghost on the counter, not a second copy.
    auto ghost = [this](Sprite* s) {
        if (s->opacity() != kHeldToolGhost) heldTools.push_back(s);
        s->setOpacity(kHeldToolGhost);
    };
    if (f == kShowerFlag) ghost(toolSprites[kShowerTool]);
    if (f == kShampooFlag || f == kTowelFlag || f == kShowerFlag) return;
    for (int k = 0; k < kTools; ++k)
        if (kToolTable[k].flag == f && toolSprites[k]->isVisible()) ghost(toolSprites[k]);
    if (f == kColorFlag)
        for (int k = 0; k < kBottles; ++k) {
            const Color3B c = colorBottleBodies[k]->color();
            if (colorBottleBodies[k]->isVisible() && c.r == selectedHairColor[0] && c.g == selectedHairColor[1] &&
                c.b == selectedHairColor[2]) {
                ghost(colorBottleBodies[k]);
                ghost(colorBottleOverlays[k]);
            }
        }
    if (f == kColorFlag) {
        toolCursor->setTexture(salon_files::kBottleBody);
        toolCursor->setColor({static_cast<uint8_t>(selectedHairColor[0]), static_cast<uint8_t>(selectedHairColor[1]),
                              static_cast<uint8_t>(selectedHairColor[2])});
        toolCursor->setScale(0.7f * uniformScale);
        const Size size = toolCursor->contentSize();
        toolCursorOverlay->setPosition(size.width / 2, size.height / 2);
        toolCursorOverlay->setVisible(true);
    } else {
        for (const ToolEntry& t : kToolTable)
            if (t.flag == f) toolCursor->setTexture(t.picture);
        toolCursor->setColor({255, 255, 255});
        // The counter's compact dryer, held, is drawn larger: in her hand it must read at a glance.
        toolCursor->setScale(f == kDryerFlag ? kHeldDryerScale * uniformScale : uniformScale);
        toolCursorOverlay->setVisible(false);
    }
    toolCursor->setPosition(p);
    toolCursor->setVisible(true);
}

void HairSalon::stopHint() {
    hintHand->stopAllActions();
    hintHand->setPosition(kOffScreen);
    hintHand->setVisible(false);
}

// Returns the panel to its neutral state: no sound, no hint on show, effects parked, items at
// home, no flag raised. Actions are stopped before the positions are set, because a move still
// running would pull the item away again. Visibility is left alone, so callers still choose the
// page, select an item and finish with Check_Shadow().
void HairSalon::ResetAllFlag() {
    PellSound::stopAllEffects();
    stopHint();
    hintEnabled = true;
    parkEffects();
    for (Sprite* t : toolSprites) {
        t->stopAllActions();
        t->setRotation(0);
    }
    for (int k = 0; k < kBottles; ++k) {
        colorBottleBodies[k]->stopAllActions();
        colorBottleOverlays[k]->stopAllActions();
    }
    for (int k = 0; k < kTools; ++k) toolSprites[k]->setPosition(kToolTable[k].position);
    for (int k = 0; k < kBottles; ++k) {
        colorBottleBodies[k]->setPosition(bottlePlace(k));
        colorBottleOverlays[k]->setPosition(bottlePlace(k));
    }
    for (int k = 0; k < kTools; ++k) {
        // The shower keeps its anchor of (0.7, 0.85), which its home place is measured for.
        if (k == kShowerTool) continue;
        toolSprites[k]->setRotation(0);
        toolSprites[k]->setAnchorPoint({0.5f, 0.5f});
    }
    for (int k = 0; k < kBottles; ++k) {
        for (Sprite* s : {colorBottleBodies[k], colorBottleOverlays[k]}) {
            s->setAnchorPoint({0.5f, 0.5f});
            s->setRotation(0);
        }
    }
    for (int k = 0; k < kTools; ++k) {
        const Sprite* t = toolSprites[k];
        // Half a height below the position, which is the lower edge of a picture with a centred
        // anchor; hence the anchors are reset first.
        toolShadows[k]->setPosition(t->positionX(), t->positionY() - 0.5f * t->contentSize().height);
    }
    for (int k = 0; k < kBottles; ++k) {
        const Sprite* o = colorBottleOverlays[k];
        colorShadows[k]->setPosition(o->positionX(), o->positionY() - 0.5f * o->contentSize().height);
    }
    for (bool& f : activeTool) f = false;
}

// Gives a shadow to each visible item that rests on the panel. The selected one is running its
// wobble and is drawn lifted, so its shadow is hidden. Call it after the selection has started its
// actions.
void HairSalon::Check_Shadow() {
    for (int k = 0; k < kTools; ++k) toolShadows[k]->setVisible(toolSprites[k]->isVisible());
    for (int k = 0; k < kBottles; ++k) colorShadows[k]->setVisible(colorBottleBodies[k]->isVisible());
    for (int k = 0; k < kTools; ++k)
        if (!idle(toolSprites[k])) toolShadows[k]->setVisible(false);
    for (int k = 0; k < kBottles; ++k)
        if (!idle(colorBottleBodies[k])) colorShadows[k]->setVisible(false);
}

// Counts the raised flags: 0 right after ResetAllFlag(), and 1 once a tool or bottle is selected.
int HairSalon::activeToolCount() const {
    int n = 0;
    for (bool f : activeTool) n += f ? 1 : 0;
    return n;
}

// ---- hint ---------------------------------------------------------------------------------------

void HairSalon::ShowHint(float) {
    // The timer keeps running while the hint is off, so the hint comes back by itself after the
    // next selection.
    if (!hintEnabled) return;
    // The hand jumps to its start while still hidden, blinks for 0.8 s, then crosses the hair in 1
    // s with a sparkle at each end. That is about 1.8 s, so it is over before the next call 6 s
    // later.
    hintHand->runAction(Sequence::create(
        MoveTo::create(0.001f, {152, 499}), Show::create(), Blink::create(0.8f, 3),
        CallFunc::create([this] { ParticleOnHint(); }), MoveTo::create(1.0f, {639, 672}),
        CallFunc::create([this] { ParticleOnHint(); }), Hide::create()));
}

void HairSalon::ParticleOnHint() {
    ParticleSystem* sparkle = addOneShotBurst(*this, salon_files::kHintSparkle, 6011);
    sparkle->setPosition(hintHand->position() + Vec2{0, 50});
    sparkle->setScale(1);
}

// ---- the tool operations are in HairSalonTools.cpp ---------------------------------------------------

// ---- menu bar -----------------------------------------------------------------------------------

void HairSalon::Setting(MenuItem*) { bar->settingsTap(); }

void HairSalon::Menu(MenuItem*) { bar->menuTapLeavingAtOnce(); }

void HairSalon::Sound(MenuItem*) { bar->toggleSound(); }

void HairSalon::Share(MenuItem*) { bar->shareTap(); }  // the salon hides the bar only

void HairSalon::Privioust2(MenuItem*) {
    PellSound::playEffect(salon_files::kButtonTap);
    scheduleOnce(NAMED_TIMER(tapeffect_formdress), 1.0f);
}

// The bar schedules these three by name after a fan-out or fold. They are its way back to enabled
// or disabled buttons and to an idle settings button, so they must go on calling the bar.
void HairSalon::fun_settingTouchOn(float) { bar->setButtonsTouch(true); }
void HairSalon::fun_settingTouchOff(float) { bar->setButtonsTouch(false); }
void HairSalon::spa_view_settimg(float) { bar->rearm(); }
void HairSalon::tapeffect_formdress(float) { Director::instance().replaceScene(dressUpScene()); }
