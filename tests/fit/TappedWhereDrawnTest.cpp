// Every tappable picture of every scene, walked point by point over its hit box against what is drawn:
// a picture takes taps only where it is drawn (give or take a few points), and a tap on a transparent
// point of its box that lies over another tappable picture's drawing never reaches it. A row is a scene
// in one state, with the pictures its own code tests by their boxes; menu items are found in the tree.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "Play.h"
#include "core/Director.h"
#include "input/ScrollView.h"
#include "input/TouchDispatcher.h"
#include "render/Texture.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;
using fit_test::Play;

namespace {

constexpr float kMargin = 8;  // points a hit box may reach past what its picture draws
constexpr int kSeen = 128, kClear = 16;  // alpha of a drawn pixel, of a transparent one

// The alpha `s` draws at canvas point p; -1 off its picture.
int alphaAt(const engine::Sprite* s, Vec2 p) {
    const engine::Texture* t = s->texture();
    if (!t) return -1;
    const Vec2 local = s->nodeToWorldTransform().inverse().apply(p);
    int x = static_cast<int>(std::floor(local.x)), y = static_cast<int>(std::floor(local.y));
    const int w = t->width(), h = t->height();
    if (x < 0 || y < 0 || x >= w || y >= h) return -1;
    if (s->isFlippedX()) x = w - 1 - x;
    if (!s->isFlippedY()) y = h - 1 - y;
    return t->pixel(x, y).a;
}

bool shown(const Node* n) {
    for (const Node* p = n; p; p = p->parent())
        if (!p->isVisible()) return false;
    return n->opacity() > 0;
}

// The box of what `s` draws, in canvas points.
std::optional<Rect> inkBox(const engine::Sprite* s) {
    const engine::Texture* t = s->texture();
    if (!t) return std::nullopt;
    int x0 = t->width(), y0 = t->height(), x1 = -1, y1 = -1;
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x)
            if (t->pixel(x, y).a >= kClear) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 < 0) return std::nullopt;
    // Pixel rows run from the top; local y runs up.
    const int h = t->height();
    Rect local(x0, h - 1 - y1, x1 - x0 + 1, y1 - y0 + 1);
    if (s->isFlippedX()) local.origin.x = t->width() - local.origin.x - local.size.width;
    if (s->isFlippedY()) local.origin.y = h - local.origin.y - local.size.height;
    return s->nodeToWorldTransform().apply(local);
}

struct Tappable {
    std::string name;
    const engine::MenuItem* item;   // or null for a picture tested by its box
    const engine::Sprite* picture;  // what the player sees of it
    Rect box;                        // where it takes taps, clipped to what can be seen
    std::string group;               // pictures of one group do the same
    const engine::TouchReceiver* menu = nullptr;  // for menu items: the menu asked for them
    bool wherePictureIs = false;     // a box-tested picture that takes taps only where it is drawn
    std::optional<Rect> drawn = {};  // what it draws with its companions, when not its picture alone
};

Rect clipped(const Node* n, Rect box) {
    Rect seen(0, 0, 768, 1024);
    for (const Node* p = n->parent(); p; p = p->parent())
        if (auto* view = dynamic_cast<const engine::ScrollView*>(p); view && view->isClippingToBounds()) {
            const Rect v = view->viewRect();
            const float l = std::max(seen.minX(), v.minX()), b = std::max(seen.minY(), v.minY());
            const float r = std::min(seen.maxX(), v.maxX()), t = std::min(seen.maxY(), v.maxY());
            seen = Rect(l, b, std::max(0.f, r - l), std::max(0.f, t - b));
        }
    const float l = std::max(seen.minX(), box.minX()), b = std::max(seen.minY(), box.minY());
    const float r = std::min(seen.maxX(), box.maxX()), t = std::min(seen.maxY(), box.maxY());
    return Rect(l, b, std::max(0.f, r - l), std::max(0.f, t - b));
}

// Menu items whose menus take touches now: their own picture, or for an invisible item the picture its menu
// stands for.
void menuItems(Node* n, std::vector<Tappable>& out) {
    if (auto* item = dynamic_cast<engine::MenuItem*>(n)) {
        auto* menu = dynamic_cast<engine::Menu*>(item->parent());
        if (menu && shown(menu) && menu->isEnabled() && item->isVisible() && item->isEnabled() &&
            engine::TouchDispatcher::instance().isTargeted(menu)) {
            const engine::Sprite* picture = nullptr;
            auto* image = dynamic_cast<engine::MenuItemImage*>(item);
            if (item->opacity() > 0 && image) picture = image->normalImage();
            else picture = dynamic_cast<const engine::Sprite*>(menu->touchNode());
            const std::string name = item->name().empty() ? menu->name() : item->name();
            if (picture && shown(picture))
                out.push_back({name, item, picture, clipped(item, item->worldBoundingBox()), name, menu});
        }
    }
    for (Node* c : n->sortedChildren()) menuItems(c, out);
}

