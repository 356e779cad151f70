// The spa's spot-removal and brushing tools (pages 3 and 5) and the eye slices (page 4): the hooks the
// common touch flow of Spa_View calls. The plucker, the tweezers, the face brush and the face soap remove
// things from the face by overlap of boxes; the slices move from the tray to the finger to an eye and back.
#include <algorithm>
#include <cstdint>

#include "GameState.h"
#include "PellSound.h"
#include "Spa_View.h"
#include "core/Action.h"
#include "media/ParticleSystem.h"
#include "render/Sprite.h"

using namespace engine;

namespace {

constexpr const char* kPimpleSound = "pimple remove.mp3";
constexpr const char* kHairSound = "eyebrow hair pik.mp3";
constexpr const char* kRubSound = "cream sponge.mp3";
constexpr const char* kPimpleBurst = "delete_pimple.plist";
constexpr const char* kHairBurst = "eyebrowPick.plist";
constexpr const char* kTweezersOpen = "Open-Tweezer.png";
constexpr const char* kTweezersClosed = "Tweezer.png";
constexpr const char* kEyesOpen = "eye_ animation(1).png";
constexpr const char* kLemonTimer = "Lemon_setPosition";

// Opacity of a slice on the tray, and of a slice picture lying on an eye.
constexpr uint8_t kSliceShown = 250;
constexpr int kLeftSlice = 13, kRightSlice = 14;
constexpr int kDragged = 1;  // tag of a slice (and its probe) on the finger

// A voice that speaks once per process: `flag` is 0 until it has.
void playOnce(int32_t& flag, const char* file) {
    if (flag != 0) return;
    flag = 1;
    Spa_View::play(file);
}

void reorderInParent(Node* n, int z) { n->parent()->reorderChild(n, z); }

}  // namespace

// ---- page 3: steamer, plucker, tweezers ----------------------------------------------------------------

void Spa_View::pickPage3Tool() {
    runEyeAnim5page();
    // Any coat in progress is dropped: the next paste tool starts a new one.
    reorderChild(faceOverlay, -1);
    faceOverlay->setTag(kFreshCoat);
    overlayLevel = 0;
    reorderInParent(icon(7), 30);

    if (onPicture(icon(7), touchPoint) && !steamHeld) {
        detachScroller();
        steamHeld = true;
        toolCode = 4;
        steam->setPosition(touchPoint);
        tapSound();
        toolHeld = 1;
        playOnce(game::steam_var, "i need some steam.mp3");
    } else if (onPicture(icon(8), touchPoint)) {
        detachScroller();
        pluckerHeld = true;
        tapSound();
        toolCode = 5;
        playOnce(game::pimpal_removwer, "remove all the marks.mp3");
        toolHeld = 1;
    } else if (contains(tweezersGrabZone, touchPoint)) {
        tweezersHeld = true;
        toolCode = 6;
        detachScroller();
        tapSound();
        playOnce(game::Hair_remove_Var, "remove the unwanted hair.mp3");
        toolHeld = 1;
    }
}

void Spa_View::movePage3Tool() {
    scheduleOnce(kLemonTimer, [this](float dt) { Lemon_setPosition(dt); }, 0);
    if (toolHeld == 1 && toolCode == 4 && steamHeld) {
        hideSettingPanel();
        steam->setPosition(touchPoint + Vec2{0, 100});
        icon(7)->setPosition(touchPoint + Vec2{0, 80});
        game::stamapp = 0;
    }
    if (toolHeld == 1 && toolCode == 5 && pluckerHeld) {
        game::pimapleremv = 0;
        hideSettingPanel();
        park(icon(8));
        plucker->setPosition(touchPoint + Vec2{0, 25});
        tipProbe->setPosition(touchPoint + Vec2{-130, 40});
        reorderChild(plucker, 50);
        for (Sprite* p : pimples) {
            if (!meet(p, tipProbe)) continue;
            ++game::c;
            play(kPimpleSound);
            removalBurst(kPimpleBurst, p->position(), 1);
            park(p);
        }
        // Exactly six: `c` is shared with the brushing of page 5, and a move that takes it from five to seven
        // celebrates nothing.
        if (game::c == 6) particle();
    }
}

