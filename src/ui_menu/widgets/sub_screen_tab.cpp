/*
 * Switches a sub-screen's content on and off together with its tab button, and keeps the two in
 * step when locking. The tab passes each change on to the button, which handles tint, icon and
 * clicks, and records the locked state itself.
 */
#include "ui_menu/widgets/sub_screen_tab.h"

#include "ui_ingame/widgets/locked_icon_visual.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_menu/widgets/not_available_popup.h"

namespace zolvane {

void MainMenuSubScreenTabButton::Show(bool instant) {
    TintBackground(tabButtonEnabledColor, instant);
}

void MainMenuSubScreenTabButton::Hide(bool instant) {
    Tweens(tabBtn->object).Complete();
    TintBackground(tabButtonDisabledColor, instant);
}

void MainMenuSubScreenTabButton::TintBackground(Color color, bool instant) {
    constexpr float kSeconds = 0.5f;
    // A tint still running would go on overwriting the new colour.
    Tweens(tabButtonBackgroundImage).Kill();
    if (instant) {
        tabButtonBackgroundImage->color = color;
    } else {
        Tween::Tint(tabButtonBackgroundImage, color, kSeconds);
    }
}

void MainMenuSubScreenTabButton::Lock() {
    SetLockedVisual(true);
    tabBtn->interactable = false;
}

// Unlike Lock, this leaves interactable alone, because the click has to arrive for the message to
// show. The button's earlier click action is cleared first, so a locked tab does not open as well.
void MainMenuSubScreenTabButton::LockWithMessage(const std::string& popupText) {
    SetLockedVisual(true);
    tabBtn->onClick = {};
    tabBtn->onClick.Bind(notAvailablePopup, &NotAvailablePopup::ShowPopupMessageOnClick, popupText);
}

void MainMenuSubScreenTabButton::Unlock() {
    SetLockedVisual(false);
    tabBtn->interactable = true;
}

void MainMenuSubScreenTabButton::SetLockedVisual(bool locked) {
    // Icons without a LockedIconVisual are accepted and simply keep their look.
    if (const auto look = tabButtonIcon->object->Get<LockedIconVisual>()) look->SetLocked(locked);
}

// The fraction is taken of the parent's current width and is not clamped: 0.25 of a parent 300
// wide gives 75, so callers should keep it between 0 and 1.
void MainMenuSubScreenTabButton::SetBarFill(float fillAmount) {
    barFill->object->SetWidth(barFill->object->Parent()->Size().x * fillAmount);
}

void MainMenuSubScreenTab::Init() {
    // A tab that is not forced keeps whatever lock state it already has.
    if (forceLock) Lock();
    tabButton->bottomTabNotification->Init();
}

void MainMenuSubScreenTab::Show(bool instant) {
    cont->SetActive(true);
    tabButton->Show(instant);
}

void MainMenuSubScreenTab::Hide(bool instant) {
    tabButton->Hide(instant);
    cont->SetActive(false);
}

void MainMenuSubScreenTab::Lock() {
    tabButton->Lock();
    isLocked = true;
}

void MainMenuSubScreenTab::LockWithMessage(const std::string& popupText) {
    tabButton->LockWithMessage(popupText);
    isLocked = true;
}

void MainMenuSubScreenTab::Unlock() {
    tabButton->Unlock();
    isLocked = false;
}

}  // namespace zolvane
