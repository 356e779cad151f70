#pragma once
// The hair salon: the character with 230 separate hair strands, and a six-page tool panel along the bottom
// whose active tool the player drags over the hair. The character blinks and pulls faces on a timer.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ActivityMenuBar.h"
#include "DesignCanvas.h"
#include "FollowedFinger.h"
#include "HairStrands.h"
#include "core/Scene.h"
#include "input/Layer.h"

namespace engine {
class Menu;
class MenuItem;
class ParticleSystem;
class Sprite;
class SpriteBatchNode;
class Texture;
}  // namespace engine

class HairSalon : public engine::Layer {
public:
    // The thirteen tool flags, in the order the touch-moved handler tests them.
    enum ToolFlag {
        kShampooFlag, kTowelFlag, kShowerFlag, kCombFlag, kDryerFlag, kScissorFlag, kTrimmerFlag,
        kHairOilFlag, kStraightFlag, kCurlFlag, kSoftCurlFlag, kColorFlag, kRazorFlag, kToolFlagCount
    };
    static constexpr int kTools = 12;
    static constexpr int kBottles = 12;
    static constexpr int kFirstBubbleTag = 5000;
    static constexpr int kFirstDropTag = 2000;
    // Far outside the canvas: effect nodes wait here instead of being removed.
    static constexpr engine::Vec2 kOffScreen{500000, 500000};
    static constexpr int kHairBowZ = 1900;  // above the front strands (below 1800), below the panel
    static constexpr int kEyesZ = 1820;       // over the strands (the dryer orders them below 1800)
    static constexpr int kHairGlossZ = 1850;  // over the strands and eyes, under the bow
    static constexpr float kCrownX = 386.54f;  // the middle of her head: the cap and the oil's gloss
    static constexpr int kToolCursorZ = 6011;
    static constexpr const char* kSprayPicture = "HairParticleImage.png";  // the spray's particles

    static std::unique_ptr<engine::Scene> scene();
    static std::vector<std::string> assetNames();
    // The pictures the scene shows at entry and in its first moments: decoded ahead of the tap that opens it.
    static std::vector<std::string> entryPictures();
    std::string className() const override { return "HairSalon"; }
    void init();

    // Touches: one finger of the set counts.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void keyBackClicked() override;
    void onExit() override;
    void touchBegan(engine::Vec2 p);
    void touchMoved(engine::Vec2 p);
    void touchEnded(engine::Vec2 p);

    // Expressions.
    void Normal_Animation();
    void Happy_Animation();
    void Angry_Animation();
    void Sad_Animation();
    void EyeAnimation();
    void Random_Animation(float);

    // The strands.
    void SetDefaultHait();
    void SetPreviousRotation();
    // The hairdo's mass behind the strands shows only while no strand is shorter than it began.
    void showMassWhileUncut();
    void startWave();
    // A bubble or a drop at p, tagged with the next number of its run (the washing tools make them).
    engine::Sprite* addBubble(engine::Vec2 p);
    engine::Sprite* addDrop(engine::Vec2 p);
    void stopStrandActions();

    // The panel and the hint.
    void ResetAllFlag();
    void Check_Shadow();
    void ShowHint(float);
    void ParticleOnHint();

    // The tool operations.
    void Shampoo_Method(engine::Vec2 p);
    void Towel_Method(engine::Vec2 p);
    void Shower_Method(engine::Vec2 p);
    void CombMethod(engine::Vec2 p);
    void BlowerMethod(engine::Vec2 p);
    void SccisorMethod(engine::Vec2 p);
    void TrimmerMethod(engine::Vec2 p);
    void HairOilMethod(engine::Vec2 p);
    void StraightMethod(engine::Vec2 p);
    void CurlMethod(engine::Vec2 p);
    void SoftCurlMethod(engine::Vec2 p);
    void ColorMethod(engine::Vec2 p);
    void RazorMethod(engine::Vec2 p);
    // Their helpers. Bubbles and drops stop at kMaxBubblesOrDrops each, the oldest hundredth going when
    // it is reached: five minutes of the fastest steady shampooing make about 17,500 (one a frame at
    // most), so play never gets there and old lather does not vanish.
    static constexpr int kMaxBubblesOrDrops = 20000;
    void RemoveChildBubble(engine::Node* node);
    void RemoveChildDrop(engine::Node* node);
    void RemoveChildSeq(engine::Node* node);
    void removeAllBubblesAndDrops();
    void ParticleGenerator(engine::Sprite* s, engine::Vec2 p, float ns);
    float changingAngleAccordingToCoordinateSystem(engine::Vec2 a, engine::Vec2 b, float angle);

