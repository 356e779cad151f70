#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/EngineFixture.h"
#include "core/Action.h"
#include "core/Node.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// The caller owns the node until it passes it to addChild; a test that needs no scene just lets it
// go at the end of its scope.
std::unique_ptr<Node> sized(float w, float h) {
    auto n = Node::create();
    n->setContentSize({w, h});
    return n;
}

// Compares with a tolerance, as anchor, scale and rotation are worked out in floats.
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.origin.x, x, 1e-3);
    EXPECT_NEAR(r.origin.y, y, 1e-3);
    EXPECT_NEAR(r.size.width, w, 1e-3);
    EXPECT_NEAR(r.size.height, h, 1e-3);
}

class Nodes : public EngineTest {};

// Lower z comes first, and equal z keeps the order of addition. Setting `a` to the z it already
// has is not a no-op: it moves behind `c`.
TEST_F(Nodes, ZOrderTiesBrokenByOrderOfAddition) {
    Node* a = scene->addChild(Node::create(), 1);
    Node* b = scene->addChild(Node::create(), 0);
    Node* c = scene->addChild(Node::create(), 1);
    Node* d = scene->addChild(Node::create(), -5);
    EXPECT_EQ(scene->sortedChildren(), (std::vector<Node*>{d, b, a, c}));
    scene->reorderChild(a, 1);  // reordering counts as the latest addition at that z
    EXPECT_EQ(scene->sortedChildren(), (std::vector<Node*>{d, b, c, a}));
}

// The box is in the parent's space: its size is 20 x 40 times the scale, and the anchor's share of
// that size is taken off (100, 200). With anchor x 0.6 and scale 1.2 the left edge is 100 - 0.6 x
// 24 = 85.6. A quarter turn swaps the sides, a negative scale still gives a positive width, and a
// zero scale gives a box of no height.
TEST_F(Nodes, BoundingBoxWithAnchorScaleAndRotation) {
    struct Case { const char* name; Vec2 anchor; float sx, sy, rot; Rect expect; };
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, 1, 1, 0, {90, 180, 20, 40}},
        {"corner anchor", {0, 0}, 1, 1, 0, {100, 200, 20, 40}},
        {"odd anchor and scale", {0.6f, 0.85f}, 1.2f, 1.2f, 0, {100 - 0.6f * 24, 200 - 0.85f * 48, 24, 48}},
        {"flat", {0.5f, 0.1f}, 1, 0, 0, {90, 200, 20, 0}},
        {"quarter turn", {0.5f, 0.5f}, 1, 1, 90, {80, 190, 40, 20}},
        {"mirrored", {0.5f, 0.5f}, -1, 1, 0, {90, 180, 20, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto n = sized(20, 40);
        n->setPosition(100, 200);
        n->setAnchorPoint(c.anchor);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.rot);
        expectRect(n->boundingBox(), c.expect.origin.x, c.expect.origin.y, c.expect.size.width,
                   c.expect.size.height);
    }
}

// The y axis points up, so a clockwise quarter turn takes (10, 0) to (0, -10).
TEST_F(Nodes, RotationIsClockwise) {
    auto n = sized(10, 10);
    n->setAnchorPoint({0, 0});
    n->setRotation(90);
    const Vec2 p = n->convertToWorldSpace({10, 0});  // the right edge turns downwards
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, -10, 1e-4);
}

TEST_F(Nodes, PointConversionRoundTripsThroughAHierarchy) {
    Node* parent = scene->addChild(sized(100, 100));
    parent->setPosition(300, 400);
    parent->setRotation(30);
    // Unequal scales above a rotated child produce a shear, which a conversion that merely added
    // up angles and multiplied scales would get wrong.
    parent->setScale(2, 0.5f);
    Node* child = parent->addChild(sized(24, 420));
    child->setPosition(10, -20);
    child->setAnchorPoint({0.5f, 0});
    child->setRotation(-75);
    child->setScale(0.7f, 1.3f);
    for (Vec2 w : {Vec2{0, 0}, Vec2{384, 512}, Vec2{-50, 2000}}) {
        // To node space and back must give the starting point; the tolerance is wider here because
        // y = 2000 passes through two levels of float transforms both ways.
        const Vec2 back = child->convertToWorldSpace(child->convertToNodeSpace(w));
        EXPECT_NEAR(back.x, w.x, 1e-2);
        EXPECT_NEAR(back.y, w.y, 1e-2);
    }
    // A point on the picture's unscaled rectangle in the node's own space.
    const Vec2 top = child->convertToWorldSpace({12, 420});
    // The point lies on the top edge, and the trip back may return a y slightly above 420.
    // Rounding down brings that to 420, which still counts as inside, and a y slightly below
    // becomes 419.
    const Vec2 local = child->convertToNodeSpace(top);
    EXPECT_TRUE(Rect(0, 0, 24, 420).containsPoint({local.x, std::floor(local.y)}));
}

