/*
 * Switches between the on and off looks, at once or with a punch of scale.
 */
#include "ui_menu/widgets/toggle_button.h"

namespace zolvane {

void ToggleButton::Set(bool on) {
    const std::string punchId = "TweenToggleSettings";
    // Finishes a punch still running, so that quick presses don't start the next one from a
    // changed scale.
    Tweens(punchId).Complete();
    SetInstant(on);
    Tween::PunchScale(toggle, 0.1f, 0.3f, 1, 1).Id(punchId);
}

void ToggleButton::SetInstant(bool on) {
    isOn = on;
    backgroundYes->SetEnabled(on);
    iconYes->SetEnabled(on);
    backgroundNo->SetEnabled(!on);
    iconNo->SetEnabled(!on);
    knob->SetAnchoredPosition(on ? buttonPosYes : buttonPosNo);
}

}  // namespace zolvane