    // The menu bar.
    void Setting(engine::MenuItem*);
    void Menu(engine::MenuItem*);
    void Sound(engine::MenuItem*);
    void Share(engine::MenuItem*);
    void Privioust2(engine::MenuItem*);
    void fun_settingTouchOn(float);
    void fun_settingTouchOff(float);
    void spa_view_settimg(float);
    void tapeffect_formdress(float);

    // Read access for tests and the benchmark.
    int frontCount() const { return static_cast<int>(PositionsFrontHair.size()); }
    int backCount() const { return static_cast<int>(PositionsBackHair.size()); }
    engine::Sprite* frontStrand(int i) const { return FrontHair[i]; }
    engine::Sprite* backStrand(int i) const { return BackHair[i]; }
    int frontStyle(int i) const { return isFrontHairStraight[i]; }
    int backStyle(int i) const { return isBackHairStraight[i]; }
    float previousFront(int i) const { return previousFrontRotation[i]; }
    float previousBack(int i) const { return previousBackRotation[i]; }
    int page() const { return toolPage; }
    bool isToolActive(ToolFlag f) const { return activeTool[f]; }
    int activeToolCount() const;
    bool hintIsEnabled() const { return hintEnabled; }
    bool usedThisTouch() const { return toolUsedThisTouch; }
    bool soundArmed() const { return toolSoundArmed; }
    const int* hairColor() const { return selectedHairColor; }
    engine::Sprite* tool(int k) const { return toolSprites[k]; }
    engine::Sprite* toolShadow(int k) const { return toolShadows[k]; }
    engine::Sprite* bottle(int k) const { return colorBottleBodies[k]; }
    engine::Sprite* bottleOverlay(int k) const { return colorBottleOverlays[k]; }
    engine::Sprite* bottleShadow(int k) const { return colorShadows[k]; }
    engine::Sprite* next() const { return nextButton; }
    engine::Sprite* prev() const { return prevButton; }
    engine::Sprite* hint() const { return hintHand; }
    engine::Sprite* cursor() const { return toolCursor; }
    engine::Sprite* cap() const { return hairCap; }
    engine::Sprite* mass() const { return hairBack; }
    engine::Sprite* gloss() const { return hairGloss; }
    engine::SpriteBatchNode* bubbles() const { return bubbleBatch; }
    engine::SpriteBatchNode* drops() const { return dropBatch; }
    int bubbleTagEnd() const { return nextBubbleTag; }
    int dropTagEnd() const { return nextDropTag; }
    ActivityMenuBar& menuBar() { return *bar; }
    int barState() const { return Menu_Open_Close; }

private:
    // The finger the touch handlers follow, from its touch began to its end.
    FollowedFinger finger;
    void createCharacter();
    void createPanel();
    void createEffects();
    void createStrands();
    void buildMenuBar();
    void runTool(ToolFlag f, engine::Vec2 p);
    void showToolCursor(ToolFlag f, engine::Vec2 p);
    void changePage(int direction);
    void selectTool(int k);
    void selectBottleOnPage(int k);
    void tapTool(int k);
    void tapBottle(int k);
    void parkEffects();
    void stopHint();
    void setToolsVisible(std::initializer_list<int> tools, bool visible);
    void setBottlesVisible(int first, bool visible);
    void runExpression(const char* eyebrowPicture, const char* lipPicture);
    static bool idle(const engine::Node* n);
    // Tool helpers (HairSalonTools.cpp).
    static constexpr int kSprayTexture = 0;  // 1..3 are the style pictures
    engine::Texture* toolTexture(int which);
    engine::Sprite* makeBubble(engine::Vec2 p);
    engine::Sprite* makeDrop(const engine::Sprite& strand);
    void turnTouchedAlongDrag(engine::Vec2 p);
    float cutLength(const engine::Sprite& s, engine::Vec2 p) const;
    bool longEnoughToCut(const engine::Sprite& s, float ns) const;
    void cut(engine::Sprite* s, engine::Vec2 p, float ns);
    void restyleTouched(engine::Vec2 p, int style);
    static std::unique_ptr<engine::RepeatForever> wobble();