struct SceneState {
    std::string name;
    std::function<void()> ready;
    // Pictures the scene tests by their boxes, each with its group (same group: same effect).
    std::vector<std::pair<std::string, std::string>> boxTested;
    bool wherePictureIs = false;  // the scene tests them where they are drawn, not all over their boxes
    // Pictures drawn over a box-tested one, as part of what the player sees of it ("body" -> "cap").
    std::vector<std::pair<std::string, std::string>> companions = {};
};

void PrintTo(const SceneState& s, std::ostream* os) { *os << s.name; }

std::vector<std::pair<std::string, std::string>> own(std::initializer_list<std::string> names) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& n : names) out.emplace_back(n, n);
    return out;
}

void fanOut() {
    Play::tap(Play::drawnCentre("settingsItem"));
    Play::advance(1.0);
}

std::vector<SceneState> states() {
    std::vector<SceneState> out;
    out.push_back({"ActivitySelect", [] { Play::toActivitySelect(); },
                   own({"spaTile", "makeupTile", "dressupTile", "hairSalonTile", "backButton"})});
    for (int page = 1; page <= 6; ++page) {
        std::vector<std::pair<std::string, std::string>> tested;
        for (int k = 0; k < 12; ++k) tested.emplace_back("toolSprites[" + std::to_string(k) + "]", "tool" + std::to_string(k));
        for (int k = 0; k < HairSalon::kBottles; ++k)
            tested.emplace_back("colorBottleBodies[" + std::to_string(k) + "]", "bottle" + std::to_string(k));
        std::vector<std::pair<std::string, std::string>> caps;
        for (int k = 0; k < HairSalon::kBottles; ++k)
            caps.emplace_back("colorBottleBodies[" + std::to_string(k) + "]", "colorBottleOverlays[" + std::to_string(k) + "]");
        out.push_back({"SalonPage" + std::to_string(page), [page] { Play::toSalonPage(page); }, tested, false, caps});
    }
    out.push_back({"SalonBar", [] { Play::toSalon(); fanOut(); }, {}});
    // The spa's pictures tested by their boxes (the other tools by hit zones under them).
    for (int page = 1; page <= 5; ++page) {
        std::vector<std::pair<std::string, std::string>> tested;
        for (int k : {1, 4, 5, 7, 8, 10, 11, 16, 17, 18})
            tested.emplace_back("toolIcons[" + std::to_string(k) + "]", "tool" + std::to_string(k));
        out.push_back({"SpaPage" + std::to_string(page), [page] { Play::toSpa(page); }, tested, true});
    }
    out.push_back({"SpaBar", [] { Play::toSpa(); fanOut(); }, {}});
    // The studio's icons tested on each page, by category (the lipstick's box is another page's icon).
    const std::vector<std::vector<std::pair<int, const char*>>> icons = {
        {{1, "hairstyle"}, {3, "eye lens"}}, {{5, "eyebrows"}, {7, "eyeliner"}},
        {{9, "eye shadow"}, {11, "mascara"}}, {{13, "blush"}, {14, "blush"}}, {{17, "earrings"}, {18, "hair flowers"}}};
    for (int page = 1; page <= 5; ++page) {
        std::vector<std::pair<std::string, std::string>> tested;
        for (const auto& [k, group] : icons[page - 1]) tested.emplace_back("categoryIcons[" + std::to_string(k) + "]", group);
        out.push_back({"StudioPage" + std::to_string(page), [page] { Play::toStudio(page); }, tested, true});
        out.push_back({"StudioPage" + std::to_string(page) + "Column",
                       [page] {
                           Play::toStudioCategory(page == 3 ? Make_up::kEyeShadow : Make_up::kHairstyle);
                           if (page != 3) {
                               Play::studio()->strip()->moveToPage(page);
                               Play::advance(0.5);
                           }
                       },
                       tested, true});
    }
    out.push_back({"StudioBar", [] { Play::toStudio(); fanOut(); }, {}});
    out.push_back({"Wardrobe", [] { Play::toWardrobe(); }, {}});
    out.push_back({"WardrobeColumn", [] { Play::toWardrobeCategory(HelloWorldScene::kDresses); }, {}});
    out.push_back({"WardrobeBar", [] { Play::toWardrobe(); fanOut(); }, {}});
    return out;
}

