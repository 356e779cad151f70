// The thirteen hair tools: what one accepted move of the finger does to the strands, the bubbles and the
// drops, and the short-lived sprites (hair pieces, colour spray) that go with them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "HairSalon.h"
#include "HairStrands.h"
#include "core/Action.h"
#include "core/Random.h"
#include "media/ParticleSystem.h"
#include "render/Sprite.h"
#include "render/SpriteBatchNode.h"
#include "render/TextureCache.h"

using namespace engine;

namespace {

// Uniform in [0, 1): a 32-bit random integer times 2^-32.
float unitRandom() { return static_cast<float>(static_cast<double>(randomU32()) * 0x1p-32); }

// A bubble's or a drop's step time, 0.3 to 0.6 s.
float bubbleTime() { return 0.3f + 0.3f * static_cast<float>(static_cast<double>(randomU32()) / 4294967295.0); }

// Front strands first, then back, each in index order; `f(strand, remembered rotation, isFront)`.
template <class F>
void eachStrand(Sprite* const* front, int frontCount, float* frontPrev, Sprite* const* back, int backCount,
                float* backPrev, F&& f) {
    for (int i = 0; i < frontCount; ++i) f(front[i], frontPrev[i], true);
    for (int i = 0; i < backCount; ++i) f(back[i], backPrev[i], false);
}

// The root taken as a point of the strand's own picture: a test the trimmer and the razor add to the hit.
bool rootInOwnRect(const Sprite& s) {
    const Size size = s.contentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(s.position());
}

// The box of an upright bubble or drop, as the node's own transform gives it but without composing the
// matrices.
Rect boxOf(const Node& n) {
    if (n.rotation() != 0 || n.ignoresAnchorForPosition()) return n.boundingBox();
    const Size size = n.contentSize();
    const Vec2 a = n.anchorPoint(), pos = n.position();
    float x0 = pos.x - n.scaleX() * a.x * size.width, x1 = x0 + n.scaleX() * size.width;
    float y0 = pos.y - n.scaleY() * a.y * size.height, y1 = y0 + n.scaleY() * size.height;
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// ---- shared pieces --------------------------------------------------------------------------------

Texture* HairSalon::toolTexture(int which) {
    if (!toolTexturesLoaded) {
        // Asked for once per scene: a broken picture is reported once, not on every move.
        toolTexturesLoaded = true;
        for (int style : {hair::kStraight, hair::kCurl, hair::kSoftCurl})
            toolTextures[style] = TextureCache::instance().addImage(hair::stylePicture(style));
        toolTextures[kSprayTexture] = TextureCache::instance().addImage(HairSalon::kSprayPicture);
    }
    return toolTextures[which];
}

void HairSalon::RemoveChildBubble(Node* node) {
    if (node && node->parent() == bubbleBatch) removeSpot(bubbleSpots, node);
}

void HairSalon::RemoveChildDrop(Node* node) {
    if (node && node->parent() == dropBatch) removeSpot(dropSpots, node);
}

void HairSalon::RemoveChildSeq(Node* node) {
    if (node && node->parent() == this) removeChild(node, false);
}

void HairSalon::removeAllBubblesAndDrops() {
    removeAllSpots(bubbleSpots);
    removeAllSpots(dropSpots);
}

// ---- bubbles and drops --------------------------------------------------------------------------

void HairSalon::addSpot(Spots& spots, Sprite* s) {
    if (spots.nodes.empty()) spots.picture = s->contentSize();
    const float x = s->positionX(), y = s->positionY();
    spots.cells[Spots::row(y) * Spots::kColumns + Spots::column(x)].push_back(static_cast<uint32_t>(spots.nodes.size()));
    spots.x.push_back(x);
    spots.y.push_back(y);
    spots.nodes.push_back(s);
}

std::vector<size_t> HairSalon::spotsUnder(const Spots& spots, const Rect& r, bool oldestOnly) const {
    std::vector<size_t> out;
    if (spots.live() == 0) return out;
    // A bubble pulses between 0.7 and 0.9 of its picture and a drop shrinks from 0.9, both about their
    // centre: no spot's box ever reaches further from its position than half a picture at full scale.
    // Only the cells within that reach of r are read, and their spots tested on their box.
    const float reachX = 0.5f * spots.picture.width * uniformScale, reachY = 0.5f * spots.picture.height * uniformScale;
    const float x0 = r.minX() - reachX, x1 = r.maxX() + reachX;
    const float y0 = r.minY() - reachY, y1 = r.maxY() + reachY;
    if (!(x0 <= x1) || !(y0 <= y1)) return out;
    size_t oldest = SIZE_MAX;
    for (int row = Spots::row(y0); row <= Spots::row(y1); ++row) {
        for (int col = Spots::column(x0); col <= Spots::column(x1); ++col) {
            for (uint32_t i : spots.cells[row * Spots::kColumns + col]) {
                if (oldestOnly && i >= oldest) break;  // a cell lists its spots oldest first
                const Node* n = spots.nodes[i];
                if (!n || spots.x[i] < x0 || spots.x[i] > x1 || spots.y[i] < y0 || spots.y[i] > y1) continue;
                if (!boxOf(*n).intersectsRect(r)) continue;
                if (oldestOnly) {
                    oldest = i;
                    break;
                }
                out.push_back(i);
            }
        }
    }
    if (oldestOnly) {
        if (oldest != SIZE_MAX) out.push_back(oldest);
    } else {
        std::sort(out.begin(), out.end());
    }
    return out;
}

void HairSalon::removeSpots(Spots& spots, const std::vector<size_t>& ascending) {
    if (ascending.empty()) return;
    std::vector<Node*> leaving;
    leaving.reserve(ascending.size());
    for (size_t i : ascending) {
        if (!spots.nodes[i]) continue;
        leaving.push_back(spots.nodes[i]);
        spots.nodes[i] = nullptr;  // its cell still lists it until the gaps close
        ++spots.gaps;
    }
    spots.batch->removeChildren(leaving, false);
    if (spots.gaps * 2 > spots.nodes.size()) packSpots(spots);
}

void HairSalon::packSpots(Spots& spots) {
    for (auto& cell : spots.cells) cell.clear();
    size_t kept = 0;
    for (size_t i = 0; i < spots.nodes.size(); ++i) {
        if (!spots.nodes[i]) continue;
        spots.x[kept] = spots.x[i];
        spots.y[kept] = spots.y[i];
        spots.nodes[kept] = spots.nodes[i];
        spots.cells[Spots::row(spots.y[kept]) * Spots::kColumns + Spots::column(spots.x[kept])].push_back(
            static_cast<uint32_t>(kept));
        ++kept;
    }
    spots.x.resize(kept);
    spots.y.resize(kept);
    spots.nodes.resize(kept);
    spots.gaps = 0;
}

void HairSalon::removeSpot(Spots& spots, Node* node) {
    const auto it = std::find(spots.nodes.begin(), spots.nodes.end(), node);
    if (it != spots.nodes.end()) removeSpots(spots, {static_cast<size_t>(it - spots.nodes.begin())});
}

void HairSalon::removeAllSpots(Spots& spots) {
    spots.batch->removeAllChildren(false);
    spots.x.clear();
    spots.y.clear();
    spots.nodes.clear();
    for (auto& cell : spots.cells) cell.clear();
    spots.gaps = 0;
}

void HairSalon::makeRoomFor(Spots& spots) {
    // At the bound the oldest hundredth goes at once: one pass over the lists every 200 new spots, not
    // one for every spot.
    const size_t most = kMaxBubblesOrDrops;
    if (spots.live() < most) return;
    packSpots(spots);
    std::vector<size_t> oldest(spots.nodes.size() - most + most / 100);
    for (size_t i = 0; i < oldest.size(); ++i) oldest[i] = i;
    removeSpots(spots, oldest);
}

Sprite* HairSalon::makeBubble(Vec2 p) {
    makeRoomFor(bubbleSpots);
    const float d1 = bubbleTime(), d2 = bubbleTime();
    Sprite* b = addBubble(p);
    b->setScale(0);
    b->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(d1, 0.9f * uniformScale), ScaleTo::create(d2, 0.7f * uniformScale))));
    return b;
}

