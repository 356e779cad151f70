#pragma once
// The face spa: the character's face over a five-page tool strip. A touch picks a tool of the page in view,
// moves drag it with a fixed offset from the finger and apply its effect, the release puts it back.
// Spa_View.cpp holds the scene, its pages, the common touch flow and the paste-and-wash tools (soap, cream,
// mask and the three showers); SpaSpotTools.cpp holds the spot-removal tools of pages 3 and 5 and the eye
// slices, which plug into the flow through the hooks declared below. Every tool has its row in the tool
// table (`kTools`, Spa_View.cpp): its code, page, icon, completion flag and hooks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ActivityMenuBar.h"
#include "FollowedFinger.h"
#include "core/Scene.h"
#include "input/Layer.h"

namespace engine {
class Action;
class MenuItem;
class ParticleSystem;
class Sprite;
}  // namespace engine

class Spa_View : public engine::Layer {
public:
    static constexpr int kPages = 5;
    static constexpr int kIcons = 19;       // spa_files::kToolIcon, n = 1..19, tag 8000 + n
    static constexpr int kIconTagBase = 8000;
    static constexpr int kPimples = 6;
    static constexpr int kBrowHairs = 4;    // per side
    static constexpr int kBrushSpots = 9;
    static constexpr int kDirtPerSpot = 255 / kBrushSpots + 1;  // nine brushed spots take all the dirt off
    // Tools and removed things wait here instead of being removed.
    static constexpr engine::Vec2 kParked{50000, 50000};
    // Tags of the face overlay and of the removable sprites.
    static constexpr int kFreshCoat = 10;
    static constexpr int kCoatInProgress = 20;

    // The codes kept in `toolCode`, which stays an int: the code outlives the release, the held flags say
    // whether a tool is active. Each has its row in `kTools`.
    struct Tool {
        enum Code : int {
            Soap = 2,        // page 1, `soapGrabZone`
            Cream = 3,       // page 2, icon Cream
            Steamer = 4,     // page 3, icon Steamer
            Plucker = 5,     // page 3, icon Plucker
            Tweezers = 6,    // page 3, `tweezersGrabZone`
            Mask = 7,        // page 4, icon Mask
            FaceBrush = 8,   // page 5, `brushGrabZone`
            FaceSoap = 9,    // page 5, icon FaceSoap
            Shower1 = 100,   // page 1, `showerGrabZone`
            Shower2 = 200,   // page 2, `showerGrabZone`
            LeftSlice = 301,   // page 4, `leftSliceGrabZone`
            RightSlice = 302,  // page 4, `rightSliceGrabZone`
            Shower4 = 303,     // page 4, `trayShowerGrabZone`
        };
    };
    static constexpr int kTools = 13;
    // How the showers of pages 1 and 2 and the slices were picked, in `pickKind`.
    struct Pick {
        enum Kind : int { Shower1 = 1, Shower2 = 2, LeftSlice = 3, RightSlice = 4 };
    };
    // The icons of the tool pages: n of "Brush-n.png", index of `toolIcons`.
    struct Icon {
        enum Number : int {
            SoapHint = 1, Soap = 2, Shower1 = 3,                         // page 1
            CreamHint = 4, Cream = 5, Shower2 = 6,                       // page 2
            Steamer = 7, Plucker = 8, Tweezers = 9,                      // page 3
            MaskHint = 10, Mask = 11, SliceTray = 12, LeftSlice = 13,    // page 4
            RightSlice = 14, Shower4 = 15,
            FaceSoapHint = 16, FaceSoap = 17, FaceBrushHint = 18, FaceBrush = 19,  // page 5
        };
    };

    static std::unique_ptr<engine::Scene> scene();
    static std::vector<std::string> assetNames();
    // The pictures the scene shows at entry and in its first moments: decoded ahead of the tap that opens it.
    static std::vector<std::string> entryPictures();
    std::string className() const override { return "Spa_View"; }
    void init();

    // ---- touches: one touch of the set counts -----------------------------------------------------
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void keyBackClicked() override;
    void onExit() override;
    void touchBegan(engine::Vec2 p);
    void touchMoved(engine::Vec2 p);
    void touchEnded(engine::Vec2 p);