    // The bubbles or the drops with where each lies (they never move), in order of creation, which is
    // the order of their tags: the rinse and the wipe of every move read these compact lists rather than
    // thousands of nodes, and remove what they find in one pass.
    // Spots oldest first, and a grid of square cells over the canvas listing each cell's spots (oldest
    // first; the border cells take what lies beyond): a search reads the cells it overlaps, not the batch.
    // Removed spots leave gaps (no node) that close once they are as many as the spots left: a removal
    // costs what it removes, not what the batch holds.
    struct Spots {
        static constexpr float kCell = 64;
        static constexpr int kColumns = int(game::kDesignWidth / kCell), kRows = int(game::kDesignHeight / kCell);
        engine::SpriteBatchNode* batch = nullptr;
        std::vector<float> x, y;
        std::vector<engine::Node*> nodes;
        std::vector<uint32_t> cells[kColumns * kRows];
        size_t gaps = 0;
        engine::Size picture;  // of every spot alike
        size_t live() const { return nodes.size() - gaps; }
        static int column(float px) { return cellOf(px, kColumns); }
        static int row(float py) { return cellOf(py, kRows); }
        static int cellOf(float v, int cells) {  // NaN goes to the first cell
            return !(v >= kCell) ? 0 : v >= kCell * float(cells - 1) ? cells - 1 : int(v / kCell);
        }
    };
    void packSpots(Spots& spots);
    void addSpot(Spots& spots, engine::Sprite* s);
    // Indices of the spots whose box intersects r, oldest first; only the oldest when `oldestOnly`.
    std::vector<size_t> spotsUnder(const Spots& spots, const engine::Rect& r, bool oldestOnly) const;
    void removeSpots(Spots& spots, const std::vector<size_t>& ascending);
    void removeSpot(Spots& spots, engine::Node* node);
    void removeAllSpots(Spots& spots);
    void makeRoomFor(Spots& spots);

    float POSX = 1, POSY = 1, uniformScale = 1;

    // Character.
    engine::Sprite* background = nullptr;
    engine::Sprite* toolPanel = nullptr;
    engine::Sprite* eyeWhites = nullptr;
    engine::Sprite* leftEyeLens = nullptr;
    engine::Sprite* rightEyeLens = nullptr;
    engine::Sprite* body = nullptr;
    engine::Sprite* face = nullptr;
    engine::Sprite* eyebrows = nullptr;
    engine::Sprite* lips = nullptr;
    engine::Sprite* eyeLids = nullptr;
    engine::Sprite* hairBow = nullptr;
    engine::Sprite* hairCap = nullptr;
    engine::Sprite* hairBack = nullptr;
    engine::Sprite* hairGloss = nullptr;
    engine::Sprite* toolCursor = nullptr;         // the held tool at the finger; no hit test uses it
    engine::Sprite* toolCursorOverlay = nullptr;  // the bottle's overlay when the colour is held
    // The counter's copies of the held tool, faint while it is in her hand.
    static constexpr uint8_t kHeldToolGhost = 60;
    static constexpr float kHeldDryerScale = 1.5f;
    std::vector<engine::Sprite*> heldTools;

    // Strands.
    std::vector<engine::Point> PositionsFrontHair;
    std::vector<engine::Point> PositionsBackHair;
    engine::Sprite* FrontHair[hair::kStrandCapacity] = {};
    engine::Sprite* BackHair[hair::kStrandCapacity] = {};
    int isFrontHairStraight[hair::kStrandCapacity] = {};
    int isBackHairStraight[hair::kStrandCapacity] = {};
    float previousFrontRotation[hair::kRotationCapacity] = {};
    float previousBackRotation[hair::kRotationCapacity] = {};

    // Panel.
    engine::Sprite* toolSprites[kTools] = {};
    engine::Sprite* toolShadows[kTools] = {};
    engine::Sprite* colorBottleBodies[kBottles] = {};
    engine::Sprite* colorBottleOverlays[kBottles] = {};
    engine::Sprite* colorShadows[kBottles] = {};
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* prevButton = nullptr;
    int toolPage = 1;
    int selectedHairColor[3] = {0, 0, 0};
    bool activeTool[kToolFlagCount] = {};
    bool toolUsedThisTouch = false;
    unsigned toolLoopId = 0;  // the looping tool sound of the touch in progress, 0 when none
    bool toolSoundArmed = true;
    bool hintEnabled = true;
    engine::Sprite* hintHand = nullptr;
    engine::Sprite* hitProbe = nullptr;
    engine::SpriteBatchNode* bubbleBatch = nullptr;
    engine::SpriteBatchNode* dropBatch = nullptr;
    Spots bubbleSpots, dropSpots;
    int nextBubbleTag = kFirstBubbleTag;
    int nextDropTag = kFirstDropTag;
    engine::Point touchBeganPoint;
    engine::Point lastTouchPoint;

    // Effects, parked off-screen while unused.
    engine::Sprite* shampooHand = nullptr;
    engine::Sprite* towelSprite = nullptr;
    engine::Sprite* showerHead = nullptr;
    engine::ParticleSystem* showerParticles = nullptr;
    engine::ParticleSystem* dryerParticles = nullptr;
    engine::ParticleSystem* magicParticles = nullptr;

    // Menu bar.
    int Menu_Open_Close = 1;
    bool settingBusy = false;
    std::unique_ptr<ActivityMenuBar> bar;
    engine::Menu* arrowMenu = nullptr;

    // Pictures the tools set on every move, looked up once.
    engine::Texture* toolTextures[4] = {};
    bool toolTexturesLoaded = false;
};
