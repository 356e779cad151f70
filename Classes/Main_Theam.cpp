#include "Main_Theam.h"

#include "GameState.h"
#include "HostCalls.h"
#include "Level_screen.h"
#include "PellSound.h"
#include "SceneFactory.h"
#include "SharedFiles.h"
#include "core/Action.h"
#include "core/Director.h"
#include "demoClass.h"
#include "media/ParticleSystem.h"
#include "render/Sprite.h"

using namespace engine;

namespace {
namespace title_files {
// Every picture, sound and particle file of this scene (assetNames() lists them for the resource checks).
constexpr const char* kBackground = "BG-I-Pad.png";
constexpr const char* kEyesOpen = "char_eye_ani_1.png";
constexpr const char* kEyesClosed = "char_eye_ani_2.png";
constexpr const char* kSparkles = "main_partical.plist";
constexpr const char* kPlayArea = "fire.png";
constexpr const char* kLogo = "velvet-parlor.png";
constexpr const char* kPlayButton = "play.png";
constexpr const char* kLogoArea = "PopUp_Bg.png";
constexpr const char* kSoundArea = shared_files::kZone;
constexpr const char* kSoundOn = "sound-on.png";
constexpr const char* kSoundOff = "sound-off.png";
constexpr const char* kMusic = "MAIN SCREEN.mp3";
constexpr const char* kPlayTap = "other button.mp3";
constexpr const char* kTap = shared_files::kButtonTap;
}  // namespace title_files
// Every 3 s, two quick vertical pulses.
std::unique_ptr<RepeatForever> endlessPulse() {
    // One round takes 3 + 2 x 0.4 = 3.8 s. Each pulse ends at scale 1, so this suits nodes whose
    // resting scale is 1.
    return RepeatForever::create(Sequence::create(
        DelayTime::create(3.0f),
        Repeat::create(Sequence::create(ScaleTo::create(0.2f, 1, 1.1f), ScaleTo::create(0.2f, 1, 1)), 2)));
}
}  // namespace

std::unique_ptr<Scene> Main_Theam::scene() { return makeScene<Main_Theam>(); }

std::vector<std::string> Main_Theam::assetNames() {
    return {title_files::kBackground, title_files::kEyesOpen, title_files::kEyesClosed, title_files::kSparkles,
            title_files::kPlayArea,   title_files::kLogo,     title_files::kPlayButton, title_files::kLogoArea,
            title_files::kSoundArea,  title_files::kSoundOn,  title_files::kSoundOff,   title_files::kMusic,
            title_files::kPlayTap,    title_files::kTap};
}

void Main_Theam::init() {
    setKeypadEnabled(false);
    game::resetMakeover();
    logoArmed = true;
    demoClass::PellPromotion_ShowMoreButton();
    demoClass::PellPromotion_ShowHomeScreenPopup(true);
    setTouchEnabled(true);

    background = addChild(named(Sprite::create(title_files::kBackground), "background"), 0);
    background->setPosition(384, 512);
    eyes = addChild(named(Sprite::create(title_files::kEyesOpen), "eyes"), 2);
    eyes->setPosition(588, 313);
    schedule(NAMED_TIMER(setBlink), 2.0f);

    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { titleSound2(); })));

    sparkles = addChild(named(ParticleSystem::create(title_files::kSparkles), "sparkles"), 20);
    sparkles->setPosition(384, 1024);
    // The hit areas lie behind the opaque background: only their boxes matter.
    playArea = addChild(named(Sprite::create(title_files::kPlayArea), "playArea"), -12);
    playArea->setPosition(231, 486);
    playArea->setScale(10);

    logo = addChild(named(Sprite::create(title_files::kLogo), "logo"), 1);
    logo->setPosition(381, 809);
    logo->runAction(EaseBackOut::create(MoveTo::create(1.0f, {381, 739})));
    logo->runAction(Sequence::create(RotateTo::create(0.5f, 15), RotateTo::create(0.5f, 0), DelayTime::create(3.0f)));

    playButton = addChild(named(Sprite::create(title_files::kPlayButton), "playButton"), 1);
    playButton->setPosition(230, 450);
    logoArea = addChild(named(Sprite::create(title_files::kLogoArea), "logoArea"), -50);
    logoArea->setPosition(382, 758);
    logoArea->setScale(0.3f, 0.12f);
    soundArea = addChild(named(Sprite::create(title_files::kSoundArea), "soundArea"), -100);
    soundArea->setPosition(342, 300);
    soundArea->setScale(1.2f);
    soundArea->setAnchorPoint({0.6f, 0.85f});
    playButton->runAction(endlessPulse());

    soundButton =
        addChild(named(Sprite::create(game::music ? title_files::kSoundOn : title_files::kSoundOff), "soundButton"), 2);
    soundButton->setAnchorPoint({0.5f, 0.1f});
    soundButton->setPosition(334, 229);
    soundButton->setScale(1, 0);
    soundButton->runAction(Sequence::create(
        DelayTime::create(0.3f),
        Spawn::create(ScaleTo::create(0.8f, 1, 1), JumpTo::create(0.5f, {334, 229}, 10, 1)),
        Repeat::create(Sequence::create(ScaleTo::create(0.3f, 1, 1.05f), ScaleTo::create(0.3f, 1, 1)), 2)));
    soundButton->runAction(endlessPulse());

    PellSound::startSceneMusic(title_files::kMusic, game::music);
    soundButton->setTexture(game::music ? title_files::kSoundOn : title_files::kSoundOff);

    scheduleOnce(NAMED_TIMER(set_key_pad_enable), 1.0f);
}

