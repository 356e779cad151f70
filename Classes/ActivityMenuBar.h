#pragma once
// The small menu bar every activity has in a top corner: a settings button that fans three buttons out
// (menu, sound, share) and folds them back. The behaviour is shared; each activity brings its own column of
// places and timings (`menuBarLayout`) and binds the bar to its own state variables and handlers.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Geometry.h"

namespace engine {
class Layer;
class Menu;
class MenuItem;
class Node;
class RenderTexture;
class Sprite;
}  // namespace engine

enum class Activity { HairSalon, Spa, Makeup, DressUp };

// One column of the bar's table. Pairs are indexed menu, sound, share. Places in points of the design
// canvas, times in seconds.
struct MenuBarLayout {
    enum Pair { kMenu = 0, kSound = 1, kShare = 2, kPairs = 3 };
    struct Move {
        engine::Vec2 place;  // points: the open place
        float delay;         // seconds before the move
        float duration;      // seconds
    };

    engine::Vec2 settingsPlace;           // points
    float settingsItemScale;              // factor
    int settingsZ;
    float pictureScale;                   // factor
    int pictureZ;
    int buttonZ[kPairs];
    engine::Vec2 setupPlace;              // points: where all three pairs lie when the bar is built
    engine::Vec2 foldPlace[kPairs];       // points: where each pair rests after a fold
    Move open[kPairs];                    // the fan-out
    float foldDuration[kPairs];           // seconds
    float touchOnDelay;                   // seconds after a fan-out
    float touchOffDelay;                  // seconds after a fold; 0 = the next frame
    float rearmAfterFanOut;               // seconds
    float rearmAfterFold;                 // seconds
    bool rearmAfterEveryTap;              // an ignored tap schedules the re-arm again
    bool flagIsReady;                     // the flag is set when the bar takes taps, not while it is busy
    bool tapSoundOnEveryTap;              // else only on accepted taps
    bool cancelTouchOnBeforeFold;
    // An item's picture bounces at its tap: after the delay it grows back to full scale while it jumps onto
    // its open place, then pulses taller and back.
    struct Bounce {
        float growDuration;               // seconds
        float jumpDuration;               // seconds
        float jumpHeight;                 // points
        int jumps;
        float pulseHalf;                  // seconds, each way
        float pulseScaleY;                // factor at the top of a pulse
        int pulses;
    };
    float bounceDelay;                    // seconds
    Bounce bounce;
};

const MenuBarLayout& menuBarLayout(Activity activity);

class ActivityMenuBar {
public:
    // The scene's own handler names and functions: item callbacks and the three timers.
    struct Handlers {
        std::function<void(engine::MenuItem*)> settings, menu, sound, share;
        std::string touchOnName, touchOffName, rearmName;
        std::function<void(float)> touchOn, touchOff, rearm;
    };
    // The same from the scene's member functions, each timer with its name.
    template <class Scene>
    struct Members {
        void (Scene::*settings)(engine::MenuItem*);
        void (Scene::*menu)(engine::MenuItem*);
        void (Scene::*sound)(engine::MenuItem*);
        void (Scene::*share)(engine::MenuItem*);
        const char* touchOnName;
        void (Scene::*touchOn)(float);
        const char* touchOffName;
        void (Scene::*touchOff)(float);
        const char* rearmName;
        void (Scene::*rearm)(float);
    };
    template <class Scene>
    static Handlers handlersOf(Scene* scene, const Members<Scene>& m) {
        auto item = [scene](void (Scene::*f)(engine::MenuItem*)) {
            return [scene, f](engine::MenuItem* i) { (scene->*f)(i); };
        };
        auto timer = [scene](void (Scene::*f)(float)) { return [scene, f](float dt) { (scene->*f)(dt); }; };
        return {item(m.settings), item(m.menu), item(m.sound),    item(m.share),     m.touchOnName,
                m.touchOffName,   m.rearmName,  timer(m.touchOn), timer(m.touchOff), timer(m.rearm)};
    }

    // `barState` (1 folded, 2 fanned) and `flag` (busy, or ready per the layout) live in the scene or the
    // shared game state; the bar sets them to the folded, idle start.
    ActivityMenuBar(engine::Layer& owner, const MenuBarLayout& layout, int& barState, bool& flag,
                    Handlers handlers);

    // Creates the nodes as children of the owner: settings button, the three pictures, the three buttons.
    void build();

    // The settings tap: fans out or folds, or ignores the tap while busy.
    void settingsTap();
    // Touch on / off of the three buttons, and the re-arm of the settings button.
    void setButtonsTouch(bool on);
    void rearm();
    bool isBusy() const;
    int state() const { return barState_; }

    // The item bounce; a picture still bouncing starts no second bounce.
    void bounce(MenuBarLayout::Pair pair);
    // The menu item, back to the activity select. The salon and the spa leave at once, every effect
    // stopped, with the tap sound; the studio and the wardrobe play the tap sound and the menu picture's
    // bounce, and leave a second later (the timer `timerName`).
    void menuTapLeavingAtOnce();
    void menuTapLeavingAfterBounce(const char* timerName);
    // The sound item: switches music and effects by their volumes and swaps the sound picture.
    void toggleSound();
    // Shows the sound picture of the current `music` switch.
    void showSoundState();
    // The share item: the tap sound, the share picture's bounce, the photo and, once it is written
    // (`photo_saved`, a few frames later), a short camera flash over the scene ("photoFlash", gone after
    // half a second).
    bool shareTap(const std::vector<engine::Node*>& alsoHide = {});
    // Draws the running scene without the bar (and without `alsoHide`) into a picture of the window size
    // now, and has it written as "Image_Save.png" in the writable directory; `written` is called once it is
    // (with false when it could not be). False when no picture could be drawn.
    bool savePhoto(const std::vector<engine::Node*>& alsoHide = {}, std::function<void(bool)> written = {});

    engine::Menu* settingsMenu() const { return settingsMenu_; }
    engine::Sprite* picture(MenuBarLayout::Pair p) const { return pictures_[p]; }
    engine::Menu* button(MenuBarLayout::Pair p) const { return buttons_[p]; }
    // Every node of the bar, for scenes that hide it.
    std::vector<engine::Node*> nodes() const;

    static constexpr const char* kPhotoFile = "Image_Save.png";
    // The pictures and sounds of the bar, for the resource checks.
    static std::vector<std::string> assetNames();

private:
    void fanOut();
    void fold();
    void setBusy(bool busy);
    // `late`: seconds since the photo was taken, taken off the flash's delay.
    void flash(float late = 0);

    engine::Layer& owner_;
    const MenuBarLayout& layout_;
    int& barState_;
    bool& flag_;
    Handlers handlers_;
    engine::Menu* settingsMenu_ = nullptr;
    engine::Sprite* pictures_[MenuBarLayout::kPairs] = {};
    engine::Menu* buttons_[MenuBarLayout::kPairs] = {};
    // The photo's picture, kept with the scene and drawn into again: making a window-sized target costs
    // the tap's frame more than drawing it. Shared with a save until that save has read it back.
    std::shared_ptr<engine::RenderTexture> photo_;
    // Photos are reported after the tap: a report for a bar that is gone does nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