void Spa_View::moveTweezers() {
    if (toolHeld != 1 || toolCode != 6 || !tweezersHeld) return;
    icon(9)->setVisible(false);
    tipProbe->setPosition(touchPoint + Vec2{-90, 75});
    tweezers->setPosition(touchPoint + Vec2{0, 25});
    game::eyeborecayu = 0;
    hideSettingPanel();
    auto pluck = [this](Sprite* hair, int32_t& count, bool soundFirst) {
        if (!meet(hair, tipProbe)) return;
        if (soundFirst) play(kHairSound);
        removalBurst(kHairBurst, hair->position(), 0.5f);
        if (!soundFirst) play(kHairSound);
        park(hair);
        ++count;
        // Closed for a moment, then `plukarChange` opens them again.
        tweezers->setTexture(kTweezersClosed);
        scheduleOnce("plukarChange", [this](float dt) { plukarChange(dt); }, 0.2f);
    };
    for (Sprite* hair : leftBrowHairs) pluck(hair, game::l, true);
    for (Sprite* hair : rightBrowHairs) pluck(hair, game::n, false);
    if (game::l > 3 && game::n > 3) particle();
}

void Spa_View::removalBurst(const char* plist, Vec2 at, float scale) {
    ParticleSystem* burst = addChild(ParticleSystem::create(plist), 40);
    burst->setScale(POSX * scale, POSY * scale);
    burst->setPosition(at);
}

void Spa_View::plukarChange(float) { tweezers->setTexture(kTweezersOpen); }

void Spa_View::releasePage3Tool() {
    attachScroller();
    switch (toolCode) {
    case 4:
        steamHeld = false;
        park(steam);
        icon(7)->setPosition(iconHome(7));
        break;
    case 5:
        pluckerHeld = false;
        park(plucker);
        icon(8)->setPosition(iconHome(8));
        break;
    case 6:
        tweezersHeld = false;
        park(tweezers);
        icon(9)->setPosition(iconHome(9));
        icon(9)->setVisible(true);
        break;
    default:
        break;
    }
}

// ---- page 5: face brush and face soap ------------------------------------------------------------------

namespace {

// The two page-5 tools differ only in their numbers.
struct BrushingTool {
    int code;
    bool* held;
    Sprite* Spa_View::*sprite;
    int32_t* completion;
    int icon;
    int32_t* visitGuard;  // celebrates once per visit
};

}  // namespace

void Spa_View::pickPage5Tool() {
    restartBlink();
    auto pickSpotTool = [this](int code, bool& held) {
        toolCode = code;
        held = true;
        game::c = 0;
        detachScroller();
    };
    if (contains(brushGrabZone, touchPoint) && !game::punch) {
        endHop(icon(19));
        pickSpotTool(8, game::punch);
        tapSound();
        putBackBrushSpots();
    } else if (onPicture(icon(16), touchPoint)) {
        // Every touch starts a new hop, over one still running. It starts from the icon's place: a hop
        // started in mid-air would end there, and quick touches would walk the icon up off the panel.
        icon(17)->setPosition(iconHome(17));
        hop(icon(17), 10, 3);
        tapSound();
        playOnce(game::last_tool_1, "it's gonna be refreshing.mp3");
    } else if (onPicture(icon(18), touchPoint) && idle(icon(19))) {
        hop(icon(19), 10, 2);
        playOnce(game::last_tool_2, "Need to get ready.mp3");
        tapSound();
    } else if (onPicture(icon(17), touchPoint) && !game::soap_m_par) {
        endHop(icon(17));
        pickSpotTool(9, game::soap_m_par);
        putBackBrushSpots();
    }
}

void Spa_View::putBackBrushSpots() {
    for (int i = 0; i < kBrushSpots; ++i) brushSpots[i]->setPosition(kBrushSpotPlaces[i]);
}