    // ---- timers and per-frame callbacks -----------------------------------------------------------
    void resetpage(float);
    void chnagerendettexture(float);
    void eye_anim5page(float);
    void startSound(float);
    void mvpanel(float);
    void set_key_pad_enable(float);
    void setScrollTouch(float);
    void AutoAction(float);
    void opensettingpanel(float);
    void startFaceSound(float);
    // The celebration that ends a treatment step.
    void particle();

    // ---- menu bar ---------------------------------------------------------------------------------
    void showSettingPanel(float = 0);
    void hideSettingPanel();
    void fun_settingTouchOn(float);
    void fun_settingTouchOff(float);
    void spa_view_settimg(float);
    void Setting(engine::MenuItem*);
    void Menu(engine::MenuItem*);
    void Sound(engine::MenuItem*);
    void Share(engine::MenuItem*);

    // ---- shared operations of the tools (Spa_View.cpp) --------------------------------------------
    // The strip takes no touch while a tool is held.
    void detachScroller();
    void attachScroller();
    // A rubbing or shower sound burst: starts only when none runs; `startFaceSound` ends it after `length`.
    // The id goes to *idOut when given. Played only while `music` is on.
    void soundBurst(const char* file, float length, unsigned* idOut, bool loop = false);
    void closeEyes();
    // Open eyes and a fresh blink (its 4 s wait first).
    void reopenEyes();
    // A fresh blink without touching the eyes' picture.
    void restartBlink();
    void stopBlink();
    void runEyeAnim5page();  // schedules `eye_anim5page` for every frame
    static void park(engine::Node* n);
    // A hop in place: jump-by of 1 s, no displacement.
    static void hop(engine::Node* n, float height, int jumps);
    // A picked tool's icon leaves its place at once: a hop still running would hold it there.
    static void endHop(engine::Node* n);
    static bool idle(const engine::Node* n);
    // Where icon n lies on its page at entry.
    static engine::Vec2 iconHome(int n);
    static bool meet(const engine::Node* a, const engine::Node* b);
    static bool contains(const engine::Node* zone, engine::Vec2 p);
    static bool onPicture(const engine::Sprite* s, engine::Vec2 p);
    // "button tap.mp3" (the audio engine's effect player).
    static void tapSound();
    // A voice line or sound through the audio engine; returns its id.
    static unsigned play(const char* file, bool loop = false);

    // ---- hooks of the spot-removal tools and the eye slices (SpaSpotTools.cpp) --------------------
    // touch began, page 3: the steamer, plucker and tweezers picks.
    void pickPage3Tool(engine::Vec2 p);
    // touch began, page 4, before the tray shower: the eye-slice picks.
    void pickEyeSlice(engine::Vec2 p);
    // touch began, page 5: brush, face soap and the hint hops (the menu-bar step follows).
    void pickPage5Tool(engine::Vec2 p);
    // touch moved step 3: the laying tests; true when a slice was laid (the flow goes on at step 6).
    bool layEyeSlice();
    // touch moved step 5, page 4: the eye-slice drags.
    void dragEyeSlice(engine::Vec2 p);
    // touch moved step 5, page 3: steamer and plucker.
    void movePage3Tool(engine::Vec2 p);
    // touch moved step 6, page 4, after the page-4 shower: the return zone.
    void sliceReturnTest(engine::Vec2 p);
    // touch moved step 7: the tweezers (when held), else on page 5 the brush and the face soap.
    void moveTweezers(engine::Vec2 p);
    void movePage5Tool(engine::Vec2 p);
    // touch ended step 2, codes 4 to 6: puts the page-3 tool back (toolHeld is cleared by the caller).
    void releasePage3Tool();
    // touch ended step 4.
    void releaseEyeSlice();
    // touch ended step 5, codes 8 and 9, while held (the handler ends there).
    void putBackBrushingTool();
    // Timers of those tools.
    void Lemon_setPosition(float);
    void plukarChange(float);

