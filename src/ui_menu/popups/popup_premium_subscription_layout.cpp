/*
 * Builds the premium popup with the parts of both its forms, the thank-you and the request to
 * renew, in one dialog. Init fills in the texts, and SetAsHasPremium then chooses which buttons
 * and labels stay active.
 */
#include "ui_ingame/widgets/ui_animation.h"
#include "ui_kit/kit.h"
#include "ui_menu/popups/popup_premium_subscription.h"

namespace zolvane {

using namespace kit;

Ref<PopupPremiumSubscription> BuildPopupPremiumSubscription() {
    using Popup = PopupPremiumSubscription;
    const auto popup = Node("PopupPremiumSubscription").Add<Popup>();
    // The title and the paragraph are left empty because they depend on the player's premium
    // state. Claim and NoThanks share ClickOnHideButton, which tells the two cases apart by asking
    // for that state, not by the button. Renew has its own handler.
    PopupFrame(popup, Dialog({}, Tone::Gold)
                          .Holds({
                              Showcase(480).Holds({
                                  Swaying(Icon("Crown", "icons/crown", 280).At(0, 70)),
                                  Price("Reward", "currency/soft", kTitle).At(0, -140).As(popup->currencyAmountText),
                              }),
                              Paragraph("Text", {}).As(popup->popupDescriptionText),
                              Label("TimeLeft").Width(kDialogContentWidth).Tint(kGold).As(popup->timeLeftText),
                              TextButton("Claim", Tone::Gold, "Generic.PopUpOldPlayers.ButtonThanks")
                                  .As(popup->claimButton)
                                  .OnClick(popup, &Popup::ClickOnHideButton),
                              TextButton("Renew", Tone::Gold, "Popup.Renew")
                                  .As(popup->renewButton)
                                  .OnClick(popup, &Popup::OnClickRenew),
                              QuietButton("NoThanks", "Generic.NoThanks")
                                  .As(popup->declineButton)
                                  .OnClick(popup, &Popup::ClickOnHideButton),
                          }));
    return popup;
}

}  // namespace zolvane
