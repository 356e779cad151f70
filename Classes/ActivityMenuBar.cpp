#include "ActivityMenuBar.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "GameState.h"
#include "Level_screen.h"
#include "PellSound.h"
#include "SceneFactory.h"
#include "SharedFiles.h"
#include "core/Action.h"
#include "core/Director.h"
#include "input/Layer.h"
#include "input/Menu.h"
#include "input/MenuItem.h"
#include "render/RenderTexture.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"

using namespace engine;

namespace {

constexpr const char* kTapSound = shared_files::kButtonTap;
constexpr const char* kSettingsPicture = "Setting-button.png";
constexpr const char* kInvisibleButton = shared_files::kInvisibleButton;
constexpr const char* kSoundOn = "Sound-on-button.png";
constexpr const char* kSoundOff = "Sound-off-button.png";
// The four arrays below are read with the same pair index, so they must all keep the order menu,
// sound, share. The sound entry is the picture for music on; showSoundState() swaps it when music
// is off.
constexpr const char* kPictureFiles[] = {"Menu-button.png", kSoundOn, "Share-button.png"};
constexpr const char* kPictureNames[] = {"menuPicture", "soundPicture", "sharePicture"};
constexpr const char* kButtonNames[] = {"menuButton", "soundButton", "shareButton"};
constexpr const char* kItemNames[] = {"menuItem", "soundItem", "shareItem"};

// The camera flash after a photo: a white sheet over the whole scene, from pixels of our own (no file).
constexpr const char* kFlashTexture = "photo flash";
// Far above the bar's own layers, which reach 650, so the sheet covers the buttons as well.
constexpr int kFlashZ = 100000;
// Together 0.43 seconds from the tap to the removal of the sheet.
constexpr float kFlashDelay = 0.08f, kFlashRise = 0.05f, kFlashFade = 0.3f;
constexpr uint8_t kFlashOpacity = 230;

// Tag of an item's bounce on its picture, the one action a fold ends.
constexpr int kBounceTag = 0xB0;

// Every bar bounces its items alike.
constexpr MenuBarLayout::Bounce kBounce{.growDuration = 0.8f,
                                        .jumpDuration = 0.5f,
                                        .jumpHeight = 5,
                                        .jumps = 1,
                                        .pulseHalf = 0.3f,
                                        .pulseScaleY = 1.05f,
                                        .pulses = 2};

// The hair salon and the spa share one column.
constexpr MenuBarLayout kSalonAndSpa{
    .settingsPlace = {90, 950},
    .settingsItemScale = 0.9f,
    .settingsZ = 650,
    .pictureScale = 1,
    .pictureZ = 600,
    .buttonZ = {502, 499, 498},
    .setupPlace = {90, 950},
    .foldPlace = {{90, 940}, {90, 950}, {90, 950}},
    .open = {{.place = {180, 930}, .delay = 0.12f, .duration = 0.4f},
             {.place = {90, 840}, .delay = 0.19f, .duration = 0.3f},
             {.place = {90, 755}, .delay = 0.1f, .duration = 0.1f}},
    .foldDuration = {0.1f, 0.1f, 0.2f},
    .touchOnDelay = 0.5f,
    .touchOffDelay = 0.1f,
    .rearmAfterFanOut = 0.8f,
    .rearmAfterFold = 0.7f,
    .rearmAfterEveryTap = false,
    .flagIsReady = false,
    .tapSoundOnEveryTap = false,
    .cancelTouchOnBeforeFold = false,
    .bounceDelay = 0,
    .bounce = kBounce,
};

// Columns: hair salon, spa, makeup, dress-up.
const MenuBarLayout kLayouts[] = {
    kSalonAndSpa,
    kSalonAndSpa,
    // makeup
    {.settingsPlace = {70, 960},
     .settingsItemScale = 0.8f,
     .settingsZ = 650,
     .pictureScale = 1,
     .pictureZ = 600,
     .buttonZ = {499, 502, 501},
     .setupPlace = {70, 960},
     .foldPlace = {{70, 950}, {70, 950}, {70, 950}},
     .open = {{.place = {70, 770}, .delay = 0.1f, .duration = 0.3f},
              {.place = {245, 950}, .delay = 0.11f, .duration = 0.4f},
              {.place = {160, 950}, .delay = 0.15f, .duration = 0.5f}},
     .foldDuration = {0.1f, 0.2f, 0.1f},
     .touchOnDelay = 0.5f,
     .touchOffDelay = 0,
     .rearmAfterFanOut = 0.5f,
     .rearmAfterFold = 0.5f,
     .rearmAfterEveryTap = false,
     .flagIsReady = true,
     .tapSoundOnEveryTap = true,
     .cancelTouchOnBeforeFold = false,
     .bounceDelay = 0.3f,
     .bounce = kBounce},
    // dress-up
    {.settingsPlace = {700, 960},
     .settingsItemScale = 0.8f,
     .settingsZ = 560,
     .pictureScale = 1,
     .pictureZ = 550,
     .buttonZ = {502, 498, 499},
     .setupPlace = {700, 950},
     .foldPlace = {{700, 950}, {700, 950}, {700, 950}},
     .open = {{.place = {615, 950}, .delay = 0.1f, .duration = 0.5f},
              {.place = {528, 950}, .delay = 0.15f, .duration = 0.7f},
              {.place = {435, 950}, .delay = 0.12f, .duration = 0.6f}},
     .foldDuration = {0.1f, 0.1f, 0.1f},
     .touchOnDelay = 0.4f,
     .touchOffDelay = 0,
     .rearmAfterFanOut = 0.5f,
     .rearmAfterFold = 0.5f,
     .rearmAfterEveryTap = true,
     .flagIsReady = false,
     .tapSoundOnEveryTap = true,
     .cancelTouchOnBeforeFold = true,
     .bounceDelay = 0,
     .bounce = kBounce},
};

}  // namespace

