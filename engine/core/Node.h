#pragma once
// The scene graph: a tree of nodes. A parent owns its children; everyone else keeps plain pointers.
// A node removed from the tree is destroyed at the end of the frame, never under a running callback.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Json.h"

namespace engine {

class Action;
class Renderer;

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::unique_ptr<Node> create() { return std::make_unique<Node>(); }

    // Engine type ("Sprite", "Layer", ...) and the game class for the scene dump.
    virtual const char* typeName() const { return "Node"; }
    virtual std::string className() const { return typeName(); }

    // --- tree -------------------------------------------------------------------------------------
    template <class T>
    T* addChild(std::unique_ptr<T> child, int z = 0, int tag = -1) {
        T* raw = child.get();
        addChildImpl(std::unique_ptr<Node>(std::move(child)), z, tag);
        return raw;
    }
    // Cleanup stops the child's actions and timers (and its subtree's); the child is destroyed at the end
    // of the frame either way, unless taken back with detachChild.
    // Virtual, like adding: a node that keeps its children elsewhere (a scroll view's container) removes
    // them from there.
    virtual void removeChild(Node* child, bool cleanup = true);
    // Many at once: k of n cost O(k) (each child knows its place; the gaps close at the next look at the
    // children, a drawing or a count, once for all). Entries that are not children of this node (null,
    // others', repeated) are ignored; the rest keep their order.
    virtual void removeChildren(const std::vector<Node*>& children, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    // Takes a child out of the tree and hands its ownership back (to move it elsewhere).
    virtual std::unique_ptr<Node> detachChild(Node* child);
    void reorderChild(Node* child, int z);

    Node* parent() const { return parent_; }
    size_t childCount() const {
        packChildren();
        return children_.size();
    }
    Node* childAt(size_t i) const {
        packChildren();
        return children_[i].get();
    }
    // Children in drawing order (z, then order of addition).
    std::vector<Node*> sortedChildren() const;
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Depth first, in drawing order, this node included.
    Node* findByName(const std::string& name);

    // --- properties -------------------------------------------------------------------------------
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    int zOrder() const { return z_; }
    uint64_t orderOfArrival() const { return arrival_; }

    Vec2 position() const { return pos_; }
    float positionX() const { return pos_.x; }
    float positionY() const { return pos_.y; }
    void setPosition(Vec2 p) { pos_ = p; }
    void setPosition(float x, float y) { pos_ = {x, y}; }
    void setPositionX(float x) { pos_.x = x; }
    void setPositionY(float y) { pos_.y = y; }
    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Size contentSize() const { return size_; }
    virtual void setContentSize(Size s) { size_ = s; }
    // Layers and scenes place their origin, not their anchor, at the position; the anchor stays the pivot.
    bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorForPosition(bool v) { ignoreAnchor_ = v; }

    float scale() const { return scaleX_; }  // the x scale, as engines of this kind report it
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float rotation() const { return rotation_; }  // degrees, clockwise
    void setRotation(float deg) { rotation_ = deg; }

    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    Color3B color() const { return color_; }
    virtual void setColor(Color3B c) { color_ = c; }

    // --- geometry ---------------------------------------------------------------------------------
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // Relative to the anchor point instead of the bottom-left corner.
    Vec2 convertToNodeSpaceAR(Vec2 world) const;
    Vec2 convertToWorldSpaceAR(Vec2 local) const;
    // Axis-aligned box around the transformed content rectangle, in the parent's coordinates.
    Rect boundingBox() const;
    Rect worldBoundingBox() const;

    // --- actions ----------------------------------------------------------------------------------
    template <class A>
    A* runAction(std::unique_ptr<A> action) {
        A* raw = action.get();
        runActionImpl(std::unique_ptr<Action>(std::move(action)));
        return raw;
    }
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t numberOfRunningActions() const;

    // --- timers -----------------------------------------------------------------------------------
    using TimerFn = std::function<void(float dt)>;
    static constexpr unsigned kRepeatForever = 0xFFFFFFFFu;
    // Repeating: every `interval` seconds, the first call one interval (plus `delay`) after scheduling;
    // `repeat` more calls after the first, or kRepeatForever. Scheduling a name that is still pending keeps
    // the time left to its next firing (the new callback, interval and count apply from that firing on); to
    // restart it, unschedule it first.
    void schedule(const std::string& name, TimerFn fn, float interval, unsigned repeat = kRepeatForever,
                  float delay = 0);
    void scheduleOnce(const std::string& name, TimerFn fn, float delay);
    // Every frame, with the frame's time step.
    void scheduleUpdate(const std::string& name, TimerFn fn);
    void unschedule(const std::string& name);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& name) const;

    // --- life in the running scene ----------------------------------------------------------------
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and timers of this node and its subtree.
    void cleanup();

    // --- drawing ----------------------------------------------------------------------------------
    virtual void visit(Renderer& r, const AffineTransform& parentToWorld);
    virtual void draw(Renderer&, const AffineTransform& /*nodeToWorld*/) {}

    // --- scene dump -------------------------------------------------------------------------------
    Json dump() const;
    virtual std::string textureName() const { return {}; }  // "" = no picture
    virtual void dumpExtra(Json& /*node*/) const {}

    // Engine bookkeeping.
    size_t* actionSlot() { return &actionSlot_; }
    std::vector<std::unique_ptr<Action>>& actionList() { return actions_; }
    static size_t liveCount();

protected:
    virtual void addChildImpl(std::unique_ptr<Node> child, int z, int tag);
    void runActionImpl(std::unique_ptr<Action> action);
    void sortChildren() const;
    // Closes the gaps removals left in children_ (every reader of children_ calls it first).
    void packChildren() const {
        if (gaps_) closeGaps();
    }
    mutable std::vector<std::unique_ptr<Node>> children_;

private:
    Node* parent_ = nullptr;
    int tag_ = -1;
    std::string name_;
    int z_ = 0;
    uint64_t arrival_ = 0;
    Vec2 pos_;
    Vec2 anchor_{0.5f, 0.5f};
    Size size_;
    bool ignoreAnchor_ = false;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool running_ = false;
    void closeGaps() const;
    // Taken out of children_ in O(1): its place is left empty until the next packChildren.
    std::unique_ptr<Node> takeChild(Node* child);
    mutable size_t slot_ = 0;    // the index in the parent's children_
    mutable size_t gaps_ = 0;    // empty places in children_
    mutable bool sorted_ = true;
    std::vector<std::unique_ptr<Action>> actions_;
    size_t actionSlot_ = SIZE_MAX;
};

}  // namespace engine
