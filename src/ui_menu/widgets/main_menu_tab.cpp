/*
 * Dims or brightens a tab's name as the selection changes, and swaps the name for a padlock while
 * the tab is locked.
 */
#include "ui_menu/widgets/main_menu_tab.h"

namespace zolvane {
namespace {

// HeaderLight uses the same 0.1 as its lower bound, so both must change together for the highlight
// to vanish when dimmed.
constexpr float kDimmedAlpha = 0.1f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void MainMenuTab::Init() {
    if (forceLock) Lock();
}

void MainMenuTab::Show(bool instant) {
    FadeName(1, instant);
}

void MainMenuTab::Hide(bool instant) {
    FadeName(kDimmedAlpha, instant);
}

void MainMenuTab::FadeName(float alpha, bool instant) {
    Tweens(textName).Complete();
    if (instant) {
        textName->SetAlpha(alpha);
    } else {
        Tween::Fade(textName, alpha, kFadeSeconds);
    }
}

void MainMenuTab::SetLocked(bool locked) {
    isLocked = locked;
    textName->object->SetActive(!locked);
    padlock->object->SetActive(locked);
    tabBtn->interactable = !locked;
}

}  // namespace zolvane
