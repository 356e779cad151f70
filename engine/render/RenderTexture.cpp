#include "render/RenderTexture.h"

#include "core/Log.h"
#include "platform/Platform.h"
#include "render/ImageIO.h"
#include "render/PhotoWriter.h"
#include "render/SdlRenderer.h"
#include "render/Texture.h"

namespace engine {

RenderTexture::RenderTexture() = default;
RenderTexture::~RenderTexture() {
    // Destroyed in mid-drawing, it still has to give the host its previous target back.
    if (drawing_) end();
}

std::unique_ptr<RenderTexture> RenderTexture::create(int w, int h) {
    if (w <= 0 || h <= 0 || w > Texture::kMaxSide || h > Texture::kMaxSide) return nullptr;
    auto rt = std::make_unique<RenderTexture>();
    rt->w_ = w;
    rt->h_ = h;
    rt->setContentSize({float(w), float(h)});
    if (!rt->ensureTarget()) return nullptr;
    return rt;
}

bool RenderTexture::ensureTarget() {
    TargetRenderer* cur = TargetRenderer::current();
    if (cur && host_ == cur && target_ && cur->isTargetOf(*target_)) return true;
    if (cur && cur != own_.get()) {
        target_ = cur->createTarget(w_, h_);
        if (target_) {
            host_ = cur;
            own_.reset();
            return true;
        }
    }
    target_.reset();
    if (!own_) own_ = SdlRenderer::createSoftware(w_, h_);
    host_ = own_.get();
    return host_ != nullptr;
}

bool RenderTexture::begin(Color4B clear) {
    if (drawing_) return true;
    if (!ensureTarget()) return false;
    if (target_) host_->pushTarget(*target_);
    else own_->setCanvas({float(w_), float(h_)}, w_, h_);
    // The picture holds premultiplied pixels, like everything drawn into it.
    const auto pm = [&](uint8_t c) { return uint8_t((c * unsigned(clear.a) + 127) / 255); };
    host_->clearTarget({pm(clear.r), pm(clear.g), pm(clear.b), clear.a});
    drawing_ = true;
    return true;
}

void RenderTexture::end() {
    if (!drawing_) return;
    drawing_ = false;
    if (target_) host_->popTarget();
    else host_->flush();
}

Renderer* RenderTexture::renderer() { return host_; }

bool RenderTexture::render(Node& root, Color4B clear) {
    if (!begin(clear)) return false;
    root.visit(*host_, AffineTransform::identity());
    end();
    return true;
}

bool RenderTexture::readPixels(std::vector<uint8_t>& rgba) {
    TargetRenderer* cur = TargetRenderer::current();
    if (target_ && !(cur && host_ == cur && cur->isTargetOf(*target_))) return false;
    if (!ensureTarget()) return false;
    int w = 0, h = 0;
    bool ok;
    if (drawing_ || !target_) {
        ok = host_->readPixels(rgba, w, h);
    } else {
        host_->pushTarget(*target_);
        ok = host_->readPixels(rgba, w, h);
        host_->popTarget();
    }
    return ok && w == w_ && h == h_;
}

bool RenderTexture::saveToPath(const std::string& path) {
    std::vector<uint8_t> px;
    std::string why = "the picture cannot be read back";
    // The game's own file: whatever stands at its name (a pipe, a link) is replaced, never written through.
    if (!readPixels(px) || !savePng(path, px.data(), w_, h_, &why, {files::AtTarget::Replace, true})) {
        log("render texture: cannot save %s: %s", path.c_str(), why.c_str());
        return false;
    }
    return true;
}

bool RenderTexture::saveToFile(const std::string& name, std::function<void(bool written)> done) {
    std::vector<uint8_t> px;
    if (!readPixels(px)) {
        log("render texture: cannot read back %s", name.c_str());
        return false;
    }
    PhotoWriter::instance().save(std::move(px), w_, h_, platform::writableDir() + "/" + name, name, std::move(done));
    return true;
}

bool RenderTexture::saveToFileNextFrame(std::shared_ptr<RenderTexture> shot, const std::string& name,
                                        std::function<void(bool written)> done) {
    if (!shot) return false;
    // Whatever the target holds goes to the GPU now (a render target drawn into is flushed already).
    if (shot->drawing_) shot->end();
    PhotoWriter::instance().saveLater(
        [shot](std::vector<uint8_t>& rgba, int& w, int& h) {
            w = shot->w_;
            h = shot->h_;
            return shot->readPixels(rgba);
        },
        platform::writableDir() + "/" + name, name, std::move(done));
    return true;
}

void RenderTexture::draw(Renderer& r, const AffineTransform& m) {
    // A picture on the private software renderer has no texture to give to `r`, so the node shows
    // nothing.
    if (!target_) return;
    const Color3B c = color();
    const Color4B col{c.r, c.g, c.b, opacity()};
    const float w = float(w_), h = float(h_);
    Quad q;
    const Vec2 corners[4] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
    // In the order of `corners`: v is 1 at the bottom because texture rows run downwards while
    // node y runs upwards.
    const float us[4] = {0, 1, 0, 1}, vs[4] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = m.apply(corners[i]);
        q.v[i] = Vertex{p.x, p.y, col, us[i], vs[i]};
    }
    r.drawQuads(target_.get(), BlendFunc::alpha(), &q, 1);
}

}  // namespace engine