Sprite* HairSalon::makeDrop(const Sprite& strand) {
    makeRoomFor(dropSpots);
    const float along = unitRandom() * strand.contentSize().height * POSY;
    const float d1 = bubbleTime(), d2 = bubbleTime();
    const float end = unitRandom() * uniformScale;
    Sprite* d = addDrop({strand.positionX(), strand.positionY() - along});
    d->setScale(0);
    d->runAction(Sequence::create(ScaleTo::create(d1, 0.9f * uniformScale), ScaleTo::create(d2, end)));
    return d;
}

// ---- washing ------------------------------------------------------------------------------------

void HairSalon::Shampoo_Method(Vec2 p) {
    shampooHand->setPosition(p);
    if (p.x >= 700) return;  // the far right is the shower's corner of the panel
    for (int i = 0; i < frontCount(); ++i) {
        if (hair::hitsPoint(*FrontHair[i], p)) {
            makeBubble(p);
            return;
        }
    }
}

void HairSalon::Shower_Method(Vec2 p) {
    showerHead->setPosition(p);
    hitProbe->setPosition(p.x - 120, p.y + 11);
    hitProbe->setScale(5.5f * uniformScale);
    showerParticles->setPosition(p.x - 90, p.y + 115);
    reorderChild(showerHead, 6009);
    const Rect probe = hitProbe->boundingBox();

    removeSpots(bubbleSpots, spotsUnder(bubbleSpots, probe, true));  // rinse: the oldest bubble under the spray

    // Wet: one front and one back strand per move hang straight down.
    auto wet = [&](Sprite* const* strands, int count) {
        for (int i = 0; i < count; ++i) {
            Sprite* s = strands[i];
            if (!s->isVisible() || !hair::isFullWidth(*s, uniformScale) || s->rotation() == 180) continue;
            if (!s->boundingBox().intersectsRect(probe)) continue;
            s->setRotation(180);
            if (randomInt() % 3 == 1) makeDrop(*s);
            return;
        }
    };
    wet(FrontHair, frontCount());
    wet(BackHair, backCount());
    SetPreviousRotation();
}

