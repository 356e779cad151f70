#include "SplashActivity.h"

#include <string>
#include <vector>

#include "HostCalls.h"
#include "Main_Theam.h"
#include "PellSound.h"
#include "SceneFactory.h"
#include "core/Director.h"
#include "demoClass.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"

using namespace engine;

namespace {
namespace splash_files {
// Every picture, sound and particle file of this scene (assetNames() lists them for the resource checks).
constexpr const char* kSplash = "splash_lumenfox_portarit.png";
constexpr const char* kPlay = "play_portrait.png";
constexpr const char* kMusic = "Background_Music.mp3";
}  // namespace splash_files
}  // namespace

std::unique_ptr<Scene> SplashActivity::scene() { return makeScene<SplashActivity>(); }

std::vector<std::string> SplashActivity::assetNames() { return {splash_files::kSplash, splash_files::kPlay, splash_files::kMusic}; }

void SplashActivity::init() {
    setKeypadEnabled(true);
    setTouchEnabled(true);
    windowSize = Director::instance().winSize();
    demoClass::PellPromotion_HideMoreButton();
    if (windowSize.height > windowSize.width) {  // always so on the portrait canvas
        splashImage = addChild(named(Sprite::create(splash_files::kSplash), "splashImage"), 0);
        splashImage->setPosition(384, 512);
        splashPlay = addChild(named(Sprite::create(splash_files::kPlay), "splashPlay"), 0);
        splashPlay->setPosition(398, 177);
    }
    // The title's pictures decode while the splash waits for its tap (its hit areas as large as the screen
    // take tens of milliseconds to show that they draw nothing); after the first frame, not before it.
    scheduleOnce("preloadTitle", [](float) {
        std::vector<std::string> title;
        for (const std::string& f : Main_Theam::assetNames())
            if (f.size() > 4 && f.compare(f.size() - 4, 4, ".png") == 0) title.push_back(f);
        TextureCache::instance().preload(title);
    }, 0.1f);
}

// In the layer's own coordinates, so a scene shrunk by the host's fit is still hit where it is drawn.
void SplashActivity::updateTouchPoint(const std::vector<Touch*>& touches) {
    if (!touches.empty()) touchPoint = convertToNodeSpace(touches.front()->location);
}

void SplashActivity::onTouchesBegan(const std::vector<Touch*>& touches) { updateTouchPoint(touches); }
void SplashActivity::onTouchesMoved(const std::vector<Touch*>& touches) { updateTouchPoint(touches); }

void SplashActivity::onTouchesEnded(const std::vector<Touch*>& touches) {
    updateTouchPoint(touches);
    if (splashPlay && splashPlay->boundingBox().containsPoint(touchPoint)) {
        PellSound::playMusic(splash_files::kMusic, true);
        PellSound::applyMusicVolume(0.5f);
        Director::instance().replaceScene(Main_Theam::scene());
    }
}

void SplashActivity::keyBackClicked() { host::callStatic(host::kHostClass, "getInstance", host::kSigInstance); }
