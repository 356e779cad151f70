#include "core/Node.h"

#include <algorithm>
#include <cmath>

#include "core/Action.h"
#include "core/Director.h"

namespace engine {

// Rises across all parents and breaks ties between children of equal z.
static uint64_t g_arrival = 0;
static size_t g_liveNodes = 0;

size_t Node::liveCount() { return g_liveNodes; }

Node::Node() { ++g_liveNodes; }

Node::~Node() {
    --g_liveNodes;
    Director& d = Director::instance();
    d.scheduler().unscheduleAll(this);
    d.actionManager().forget(this);
    for (auto& c : children_)
        if (c) c->parent_ = nullptr;
}

// ---- tree --------------------------------------------------------------------------------------

void Node::addChildImpl(std::unique_ptr<Node> child, int z, int tag) {
    if (!child) return;
    Node* c = child.get();
    if (c->parent_) {  // a node lives in one place only
        child.release();
        return;
    }
    c->parent_ = this;
    c->z_ = z;
    if (tag != -1) c->tag_ = tag;
    c->arrival_ = ++g_arrival;
    c->slot_ = children_.size();
    children_.push_back(std::move(child));
    sorted_ = false;
    if (running_) c->onEnter();
}

std::unique_ptr<Node> Node::takeChild(Node* child) {
    if (!child || child->parent_ != this || child->slot_ >= children_.size() || children_[child->slot_].get() != child)
        return nullptr;
    std::unique_ptr<Node> owned = std::move(children_[child->slot_]);
    ++gaps_;
    return owned;
}

void Node::closeGaps() const {
    size_t kept = 0;
    for (auto& c : children_) {
        if (!c) continue;
        c->slot_ = kept;
        if (&children_[kept] != &c) children_[kept] = std::move(c);
        ++kept;
    }
    children_.resize(kept);  // the order of the rest stands, and with it the drawing order
    gaps_ = 0;
}

std::unique_ptr<Node> Node::detachChild(Node* child) {
    std::unique_ptr<Node> owned = takeChild(child);
    if (!owned) return nullptr;
    if (owned->running_) owned->onExit();
    owned->parent_ = nullptr;
    return owned;
}

void Node::removeChild(Node* child, bool cleanupChild) {
    std::unique_ptr<Node> owned = detachChild(child);
    if (!owned) return;
    if (cleanupChild) owned->cleanup();
    // Destruction waits for the end of the frame, so a node can remove itself from within its own
    // callback.
    Director::instance().releaseLater(std::move(owned));
}

void Node::removeFromParent(bool cleanupSelf) {
    if (parent_) parent_->removeChild(this, cleanupSelf);
}

void Node::removeChildren(const std::vector<Node*>& children, bool cleanupChildren) {
    // In the children's order (k log k), each once.
    std::vector<Node*> mine;
    mine.reserve(children.size());
    for (Node* c : children)
        if (c && c->parent_ == this) mine.push_back(c);
    std::sort(mine.begin(), mine.end(), [](const Node* a, const Node* b) { return a->slot_ < b->slot_; });
    std::vector<std::unique_ptr<Node>> leaving;
    leaving.reserve(mine.size());
    for (Node* c : mine)
        if (auto owned = takeChild(c)) leaving.push_back(std::move(owned));
    for (auto& owned : leaving) {
        if (owned->running_) owned->onExit();
        owned->parent_ = nullptr;
        if (cleanupChildren) owned->cleanup();
        Director::instance().releaseLater(std::move(owned));
    }
}

void Node::removeAllChildren(bool cleanupChildren) {
    // Children that leaving ones add on their way out go too.
    while (childCount() > 0) {
        std::vector<Node*> all;
        all.reserve(children_.size());
        for (auto& c : children_) all.push_back(c.get());
        removeChildren(all, cleanupChildren);
    }
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    child->z_ = z;
    // A new arrival number even for an unchanged z puts the child last among its equals: with A at
    // 1 and B at 2, reordering A gives it 3, and it draws over B.
    child->arrival_ = ++g_arrival;
    sorted_ = false;
}

void Node::sortChildren() const {
    packChildren();
    if (sorted_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const auto& a, const auto& b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->slot_ = i;
    sorted_ = true;
}

std::vector<Node*> Node::sortedChildren() const {
    sortChildren();
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

Node* Node::getChildByTag(int tag) const {
    packChildren();
    for (auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    packChildren();
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Depth first, starting with this node itself, and through siblings in z order.
Node* Node::findByName(const std::string& name) {
    if (name_ == name) return this;
    sortChildren();
    for (auto& c : children_)
        if (Node* n = c->findByName(name)) return n;
    return nullptr;
}

// ---- geometry ----------------------------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
    // For size 100x50, anchor (0.5, 0.5) and position (200, 100), ap is (50, 25) and the lower
    // left corner lands on (150, 75). With the anchor ignored the pivot becomes (250, 125), and
    // the corner lands on (200, 100).
    const Vec2 ap{anchor_.x * size_.width, anchor_.y * size_.height};
    // The pivot is the anchor; ignoring it for position shifts the origin onto the position instead.
    const Vec2 pivot = ignoreAnchor_ ? pos_ + ap : pos_;
    // The rightmost factor applies first: move the anchor to the origin, scale, rotate, then move
    // to the pivot. Another order would scale or turn around the wrong point.
    AffineTransform t = AffineTransform::translation(pivot.x, pivot.y);
    if (rotation_ != 0) t = t * AffineTransform::rotation(rotation_);
    if (scaleX_ != 1 || scaleY_ != 1) t = t * AffineTransform::scaling(scaleX_, scaleY_);
    if (ap.x != 0 || ap.y != 0) t = t * AffineTransform::translation(-ap.x, -ap.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor multiplies from the left, since its transform applies after those below it.
    // Nothing is cached, so the cost grows with depth.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

// Measures from the anchor point: in a 100x50 node anchored at its centre, node point (50, 25)
// becomes (0, 0).
Vec2 Node::convertToNodeSpaceAR(Vec2 world) const {
    return convertToNodeSpace(world) - Vec2{anchor_.x * size_.width, anchor_.y * size_.height};
}

Vec2 Node::convertToWorldSpaceAR(Vec2 local) const {
    return convertToWorldSpace(local + Vec2{anchor_.x * size_.width, anchor_.y * size_.height});
}

// In the parent's coordinates, from the node's own size; children that stick out do not count.
Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect{0, 0, size_.width, size_.height});
}

Rect Node::worldBoundingBox() const {
    return nodeToWorldTransform().apply(Rect{0, 0, size_.width, size_.height});
}

// ---- actions -----------------------------------------------------------------------------------

void Node::runActionImpl(std::unique_ptr<Action> action) {
    if (!action) return;
    action->startWithTarget(this);
    actions_.push_back(std::move(action));
    Director::instance().actionManager().add(this);
}

void Node::stopAllActions() {
    ActionManager& m = Director::instance().actionManager();
    // Finished or stopped actions can still sit in actions_ marked dead, so the lookups and the
    // count here pass over them.
    for (auto& a : actions_)
        if (!a->dead) m.stopAction(a.get());
}

void Node::stopAction(Action* action) {
    for (auto& a : actions_)
        if (a.get() == action && !a->dead) Director::instance().actionManager().stopAction(a.get());
}

// Stops only the first live action with the tag; others sharing it run on.
void Node::stopActionByTag(int tag) {
    for (auto& a : actions_)
        if (a->tag() == tag && !a->dead) {
            Director::instance().actionManager().stopAction(a.get());
            return;
        }
}

Action* Node::getActionByTag(int tag) const {
    for (auto& a : actions_)
        if (a->tag() == tag && !a->dead) return a.get();
    return nullptr;
}

size_t Node::numberOfRunningActions() const {
    size_t n = 0;
    for (auto& a : actions_) n += a->dead ? 0 : 1;
    return n;
}

// ---- timers ------------------------------------------------------------------------------------

void Node::schedule(const std::string& name, TimerFn fn, float interval, unsigned repeat, float delay) {
    Director::instance().scheduler().schedule(this, name, std::move(fn), Scheduler::Kind::Repeat, interval,
                                              repeat, delay);
}

void Node::scheduleOnce(const std::string& name, TimerFn fn, float delay) {
    Director::instance().scheduler().schedule(this, name, std::move(fn), Scheduler::Kind::Once, 0, 0, delay);
}

void Node::scheduleUpdate(const std::string& name, TimerFn fn) {
    Director::instance().scheduler().schedule(this, name, std::move(fn), Scheduler::Kind::EveryFrame, 0,
                                              kRepeatForever, 0);
}

void Node::unschedule(const std::string& name) { Director::instance().scheduler().unschedule(this, name); }
void Node::unscheduleAllCallbacks() { Director::instance().scheduler().unscheduleAll(this); }
bool Node::isScheduled(const std::string& name) const {
    return Director::instance().scheduler().isScheduled(this, name);
}

// ---- life --------------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the walk, so a child added meanwhile enters at once through addChildImpl, and the
    // running_ check keeps it from entering twice. The parent_ check skips snapshot entries that
    // were removed on the way.
    running_ = true;
    // Children may be added or removed by a child's onEnter: walk a snapshot.
    for (Node* c : sortedChildren())
        if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onExit() {
    // Cleared first, so that a child added during the exit is not entered.
    running_ = false;
    for (Node* c : sortedChildren())
        if (c->parent_ == this && c->running_) c->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    packChildren();
    for (size_t i = 0; i < children_.size(); ++i)
        if (Node* c = children_[i].get()) c->cleanup();
}

// ---- drawing -----------------------------------------------------------------------------------

void Node::visit(Renderer& r, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    const AffineTransform world = parentToWorld * nodeToParentTransform();
    sortChildren();
    // A child removed while drawing leaves its place empty until the next pack.
    size_t i = 0;
    for (; i < children_.size() && (!children_[i] || children_[i]->z_ < 0); ++i)
        if (Node* c = children_[i].get()) c->visit(r, world);
    draw(r, world);
    for (; i < children_.size(); ++i)
        if (Node* c = children_[i].get()) c->visit(r, world);
}

// ---- dump --------------------------------------------------------------------------------------

static Json pair(float a, float b) { return Json::array({Json(a), Json(b)}); }
static Json box(const Rect& r) {
    return Json::array({Json(r.origin.x), Json(r.origin.y), Json(r.size.width), Json(r.size.height)});
}

Json Node::dump() const {
    Json j = Json::object();
    j.set("type", typeName());
    j.set("class", className());
    j.set("name", name_);
    j.set("tag", tag_);
    const std::string tex = textureName();
    j.set("texture", tex.empty() ? Json(nullptr) : Json(tex));
    j.set("position", pair(pos_.x, pos_.y));
    j.set("anchor", pair(anchor_.x, anchor_.y));
    j.set("scale", pair(scaleX_, scaleY_));
    j.set("rotation", rotation_);
    j.set("z", z_);
    j.set("visible", visible_);
    j.set("opacity", static_cast<int>(opacity_));
    j.set("color", Json::array({Json(int(color_.r)), Json(int(color_.g)), Json(int(color_.b))}));
    j.set("size", pair(size_.width, size_.height));
    j.set("box", box(boundingBox()));
    j.set("world_box", box(worldBoundingBox()));
    // The cast is needed: Json has no size_t constructor, and the numeric overloads would be
    // ambiguous.
    j.set("actions", static_cast<int>(numberOfRunningActions()));
    // Runs after the common fields, so a subclass can add its own or replace one by setting the
    // same key.
    dumpExtra(j);
    Json kids = Json::array();
    for (Node* c : sortedChildren()) kids.push(c->dump());
    j.set("children", std::move(kids));
    return j;
}

}  // namespace engine