void HairSalon::turnTouchedAlongDrag(Vec2 p) {
    // The dryer turns strands without remembering; start from what they show, so every strand reached
    // points along the drag.
    SetPreviousRotation();
    const float angle = hair::dragAngle(touchBeganPoint, p);
    eachStrand(FrontHair, frontCount(), previousFrontRotation, BackHair, backCount(), previousBackRotation,
               [&](Sprite* s, float& remembered, bool) {
                   if (s->isVisible() && hair::isFullWidth(*s, uniformScale) && hair::hitsPoint(*s, p))
                       hair::turnAlongDrag(*s, remembered, angle);
               });
}

void HairSalon::Towel_Method(Vec2 p) {
    towelSprite->setPosition(p);
    reorderChild(towelSprite, 6000);  // under the tool panel
    turnTouchedAlongDrag(p);

    const Rect towel = towelSprite->boundingBox();
    removeSpots(bubbleSpots, spotsUnder(bubbleSpots, towel, false));
    removeSpots(dropSpots, spotsUnder(dropSpots, towel, false));
}

// ---- cutting ------------------------------------------------------------------------------------

void HairSalon::ParticleGenerator(Sprite* s, Vec2 p, float ns) {
    auto piece = Sprite::createWithTexture(s->texture());
    piece->setPosition(p);
    piece->setAnchorPoint({0.5f, 0.5f});
    piece->setRotation(0);
    piece->setScale(s->scaleX(), s->scaleY() - ns * uniformScale);
    piece->setColor(s->color());
    Sprite* raw = addChild(std::move(piece), s->zOrder());
    raw->runAction(FadeOut::create(0.5f));
    raw->runAction(MoveTo::create(0.5f, {p.x, p.y - 100}));
    raw->runAction(RotateTo::create(0.5f, static_cast<float>(randomInt() % 360)));
    raw->runAction(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create([this, raw] { RemoveChildSeq(raw); })));
}

float HairSalon::cutLength(const Sprite& s, Vec2 p) const {
    const float d = std::trunc(s.position().distance(p));
    return d / s.contentSize().height;
}

bool HairSalon::longEnoughToCut(const Sprite& s, float ns) const {
    return s.scaleY() > 0.2f * POSY && s.scaleY() > ns * POSY;
}