// The sound-off picture is listed by hand because kPictureFiles holds only the picture for music
// on.
std::vector<std::string> ActivityMenuBar::assetNames() {
    std::vector<std::string> out{kTapSound, kSettingsPicture, kInvisibleButton, kSoundOff};
    out.insert(out.end(), std::begin(kPictureFiles), std::end(kPictureFiles));
    return out;
}

// The enum value is the table index, so the rows of kLayouts must stay in the order of Activity.
const MenuBarLayout& menuBarLayout(Activity activity) { return kLayouts[static_cast<int>(activity)]; }

ActivityMenuBar::ActivityMenuBar(Layer& owner, const MenuBarLayout& layout, int& barState, bool& flag,
                                 Handlers handlers)
    : owner_(owner), layout_(layout), barState_(barState), flag_(flag), handlers_(std::move(handlers)) {
    barState_ = 1;
    setBusy(false);
    // Every activity leads back to the activity select (its menu item, the back key), often after another
    // activity or two: the select's pictures stay cached meanwhile, or are decoded ahead of the return.
    TextureCache::instance().preload(picturesAmong(Level_screen::assetNames()));
}

// The flag's meaning depends on the layout: with flagIsReady, as in the makeup column, an idle bar
// has the flag true; in the other columns it has it false. Go through isBusy() and setBusy()
// instead of reading the flag directly.
bool ActivityMenuBar::isBusy() const { return layout_.flagIsReady ? !flag_ : flag_; }
void ActivityMenuBar::setBusy(bool busy) { flag_ = layout_.flagIsReady ? !busy : busy; }

void ActivityMenuBar::build() {
    auto settingsItem = named(MenuItemImage::create(kSettingsPicture, kSettingsPicture, handlers_.settings),
                              "settingsItem");
    settingsItem->setScale(layout_.settingsItemScale);
    settingsMenu_ = owner_.addChild(named(Menu::create(std::move(settingsItem)), "settingsMenu"), layout_.settingsZ);
    settingsMenu_->setPosition(layout_.settingsPlace);

    for (int p = 0; p < MenuBarLayout::kPairs; ++p) {
        Sprite* pic = owner_.addChild(named(Sprite::create(kPictureFiles[p]), kPictureNames[p]), layout_.pictureZ);
        pic->setPosition(layout_.setupPlace);
        pic->setScale(layout_.pictureScale);
        pictures_[p] = pic;
    }
    showSoundState();

    const MenuItem::Callback callbacks[] = {handlers_.menu, handlers_.sound, handlers_.share};
    for (int p = 0; p < MenuBarLayout::kPairs; ++p) {
        // An invisible item over the picture: the picture is what the player sees and what bounces.
        auto item = named(MenuItemImage::create(kInvisibleButton, kInvisibleButton, callbacks[p]), kItemNames[p]);
        item->setOpacity(0);
        Menu* m = owner_.addChild(named(Menu::create(std::move(item)), kButtonNames[p]), layout_.buttonZ[p]);
        m->setPosition(layout_.setupPlace);
        m->setEnabled(false);  // folded: the buttons take no touch
        m->setShownBy(pictures_[p]);
        buttons_[p] = m;
    }
}

