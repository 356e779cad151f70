#include "Level_screen.h"

#include "ActivityScenes.h"
#include "GameState.h"
#include "Main_Theam.h"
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
namespace select_files {
// Every picture, sound and particle file of this scene (assetNames() lists them for the resource checks).
constexpr const char* kBackground = "level_I-pad.png";
constexpr const char* kMakeupTile = "Level_3.png";
constexpr const char* kDressupTile = "Level_1.png";
constexpr const char* kSpaTile = "Level_2.png";
constexpr const char* kHairSalonTile = "level_hairsalon.png";
constexpr const char* kSparkle = "levelselection.plist";
constexpr const char* kBackButton = "level_Previous-Button.png";
constexpr const char* kMusic = shared_files::kActivityMusic;
constexpr const char* kTap = shared_files::kButtonTap;
constexpr const char* kBurst = shared_files::kCelebrationSound;
}  // namespace select_files

// The tap lock: a sprite that is still flying in or wiggling has a running action and refuses the
// tap.
bool idle(const Node* n) { return n->numberOfRunningActions() == 0; }

// A hop in place: no displacement, height 10, two jumps.
std::unique_ptr<JumpBy> hop() { return JumpBy::create(0.5f, {0, 0}, 10, 2); }

// The tile wiggle, under one back-out ease; the makeup and spa tiles wait 0.9 s before their hop.
std::unique_ptr<EaseBackOut> wiggle(bool pauseBeforeHop) {
    // Four steps of 0.5 s and the 0.5 s hop make 2.5 s, or 3.4 s with the pause. Both outlast the
    // 1.5 s timer, so a wiggling tile stays locked until its scene opens.
    std::vector<ActionPtr> steps;
    steps.push_back(RotateTo::create(0.5f, -20));
    steps.push_back(RotateTo::create(0.5f, 0));
    steps.push_back(ScaleTo::create(0.5f, 0.95f));
    steps.push_back(ScaleTo::create(0.5f, 1.0f));
    if (pauseBeforeHop) steps.push_back(DelayTime::create(0.9f));
    steps.push_back(hop());
    return EaseBackOut::create(Sequence::create(std::move(steps)));
}

// One row per tile. Each start lies 1000 units to the right of its end at the same height, so the
// flight is horizontal; member becomes the node's name.
struct TileLayout {
    const char* member;
    const char* picture;
    Vec2 start, end;
    float duration;
    int z;
};

}  // namespace

std::unique_ptr<Scene> Level_screen::scene() { return makeScene<Level_screen>(); }

std::vector<std::string> Level_screen::assetNames() { return {select_files::kBackground, select_files::kMakeupTile, select_files::kDressupTile, select_files::kSpaTile, select_files::kHairSalonTile, select_files::kSparkle, select_files::kBackButton, select_files::kMusic, select_files::kTap, select_files::kBurst}; }

void Level_screen::init() {
    setKeypadEnabled(false);
    demoClass::PellPromotion_ShowMoreButton();
    demoClass::PellPromotion_ShowHomeScreenPopup(false);
    demoClass::ShowFullScreenAd();
    setTouchEnabled(true);

    background = addChild(named(Sprite::create(select_files::kBackground), "background"), 0);
    background->setPosition(384, 512);

    const TileLayout tiles[] = {
        {"makeupTile", select_files::kMakeupTile, {1565, 659}, {565, 659}, 1.0f, 20},
        {"dressupTile", select_files::kDressupTile, {1200, 290}, {200, 290}, 1.2f, 0},
        {"spaTile", select_files::kSpaTile, {1200, 659}, {200, 659}, 0.7f, 20},
        {"hairSalonTile", select_files::kHairSalonTile, {1565, 290}, {565, 290}, 1.0f, 20},
    };
    Sprite** members[] = {&makeupTile, &dressupTile, &spaTile, &hairSalonTile};
    for (size_t i = 0; i < std::size(tiles); ++i) {
        const TileLayout& t = tiles[i];
        Sprite* tile = addChild(named(Sprite::create(t.picture), t.member), t.z);
        tile->setPosition(t.start);
        tile->setScale(0.8f);
        tile->runAction(MoveTo::create(t.duration, t.end));
        *members[i] = tile;
    }

    tapSparkle = addChild(named(ParticleSystem::create(select_files::kSparkle), "tapSparkle"), 50);
    tapSparkle->setPosition(217, 683);
    tapSparkle->stopSystem();  // emits nothing until a tile tap restarts it
    tapSparkle->setScale(0.5f);

    backButton = addChild(named(Sprite::create(select_files::kBackButton), "backButton"), 2);
    backButton->setPosition(107, 903);

    PellSound::startSceneMusic(select_files::kMusic, game::music, PellSound::EffectsWhenOn::Kept);
    scheduleOnce(NAMED_TIMER(set_key_pad_enable), 1.0f);
}

