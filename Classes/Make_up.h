#pragma once
// The makeup studio: the character's head and shoulders, a five-page strip of category icons along the
// bottom and a column of item thumbnails on the right. Opening one of ten categories makes the character
// ask for it; tapping a thumbnail changes that category's layer of the character, sparkles and may bring a
// compliment. Every choice is kept in the shared game state and shown again at the next visit and in the
// dress-up.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ActivityMenuBar.h"
#include "EyeGlance.h"
#include "FollowedFinger.h"
#include "ThumbnailColumn.h"
#include "core/Scene.h"
#include "input/Layer.h"

namespace engine {
class Menu;
class MenuItem;
class ParticleSystem;
class Sprite;
}  // namespace engine
class ScrollLayer;

class Make_up : public engine::Layer {
public:
    // Categories in the order of the category table, numbered from 1 as the burst key counts them.
    enum Category {
        kHairstyle = 1, kEyeLens, kEyebrows, kEyeliner, kEyeShadow, kMascara, kBlush, kLipstick, kEarrings,
        kHairFlowers
    };
    static constexpr int kCategories = 10;
    static constexpr int kIcons = 18;
    static constexpr int kPages = 5;
    static constexpr int kVoiceCategories = 8;  // the request lines whose ids are kept
    static constexpr engine::Vec2 kParked{12000, 12000};

    static std::unique_ptr<engine::Scene> scene();
    static std::vector<std::string> assetNames();
    // The pictures the scene shows at entry, as the shared state stands: decoded ahead of the tap that opens it.
    static std::vector<std::string> entryPictures();
    // The pictures category c shows: its thumbnails and what its items put on the character, those of
    // thumbnail page 1 or 2 alone or (0) of both (ten hairstyles are 37 MiB decoded).
    static std::vector<std::string> categoryPictures(int c, int page = 0);
    // The items alone of a page's five thumbnails (1 or 2; 0: both), without the thumbnails.
    static std::vector<std::string> pageItemPictures(int c, int page);
    std::string className() const override { return "Make_up"; }
    void init();

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void keyBackClicked() override;
    void onExit() override;
    void touchBegan(engine::Vec2 p);
    void touchMoved(engine::Vec2 p);
    void touchEnded(engine::Vec2 p);

    // Timers of the scene.
    void randomEyeFun(float);
    void setScrollTouch(float);
    void set_key_pad_enable(float);
    void open_close_methad(float);
    void sound_var_tap(float);
    void SetThaVariale_for_Sound(float);
    void tapeffect(float);

    // Opening a category from its icon, and the panel handlers that fill the thumbnail column.
    void openCategory(int c);
    void pansel_Hair(float);
    void pansel_Eye_Lence(float);
    void panel_Eyebrow(float);
    void panel_EyeLash(float);
    void panel_Eye_Make_up(float);
    void panel_EyeLine5(float);
    void panel_Cheap_makeup(float);
    void Lipastic_scroll(float);
    void panel_Earings(float);
    void panel_hairBow(float);
    void out_of_screen();
    void set_image_on_screen();
    void move_next(engine::MenuItem*);
    void move_previous(engine::MenuItem*);
    void turnPage(int to);

    // Item handlers of the ten categories; the thumbnail's tag is the item number.
    void panelhair(engine::MenuItem*);
    void eyelencepanel(engine::MenuItem*);
    void eye_brow_panel(engine::MenuItem*);
    void eye_line_view(engine::MenuItem*);
    void Eye_lash_view(engine::MenuItem*);
    void eye_line5_view(engine::MenuItem*);
    void Character_chaeap_makeup(engine::MenuItem*);
    void Character_lipstic(engine::MenuItem*);
    void Earings_character(engine::MenuItem*);
    void Hair_bow_Character(engine::MenuItem*);
    // What every item handler does, for category c and item t = 1..10.
    void itemTap(int c, int t);
    // The sparkle over the changed spot and the compliment line.
    void completion_partical12();

    // Leaving.
    void Next3(engine::MenuItem*);