// The anchor is the fixed point of the scaling: y = 1024 stays, while the bottom edge rises to
// 1024 - 921.6 = 102.4.
TEST_F(Nodes, ScenesAndLayersKeepTheirTopEdgeWhenScaledFromTheTopAnchor) {
    scene->setAnchorPoint({0.5f, 1.0f});
    scene->setScaleY(0.9f);
    EXPECT_NEAR(scene->convertToWorldSpace({0, 1024}).y, 1024, 1e-3);
    EXPECT_NEAR(scene->convertToWorldSpace({0, 0}).y, 1024 - 0.9f * 1024, 1e-2);
}

// The callback belongs to the child but removes the parent, so the whole subtree leaves the scene
// while one of its timers is running. Both nodes have to live until the callback has returned;
// afterwards the count is down by two.
TEST_F(Nodes, RemovalDuringOwnTimerIsDeferred) {
    Node* n = scene->addChild(sized(1, 1));
    Node* child = n->addChild(Node::create());
    bool ran = false;
    child->scheduleOnce("x", [&](float) {
        n->removeFromParent();
        ran = true;
        child->setPosition(1, 1);  // still alive inside its own callback
    }, 0.1f);
    const size_t before = Node::liveCount();
    advance(0.2);
    EXPECT_TRUE(ran);
    EXPECT_EQ(Node::liveCount(), before - 2);
    EXPECT_EQ(scene->childCount(), 0u);
}

// detachChild returns ownership instead of destroying the node, and its action is kept but stands
// still. Only the start frame had been used, so after the return the full second, 60 frames, is
// needed and is enough: no second start frame is spent.
TEST_F(Nodes, RemovalWithoutCleanupKeepsActionsOfADetachedNode) {
    Node* n = scene->addChild(Node::create());
    n->runAction(MoveTo::create(1, {60, 0}));
    frames(1);
    auto owned = scene->detachChild(n);
    ASSERT_TRUE(owned);
    advance(0.5);
    EXPECT_EQ(n->positionX(), 0);  // paused while outside
    scene->addChild(std::move(owned));
    advance(1.0);
    EXPECT_EQ(n->positionX(), 60);
}

// A node that notes when it leaves the running scene.
struct Leaver : Node {
    // Not owned. It must be set before the node leaves a running scene, because onExit uses it
    // without a check.
    std::vector<std::string>* log = nullptr;
    // Notes the name, then lets the base class do its own part of leaving.
    void onExit() override {
        log->push_back(name());
        Node::onExit();
    }
};