void Level_screen::set_key_pad_enable(float) { setKeypadEnabled(true); }
void Level_screen::hidemore() { demoClass::PellPromotion_HideMoreButton(); }

// One particle system serves all four tiles: it is moved to the finger and restarted. touchPoint
// must be up to date before the call.
void Level_screen::burst() {
    tapSparkle->setPosition(touchPoint);
    tapSparkle->resetSystem();
}

// The sprites are direct children of this layer, so their boxes and touchPoint share the layer's
// coordinates.
bool Level_screen::hit(const Sprite* s) const { return s->boundingBox().containsPoint(touchPoint); }

// The first touch counts and further fingers are ignored; an empty list keeps the previous point.
void Level_screen::updateTouchPoint(const std::vector<Touch*>& touches) {
    // In the layer's own coordinates: where the areas are drawn, also while a host fit shrinks the scene.
    if (!touches.empty()) touchPoint = convertToNodeSpace(touches.front()->location);
}

void Level_screen::onTouchesBegan(const std::vector<Touch*>& touches) {
    updateTouchPoint(touches);
    // Independent tests on the same point; the tiles do not overlap, so at most one normally matches.
    if (hit(backButton) && idle(backButton)) {
        hidemore();
        PellSound::playEffect(select_files::kTap);
        backButton->runAction(Sequence::create(
            DelayTime::create(0.3f),
            Spawn::create(ScaleTo::create(0.8f, 1, 1), JumpTo::create(0.5f, {107, 903}, 10, 1)),
            Repeat::create(Sequence::create(ScaleTo::create(0.3f, 1, 1.05f), ScaleTo::create(0.3f, 1, 1)), 2)));
        scheduleOnce(NAMED_TIMER(privious_mv), 1.5f);
    }
    // The dress-up and hair-salon tiles share one lock: the 5 s delay always runs on the dress-up tile.
    if (hit(dressupTile) && idle(dressupTile)) {
        hidemore();
        burst();
        dressupTile->runAction(DelayTime::create(5.0f));
        PellSound::playEffect(select_files::kBurst);
        dressupTile->runAction(wiggle(false));
        scheduleOnce(NAMED_TIMER(dressup_mv), 1.5f);
        preloadDressUpScene();
        PellSound::playEffect(select_files::kTap);
    }
    if (hit(hairSalonTile) && idle(dressupTile)) {
        hidemore();
        burst();
        dressupTile->runAction(DelayTime::create(5.0f));
        PellSound::playEffect(select_files::kBurst);
        hairSalonTile->runAction(wiggle(false));
        scheduleOnce(NAMED_TIMER(hairsalon_mv), 1.5f);
        preloadHairSalonScene();
        PellSound::playEffect(select_files::kTap);
    }
    if (hit(makeupTile) && idle(makeupTile)) {
        hidemore();
        makeupTile->runAction(wiggle(true));
        scheduleOnce(NAMED_TIMER(makeup_mv), 1.5f);
        preloadMakeupScene();
        burst();
        PellSound::playEffect(select_files::kTap);
        PellSound::playEffect(select_files::kBurst);
    }
    if (hit(spaTile) && idle(spaTile)) {
        hidemore();
        PellSound::playEffect(select_files::kTap);
        burst();
        spaTile->runAction(wiggle(true));
        scheduleOnce(NAMED_TIMER(mspaview_mv), 1.5f);
        preloadSpaScene();
        PellSound::playEffect(select_files::kBurst);
    }
}

void Level_screen::onTouchesMoved(const std::vector<Touch*>& touches) { updateTouchPoint(touches); }
void Level_screen::onTouchesEnded(const std::vector<Touch*>& touches) { updateTouchPoint(touches); }

// Leaves at once, without the button's animation and its 1.5 s wait.
void Level_screen::keyBackClicked() { Director::instance().replaceScene(Main_Theam::scene()); }

void Level_screen::privious_mv(float) { Director::instance().replaceScene(Main_Theam::scene()); }

// Like the three callbacks below, it creates the next scene when the timer fires, not at the tap.
void Level_screen::mspaview_mv(float) {
    hidemore();
    Director::instance().replaceScene(spaScene());
}
void Level_screen::makeup_mv(float) {
    hidemore();
    Director::instance().replaceScene(makeupScene());
}
void Level_screen::hairsalon_mv(float) {
    hidemore();
    Director::instance().replaceScene(hairSalonScene());
}
void Level_screen::dressup_mv(float) {
    hidemore();
    Director::instance().replaceScene(dressUpScene());
}