class TappedWhereDrawn : public Play, public ::testing::WithParamInterface<SceneState> {
protected:
    std::vector<Tappable> tappables() const {
        std::vector<Tappable> out;
        Node* scene = engine::Director::instance().runningScene();
        menuItems(scene, out);
        for (const auto& [name, group] : GetParam().boxTested) {
            auto* s = dynamic_cast<engine::Sprite*>(node(name));
            if (!s || !shown(s)) continue;
            Tappable t{name, nullptr, s, clipped(s, s->worldBoundingBox()), group, nullptr, GetParam().wherePictureIs};
            for (const auto& [body, companion] : GetParam().companions)
                if (body == name)
                    if (auto* c = dynamic_cast<engine::Sprite*>(node(companion)); c && shown(c)) {
                        const auto a = inkBox(s), b = inkBox(c);
                        if (a && b)
                            t.drawn = Rect(std::min(a->minX(), b->minX()), std::min(a->minY(), b->minY()),
                                           std::max(a->maxX(), b->maxX()) - std::min(a->minX(), b->minX()),
                                           std::max(a->maxY(), b->maxY()) - std::min(a->minY(), b->minY()));
                    }
            out.push_back(t);
        }
        return out;
    }
};

TEST_P(TappedWhereDrawn, EveryHitBoxLiesOnItsPicture) {
    GetParam().ready();
    for (const Tappable& t : tappables()) {
        if (t.box.size.width <= 0 || t.box.size.height <= 0) continue;  // not on the screen
        const auto ink = t.drawn ? t.drawn : inkBox(t.picture);
        ASSERT_TRUE(ink) << t.name << " draws nothing";
        // How far the box reaches past the drawing on each side.
        const float left = ink->minX() - t.box.minX(), bottom = ink->minY() - t.box.minY();
        const float right = t.box.maxX() - ink->maxX(), top = t.box.maxY() - ink->maxY();
        EXPECT_LE(std::max({left, bottom, right, top}), kMargin)
            << t.name << " (" << t.picture->textureName() << ") takes taps past its drawing by " << left << " left, "
            << bottom << " below, " << right << " right, " << top << " above";
    }
}

// Who takes a tap at p among the tappables: the menus in the order the touch would ask them, each claiming
// where one of its items takes it, until one that swallows; then the pictures the scene tests by their boxes.
std::vector<const Tappable*> takers(const std::vector<Tappable>& all, Vec2 p) {
    std::vector<const Tappable*> out;
    for (const auto& [receiver, swallows] : engine::TouchDispatcher::instance().askingOrder()) {
        const auto* menu = dynamic_cast<const engine::Menu*>(receiver);
        const engine::MenuItem* item = menu && menu->isEnabled() && shown(menu) ? menu->itemAt(p) : nullptr;
        if (!item) continue;
        for (const Tappable& t : all)
            if (t.item == item && t.box.containsPoint(p)) out.push_back(&t);
        if (swallows) return out;
    }
    for (const Tappable& t : all)
        if (!t.menu && t.box.containsPoint(p) &&
            (!t.wherePictureIs || t.picture->drawsNear(t.picture->convertToNodeSpace(p), engine::MenuItem::kTapSlack)))
            out.push_back(&t);
    return out;
}

TEST_P(TappedWhereDrawn, ATransparentPointOverAnotherPictureIsNeverTaken) {
    GetParam().ready();
    const auto all = tappables();
    constexpr float kStep = 3;
    for (const Tappable& p : all) {
        int faults = 0;
        for (float y = p.box.minY() + 1; y < p.box.maxY(); y += kStep)
            for (float x = p.box.minX() + 1; x < p.box.maxX() && faults < 3; x += kStep) {
                const Vec2 at{x, y};
                // Transparent: farther from the drawing than a finger's slack.
                if (p.picture->drawsNear(p.picture->convertToNodeSpace(at), engine::MenuItem::kTapSlack)) continue;
                const Tappable* under = nullptr;
                for (const Tappable& q : all)
                    if (q.group != p.group && q.picture != p.picture && q.box.containsPoint(at) &&
                        alphaAt(q.picture, at) >= kSeen)
                        under = &q;
                if (!under) continue;
                const auto who = takers(all, at);
                if (std::find(who.begin(), who.end(), &p) == who.end()) continue;
                ++faults;
                ADD_FAILURE() << p.name << " takes a tap at (" << x << ", " << y << ") where it is transparent over "
                              << under->name << " (boxes " << p.box.minX() << ".." << p.box.maxX() << " x " << p.box.minY()
                              << ".." << p.box.maxY() << " and " << under->box.minX() << ".." << under->box.maxX() << " x "
                              << under->box.minY() << ".." << under->box.maxY() << ")";
            }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, TappedWhereDrawn, ::testing::ValuesIn(states()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
