// The girl of the hair salon: the shared girl of every scene, cut into the layers the salon
// places (eye whites, lenses, face, lids, brows, lips), plus her salon cape and her bow.
#include "salon/Character.h"

#include "salon/Hairdo.h"
#include "salon/Layout.h"

#include "common/Rng.h"

#include <cmath>

namespace salon {
namespace st = assetgen::style;
namespace girl = assetgen::girl;
using namespace layout;

namespace {

// Paints f in the girl's space.
template <class F>
void asGirl(cairo_t* cr, F f) {
    cairo_save(cr);
    girl::enter(cr, kGirl);
    f();
    cairo_restore(cr);
}

void eyeWhites(cairo_t* cr) {
    asGirl(cr, [&] {
        for (int side : {-1, 1}) girl::eyeWhite(cr, kGirl, side, 1.5);
    });
}

// One lens picture for both eyes, the iris at its centre.
void iris(cairo_t* cr, int size) {
    cairo_translate(cr, size / 2.0, size / 2.0);
    cairo_scale(cr, kGirl.size, kGirl.size);
    girl::iris(cr, kGirl, {0, 0});
}

// The short cut under every strand, in greys the scene tints with the hair colour: a rounded cap
// over the skull with its outline, a deeper shade towards its edge, a shine band over the crown and
// a soft fringe of blunt bangs above the brows. Under the full hairdo it fills every gap at the crown;
// once the trimmer or the razor takes the strands off, it is the neat short cut left.
void hairCap(cairo_t* cr) {
    using assetgen::strokeRound;
    cairo_save(cr);
    girl::enter(cr, kGirl);
    const std::vector<Pt> capOuter{{-150, 14}, {-166, -30}, {-164, -92}, {-134, -152}, {-72, -200}, {0, -212},
                                   {72, -200}, {134, -152}, {164, -92}, {166, -30}, {150, 14}};
    auto capPath = [&] {
        cairo_new_path(cr);
        // outer edge over the head, from the left sideburn to the right one
        smoothOpen(cr, capOuter);
        // the hairline back: temple, then the fringe as five blunt bangs
        smoothOpen(cr, {{150, 14}, {138, 6}, {134, -40}, {126, -80}, {112, -98}}, true);
        const Pt tips[] = {{112, -98}, {66, -100}, {22, -104}, {-22, -104}, {-66, -100}, {-112, -98}};
        for (size_t i = 0; i + 1 < std::size(tips); ++i) {
            const Pt a = tips[i], b = tips[i + 1];
            const double d = a.x - b.x;
            cairo_curve_to(cr, a.x - d * 0.25, a.y - 9, b.x + d * 0.25, b.y - 9, b.x, b.y);
        }
        smoothOpen(cr, {{-112, -98}, {-126, -80}, {-134, -40}, {-138, 6}, {-150, 14}}, true);
        cairo_close_path(cr);
    };
    const double g = 1;  // greys: the tint alone at 1
    capPath();
    fillLinear(cr, {0, -212}, {0.98 * g, 0.98 * g, 0.98 * g}, {0, 0}, {0.84, 0.84, 0.84});
    cairo_save(cr);
    capPath();
    cairo_clip(cr);
    // a deeper shade just inside the edge and along the fringe
    capPath();
    strokeRound(cr, girl::px(kGirl, 16), {0.80, 0.80, 0.80, 0.45});
    // locks parting from the crown, soft and few
    const Pt lines[][3] = {{{-20, -206}, {-44, -160}, {-60, -108}}, {{24, -206}, {40, -160}, {44, -108}},
                           {{-70, -196}, {-110, -150}, {-126, -90}}, {{70, -196}, {110, -150}, {126, -90}},
                           {{-120, -160}, {-150, -100}, {-150, -20}}, {{120, -160}, {150, -100}, {150, -20}}};
    for (const auto& l : lines) {
        cairo_new_path(cr);
        smoothOpen(cr, {l[0], l[1], l[2]});
        strokeRound(cr, girl::px(kGirl, 2.5), {0.76, 0.76, 0.76, 0.7});
    }
    // the shine band over the crown
    cairo_new_path(cr);
    smoothOpen(cr, {{-128, -138}, {-70, -176}, {0, -186}, {70, -176}, {128, -138}});
    strokeRound(cr, girl::px(kGirl, 12), {1, 1, 1, 0.9});
    cairo_restore(cr);
    // the outline dark round the head, only a soft line of the hair's own shade along the hairline:
    // where the comb lifts the fringe, a dark line there reads as the skull showing
    capPath();
    strokeRound(cr, girl::px(kGirl, 2.5), {0.66, 0.66, 0.66});
    cairo_new_path(cr);
    smoothOpen(cr, capOuter);
    strokeRound(cr, girl::px(kGirl, 3), {0.42, 0.42, 0.42});
    cairo_new_path(cr);
    cairo_restore(cr);
}

// The long hairdo as one mass behind every strand, in greys the scene tints: its outlined silhouette
// down both sides to rounded ends on the shoulders, a little deeper than the locks, so the strands
// read as lying on a hairdo and gaps between them never show the mirror. The scene shows it only
// while no strand is cut shorter than it began.
void hairBack(cairo_t* cr) {
    using assetgen::strokeRound;
    auto massPath = [&] {
        cairo_new_path(cr);
        const std::vector<Pt> left{{383, 770}, {262, 752}, {170, 700}, {126, 640}, {96, 580}, {70, 510},
                                   {54, 440}, {52, 370}, {62, 305}, {78, 250}, {88, 205}, {104, 178},
                                   {136, 172}, {170, 160}, {200, 150}};
        std::vector<Pt> all(left);
        for (auto it = left.rbegin(); it != left.rend(); ++it)
            if (it->x != 383) all.push_back({766 - it->x, it->y});
        smoothClosed(cr, all);
    };
    massPath();
    fillLinear(cr, {383, 770}, {0.90, 0.90, 0.90}, {383, 160}, {0.80, 0.80, 0.80});
    cairo_save(cr);
    massPath();
    cairo_clip(cr);
    // a deeper shade just inside the edge, and a few long locks down each side
    massPath();
    strokeRound(cr, 20, {0.76, 0.76, 0.76, 0.5});
    for (int side : {-1, 1})
        for (int i = 0; i < 3; ++i) {
            auto X = [&](double x) { return 383 + side * x; };
            cairo_new_path(cr);
            smoothOpen(cr, {{X(250 + i * 26), 640.0 - i * 40}, {X(300 + i * 10), 460.0 - i * 10},
                            {X(285 + i * 6), 260.0 + i * 10}});
            strokeRound(cr, 3, {0.74, 0.74, 0.74, 0.8});
        }
    cairo_restore(cr);
    massPath();
    strokeRound(cr, 3, {0.42, 0.42, 0.42});
    cairo_new_path(cr);
}

// The hair oil's gloss: a wet shine swept over the crown with a few glints, white over any colour.
void hairGloss(cairo_t* cr) {
    using assetgen::strokeRound;
    cairo_save(cr);
    girl::enter(cr, kGirl);
    auto band = [&] { smoothOpen(cr, {{-118, -112}, {-70, -150}, {0, -164}, {70, -150}, {118, -112}}); };
    for (const auto& [w, a] : {std::pair{34.0, 0.25}, std::pair{20.0, 0.45}, std::pair{8.0, 0.9}}) {
        cairo_new_path(cr);
        band();
        strokeRound(cr, girl::px(kGirl, w), {1, 1, 1, a});
    }
    const Pt glints[] = {{-84, -142}, {-14, -166}, {58, -156}, {104, -124}};
    const double sizes[] = {14, 10, 16, 9};
    for (size_t i = 0; i < std::size(glints); ++i) {
        const Pt c = glints[i];
        const double r = sizes[i], k = 0.22 * r;
        cairo_new_path(cr);
        cairo_move_to(cr, c.x, c.y - r);
        cairo_curve_to(cr, c.x + k, c.y - k, c.x + k, c.y - k, c.x + r, c.y);
        cairo_curve_to(cr, c.x + k, c.y + k, c.x + k, c.y + k, c.x, c.y + r);
        cairo_curve_to(cr, c.x - k, c.y + k, c.x - k, c.y + k, c.x - r, c.y);
        cairo_curve_to(cr, c.x - k, c.y - k, c.x - k, c.y - k, c.x, c.y - r);
        cairo_close_path(cr);
        setColor(cr, {1, 1, 0.96, 1});
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void face(cairo_t* cr) {
    asGirl(cr, [&] {
        girl::ears(cr, kGirl);
        girl::face(cr, kGirl, true);
    });
}

void body(cairo_t* cr) {
    // The girl's own neck; its top hides under the chin.
    cairo_save(cr);
    girl::enter(cr, kGirl);
    girl::neck(cr, kGirl);
    cairo_restore(cr);
    // Salon cape over the shoulders with a ruffled collar.
    std::vector<Pt> cape{{kMidX, 226},  {470, 222}, {560, 206}, {640, 176}, {676, 120}, {690, -20},
                         {690, -130},   {70, -130}, {70, -20},  {92, 120},  {134, 176}, {214, 206},
                         {304, 222}};
    cairo_new_path(cr);
    smoothClosed(cr, cape);
    const Rgba capeC{0.78, 0.62, 0.96};
    fillLinear(cr, {380, 230}, shade(capeC, 1.25), {380, 0}, shade(capeC, 0.8));
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Little stars on the cape.
    for (int i = 0; i < 16; ++i) {
        const double x = 110 + (i % 8) * 75 + (i / 8) * 36, y = 170 - (i / 8) * 70 - (i % 3) * 8;
        cairo_new_path(cr);
        for (int k = 0; k < 10; ++k) {
            const double a = M_PI / 2 + k * M_PI / 5, r = k % 2 ? 5 : 12;
            if (k == 0) cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
            else cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
        }
        cairo_close_path(cr);
        setColor(cr, withAlpha({1, 1, 1}, 0.7));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    smoothClosed(cr, cape);
    strokeOutline(cr);
    // Collar ruffle.
    cairo_new_path(cr);
    const int n = 9;
    for (int i = 0; i <= n; ++i) {
        const double t = i / double(n), x = kMidX - 92 + 184 * t, y = 216 - 28 * std::sin(M_PI * t);
        if (i == 0) cairo_move_to(cr, x, y + 10);
        cairo_arc_negative(cr, x, y, 10.5, M_PI, 0);
    }
    for (int i = n; i >= 0; --i) {
        const double t = i / double(n), x = kMidX - 92 + 184 * t, y = 232 - 26 * std::sin(M_PI * t);
        cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    fillLinear(cr, {kMidX, 232}, st::kCream, {kMidX, 190}, {0.93, 0.88, 0.95});
    strokeOutline(cr, 2.5);
}

void lids(cairo_t* cr, double closed) {
    asGirl(cr, [&] {
        for (int side : {-1, 1}) girl::lids(cr, kGirl, side, closed);
    });
}

Picture at(std::string name, int w, int h, Pt c, std::function<void(cairo_t*)> f) {
    return {std::move(name), w, h, [=](cairo_t* cr) {
                assetgen::enterCanvas(cr, w, h, {{c.x, c.y}});
                f(cr);
            }};
}

}  // namespace

std::vector<Picture> characterPictures() {
    std::vector<Picture> v;
    v.push_back(at("Character_EyeWhitePart.png", 320, 170, kEyeWhites, eyeWhites));
    v.push_back({"Character_EyeLance.png", kLensSize, kLensSize, [](cairo_t* cr) { iris(cr, kLensSize); }});
    // Face: tall enough to reach the crown from its low centre (the lower half stays empty).
    v.push_back(at("Character_face.png", 480, 1100, kFace, face));
    v.push_back(at("Character_Body.png", 640, 420, kBody, body));
    const std::pair<const char*, girl::Brow> br[] = {{"Eyebrow_Normal.png", girl::Brow::Normal},
                                                     {"Eyebrow_Happy.png", girl::Brow::Happy},
                                                     {"Eyebrow_Angry.png", girl::Brow::Angry},
                                                     {"Eyebrow_Sad.png", girl::Brow::Sad}};
    for (auto& [n, b] : br)
        v.push_back(at(n, 340, 240, kBrows, [b](cairo_t* cr) { asGirl(cr, [&] { girl::brows(cr, kGirl, b); }); }));
    const std::pair<const char*, girl::Mouth> mo[] = {{"Lips_Normal.png", girl::Mouth::Normal},
                                                      {"Lips_Happy.png", girl::Mouth::Smile},
                                                      {"Lips_Angry.png", girl::Mouth::Frown}};
    for (auto& [n, m] : mo)
        v.push_back(at(n, 130, 150, kLips, [m](cairo_t* cr) { asGirl(cr, [&] { girl::mouth(cr, kGirl, m); }); }));
    // Blink: open, half, closed, half, open again (the last frame stays up between blinks).
    const double lid[] = {0, 0.55, 1, 0.55, 0};
    for (int i = 0; i < 5; ++i)
        v.push_back(at("Character_EyeAnimation" + std::to_string(i + 1) + ".png", 380, 200, kLids,
                       [l = lid[i]](cairo_t* cr) { lids(cr, l); }));
    v.push_back(at("Hair_Cap.png", kCapW, kCapH, kCapPlace, hairCap));
    v.push_back(at("Hair_Back.png", kBackW, kBackH, kBackPlace, hairBack));
    v.push_back(at("Hair_Gloss.png", kGlossW, kGlossH, kGlossPlace, hairGloss));
    // Her bow, over every strand (the scene draws it above the hair).
    v.push_back(at("Hair_Bow.png", kBowW, kBowH, kBowPlace, [](cairo_t* cr) {
        asGirl(cr, [&] { girl::bow(cr, kGirl, kBowInGirl, kBowTurnSalon); });
    }));
    return v;
}

}  // namespace salon
