/*
 * Shows a message at full strength for half a second, then fades it over one second and
 * deactivates itself.
 */
#include "ui_menu/widgets/not_available_popup.h"

namespace zolvane {

void NotAvailablePopup::ShowPopupMessageOnClick(const std::string& popupText) {
    constexpr float kHoldSeconds = 0.5f;
    constexpr float kFadeSeconds = 1;
    // Otherwise the earlier fade would go on and hide the new message.
    fadeTween.Kill();
    object->SetActive(true);
    popUpCanvasGroup->alpha = 1;
    popUpText->SetText(popupText);
    fadeTween = Tween::Fade(popUpCanvasGroup, 0, kFadeSeconds).Delay(kHoldSeconds).OnComplete([this] {
        object->SetActive(false);
    });
}

}  // namespace zolvane
