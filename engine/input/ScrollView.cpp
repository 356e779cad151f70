/*
 * Scrolls content by moving one inner container, to which calls that add or remove children are
 * passed on. Drags, direct offsets and timed moves all put their target through clamped(). A
 * claimed touch or a new offset first stops the running timed move, so two sources never set the
 * position at once. One finger is followed at a time, and its id is held from the claim until it
 * ends, is cancelled or the view exits.
 */
#include "input/ScrollView.h"

#include <algorithm>

#include "core/Action.h"
#include "core/Renderer.h"

namespace engine {

// Marks the timed scroll, so it can be stopped without naming the container's other actions.
static constexpr int kScrollActionTag = 0x5C011;

ScrollView::ScrollView() {
    auto c = Node::create();
    // The offset arithmetic takes the container's position to be its lower left corner.
    c->setAnchorPoint({0, 0});
    c->setIgnoreAnchorForPosition(true);
    container_ = c.get();
    // Called on Node by name: this class's own override would try to put the container into
    // itself.
    Node::addChildImpl(std::move(c), 0, -1);
    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

std::unique_ptr<ScrollView> ScrollView::create(Size viewSize) {
    auto v = std::make_unique<ScrollView>();
    v->setViewSize(viewSize);
    return v;
}

void ScrollView::addChildImpl(std::unique_ptr<Node> child, int z, int tag) {
    container_->addChild(std::move(child), z, tag);
}

// Content is removed from the container and other children from this node. A request to remove the
// container is ignored, since container_ is used throughout and must stay valid.
void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child && child->parent() == container_) container_->removeChild(child, cleanup);
    else if (child != container_) Node::removeChild(child, cleanup);
}

// Splits the batch by the same rule as removeChild(): the container is left out, and null entries
// go on to Node.
void ScrollView::removeChildren(const std::vector<Node*>& children, bool cleanup) {
    std::vector<Node*> contained, own;
    for (Node* c : children) {
        if (c && c->parent() == container_)
            contained.push_back(c);
        else if (c != container_)
            own.push_back(c);
    }
    container_->removeChildren(contained, cleanup);
    Node::removeChildren(own, cleanup);
}

void ScrollView::removeAllChildren(bool cleanup) { container_->removeAllChildren(cleanup); }

std::unique_ptr<Node> ScrollView::detachChild(Node* child) {
    if (child && child->parent() == container_) return container_->detachChild(child);
    return child == container_ ? nullptr : Node::detachChild(child);
}

void ScrollView::setViewSize(Size s) { Node::setContentSize(s); }

void ScrollView::setContentSize(Size s) {
    // Still in Layer's constructor the container does not exist: that size is the view's.
    if (!container_) {
        Node::setContentSize(s);
        return;
    }
    // The offset is not touched here; the new limits apply from the next drag or offset call.
    container_->setContentSize(s);
}

Size ScrollView::contentSize() const { return container_->contentSize(); }

// The offset at which the content's top right corner meets the view's. A view 100 high with
// content 300 high gives -200, or -500 at scale 2; content 60 high gives +40.
Vec2 ScrollView::minContainerOffset() const {
    const Size view = viewSize();
    const Size content = container_->contentSize();
    return {view.width - content.width * container_->scaleX(), view.height - content.height * container_->scaleY()};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    // With limits -200 and 0, an offset of 50 becomes 0 and -250 becomes -200. With a lower end of
    // 40, any offset becomes 40. An axis that does not scroll passes through unchanged.
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    // Lower end last: when the content is smaller than the view it wins.
    if (direction_ != Direction::Vertical) offset.x = std::max(std::min(offset.x, hi.x), lo.x);
    if (direction_ != Direction::Horizontal) offset.y = std::max(std::min(offset.y, hi.y), lo.y);
    return offset;
}

void ScrollView::setContentOffset(Vec2 offset) {
    container_->stopActionByTag(kScrollActionTag);
    container_->setPosition(clamped(offset));
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    // Stopped before the new move starts, as both carry the same tag. The target is clamped once,
    // with the sizes of this moment.
    container_->stopActionByTag(kScrollActionTag);
    auto move = MoveTo::create(seconds, clamped(offset));
    move->setTag(kScrollActionTag);
    container_->runAction(std::move(move));
}

Vec2 ScrollView::contentOffset() const { return container_->position(); }

// ---- touches -----------------------------------------------------------------------------------

bool ScrollView::onTouchBegan(Touch* touch) {
    // Touch ids may be 0, so -1 stands for no finger. A second finger is refused while one is
    // held.
    if (dragTouch_ >= 0 || !isVisible()) return false;
    for (const Node* p = parent(); p; p = p->parent())
        if (!p->isVisible()) return false;
    if (!viewRect().containsPoint(touch->location)) return false;
    // Comes after the refusals, so only a claimed touch halts a timed scroll, leaving it where it
    // is.
    container_->stopActionByTag(kScrollActionTag);
    dragTouch_ = touch->id;
    touchMoved_ = false;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (touch->id != dragTouch_) return;
    // Both points are taken into the view's space, where the container's position is measured: at
    // view scale 2, a finger moving 10 canvas points scrolls by 5.
    Vec2 delta = convertToNodeSpace(touch->location) - convertToNodeSpace(touch->previousLocation);
    if (direction_ == Direction::Vertical) delta.x = 0;
    if (direction_ == Direction::Horizontal) delta.y = 0;
    if (delta.x == 0 && delta.y == 0) return;
    // Set even when clamping then holds the container still, and kept after release until the next
    // claimed touch. Movement purely across the scrolling axis does not count.
    touchMoved_ = true;
    container_->setPosition(clamped(container_->position() + delta));
}

void ScrollView::onTouchEnded(Touch* touch) {
    if (touch->id == dragTouch_) dragTouch_ = -1;
}

void ScrollView::onTouchCancelled(Touch* touch) { onTouchEnded(touch); }

void ScrollView::onExit() {
    // A finger may still be down here; if its id were kept, onTouchBegan() would refuse later
    // touches.
    dragTouch_ = -1;
    Layer::onExit();
}

// ---- drawing -----------------------------------------------------------------------------------

void ScrollView::visit(Renderer& r, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!clipping_) {
        Layer::visit(r, parentToWorld);
        return;
    }
    const Size view = viewSize();
    // The clip covers the view, not the content, and is given in world coordinates. Each push
    // needs its pop, so nothing may return in between.
    r.pushClip((parentToWorld * nodeToParentTransform()).apply(Rect{0, 0, view.width, view.height}));
    Layer::visit(r, parentToWorld);
    r.popClip();
}

void ScrollView::dumpExtra(Json& node) const {
    Layer::dumpExtra(node);
    const Size view = viewSize(), content = contentSize();
    const Vec2 off = contentOffset();
    node.set("view_size", Json::array({Json(view.width), Json(view.height)}));
    node.set("content_size", Json::array({Json(content.width), Json(content.height)}));
    node.set("offset", Json::array({Json(off.x), Json(off.y)}));
}

}  // namespace engine