// A busy bar drops the tap. Depending on the layout, the tap sound comes before the busy check, so
// that ignored taps are heard too, or after it; the two conditions exclude each other, so one tap
// never sounds twice.
void ActivityMenuBar::settingsTap() {
    if (layout_.tapSoundOnEveryTap) PellSound::playEffect(kTapSound);
    if (isBusy()) {
        if (layout_.rearmAfterEveryTap)
            owner_.scheduleOnce(handlers_.rearmName, handlers_.rearm, layout_.rearmAfterFold);
        return;
    }
    if (!layout_.tapSoundOnEveryTap) PellSound::playEffect(kTapSound);
    if (barState_ == 1)
        fanOut();
    else
        fold();
}

// Takes the busy state before starting the moves, so a second tap cannot start a fold until the
// re-arm timer fires. In the hair salon column the sound pair waits 0.19 s and moves for 0.3 s,
// arriving at 0.49 s; touch comes on at 0.5 s and the settings button is re-armed at 0.8 s.
void ActivityMenuBar::fanOut() {
    barState_ = 2;
    setBusy(true);
    for (int p = 0; p < MenuBarLayout::kPairs; ++p) {
        const MenuBarLayout::Move& mv = layout_.open[p];
        Node* pair[] = {buttons_[p], pictures_[p]};
        // Button and picture get equal but separate actions, which keeps the touch area under its
        // picture all the way.
        for (Node* n : pair)
            n->runAction(Sequence::create(DelayTime::create(mv.delay),
                                          EaseBackOut::create(MoveTo::create(mv.duration, mv.place))));
    }
    owner_.scheduleOnce(handlers_.touchOnName, handlers_.touchOn, layout_.touchOnDelay);
    owner_.scheduleOnce(handlers_.rearmName, handlers_.rearm, layout_.rearmAfterFanOut);
}

void ActivityMenuBar::fold() {
    // A touch-on still pending from the fan-out would otherwise enable the buttons after they have
    // folded.
    if (layout_.cancelTouchOnBeforeFold) owner_.unschedule(handlers_.touchOnName);
    barState_ = 1;
    setBusy(true);
    for (int p = 0; p < MenuBarLayout::kPairs; ++p) {
        // An item still bouncing would jump back to its open place after the fold and stay there, apart
        // from its button: the fold ends the bounce first. Only the bounce: the spa's completion pulse on
        // the menu picture goes on.
        if (pictures_[p]->getActionByTag(kBounceTag)) {
            pictures_[p]->stopActionByTag(kBounceTag);
            // A bounce stopped halfway can leave the picture stretched, up to 1.05 in height, and
            // the move below does not touch the scale.
            pictures_[p]->setScale(layout_.pictureScale);
        }
        buttons_[p]->runAction(MoveTo::create(layout_.foldDuration[p], layout_.foldPlace[p]));
        pictures_[p]->runAction(MoveTo::create(layout_.foldDuration[p], layout_.foldPlace[p]));
    }
    // Until this timer fires the folding buttons still take touches: 0.1 s in the salon and spa
    // columns, until the next frame in the other two.
    owner_.scheduleOnce(handlers_.touchOffName, handlers_.touchOff, layout_.touchOffDelay);
    owner_.scheduleOnce(handlers_.rearmName, handlers_.rearm, layout_.rearmAfterFold);
}

void ActivityMenuBar::setButtonsTouch(bool on) {
    for (Menu* m : buttons_) m->setEnabled(on);
}

void ActivityMenuBar::rearm() { setBusy(false); }

void ActivityMenuBar::menuTapLeavingAtOnce() {
    Director::instance().replaceScene(Level_screen::scene());
    PellSound::stopAllEffects();
    PellSound::playEffect(kTapSound);
}

void ActivityMenuBar::menuTapLeavingAfterBounce(const char* timerName) {
    PellSound::playEffect(kTapSound);
    bounce(MenuBarLayout::kMenu);
    owner_.scheduleOnce(timerName, [](float) { Director::instance().replaceScene(Level_screen::scene()); }, 1.0f);
}

