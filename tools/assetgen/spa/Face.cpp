// The girl's face close-up and every layer the spa puts on it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "spa/Spa.h"

namespace spa {

namespace {

// Paints the face close-up as separate layers, most of them in canvas coordinates, so that they
// fit together when the scene stacks them. writeFace runs the writers one after another, and each
// saves its pictures through the shared Output. headPath and eyeOpenings give the paste coats and
// the dirt one common outline, so these layers follow the same face and leave the eyes free. The
// writers share no drawing state, and those that scatter spots seed a generator of their own with
// a fixed number, so moving one writer does not change another's pattern.
constexpr Rgba kRobe{0.56, 0.27, 0.52};
constexpr Rgba kCapPink{1.00, 0.62, 0.78};
constexpr Rgba kRind{0.22, 0.52, 0.25};
constexpr Rgba kFlesh{0.80, 0.94, 0.62};

namespace girl = assetgen::girl;

namespace cu = girl::closeup;

void enterFace(cairo_t* cr) { cu::enterFace(cr, kGirl); }

// Fills in kGirl and passes the callable on, so the eye whites and the lids are placed by the same
// close-up code and stay aligned with each other.
template <class F>
void eachEye(cairo_t* cr, F f) {
    cu::eachEye(cr, kGirl, f);
}

void writeFacePicture(Output& out) {
    // Her head with ears, reaching the crown under the cap, and her neck behind the panel.
    Piece p(490, 1130, {kFaceAt});
    cairo_t* cr = p.cr();
    cairo_save(cr);
    enterFace(cr);
    // The eyes are holes because the scene stacks the eye whites and the irises under this
    // picture; with the holes filled, neither would show.
    cu::faceWithEyeHoles(cr, kGirl);
    cairo_restore(cr);
    out.save(p, "facemak1.png");
}

void writeEyeWhites(Output& out) {
    Piece p(344, 140, {kEyeWhiteAt});
    cairo_t* cr = p.cr();
    eachEye(cr, [&](int side) { girl::eyeWhite(cr, kGirl, side, 6); });
    out.save(p, "eyeWhitePart.png");
}

void writeIris(Output& out) {
    // Shown at 0.8: drawn in canvas units around the sprite's place, the iris as low in the eye
    // as hers (below the place the scene gives the single eye).
    Piece p(120, 160, {{0, 0}, 0.5, 0.5, 0.8, 0.8});
    cairo_t* cr = p.cr();
    // The origin is the sprite's place, so this shift alone moves the iris to the height kIrisY.
    // It comes before the scale and therefore counts in canvas units. The negative y scale turns
    // the axis over for the iris code. One picture serves both eyes, since the scene shows it at
    // kIrisL and again at kIrisR.
    cairo_translate(cr, 0, kIrisY - kIrisL.y);
    cairo_scale(cr, kGirlSize, -kGirlSize);
    girl::iris(cr, kGirl, {0, 0});
    out.save(p, "Single Eye_spa_view.png");
}

void writeLids(Output& out) {
    // The eyes sprite is shown 1 by 1.05, so it is drawn with that stretch undone.
    const Place at{kEyesAt, 0.5, 0.5, 1, 1.05};
    // The second value is how far the lids are closed, 0 for open and 1 for shut. The scene swaps
    // one file for the other in the same sprite, so both frames need the same size and place or
    // the eyes would jump on a blink.
    const std::pair<const char*, double> frames[] = {{"eye_ animation(1).png", 0}, {"eye_ animation(4).png", 1}};
    for (auto [name, closed] : frames) {
        Piece p(360, 150, at);
        cairo_t* cr = p.cr();
        eachEye(cr, [&](int side) { girl::lids(cr, kGirl, side, closed); });
        out.save(p, name);
    }
}

void writeLips(Output& out) {
    // Tall enough for her mouth, which sits below the picture's place.
    Piece p(124, 124, {kLipsAt});
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, 0, cu::kLipsLift);
    enterFace(cr);
    // Bare lips: her own closed, gently smiling mouth, as the title draws it (a lipstick covers it).
    girl::mouth(cr, kGirl, girl::Mouth::Normal);
    cairo_restore(cr);
    out.save(p, "spa_view_Lips.png");
}

void writeBrows(Output& out) {
    Piece p(344, 120, {kBrowsAt});
    cairo_t* cr = p.cr();
    // The makeup studio shows this picture 9 further right of her axis than the spa: drawn 6 left
    // here, the brows are 3 off in the studio and in the spa centred over the stray hairs.
    cairo_translate(cr, -kBrowShift, 0);
    cu::enterBrows(cr, kGirl);
    girl::brows(cr, kGirl, girl::Brow::Normal);
    out.save(p, "spa_view_Eye-Brow.png");
}

// Stray brow hairs: each sticks out of the brow at its own angle.
void writeBrowHairs(Output& out) {
    // Offsets of the hair's ends from its sprite position.
    struct Hair {
        double x0, y0, cx, cy, x1, y1;
    };
    const Hair left[4] = {{3, 6, -1, -3, -5, -13}, {4, -4, -2, 5, -10, 11},
                          {1, -7, -3, 4, -2, 13},  {-3, 6, 2, -2, 8, -12}};
    const Hair right[4] = {{-3, 7, 1, -3, 6, -12}, {-3, -5, 2, 4, 9, 12},
                           {3, -6, -3, 3, -7, 12}, {-1, -7, 3, 4, 2, 13}};
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 4; ++i) {
            const Pt at = side == 0 ? kBrowHairsL[i] : kBrowHairsR[i];
            const Hair& h = side == 0 ? left[i] : right[i];
            Piece p(30, 36, {at});
            cairo_t* cr = p.cr();
            // In the brow's own brown, a little darker, tapering to a fine tip: a hair of its own on a
            // phone, where a near-black stroke read as a scratch on her lid.
            taper(cr, {at.x + h.x0, at.y + h.y0}, {at.x + h.cx, at.y + h.cy}, {at.x + h.x1, at.y + h.y1}, 4.2, 3.2,
                  1.1);
            setColor(cr, towardOutline(st::kBrow, 0.3));
            cairo_fill(cr);
            out.save(p, std::string(side == 0 ? "eyeBrow_L" : "eyeBrow_R") + std::to_string(i + 1) + ".png");
        }
    }
}

