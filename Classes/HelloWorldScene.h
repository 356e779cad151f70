#pragma once
// The dress-up wardrobe: the whole girl in the middle, wearing the makeup chosen in the studio, a column of
// eight wardrobe categories on the left and a thumbnail column that slides in on the right. Each layer of
// the girl slides in from the right at entry; the choices made earlier are shown again on it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ActivityMenuBar.h"
#include "FollowedFinger.h"
#include "core/Scene.h"
#include "input/Layer.h"

namespace engine {
class Menu;
class MenuItem;
class ParticleSystem;
class ScrollView;
class Sprite;
}  // namespace engine
class EyeGlance;
class ThumbnailColumn;

class HelloWorldScene : public engine::Layer {
public:
    static constexpr int kCategories = 8;
    static constexpr engine::Vec2 kParked{12000, 12000};

    // The character's layers, in order of creation.
    enum Part {
        kBackground, kEyePart, kEyeRight, kEyeLeft, kBody, kHair, kThumbPanel, kHairFlowers, kMascara,
        kEarrings, kLips, kEyebrows, kEyeliner, kEyeShadow, kBlush, kBracelet, kDress, kGlasses, kNecklace,
        kPurseHigh, kPurseLow, kShoes, kFiller, kParts
    };
    // Wardrobe categories, as numbered on the column's buttons (1..8).
    enum Category { kFlowers = 1, kBracelets, kDresses, kEarringSet, kGlassesSet, kNecklaces, kHandBags, kShoeSet };

    HelloWorldScene();
    ~HelloWorldScene() override;
    static std::unique_ptr<engine::Scene> scene();
    static std::vector<std::string> assetNames();
    // The pictures the scene shows at entry, as the shared state stands: decoded ahead of the tap that opens it.
    static std::vector<std::string> entryPictures();
    // The pictures category k shows: its thumbnails and what its items put on the girl.
    static std::vector<std::string> categoryPictures(int k);
    std::string className() const override { return "HelloWorldScene"; }
    void init();

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void keyBackClicked() override;
    void onExit() override;

    // The wardrobe.
    void changeitem(engine::MenuItem* item);
    void changesprite(engine::MenuItem* item);
    void move_next(engine::MenuItem*);
    void move_previous(engine::MenuItem*);
    void completio_Dreaas();
    void partical();

    // Timers.
    void panelietm_come(float);
    void set_sound_variable(float);
    void overlap_sound_remove(float);
    void setting_true(float);
    void set_key_pad_enable(float);
    void randomEyeFun(float);
    void tapeffect(float);
    void tapeffect_formdress(float);

    // Leaving, and the menu bar.
    void Next3(engine::MenuItem*);
    void Privioust2(engine::MenuItem*);
    void Setting2(engine::MenuItem*);
    void Menu2(engine::MenuItem*);
    void Sound2(engine::MenuItem*);
    void Share2(engine::MenuItem*);
    void fun_settingTouchOn2(float);
    void fun_settingTouchOff2(float);
    void setting_var(float);

    // Read access for tests, the benchmark and the tour.
    engine::Sprite* part(Part p) const { return parts[p]; }
    engine::Sprite* eyeLeftSprite() const { return eyeLeft; }
    engine::Sprite* eyeRightSprite() const { return eyeRight; }
    engine::Vec2 eyeRest(bool left) const;
    engine::ScrollView* column() const { return categoryColumn; }
    engine::Menu* categoryMenu(int k) const { return categoryMenus[k - 1]; }
    int isOpen(int k) const { return categoryOpen[k - 1]; }
    int page() const { return thumbPage; }
    engine::Sprite* backArrowPicture() const { return backArrow; }
    engine::Menu* backArrowButton() const { return backMenu; }
    engine::Sprite* nextButtonPicture() const { return nextButton; }
    engine::Menu* nextButtonMenu() const { return nextMenu; }
    // The sparkle added last, while it is alive.
    engine::ParticleSystem* lastBurst() const { return burst; }
    bool panelTouch() const;
    ThumbnailColumn& thumbnails() { return *thumbs; }
    ActivityMenuBar& menuBar() { return *bar; }

private:
    // The finger the touch handlers follow, from its touch began to its end.
    FollowedFinger finger;
    engine::Sprite* buildPart(Part p);
    void showStoredChoice(Part p);
    void buildCategoryColumn();
    void buildMenuBar();
    void buildBackArrow();
    void buildPagingArrows();
    void buildNextButton();
    void openCategory(int k);
    void wear(int k, int t);
    void wearPurse(int t);
    engine::ParticleSystem* addSparkle(const char* file);
    void sparkleAt(int key);
    void compliment(const char* const* lines);
    engine::Menu* invisibleButton(const std::string& menuName, const std::string& itemName, engine::Vec2 at, int z,
                                  std::function<void(engine::MenuItem*)> handler);

    engine::Sprite* parts[kParts] = {};
    engine::Sprite* eyeLeft = nullptr;
    engine::Sprite* eyeRight = nullptr;
    engine::Sprite* thumbPanel = nullptr;
    engine::Sprite* purseLow = nullptr;
    engine::Sprite* purseHigh = nullptr;

    engine::Vec2 touchPoint;
    std::unique_ptr<EyeGlance> eyes;  // the follow, the glance and `touchOnPanel`

    engine::ScrollView* categoryColumn = nullptr;
    engine::Menu* categoryMenus[kCategories] = {};
    int categoryOpen[kCategories] = {};
    int thumbPage = 1;
    std::unique_ptr<ThumbnailColumn> thumbs;
    engine::ParticleSystem* burst = nullptr;

    bool settingBusy = false;
    std::unique_ptr<ActivityMenuBar> bar;
    engine::Sprite* backArrow = nullptr;
    engine::Menu* backMenu = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Menu* nextMenu = nullptr;
};
