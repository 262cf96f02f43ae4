/*
 * Builds the message band on an overlay canvas of its own, with the canvas group that the popup
 * fades.
 */
#include "ui_menu/widgets/not_available_popup.h"

#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<NotAvailablePopup> BuildNotAvailablePopup() {
    const Node root("NotAvailablePopup");
    const auto popup = root.Add<NotAvailablePopup>();
    root.Add<Canvas>(Canvas::Space::Overlay, kDropdownOrder);
    // The background and edge ignore the layout, so the band's height follows the message and its
    // padding while they stretch to fit.
    root.Width(kDialogWidth)
        .Column(0, {50, 44})
        .FitHeight()
        .Inactive()
        .With<CanvasGroup>()
        .As(popup->popUpCanvasGroup)
        .Holds({
            Rounded("Back", kNight.WithAlpha(0.92f)).Stretch().IgnoreLayout(),
            Outline("Edge", kViolet).Stretch(-4).IgnoreLayout(),
            Paragraph("Message", {}).As(popup->popUpText),
        });
    return popup;
}

}  // namespace zolvane
