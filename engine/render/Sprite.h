#pragma once
// A picture from the resources folder, drawn as one textured quad. A missing or broken picture gives an
// empty sprite (content size 0, drawn as nothing): quiet for the player, one trace event for developers.
#include <memory>
#include <string>

#include "core/Node.h"
#include "core/Renderer.h"

namespace engine {

class Texture;

class Sprite : public Node {
public:
    Sprite();
    ~Sprite() override;
    static std::unique_ptr<Sprite> create(const std::string& file);
    static std::unique_ptr<Sprite> create();  // no picture yet
    // A sprite of a texture already loaded (the picture of a sprite batch, an embedded picture).
    static std::unique_ptr<Sprite> createWithTexture(Texture* texture);
    const char* typeName() const override { return "Sprite"; }

    // Swaps the picture through the texture cache; position, scales and anchor stay. Returns false (and the
    // sprite shows nothing) when the file is missing or broken.
    bool setTexture(const std::string& file);
    // The same with a texture already loaded; null clears the picture.
    void setTexture(Texture* texture);
    Texture* texture() const { return texture_; }
    std::string textureName() const override { return file_; }

    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }

    // Whether the picture shows a pixel within `slack` of `local`, a point in the sprite's own space: where
    // a finger lands on what it draws. A sprite whose pixels cannot be read counts as drawn all over.
    bool drawsNear(Vec2 local, float slack) const;

    // The quad this sprite would draw with the given node-to-world transform (sprite batches use it).
    bool buildQuad(const AffineTransform& nodeToWorld, Quad& out) const;
    void draw(Renderer& r, const AffineTransform& nodeToWorld) override;

private:
    static constexpr uint8_t kDrawnAlpha = 16;
    Texture* texture_ = nullptr;
    std::string file_;
    BlendFunc blend_ = BlendFunc::alpha();
    bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
