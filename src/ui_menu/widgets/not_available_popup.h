#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The passing message that says why a locked control did nothing.
class NotAvailablePopup : public Component {
public:
    Ref<CanvasGroup> popUpCanvasGroup;
    Ref<Text> popUpText;

    void ShowPopupMessageOnClick(const std::string& popupText);

private:
    Tween fadeTween;
};

/// An inactive band for the middle of a screen, drawn above the popups wherever it is placed. It takes no pointer.
Ref<NotAvailablePopup> BuildNotAvailablePopup();

}  // namespace zolvane
