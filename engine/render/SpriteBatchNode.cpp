/*
 * Gathers the quads of a subtree into quads_ and sends them to the renderer in as few calls as
 * drawing order allows. visit empties the list, lets collect walk each child depth first, and
 * flushes what is left at the end.
 */
#include "render/SpriteBatchNode.h"

#include "render/Sprite.h"
#include "render/Texture.h"
#include "render/TextureCache.h"

#include <string_view>

namespace engine {

SpriteBatchNode::SpriteBatchNode() = default;

SpriteBatchNode::~SpriteBatchNode() {
    if (texture_) texture_->release();
}

std::unique_ptr<SpriteBatchNode> SpriteBatchNode::create(const std::string& file, size_t capacity) {
    return createWithTexture(TextureCache::instance().addImage(file), capacity);
}

std::unique_ptr<SpriteBatchNode> SpriteBatchNode::createWithTexture(Texture* texture, size_t capacity) {
    auto b = std::make_unique<SpriteBatchNode>();
    b->texture_ = texture;
    if (texture) texture->retain();
    b->quads_.reserve(capacity);
    return b;
}

std::string SpriteBatchNode::textureName() const { return texture_ ? texture_->name() : std::string(); }

void SpriteBatchNode::flush(Renderer& r) {
    if (!quads_.empty()) r.drawQuads(texture_, blend_, quads_.data(), quads_.size());
    // Clearing keeps the vector's capacity, so later frames refill it without allocating again.
    quads_.clear();
}

// Sprites of the batch's picture go into the one call; anything else breaks it and draws on its own.
void SpriteBatchNode::collect(Renderer& r, Node* n, const AffineTransform& parentToWorld) {
    if (!n->isVisible()) return;
    const AffineTransform world = parentToWorld * n->nodeToParentTransform();
    const std::vector<Node*> kids = n->sortedChildren();
    size_t i = 0;
    // Relies on the children being sorted by z: with -1, 0 and 2, this loop takes -1, then the
    // node itself is handled, and the last loop goes on from the same index with 0 and 2.
    for (; i < kids.size() && kids[i]->zOrder() < 0; ++i) collect(r, kids[i], world);
    auto* s = dynamic_cast<Sprite*>(n);
    if (s && s->texture() == texture_) {
        Quad q;
        if (s->buildQuad(world, q)) quads_.push_back(q);
    } else if (s || std::string_view(n->typeName()) != "Node") {
        // Quads gathered so far must go out first, or they would cover this node instead of lying
        // beneath it.
        flush(r);
        n->draw(r, world);
    }
    for (; i < kids.size(); ++i) collect(r, kids[i], world);
}

void SpriteBatchNode::visit(Renderer& r, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    const AffineTransform world = parentToWorld * nodeToParentTransform();
    quads_.clear();
    for (Node* c : sortedChildren()) collect(r, c, world);
    flush(r);
}

}  // namespace engine
