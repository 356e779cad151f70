#pragma once
// A node whose children are sprites of its one picture, all drawn in one call. Children keep their own
// transforms, z-order, tint and opacity; the batch's blend function applies to all of them.
#include <memory>
#include <string>
#include <vector>

#include "core/Node.h"
#include "core/Renderer.h"

namespace engine {

class Sprite;
class Texture;

class SpriteBatchNode : public Node {
public:
    SpriteBatchNode();
    ~SpriteBatchNode() override;
    // `capacity` is how many sprites the batch expects; it grows past that when needed.
    static std::unique_ptr<SpriteBatchNode> create(const std::string& file, size_t capacity = 29);
    static std::unique_ptr<SpriteBatchNode> createWithTexture(Texture* texture, size_t capacity = 29);
    const char* typeName() const override { return "SpriteBatch"; }
    std::string textureName() const override;

    Texture* texture() const { return texture_; }
    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }

    void visit(Renderer& r, const AffineTransform& parentToWorld) override;

private:
    void collect(Renderer& r, Node* n, const AffineTransform& parentToWorld);
    void flush(Renderer& r);

    Texture* texture_ = nullptr;
    BlendFunc blend_ = BlendFunc::alpha();
    std::vector<Quad> quads_;
};

}  // namespace engine
