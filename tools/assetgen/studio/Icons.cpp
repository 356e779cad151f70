// Category icons, wardrobe category buttons and every category's ten thumbnails. Each shows the
// item itself, drawn by the same code that dresses the girl.
#include <algorithm>
#include <cmath>
#include <functional>

#include "studio/Items.h"
#include "studio/Writers.h"

namespace studio {

namespace {

using DrawFn = std::function<void(cairo_t*)>;

// Turns item drawings into card thumbnails and category tiles by pairing a drawing function with
// the rectangle of its coordinates that should be seen. makeupItem and wardrobeItem pick the
// function, makeupBox and wardrobeBox pick the rectangle for the same category and variant, and
// fit scales one through the other. writeIcons and writeThumbnails start the work and save the
// pictures; neither needs the other to have run. While drawing, fit and face set the shared gBoost
// and gLine, so pictures are made one after another. Y grows upward throughout, so y0 is a box's
// bottom edge.
struct Box {
    double x0, y0, x1, y1;
};

// Draws `fn` (in its own coordinates) so that `src` fills a square of `size` centred on c.
void fit(cairo_t* cr, Pt c, double size, Box src, const DrawFn& fn, double boost = 0.5) {
    // The longer side of src decides the scale, so the whole box fits undistorted and the shorter
    // side is centred with room to spare. kEyeBox is 170 by 190: at size 118, s is 118 / 190 =
    // 0.62 and the width comes to about 106.
    const double s = size / std::max(src.x1 - src.x0, src.y1 - src.y0);
    cairo_save(cr);
    // Cairo applies the latest transform first: a point is shifted so that the middle of src is at
    // zero, then scaled, then moved to c. No clip is set here, so whatever fn draws outside src
    // still shows unless the caller clips it.
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -(src.x0 + src.x1) / 2, -(src.y0 + src.y1) / 2);
    const double old = gBoost;
    // The smaller the scale, the larger the boost, within 1 to 6. With the default 0.5 and size
    // 109.2, kHeadBox gives s = 0.113 and a boost of 4.4, while kEyeBox gives 0.5 / 0.57 = 0.87,
    // which is raised to 1.
    gBoost = std::clamp(boost / s, 1.0, 6.0);
    fn(cr);
    gBoost = old;
    cairo_restore(cr);
}

// Face-frame drawings need the frame's own line width.
DrawFn face(std::function<void(cairo_t*)> f) {
    return [f](cairo_t* cr) {
        // Set when the drawing runs, not when the function is built, because other drawing can
        // happen in between.
        gLine = 1;
        f(cr);
    };
}

// A close-up of the left eye on a patch of skin, for eye items.
void eyeCloseup(cairo_t* cr, int lens) {
    circle(cr, kEyeL.x, kEyeL.y + 20, 120);
    // Solid skin out to 96 units (0.8 of the radius), then a fade to clear at 120, so the patch
    // has no hard rim.
    radial(cr, {kEyeL.x, kEyeL.y + 20}, 120, {{0, st::kSkin}, {0.8, st::kSkin}, {1, withAlpha(st::kSkin, 0)}});
    cairo_fill(cr);
    ellipse(cr, kEyeL.x, kEyeL.y, kEyeRx, kEyeRy);
    setColor(cr, st::kEyeWhite);
    cairo_fill(cr);
    // The clip keeps the iris inside the eye opening, and the translate is needed because drawIris
    // works around (0, 0). Both end before the rim is stroked; under the clip the outer half of
    // that line would be lost.
    cairo_save(cr);
    ellipse(cr, kEyeL.x, kEyeL.y, kEyeRx, kEyeRy);
    cairo_clip(cr);
    cairo_translate(cr, kEyeL.x, kEyeL.y);
    drawIris(cr, lens);
    cairo_restore(cr);
    ellipse(cr, kEyeL.x, kEyeL.y, kEyeRx, kEyeRy);
    setColor(cr, withAlpha(st::kOutline, 0.8));
    cairo_set_line_width(cr, lw(2));
    cairo_stroke(cr);
}

// Paints f (a layer drawn over both eyes) on the left eye's side only: a close-up of the left eye shows
// no clipped sliver of the right one.
template <class F>
void leftEyeOnly(cairo_t* cr, F f) {
    cairo_save(cr);
    cairo_rectangle(cr, -1000, -1000, 1000, 2000);
    cairo_clip(cr);
    f();
    cairo_restore(cr);
}

// The girl's head with one item, for thumbnails that show an item in place.
// Her head down to just under the chin (long hair runs off the card): her face as large as the card
// allows, so her eyes read as on screen.
const Box kHeadBox{-300, -330, 300, 430};
const Box kEyeBox{-175, -80, -5, 110};
const Box kBrowBox{-175, -60, 175, 130};
const Box kLipBox{-50, -205, 50, -115};  // centred on her mouth, the lipstick's width and a margin
const Box kEarBox{-270, -240, -140, -50};
const Box kFlowerBox{kFlowerAt.x - 85, kFlowerAt.y - 85, kFlowerAt.x + 85, kFlowerAt.y + 85};
const Box kBlushBox{-230, -250, 230, 80};

// Wardrobe drawings live in canvas coordinates of the wardrobe.
const Box kShoeBox{318, 228, 428, 338};
const Box kLowShoeBox{324, 222, 422, 306};
const Box kBootBox{290, 228, 456, 510};
const Box kGlassesBox{318, 826, 418, 910};
const Box kNecklaceBox{340, 736, 398, 806};
const Box kChokerBox{343, 772, 395, 818};
const Box kBraceletBox{446, 592, 510, 656};

Box bagBox(int v) {
    // Must stay equal to the table in wardrobeItem, which draws the bag at these points; a change
    // in one alone shifts the bag in its frame. Entry 0 is a filler, since bags count from 1.
    static const Pt places[11] = {{0, 0},     {533, 597}, {489, 558}, {533, 597}, {499, 576}, {533, 599},
                                  {479, 553}, {533, 597}, {478, 573}, {481, 566}, {529, 590}};
    const Pt p = places[v];
    const bool low = v == 2 || v == 4 || v == 6 || v == 8 || v == 9;
    // The low bags get a box whose top stays at y 630 wherever their point lies: bag 2 at (489,
    // 558) gives x 449..529, y 528..630. The others get 96 by 82 around their point: bag 1 gives x
    // 485..581, y 555..637.
    return low ? Box{p.x - 40, p.y - 30, p.x + 40, 630} : Box{p.x - 48, p.y - 42, p.x + 48, p.y + 40};
}

// The girl as the studio shows her at the start (lens 1, liner 1, lashes 9), with a hairstyle and blush:
// without the liner her eyes read smaller than on screen.
void wholeFace(cairo_t* cr, int hair, int blush) {
    drawEyeWhites(cr);
    for (Pt e : {kEyeL, kEyeR}) {
        cairo_save(cr);
        cairo_translate(cr, e.x, e.y);
        drawIris(cr, 1);
        cairo_restore(cr);
    }
    drawHead(cr);
    drawLiner(cr, 1);
    drawLashes(cr, 9);
    drawBrows(cr, 0);
    drawLips(cr, 1);
    if (blush) drawBlush(cr, blush);
    drawHair(cr, hair);
}

// The item picture of makeup category c (1..10), variant v.
DrawFn makeupItem(int c, int v) {
    switch (c) {
        case 1: return face([v](cairo_t* cr) { wholeFace(cr, v, 0); });
        case 2: return face([v](cairo_t* cr) { drawIris(cr, v); });
        case 3:
            return face([v](cairo_t* cr) {
                eyeCloseup(cr, 1);
                cairo_save(cr);
                cairo_scale(cr, -1, 1);
                eyeCloseup(cr, 1);
                cairo_restore(cr);
                drawBrows(cr, v);
            });
        case 4: return face([v](cairo_t* cr) { eyeCloseup(cr, 1); leftEyeOnly(cr, [&] { drawLiner(cr, v); }); });
        case 5:
            return face([v](cairo_t* cr) {
                eyeCloseup(cr, 1);
                leftEyeOnly(cr, [&] {
                    drawShadow(cr, v);
                    drawLiner(cr, 1);
                });
            });
        case 6: return face([v](cairo_t* cr) { eyeCloseup(cr, 1); leftEyeOnly(cr, [&] { drawLashes(cr, v); }); });
        case 7: return face([v](cairo_t* cr) { wholeFace(cr, 2, v); });
        case 8: return face([v](cairo_t* cr) { drawLips(cr, v); });
        case 9: return face([v](cairo_t* cr) { drawEarrings(cr, v, false); });
        default: return face([v](cairo_t* cr) { drawFlower(cr, v); });
    }
}

// Frames the left earring by its length, so that short and long ones both fill the card. At size
// 109.2 the 80-unit box of variants 1 and 7 is enlarged 1.37 times, while kEarBox, 190 high for
// variant 6, is reduced to 0.57.
Box earBox(int v) {
    if (v == 1 || v == 7) return {kLobeL.x - 40, kLobeL.y - 50, kLobeL.x + 40, kLobeL.y + 30};
    if (v == 6) return kEarBox;
    return {kLobeL.x - 55, kLobeL.y - 95, kLobeL.x + 55, kLobeL.y + 15};
}

// Gives the rectangle for makeupItem's drawing of the same category, in the same face-frame units.
// Only the earrings use v; category 2 is centred on zero because drawIris is.
Box makeupBox(int c, int v = 1) {
    switch (c) {
        case 1: return kHeadBox;
        case 2: return {-40, -40, 40, 40};
        case 3: return {-170, -60, 170, 140};
        case 4:
        case 5:
        case 6: return kEyeBox;
        case 7: return {-250, -290, 250, 190};
        case 8: return kLipBox;
        case 9: return earBox(v);
        default: return kFlowerBox;
    }
}

// Categories 1 and 4 reuse face-frame drawings and so are wrapped in face; the others draw in
// wardrobe canvas coordinates. wardrobeBox has to answer in the same units for each, or the item
// falls outside the picture.
DrawFn wardrobeItem(int c, int v) {
    switch (c) {
        case 1: return face([v](cairo_t* cr) { drawFlower(cr, v); });
        case 2:
            return [v](cairo_t* cr) {
                // A short length of arm in skin colour, laid down first so that the bracelet sits
                // on something.
                capsule(cr, {462, 650}, {492, 598}, 7);
                setColor(cr, st::kSkin);
                cairo_fill(cr);
                drawBracelet(cr, v);
            };
        case 3: return [v](cairo_t* cr) { drawDress(cr, v); };
        case 4: return face([v](cairo_t* cr) { drawEarrings(cr, v, false); });
        case 5: return [v](cairo_t* cr) { drawGlasses(cr, v); };
        case 6:
            return [v](cairo_t* cr) {
                if (v == 8) drawFigure(cr);  // a choker reads only round a neck
                drawNecklace(cr, v);
            };
        case 7: return [v](cairo_t* cr) {
            static const Pt places[11] = {{0, 0},     {533, 597}, {489, 558}, {533, 597}, {499, 576}, {533, 599},
                                          {479, 553}, {533, 597}, {478, 573}, {481, 566}, {529, 590}};
            drawBag(cr, v, places[v]);
        };
        // The whole figure is drawn although the box holds only the part round the shoes; the
        // caller's clip cuts off the rest.
        default: return [v](cairo_t* cr) { drawFigure(cr); drawShoes(cr, v); };
    }
}

Box wardrobeBox(int c, int v) {
    switch (c) {
        case 1: return kFlowerBox;
        case 2: return kBraceletBox;
        case 3: {
            double hem, flare;
            // Fills in both values, which have no others before this. The box is centred on x 369
            // with 12 to spare at the sides and below the hem: hem 400 and flare 90 would give x
            // 267..471, y 388..800.
            dressExtent(v, hem, flare);
            return {369 - flare - 12, hem - 12, 369 + flare + 12, 800};
        }
        case 4: return earBox(v);
        case 5: return kGlassesBox;
        case 6: return v == 8 ? kChokerBox : kNecklaceBox;
        case 7: return bagBox(v);
        // Variant 9 needs a box 312 high; the usual shoe box is only 84 high and would cut it off.
        default: return v == 9 ? kBootBox : v == 5 ? kShoeBox : kLowShoeBox;
    }
}

// Card behind each thumbnail.
void card(cairo_t* cr, double size, const Rgba& c) {
    const double h = size / 2;
    // Drawn first and set lower than the card: for size 130 the shadow spans y -64..60 and the
    // card -60..62, so a 4-unit strip shows beneath.
    roundedRect(cr, -h + 3, -h + 1, size - 6, size - 6, 22);
    setColor(cr, withAlpha(towardOutline(c, 0.4), 0.5));
    cairo_fill(cr);
    roundedRect(cr, -h + 3, -h + 5, size - 6, size - 8, 22);
    linear(cr, {0, h}, {0, -h}, {{0, rgb(255, 255, 255)}, {1, lighter(c, 0.75)}});
    fillOutlineScaled(cr, 4, towardOutline(c, 0.2));
    roundedRect(cr, -h + 11, -h + 13, size - 22, size - 24, 16);
    setColor(cr, withAlpha(lighter(c, 0.3), 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// "None": the first item faded under a red no-sign.
void noneMark(cairo_t* cr, double r) {
    circle(cr, 0, 0, r);
    setColor(cr, rgb(235, 60, 80));
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    // 0.7 of r on both axes is 0.99 r from the centre, so the bar ends on the ring without poking
    // through.
    cairo_move_to(cr, -r * 0.7, -r * 0.7);
    cairo_line_to(cr, r * 0.7, r * 0.7);
    cairo_stroke(cr);
}

void thumbnail(Output& out, const std::string& name, const Rgba& c, const DrawFn& item, Box box, bool none,
               double fill = 0.8, double boost = 0.5) {
    // The box (the tap area) keeps its size; the card is a little smaller, so at the column's place it
    // ends inside the panel's outline, short of the screen edge, and still covers the box to its margin.
    const int size = 130;
    const double cardSize = 116;
    Piece p(size, size, {{0, 0}});
    cairo_t* cr = p.cr();
    card(cr, cardSize, c);
    roundedRect(cr, -cardSize / 2 + 8, -cardSize / 2 + 10, cardSize - 16, cardSize - 18, 18);
    cairo_save(cr);
    cairo_clip(cr);
    if (none) cairo_push_group(cr);
    fit(cr, {0, 2}, cardSize * fill, box, item, boost);
    if (none) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.35);
    }
    cairo_restore(cr);
    if (none) noneMark(cr, 35);
    out.save(p, name);
}

// Indexed by category number, so entry 0 only pads; the file name tables start at 0 and are read
// with c - 1.
const Rgba kMakeupCol[11] = {st::kPink,          rgb(250, 180, 120), rgb(140, 190, 250), rgb(200, 160, 120),
                             rgb(120, 120, 150), rgb(200, 150, 240), rgb(140, 120, 200), rgb(255, 150, 150),
                             rgb(240, 110, 150), rgb(240, 190, 90),  rgb(130, 210, 140)};
const Rgba kWardrobeCol[9] = {st::kPink,          rgb(130, 210, 140), rgb(240, 190, 90),  rgb(255, 140, 190),
                              rgb(240, 190, 90),  rgb(140, 190, 250), rgb(200, 150, 240), rgb(250, 160, 110),
                              rgb(150, 140, 230)};

// ---- category tiles -------------------------------------------------------------------------

void tile(cairo_t* cr, Pt c, double w, double h, const Rgba& col) {
    roundedRect(cr, c.x - w / 2, c.y - h / 2 - 5, w, h, 36);
    setColor(cr, withAlpha(towardOutline(col, 0.45), 0.6));
    cairo_fill(cr);
    roundedRect(cr, c.x - w / 2, c.y - h / 2, w, h, 36);
    linear(cr, {c.x, c.y + h / 2}, {c.x, c.y - h / 2}, {{0, lighter(col, 0.55)}, {0.55, lighter(col, 0.15)}, {1, col}});
    fillOutlineScaled(cr, 4, towardOutline(col, 0.45));
    roundedRect(cr, c.x - w / 2 + 10, c.y - h / 2 + 10, w - 20, h - 20, 28);
    setColor(cr, withAlpha(rgb(255, 255, 255), 0.65));
    cairo_set_line_width(cr, 3);
    cairo_set_dash(cr, (const double[]){9, 7}, 2, 0);
    cairo_stroke(cr);
    // A dash pattern stays set on the context, so it is cleared here; otherwise later outlines
    // would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    ellipse(cr, c.x - w * 0.12, c.y + h * 0.36, w * 0.3, h * 0.07);
    setColor(cr, withAlpha(rgb(255, 255, 255), 0.45));
    cairo_fill(cr);
}

void badge(cairo_t* cr, Pt c, double r, const Rgba& col) {
    starPath(cr, c.x, c.y, r, 5, 0.5);
    radial(cr, {c.x - r * 0.2, c.y + r * 0.2}, r, {{0, lighter(col, 0.6)}, {1, col}});
    fillOutlineScaled(cr, 3, towardOutline(col, 0.5));
    // The sparkle's centre is 1.2 r to the side and its size 0.45 r, 1.65 r together. deco allows
    // 1.8 r for this, so enlarging it here means enlarging the box there.
    sparkle(cr, c.x + r * 1.2, c.y - r * 0.6, r * 0.45, {1, 1, 1, 0.95});
}

// A tested icon: its box (sprite size) covers the tile it draws, so a tap anywhere on the tile
// lands in it.
struct IconSpec {
    int k;
    Pt at;
    int w, h;
};

void lipstickTube(cairo_t* cr, Pt c, double s) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, s, s);
    // The tilt comes after the move and scale, so the tube is built upright about (0, 0): case
    // from -50 to -4, collar to 12, then the slanted stick up to 54. It leans right by about 20
    // degrees.
    cairo_rotate(cr, -0.35);
    roundedRect(cr, -16, -50, 32, 46, 5);
    linear(cr, {-16, 0}, {16, 0}, {{0, towardOutline(st::kGold, 0.15)}, {0.4, lighter(st::kGold, 0.4)}, {1, towardOutline(st::kGold, 0.2)}});
    fillOutlineScaled(cr, 3);
    roundedRect(cr, -12, -4, 24, 16, 3);
    setColor(cr, lighter(st::kGold, 0.3));
    fillOutlineScaled(cr, 2.4);
    cairo_move_to(cr, -10, 12);
    cairo_line_to(cr, -10, 40);
    cairo_line_to(cr, 10, 54);
    cairo_line_to(cr, 10, 12);
    cairo_close_path(cr);
    linear(cr, {-10, 0}, {10, 0}, {{0, rgb(240, 60, 110)}, {1, rgb(190, 20, 70)}});
    fillOutlineScaled(cr, 2.6);
    shine(cr, -4, 30, 3, 10, 0.7);
    cairo_restore(cr);
}