void Spa_View::movePage5Tool() {
    reorderChild(faceOverlay, -10);
    faceOverlay->setTag(kFreshCoat);
    scheduleOnce(kLemonTimer, [this](float dt) { Lemon_setPosition(dt); }, 0);

    static const BrushingTool kTools[] = {
        {8, &game::punch, &Spa_View::faceBrush, &game::craemsponeg, 19, &game::page5Cnt1},
        {9, &game::soap_m_par, &Spa_View::faceSoap, &game::powerder, 17, &game::page5Cnt2},
    };
    for (const BrushingTool& t : kTools) {
        if (toolCode != t.code || !*t.held) continue;
        Sprite* tool = this->*t.sprite;
        hideSettingPanel();
        *t.completion = 0;
        tool->setPosition(touchPoint + Vec2{0, 50});
        foam->setPosition(touchPoint);
        park(icon(t.icon));
        soundBurst(kRubSound, 0.2f, &lastFaceSound);
        toolOnFace = true;
        // Brushed spots are parked, so each counts once until the next pick puts them all back.
        for (Sprite* spot : brushSpots) {
            if (!meet(spot, tool)) continue;
            park(spot);
            ++game::c;
            // The child sees the brushing work: the dirt fades a ninth with every spot.
            if (dirtyMask->isVisible())
                dirtyMask->setOpacity(static_cast<uint8_t>(std::max(0, int(dirtyMask->opacity()) - kDirtPerSpot)));
        }
        if (game::c >= 9 && *t.visitGuard == 0) {
            particle();
            *t.visitGuard = 1;
        }
    }
}

bool Spa_View::releasePage5Tool() {
    if (toolCode == 8 && game::punch) {
        game::c = 1;
        game::punch = false;
        attachScroller();
        park(faceBrush);
        park(foam);
        icon(19)->setPosition(iconHome(19));
        return true;
    }
    if (toolCode == 9 && game::soap_m_par) {
        game::c = 1;
        attachScroller();
        game::soap_m_par = false;
        park(faceSoap);
        park(foam);
        icon(17)->setPosition(iconHome(17));
        return true;
    }
    return false;
}

// ---- page 4: the eye slices ----------------------------------------------------------------------------

void Spa_View::pickEyeSlice() {
    Sprite* left = icon(kLeftSlice);
    Sprite* right = icon(kRightSlice);
    // A slice lying on an eye (opacity 0 on the tray) cannot be picked until it is back.
    if (contains(leftSliceGrabZone, touchPoint)) {
        reorderInParent(left, 30);
        if (left->opacity() != 0) {
            left->setTag(kDragged);
            toolCode = 301;
            pickKind = 3;
            detachScroller();
            showerProbe->setTag(kDragged);
            toolHeld = 1;
            tapSound();
        }
    } else if (contains(rightSliceGrabZone, touchPoint)) {
        reorderInParent(right, 30);
        if (right->opacity() != 0) {
            right->setTag(kDragged);
            toolCode = 302;
            detachScroller();
            pickKind = 4;
            rightSliceProbe->setTag(kDragged);
            toolHeld = 1;
            tapSound();
        }
    }
    if (contains(showerProbe, touchPoint)) left->setPosition(iconHome(kLeftSlice));
    if (contains(rightSliceProbe, touchPoint)) right->setPosition(iconHome(kRightSlice));
}

bool Spa_View::layEyeSlice() {
    Sprite* left = icon(kLeftSlice);
    Sprite* right = icon(kRightSlice);
    auto vacant = [](const Sprite* eyeSpot) { return eyeSpot->opacity() != kSliceShown; };
    auto laid = [this] {
        sliceOnEye = true;
        restartBlink();  // which keeps the eyes closed while the slice lies there
        return true;
    };
    if (meet(left, leftEyeSpot) && game::lemon_apply1 && vacant(leftEyeSpot)) {
        // Once laid on the right eye, the same drag cannot lay the left slice on the left eye too.
        if (!leftSliceOnRightEye) {
            game::lemon_apply1 = false;
            leftEyeSpot->setOpacity(kSliceShown);
            left->setOpacity(0);
        }
        return laid();
    }
    if (meet(left, rightEyeSpot) && game::lemon_apply1 && vacant(rightEyeSpot)) {
        game::lemon_apply2 = 0;
        rightEyeSpot->setOpacity(kSliceShown);
        left->setOpacity(0);
        leftSliceOnRightEye = true;
        return laid();
    }
    for (Sprite* eyeSpot : {leftEyeSpot, rightEyeSpot}) {
        if (meet(right, eyeSpot) && game::lemon_apply2 == 1 && vacant(eyeSpot)) {
            game::lemon_apply2 = 0;
            eyeSpot->setOpacity(kSliceShown);
            right->setOpacity(0);
            return laid();
        }
    }
    return false;
}

