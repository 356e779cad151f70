#include "render/Sprite.h"

#include <cmath>

#include "core/Action.h"
#include "render/Texture.h"
#include "render/TextureCache.h"

namespace engine {

namespace {
// Frame animations swap sprite pictures; registered as soon as there is a sprite to animate.
void registerFrameSetter() {
    // A function-local static runs its initializer once, so later sprites skip the registration.
    static const bool done = [] {
        Animate::setFrameSetter([](Node* n, const std::string& file) {
            if (auto* s = dynamic_cast<Sprite*>(n)) s->setTexture(file);
        });
        return true;
    }();
    (void)done;
}
}  // namespace

Sprite::Sprite() { registerFrameSetter(); }

Sprite::~Sprite() {
    if (texture_) texture_->release();
}

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
    auto s = std::make_unique<Sprite>();
    s->setTexture(file);
    return s;
}

std::unique_ptr<Sprite> Sprite::create() { return std::make_unique<Sprite>(); }

std::unique_ptr<Sprite> Sprite::createWithTexture(Texture* texture) {
    auto s = std::make_unique<Sprite>();
    s->setTexture(texture);
    return s;
}

bool Sprite::setTexture(const std::string& file) {
    if (texture_ && file == file_) return true;
    Texture* t = file.empty() ? nullptr : TextureCache::instance().addImage(file);
    setTexture(t);
    return t != nullptr;
}

void Sprite::setTexture(Texture* texture) {
    // Retained before the old one is released, so setting the same texture again cannot drop its
    // last reference in between.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
    file_ = texture ? texture->name() : std::string();
    setContentSize(texture ? texture->size() : Size{});
}

bool Sprite::drawsNear(Vec2 local, float slack) const {
    if (!texture_ || !texture_->hasReadablePixels()) return true;
    const int w = texture_->width(), h = texture_->height();
    const Size size = contentSize();
    const float sx = size.width > 0 ? w / size.width : 1, sy = size.height > 0 ? h / size.height : 1;
    // The point and eight around it, `slack` away: a tap that misses a thin stroke by a little still lands.
    for (float dy : {0.f, -slack, slack})
        for (float dx : {0.f, -slack, slack}) {
            int x = static_cast<int>(std::floor((local.x + dx) * sx)), y = static_cast<int>(std::floor((local.y + dy) * sy));
            if (x < 0 || y < 0 || x >= w || y >= h) continue;
            if (flipX_) x = w - 1 - x;
            if (!flipY_) y = h - 1 - y;  // pixel rows run down, local y up
            if (texture_->pixel(x, y).a >= kDrawnAlpha) return true;
        }
    return false;
}

bool Sprite::buildQuad(const AffineTransform& m, Quad& out) const {
    if (!texture_) return false;
    const Size sz = contentSize();
    const float w = sz.width, h = sz.height;
    // Only the part of the picture with pixels is covered (drawing is fill-bound): outside it every texel
    // is transparent black, so the pixels drawn are the same. As fractions of the picture, from the left
    // and from the top.
    const Texture::Texels t = texture_->drawnTexels();
    const float tw = float(texture_->width()), th = float(texture_->height());
    const float a0 = t.x0 / tw, a1 = t.x1 / tw, b0 = t.y0 / th, b1 = t.y1 / th;
    // The same as fractions of the quad, from the left and from the bottom; a flip mirrors them.
    const float xs[2] = {flipX_ ? 1 - a1 : a0, flipX_ ? 1 - a0 : a1};
    const float ys[2] = {flipY_ ? b0 : 1 - b1, flipY_ ? b1 : 1 - b0};
    const Color3B c = color();
    const Color4B col{c.r, c.g, c.b, opacity()};
    for (int i = 0; i < 4; ++i) {
        const float fx = xs[i & 1], fy = ys[i >> 1];
        const Vec2 p = m.apply(Vec2{fx * w, fy * h});
        out.v[i] = Vertex{p.x, p.y, col, flipX_ ? 1 - fx : fx, flipY_ ? fy : 1 - fy};
    }
    return true;
}

void Sprite::draw(Renderer& r, const AffineTransform& nodeToWorld) {
    Quad q;
    if (!buildQuad(nodeToWorld, q)) return;
    r.drawQuads(texture_, blend_, &q, 1);
}

}  // namespace engine