void mascaraWand(cairo_t* cr, Pt c, double s) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, s, s);
    cairo_rotate(cr, 0.6);
    roundedRect(cr, -9, -60, 18, 60, 8);
    linear(cr, {-9, 0}, {9, 0}, {{0, rgb(150, 80, 200)}, {0.5, rgb(210, 160, 250)}, {1, rgb(120, 60, 180)}});
    fillOutlineScaled(cr, 2.6);
    cairo_rectangle(cr, -2, 0, 4, 28);
    setColor(cr, rgb(120, 120, 130));
    cairo_fill(cr);
    roundedRect(cr, -7, 24, 14, 30, 6);
    setColor(cr, rgb(40, 30, 40));
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.6);
    setColor(cr, rgb(20, 15, 20));
    // Seven bristles, at y 26 to 50, reach 3 units past the brush on both sides. They share one
    // path and are stroked once after the loop.
    for (double y = 26; y < 54; y += 4) {
        cairo_move_to(cr, -10, y);
        cairo_line_to(cr, 10, y + 1);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void compact(cairo_t* cr, Pt c, double s) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, s, s);
    circle(cr, 0, 0, 44);
    linear(cr, {0, 44}, {0, -44}, {{0, lighter(st::kGold, 0.4)}, {1, towardOutline(st::kGold, 0.15)}});
    fillOutlineScaled(cr, 3);
    circle(cr, 0, 0, 34);
    radial(cr, {-8, 8}, 40, {{0, rgb(255, 190, 200)}, {1, rgb(240, 110, 140)}});
    fillOutlineScaled(cr, 2.4);
    heartPath(cr, 0, 0, 12);
    setColor(cr, withAlpha(rgb(255, 255, 255), 0.6));
    cairo_fill(cr);
    // brush
    cairo_rotate(cr, -0.7);
    roundedRect(cr, 30, -6, 60, 12, 6);
    setColor(cr, rgb(190, 130, 90));
    fillOutlineScaled(cr, 2.4);
    ellipse(cr, 22, 0, 18, 14);
    setColor(cr, rgb(255, 200, 200));
    fillOutlineScaled(cr, 2.4);
    cairo_restore(cr);
}