void HairSalon::cut(Sprite* s, Vec2 p, float ns) {
    if (randomInt() % 2 == 1) ParticleGenerator(s, p, ns);
    s->setScaleY(ns * POSY);
}

void HairSalon::SccisorMethod(Vec2 p) {
    hitProbe->setPosition(p);
    eachStrand(FrontHair, frontCount(), previousFrontRotation, BackHair, backCount(), previousBackRotation,
               [&](Sprite* s, float&, bool) {
                   if (!s->isVisible() || !hair::hitsPoint(*s, p)) return;
                   const float ns = cutLength(*s, p);
                   if (longEnoughToCut(*s, ns)) cut(s, p, ns);
               });
    showMassWhileUncut();
}

void HairSalon::TrimmerMethod(Vec2 p) {
    hitProbe->setPosition(p);
    eachStrand(FrontHair, frontCount(), previousFrontRotation, BackHair, backCount(), previousBackRotation,
               [&](Sprite* s, float&, bool) {
                   if (!s->isVisible() || !(hair::hitsPoint(*s, p) || rootInOwnRect(*s))) return;
                   const float ns = cutLength(*s, p);
                   if (longEnoughToCut(*s, ns)) {
                       cut(s, p, ns);
                   } else {
                       s->setScale(0.04f * uniformScale);
                       ParticleGenerator(s, p, ns);
                   }
               });
    showMassWhileUncut();
}

void HairSalon::RazorMethod(Vec2 p) {
    hitProbe->setPosition(p);
    // The probe enlarged three times reaches stubs, which are too small for the point test.
    hitProbe->setScale(3 * uniformScale);
    const Rect wide = hitProbe->boundingBox();
    hitProbe->setScale(uniformScale);
    eachStrand(FrontHair, frontCount(), previousFrontRotation, BackHair, backCount(), previousBackRotation,
               [&](Sprite* s, float&, bool front) {
                   if (!s->isVisible()) return;
                   const bool hit = s->scaleX() >= uniformScale
                                        ? hair::hitsPoint(*s, p) || (!front && rootInOwnRect(*s))
                                        : wide.intersectsRect(s->boundingBox());
                   if (!hit) return;
                   const float ns = cutLength(*s, p);
                   if (longEnoughToCut(*s, ns)) {
                       cut(s, p, ns);
                   } else {
                       s->setVisible(false);
                       ParticleGenerator(s, p, ns);
                   }
               });
    showMassWhileUncut();
}

// ---- styling ------------------------------------------------------------------------------------

float HairSalon::changingAngleAccordingToCoordinateSystem(Vec2, Vec2, float angle) { return angle + 270; }

void HairSalon::CombMethod(Vec2 p) { turnTouchedAlongDrag(p); }

void HairSalon::BlowerMethod(Vec2 p) {
    auto blowAway = [&](Sprite* s) {
        if (!s->isVisible() || !hair::isFullWidth(*s, uniformScale)) return;
        const float theta = std::atan2(p.y - s->positionY(), p.x - s->positionX()) * 57.29578f;
        s->setRotation(changingAngleAccordingToCoordinateSystem(p, s->position(), -theta));
    };
    const float reach = 1800 * POSY;
    for (int i = 0; i < frontCount(); ++i) blowAway(FrontHair[i]);
    // A reordered strand becomes the latest of its z-order. To keep strands of equal z-order in their order
    // of creation, a move that changes any z-order reorders every front strand, in index order.
    int z[std::size(FrontHair)];
    bool changed = false;
    for (int i = 0; i < frontCount(); ++i) {
        const float r = reach - FrontHair[i]->position().distance(p);
        z[i] = r < 1 ? FrontHair[i]->zOrder() : static_cast<int>(r);  // too far: keeps the order it had
        changed = changed || z[i] != FrontHair[i]->zOrder();
    }
    if (changed)
        for (int i = 0; i < frontCount(); ++i) reorderChild(FrontHair[i], z[i]);
    for (int i = 0; i < backCount(); ++i) blowAway(BackHair[i]);
}

