// Hairstyles and the small head of the full figure, in face-frame units.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "studio/Items.h"

namespace studio {

namespace {

// A smooth path through points (Catmull-Rom turned into Bezier segments).
void smooth(cairo_t* cr, const std::vector<Pt>& p, bool closed, bool move = true) {
    // Fewer than two points add nothing to the path, and the caller's current point stays where it
    // was.
    const size_t n = p.size();
    if (n < 2) return;
    // The index runs from -1 to past the end. A closed path wraps, the added n keeping -1 from
    // giving a negative remainder; an open path repeats its end points.
    auto at = [&](long i) -> Pt {
        if (closed) return p[(i % long(n) + n) % n];
        return p[std::clamp<long>(i, 0, long(n) - 1)];
    };
    // Without the move the curve is joined by a straight line to the path already begun, which
    // lets capPath build one contour from two calls.
    if (move)
        cairo_move_to(cr, p[0].x, p[0].y);
    else
        cairo_line_to(cr, p[0].x, p[0].y);
    const long last = closed ? long(n) : long(n) - 1;
    for (long i = 0; i < last; ++i) {
        const Pt a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        // The tangent at a point is half the chord between its neighbours, and a Bezier handle is
        // a third of the tangent, hence the division by 6.
        cairo_curve_to(cr, b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6, c.y - (d.y - b.y) / 6,
                       c.x, c.y);
    }
    if (closed) cairo_close_path(cr);
}

struct Style {
    Rgba c;
    int fringe;    // 0 straight bangs, 1 side-swept, 2 centre part, 3 big swoop, 4 her own fringe
    double len;    // where the side locks end (frame y)
    double width;  // extra width of the locks outside the head
    double wave;
    int extra;     // 0 none, 1 pigtails, 2 bun, 3 ponytail, 4 braid, 5 curls
    bool rainbow = false;
};

const Style kStyles[11] = {
    {st::kHair, 4, -380, 40, 10, 0},
    {rgb(150, 88, 52), 1, -560, 36, 0, 0},          // 1 long straight chestnut
    {st::kHair, 4, -380, 40, 12, 0},                // 2 the default: hers, as on the title and in the salon
    {rgb(250, 214, 120), 0, -250, 20, 0, 1},        // 3 blonde pigtails
    {rgb(96, 60, 42), 1, -150, 6, 0, 2},            // 4 dark brown bun
    {rgb(214, 92, 48), 0, -210, 6, 0, 3},           // 5 red ponytail
    {rgb(50, 40, 52), 0, -245, 34, 0, 0},           // 6 black bob
    {rgb(255, 150, 200), 2, -580, 50, 22, 5},       // 7 pink curls
    {rgb(190, 160, 240), 3, -300, 26, 0, 4},        // 8 lilac side braid
    {rgb(70, 170, 200), 3, -110, 4, 0, 0},          // 9 teal pixie
    {rgb(170, 110, 230), 2, -580, 44, 14, 0, true}, // 10 rainbow waves
};

std::vector<Pt> fringeEdge(int kind) {
    // Every fringe stops well above the brows but low enough that her forehead stays short.
    auto lower = [](std::vector<Pt> e) {
        for (Pt& p : e) p.y = 40 + (p.y - 40) * 0.8;
        return e;
    };
    switch (kind) {
        case 0:
            return {{205, 40},  {196, 132}, {150, 122}, {100, 128}, {50, 120},   {0, 127},
                    {-50, 120}, {-100, 128}, {-150, 122}, {-196, 132}, {-205, 40}};
        case 1:
            return lower({{205, 40}, {200, 175}, {150, 218}, {60, 205}, {-40, 165}, {-120, 136}, {-192, 118}, {-205, 40}});
        case 3:
            return lower({{205, 40}, {200, 205}, {120, 262}, {40, 266}, {-30, 220}, {-100, 158}, {-172, 124}, {-205, 40}});
        default:
            return lower({{205, 40}, {196, 172}, {130, 238}, {40, 262}, {0, 244}, {-40, 262}, {-130, 238}, {-196, 172},
                          {-205, 40}});
    }
}

// Her own fringe, as the title draws it: locks between pointed tips that stop a finger above her
// brows, so her forehead is as short as there (the title's tips in this frame).
void ownFringe(cairo_t* cr) {
    static const Pt tips[] = {{202, 82}, {150, 130}, {88, 136}, {26, 142}, {-36, 140}, {-98, 136}, {-156, 126},
                              {-202, 82}};
    cairo_line_to(cr, 205, 40);
    cairo_line_to(cr, tips[0].x, tips[0].y);
    for (size_t i = 0; i + 1 < std::size(tips); ++i) {
        const Pt a = tips[i], b = tips[i + 1];
        const double d = a.x - b.x;
        cairo_curve_to(cr, a.x - d * 0.3, a.y + 12, b.x + d * 0.45, b.y + 7, b.x, b.y);
    }
    cairo_line_to(cr, -205, 40);
}

void capPath(cairo_t* cr, const Style& s) {
    const double v = s.extra == 2 || s.extra == 3 ? 0.85 : 1;  // tied-up hair lies flatter
    std::vector<Pt> outer = {{-226, -10}, {-246 - s.width * 0.2, 120}, {-206 - 8 * v, 262}, {-104, 322 + 8 * v},
                             {0, 332 + 10 * v},   {104, 322 + 8 * v},   {206 + 8 * v, 262}, {246 + s.width * 0.2, 120},
                             {226, -10}};
    cairo_new_sub_path(cr);
    smooth(cr, outer, false);
    if (s.fringe == 4)
        ownFringe(cr);
    else
        smooth(cr, fringeEdge(s.fringe), false, false);
    cairo_close_path(cr);
}

// Inner edge of the left lock: over her ear, then straight down past her cheek and jaw as on the
// title, so her round face shows and the hair behind her fills in beside the jaw.
double innerX(double y) {
    static const Pt k[] = {{-205, 40}, {-190, -10}, {-186, -60}, {-188, -120}, {-192, -200}, {-196, -320},
                           {-198, -2000}};
    if (y >= k[0].y) return k[0].x;
    for (size_t i = 0; i + 1 < std::size(k); ++i)
        if (y <= k[i].y && y >= k[i + 1].y) {
            const double t = (k[i].y - y) / (k[i].y - k[i + 1].y);
            return k[i].x + (k[i + 1].x - k[i].x) * t;
        }
    return -198;
}

// behind: the hair's mass behind her head on that side, from the lock's outer edge to her axis.
void lockPath(cairo_t* cr, const Style& s, bool behind = false) {
    std::vector<Pt> in, out;
    const double top = 60, len = s.len;
    const int n = 18;
    for (int i = 0; i <= n; ++i) {
        const double y = top + (len - top) * i / n;
        const double t = double(i) / n;
        const double w = std::sin(y / 42) * s.wave;
        const double spread = 1 - std::pow(t, 3) * 0.7;
        in.push_back({behind ? -10.0 : std::min(innerX(y) + w * 0.6, -40.0), y});
        out.push_back({-232 - s.width * spread - 10 * std::sin(t * M_PI) + w, y});
    }
    const Pt tip{(in.back().x + out.back().x) / 2 + 6, len - 22};
    std::vector<Pt> path(in.begin(), in.end());
    path.push_back(tip);
    for (size_t i = out.size(); i-- > 0;) path.push_back(out[i]);
    path.push_back({-214, 150});
    cairo_new_sub_path(cr);
    smooth(cr, path, true);
}

Rgba edgeOf(const Style& s) { return towardOutline(s.rainbow ? rgb(170, 110, 230) : s.c, 0.6); }

// Callers pass the higher y as yTop, which puts the light stop at the top. Painting uses up the
// path, so callers that need the shape again copy it first.
void fillHair(cairo_t* cr, const Style& s, double yTop, double yBottom, bool outline = true) {
    if (s.rainbow) {
        linear(cr, {0, yTop}, {0, yBottom},
               {{0, rgb(170, 110, 230)}, {0.3, rgb(250, 120, 180)}, {0.6, rgb(255, 190, 110)}, {1, rgb(120, 210, 190)}});
    } else {
        linear(cr, {0, yTop}, {0, yBottom}, {{0, lighter(s.c, 0.18)}, {0.5, s.c}, {1, towardOutline(s.c, 0.18)}});
    }
    if (outline)
        fillOutlineScaled(cr, 3, edgeOf(s));
    else
        cairo_fill(cr);
}

// Strand lines inside the current path (consumed).
void strands(cairo_t* cr, const Style& s, Pt from, double spread, double yEnd, int count) {
    cairo_save(cr);
    // Clipping also empties the path, so the lines below start fresh; the restore at the end lifts
    // the clip.
    cairo_clip(cr);
    setColor(cr, withAlpha(towardOutline(s.rainbow ? rgb(200, 110, 180) : s.c, 0.35), 0.45));
    cairo_set_line_width(cr, lw(2.2));
    for (int i = 0; i < count; ++i) {
        // Here t runs from -0.5 to 0.5, and a single strand gets 0 rather than a division by zero.
        // With 4 strands and a spread of 60, the starts lie within 6 units of from.x and the ends
        // within 30.
        const double t = count > 1 ? double(i) / (count - 1) - 0.5 : 0;
        cairo_move_to(cr, from.x + t * spread * 0.2, from.y);
        cairo_curve_to(cr, from.x + t * spread * 0.9, from.y - 40, from.x + t * spread * 1.1, yEnd + 80,
                       from.x + t * spread, yEnd);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The spine needs at least two points: the width step divides by size - 1, and the tip reads the
// last point but one.
void drawTail(cairo_t* cr, const Style& s, std::vector<Pt> spine, double w0, double w1) {
    // A lock of hair along a spine, narrowing from w0 to w1.
    std::vector<Pt> l, r;
    for (size_t i = 0; i < spine.size(); ++i) {
        // The direction comes from both neighbours, or from a single one at each end; the tiny
        // addend below avoids dividing by zero when they coincide.
        const Pt a = spine[i > 0 ? i - 1 : 0], b = spine[std::min(i + 1, spine.size() - 1)];
        const double dx = b.x - a.x, dy = b.y - a.y, d = std::hypot(dx, dy) + 1e-9;
        // Half the width at this point. Going from 96 to 34 over five points, the full widths are
        // 96, 80.5, 65, 49.5 and 34.
        const double w = (w0 + (w1 - w0) * i / (spine.size() - 1)) / 2;
        l.push_back({spine[i].x - dy / d * w, spine[i].y + dx / d * w});
        r.push_back({spine[i].x + dy / d * w, spine[i].y - dx / d * w});
    }
    std::vector<Pt> path(l.begin(), l.end());
    const Pt e = spine.back(), f = spine[spine.size() - 2];
    // The tip runs on past the spine by 30% of its last segment, so the tail ends in a point
    // rather than a flat cut.
    path.push_back({e.x + (e.x - f.x) * 0.3, e.y + (e.y - f.y) * 0.3});
    for (size_t i = r.size(); i-- > 0;) path.push_back(r[i]);
    cairo_new_sub_path(cr);
    smooth(cr, path, true);
    double lo = 1e9, hi = -1e9;
    for (auto& p : spine) lo = std::min(lo, p.y), hi = std::max(hi, p.y);
    cairo_path_t* saved = cairo_copy_path(cr);
    fillHair(cr, s, hi + 40, lo - 40);
    cairo_append_path(cr, saved);
    cairo_path_destroy(saved);
    cairo_save(cr);
    cairo_clip(cr);
    setColor(cr, withAlpha(towardOutline(s.c, 0.35), 0.45));
    cairo_set_line_width(cr, lw(2.2));
    // Three strands follow the spine, one along it and one a quarter of the local width to either
    // side, so they draw together as the tail narrows.
    for (double k : {-0.25, 0.0, 0.25}) {
        cairo_new_path(cr);
        std::vector<Pt> q;
        for (size_t i = 0; i < spine.size(); ++i) q.push_back({(l[i].x + r[i].x) / 2 + (l[i].x - r[i].x) * k,
                                                                (l[i].y + r[i].y) / 2 + (l[i].y - r[i].y) * k});
        smooth(cr, q, false);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void tie(cairo_t* cr, double x, double y, double r, const Rgba& c) {
    ellipse(cr, x, y, r, r * 0.7);
    radial(cr, {x - r * 0.3, y + r * 0.3}, r, {{0, lighter(c, 0.5)}, {1, c}});
    fillOutlineScaled(cr, 2, towardOutline(c, 0.5));
}

void neckPath(cairo_t* cr) {
    cairo_save(cr);
    cu::enterFace(cr, kGirl);
    cairo_move_to(cr, -40, 100);
    cairo_line_to(cr, 40, 100);
    cairo_curve_to(cr, 42, 190, 46, 230, 52, 260);
    cairo_line_to(cr, 52, 600);
    cairo_line_to(cr, -52, 600);
    cairo_line_to(cr, -52, 260);
    cairo_curve_to(cr, -46, 230, -42, 190, -40, 100);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Hair that hangs loose shows behind her jaw and neck down to her shoulders, in a deeper shade, as
// her back hair does on the title.
void backHair(cairo_t* cr, const Style& s, const Shoulders& sh) {
    const bool loose = (s.extra == 0 || s.extra >= 4) && s.len < -200;
    if (!loose) return;
    cairo_push_group(cr);
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_scale(cr, side, 1);
        // Above the line where her shoulders begin (over half their outline).
        cairo_move_to(cr, 0, sh.neck.y + 1);
        cairo_line_to(cr, sh.neck.x, sh.neck.y + 1);
        cairo_curve_to(cr, sh.c1.x, sh.c1.y + 1, sh.c2.x, sh.c2.y + 1, sh.edge.x, sh.edge.y + 1);
        cairo_line_to(cr, -800, sh.edge.y + 1);
        cairo_line_to(cr, -800, 400);
        cairo_line_to(cr, 0, 400);
        cairo_close_path(cr);
        cairo_clip(cr);
        lockPath(cr, s, true);
        const Rgba c = s.rainbow ? rgb(170, 110, 230) : s.c;
        linear(cr, {0, 40}, {0, s.len}, {{0, towardOutline(c, 0.22)}, {1, towardOutline(c, 0.34)}});
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Her head and neck, with their outlines, stand in front of it.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_set_line_width(cr, lw(3.5));
    cairo_new_path(cr);
    headPath(cr);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    neckPath(cr);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

}  // namespace

// Gives the flat base colour; for the rainbow style that is its purple, not the gradient.
Rgba hairColour(int v) { return kStyles[(v >= 1 && v <= 10) ? v : 2].c; }

void drawHair(cairo_t* cr, int v, const Shoulders& sh) {
    const Style& s = kStyles[(v >= 1 && v <= 10) ? v : 2];
    const double lockTop = 200, lockBottom = s.len;
    backHair(cr, s, sh);

    // Behind the cap: bun, pigtails, ponytail.
    if (s.extra == 2) {
        circle(cr, 0, 365, 86);
        fillHair(cr, s, 450, 280);
        cairo_new_path(cr);
        cairo_set_line_width(cr, lw(2.4));
        setColor(cr, withAlpha(towardOutline(s.c, 0.35), 0.5));
        for (int i = 0; i < 4; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 365, 70 - i * 16, 0.3 + i, 0.3 + i + 3.6);
        }
        cairo_stroke(cr);
        shine(cr, -26, 400, 26, 14, 0.35);
    }
    if (s.extra == 1) {
        for (double sx : {-1.0, 1.0}) {
            cairo_save(cr);
            cairo_scale(cr, sx, 1);
            drawTail(cr, s, {{-236, 200}, {-300, 150}, {-330, 40}, {-318, -110}, {-290, -230}}, 96, 34);
            cairo_restore(cr);
        }
    }
    if (s.extra == 3)
        drawTail(cr, s, {{170, 280}, {268, 250}, {310, 110}, {300, -60}, {262, -220}, {230, -320}}, 110, 34);

    // Side locks, then the cap over them.
    auto locks = [&](bool right) {
        cairo_save(cr);
        if (right) cairo_scale(cr, -1, 1);
        lockPath(cr, s);
        cairo_path_t* saved = cairo_copy_path(cr);
        fillHair(cr, s, lockTop, lockBottom, false);
        cairo_append_path(cr, saved);
        cairo_path_destroy(saved);
        strands(cr, s, {-232, 160}, 60, s.len, 4);
        if (s.extra == 5) {  // curl spirals inside the lock
            for (double y = 0; y > s.len + 40; y -= 70) {
                const double x = -236 - s.width * 0.4 + std::sin(y / 42) * s.wave;
                for (int k = 0; k < 2; ++k) {
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x + k * 26 - 12, y - k * 34, 16, 0.3 + k, 0.3 + k + 4.6);
                }
                setColor(cr, withAlpha(towardOutline(s.c, 0.4), 0.55));
                cairo_set_line_width(cr, lw(3));
                cairo_stroke(cr);
            }
        }
        cairo_restore(cr);
    };
    // The locks and the cap are one mass of hair: outline their union (a wide stroke under the
    // fills), so no seams show where they meet.
    cairo_new_path(cr);
    for (bool right : {false, true}) {
        if (right && s.extra == 4) continue;
        cairo_save(cr);
        if (right) cairo_scale(cr, -1, 1);
        lockPath(cr, s);
        cairo_restore(cr);
    }
    capPath(cr, s);
    setColor(cr, edgeOf(s));
    cairo_set_line_width(cr, lw(6));
    cairo_stroke(cr);
    locks(false);
    if (s.extra == 4) {
        // the right lock is a braid over the shoulder
        std::vector<Pt> spine;
        for (int i = 0; i <= 12; ++i) spine.push_back({208 - i * 4.0 + std::sin(i * 0.4) * 6, 80 - i * 52.0});
        const Rgba band = rgb(255, 130, 190);
        Style b = s;
        drawTail(cr, b, {{214, 160}, {224, 60}, {222, -40}}, 70, 60);
        for (size_t i = 1; i < spine.size(); ++i) {
            const Pt p = spine[i];
            const double tilt = (i % 2) ? 0.35 : -0.35;
            cairo_save(cr);
            cairo_translate(cr, p.x, p.y);
            cairo_rotate(cr, tilt);
            ellipse(cr, 0, 0, 30 - i * 0.8, 32);
            cairo_restore(cr);
            fillHair(cr, s, p.y + 30, p.y - 30);
        }
        tie(cr, spine.back().x, spine.back().y - 20, 14, band);
        drawTail(cr, s, {{spine.back().x, spine.back().y - 28}, {spine.back().x - 6, spine.back().y - 70},
                         {spine.back().x + 4, spine.back().y - 110}}, 40, 12);
    } else {
        locks(true);
    }

    capPath(cr, s);
    cairo_path_t* saved = cairo_copy_path(cr);
    fillHair(cr, s, 340, 40, false);
    cairo_append_path(cr, saved);
    strands(cr, s, {s.fringe == 3 ? 60.0 : 0.0, 330}, 420, 110, 9);
    cairo_append_path(cr, saved);
    cairo_path_destroy(saved);
    // A soft shine band over the crown.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 120, 190, M_PI * 0.25, M_PI * 0.75);
    cairo_set_line_width(cr, lw(18));
    setColor(cr, {1, 1, 1, 0.28});
    cairo_stroke(cr);
    cairo_restore(cr);

    // Ties in front.
    if (s.extra == 1)
        for (double sx : {-1.0, 1.0}) tie(cr, sx * 238, 196, 20, rgb(255, 110, 170));
    if (s.extra == 3) tie(cr, 176, 276, 22, rgb(90, 190, 240));
    if (s.extra == 2) {
        cairo_new_path(cr);
        ellipse(cr, 0, 296, 52, 12);
        setColor(cr, rgb(250, 120, 170));
        fillOutlineScaled(cr, 2, rgb(150, 40, 90));
    }
}

// ---- the head of the full figure ------------------------------------------------------------

void headPath(cairo_t* cr) {
    // Only adds to the path and paints nothing. The restore brings back the caller's transform
    // without moving the points.
    cairo_save(cr);
    cu::enterFace(cr, kGirl);
    cairo_new_sub_path(cr);
    // The cu:: prefix is needed, as a plain headPath here would call this function again.
    cu::headPath(cr);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void drawHead(cairo_t* cr) {
    // Her neck, ears and face, the eyes left open.
    cairo_save(cr);
    cu::enterFace(cr, kGirl);
    cu::faceWithEyeHoles(cr, lined(kGirl));
    cairo_restore(cr);
}

}  // namespace studio