void makeupPictogram(cairo_t* cr, int cat, Pt c, double size) {
    switch (cat) {
        case 4: {  // eyeliner: eye and a pencil
            fit(cr, c, size, makeupBox(4), makeupItem(4, 3), 1.2);
            break;
        }
        case 6:
            fit(cr, {c.x - 10, c.y}, size, makeupBox(6), makeupItem(6, 2), 1.2);
            mascaraWand(cr, {c.x + size * 0.32, c.y + size * 0.05}, size / 150);
            break;
        case 7:
            compact(cr, c, size / 120);
            break;
        case 8:
            fit(cr, {c.x - size * 0.12, c.y - size * 0.1}, size * 0.7, makeupBox(8), makeupItem(8, 2), 1.2);
            lipstickTube(cr, {c.x + size * 0.25, c.y + size * 0.1}, size / 150);
            break;
        case 9: {  // a pair of drop earrings, apart, so they read as a pair and not as one charm
            Box b = makeupBox(9);
            fit(cr, {c.x - size * 0.42, c.y + size * 0.3}, size * 1.05, b, makeupItem(9, 4), 1.2);
            fit(cr, {c.x + size * 0.42, c.y + size * 0.3}, size * 1.05, b, makeupItem(9, 4), 1.2);
            break;
        }
        default:
            fit(cr, c, size, makeupBox(cat), makeupItem(cat, cat == 1 ? 2 : cat == 2 ? 3 : cat == 3 ? 1 : cat == 5 ? 2 : 1),
                1.2);
    }
}

}  // namespace