void writeBody(Output& out) {
    Piece p(700, 502, {kBodyAt});
    cairo_t* cr = p.cr();
    // Skin in the robe's V, then the robe with its towel collar.
    cairo_move_to(cr, 320, 450);
    cairo_line_to(cr, 444, 450);
    cairo_line_to(cr, 382, 250);
    cairo_close_path(cr);
    setColor(cr, st::kSkinShade);
    cairo_fill(cr);
    // Half a robe is described with left-hand x values, and X reflects them about kMidX for the
    // other half, so 44 becomes 2 * kMidX - 44. The path is left current for the caller, which has
    // to colour and fill it before asking for the next half.
    auto robeSide = [&](bool left) {
        auto X = [&](double x) { return left ? x : 2 * kMidX - x; };
        cairo_move_to(cr, X(44), 40);
        cairo_line_to(cr, X(44), 320);
        cairo_curve_to(cr, X(70), 400, X(200), 430, X(300), 440);
        cairo_curve_to(cr, X(330), 442, X(346), 440, X(352), 436);
        // The lapel falls from (352, 436) to (382, 250), the tip of the skin triangle. At y 436
        // the triangle already begins near x 324, so the robe overlaps the skin and no gap opens
        // along the V.
        cairo_line_to(cr, X(382), 250);
        cairo_line_to(cr, X(382), 40);
        cairo_close_path(cr);
    };
    for (bool left : {true, false}) {
        robeSide(left);
        linear(cr, {382, 440}, {382, 200}, {{0, lighter(kRobe, 0.15)}, {1, towardOutline(kRobe, 0.25)}});
        fillOutline(cr);
    }
    // A fluffy towel around the shoulders; the neck hides its middle.
    for (bool left : {true, false}) {
        auto X = [&](double x) { return left ? x : 2 * kMidX - x; };
        cairo_move_to(cr, X(70), 300);
        cairo_curve_to(cr, X(110), 396, X(240), 424, X(392), 424);
        // One path is stroked three times, widest first. The cream at 34 lies over the outline
        // colour at 40 and leaves an edge of 3 on either side; the dashed pink specks go on last.
        // The preserving strokes keep the path alive until then.
        setColor(cr, st::kOutline);
        cairo_set_line_width(cr, 40);
        cairo_stroke_preserve(cr);
        setColor(cr, st::kCream);
        cairo_set_line_width(cr, 34);
        cairo_stroke_preserve(cr);
        const double dots[] = {0.5, 9};
        cairo_set_dash(cr, dots, 2, 0);
        setColor(cr, withAlpha(st::kPink, 0.45));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        // Dashing stays set on the context, so without this reset the wide outline of the other
        // half would come out as specks too.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    // Stitched hem on the shoulders.
    for (bool left : {true, false}) {
        auto X = [&](double x) { return left ? x : 2 * kMidX - x; };
        cairo_move_to(cr, X(52), 250);
        cairo_curve_to(cr, X(80), 340, X(200), 378, X(300), 386);
        setColor(cr, withAlpha(st::kCream, 0.7));
        cairo_set_line_width(cr, 2.5);
        const double dash[] = {9, 7};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    out.save(p, "spa_view_Black-body.png");
}

// Snug over her skull (its crown at y 956), so the whole cap shows under the screen's top edge.
constexpr double kCapTop = 1006;

void capDome(cairo_t* cr) {
    cairo_move_to(cr, 140, 812);
    cairo_curve_to(cr, 118, 918, 210, kCapTop, 373, kCapTop);
    cairo_curve_to(cr, 536, kCapTop, 628, 918, 606, 812);
    cairo_curve_to(cr, 500, 846, 246, 846, 140, 812);
    cairo_close_path(cr);
}

// Evaluates the cap's lower edge as a cubic Bezier for t from 0 to 1. The ends give (140, 812) and
// (606, 812), and t = 0.5 gives (373, 837.5).
Pt rimPoint(double t) {
    const Pt p0{140, 812}, c1{246, 846}, c2{500, 846}, p1{606, 812};
    const double u = 1 - t;
    return {u * u * u * p0.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p1.x,
            u * u * u * p0.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p1.y};
}

void writeCap(Output& out) {
    Piece p(560, 344, {kCapAt});
    cairo_t* cr = p.cr();
    // Locks of hair peeking out at the temples.
    for (bool left : {true, false}) {
        auto X = [&](double x) { return left ? x : 2 * kMidX - x - 18; };
        for (int i = 0; i < 3; ++i) {
            const double x = X(176 + i * 16);
            const double s = left ? 1 : -1;
            taper(cr, {x, 826}, {x - s * 14, 792.0 - i * 4}, {x + s * 3, 762.0 + i * 10}, 22, 15, 7);
            // Her light brown, as on the title, only a little deeper at the tips.
            linear(cr, {x, 826}, {x, 760}, {{0, lighter(st::kHair, 0.12)}, {1, mix(st::kHair, st::kHairShade, 0.3)}});
            fillOutline(cr, 2);
        }
    }
    capDome(cr);
    radial(cr, {330, 1000}, 330, {{0, lighter(kCapPink, 0.45)}, {0.7, kCapPink}, {1, towardOutline(kCapPink, 0.2)}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    Rng rng(7);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 10; ++col) {
            const double x = 120 + col * 52 + (row % 2) * 26 + rng.range(-4, 4);
            const double y = 850 + row * 42 + rng.range(-4, 4);
            circle(cr, x, y, 9);
            setColor(cr, {1, 1, 1, 0.85});
            cairo_fill(cr);
        }
    // Gathered folds.
    for (int i = 0; i < 7; ++i) {
        const double x = 170 + i * 68;
        cairo_move_to(cr, x, 845);
        cairo_curve_to(cr, x - 10, 900, x + 10, 960, x - 6, 1010);
        setColor(cr, withAlpha(towardOutline(kCapPink, 0.3), 0.25));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    capDome(cr);
    setColor(cr, st::kOutline);
    cairo_set_line_width(cr, st::kOutlineWidth);
    cairo_stroke(cr);
    // The ruffled elastic rim; its lower edge stays above the forehead pimple at (402, 796).
    for (int i = 0; i <= 28; ++i) {
        const Pt q = rimPoint(i / 28.0);
        circle(cr, q.x, q.y - 5, 11);
    }
    setColor(cr, lighter(kCapPink, 0.55));
    cairo_fill_preserve(cr);
    setColor(cr, towardOutline(kCapPink, 0.45));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i <= 40; ++i) {
        const Pt q = rimPoint(i / 40.0);
        (i == 0 ? cairo_move_to : cairo_line_to)(cr, q.x, q.y + 6);
    }
    setColor(cr, lighter(kCapPink, 0.2));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    out.save(p, "Shower-cap.png");
}

// The paste coats share one region: the face inside its outline, without the eyes (and
// without the mouth for cream and mask), under the shower cap.
void coatClip(cairo_t* cr, bool mouthFree, double eyeGrow) {
    // With the even-odd rule, a point inside both the head and an eye counts twice and falls
    // outside, which turns the eye and mouth ellipses into holes. The rule must be set before the
    // clip is made.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // Shrinks the head about (kMidX, 690), so a point 200 to the side of that centre moves in to
    // 191 and the coat stays inside the face outline. The restore comes before the openings are
    // added, because those must keep their full size; the head path already built survives it.
    cairo_save(cr);
    cairo_translate(cr, kMidX, 690);
    cairo_scale(cr, 0.955, 0.965);
    cairo_translate(cr, -kMidX, -690);
    headPath(cr);
    cairo_restore(cr);
    eyeOpenings(cr, eyeGrow);
    if (mouthFree) ellipse(cr, kMouthAt.x, kMouthAt.y, 48, 28);
    cairo_clip(cr);
    // A second clip only narrows the first, so the coat is left between y 408 and y 838. Nothing
    // here undoes the clips: callers wrap the call in a save and restore.
    cairo_rectangle(cr, 0, 408, 768, 838 - 408);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

constexpr int kCoatW = 444, kCoatH = 530;  // centred on (389, 671): y 406..936

void writeSoapCoat(Output& out) {
    Piece p(kCoatW, kCoatH, {kCoatAt});
    cairo_t* cr = p.cr();
    cairo_save(cr);
    coatClip(cr, false, 10);
    // A thin soapy film that dims the dirt, fading out before the face's edge.
    radial(cr, {382, 650}, 230, {{0, {1, 1, 1, 0.6}}, {0.75, {0.97, 0.98, 1.0, 0.45}}, {1, {0.95, 0.97, 1.0, 0}}});
    cairo_paint(cr);
    cairo_restore(cr);
    // Heaps of lather where hands rub soap in (forehead, cheeks, nose, chin), each a cloud of round
    // bubbles with one soft outline round the heap, skin showing between them: lather, not a mask.
    struct Heap {
        double x, y, rx, ry;
        int n;
    };
    const Heap heaps[] = {{382, 800, 150, 36, 16}, {250, 612, 52, 66, 10}, {514, 612, 52, 66, 10},
                          {382, 628, 30, 44, 5},   {382, 478, 96, 30, 10}, {292, 520, 40, 30, 5},
                          {472, 520, 40, 30, 5}};
    struct Bubble {
        double x, y, r;
    };
    std::vector<Bubble> foam;
    Rng rng(11);
    for (const Heap& h : heaps)
        for (int i = 0; i < h.n; ++i) {
            const double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.range(0, 1));
            Bubble b{h.x + std::cos(a) * h.rx * d, h.y + std::sin(a) * h.ry * d, rng.range(18, 34)};
            // Under the cap's rim, round: the coat stops at y 838.
            b.r = std::min(b.r, 834 - b.y);
            if (b.r < 10) continue;
            // Clear of the eyes, bubble edge included.
            bool inEye = false;
            for (Pt e : {kEyeL, kEyeR})
                if (std::pow((b.x - e.x) / (kEyeRx + 8 + b.r), 2) + std::pow((b.y - e.y) / (kEyeRy + 8 + b.r), 2) < 1)
                    inEye = true;
            if (!inEye) foam.push_back(b);
        }
    cairo_save(cr);
    coatClip(cr, false, 6);
    auto allBubbles = [&](double grow) {
        cairo_new_path(cr);
        for (const Bubble& b : foam) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, b.x, b.y, b.r + grow, 0, 2 * M_PI);
        }
    };
    allBubbles(2.5);
    setColor(cr, {0.60, 0.74, 0.93, 0.9});
    cairo_fill(cr);
    allBubbles(0);
    setColor(cr, {1, 1, 1, 0.97});
    cairo_fill(cr);
    // Each bubble's own shade low on it and a gleam high on it.
    for (const Bubble& b : foam) {
        cairo_new_path(cr);
        cairo_arc(cr, b.x, b.y, b.r * 0.78, M_PI * 1.1, M_PI * 1.9);
        setColor(cr, {0.78, 0.86, 0.97, 0.8});
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        circle(cr, b.x - b.r * 0.38, b.y + b.r * 0.38, b.r * 0.16);
        setColor(cr, {0.86, 0.93, 1, 1});
        cairo_fill(cr);
    }
    // Loose little bubbles round the heaps.
    for (int i = 0; i < 70; ++i) {
        const double x = rng.range(190, 580), y = rng.range(440, 840), r = rng.range(4, 10);
        bool inEye = false;
        for (Pt e : {kEyeL, kEyeR})
            if (std::pow((x - e.x) / (kEyeRx + 8 + r), 2) + std::pow((y - e.y) / (kEyeRy + 8 + r), 2) < 1) inEye = true;
        if (inEye) continue;
        circle(cr, x, y, r);
        setColor(cr, {1, 1, 1, 0.75});
        cairo_fill_preserve(cr);
        setColor(cr, {0.55, 0.70, 0.90, 0.8});
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        circle(cr, x - r * 0.35, y + r * 0.35, r * 0.25);
        setColor(cr, {1, 1, 1, 0.95});
        cairo_fill(cr);
    }
    cairo_restore(cr);
    out.save(p, "bubbleMask.png");
}

void writeCreamCoat(Output& out) {
    Piece p(kCoatW, kCoatH, {kCoatAt});
    cairo_t* cr = p.cr();
    cairo_save(cr);
    coatClip(cr, true, 10);
    const Rgba cream{1.0, 0.93, 0.90, 0.96};
    radial(cr, {370, 700}, 280, {{0, lighter(cream, 0.6)}, {0.7, cream}, {1, mix(cream, st::kPink, 0.25)}});
    cairo_paint(cr);
    // Swirls of cream.
    Rng rng(5);
    for (int i = 0; i < 26; ++i) {
        const double x = rng.range(190, 580), y = rng.range(450, 830), r = rng.range(14, 30);
        cairo_new_sub_path(cr);
        // The start lies between 0 and 3 radians and the end between 4 and 6.5, so a swirl covers
        // at least 1 radian and never runs backwards.
        cairo_arc(cr, x, y, r, rng.range(0, 3), rng.range(4, 6.5));
        setColor(cr, {1, 1, 1, 0.75});
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + 2, y - 3, r, 3.6, 5.6);
        setColor(cr, withAlpha(mix(cream, st::kPink, 0.5), 0.35));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // A soft rim around the openings.
    cairo_save(cr);
    // The growth of 10 matches the openings stroked next, so those lines run along the clip's
    // edge. The half inside each hole is cut away, and 2.5 of the 5 remains on the cream.
    coatClip(cr, true, 10);
    eyeOpenings(cr, 10);
    ellipse(cr, kMouthAt.x, kMouthAt.y, 48, 28);
    setColor(cr, withAlpha(mix(cream, st::kPink, 0.6), 0.6));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
    out.save(p, "cream22.png");
}

void writeMaskCoat(Output& out) {
    Piece p(kCoatW, kCoatH, {kCoatAt});
    cairo_t* cr = p.cr();
    const Rgba clay{0.60, 0.84, 0.58, 0.97};
    cairo_save(cr);
    coatClip(cr, true, 12);
    radial(cr, {370, 700}, 280, {{0, lighter(clay, 0.35)}, {0.75, clay}, {1, towardOutline(clay, 0.15)}});
    cairo_paint(cr);
    Rng rng(3);
    for (int i = 0; i < 500; ++i) {
        const double x = rng.range(170, 600), y = rng.range(440, 840), r = rng.range(1, 3.2);
        circle(cr, x, y, r);
        setColor(cr, rng.next() < 0.6 ? withAlpha(towardOutline(clay, 0.35), 0.45) : Rgba{1, 1, 1, 0.5});
        cairo_fill(cr);
    }
    for (int i = 0; i < 14; ++i) {
        const double x = rng.range(200, 560), y = rng.range(460, 820);
        shine(cr, x, y, rng.range(14, 26), rng.range(6, 10), 0.35);
    }
    // The 12 repeats the value given to coatClip above. If the two differed, the rim would leave
    // the edge of the clay.
    eyeOpenings(cr, 12);
    ellipse(cr, kMouthAt.x, kMouthAt.y, 48, 28);
    setColor(cr, withAlpha(towardOutline(clay, 0.3), 0.7));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_restore(cr);
    out.save(p, "cream12.png");
}

void writeDirt(Output& out) {
    Piece p(450, 520, {kDirtAt});
    cairo_t* cr = p.cr();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    headPath(cr);
    eyeOpenings(cr, 6);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Cute mud, as a picture book draws it: flat warm-brown splats with a wet lighter rim, a thin darker
    // outline, a glossy dab and a few crumbs flicked round them. Soft dark spots read as bruises.
    const Rgba mud{0.66, 0.44, 0.24};
    const Rgba rim = lighter(mud, 0.32);
    const Rgba line = towardOutline(mud, 0.55);
    struct Blot {
        double x, y, rx, ry;
    };
    // Clear of the pimples (drawn under the dirt), so every one of them still shows.
    const Blot blots[] = {{305, 792, 44, 16}, {300, 605, 30, 23}, {540, 650, 28, 22}, {384, 620, 17, 14},
                          {420, 452, 30, 15}, {208, 698, 19, 30}, {558, 700, 18, 28}, {318, 500, 22, 15},
                          {462, 506, 22, 16}};
    Rng rng(9);
    // A splat: round lobes round an oval, each blot its own bumps.
    auto splat = [&](const Blot& b, double inset) {
        std::vector<Pt> pts;
        const double phase = b.x * 0.37 + b.y * 0.11;
        for (int i = 0; i < 20; ++i) {
            const double a = i * 2 * M_PI / 20;
            const double k = 0.86 + 0.10 * std::sin(4 * a + phase) + 0.05 * std::sin(7 * a + 2 * phase);
            pts.push_back({b.x + std::cos(a) * (b.rx * k - inset), b.y + std::sin(a) * (b.ry * k - inset)});
        }
        assetgen::smoothClosed(cr, pts);
    };
    for (const Blot& b : blots) {
        // Two drops flicked off each splat, on its own side.
        const double a0 = rng.range(0, 2 * M_PI);
        for (int i = 0; i < 2; ++i) {
            const double a = a0 + i * rng.range(0.7, 1.4), d = rng.range(1.15, 1.4);
            const double r = std::fmax(3.0, std::fmin(b.rx, b.ry) * rng.range(0.16, 0.24));
            circle(cr, b.x + std::cos(a) * b.rx * d, b.y + std::sin(a) * b.ry * d, r);
            setColor(cr, mud);
            fillOutline(cr, 1.8, line);
        }
        cairo_new_path(cr);
        splat(b, 0);
        setColor(cr, rim);
        fillOutline(cr, 2.4, line);
        cairo_new_path(cr);
        splat(b, std::fmin(b.rx, b.ry) * 0.22);
        setColor(cr, mud);
        cairo_fill(cr);
        // Crumbs inside, a touch darker, and the wet shine up-left.
        for (int i = 0; i < 3; ++i) {
            const double a = rng.range(0, 2 * M_PI), d = rng.range(0.15, 0.5);
            circle(cr, b.x + std::cos(a) * b.rx * d, b.y + std::sin(a) * b.ry * d, rng.range(1.8, 3.0));
            setColor(cr, towardOutline(mud, 0.3));
            cairo_fill(cr);
        }
        ellipse(cr, b.x - b.rx * 0.38, b.y + b.ry * 0.38, b.rx * 0.2, b.ry * 0.14);
        setColor(cr, {1, 1, 1, 0.55});
        cairo_fill(cr);
    }
    out.save(p, "Dirty-Mask.png");
}

void writePimple(Output& out) {
    // Drawn around the origin instead of a canvas place, because the scene repeats this one
    // picture at several spots. The glow's radius of 17 leaves 1 free at each edge of the 36.
    Piece p(36, 36, {});
    cairo_t* cr = p.cr();
    circle(cr, 0, 0, 17);
    radial(cr, {0, 0}, 17, {{0, {0.95, 0.42, 0.42, 0.75}}, {1, {0.95, 0.5, 0.5, 0}}});
    cairo_fill(cr);
    circle(cr, 0, 0, 9.5);
    radial(cr, {-2, 2}, 10, {{0, {1.0, 0.62, 0.58}}, {1, {0.88, 0.34, 0.38}}});
    fillOutline(cr, 1.5, {0.68, 0.22, 0.28});
    circle(cr, 0.5, 1.5, 4);
    setColor(cr, {1.0, 0.97, 0.82});
    cairo_fill(cr);
    circle(cr, -0.8, 2.8, 1.4);
    setColor(cr, {1, 1, 1});
    cairo_fill(cr);
    out.save(p, "Pimple.png");
}

void writeSlicesOnEyes(Output& out) {
    // A slice laid on an eye must hide the whole opening, and one slice (a 72-wide tray icon) must
    // not reach both eye pictures at once.
    for (Pt spot : {kSliceSpotL, kSliceSpotR}) {
        // The eye is picked by the side of kMidX the slice lies on, so a spot moved across the
        // middle would be checked against the other eye.
        const Pt eye = spot.x < kMidX ? kEyeL : kEyeR;
        const Box onEye = Box::of(spot, kSliceOnEye, kSliceOnEye, 0.6, 0.85);
        if (!onEye.covers({eye.x - kEyeRx, eye.y - kEyeRy, eye.x + kEyeRx, eye.y + kEyeRy}))
            out.fail("an eye slice does not cover its eye");
    }
    if (Box::of(kSliceSpotR, kSliceOnEye, kSliceOnEye, 0.6, 0.85).x0 -
            Box::of(kSliceSpotL, kSliceOnEye, kSliceOnEye, 0.6, 0.85).x1 <= 72)
        out.fail("one eye slice can meet both eye pictures");
    // Anchor (0.6, 0.85): the slice centre is 0.1 w left of and 0.35 h below the anchor point.
    const double r = kSliceOnEye / 2.0 - 2;
    {
        Piece p(kSliceOnEye, kSliceOnEye, {kSliceSpotL, 0.6, 0.85});
        drawSlice(p.cr(), {kSliceSpotL.x - 0.1 * kSliceOnEye, kSliceSpotL.y - 0.35 * kSliceOnEye}, r, 0.2);
        out.save(p, "brush1-13.png");
    }
    {
        Piece p(kSliceOnEye, kSliceOnEye, {kSliceSpotR, 0.6, 0.85});
        // The turn differs from the first slice's 0.2 so that the two don't show the same seed
        // pattern side by side.
        drawSlice(p.cr(), {kSliceSpotR.x - 0.1 * kSliceOnEye, kSliceSpotR.y - 0.35 * kSliceOnEye}, r, 1.1);
        out.save(p, "brush1-14.png");
    }
}

}  // namespace

