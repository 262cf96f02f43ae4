/*
 * Switches between a locked and an unlocked icon and fades the pair in step, so that either can
 * take over midway.
 */
#include "ui_ingame/pvp/lock_button.h"

#include "ui_ingame/widgets/ui_animation.h"

namespace zolvane {

void LockButton::SetState(bool locked) {
    IsLocked = locked;
    isLockedButton->object->SetActive(locked);
    isUnlockedButton->object->SetActive(!locked);
}

void LockButton::Show() {
    object->SetActive(true);
    FadeIcons(0.1f);
}

void LockButton::Hide() {
    FadeIcons(0.2f).OnComplete([this] { object->SetActive(false); });
}

Tween LockButton::FadeIcons(float seconds) {
    constexpr float kAlpha = 0.6f;
    // Dropping a running fade also drops the end of a Hide, which would otherwise switch the
    // button off after a new Show.
    Tweens(isLockedButton).Kill();
    Tweens(isUnlockedButton).Kill();
    Tween::Fade(isLockedButton, kAlpha, seconds);
    return Tween::Fade(isUnlockedButton, kAlpha, seconds);
}

void LockButton::AnimateLockButton() {
    lockAnim->SetEnabled(false);
    lockAnim->SetEnabled(true);
}

}  // namespace zolvane