void Main_Theam::setBlink(float) {
    eyes->setTexture(title_files::kEyesClosed);
    scheduleOnce(NAMED_TIMER(setBlink2), 0.1f);
}

void Main_Theam::setBlink2(float) { eyes->setTexture(title_files::kEyesOpen); }

// Checks game::music when it runs, not when it was scheduled: if the player switches the sound off
// within the first half second, the delayed call keeps the music silent.
void Main_Theam::titleSound2() { PellSound::applyMusicVolume(game::music == 1 ? 0.5f : 0.0f); }

void Main_Theam::Schedule_Repeat_Effect(float) { logoArmed = true; }

void Main_Theam::set_key_pad_enable(float) { setKeypadEnabled(true); }

void Main_Theam::updateTouchPoint(const std::vector<Touch*>& touches) {
    // In the layer's own coordinates: where the areas are drawn, also while a host fit shrinks the scene.
    if (!touches.empty()) touchPoint = convertToNodeSpace(touches.front()->location);
}

void Main_Theam::onTouchesBegan(const std::vector<Touch*>& touches) {
    updateTouchPoint(touches);
    if (logoArea->boundingBox().containsPoint(touchPoint) && logoArmed) {
        logoArmed = false;
        logo->runAction(EaseInOut::create(Sequence::create(ScaleTo::create(0.3f, 1.15f), ScaleTo::create(0.3f, 1.0f),
                                                           ScaleTo::create(0.3f, 1.15f), ScaleTo::create(0.3f, 1.0f)),
                                          2.0f));
        scheduleOnce(NAMED_TIMER(Schedule_Repeat_Effect), 2.0f);
        PellSound::stopAllEffects();
        titleSound2();
    } else if (playArea->boundingBox().containsPoint(touchPoint)) {
        PellSound::playEffect(title_files::kPlayTap);
        playButton->runAction(DelayTime::create(3.0f));
        Director::instance().replaceSceneMoveInR(Level_screen::scene(), 0.5f);
    } else if (soundArea->boundingBox().containsPoint(touchPoint)) {
        PellSound::playEffect(title_files::kTap);
        const bool on = game::music != 1;
        soundButton->setTexture(on ? title_files::kSoundOn : title_files::kSoundOff);
        PellSound::applySwitchVolumes(on);
        game::music = on ? 1 : 0;
    }
}

void Main_Theam::onTouchesMoved(const std::vector<Touch*>& touches) { updateTouchPoint(touches); }
void Main_Theam::onTouchesEnded(const std::vector<Touch*>& touches) { updateTouchPoint(touches); }

void Main_Theam::keyBackClicked() { host::callStatic(host::kHostClass, "getInstance", host::kSigInstance); }