void writeIcons(Output& out) {
    const double tw = 180, th = 170;
    // A tested icon draws its tile centred on its own place (its shadow hangs 5 below, hence the half
    // shift), so that its box, trimmed to the drawing when written, is the tile a child taps.
    auto tileAround = [&](cairo_t* cr, Pt at, int cat, const Rgba& col, double w, double h = 170, double grow = 1) {
        const Pt c{at.x, at.y + 2.5};
        tile(cr, c, w, h, col);
        cairo_save(cr);
        roundedRect(cr, c.x - w / 2 + 6, c.y - h / 2 + 6, w - 12, h - 12, 30);
        cairo_clip(cr);
        makeupPictogram(cr, cat, c, 118 * grow * std::min(w / tw, h / th));
        cairo_restore(cr);
    };
    auto tested = [&](int k, Pt at, int cat, const Rgba& col, double w = 180, double h = 170) {
        Piece p(int(w) + 24, int(h) + 24, {at});
        tileAround(p.cr(), at, cat, col, w, h);
        out.save(p, numbered("Makeup-panelitem22_%d.png", k));
    };
    // A decoration on the top right of the tile of the icon at `tileAt` (an untested picture: any size).
    const Pt corner{74, 68};
    auto deco = [&](int k, Pt at, Pt tileAt, double r, const Rgba& col) {
        const Pt where{tileAt.x + corner.x, tileAt.y + corner.y};
        const int w = int(2 * (std::fabs(where.x - at.x) + r * 1.8)) + 4;
        const int h = int(2 * (std::fabs(where.y - at.y) + r * 1.8)) + 4;
        Piece p(w, h, {at});
        badge(p.cr(), where, r, col);
        out.save(p, numbered("Makeup-panelitem22_%d.png", k));
    };
    // Page 1: hairstyle (icon 1), eye lens (icon 3), each with its badge.
    const Pt hair{243, 170}, lens{550, 150}, brows{256, 150}, liner{532, 200}, shadow{263, 184}, mascara{568, 261};
    tested(1, hair, 1, kMakeupCol[1]);
    deco(2, {235, 150}, hair, 16, st::kGold);
    tested(3, lens, 2, kMakeupCol[2]);
    deco(4, {550, 150}, lens, 16, st::kGold);
    // Page 2: eyebrows (icon 5), eyeliner (icon 7).
    tested(5, brows, 3, kMakeupCol[3]);
    deco(6, {250, 150}, brows, 16, st::kPink);
    tested(7, liner, 4, kMakeupCol[4], 180, 140);  // shorter: its top under the ledge's lace
    deco(8, {520, 162}, {liner.x, liner.y - 15}, 16, st::kPink);  // on the shorter tile's corner
    // Page 3: eye shadow (icon 9) and mascara, tested and drawn by icon 11. Icon 12 only lends its box to
    // the lipstick of page 4, so it is the lipstick tile's size around its place, with a few sparkles on
    // the mascara tile.
    tested(9, shadow, 5, kMakeupCol[5]);
    deco(10, {250, 149}, shadow, 16, st::kMint);
    // The mascara's place is high: its tile, as square as the others and centred on the place (its box,
    // 162 x 161 with the margin, is the area a child taps), stands in front of the panel's ledge.
    {
        Piece p(174, 180, {mascara});
        tileAround(p.cr(), {mascara.x, mascara.y + 0.5}, 6, kMakeupCol[6], 150, 145, 1.2);
        out.save(p, "Makeup-panelitem22_11.png");
    }
    const Pt lipstick{550, 160};
    {
        Piece p(int(tw) + 12, int(th) + 18, {lipstick});
        sparkle(p.cr(), mascara.x + 54, mascara.y - 60, 10, {1, 1, 1, 0.9});
        sparkle(p.cr(), mascara.x - 58, mascara.y - 66, 7, {1, 1, 1, 0.8});
        out.save(p, "Makeup-panelitem22_12.png");
    }
    // Page 4: blush, drawn by icon 13 with icon 14 (a badge on it) over it, both tested; lipstick drawn by
    // icon 16 where icon 12's box lies, tapped through that box.
    const Pt blush{191, 196}, blushBadge{259, 155};
    tested(13, blush, 7, kMakeupCol[7], 180, 150);  // shorter: under the lace
    {
        Piece p(48, 48, {blushBadge});
        badge(p.cr(), {blushBadge.x - 3, blushBadge.y + 2}, 16, st::kLilac);
        out.save(p, "Makeup-panelitem22_14.png");
    }
    deco(15, {572, 239}, lipstick, 16, st::kLilac);
    {
        Piece p(int(tw) + 24, int(th) + 44, {{550, 170}});
        tileAround(p.cr(), lipstick, 8, kMakeupCol[8], tw);
        out.save(p, "Makeup-panelitem22_16.png");
    }
    // Page 5: earrings (icon 17), hair flowers (icon 18).
    tested(17, {250, 217}, 9, kMakeupCol[9], 180, 108);  // shorter: under the ledge's lace
    tested(18, {547, 142}, 10, kMakeupCol[10]);

    // Wardrobe category buttons: 120 x 130, shown at 0.95 in the 130-wide column, 150 apart. The tile
    // leaves room above it: the column's top button rests with its picture's edge at the screen's top.
    for (int k = 1; k <= 8; ++k) {
        Piece p(120, 130, {{0, 0}});
        const Pt c{0, -2};
        tile(p.cr(), c, 112, 114, kWardrobeCol[k]);
        static const int show[9] = {0, 1, 3, 2, 3, 1, 2, 1, 2};
        cairo_save(p.cr());
        roundedRect(p.cr(), -50, c.y - 51, 100, 102, 28);
        cairo_clip(p.cr());
        fit(p.cr(), c, 80, wardrobeBox(k, show[k]), wardrobeItem(k, show[k]), 1.0);
        cairo_restore(p.cr());
        out.save(p, numbered("Button%d.png", k));
    }
}

void writeThumbnails(Output& out) {
    for (int c = 1; c <= 10; ++c)
        for (int j = 1; j <= 10; ++j) {
            // Ten is "none" everywhere but the hairstyles.
            const bool none = c != 1 && j == 10;
            const int v = none ? 1 : j;
            const double fill = c == 2 ? 0.62 : 0.84;
            // Her whole face (hairstyles, blush) with finer lines than an item alone: thick ones would
            // close up her eyes at this size.
            const double boost = c == 1 || c == 7 ? 0.28 : 0.5;
            thumbnail(out, numbered(kMakeupThumbs[c - 1], j), kMakeupCol[c], makeupItem(c, v), makeupBox(c, v), none, fill,
                      boost);
        }
    for (int c = 1; c <= 8; ++c)
        for (int j = 1; j <= 10; ++j) {
            // Ten is "none" except for the hand bags, whose tenth is a real bag.
            const bool none = c != 7 && j == 10;
            const int v = none ? 1 : j;
            thumbnail(out, numbered(kDressThumbs[c - 1], j), kWardrobeCol[c], wardrobeItem(c, v), wardrobeBox(c, v), none,
                      0.84);
        }
}

}  // namespace studio
