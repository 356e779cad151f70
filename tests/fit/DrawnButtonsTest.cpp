// Every drawn button of every built scene, tapped where the player sees it after the host has shrunk the
// scene from its top edge. A row is one button: how to bring its scene to where the button takes taps, the
// node the player aims at, and what the tap must do. A scene joins by adding its rows to `rows()`.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "HairSalon.h"
#include "HelloWorldScene.h"
#include "Make_up.h"
#include "Play.h"
#include "ScrollLayer.h"
#include "SpaState.h"
#include "Spa_View.h"
#include "StudioState.h"
#include "ThumbnailColumn.h"
#include "WardrobeState.h"
#include "common/GameFixture.h"
#include "core/Node.h"
#include "input/Layer.h"
#include "input/Menu.h"
#include "input/MenuItem.h"
#include "render/Sprite.h"
#include "render/Texture.h"

using engine::Node;
using engine::Vec2;
using fit_test::Play;

namespace {

// Where a child puts a finger on what `n` draws: on the line at `across` of the height of its drawn pixels
// (those on the scene's canvas, within `part` when that is given in canvas coordinates), the drawn pixel
// nearest the middle of the line. A menu item is aimed at through its picture; a node without pixels
// through its box.
Vec2 aimAt(Node* n, float across, engine::Rect part = {}) {
    engine::Sprite* s = dynamic_cast<engine::Sprite*>(n);
    if (auto* item = dynamic_cast<engine::MenuItemImage*>(n)) s = item->normalImage();
    const engine::Texture* t = s ? s->texture() : nullptr;
    if (!t || !t->surface()) {
        const engine::Rect box = n->worldBoundingBox();
        return {box.midX(), box.minY() + box.size.height * across};
    }
    const int w = t->width(), h = t->height();
    // Local point (y up) to the pixel it shows.
    auto drawn = [&](Vec2 local) {
        int x = static_cast<int>(std::floor(local.x)), y = static_cast<int>(std::floor(local.y));
        if (x < 0 || y < 0 || x >= w || y >= h) return false;
        if (s->isFlippedX()) x = w - 1 - x;
        if (!s->isFlippedY()) y = h - 1 - y;
        return t->pixel(x, y).a >= 128;
    };
    // The box of the drawn pixels, local with y up; one picture file draws the same pixels every time.
    static std::map<std::string, engine::Rect> drawnBoxes;
    const std::string key = t->name() + (s->isFlippedX() ? "|x" : "") + (s->isFlippedY() ? "|y" : "");
    auto found = drawnBoxes.find(key);
    if (found == drawnBoxes.end()) {
        int x0 = w, y0 = h, x1 = -1, y1 = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (drawn({x + 0.5f, y + 0.5f})) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        const engine::Rect local = x1 < 0 ? engine::Rect{} : engine::Rect(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
        found = drawnBoxes.emplace(key, local).first;
    }
    if (found->second.size.width <= 0) return n->worldBoundingBox().center();
    const engine::AffineTransform toWorld = s->nodeToWorldTransform();
    engine::Rect box = toWorld.apply(found->second);
    // What lies off the canvas (or outside the part) is not what the player aims at.
    const engine::AffineTransform canvas = engine::Director::instance().runningScene()->nodeToWorldTransform();
    const engine::Rect seen = canvas.apply(part.size.width > 0 ? part : engine::Rect(0, 0, 768, 1024));
    const float left = std::max(box.minX(), seen.minX()), right = std::min(box.maxX(), seen.maxX());
    const float bottom = std::max(box.minY(), seen.minY()), top = std::min(box.maxY(), seen.maxY());
    box = {left, bottom, right - left, top - bottom};
    const engine::AffineTransform toLocal = toWorld.inverse();
    // The line first, then the nearest lines above and below it.
    const float y = box.minY() + box.size.height * across;
    for (float dy = 0; dy <= box.size.height; dy += 0.5f)
        for (float line : {y - dy, y + dy}) {
            if (line < box.minY() || line > box.maxY()) continue;
            Vec2 best{};
            float bestOff = -1;
            for (float x = box.minX(); x <= box.maxX(); x += 0.25f) {
                const float off = std::abs(x - box.midX());
                if ((bestOff < 0 || off < bestOff) && drawn(toLocal.apply(Vec2{x, line}))) best = {x, line}, bestOff = off;
            }
            if (bestOff >= 0) return best;
        }
    return box.center();
}

struct DrawnButton {
    std::string name;
    std::function<void()> ready;
    std::function<Node*()> picture;     // what the player aims at
    std::function<bool()> tapped;       // checked `after` seconds after the tap
    double after = 0.1;
    // A tool that is dragged: the finger goes down on its picture and moves to this drawn point, and
    // `tapped` is checked before the finger lifts.
    std::function<Vec2()> dragTo = {};
    // The part of the picture the player grips, in canvas coordinates; empty: all of it.
    engine::Rect part = {};
};

void PrintTo(const DrawnButton& b, std::ostream* os) { *os << b.name; }

std::function<Node*()> named(const std::string& n) {
    return [n] { return Play::node(n); };
}

std::function<bool()> opens(const std::string& sceneClass) {
    return [sceneClass] {
        return Play::runningClass() == sceneClass && !engine::Director::instance().inTransition();
    };
}

// The salon's tools by page. A page opens with its first tool selected, which ignores taps: for that one
// another tool of the page is selected first.
struct SalonTool {
    int tool, page;
    HairSalon::ToolFlag flag;
    int selectFirst;  // or -1
};
constexpr SalonTool kSalonTools[] = {
    {0, 1, HairSalon::kShampooFlag, 1},    {1, 1, HairSalon::kTowelFlag, -1},
    {2, 1, HairSalon::kShowerFlag, -1},    {3, 2, HairSalon::kHairOilFlag, 4},
    {4, 2, HairSalon::kCombFlag, -1},      {5, 2, HairSalon::kDryerFlag, -1},
    {6, 3, HairSalon::kScissorFlag, 7},    {7, 3, HairSalon::kTrimmerFlag, -1},
    {11, 3, HairSalon::kRazorFlag, -1},    {8, 4, HairSalon::kStraightFlag, 9},
    {9, 4, HairSalon::kCurlFlag, -1},      {10, 4, HairSalon::kSoftCurlFlag, -1},
};

std::vector<DrawnButton> salonRows() {
    std::vector<DrawnButton> rows;
    rows.push_back({"SalonNext", [] { Play::toSalon(); }, [] { return static_cast<Node*>(Play::salon()->next()); },
                    [] { return Play::salon()->page() == 2; }, 0.35});
    rows.push_back({"SalonPrevious", [] { Play::toSalonPage(2); },
                    [] { return static_cast<Node*>(Play::salon()->prev()); },
                    [] { return Play::salon()->page() == 1; }, 0.35});
    for (const SalonTool& t : kSalonTools) {
        rows.push_back({"SalonTool" + std::to_string(t.tool),
                        [t] {
                            Play::toSalonPage(t.page);
                            if (t.selectFirst >= 0) {
                                Play::tap(Play::salon()->tool(t.selectFirst)->worldBoundingBox().center());
                                Play::advance(0.35);
                            }
                        },
                        [t] { return static_cast<Node*>(Play::salon()->tool(t.tool)); },
                        [t] { return Play::salon()->isToolActive(t.flag) && Play::salon()->activeToolCount() == 1; }});
    }
    for (int k = 0; k < HairSalon::kBottles; ++k) {
        rows.push_back({"SalonBottle" + std::to_string(k),
                        [k] {
                            Play::toSalonPage(k < 6 ? 5 : 6);
                            if (k % 6 == 0) {  // the page's first bottle is selected: pick its neighbour first
                                Play::tap(Play::salon()->bottle(k + 1)->worldBoundingBox().center());
                                Play::advance(0.35);
                            }
                        },
                        [k] { return static_cast<Node*>(Play::salon()->bottle(k)); },
                        [k] {
                            const engine::Color3B tint = Play::salon()->bottle(k)->color();
                            const int* c = Play::salon()->hairColor();
                            return Play::salon()->bottle(k)->numberOfRunningActions() > 0 && c[0] == tint.r &&
                                   c[1] == tint.g && c[2] == tint.b;
                        }});
    }
    rows.push_back({"SalonArrow", [] { Play::toSalon(); }, named("arrowItem"), opens("HelloWorldScene"), 1.1});
    rows.push_back({"SalonSettings", [] { Play::toSalon(); }, named("settingsItem"),
                    [] { return Play::salon()->barState() == 2; }});
    rows.push_back({"SalonBarMenu",
                    [] {
                        Play::toSalon();
                        Play::fanOutSalonBar();
                    },
                    named("menuPicture"), opens("Level_screen"), 0.1});
    rows.push_back({"SalonBarSound",
                    [] {
                        Play::toSalon();
                        Play::fanOutSalonBar();
                    },
                    named("soundPicture"), [] { return game::music == 0 && Play::runningClass() == "HairSalon"; }});
    rows.push_back({"SalonBarShare",
                    [] {
                        Play::toSalon();
                        Play::fanOutSalonBar();
                    },
                    named("sharePicture"), [] { return !Play::events("photo_saved").empty(); }});
    return rows;
}

std::vector<DrawnButton> wardrobeRows() {
    std::vector<DrawnButton> rows;
    rows.push_back({"WardrobeNext", [] { Play::toWardrobe(); }, named("nextButton"), opens("HairSalon"), 1.1});
    rows.push_back({"WardrobeBackArrow", [] { Play::toWardrobe(); }, named("backArrow"), opens("Make_up"), 1.1});
    rows.push_back({"WardrobeSettings", [] { Play::toWardrobe(); }, named("settingsItem"),
                    [] { return game::Menu_Open_Close2 == 2; }});
    // 7 and 8 wait above the column's view; 6 reaches over y 1000, where the touch-down menus take no tap.
    for (int k = 1; k <= 5; ++k)
        rows.push_back({"WardrobeCategory" + std::to_string(k), [] { Play::toWardrobe(); },
                        named("categoryButtons[" + std::to_string(k) + "]"),
                        [k] { return Play::wardrobe()->isOpen(k) == 1; }});
    rows.push_back({"WardrobeThumbnail", [] { Play::toWardrobeCategory(HelloWorldScene::kDresses); },
                    named("thumbItems[2]"), [] { return game::Dress_var == 2; }});
    rows.push_back({"WardrobePageNext", [] { Play::toWardrobeCategory(HelloWorldScene::kDresses); },
                    named("pageNextButton"), [] { return Play::wardrobe()->page() == 2; }});
    return rows;
}

// The picture the player sees for each category on its strip page: the lipstick's test box, icon 12 of page 3,
// lies where page 4 draws icon 16. The blush is drawn by icon 13 with icon 14 over it.
struct StudioIcon {
    int category, icon;
};
constexpr StudioIcon kStudioIcons[] = {
    {Make_up::kHairstyle, 1}, {Make_up::kEyeLens, 3}, {Make_up::kEyebrows, 5}, {Make_up::kEyeliner, 7},
    {Make_up::kEyeShadow, 9}, {Make_up::kMascara, 11}, {Make_up::kBlush, 13}, {Make_up::kLipstick, 16},
    {Make_up::kEarrings, 17}, {Make_up::kHairFlowers, 18},
};

std::vector<DrawnButton> studioRows() {
    std::vector<DrawnButton> rows;
    rows.push_back({"StudioNext", [] { Play::toStudio(); }, named("nextButton"), opens("HelloWorldScene"), 1.1});
    rows.push_back({"StudioSettings", [] { Play::toStudio(); }, named("settingsItem"),
                    [] { return game::Menu_Open_Close3 == 2; }});
    for (const StudioIcon& i : kStudioIcons)
        rows.push_back({"StudioCategory" + std::to_string(i.category),
                        [i] { Play::toStudio(i.icon == 16 ? 4 : (i.icon - 1) / 4 + 1); },
                        named("categoryIcons[" + std::to_string(i.icon) + "]"),
                        [i] { return Play::studio()->isCategoryOpen(i.category); }});
    rows.push_back({"StudioBlushOverlay", [] { Play::toStudio(4); }, named("categoryIcons[14]"),
                    [] { return Play::studio()->isCategoryOpen(Make_up::kBlush); }});
    // The badges on the tiles of pages 1 to 3 are part of what the player sees of the tile.
    for (const StudioIcon& i : {StudioIcon{Make_up::kHairstyle, 2}, StudioIcon{Make_up::kEyeLens, 4},
                                StudioIcon{Make_up::kEyebrows, 6}, StudioIcon{Make_up::kEyeliner, 8},
                                StudioIcon{Make_up::kEyeShadow, 10}})
        rows.push_back({"StudioBadge" + std::to_string(i.icon), [i] { Play::toStudio((i.icon - 1) / 4 + 1); },
                        named("categoryIcons[" + std::to_string(i.icon) + "]"),
                        [i] { return Play::studio()->isCategoryOpen(i.category); }});
    // Each place of the column, on both of its pages.
    for (int j = 1; j <= ThumbnailColumn::kItems; ++j)
        rows.push_back({"StudioThumbnail" + std::to_string(j),
                        [j] {
                            Play::toStudioCategory(Make_up::kLipstick);
                            if (j > ThumbnailColumn::kPerPage) {
                                Play::tap(Play::drawnCentre("pageNextButton"));
                                Play::advance(0.5);
                            }
                        },
                        named("thumbItems[" + std::to_string(j) + "]"), [j] { return game::LipStick_var == j; }});
    rows.push_back({"StudioPageNext", [] { Play::toStudioCategory(Make_up::kEyeLens); }, named("pageNextButton"),
                    [] { return Play::studio()->currentThumbPage() == 2; }});
    rows.push_back({"StudioPagePrevious",
                    [] {
                        Play::toStudioCategory(Make_up::kEyeLens);
                        Play::tap(Play::drawnCentre("pageNextButton"));
                        Play::advance(0.5);
                    },
                    named("pagePrevButton"), [] { return Play::studio()->currentThumbPage() == 1; }});
    auto fannedOut = [] {
        Play::toStudio();
        Play::tap(Play::drawnCentre("settingsItem"));
        Play::advance(1.0);
    };
    rows.push_back({"StudioBarMenu", fannedOut, named("menuPicture"), opens("Level_screen"), 1.1});
    rows.push_back({"StudioBarSound", fannedOut, named("soundPicture"),
                    [] { return game::music == 0 && Play::runningClass() == "Make_up"; }});
    rows.push_back({"StudioBarShare", fannedOut, named("sharePicture"),
                    [] { return !Play::events("photo_saved").empty(); }});
    return rows;
}

// The spa's strip by page. A hint icon makes the tool beside it hop; a tool is picked by the touch that
// begins on it, which the drag then shows: the tool's code is the one held and its first use is counted.
struct SpaIcon {
    const char* name;
    int page, icon;
    int hops;            // the icon a touch makes hop, or 0 for a tool
    int code;            // the tool's code while held
    int32_t* firstUse;   // its completion flag, cleared by a drag
    engine::Rect grip;   // where the tool is held, when not all of its picture
};
// The hose that hangs from a shower's handle down past the screen's edge is no grip: the grab zones cover
// the handle (from its foot at y 199, or 219 on page 4) and the head.
constexpr engine::Rect kShowerGrip{0, 199, 768, 825}, kTrayShowerGrip{0, 219, 768, 805};
const SpaIcon kSpaIcons[] = {
    {"SpaPumpBottle", 1, 1, 2, 0, nullptr, {}},
    {"SpaSoap", 1, 2, 0, 2, &game::soap, {}},
    {"SpaShowerPage1", 1, 3, 0, 100, &game::shower1, kShowerGrip},
    {"SpaCreamJar", 2, 4, 5, 0, nullptr, {}},
    {"SpaCream", 2, 5, 0, 3, &game::craemappl, {}},
    {"SpaShowerPage2", 2, 6, 0, 200, &game::shower2, kShowerGrip},
    {"SpaSteamer", 3, 7, 0, 4, &game::stamapp, {}},
    {"SpaPlucker", 3, 8, 0, 5, &game::pimapleremv, {}},
    {"SpaTweezers", 3, 9, 0, 6, &game::eyeborecayu, {}},
    {"SpaClayBowl", 4, 10, 11, 0, nullptr, {}},
    {"SpaMask", 4, 11, 0, 7, &game::craem3, {}},
    {"SpaLeftSlice", 4, 13, 0, 301, &game::lemonappl1, {}},
    {"SpaRightSlice", 4, 14, 0, 302, &game::lemon2, {}},
    {"SpaShowerPage4", 4, 15, 0, 303, &game::shower3, kTrayShowerGrip},
    {"SpaFaceWashTube", 5, 16, 17, 0, nullptr, {}},
    {"SpaFaceSoap", 5, 17, 0, 9, &game::powerder, {}},
    {"SpaBudCup", 5, 18, 19, 0, nullptr, {}},
    {"SpaFaceBrush", 5, 19, 0, 8, &game::craemsponeg, {}},
};

std::vector<DrawnButton> spaRows() {
    std::vector<DrawnButton> rows;
    for (const SpaIcon& i : kSpaIcons) {
        DrawnButton b{i.name, [i] { Play::toSpa(i.page); },
                      [i] { return static_cast<Node*>(Play::spa()->icon(i.icon)); }, {}};
        if (i.hops) {
            b.tapped = [i] { return !Spa_View::idle(Play::spa()->icon(i.hops)); };
        } else {
            b.tapped = [i] { return Play::spa()->code() == i.code && *i.firstUse == 0; };
            b.dragTo = [] { return Play::drawnCentre("lips"); };  // over the face
            b.part = i.grip;
        }
        rows.push_back(std::move(b));
    }
    // The mask stays where it was laid, and is picked again there.
    rows.push_back({"SpaMaskLaid",
                    [] {
                        Play::toSpa(4);
                        const Vec2 from = Play::drawnCentre("toolIcons[11]"), to = Play::drawnCentre("lips");
                        Play::down(from);
                        for (int i = 1; i <= 8; ++i) Play::move(from + (to - from) * (i / 8.0f));
                        Play::up(to);
                        Play::advance(0.5);
                        game::craem3 = 1;  // counted again by the next drag
                    },
                    named("toolIcons[11]"), [] { return Play::spa()->held() == 1 && game::craem3 == 0; }, 0.1,
                    [] { return Play::drawnCentre("lips"); }});
    rows.push_back({"SpaSettings", [] { Play::toSpa(); }, named("settingsItem"),
                    [] { return Play::spa()->menuBar().state() == 2; }});
    auto fannedOut = [] {
        Play::toSpa();
        Play::tap(Play::drawnCentre("settingsItem"));
        Play::advance(1.0);
    };
    rows.push_back({"SpaBarMenu", fannedOut, named("menuPicture"), opens("Level_screen")});
    rows.push_back({"SpaBarSound", fannedOut, named("soundPicture"),
                    [] { return game::music == 0 && Play::runningClass() == "Spa_View"; }});
    rows.push_back({"SpaBarShare", fannedOut, named("sharePicture"),
                    [] { return !Play::events("photo_saved").empty(); }});
    return rows;
}

std::vector<DrawnButton> rows() {
    std::vector<DrawnButton> rows = {
        {"SplashPlay", [] { Play::launch(); }, named("splashPlay"), opens("Main_Theam")},
        {"TitlePlay", [] { Play::toTitle(); }, named("playButton"), opens("Level_screen"), 0.6},
        {"TitleSound", [] { Play::toTitle(); }, named("soundButton"),
         [] { return game::music == 0 && Play::runningClass() == "Main_Theam"; }, 0.6},
        {"TitleLogo", [] { Play::toTitle(); }, named("logo"),
         [] { return Play::node("logo")->scaleX() > 1.01f && Play::runningClass() == "Main_Theam"; }, 0.2},
        {"SelectBack", [] { Play::toActivitySelect(); }, named("backButton"), opens("Main_Theam"), 1.6},
        {"SelectSpa", [] { Play::toActivitySelect(); }, named("spaTile"), opens("Spa_View"), 1.6},
        {"SelectMakeup", [] { Play::toActivitySelect(); }, named("makeupTile"), opens("Make_up"), 1.6},
        {"SelectDressUp", [] { Play::toActivitySelect(); }, named("dressupTile"), opens("HelloWorldScene"), 1.6},
        {"SelectHairSalon", [] { Play::toActivitySelect(); }, named("hairSalonTile"), opens("HairSalon"), 1.6},
    };
    for (DrawnButton& r : salonRows()) rows.push_back(std::move(r));
    for (DrawnButton& r : wardrobeRows()) rows.push_back(std::move(r));
    for (DrawnButton& r : studioRows()) rows.push_back(std::move(r));
    for (DrawnButton& r : spaRows()) rows.push_back(std::move(r));
    return rows;
}

class DrawnButtons : public Play, public ::testing::WithParamInterface<DrawnButton> {};

// Each shrink, on surfaces of the canvas's size and of others, and in each the middle of the picture and
// of its upper and lower halves.
TEST_P(DrawnButtons, TakeTheTapWhereTheyAreDrawnAfterAFit) {
    const DrawnButton& b = GetParam();
    struct Fit {
        int width, height;
        const char* text;
    };
    struct Aim {
        const char* where;
        float y;  // across the drawn box, from its bottom
    };
    for (const Fit fit : {Fit{768, 1024, "79"}, Fit{768, 1024, "49"}, Fit{540, 960, "79"}, Fit{1200, 1600, "49"}}) {
        for (const Aim aim : {Aim{"middle", 0.5f}, Aim{"upper half", 0.75f}, Aim{"lower half", 0.25f}}) {
            SCOPED_TRACE(std::to_string(fit.width) + "x" + std::to_string(fit.height) + ", fit " + fit.text + ", " +
                         aim.where);
            resetProcess();
            surfaceWidth = fit.width;
            surfaceHeight = fit.height;
            b.ready();
            host::scaleMyView(fit.text);
            advance(0.6);
            ASSERT_LT(engine::Director::instance().runningScene()->scaleY(), 0.81f);
            Node* n = b.picture();
            ASSERT_NE(n, nullptr);
            const Vec2 at = aimAt(n, aim.y, b.part);
            engine::Trace::instance().clear();
            if (b.dragTo) {
                const Vec2 to = b.dragTo();
                down(at);
                for (int i = 1; i <= 8; ++i) move(at + (to - at) * (i / 8.0f));
                EXPECT_TRUE(b.tapped()) << "dragged from (" << at.x << ", " << at.y << ")";
                up(to);
                continue;
            }
            tap(at);
            advance(b.after);
            EXPECT_TRUE(b.tapped()) << "tapped at (" << at.x << ", " << at.y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, DrawnButtons, ::testing::ValuesIn(rows()),
                         [](const auto& info) { return info.param.name; });

// The settings button is drawn over the folded buttons of its bar: a tap on it is its own, whatever the
// folded buttons underneath would take.
struct Activity {
    const char* name;
    std::function<void()> open;
};
const Activity kActivities[] = {
    {"Salon", [] { Play::toSalon(); }},
    {"Spa", [] { Play::toSpa(); }},
    {"Studio", [] { Play::toStudio(); }},
    {"Wardrobe", [] { Play::toWardrobe(); }},
};

void PrintTo(const Activity& a, std::ostream* os) { *os << a.name; }

class SettingsOnTop : public Play, public ::testing::WithParamInterface<Activity> {
protected:
    // The tap reached nothing of the folded bar: the scene stays, the sound stays on, no photo.
    static void nothingUnderneathFired(const std::string& sceneClass) {
        EXPECT_EQ(runningClass(), sceneClass);
        EXPECT_EQ(game::music, 1);
        EXPECT_TRUE(events("photo_saved").empty());
    }
};

TEST_P(SettingsOnTop, ASecondTapFramesAfterTheFoldIsTheSettingsButtons) {
    for (int wait : {1, 3, 4, 5, 8}) {
        SCOPED_TRACE(std::to_string(wait) + " frames after the fold");
        resetProcess();
        GetParam().open();
        const std::string sceneClass = runningClass();
        tap(drawnCentre("settingsItem"));
        advance(1.0);  // fanned out, touch on, re-armed
        tap(drawnCentre("settingsItem"));
        frames(wait);
        tap(drawnCentre("settingsItem"));
        advance(1.2);
        nothingUnderneathFired(sceneClass);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, SettingsOnTop, ::testing::ValuesIn(kActivities),
                         [](const auto& info) { return std::string(info.param.name); });

// A touch on page 5 counts the bar as open and turns its buttons on while they lie folded under the
// settings button: the settings button still gets its taps, and it folds and fans the bar as before.
TEST_F(Play, SpaSettingsAfterPageFiveFoldAndFanTheBar) {
    toSpa(5);
    tap({700, 600});
    advance(1.0);
    ASSERT_EQ(spa()->menuBar().state(), 2);
    for (int expected : {1, 2, 1}) {
        tap(drawnCentre("settingsItem"));
        advance(1.0);
        EXPECT_EQ(spa()->menuBar().state(), expected);
        EXPECT_EQ(runningClass(), "Spa_View");
        EXPECT_EQ(game::music, 1);
        EXPECT_TRUE(events("photo_saved").empty());
    }
}

}  // namespace
