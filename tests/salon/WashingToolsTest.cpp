// Shampoo, shower and towel: bubbles and drops in their batches, strands hanging down and turned by the towel.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ToolsFixture.h"

using namespace engine;
using salon_test::StrandRef;

namespace {

class WashingTest : public salon_test::ToolsTest {
protected:
    // The shower's probe for a finger at p sits left of and above it.
    static Vec2 fingerForProbeAt(Vec2 probeCentre) { return {probeCentre.x + 120, probeCentre.y - 11}; }
    Rect probeBoxFor(Vec2 finger) {
        salon->Shower_Method(finger);  // places the probe; callers compare against what it did
        return probe()->boundingBox();
    }
    // The strands the shower may wet under the probe box, in its order (front first, index order).
    std::vector<StrandRef> wettable(const Rect& box) const {
        std::vector<StrandRef> out;
        forEachStrand([&](Sprite* s, StrandRef r) {
            if (s->isVisible() && hair::isFullWidth(*s) && s->rotation() != 180 && s->boundingBox().intersectsRect(box))
                out.push_back(r);
        });
        return out;
    }
    static std::vector<int> tags(SpriteBatchNode* batch) {
        std::vector<int> out;
        for (size_t i = 0; i < batch->childCount(); ++i) out.push_back(batch->childAt(i)->tag());
        return out;
    }
    // Where the shower's probe and the towel will be for a finger at p, without the tools' other work.
    void hitProbe(Vec2 p) {
        probe()->setPosition(p.x - 120, p.y + 11);
        probe()->setScale(5.5f);
    }
    void towelAt(Vec2 p) { node("towelSprite")->setPosition(p); }
    static constexpr Vec2 kFringeProbe{420, 700};
};

TEST_F(WashingTest, ShampooMakesOneGrowingBubbleOnFrontHairLeftOfTheShowerCorner) {
    // A side strand laid out to the right reaches past x = 700.
    Sprite* s = salon->frontStrand(32);
    s->setRotation(90);
    s->setScaleY(1);
    const Vec2 farRight = along(s, 0.7f), nearRight = along(s, 0.4f);
    ASSERT_GE(farRight.x, 700);
    ASSERT_LT(nearRight.x, 700);
    ASSERT_TRUE(hair::hitsPoint(*s, farRight));

    salon->Shampoo_Method(farRight);
    EXPECT_EQ(bubbleCount(), 0u);
    EXPECT_EQ(node("shampooHand")->position(), farRight);  // the hand follows all the same

    salon->Shampoo_Method(nearRight);
    ASSERT_EQ(bubbleCount(), 1u);
    Node* b = salon->bubbles()->childAt(0);
    EXPECT_EQ(b->tag(), HairSalon::kFirstBubbleTag);
    EXPECT_EQ(b->position(), nearRight);
    EXPECT_EQ(b->scale(), 0);
    EXPECT_EQ(salon->bubbleTagEnd(), HairSalon::kFirstBubbleTag + 1);
    advance(0.3);
    EXPECT_GT(b->scale(), 0.4f);  // lathering up towards 0.9
    advance(10);
    EXPECT_EQ(b->numberOfRunningActions(), 1u);  // pulses forever
    EXPECT_GE(b->scale(), 0.69f);
}

TEST_F(WashingTest, ShampooIgnoresBackStrandsAndEmptySpace) {
    // Below the chin only back strands hang; the open background has none.
    const Vec2 chin = along(salon->backStrand(59), 0.5f);
    ASSERT_FALSE(strandsHitAt(chin).empty());
    for (const StrandRef& r : strandsHitAt(chin)) ASSERT_FALSE(r.front);
    salon->Shampoo_Method(chin);
    salon->Shampoo_Method({60, 950});
    EXPECT_EQ(bubbleCount(), 0u);
}

TEST_F(WashingTest, ADragMakesAtMostOneBubblePerAcceptedMove) {
    struct Case {
        const char* name;
        Vec2 from, to;
        int steps;
        size_t most;
    };
    const Case cases[] = {
        {"across the fringe", {300, 700}, {480, 700}, 8, 8},  // 22.5 units a move: all accepted
        {"short wiggle", {300, 700}, {309, 700}, 8, 0},       // never 10 units from the touch-down: none accepted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = bubbleCount();
        drag(c.from, c.to, c.steps);
        const size_t made = bubbleCount() - before;
        EXPECT_LE(made, c.most);
        if (c.most > 0) {
            EXPECT_GT(made, 0u);
        }
    }
}

// The bound lies beyond what play makes; the lather up to it is laid straight into the batch, and the last
// few through the tool, which makes room by removing the oldest hundredth.
TEST_F(WashingTest, BubblesStopAtTheirBoundTheOldestGoingFirst) {
    constexpr int kMost = HairSalon::kMaxBubblesOrDrops;
    const Vec2 p = along(salon->frontStrand(40), 0.5f);
    for (int i = 0; i < kMost - 10; ++i) salon->addBubble(p);
    for (int i = 0; i < 10; ++i) salon->Shampoo_Method(p);
    ASSERT_EQ(bubbleCount(), static_cast<size_t>(kMost));  // up to the bound nothing goes
    salon->Shampoo_Method(p);
    frames(1);
    ASSERT_EQ(bubbleCount(), static_cast<size_t>(kMost - kMost / 100 + 1));
    const std::vector<int> t = tags(salon->bubbles());
    EXPECT_EQ(t.front(), HairSalon::kFirstBubbleTag + kMost / 100);  // the oldest went
    EXPECT_EQ(t.back(), HairSalon::kFirstBubbleTag + kMost);
    EXPECT_TRUE(std::is_sorted(t.begin(), t.end()));
    EXPECT_EQ(salon->bubbleTagEnd(), HairSalon::kFirstBubbleTag + kMost + 1);
}

TEST_F(WashingTest, DropsStopAtTheirBoundTheOldestGoingFirst) {
    constexpr int kMost = HairSalon::kMaxBubblesOrDrops;
    for (int i = 0; i < kMost - 10; ++i) salon->addDrop({300, 500});
    const Vec2 finger = fingerForProbeAt(kFringeProbe);
    int guard = 0;
    while (salon->dropTagEnd() - HairSalon::kFirstDropTag < kMost + 50 && ++guard < 2000) {
        forEachStrand([](Sprite* s, StrandRef) { s->setRotation(0); });
        salon->Shower_Method(finger);
    }
    frames(1);
    ASSERT_LE(dropCount(), static_cast<size_t>(kMost));
    ASSERT_GT(dropCount(), static_cast<size_t>(kMost - kMost / 100));
    const std::vector<int> t = tags(salon->drops());  // the newest, every one of them
    EXPECT_EQ(t.front(), salon->dropTagEnd() - static_cast<int>(dropCount()));
    EXPECT_EQ(t.back(), salon->dropTagEnd() - 1);
    EXPECT_TRUE(std::is_sorted(t.begin(), t.end()));
}

// Lather and drops scattered at every stage of their growth; each towel move must take exactly what lies
// under it, and each shower move the oldest bubble under its probe, however many there are.
TEST_F(WashingTest, SweepsTakeExactlyWhatLiesUnderThemAmongThousands) {
    engine::seedRandom(7);
    // Over the whole canvas and a little beyond its edges, where the search's border cells hold them.
    auto scatter = [](int i) {
        return Vec2{-40.0f + static_cast<float>((i * 7919) % 860), -40.0f + static_cast<float>((i * 104729) % 1120)};
    };
    for (int i = 0; i < 9000; ++i) {
        Sprite* b = salon->addBubble(scatter(i));
        b->setScale(static_cast<float>(i % 10) / 10.0f);
        Sprite* d = salon->addDrop(scatter(i + 5000));
        d->setScale(static_cast<float>(i % 7) / 7.0f);
    }
    auto under = [](SpriteBatchNode* batch, const Rect& r) {
        std::vector<int> out;
        for (size_t i = 0; i < batch->childCount(); ++i)
            if (batch->childAt(i)->boundingBox().intersectsRect(r)) out.push_back(batch->childAt(i)->tag());
        return out;
    };
    auto without = [](std::vector<int> all, const std::vector<int>& gone) {
        std::erase_if(all, [&](int t) { return std::find(gone.begin(), gone.end(), t) != gone.end(); });
        return all;
    };
    for (const Vec2 p : {Vec2{300, 700}, Vec2{420, 500}, Vec2{200, 300}, Vec2{560, 820}, Vec2{740, 1000}, Vec2{130, 30}}) {
        SCOPED_TRACE("at " + std::to_string(p.x) + ", " + std::to_string(p.y));
        // The shower first: its probe lands where the finger puts it, then the oldest bubble under it goes.
        hitProbe(p);
        const Rect probeBox = probe()->boundingBox();
        const std::vector<int> rinsed = under(salon->bubbles(), probeBox);
        ASSERT_FALSE(rinsed.empty());
        std::vector<int> bubblesLeft = without(tags(salon->bubbles()), {rinsed.front()});
        salon->Shower_Method(p);
        EXPECT_EQ(tags(salon->bubbles()), bubblesLeft);

        towelAt(p);
        const Rect towel = node("towelSprite")->boundingBox();
        const std::vector<int> wiped = under(salon->bubbles(), towel), dried = under(salon->drops(), towel);
        ASSERT_FALSE(wiped.empty());
        ASSERT_FALSE(dried.empty());
        bubblesLeft = without(tags(salon->bubbles()), wiped);
        const std::vector<int> dropsLeft = without(tags(salon->drops()), dried);
        salon->Towel_Method(p);
        EXPECT_EQ(tags(salon->bubbles()), bubblesLeft);
        EXPECT_EQ(tags(salon->drops()), dropsLeft);
        frames(1);
    }
    // A page change takes everything; what comes after is swept as before.
    tapNext();
    frames(1);
    EXPECT_EQ(bubbleCount(), 0u);
    EXPECT_EQ(dropCount(), 0u);
    salon->addBubble({300, 700});
    salon->Towel_Method({300, 700});
    EXPECT_EQ(bubbleCount(), 0u);
}

TEST_F(WashingTest, ShowerWetsTheFirstFrontAndBackStrandUnderItsProbeOncePerMove) {
    const Vec2 finger = fingerForProbeAt(kFringeProbe);
    // Wide enough to reach both front and back strands around the parting.
    std::map<std::pair<bool, int>, float> before;
    forEachStrand([&](Sprite* s, StrandRef r) { before[{r.front, r.index}] = s->rotation(); });
    salon->Shower_Method(finger);
    const Rect box = probe()->boundingBox();
    EXPECT_EQ(box.center(), kFringeProbe);
    EXPECT_FLOAT_EQ(probe()->scale(), 5.5f);
    EXPECT_EQ(node("showerHead")->position(), finger);
    EXPECT_EQ(node("showerParticles")->position(), Vec2(finger.x - 90, finger.y + 115));

    // Put the rotations back to see what the shower would pick, then compare with what it changed.
    std::vector<StrandRef> changed;
    forEachStrand([&](Sprite* s, StrandRef r) {
        if (s->rotation() != before[{r.front, r.index}]) changed.push_back(r);
    });
    forEachStrand([&](Sprite* s, StrandRef r) { s->setRotation(before[{r.front, r.index}]); });
    const std::vector<StrandRef> candidates = wettable(box);
    ASSERT_FALSE(candidates.empty());
    std::vector<StrandRef> expected;
    for (bool front : {true, false})
        for (const StrandRef& r : candidates)
            if (r.front == front) {
                expected.push_back(r);
                break;
            }
    ASSERT_EQ(changed.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(changed[i].front, expected[i].front);
        EXPECT_EQ(changed[i].index, expected[i].index);
    }

    // Move by move the next strands hang down; the rotations are remembered.
    for (const StrandRef& r : expected) strand(r)->setRotation(180);
    salon->Shower_Method(finger);
    for (const StrandRef& r : expected) EXPECT_EQ(strand(r)->rotation(), 180);
    forEachStrand([&](Sprite* s, StrandRef r) {
        EXPECT_EQ(r.front ? salon->previousFront(r.index) : salon->previousBack(r.index), s->rotation());
    });
}

struct UnwettableCase {
    const char* name;
    void (*prepare)(Sprite*);
};

const UnwettableCase kUnwettable[] = {
    {"AlreadyHanging", [](Sprite* s) { s->setRotation(180); }},
    {"TrimmerStub", [](Sprite* s) { s->setScale(0.04f); }},
    {"RazorHidden", [](Sprite* s) { s->setVisible(false); }},
};

class Unwettable : public WashingTest, public ::testing::WithParamInterface<UnwettableCase> {};

TEST_P(Unwettable, TheShowerLeavesTheStrandAlone) {
    const Vec2 finger = fingerForProbeAt(kFringeProbe);
    const Rect box = probeBoxFor(finger);
    // Everything the probe could reach is made so; the rest is turned away from 180 and must not be hit.
    std::vector<Sprite*> reached;
    forEachStrand([&](Sprite* s, StrandRef) {
        if (s->boundingBox().intersectsRect(box)) reached.push_back(s);
    });
    ASSERT_FALSE(reached.empty());
    for (Sprite* s : reached) {
        s->setRotation(30);
        s->setScale(1);
        s->setVisible(true);
        GetParam().prepare(s);
    }
    std::vector<float> rotations;
    for (Sprite* s : reached) rotations.push_back(s->rotation());
    const int dropsBefore = salon->dropTagEnd();
    for (int i = 0; i < 30; ++i) salon->Shower_Method(finger);
    for (size_t i = 0; i < reached.size(); ++i) EXPECT_EQ(reached[i]->rotation(), rotations[i]);
    EXPECT_EQ(salon->dropTagEnd(), dropsBefore);
}

INSTANTIATE_TEST_SUITE_P(Washing, Unwettable, ::testing::ValuesIn(kUnwettable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WashingTest, ShowerDropsSitOnAboutAThirdOfTheWettedStrands) {
    const Vec2 finger = fingerForProbeAt(kFringeProbe);
    int wetted = 0;
    for (int i = 0; i < 300; ++i) {
        forEachStrand([](Sprite* s, StrandRef) { s->setRotation(0); });
        const int dropsBefore = salon->dropTagEnd();
        salon->Shower_Method(finger);
        int hanging = 0;
        std::vector<Sprite*> wet;
        forEachStrand([&](Sprite* s, StrandRef) {
            if (s->rotation() == 180) {
                ++hanging;
                wet.push_back(s);
            }
        });
        wetted += hanging;
        // A new drop lies on the centre line of a strand just wetted, within the picture's height below the root.
        for (int t = dropsBefore; t < salon->dropTagEnd(); ++t) {
            Node* d = salon->drops()->getChildByTag(t);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->scale(), 0);
            bool onOne = false;
            for (Sprite* s : wet)
                onOne = onOne || (d->positionX() == s->positionX() && d->positionY() <= s->positionY() &&
                                  d->positionY() >= s->positionY() - s->contentSize().height);
            EXPECT_TRUE(onOne);
        }
        if (i % 50 == 0) frames(1);
    }
    const double share = double(salon->dropTagEnd() - HairSalon::kFirstDropTag) / wetted;
    EXPECT_NEAR(share, 1.0 / 3.0, 0.08);
    // Drops grow in once and then stay.
    advance(2);
    Node* d = salon->drops()->childAt(0);
    EXPECT_EQ(d->numberOfRunningActions(), 0u);
    EXPECT_LT(d->scale(), 1.0f);
}

TEST_F(WashingTest, ShowerRinsesTheOldestBubbleUnderItsProbeOnePerMove) {
    const Vec2 finger = fingerForProbeAt(kFringeProbe);
    // Bubbles under the probe at 5000 and 5002, one far away at 5001.
    salon->Shampoo_Method(kFringeProbe);
    salon->Shampoo_Method(along(salon->frontStrand(0), 0.6f));
    salon->Shampoo_Method(kFringeProbe + Vec2{20, 0});
    ASSERT_EQ(tags(salon->bubbles()), (std::vector<int>{5000, 5001, 5002}));
    salon->Shower_Method(finger);
    EXPECT_EQ(tags(salon->bubbles()), (std::vector<int>{5001, 5002}));
    salon->Shower_Method(finger);
    EXPECT_EQ(tags(salon->bubbles()), (std::vector<int>{5001}));
    salon->Shower_Method(finger);
    EXPECT_EQ(tags(salon->bubbles()), (std::vector<int>{5001}));
}

TEST_F(WashingTest, TowelTurnsEveryStrandItTouchesAndWipesEverythingUnderIt) {
    const Vec2 began{250, 600}, p{330, 700};
    // Wet and lather first: drops along the fringe, bubbles in and out of the towel's reach.
    for (int i = 0; i < 40; ++i) salon->Shower_Method(fingerForProbeAt(kFringeProbe));
    salon->Shampoo_Method(p);
    salon->Shampoo_Method(along(salon->frontStrand(0), 0.9f));
    ASSERT_GT(dropCount(), 0u);

    // Which strands are under the finger is decided on the rotations they have before the move.
    std::vector<Sprite*> touched, untouched;
    std::vector<float> untouchedRotation;
    forEachStrand([&](Sprite* s, StrandRef) {
        if (hair::hitsPoint(*s, p)) {
            touched.push_back(s);
        } else {
            untouched.push_back(s);
            untouchedRotation.push_back(s->rotation());
        }
    });
    ASSERT_GT(touched.size(), 1u);
    salon->touchBegan(began);
    salon->Towel_Method(p);
    EXPECT_EQ(node("towelSprite")->position(), p);
    EXPECT_EQ(node("towelSprite")->zOrder(), 6000);

    const float angle = hair::dragAngle(began, p);
    for (Sprite* s : touched) EXPECT_NEAR(s->rotation(), angle, 1e-3f);
    for (size_t i = 0; i < untouched.size(); ++i) EXPECT_EQ(untouched[i]->rotation(), untouchedRotation[i]);
    forEachStrand([&](Sprite* s, StrandRef r) {
        EXPECT_EQ(r.front ? salon->previousFront(r.index) : salon->previousBack(r.index), s->rotation());
    });

    const Rect towel = node("towelSprite")->boundingBox();
    for (SpriteBatchNode* batch : {salon->bubbles(), salon->drops()})
        for (size_t i = 0; i < batch->childCount(); ++i)
            EXPECT_FALSE(batch->childAt(i)->boundingBox().intersectsRect(towel));
    EXPECT_EQ(bubbleCount(), 1u);  // the one at the far end of strand 0 is out of reach
}

TEST_F(WashingTest, TowelLeavesStubsAndHiddenStrandsAsTheyAre) {
    const Vec2 began{250, 600};
    const Vec2 p = along(salon->frontStrand(40), 0.5f);
    Sprite* stub = salon->frontStrand(40);
    stub->setScale(0.04f);
    const Vec2 rootish = stub->position();
    std::vector<Sprite*> hidden;
    forEachStrand([&](Sprite* s, StrandRef) {
        if (s != stub && hair::hitsPoint(*s, p)) {
            s->setVisible(false);
            hidden.push_back(s);
        }
    });
    std::vector<float> rot;
    for (Sprite* s : hidden) rot.push_back(s->rotation());
    const float stubRot = stub->rotation();
    salon->touchBegan(began);
    salon->Towel_Method(p);
    salon->Towel_Method(rootish);
    EXPECT_EQ(stub->rotation(), stubRot);
    for (size_t i = 0; i < hidden.size(); ++i) EXPECT_EQ(hidden[i]->rotation(), rot[i]);
}

TEST_F(WashingTest, ThePanelTurnsWashingIntoOneOfTheDraggedTools) {
    // Through the touch flow: select the shower, drag over the fringe, the strands hang and the sound loops.
    selectTool(2);
    ASSERT_TRUE(salon->isToolActive(HairSalon::kShowerFlag));
    drag({520, 720}, {560, 640}, 6);
    int hanging = 0;
    forEachStrand([&](Sprite* s, StrandRef) { hanging += s->rotation() == 180 ? 1 : 0; });
    EXPECT_GE(hanging, 2);
    EXPECT_EQ(played("shower.mp3"), 1);
    EXPECT_EQ(node("showerHead")->position(), HairSalon::kOffScreen);  // parked at the end of the drag
}

}  // namespace