// Removes several children in one call and follows what happens to the removed, the remaining and
// the unrelated nodes, first with cleanup and then without.
TEST_F(Nodes, RemovingManyAtOnceKeepsTheRestInOrderAndIgnoresStrangers) {
    std::vector<std::string> exits;
    std::vector<Node*> kids;
    for (const char* n : {"a", "b", "c", "d", "e"}) {
        auto l = std::make_unique<Leaver>();
        l->log = &exits;
        l->setName(n);
        // The z of 1 makes `b` the last to be drawn though it was added second. The exits expected
        // below, b before d, therefore follow the order of addition, neither the drawing order nor
        // the order of the request.
        kids.push_back(scene->addChild(std::move(l), n[0] == 'b' ? 1 : 0));
        kids.back()->runAction(MoveTo::create(1, {60, 0}));
    }
    auto strangerOwner = Node::create();
    Node* stranger = strangerOwner.get();
    const size_t before = Node::liveCount();
    // The list mixes two real children with a null, a node that has no parent, a repeated child
    // and the scene itself; the extra entries must have no effect.
    scene->removeChildren({kids[3], nullptr, kids[1], stranger, kids[3], scene}, true);
    EXPECT_EQ(scene->sortedChildren(), (std::vector<Node*>{kids[0], kids[2], kids[4]}));
    EXPECT_EQ(exits, (std::vector<std::string>{"b", "d"}));  // each once, in the children's order
    EXPECT_EQ(kids[1]->parent(), nullptr);
    EXPECT_EQ(kids[1]->numberOfRunningActions(), 0u);  // cleaned up
    EXPECT_EQ(Node::liveCount(), before);              // destroyed at the end of the frame
    // From here on kids[1] and kids[3] point to destroyed nodes and may not be used again.
    frames(1);
    EXPECT_EQ(Node::liveCount(), before - 2);

    // Without cleanup the actions stay with the removed node until it goes.
    Node* e = kids[4];
    scene->removeChildren({e}, false);
    EXPECT_EQ(e->numberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(scene->sortedChildren(), (std::vector<Node*>{kids[0], kids[2]}));
    // `a` and `c` leave in the order they were added, which completes the list of exits.
    scene->removeAllChildren();
    EXPECT_EQ(scene->childCount(), 0u);
    EXPECT_EQ(exits, (std::vector<std::string>{"b", "d", "e", "a", "c"}));
}

// `back` was added first but has the higher z, so it is drawn after `front`. The search takes
// children in drawing order and returns the match below `front`.
TEST_F(Nodes, FindByNameIsDepthFirstInDrawingOrder) {
    Node* back = scene->addChild(Node::create(), 5);
    Node* front = scene->addChild(Node::create(), 1);
    auto a = Node::create();
    a->setName("x");
    Node* inFront = front->addChild(std::move(a));
    auto b = Node::create();
    b->setName("x");
    back->addChild(std::move(b));
    EXPECT_EQ(scene->findByName("x"), inFront);
}

TEST_F(Nodes, DumpCarriesTheContractFields) {
    // The arguments after the node are z and then tag, which the last two checks tell apart.
    Node* n = scene->addChild(sized(10, 20), 3, 7);
    n->setName("logo");
    const Json j = scene->dump();
    const Json& child = j.find("children")->items().at(0);
    // The keys have to be there even for a plain node with no picture, no actions and no children;
    // find gives null for a missing key.
    for (const char* key : {"type", "class", "name", "tag", "texture", "position", "anchor", "scale", "rotation",
                            "z", "visible", "opacity", "color", "size", "box", "world_box", "actions", "children"})
        EXPECT_NE(child.find(key), nullptr) << key;
    EXPECT_EQ(child.find("name")->asString(), "logo");
    EXPECT_EQ(child.find("tag")->asNumber(), 7);
    EXPECT_EQ(child.find("z")->asNumber(), 3);
}

// Touching counts: the two rectangles share just the corner (10, 10) and still intersect, while a
// gap of 0.5 separates them.
TEST(Rects, ContainsAndIntersectsIncludeEdges) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_FALSE(r.containsPoint({10.01f, 5}));
    EXPECT_TRUE(r.intersectsRect({10, 10, 5, 5}));
    EXPECT_FALSE(r.intersectsRect({10.5f, 0, 5, 5}));
}

}  // namespace

namespace {

TEST(JsonText, NumbersReadBackAndBrokenUtf8IsReplaced) {
    struct Case { engine::Json value; const char* text; };
    const Case cases[] = {
        {engine::Json(0.2f), "0.2"},            // a float keeps its short form
        {engine::Json(384), "384"},
        {engine::Json(30000.016667), "30000.016667"},  // hours into a run, still to the microsecond
        {engine::Json(-0.5), "-0.5"},
        {engine::Json("caf\xc3\xa9"), "\"caf\xc3\xa9\""},  // valid UTF-8 passes
        {engine::Json("caf\xe9"), "\"caf\xef\xbf\xbd\""},       // Latin-1 does not: U+FFFD
        {engine::Json("\xed\xa0\x80"), "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},  // nor a surrogate
        {engine::Json("say \"hi\"\\\n\x01"), "\"say \\\"hi\\\"\\\\\\n\\u0001\""},  // escapes
        {engine::Json(0.0001f), "0.0001"},    // no exponent where %g would write none
        {engine::Json(1e20), "1e+20"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.dump(), c.text);
}

}  // namespace
