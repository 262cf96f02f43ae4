/*
 * Switches a button between its enabled and disabled faces, and plays its click feedback,
 * attention pulse and shine. ButtonCool extends ButtonBase: its Enable and Disable let the base
 * swap the faces, then settle the pulse and the shine. Running tweens are found again by ids made
 * from the object, so that a new click or pulse can first finish the old one.
 */
#include "ui_kit/buttons.h"

#include "foundation/services/sound_manager.h"

namespace zolvane {
namespace {

constexpr float kClickSquash = -0.1f;
constexpr float kClickSeconds = 0.35f;
constexpr float kCallToActionScale = 1.1f;
constexpr float kCallToActionSeconds = 0.6f;

bool IsNearlyZero(Vec3 scale) {
    return Length(scale) < 1e-5f;
}

}  // namespace

void ButtonBase::OnWake() {
    if (!button) button = object->Get<Button>();
}

void ButtonBase::Disable() {
    ShowEnabled(false);
}
void ButtonBase::Enable() {
    ShowEnabled(true);
}

void ButtonBase::ShowEnabled(bool enabled) {
    if (enabledCont) enabledCont->SetActive(enabled);
    if (disabledCont) disabledCont->SetActive(!enabled);
    if (button) button->interactable = enabled;
}

void ButtonBase::ClickFeedback() {
    // The qualified call bypasses overrides, so a subclass that replaces ClickFeedbackNoScale does
    // not change this path.
    ButtonBase::ClickFeedbackNoScale();
    Tween::PunchScale(object, kClickSquash, kClickSeconds, 1, 1).Id(ClickTweenId()).Unscaled();
}

void ButtonBase::ClickFeedbackNoScale() {
    // The loading scene has buttons (consent) before it has sound or haptics.
    if (SoundManager::get) SoundManager::get->Play(soundName);
    if (HapticManager::instance) HapticManager::instance->Haptic(hapticForce);
    // A squash still running is finished before ClickFeedback starts the next, so quick clicks do
    // not build on a half-squashed scale.
    Tweens(ClickTweenId()).Complete();
}

std::string ButtonBase::ClickTweenId() const {
    return TweenId("ButttonClick", object);
}

void ButtonBase::SetText(const std::string& text, int id) {
    if (id < Count(texts)) texts.at(id)->SetText(text);
}

void ButtonCool::OnWake() {
    ButtonBase::OnWake();
    // An object that wakes at zero scale leaves baseScale unset, and DisableCallToAction then does
    // not touch its scale.
    if (!IsNearlyZero(object->LocalScale())) baseScale = object->LocalScale();
    Enable();
}

void ButtonCool::Disable() {
    ButtonBase::Disable();
    DisableCallToAction();
    DisableShiny();
}

void ButtonCool::Enable() {
    ButtonBase::Enable();
    if (callToActionOnEnabled) {
        EnableCallToAction();
    } else {
        DisableCallToAction();
    }
    SetShiny(shineOnEnabled);
}

void ButtonCool::EnableCallToAction() {
    // Returns to the resting scale first, since the target below is a multiple of the current
    // scale and would grow with each call.
    DisableCallToAction();
    // The ratio stretches both size and time: at 1.2 the button grows to 1.32 times its scale in
    // 0.72 seconds.
    Tween::Scale(object, kCallToActionScale * callToActionRatio * object->LocalScale(),
                 kCallToActionSeconds * callToActionRatio)
        .Loops(kEndless, LoopType::Yoyo)
        .Eased(Ease::InOutQuad)
        .Unscaled(ignoreTimeScale)
        .Id(CallToActionId());
    callToActionActive = true;
}

void ButtonCool::DisableCallToAction() {
    callToActionActive = false;
    Tweens(CallToActionId()).CompleteSilently();
    // Completing the pulse may leave the object away from its resting scale, so that is put back
    // here.
    if (!IsNearlyZero(baseScale)) object->SetLocalScale(baseScale);
}

std::string ButtonCool::CallToActionId() const {
    return ToText(object->InstanceId()) + "CallToAction";
}

void ButtonCool::SetShiny(bool shiny) {
    for (const Ref<Shine>& shine : shines) {
        if (shine) shine->SetEnabled(shiny);
    }
}

void ButtonCool::Lock() {
    Disable();
    icon->SetActive(false);
    locked->SetActive(true);
}

void ButtonCool::Unlock() {
    Enable();
    icon->SetActive(true);
    locked->SetActive(false);
}

}  // namespace zolvane
