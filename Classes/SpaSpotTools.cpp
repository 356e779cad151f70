// The spa's spot-removal and brushing tools (pages 3 and 5) and the eye slices (page 4): the hooks the
// common touch flow of Spa_View calls. The plucker, the tweezers, the face brush and the face soap remove
// things from the face by overlap of boxes; the slices move from the tray to the finger to an eye and back.
#include <algorithm>
#include <cstdint>

#include "GameState.h"
#include "OneShotBurst.h"
#include "PellSound.h"
#include "SceneFactory.h"
#include "SpaFiles.h"
#include "SpaState.h"
#include "Spa_View.h"
#include "core/Action.h"
#include "media/ParticleSystem.h"
#include "render/Sprite.h"

using namespace engine;

namespace {

// Opacity of a slice on the tray, and of a slice picture lying on an eye.
constexpr uint8_t kSliceShown = 250;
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

void Spa_View::pickPage3Tool(Vec2 p) {
    runEyeAnim5page();
    // Any coat in progress is dropped: the next paste tool starts a new one.
    reorderChild(faceOverlay, -1);
    faceOverlay->setTag(kFreshCoat);
    overlayLevel = 0;
    reorderInParent(icon(Icon::Steamer), 30);

    if (onPicture(icon(Icon::Steamer), p) && !steamHeld) {
        detachScroller();
        steamHeld = true;
        toolCode = Tool::Steamer;
        steam->setPosition(p);
        tapSound();
        toolHeld = 1;
        playOnce(game::steam_var, spa_files::kSteamVoice);
    } else if (onPicture(icon(Icon::Plucker), p)) {
        detachScroller();
        pluckerHeld = true;
        tapSound();
        toolCode = Tool::Plucker;
        playOnce(game::pimpal_removwer, spa_files::kMarksVoice);
        toolHeld = 1;
    } else if (contains(tweezersGrabZone, p)) {
        tweezersHeld = true;
        toolCode = Tool::Tweezers;
        detachScroller();
        tapSound();
        playOnce(game::Hair_remove_Var, spa_files::kHairVoice);
        toolHeld = 1;
    }
}

void Spa_View::movePage3Tool(Vec2 p) {
    scheduleOnce(NAMED_TIMER(Lemon_setPosition), 0);
    if (toolHeld == 1 && toolCode == Tool::Steamer && steamHeld) {
        hideSettingPanel();
        steam->setPosition(p + Vec2{0, 100});
        icon(Icon::Steamer)->setPosition(p + Vec2{0, 80});
        game::stamapp = 0;
    }
    if (toolHeld == 1 && toolCode == Tool::Plucker && pluckerHeld) {
        game::pimapleremv = 0;
        hideSettingPanel();
        park(icon(Icon::Plucker));
        plucker->setPosition(p + Vec2{0, 25});
        tipProbe->setPosition(p + Vec2{-130, 40});
        reorderChild(plucker, 50);
        for (Sprite* pimple : pimples) {
            if (!meet(pimple, tipProbe)) continue;
            ++game::c;
            play(spa_files::kPimpleSound);
            removalBurst(spa_files::kPimpleBurst, pimple->position(), 1);
            park(pimple);
        }
        // Exactly six: `c` is shared with the brushing of page 5, and a move that takes it from five to seven
        // celebrates nothing.
        if (game::c == 6) particle();
    }
}

void Spa_View::moveTweezers(Vec2 p) {
    if (toolHeld != 1 || toolCode != Tool::Tweezers || !tweezersHeld) return;
    icon(Icon::Tweezers)->setVisible(false);
    tipProbe->setPosition(p + Vec2{-90, 75});
    tweezers->setPosition(p + Vec2{0, 25});
    game::eyeborecayu = 0;
    hideSettingPanel();
    auto pluck = [this](Sprite* hair, int32_t& count, bool soundFirst) {
        if (!meet(hair, tipProbe)) return;
        if (soundFirst) play(spa_files::kHairSound);
        removalBurst(spa_files::kHairBurst, hair->position(), 0.5f);
        if (!soundFirst) play(spa_files::kHairSound);
        park(hair);
        ++count;
        // Closed for a moment, then `plukarChange` opens them again.
        tweezers->setTexture(spa_files::kTweezersClosed);
        scheduleOnce(NAMED_TIMER(plukarChange), 0.2f);
    };
    for (Sprite* hair : leftBrowHairs) pluck(hair, game::l, true);
    for (Sprite* hair : rightBrowHairs) pluck(hair, game::n, false);
    if (game::l > 3 && game::n > 3) particle();
}

void Spa_View::removalBurst(const char* plist, Vec2 at, float scale) {
    ParticleSystem* burst = addOneShotBurst(*this, plist, 40);
    burst->setScale(POSX * scale, POSY * scale);
    burst->setPosition(at);
}

void Spa_View::plukarChange(float) { tweezers->setTexture(spa_files::kTweezers); }

void Spa_View::releasePage3Tool() {
    attachScroller();
    switch (toolCode) {
    case Tool::Steamer:
        steamHeld = false;
        park(steam);
        icon(Icon::Steamer)->setPosition(iconHome(Icon::Steamer));
        break;
    case Tool::Plucker:
        pluckerHeld = false;
        park(plucker);
        icon(Icon::Plucker)->setPosition(iconHome(Icon::Plucker));
        break;
    case Tool::Tweezers:
        tweezersHeld = false;
        park(tweezers);
        icon(Icon::Tweezers)->setPosition(iconHome(Icon::Tweezers));
        icon(Icon::Tweezers)->setVisible(true);
        break;
    default:
        break;
    }
}

// ---- page 5: face brush and face soap ------------------------------------------------------------------

void Spa_View::pickPage5Tool(Vec2 p) {
    restartBlink();
    auto pickSpotTool = [this](int code, bool& held) {
        toolCode = code;
        held = true;
        game::c = 0;
        detachScroller();
    };
    if (contains(brushGrabZone, p) && !game::punch) {
        endHop(icon(Icon::FaceBrush));
        pickSpotTool(Tool::FaceBrush, game::punch);
        tapSound();
        putBackBrushSpots();
    } else if (onPicture(icon(Icon::FaceSoapHint), p)) {
        // Every touch starts a new hop, over one still running. It starts from the icon's place: a hop
        // started in mid-air would end there, and quick touches would walk the icon up off the panel.
        icon(Icon::FaceSoap)->setPosition(iconHome(Icon::FaceSoap));
        hop(icon(Icon::FaceSoap), 10, 3);
        tapSound();
        playOnce(game::last_tool_1, spa_files::kRefreshingVoice);
    } else if (onPicture(icon(Icon::FaceBrushHint), p) && idle(icon(Icon::FaceBrush))) {
        hop(icon(Icon::FaceBrush), 10, 2);
        playOnce(game::last_tool_2, spa_files::kReadyVoice);
        tapSound();
    } else if (onPicture(icon(Icon::FaceSoap), p) && !game::soap_m_par) {
        endHop(icon(Icon::FaceSoap));
        pickSpotTool(Tool::FaceSoap, game::soap_m_par);
        putBackBrushSpots();
    }
}

void Spa_View::putBackBrushSpots() {
    for (int i = 0; i < kBrushSpots; ++i) brushSpots[i]->setPosition(kBrushSpotPlaces[i]);
}

void Spa_View::movePage5Tool(Vec2 p) {
    reorderChild(faceOverlay, -10);
    faceOverlay->setTag(kFreshCoat);
    scheduleOnce(NAMED_TIMER(Lemon_setPosition), 0);

    // The face brush and the face soap differ only in their rows.
    const ToolRow* t = tool(toolCode);
    if (!t || !t->held || !*t->held) return;
    Sprite* brushing = this->*t->sprite;
    hideSettingPanel();
    *t->completion = 0;
    brushing->setPosition(p + Vec2{0, 50});
    foam->setPosition(p);
    park(icon(t->icon));
    soundBurst(spa_files::kRub, 0.2f, &lastFaceSound);
    toolOnFace = true;
    // Brushed spots are parked, so each counts once until the next pick puts them all back.
    for (Sprite* spot : brushSpots) {
        if (!meet(spot, brushing)) continue;
        park(spot);
        ++game::c;
        // The child sees the brushing work: the dirt fades a ninth with every spot.
        if (dirtyMask->isVisible())
            dirtyMask->setOpacity(static_cast<uint8_t>(std::max(0, int(dirtyMask->opacity()) - kDirtPerSpot)));
    }
    if (game::c >= 9 && *t->visitGuard == 0) {
        particle();
        *t->visitGuard = 1;
    }
}

void Spa_View::putBackBrushingTool() {
    const ToolRow& t = *tool(toolCode);
    game::c = 1;
    *t.held = false;
    attachScroller();
    park(this->*t.sprite);
    park(foam);
    icon(t.icon)->setPosition(iconHome(t.icon));
}

// ---- page 4: the eye slices ----------------------------------------------------------------------------

void Spa_View::pickEyeSlice(Vec2 p) {
    Sprite* left = icon(Icon::LeftSlice);
    Sprite* right = icon(Icon::RightSlice);
    // A slice lying on an eye (opacity 0 on the tray) cannot be picked until it is back.
    if (contains(leftSliceGrabZone, p)) {
        reorderInParent(left, 30);
        if (left->opacity() != 0) {
            left->setTag(kDragged);
            toolCode = Tool::LeftSlice;
            pickKind = Pick::LeftSlice;
            detachScroller();
            showerProbe->setTag(kDragged);
            toolHeld = 1;
            tapSound();
        }
    } else if (contains(rightSliceGrabZone, p)) {
        reorderInParent(right, 30);
        if (right->opacity() != 0) {
            right->setTag(kDragged);
            toolCode = Tool::RightSlice;
            detachScroller();
            pickKind = Pick::RightSlice;
            rightSliceProbe->setTag(kDragged);
            toolHeld = 1;
            tapSound();
        }
    }
    if (contains(showerProbe, p)) left->setPosition(iconHome(Icon::LeftSlice));
    if (contains(rightSliceProbe, p)) right->setPosition(iconHome(Icon::RightSlice));
}

bool Spa_View::layEyeSlice() {
    Sprite* left = icon(Icon::LeftSlice);
    Sprite* right = icon(Icon::RightSlice);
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

void Spa_View::dragEyeSlice(Vec2 p) {
    auto drag = [this, p](Sprite* slice, Sprite* probe, int32_t& completion) {
        if (slice->tag() != kDragged) return;
        completion = 0;
        hideSettingPanel();
        closeEyes();
        slice->setPosition(p + Vec2{0, 50});
        probe->setPosition(p + Vec2{0, 50});
        showerHeld = 0;
    };
    if (toolCode == Tool::LeftSlice && pickKind == Pick::LeftSlice) {
        drag(icon(Icon::LeftSlice), showerProbe, game::lemonappl1);
    } else if (toolCode == Tool::RightSlice && pickKind == Pick::RightSlice) {
        drag(icon(Icon::RightSlice), rightSliceProbe, game::lemon2);
    } else if (meet(showerProbe, rightSliceProbe)) {
        // The slices pushed together go back to the tray.
        scheduleOnce(NAMED_TIMER(Lemon_setPosition), 0.5f);
    }
}

void Spa_View::sliceReturnTest(Vec2 p) {
    if (!contains(sliceReturnZone, p)) return;
    icon(Icon::LeftSlice)->setPosition(iconHome(Icon::LeftSlice));
    icon(Icon::RightSlice)->setPosition(iconHome(Icon::RightSlice));
}

void Spa_View::releaseEyeSlice() {
    Sprite* left = icon(Icon::LeftSlice);
    Sprite* right = icon(Icon::RightSlice);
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
            left->setPosition(iconHome(Icon::LeftSlice));
        }
        if (!sliceOnEye) eyeSprite->setTexture(spa_files::kEyesOpen);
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
            right->setPosition(iconHome(Icon::RightSlice));
    }

    if (toolCode == Tool::LeftSlice && pickKind == Pick::LeftSlice && toolHeld == 1) {
        attachScroller();
        left->setTag(0);
        showerProbe->setTag(0);
        toolHeld = 0;
    }
    if (toolCode == Tool::RightSlice && pickKind == Pick::RightSlice && toolHeld == 1) {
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
    for (int n : {Icon::LeftSlice, Icon::RightSlice}) {
        icon(n)->setPosition(iconHome(n));
        icon(n)->setOpacity(kSliceShown);
    }
    rightEyeSpot->setOpacity(0);
    leftEyeSpot->setOpacity(0);
    leftSliceOnRightEye = false;
    reopenEyes();
}