void HairSalon::restyleTouched(Vec2 p, int style) {
    Texture* picture = toolTexture(style);
    auto restyle = [&](Sprite* const* strands, int* styles, int count) {
        for (int i = 0; i < count; ++i) {
            Sprite* s = strands[i];
            if (!s->isVisible() || !hair::isFullWidth(*s, uniformScale) || !hair::hitsPoint(*s, p)) continue;
            if (picture && s->texture() != picture) s->setTexture(picture);
            styles[i] = style;
        }
    };
    restyle(FrontHair, isFrontHairStraight, frontCount());
    restyle(BackHair, isBackHairStraight, backCount());
}

void HairSalon::StraightMethod(Vec2 p) { restyleTouched(p, hair::kStraight); }
void HairSalon::CurlMethod(Vec2 p) { restyleTouched(p, hair::kCurl); }
void HairSalon::SoftCurlMethod(Vec2 p) { restyleTouched(p, hair::kSoftCurl); }

void HairSalon::HairOilMethod(Vec2 p) {
    magicParticles->setPosition(p);
    // The oil's gloss sweeps over the crown with the finger and fades once the finger rests.
    if (hairGloss) {
        hairGloss->stopAllActions();
        hairGloss->setVisible(true);
        hairGloss->setOpacity(255);
        hairGloss->setPositionX(kCrownX * POSX + std::clamp(0.3f * (p.x - kCrownX * POSX), -24 * POSX, 24 * POSX));
        hairGloss->runAction(Sequence::create(DelayTime::create(0.6f), FadeOut::create(0.8f)));
    }
    hitProbe->setPosition(p);
    const Rect probe = hitProbe->boundingBox();
    eachStrand(FrontHair, frontCount(), previousFrontRotation, BackHair, backCount(), previousBackRotation,
               [&](Sprite* s, float&, bool) {
                   if (!hair::hitsPoint(*s, p) && !probe.containsPoint(s->position())) return;
                   if (s->scaleY() >= uniformScale) return;
                   s->setScaleX(POSX);
                   s->setScaleY(s->scaleY() + 0.1f * uniformScale);
                   s->setVisible(true);
               });
    showMassWhileUncut();
}

void HairSalon::ColorMethod(Vec2 p) {
    const Color3B tint{static_cast<uint8_t>(selectedHairColor[0]), static_cast<uint8_t>(selectedHairColor[1]),
                       static_cast<uint8_t>(selectedHairColor[2])};
    // The short cut under the strands takes the colour too, so no gap at the crown keeps the old one.
    // Only over the skull's dome: a colour run along the long side locks leaves the crown as it is.
    if (hairCap) {
        const Vec2 c = hairCap->position();
        const float dx = (p.x - c.x) / (210 * uniformScale), dy = (p.y - c.y + 50 * uniformScale) / (200 * uniformScale);
        if (p.y >= c.y - 90 * uniformScale && dx * dx + dy * dy <= 1) hairCap->setColor(tint);
    }
    Texture* spray = nullptr;
    bool sprayLooked = false;
    eachStrand(FrontHair, frontCount(), previousFrontRotation, BackHair, backCount(), previousBackRotation,
               [&](Sprite* s, float&, bool) {
                   if (!s->isVisible() || !hair::isFullWidth(*s, uniformScale) || !hair::hitsPoint(*s, p)) return;
                   s->setColor(tint);
                   if (!sprayLooked) {
                       spray = toolTexture(kSprayTexture);
                       sprayLooked = true;
                   }
                   Sprite* puff = addChild(Sprite::createWithTexture(spray), s->zOrder() + 1);
                   puff->setPosition(p);
                   puff->setScale(uniformScale);
                   puff->setColor(tint);
                   puff->runAction(FadeOut::create(0.15f));
                   puff->runAction(Sequence::create(DelayTime::create(0.15f),
                                                    CallFunc::create([this, puff] { RemoveChildSeq(puff); })));
               });
    // The mass behind takes the colour most of the back strands have now (a handful of colours at most).
    if (hairBack) {
        std::vector<std::pair<Color3B, int>> counts;
        for (int i = 0; i < backCount(); ++i) {
            const Color3B c = BackHair[i]->color();
            auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& e) { return e.first == c; });
            if (it == counts.end()) counts.push_back({c, 1});
            else ++it->second;
        }
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        if (most != counts.end()) hairBack->setColor(most->first);
    }
}
