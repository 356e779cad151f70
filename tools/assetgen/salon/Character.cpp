// The girl of the hair salon: face, body, eyes, lids, brows and lips, each cut out
// around the centre the scene places it at.
#include "salon/Character.h"

#include "salon/Layout.h"

#include <cmath>

namespace salon {
namespace st = assetgen::style;
using namespace layout;

namespace layout {

void eyeShape(cairo_t* cr, Pt c, bool right, double grow) {
    static const Pt kEye[] = {{-54, -4}, {-40, 24}, {-14, 41}, {16, 44}, {42, 34},
                              {57, 14},  {47, -14}, {20, -37}, {-12, -42}, {-38, -30}};
    const double s = 1 + grow / 50.0, m = right ? 1 : -1;
    std::vector<Pt> p;
    for (const Pt& e : kEye) p.push_back({c.x + m * e.x * s, c.y + e.y * s});
    smoothClosed(cr, p);
}

std::vector<Pt> headOutline() {
    // Right half from the crown down to the chin; the left half mirrors it.
    static const Pt kRight[] = {{417.7, 775}, {475.4, 752}, {522.4, 706.7}, {553.1, 643.6}, {563.8, 571.9},
                                {568, 520},     {564, 450},     {548, 382},     {514, 320},     {464, 274}};
    // The crown follows the hairline a little outside it, so the roots sit on the scalp's edge.
    std::vector<Pt> p{{kMidX, 777}};
    for (const Pt& q : kRight) p.push_back(q);
    p.push_back({kMidX, 252});
    for (int i = 9; i >= 0; --i) p.push_back({2 * kMidX - kRight[i].x, kRight[i].y});
    return p;
}

}  // namespace layout

namespace {

const Rgba kLash{0.22, 0.13, 0.16};
const Rgba kLidSkin = st::kSkin;

void eyeWhites(cairo_t* cr) {
    for (bool right : {false, true}) {
        const Pt c = right ? kRightIris : kLeftIris;
        cairo_new_path(cr);
        eyeShape(cr, c, right, 3);
        fillLinear(cr, {c.x, c.y + 46}, {0.86, 0.86, 0.93}, {c.x, c.y + 10}, st::kEyeWhite);
        cairo_new_path(cr);
    }
}

void iris(cairo_t* cr) {
    const Pt c{38, 38};
    const double r = kIrisR;
    cairo_new_path(cr);
    openEllipse(cr, c.x, c.y, r, r);
    fillRadial(cr, c, r, shade(st::kIris, 1.35), shade(st::kIris, 0.55), {c.x, c.y - 10});
    strokeOutline(cr, 2.5, shade(st::kIris, 0.4));
    // Ray pattern and a lighter ring give the doll's glassy eye.
    cairo_set_line_width(cr, 1.4);
    for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12;
        cairo_move_to(cr, c.x + 15 * std::cos(a), c.y + 15 * std::sin(a));
        cairo_line_to(cr, c.x + 31 * std::cos(a + 0.08), c.y + 31 * std::sin(a + 0.08));
    }
    setColor(cr, withAlpha(shade(st::kIris, 1.6), 0.45));
    cairo_stroke(cr);
    openEllipse(cr, c.x, c.y, 15, 15);
    fillRadial(cr, c, 15, st::kPupil, shade(st::kPupil, 1.2), c);
    cairo_new_path(cr);
    shine(cr, c.x - 12, c.y + 13, 11, 11, 0.95);
    shine(cr, c.x + 13, c.y - 12, 6, 6, 0.8);
    openEllipse(cr, c.x - 12, c.y + 13, 6.5, 6.5);
    setColor(cr, {1, 1, 1, 1});
    cairo_fill(cr);
    openEllipse(cr, c.x + 12, c.y - 12, 3.2, 3.2);
    cairo_fill(cr);
}

void ear(cairo_t* cr, double x, bool right) {
    const double m = right ? 1 : -1;
    cairo_new_path(cr);
    openEllipse(cr, x, 470, 26, 42);
    fillLinear(cr, {x - m * 20, 470}, st::kSkinShade, {x + m * 20, 470}, st::kSkin);
    strokeOutline(cr);
    openEllipse(cr, x + m * 4, 468, 12, 24);
    setColor(cr, withAlpha(st::kSkinShade, 0.9));
    cairo_fill(cr);
}

void face(cairo_t* cr) {
    ear(cr, 204, false);
    ear(cr, 570, true);
    // Skin with the eye openings cut out; the whites and irises below show through.
    cairo_new_path(cr);
    smoothClosed(cr, headOutline());
    eyeShape(cr, kLeftIris, false);
    eyeShape(cr, kRightIris, true);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillRadial(cr, {kMidX, 470}, 330, shade(st::kSkin, 1.04), st::kSkinShade, {kMidX - 40, 520});
    cairo_new_path(cr);
    smoothClosed(cr, headOutline());
    strokeOutline(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Soft socket shadow around each eye.
    for (bool right : {false, true}) {
        const Pt c = right ? kRightIris : kLeftIris;
        cairo_save(cr);
        cairo_new_path(cr);
        eyeShape(cr, c, right, 10);
        eyeShape(cr, c, right, 0);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        cairo_new_path(cr);
        openEllipse(cr, c.x, c.y + 10, 75, 62);
        fillRadial(cr, {c.x, c.y + 6}, 72, withAlpha(st::kSkinShade, 0.55), withAlpha(st::kSkinShade, 0), {c.x, c.y});
        cairo_new_path(cr);
        cairo_restore(cr);
    }
    // Cheeks.
    for (double x : {262.0, 512.0}) {
        cairo_new_path(cr);
        openEllipse(cr, x, 392, 48, 30);
        fillRadial(cr, {x, 392}, 48, st::kCheek, withAlpha(st::kCheek, 0), {x, 392});
        cairo_new_path(cr);
        shine(cr, x + 14, 402, 8, 5, 0.6);
    }
    // Small button nose.
    cairo_new_path(cr);
    cairo_move_to(cr, kMidX - 12, 392);
    cairo_curve_to(cr, kMidX - 6, 382, kMidX + 6, 382, kMidX + 12, 392);
    strokeOutline(cr, 3, shade(st::kSkinShade, 0.8));
    shine(cr, kMidX - 2, 408, 6, 8, 0.5);
    // Chin shadow line towards the neck.
    cairo_new_path(cr);
}

void body(cairo_t* cr) {
    // Neck: its top hides under the chin.
    cairo_new_path(cr);
    cairo_move_to(cr, kMidX - 50, 290);
    cairo_curve_to(cr, kMidX - 50, 250, kMidX - 56, 226, kMidX - 64, 208);
    cairo_line_to(cr, kMidX + 64, 208);
    cairo_curve_to(cr, kMidX + 56, 226, kMidX + 50, 250, kMidX + 50, 290);
    cairo_close_path(cr);
    fillLinear(cr, {kMidX, 290}, st::kSkinShade, {kMidX, 230}, st::kSkin);
    strokeOutline(cr);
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

// Lid levels: 0 open, 0.55 half, 1 closed.
void lids(cairo_t* cr, double closed) {
    for (bool right : {false, true}) {
        const Pt c = right ? kRightIris : kLeftIris;
        const double m = right ? 1 : -1;
        if (closed > 0) {
            cairo_save(cr);
            cairo_new_path(cr);
            eyeShape(cr, c, right, 1.5);
            cairo_clip(cr);
            // The lid edge sinks from the top of the eye to its lower third.
            const double edge = c.y + kEyeHalfH - closed * 70;
            cairo_new_path(cr);
            cairo_move_to(cr, c.x - 70, edge + 8);
            cairo_curve_to(cr, c.x - 30, edge - 10 * closed, c.x + 30, edge - 10 * closed, c.x + 70, edge + 8);
            cairo_line_to(cr, c.x + 70, c.y + 60);
            cairo_line_to(cr, c.x - 70, c.y + 60);
            cairo_close_path(cr);
            if (closed >= 1) {
                cairo_new_path(cr);
                cairo_rectangle(cr, c.x - 70, c.y - 60, 140, 120);
            }
            fillLinear(cr, {c.x, c.y + 44}, kLidSkin, {c.x, edge}, st::kSkinShade);
            cairo_new_path(cr);
            cairo_restore(cr);
            // Lash line along the lid edge.
            cairo_save(cr);
            cairo_new_path(cr);
            eyeShape(cr, c, right, 6);
            cairo_clip(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, c.x - 60, edge + 8);
            cairo_curve_to(cr, c.x - 30, edge - 10 * closed, c.x + 30, edge - 10 * closed, c.x + 60, edge + 8);
            strokeOutline(cr, 5, kLash);
            cairo_restore(cr);
            if (closed >= 1) {
                for (int k = 0; k < 4; ++k) {
                    const double x = c.x + m * (-20 + k * 17), y = edge - 6;
                    cairo_move_to(cr, x, y + 4);
                    cairo_line_to(cr, x + m * (3 + k * 2), y - 10);
                }
                strokeOutline(cr, 3, kLash);
            }
        } else {
            // Open: a bold upper lash line with flicks at the outer corner, fine lower line.
            cairo_save(cr);
            cairo_translate(cr, c.x, c.y);
            cairo_scale(cr, m, 1);
            cairo_new_path(cr);
            cairo_move_to(cr, -56, -3);
            cairo_curve_to(cr, -42, 28, -12, 46, 16, 46);
            cairo_curve_to(cr, 40, 45, 54, 30, 62, 16);
            cairo_curve_to(cr, 52, 38, 30, 53, 14, 52);
            cairo_curve_to(cr, -14, 52, -44, 32, -56, -3);
            cairo_close_path(cr);
            setColor(cr, kLash);
            cairo_fill(cr);
            const double fl[][4] = {{40, 40, 56, 54}, {50, 32, 70, 42}, {57, 22, 76, 26}};
            for (auto& f : fl) {
                cairo_move_to(cr, f[0], f[1]);
                cairo_curve_to(cr, f[0] + 6, f[1] + 6, f[2] - 4, f[3], f[2], f[3]);
            }
            strokeOutline(cr, 3.5, kLash);
            cairo_move_to(cr, 2, -43);
            cairo_curve_to(cr, 22, -40, 40, -24, 48, -12);
            strokeOutline(cr, 2, withAlpha(kLash, 0.6));
            // Double-lid crease.
            cairo_move_to(cr, -42, 40);
            cairo_curve_to(cr, -20, 60, 20, 64, 48, 52);
            strokeOutline(cr, 2, withAlpha(st::kSkinShade, 0.9));
            cairo_restore(cr);
        }
    }
}

enum class Brow { Normal, Happy, Angry, Sad };

void brows(cairo_t* cr, Brow b) {
    for (bool right : {false, true}) {
        const Pt c{right ? kRightIris.x + 4 : kLeftIris.x - 4, 553};
        const double m = right ? 1 : -1;
        // Inner end (towards the nose) and outer end heights relative to the middle.
        double inner = -3, outer = -6, lift = 0, arch = 8;
        switch (b) {
            case Brow::Normal: break;
            case Brow::Happy: lift = 6; arch = 12; outer = -8; break;
            case Brow::Angry: inner = -14; outer = 6; arch = 2; lift = -2; break;
            case Brow::Sad: inner = 8; outer = -14; arch = 4; break;
        }
        const double y = c.y + lift;
        const Pt a{c.x - m * 44, y + inner}, e{c.x + m * 44, y + outer};
        cairo_new_path(cr);
        cairo_move_to(cr, a.x, a.y - 6);
        cairo_curve_to(cr, c.x - m * 20, y + arch + 1, c.x + m * 16, y + arch + 1, e.x, e.y);
        cairo_curve_to(cr, c.x + m * 16, y + arch + 10, c.x - m * 20, y + arch + 12, a.x, a.y + 6);
        cairo_close_path(cr);
        fillLinear(cr, a, shade(st::kBrow, 0.85), e, shade(st::kBrow, 1.15));
        strokeOutline(cr, 1.5, withAlpha(shade(st::kBrow, 0.7), 0.8));
    }
}

enum class Mouth { Normal, Happy, Angry };

void lips(cairo_t* cr, Mouth mo) {
    const Pt c{kLips.x + 1, kLips.y};
    const Rgba lip = st::kLips;
    cairo_new_path(cr);
    if (mo == Mouth::Happy) {
        // Open smile with teeth and tongue.
        cairo_move_to(cr, c.x - 40, c.y + 10);
        cairo_curve_to(cr, c.x - 14, c.y + 2, c.x + 14, c.y + 2, c.x + 40, c.y + 10);
        cairo_curve_to(cr, c.x + 32, c.y - 30, c.x - 32, c.y - 30, c.x - 40, c.y + 10);
        cairo_close_path(cr);
        setColor(cr, {0.55, 0.16, 0.24});
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        cairo_rectangle(cr, c.x - 40, c.y - 2, 80, 14);
        setColor(cr, {1, 1, 1});
        cairo_fill(cr);
        openEllipse(cr, c.x, c.y - 24, 22, 12);
        setColor(cr, {0.95, 0.5, 0.56});
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_move_to(cr, c.x - 40, c.y + 10);
        cairo_curve_to(cr, c.x - 14, c.y + 2, c.x + 14, c.y + 2, c.x + 40, c.y + 10);
        cairo_curve_to(cr, c.x + 32, c.y - 30, c.x - 32, c.y - 30, c.x - 40, c.y + 10);
        cairo_close_path(cr);
        strokeOutline(cr, 3.5, shade(lip, 0.6));
        for (double s : {-1.0, 1.0}) {
            cairo_move_to(cr, c.x + s * 37, c.y + 14);
            cairo_curve_to(cr, c.x + s * 42, c.y + 12, c.x + s * 45, c.y + 9, c.x + s * 46, c.y + 4);
        }
        strokeOutline(cr, 2.5, shade(lip, 0.6));
    } else {
        const double curve = mo == Mouth::Normal ? 1 : -1;
        // Upper lip with a cupid's bow, lower lip a soft cushion; corners up or down.
        const double cy = c.y + (mo == Mouth::Angry ? -4 : 0);
        const double ends = cy + 6 * curve;
        cairo_move_to(cr, c.x - 30, ends);
        cairo_curve_to(cr, c.x - 20, cy + 10, c.x - 10, cy + 12, c.x, cy + 7);
        cairo_curve_to(cr, c.x + 10, cy + 12, c.x + 20, cy + 10, c.x + 30, ends);
        cairo_curve_to(cr, c.x + 18, cy - 18, c.x - 18, cy - 18, c.x - 30, ends);
        cairo_close_path(cr);
        fillLinear(cr, {c.x, cy + 12}, shade(lip, 0.9), {c.x, cy - 16}, shade(lip, 1.2));
        strokeOutline(cr, 2.5, shade(lip, 0.6));
        cairo_move_to(cr, c.x - 30, ends);
        cairo_curve_to(cr, c.x - 12, cy - 2 * curve + 1, c.x + 12, cy - 2 * curve + 1, c.x + 30, ends);
        strokeOutline(cr, 2.5, shade(lip, 0.55));
        shine(cr, c.x + 4, cy - 8, 10, 3.5, 0.7);
    }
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
    v.push_back(at("Character_EyeWhitePart.png", 372, 130, kEyeWhites, eyeWhites));
    v.push_back({"Character_EyeLance.png", 76, 76, [](cairo_t* cr) { iris(cr); }});
    // Face: 404 wide, tall enough to reach the crown from its low centre (the lower half stays empty).
    v.push_back(at("Character_face.png", 440, 1150, kFace, face));
    v.push_back(at("Character_Body.png", 640, 420, kBody, body));
    const std::pair<const char*, Brow> br[] = {{"Eyebrow_Normal.png", Brow::Normal},
                                               {"Eyebrow_Happy.png", Brow::Happy},
                                               {"Eyebrow_Angry.png", Brow::Angry},
                                               {"Eyebrow_Sad.png", Brow::Sad}};
    for (auto& [n, b] : br) v.push_back(at(n, 320, 90, kBrows, [b](cairo_t* cr) { brows(cr, b); }));
    const std::pair<const char*, Mouth> mo[] = {
        {"Lips_Normal.png", Mouth::Normal}, {"Lips_Happy.png", Mouth::Happy}, {"Lips_Angry.png", Mouth::Angry}};
    for (auto& [n, m] : mo) v.push_back(at(n, 130, 80, kLips, [m](cairo_t* cr) { lips(cr, m); }));
    // Blink: open, half, closed, half, open again (the last frame stays up between blinks).
    const double lid[] = {0, 0.55, 1, 0.55, 0};
    for (int i = 0; i < 5; ++i)
        v.push_back(at("Character_EyeAnimation" + std::to_string(i + 1) + ".png", 400, 160, kLids,
                       [l = lid[i]](cairo_t* cr) { lids(cr, l); }));
    return v;
}

}  // namespace salon