    // The menu bar.
    void Setting3(engine::MenuItem*);
    void Menu3(engine::MenuItem*);
    void Sound3(engine::MenuItem*);
    void Share3(engine::MenuItem*);
    void fun_settingTouchOn(float);
    void fun_settingTouchOff(float);
    void setting_for_var(float);

    // Read access for tests, the benchmark and the tour.
    engine::Sprite* layer(int c, int which = 0) const;  // which 1: the second hair, iris or earring layer
    engine::Sprite* eyebrowLayer() const { return eyebrows; }
    engine::Sprite* bottomPanel() const { return panel; }
    engine::Sprite* thumbPanelSprite() const { return thumbPanel; }
    engine::Sprite* icon(int k) const { return categoryIcons[k - 1]; }
    engine::Layer* page(int p) const { return categoryPages[p - 1]; }
    ScrollLayer* strip() const { return categoryStrip; }
    bool isCategoryOpen(int c) const { return categoryOpen[c - 1] != 0; }
    unsigned voiceId(int c) const { return voiceIds[c - 1]; }
    ThumbnailColumn& column() { return *thumbs; }
    int currentThumbPage() const { return thumbPage; }
    EyeGlance& eyes() { return *glance; }
    engine::Sprite* leftEye() const { return eyeLeft; }
    engine::Sprite* rightEye() const { return eyeRight; }
    engine::ParticleSystem* lastBurst() const { return burst; }
    engine::Sprite* nextButtonSprite() const { return nextButton; }
    engine::Menu* nextButtonMenu() const { return nextMenu; }
    ActivityMenuBar& menuBar() { return *bar; }
    engine::Point lastTouch() const { return touchPoint; }
    // The icon whose box opens category c (the lipstick's is icon 12, on page 3).
    static int iconOf(int c);

private:
    // The finger the touch handlers follow, from its touch began to its end.
    FollowedFinger finger;
    void buildCharacter();
    void buildStrip();
    void buildMenuBar();
    void buildNextButton();
    void restoreChoice(int c);
    void showItem(int c, int t);
    void showNone(int c);
    void testIcons(engine::Vec2 p);
    bool iconHit(int k, engine::Vec2 p, int drawnBy = 0) const;
    void buildThumbnails(int c);
    void placeBurst();

    // The character.
    engine::Sprite* background = nullptr;
    engine::Sprite* body = nullptr;
    engine::Sprite* eyeWhite = nullptr;
    engine::Sprite* eyeLeft = nullptr;
    engine::Sprite* eyeRight = nullptr;
    engine::Sprite* face = nullptr;
    engine::Sprite* eyebrows = nullptr;
    engine::Sprite* panel = nullptr;
    engine::Sprite* thumbPanel = nullptr;
    engine::Sprite* lips = nullptr;
    engine::Sprite* hair = nullptr;
    engine::Sprite* hairSecond = nullptr;
    engine::Sprite* eyeliner = nullptr;
    engine::Sprite* mascara = nullptr;
    engine::Sprite* blush = nullptr;
    engine::Sprite* eyeShadow = nullptr;
    engine::Sprite* earring = nullptr;
    engine::Sprite* earringSecond = nullptr;
    engine::Sprite* hairFlowers = nullptr;

    // Eyes.
    engine::Point touchPoint;
    std::unique_ptr<EyeGlance> glance;

    // Categories and thumbnails.
    ScrollLayer* categoryStrip = nullptr;
    std::array<engine::Layer*, kPages> categoryPages{};
    std::array<engine::Sprite*, kIcons> categoryIcons{};
    std::array<int, kCategories> categoryOpen{};
    std::array<unsigned, kVoiceCategories> voiceIds{};
    int thumbPage = 1;
    std::unique_ptr<ThumbnailColumn> thumbs;
    engine::ParticleSystem* burst = nullptr;  // cleared when it goes

    // Menu bar and the Next button.
    std::unique_ptr<ActivityMenuBar> bar;
    engine::Sprite* nextButton = nullptr;
    engine::Menu* nextMenu = nullptr;
};
