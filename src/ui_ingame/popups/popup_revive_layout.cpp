#include "ui_ingame/popups/popup_revive.h"

#include "ui_ingame/widgets/ui_animation.h"
#include "ui_kit/kit.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

using namespace kit;

Ref<PopupRevive> BuildPopupRevive() {
    const auto popup = Node("PopupRevive").Add<PopupRevive>();
    popup->delayedCloseButton = true;
    PopupFrame(popup,
               Dialog("Popups.Revive.Title", Tone::Red)
                   .Holds({
                       Showcase(520, kCherry)
                           .Holds({
                               Bobbing(Picture("Hero", {}).Size(300, 400).At(-90, -14)).As(popup->characterImage),
                               Breathing(Icon("Heart", "boosters/extra_life", 240).At(200, 70), 1.12f, 0.5f),
                           }),
                       Paragraph("Message", "Popups.Revive.Message"),
                       Node(BuildButtonPurchase("Revive")).Size(640, 180).As(popup->buttonPurchase),
                       // In a place of its own, so that the dialog keeps its height while the button is folded away.
                       Node("Decline")
                           .Size(kDialogContentWidth, 80)
                           .Holds({
                               QuietButton("NoThanks", "Common.NoThanks")
                                   .As(popup->closeButton)
                                   .As(popup->buttonCloseText)
                                   .OnClick(popup, &PopupRevive::ClickButtonNoThanks),
                           }),
                   }));
    return popup;
}

}  // namespace zolvane
