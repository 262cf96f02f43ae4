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
                       // Side by side, each a whole button: declining is as easy to hit as reviving, and neither
                       // lies in the way of a thumb reaching for the other. The answer to decline has a place of its
                       // own, so that the row keeps its width while that button is folded away.
                       Row("Answers").Holds({
                           Node("Decline").Size(360, 180).Holds({
                               TextButton("NoThanks", Tone::Gray, "Common.NoThanks")
                                   .Size(360, 180)
                                   .As(popup->closeButton)
                                   .As("Content/Label", popup->buttonCloseText)
                                   .OnClick(popup, &PopupRevive::ClickButtonNoThanks),
                           }),
                           Node(BuildButtonPurchase("Revive")).Size(496, 180).As(popup->buttonPurchase),
                       }),
                   }));
    return popup;
}

}  // namespace zolvane
