// Preview: runs each particle system for a while with a plain model of the designer format and draws it
// where its scene places it, one tile per system, so placement, size and colour can be judged by eye.
#include <cmath>
#include <cstdio>
#include <memory>
#include <sys/stat.h>

#include "audio/Audio.h"
#include "audio/Particles.h"
#include "audio/Sound.h"

namespace audio {
namespace {

using assetgen::Canvas;

// The paired fields (size0/size1, rot0/rot1, c0/c1) are rolled once at birth and blended by age /
// life when drawn, so stepping touches only motion and age. Gravity emitters move by vx, vy and
// the two accelerations; radial ones by angle, radius, dRadius and spin. angle and spin are in
// radians, rot0 and rot1 in degrees.
struct P {
    double x, y, vx, vy, life, age;
    double size0, size1, rot0, rot1;
    Color4 c0, c1;
    double angle, radius, dRadius, spin, radialAcc, tangAcc;
};

double var(Rng& r, double v) { return v * r.signedUnit(); }
// Variance can push a channel past its range, so each is clamped: 0.9 + 0.3 becomes 1. The braced
// list evaluates left to right, which fixes the order of the random draws.
Color4 colorVar(Rng& r, const Color4& c, const Color4& v) {
    auto cl = [](double x) { return x < 0 ? 0 : (x > 1 ? 1 : x); };
    return {cl(c.r + var(r, v.r)), cl(c.g + var(r, v.g)), cl(c.b + var(r, v.b)), cl(c.a + var(r, v.a))};
}

// Simulates `e` for `seconds` in its own space (emitter at the origin).
std::vector<P> simulate(const Emitter& e, double seconds) {
    // A fixed seed makes the preview repeatable. var draws a number even when the variance is 0,
    // so giving a field some variance does not shift the draws of the others.
    Rng rng(77);
    std::vector<P> ps;
    // Births are paced so the population settles near maxParticles: 50 particles living 2 s give
    // 25 per second, or about 0.42 per step.
    const double rate = e.maxParticles / e.lifespan, dt = 1.0 / 60;
    double carry = 0;
    for (double t = 0; t < seconds; t += dt) {
        if (e.duration < 0 || t < e.duration) {
            carry += rate * dt;
            // carry keeps the fraction of a particle left over between steps. While the system is
            // full it goes on growing, so freed places are filled at once.
            while (carry >= 1 && static_cast<int>(ps.size()) < e.maxParticles) {
                carry -= 1;
                P p{};
                p.x = var(rng, e.sourceVariancex), p.y = var(rng, e.sourceVariancey);
                // The floor keeps life above zero, because both dRadius and the blend factor in
                // drawTile divide by it.
                p.life = std::fmax(0.05, e.lifespan + var(rng, e.lifespanVariance));
                const double a = (e.angle + var(rng, e.angleVariance)) * kPi / 180;
                const double sp = e.speed + var(rng, e.speedVariance);
                p.vx = std::cos(a) * sp, p.vy = std::sin(a) * sp;
                p.size0 = std::fmax(0, e.startSize + var(rng, e.startSizeVariance));
                p.size1 = std::fmax(0, e.finishSize + var(rng, e.finishSizeVariance));
                p.rot0 = e.rotationStart + var(rng, e.rotationStartVariance);
                p.rot1 = e.rotationEnd + var(rng, e.rotationEndVariance);
                p.c0 = colorVar(rng, e.startColor, e.startColorVariance);
                p.c1 = colorVar(rng, e.finishColor, e.finishColorVariance);
                p.radialAcc = e.radialAcceleration + var(rng, e.radialAccelVariance);
                p.tangAcc = e.tangentialAcceleration + var(rng, e.tangentialAccelVariance);
                p.angle = a;
                p.radius = e.maxRadius + var(rng, e.maxRadiusVariance);
                // Speed that takes the radius from its start to its end value in exactly one life:
                // 100 to 20 over 2 s is -40 per second.
                p.dRadius = (e.minRadius + var(rng, e.minRadiusVariance) - p.radius) / p.life;
                p.spin = (e.rotatePerSecond + var(rng, e.rotatePerSecondVariance)) * kPi / 180;
                ps.push_back(p);
            }
        }
        // Particles born in this step are moved too, so a radial one has its source offset
        // replaced by the circle position before it is ever drawn.
        for (P& p : ps) {
            p.age += dt;
            if (e.emitterType == 1) {
                p.angle += p.spin * dt;
                p.radius += p.dRadius * dt;
                p.x = std::cos(p.angle) * p.radius, p.y = std::sin(p.angle) * p.radius;
                continue;
            }
            // The unit vector away from the emitter gives the radial pull, and the same vector
            // turned by 90 degrees the tangential one. At the origin there is no direction, so
            // both are zero instead of a division by zero.
            const double d = std::hypot(p.x, p.y);
            const double rx = d > 0 ? p.x / d : 0, ry = d > 0 ? p.y / d : 0;
            p.vx += (e.gravityx + rx * p.radialAcc - ry * p.tangAcc) * dt;
            p.vy += (e.gravityy + ry * p.radialAcc + rx * p.tangAcc) * dt;
            p.x += p.vx * dt, p.y += p.vy * dt;
        }
        // Survivors have age < life, which keeps the blend factor in drawTile below 1.
        std::erase_if(ps, [](const P& p) { return p.age >= p.life; });
    }
    return ps;
}

// Returns null for a missing or unreadable picture; otherwise the caller must destroy the surface.
// On failure cairo hands back an error surface, not null, hence the status check.
cairo_surface_t* loadPng(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return s;
}

void drawTile(cairo_t* cr, const Emitter& e, const std::string& resources) {
    // Scene: background fitted to the 768 x 1024 canvas.
    cairo_set_source_rgb(cr, 0.35, 0.3, 0.45);
    cairo_paint(cr);
    // Without a background the flat colour painted above stays.
    if (cairo_surface_t* bg = loadPng(resources + "/" + e.place.background)) {
        cairo_save(cr);
        cairo_scale(cr, 768.0 / cairo_image_surface_get_width(bg), 1024.0 / cairo_image_surface_get_height(bg));
        cairo_set_source_surface(cr, bg, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(bg);
    }
    Canvas* tex = nullptr;
    // This return comes before the cairo_save below, so the save and restore calls stay balanced.
    if (!drawTexture(e.texture, tex)) return;
    std::unique_ptr<Canvas> hold(tex);
    const double tw = tex->width(), th = tex->height();
    cairo_save(cr);
    // Canvas y runs up; the node's rotation is clockwise in degrees.
    cairo_translate(cr, e.place.x, 1024 - e.place.y);
    cairo_rotate(cr, e.place.rotation * kPi / 180);
    cairo_scale(cr, e.place.scale, e.place.scale);
    cairo_set_operator(cr, e.blendDestination == 1 ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    for (const P& p : simulate(e, e.place.previewAt)) {
        const double k = p.age / p.life;
        const double size = p.size0 + (p.size1 - p.size0) * k;
        const Color4 c{p.c0.r + (p.c1.r - p.c0.r) * k, p.c0.g + (p.c1.g - p.c0.g) * k, p.c0.b + (p.c1.b - p.c0.b) * k,
                       p.c0.a + (p.c1.a - p.c0.a) * k};
        cairo_save(cr);
        cairo_translate(cr, p.x, -p.y);
        cairo_rotate(cr, (p.rot0 + (p.rot1 - p.rot0) * k) * kPi / 180);
        // The texture's longer side becomes `size` units: a 64 x 32 picture at size 16 is scaled
        // by 0.25 to 16 x 8.
        const double s = size / std::fmax(tw, th);
        cairo_scale(cr, s, s);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
        // Only the texture's alpha is used; the colour comes from the blended particle colour. The
        // half-size offset makes it turn about its own middle.
        cairo_mask_surface(cr, tex->surface(), -tw / 2, -th / 2);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    // Emitter mark and name, preview only.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_rgba(cr, 1, 0.2, 0.2, 0.9);
    cairo_arc(cr, e.place.x, 1024 - e.place.y, 6, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_rectangle(cr, 0, 0, 768, 56);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_font_size(cr, 40);
    cairo_move_to(cr, 12, 42);
    cairo_show_text(cr, e.file);
}

}  // namespace

int writePreview(const std::string& dir, const std::string& resources) {
    const auto& all = emitters();
    // Rounds up so a part-filled row still gets space: 7 systems need 2 rows.
    const int cols = 5, rows = static_cast<int>((all.size() + cols - 1) / cols);
    const double k = 0.36;
    Canvas sheet(static_cast<int>(cols * 768 * k), static_cast<int>(rows * 1024 * k));
    for (size_t i = 0; i < all.size(); ++i) {
        cairo_t* cr = sheet.cr();
        cairo_save(cr);
        cairo_translate(cr, (i % cols) * 768 * k, (i / cols) * 1024 * k);
        cairo_scale(cr, k, k);
        cairo_rectangle(cr, 0, 0, 768, 1024);
        // Keeps particles from spilling into neighbouring tiles; the restore below lifts the clip
        // again.
        cairo_clip(cr);
        drawTile(cr, all[i], resources);
        cairo_restore(cr);
    }
    // Textures on their own, enlarged, on a dark ground.
    const auto names = textureNames();
    Canvas tex(static_cast<int>(names.size()) * 140, 140);
    cairo_set_source_rgb(tex.cr(), 0.2, 0.2, 0.3);
    cairo_paint(tex.cr());
    for (size_t i = 0; i < names.size(); ++i) {
        Canvas* t = nullptr;
        // A texture that cannot be drawn leaves its slot empty and does not affect the result.
        if (!drawTexture(names[i], t)) continue;
        cairo_save(tex.cr());
        cairo_translate(tex.cr(), i * 140 + 6, 6);
        // Fits the longer side into 128, which leaves a margin of 6 on each side of the 140 slot.
        cairo_scale(tex.cr(), 128.0 / std::max(t->width(), t->height()), 128.0 / std::max(t->width(), t->height()));
        cairo_set_source_surface(tex.cr(), t->surface(), 0, 0);
        cairo_paint(tex.cr());
        cairo_restore(tex.cr());
        delete t;
    }
    // Yields a process exit code. If the first save fails, the second picture is not written.
    return sheet.save(dir, "particles.png") && tex.save(dir, "textures.png") ? 0 : 1;
}

}  // namespace audio