    // ---- read access for tests, the benchmark and the tour ----------------------------------------
    engine::Sprite* icon(int n) const { return toolIcons[n]; }
    engine::Layer* toolPage(int page) const { return toolPages[page - 1]; }
    engine::Sprite* overlay() const { return faceOverlay; }
    engine::Sprite* pageArrow(int direction) const { return pageArrows[direction > 0 ? 1 : 0]; }
    int level() const { return overlayLevel; }
    int code() const { return toolCode; }
    int held() const { return toolHeld; }
    bool faceTouched() const { return toolOnFace; }
    bool slicesOnEye() const { return sliceOnEye; }
    engine::Sprite* eyes() const { return eyeSprite; }
    engine::Sprite* dirt() const { return dirtyMask; }
    engine::Sprite* lipsSprite() const { return lips; }
    engine::Sprite* shower() const { return showerHead; }
    engine::ParticleSystem* spray() const { return showerSpray; }
    engine::ParticleSystem* steamParticles() const { return steam; }
    engine::ParticleSystem* foamParticles() const { return foam; }
    engine::Sprite* soapSprite() const { return soapTool; }
    engine::Sprite* creamSprite() const { return creamTool; }
    engine::Sprite* zone(const std::string& name) const;
    engine::Sprite* pimple(int i) const { return pimples[i]; }
    engine::Sprite* leftBrowHair(int i) const { return leftBrowHairs[i]; }
    engine::Sprite* rightBrowHair(int i) const { return rightBrowHairs[i]; }
    engine::Sprite* brushSpot(int i) const { return brushSpots[i]; }
    ActivityMenuBar& menuBar() { return *bar; }
    int celebrations() const { return celebrationCount; }

private:
    // A row of the spa's tool table.
    struct ToolRow {
        Tool::Code code;
        const char* name;                        // what the tool is called
        int page;
        int icon;                                // Icon: the tool on its page, home again at its release
        int32_t* completion;                     // the completion flag that its use clears
        // The flow's hooks: touch moved (for the tools of pages 3 to 5, their page's step, which runs at
        // every move on the page) and touch ended.
        void (Spa_View::*move)(engine::Vec2);
        void (Spa_View::*putBack)();
        // The brushing tools of page 5 only.
        bool* held = nullptr;                    // held while true
        engine::Sprite* Spa_View::*sprite = nullptr;  // the tool on the finger
        int32_t* visitGuard = nullptr;           // 0 until the tool's celebration of this visit
    };
    static const ToolRow kToolTable[kTools];
    // The row of `code`; null for no tool.
    static const ToolRow* tool(int code);

    engine::Sprite* hitZone(const char* file, const std::string& name, engine::Vec2 pos, float sx, float sy,
                            float rotation, int z);
    engine::ParticleSystem* particles(const char* file, const std::string& name, int z);
    void createCharacter();
    void createToolsAndZones();
    void createPages();
    // The strip's page arrows over the tray's two ends: a tap on one turns the strip a page; each shows
    // while there is a page its way and no tool is held.
    void createPageArrows();
    void showPageArrows();
    bool turnPageAt(engine::Vec2 p);
    void buildMenuBar();
    void playFirstVoice();
    void startBlink();

    // Touch began on pages 1, 2 and 4: the showers, the paste tools and their hint hops.
    void pickPage1Tool(engine::Vec2 p);
    void pickPage2Tool(engine::Vec2 p);
    void pickPage4Tool(engine::Vec2 p);
    // The shower of page 1 or 2 (`showerGrabZone`).
    void pickShower(engine::Vec2 p);

    // The paste-and-wash tools (Spa_View.cpp).
    void startCoat(const char* picture, int* restartedFlag);
    void coatStep(bool& fullGuard);
    void soapStep(engine::Vec2 p);
    void creamStep(engine::Vec2 p);
    void maskStep(engine::Vec2 p);
    // The shower of `toolCode` (its page, flag and icon from its row).
    void showerStep(engine::Vec2 p);
    void checkCompletion();
    void putBackSoap();
    void putBackCream();
    void putBackMask();
    void releaseShowers();
    void putBackTrayShower();
    void voicePrompts();

    float POSX = 1, POSY = 1, uniformScale = 1;