void ActivityMenuBar::bounce(MenuBarLayout::Pair pair) {
    Sprite* pic = pictures_[pair];
    if (pic->numberOfRunningActions() != 0) return;
    const Vec2 open = layout_.open[pair].place;
    const MenuBarLayout::Bounce& bounce = layout_.bounce;
    Action* b = pic->runAction(Sequence::create(
        DelayTime::create(layout_.bounceDelay),
        Spawn::create(ScaleTo::create(bounce.growDuration, 1, 1),
                      JumpTo::create(bounce.jumpDuration, open, bounce.jumpHeight, bounce.jumps)),
        Repeat::create(Sequence::create(ScaleTo::create(bounce.pulseHalf, 1, bounce.pulseScaleY),
                                        ScaleTo::create(bounce.pulseHalf, 1, 1)),
                       bounce.pulses)));
    b->setTag(kBounceTag);
}

void ActivityMenuBar::showSoundState() {
    pictures_[MenuBarLayout::kSound]->setTexture(game::music ? kSoundOn : kSoundOff);
}

void ActivityMenuBar::toggleSound() {
    PellSound::playEffect(kTapSound);
    bounce(MenuBarLayout::kSound);
    game::music = game::music == 1 ? 0 : 1;
    showSoundState();
    PellSound::applySwitchVolumes(game::music == 1);
}

bool ActivityMenuBar::shareTap(const std::vector<Node*>& alsoHide) {
    PellSound::playEffect(kTapSound);
    bounce(MenuBarLayout::kShare);
    const double takenAt = Director::instance().time();
    return savePhoto(alsoHide, [this, alive = std::weak_ptr<int>(alive_), takenAt](bool written) {
        if (written && !alive.expired()) flash(static_cast<float>(Director::instance().time() - takenAt));
    });
}

void ActivityMenuBar::flash(float late) {
    TextureCache& cache = TextureCache::instance();
    Texture* white = cache.find(kFlashTexture);
    if (!white) {
        const std::vector<uint8_t> px(4 * 4 * 4, 255);
        white = cache.addPixels(kFlashTexture, 4, 4, px.data());
    }
    if (!white) return;
    const Size win = Director::instance().winSize();
    auto sheet = Sprite::createWithTexture(white);
    sheet->setName("photoFlash");
    sheet->setPosition(win.width / 2, win.height / 2);
    sheet->setScale(win.width / 4, win.height / 4);
    // Added after the picture was taken, so it is never in it; it goes off a moment after the tap.
    sheet->setOpacity(0);
    sheet->runAction(Sequence::create(DelayTime::create(std::max(0.0f, kFlashDelay - late)), FadeTo::create(kFlashRise, kFlashOpacity),
                                      FadeOut::create(kFlashFade), RemoveSelf::create()));
    owner_.addChild(std::move(sheet), kFlashZ);
}

// Call after build(); before it the list holds null pointers, which savePhoto() would dereference.
std::vector<Node*> ActivityMenuBar::nodes() const {
    std::vector<Node*> out;
    for (Sprite* s : pictures_) out.push_back(s);
    for (Menu* m : buttons_) out.push_back(m);
    out.push_back(settingsMenu_);
    return out;
}

bool ActivityMenuBar::savePhoto(const std::vector<Node*>& alsoHide, std::function<void(bool)> written) {
    Scene* scene = Director::instance().runningScene();
    const Size win = Director::instance().winSize();
    if (!scene) return false;
    const int w = static_cast<int>(win.width), h = static_cast<int>(win.height);
    // A save still waiting to read the last photo back keeps it; a window of another size needs another.
    if (!photo_ || photo_.use_count() > 1 || photo_->pixelWidth() != w || photo_->pixelHeight() != h)
        photo_ = RenderTexture::create(w, h);
    if (!photo_) return false;
    photo_->setPosition(win.width / 2, win.height / 2);

    std::vector<Node*> hidden = nodes();
    hidden.insert(hidden.end(), alsoHide.begin(), alsoHide.end());
    std::vector<bool> wasVisible;
    for (Node* n : hidden) {
        wasVisible.push_back(n->isVisible());
        n->setVisible(false);
    }
    photo_->render(*scene);
    // Shown again before the frame is drawn, so the screen never flickers.
    for (size_t i = 0; i < hidden.size(); ++i) hidden[i]->setVisible(wasVisible[i]);
    // Read back next frame: the tap's frame does not wait for the GPU to finish the photo.
    return RenderTexture::saveToFileNextFrame(photo_, kPhotoFile, std::move(written));
}