void headPath(cairo_t* cr) {
    cairo_save(cr);
    enterFace(cr);
    cairo_new_sub_path(cr);
    cu::headPath(cr);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Appends both eyes to the current path and leaves filling, clipping or stroking to the caller. A
// larger grow keeps a layer further from the eyes: bubbles use 4, dirt 6, soap and cream 10, the
// clay mask 12.
void eyeOpenings(cairo_t* cr, double grow) {
    for (Pt e : {kEyeL, kEyeR}) ellipse(cr, e.x, e.y, kEyeRx + grow, kEyeRy + grow);
}

// Discs are laid from the outside in, each covering the middle of the last: for r = 50 the dark
// rind reaches 50, the pale rind 44 and the flesh 40. The turn is in radians and rotates only the
// seeds and the lines between them.
void drawSlice(cairo_t* cr, Pt c, double r, double turn) {
    circle(cr, c.x, c.y, r);
    setColor(cr, kRind);
    fillOutline(cr, 2.5);
    circle(cr, c.x, c.y, r * 0.88);
    setColor(cr, lighter(kRind, 0.45));
    cairo_fill(cr);
    circle(cr, c.x, c.y, r * 0.8);
    radial(cr, c, r * 0.8, {{0, lighter(kFlesh, 0.5)}, {0.7, kFlesh}, {1, mix(kFlesh, kRind, 0.25)}});
    cairo_fill(cr);
    // Three seed chambers around the core.
    for (int i = 0; i < 3; ++i) {
        const double a = turn + i * 2 * M_PI / 3;
        for (int k = -1; k <= 1; ++k) {
            const double b = a + k * 0.32;
            cairo_save(cr);
            cairo_translate(cr, c.x + std::cos(b) * r * 0.42, c.y + std::sin(b) * r * 0.42);
            // Turning by the seed's own angle points its long side at the centre of the slice.
            cairo_rotate(cr, b);
            ellipse(cr, 0, 0, r * 0.11, r * 0.06);
            cairo_restore(cr);
            setColor(cr, {0.97, 1.0, 0.88, 0.95});
            cairo_fill_preserve(cr);
            setColor(cr, withAlpha(kRind, 0.35));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, c.x, c.y);
        // Adding a third of pi, 60 degrees, puts the pale line midway between two chambers, which
        // are 120 degrees apart.
        cairo_line_to(cr, c.x + std::cos(a + M_PI / 3) * r * 0.6, c.y + std::sin(a + M_PI / 3) * r * 0.6);
        setColor(cr, withAlpha(lighter(kFlesh, 0.7), 0.7));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    shine(cr, c.x - r * 0.35, c.y + r * 0.4, r * 0.3, r * 0.16, 0.6);
}

void writeFace(Output& out) {
    writeFacePicture(out);
    writeEyeWhites(out);
    writeIris(out);
    writeLids(out);
    writeLips(out);
    writeBrows(out);
    writeBrowHairs(out);
    writeBody(out);
    writeCap(out);
    writeSoapCoat(out);
    writeCreamCoat(out);
    writeMaskCoat(out);
    writeDirt(out);
    writePimple(out);
    writeSlicesOnEyes(out);
}

}  // namespace spa
