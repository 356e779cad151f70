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

// Short stubble at every scalp root, along the strand's first direction: hidden under the default
// hairdo, it shows where the trimmer or the razor took the hair off, so the scalp never reads bald.
void stubble(cairo_t* cr) {
    cairo_save(cr);
    cairo_save(cr);
    girl::enter(cr, kGirl);
    cairo_new_path(cr);
    girl::headPath(cr);
    cairo_restore(cr);
    cairo_clip(cr);
    const Hairdo h = defaultHairdo();
    assetgen::Rng rng(2917);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The back ring below the face roots under the chin, where no stubble belongs.
    std::vector<Strand> scalp(h.front);
    scalp.insert(scalp.end(), h.back.begin(), h.back.begin() + std::min<size_t>(38, h.back.size()));
    for (const Strand& s : scalp) {
            if (s.root.y < 575) continue;
            const double a = s.rotation * M_PI / 180, dx = std::sin(a), dy = std::cos(a);
            for (int k = -1; k <= 1; ++k) {
                const double off = k * 5 + rng.range(-1.5, 1.5), from = rng.range(-3, 1), len = rng.range(4, 7);
                const Pt p{s.root.x - dy * off + dx * from, s.root.y + dx * off + dy * from};
                cairo_move_to(cr, p.x, p.y);
                cairo_line_to(cr, p.x + dx * len, p.y + dy * len);
            }
        }
    cairo_set_line_width(cr, 2.0);
    setColor(cr, withAlpha(st::kHairShade, 0.55));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void face(cairo_t* cr) {
    asGirl(cr, [&] {
        girl::ears(cr, kGirl);
        girl::face(cr, kGirl, true);
    });
    stubble(cr);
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
    // Her bow, over every strand (the scene draws it above the hair).
    v.push_back(at("Hair_Bow.png", kBowW, kBowH, kBowPlace, [](cairo_t* cr) {
        asGirl(cr, [&] { girl::bow(cr, kGirl, kBowInGirl, kBowTurnSalon); });
    }));
    return v;
}

}  // namespace salon
