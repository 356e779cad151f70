#pragma once
// A window onto a larger content: a container node that follows a drag and stops at its ends, drawn clipped
// to the view rectangle. Children added to the scroll view go into the container.
//
// The node's own content size is the view, so its bounding box is the view rectangle that hit tests use;
// ScrollView::contentSize() and setContentSize() speak of the scrolled content instead.
// The container starts at offset (0, 0): the bottom of the content at the bottom of the view.
#include <memory>

#include "input/Layer.h"

namespace engine {

class ScrollView : public Layer {
public:
    enum class Direction { Vertical, Horizontal, Both };

    ScrollView();
    static std::unique_ptr<ScrollView> create(Size viewSize);
    const char* typeName() const override { return "ScrollView"; }

    void setViewSize(Size s);
    Size viewSize() const { return Node::contentSize(); }
    void setContentSize(Size s) override;
    Size contentSize() const;
    Node* container() const { return container_; }

    void setDirection(Direction d) { direction_ = d; }
    Direction direction() const { return direction_; }

    // The container's position in the view; clamped between the two ends along the scrolling axes. A content
    // smaller than the view rests against the top (and the right), as the ends meet there.
    void setContentOffset(Vec2 offset);
    // The same, as a move of `seconds` on the virtual clock.
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 contentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return {0, 0}; }

    void setClippingToBounds(bool on) { clipping_ = on; }
    bool isClippingToBounds() const { return clipping_; }
    // The view rectangle in canvas coordinates.
    Rect viewRect() const { return worldBoundingBox(); }

    bool isDragging() const { return dragTouch_ >= 0; }
    bool isTouchMoved() const { return touchMoved_; }

    // One finger at a time, claimed when it goes down inside the view of a visible scroll view; never
    // swallowed, so the items under the finger get the touch as well.
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    void onExit() override;
    void visit(Renderer& r, const AffineTransform& parentToWorld) override;
    void dumpExtra(Json& node) const override;

    // Children live in the container: they are removed from there, and the container itself stays.
    void removeChild(Node* child, bool cleanup = true) override;
    void removeChildren(const std::vector<Node*>& children, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    std::unique_ptr<Node> detachChild(Node* child) override;

protected:
    void addChildImpl(std::unique_ptr<Node> child, int z, int tag) override;

private:
    Vec2 clamped(Vec2 offset) const;

    Node* container_ = nullptr;
    Direction direction_ = Direction::Vertical;
    bool clipping_ = true;
    int dragTouch_ = -1;
    bool touchMoved_ = false;
};

}  // namespace engine