    // ---- the scene and the face ---------------------------------------------------------------------
    engine::Sprite* background = nullptr;
    engine::Sprite* panel = nullptr;
    engine::Sprite* eyeWhites = nullptr;
    engine::Sprite* face = nullptr;
    engine::Sprite* body = nullptr;
    engine::Sprite* leftEye = nullptr;
    engine::Sprite* rightEye = nullptr;
    engine::Sprite* lips = nullptr;
    engine::Sprite* eyebrows = nullptr;
    engine::Sprite* showerCap = nullptr;
    engine::Sprite* dirtyMask = nullptr;

    // ---- members shared with the spot-removal tools and the eye slices --------------------------------
    engine::Layer* toolPages[kPages] = {};
    engine::Sprite* pageArrows[2] = {};  // previous, next
    engine::Sprite* toolIcons[kIcons + 1] = {};  // index 1..19
    engine::Sprite* faceOverlay = nullptr;
    int overlayLevel = 255;
    int toolCode = 0;
    int toolHeld = 0;
    int pickKind = 0;
    int showerHeld = 0;
    bool steamHeld = false;
    bool tweezersHeld = false;
    bool pluckerHeld = false;
    bool maskLaid = false;
    bool sliceOnEye = false;
    bool leftSliceOnRightEye = false;
    bool faceSoundOn = false;
    unsigned lastFaceSound = 0;
    bool toolOnFace = false;
    engine::Vec2 touchPoint, lastPoint, dragPoint;
    engine::Sprite* eyeSprite = nullptr;
    std::vector<std::string> blinkAnimation;  // frames, 0.1 s each
    engine::Action* blinkAction = nullptr;
    engine::Sprite* pimples[kPimples] = {};
    engine::Sprite* leftBrowHairs[kBrowHairs] = {};
    engine::Sprite* rightBrowHairs[kBrowHairs] = {};
    engine::Sprite* brushSpots[kBrushSpots] = {};
    engine::Sprite* leftEyeSpot = nullptr;
    engine::Sprite* rightEyeSpot = nullptr;
    engine::Sprite* showerProbe = nullptr;
    engine::Sprite* rightSliceProbe = nullptr;
    engine::Sprite* tipProbe = nullptr;

    // Tools, parked until used.
    engine::Sprite* soapTool = nullptr;
    engine::Sprite* creamTool = nullptr;
    engine::Sprite* showerHead = nullptr;
    engine::Sprite* plucker = nullptr;
    engine::Sprite* tweezers = nullptr;
    engine::Sprite* faceBrush = nullptr;
    engine::Sprite* faceSoap = nullptr;
    engine::ParticleSystem* showerSpray = nullptr;
    engine::ParticleSystem* steam = nullptr;
    engine::ParticleSystem* foam = nullptr;

    // Invisible hit zones behind the background.
    engine::Sprite* showerGrabZone = nullptr;
    engine::Sprite* soapGrabZone = nullptr;
    engine::Sprite* tweezersGrabZone = nullptr;
    engine::Sprite* trayShowerGrabZone = nullptr;
    engine::Sprite* leftSliceGrabZone = nullptr;
    engine::Sprite* rightSliceGrabZone = nullptr;
    engine::Sprite* sliceReturnZone = nullptr;
    engine::Sprite* brushGrabZone = nullptr;

    // Home places of the brush spots (the brush and the face soap put them back at every pick).
    static const engine::Vec2 kBrushSpotPlaces[kBrushSpots];

    // ---- helpers of the spot-removal tools and the eye slices (SpaSpotTools.cpp) ----------------------
    // The nine spots back in their places, at every pick of the face brush or the face soap.
    void putBackBrushSpots();
    // A removal's one-shot burst at `at`, over the face; `scale` times the screen factors.
    void removalBurst(const char* plist, engine::Vec2 at, float scale);
    // A slice shows on either eye.
    bool sliceLiesOnAnEye() const;

    // The finger the touch handlers follow, from its touch began to its end.
    FollowedFinger finger;

    std::unique_ptr<ActivityMenuBar> bar;
    int celebrationCount = 0;
    unsigned showerLoopId = 0;  // the looping page-2 shower sound while it plays
};