void Spa_View::dragEyeSlice() {
    auto drag = [this](Sprite* slice, Sprite* probe, int32_t& completion) {
        if (slice->tag() != kDragged) return;
        completion = 0;
        hideSettingPanel();
        closeEyes();
        slice->setPosition(touchPoint + Vec2{0, 50});
        probe->setPosition(touchPoint + Vec2{0, 50});
        showerHeld = 0;
    };
    if (toolCode == 301 && pickKind == 3) {
        drag(icon(kLeftSlice), showerProbe, game::lemonappl1);
    } else if (toolCode == 302 && pickKind == 4) {
        drag(icon(kRightSlice), rightSliceProbe, game::lemon2);
    } else if (meet(showerProbe, rightSliceProbe)) {
        // The slices pushed together go back to the tray.
        scheduleOnce(kLemonTimer, [this](float dt) { Lemon_setPosition(dt); }, 0.5f);
    }
}

void Spa_View::sliceReturnTest() {
    if (!contains(sliceReturnZone, touchPoint)) return;
    icon(kLeftSlice)->setPosition(iconHome(kLeftSlice));
    icon(kRightSlice)->setPosition(iconHome(kRightSlice));
}

void Spa_View::releaseEyeSlice() {
    Sprite* left = icon(kLeftSlice);
    Sprite* right = icon(kRightSlice);
    const bool bothOnLeftEye = meet(left, leftEyeSpot) && meet(right, leftEyeSpot);

    if (bothOnLeftEye) {
        if (meet(left, rightEyeSpot) && !game::lemon_apply1 && rightEyeSpot->opacity() == kSliceShown) {
            game::lemon_apply1 = true;
        } else if ((meet(right, leftEyeSpot) && game::lemon_apply2 == 0 && leftEyeSpot->opacity() == kSliceShown) ||
                   (meet(right, rightEyeSpot) && game::lemon_apply2 == 0 && rightEyeSpot->opacity() == kSliceShown)) {
            game::lemon_apply2 = 1;
        }
    } else {
        // The usual case: the left slice may be laid again by the next touch.
        game::lemon_apply1 = true;
        if (left->opacity() == 0) {
            park(left);
        } else {
            reorderInParent(left, 29);
            left->setPosition(iconHome(kLeftSlice));
        }
        if (!sliceOnEye) eyeSprite->setTexture(kEyesOpen);
    }

    if (bothOnLeftEye) {
        if (game::lemon_apply1 && game::lemon_apply2 == 1) {
            if (!sliceLiesOnAnEye()) eyeSprite->runAction(RepeatForever::create(Animate::create(blinkAnimation, 0.1f, false)));
        } else if (toolOnFace) {
            PellSound::stopEffect(lastFaceSound);
            PellSound::stopEffect(static_cast<unsigned>(game::shower_varSound));
        } else if (game::Which_Page == 3) {
            attachScroller();
        }
    } else {
        game::lemon_apply2 = 1;
        if (right->opacity() == 0)
            park(right);
        else
            right->setPosition(iconHome(kRightSlice));
    }

    if (toolCode == 301 && pickKind == 3 && toolHeld == 1) {
        attachScroller();
        left->setTag(0);
        showerProbe->setTag(0);
        toolHeld = 0;
    }
    if (toolCode == 302 && pickKind == 4 && toolHeld == 1) {
        attachScroller();
        right->setTag(0);
        rightSliceProbe->setTag(0);
        toolHeld = 0;
    }
}

bool Spa_View::sliceLiesOnAnEye() const {
    return leftEyeSpot->opacity() == kSliceShown || rightEyeSpot->opacity() == kSliceShown;
}

void Spa_View::Lemon_setPosition(float) {
    sliceOnEye = false;
    for (int n : {kLeftSlice, kRightSlice}) {
        icon(n)->setPosition(iconHome(n));
        icon(n)->setOpacity(kSliceShown);
    }
    rightEyeSpot->setOpacity(0);
    leftEyeSpot->setOpacity(0);
    leftSliceOnRightEye = false;
    reopenEyes();
}
