#include "render/Sprite.h"

#include <cmath>

#include "core/Action.h"
#include "render/Texture.h"
#include "render/TextureCache.h"

namespace engine {

namespace {
// Frame animations swap sprite pictures; registered as soon as there is a sprite to animate.
void registerFrameSetter() {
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
    float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(vTop, vBottom);
    const Color3B c = color();
    const Color4B col{c.r, c.g, c.b, opacity()};
    const Vec2 corners[4] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
    const float us[4] = {u0, u1, u0, u1};
    const float vs[4] = {vBottom, vBottom, vTop, vTop};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = m.apply(corners[i]);
        out.v[i] = Vertex{p.x, p.y, col, us[i], vs[i]};
    }
    return true;
}

void Sprite::draw(Renderer& r, const AffineTransform& nodeToWorld) {
    Quad q;
    if (!buildQuad(nodeToWorld, q)) return;
    r.drawQuads(texture_, blend_, &q, 1);
}

}  // namespace engine
