/*
 * Builds the two popups that offer a purchase during a run. Each holds one offer card and a close
 * cross in a dialog, with a waiting cover over the frame that the purchase flow switches on and
 * off.
 */
#include "foundation/economy/shop_economy_data.h"
#include "ui_kit/kit.h"
#include "ui_menu/popups/run_offer_popups.h"
#include "ui_menu/shop/offer_cards.h"
#include "ui_menu/shop/purchase_element.h"

namespace zolvane {

using namespace kit;

Ref<PopupPurchaseHard> BuildPopupPurchaseHard() {
    const auto popup = Node("PopupPurchaseHard").Add<PopupPurchaseHard>();
    // ExtraGold is only what the card starts with, and its description is empty. Show sets the
    // pack that is really on sale and writes the text through contentText.
    PopupFrame(popup, Dialog("Store.MissingGemsTitle")
                          .Holds({
                              OfferCartel("Offer", Catalogue().ExtraGold, {})
                                  .As(popup->ButtonPurchase)
                                  .As("Description", popup->contentText),
                              CloseCross().OnClick(popup, &PopupBase::Hide, false),
                          }))
        .Holds({StoreWaitCover().As(popup->WaitForIAPScreen)});
    return popup;
}

Ref<PopupFastForwardOffer> BuildPopupFastForwardOffer() {
    const auto popup = Node("PopupFastForwardOffer").Add<PopupFastForwardOffer>();
    // The cross is given PopupBase::Hide, but a pointer to a virtual method calls the override, so
    // closing also sets the time scale back to 1.
    PopupFrame(popup, Dialog("Offer.FastForward")
                          .Holds({
                              OfferCartel("Offer", Catalogue().FastForward, "Store.FastForwardDescription")
                                  .As(popup->purchaseElement),
                              CloseCross().OnClick(popup, &PopupBase::Hide, false),
                          }))
        .Holds({StoreWaitCover().As(popup->WaitForIAPScreen)});
    return popup;
}

}  // namespace zolvane
