/*
 * Plays a popup in and out with tweens that share one id, so that a new call can end what the last
 * one began. Init notes the resting height and the background's alpha, and must run before Show,
 * which animates towards both. Show completes leftover tweens while Hide kills them, and this is
 * what lets either interrupt the other.
 */
#include "ui_kit/popup_base.h"

namespace zolvane {
namespace {

constexpr float kShowSeconds = 0.3f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kHideSeconds = 0.15f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kRise = 500;
constexpr float kHiddenScale = 0.9f;

}  // namespace

void PopupBase::Init() {
    baseBgAlpha = baseAlphaBackground;
    basePosY = cont->AnchoredPosition().y;
    ResetAnimValues();
    Hide(true);
}

void PopupBase::Show(bool instant, bool forceInstantBackground, float delay) {
    // A hide that is still running ends first, deactivation and all.
    Tweens(PopupTweenId()).Complete();
    object->SetActive(true);
    open = canvas->interactable = true;
    if (instant) {
        canvas->alpha = 1;
        cont->SetLocalScale(1);
        cont->SetAnchoredY(basePosY);
    } else {
        background->SetAlpha(0);
        AnimateContentIn(delay);
    }
    if (delayedCloseButton) DelayCloseButton(delayCloseButton + delay);
    ShowBackground(forceInstantBackground || instant);
}

void PopupBase::AnimateContentIn(float delay) {
    canvas->alpha = 0;
    // A plain Show starts at scale 1, which undoes the 0.9 left by Hide, and 500 below basePosY.
    // The fade ends first, after 0.6 of animTime: 0.18 of 0.3 seconds.
    cont->SetLocalScale(scaleMult);
    cont->SetAnchoredY(basePosY - kRise * posMult);
    for (const Tween& tween : {Tween::Scale(cont, 1, animTime).Eased(Ease::OutBack),
                               Tween::AnchoredMoveY(cont, basePosY, animTime).Eased(Ease::OutBack),
                               Tween::Fade(canvas, 1, animTime * 0.6f)}) {
        tween.Delay(delay).Unscaled().Id(PopupTweenId());
    }
}

void PopupBase::DelayCloseButton(float delay) {
    // The next line folds the height to 0, so a size read on a later Show could be the folded one;
    // the zero test takes it once.
    if (baseSize.y == 0) baseSize = closeButton->SizeDelta();
    closeButton->SetSizeDelta({baseSize.x, 0});
    buttonCloseText->SetAlpha(0);
    buttonCloseText->SetEnabled(false);

    Tween::SizeDelta(closeButton, baseSize, kShowSeconds).Eased(Ease::OutBack).Delay(delay).Unscaled();
    Tween::Fade(buttonCloseText, 1, kFadeSeconds).Delay(delay + 0.1f).Unscaled().OnStart([this] {
        buttonCloseText->SetEnabled(true);
    });
}

void PopupBase::ShowBackground(bool instant) {
    if (instant) {
        background->SetAlpha(baseBgAlpha);
    } else {
        Tween::Fade(background, baseBgAlpha, kFadeSeconds).Unscaled().Id(PopupTweenId());
    }
}

void PopupBase::ShowWithScale(bool instant, bool forceInstantBackground, float delay) {
    // Set before Show, which reads them as it builds its tweens, and reset after it so that the
    // next plain Show rises again. Here posMult 0 cancels the rise.
    animTime = kGrowSeconds;
    scaleMult = 0.5f;
    posMult = 0;
    Show(instant, forceInstantBackground, delay);
    ResetAnimValues();
}

void PopupBase::Hide(bool instant) {
    // The buttons go dead at once: a second tap while the popup shrinks away must not buy or grant again.
    open = canvas->interactable = false;
    // Kill leaves a half-shown popup where it is, so that it shrinks from there; Complete would
    // first snap it to full size.
    Tweens(PopupTweenId()).Kill();
    if (instant) object->SetActive(false);
    const auto close = [this] { object->SetActive(false); };
    for (const Tween& tween : {Tween::Scale(cont, kHiddenScale, kHideSeconds).Eased(Ease::InBack).OnComplete(close),
                               Tween::Fade(background, 0, kHideSeconds).Eased(Ease::InQuad),
                               Tween::Fade(canvas, 0, kHideSeconds).Eased(Ease::InQuad)}) {
        tween.Unscaled().Id(PopupTweenId());
    }
}

void PopupBase::ResetAnimValues() {
    animTime = kShowSeconds;
    scaleMult = 1;
    posMult = 1;
}

std::string PopupBase::PopupTweenId() const {
    return TweenId("PopupTween", object);
}

}  // namespace zolvane
