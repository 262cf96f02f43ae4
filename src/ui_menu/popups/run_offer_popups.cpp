/*
 * Runs two popups that sell something in the middle of a run, one a pack of gems and the other
 * fast forward. After a purchase each closes one frame later, and the second keeps the time scale
 * at 0 while it is open.
 */
#include "ui_menu/popups/run_offer_popups.h"

#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/shop_economy_data.h"
#include "foundation/services/localization.h"
#include "ui_menu/shop/purchase_element.h"

namespace zolvane {

namespace {

Sequence HideNextFrame(Ref<PopupBase> popup) {
    co_await NextFrame();
    // Hide is virtual, so a call through PopupBase still reaches the fast forward popup's
    // override, which starts time again.
    popup->Hide();
}

}  // namespace

void PopupPurchaseHard::Show(int neededAmount, Action onPurchaseSuccessful) {
    onHardPurchased = std::move(onPurchaseSuccessful);
    const ShopEconomyData& shop = *R::get->economyManager->ShopEconomy();
    const bool sellsSmallPack = RemoteConfigsLoader::IAPAvailableSetupConfig.ExtraGemsIsSmallGems;
    const Shared<PurchaseConfig> pack =
        sellsSmallPack ? shop.GetCurrencyPacks(CurrencyType::Hard).at(0) : Shared<PurchaseConfig>(shop.ExtraGold);
    // Pack and amount must follow the same switch: the small pack carries its own amount, while
    // that of ExtraGold is kept beside it in the shop data.
    const int gems = sellsSmallPack ? pack->GetAmountOf(CurrencyType::Hard) : shop.hardInExtraGold;
    contentText->SetText(Format(Localization::GetTranslation("Store.MissingGems"), neededAmount, gems));
    ButtonPurchase->SetConfig(pack);
    Show();
}

void PopupPurchaseHard::OnPurchaseSuccessful() {
    Log::Info("Purchase done");
    // A purchase that the store put off may arrive after the player has declined, and must not be spent for them.
    if (!IsOpen()) return;
    // The callback leaves the field before it runs, because it may call Show and store a new one
    // there.
    if (const Action onPurchased = std::exchange(onHardPurchased, {})) onPurchased();
    // When the pack was not enough, the callback has just asked again.
    if (!onHardPurchased) Run(HideNextFrame(this));
}

void PopupFastForwardOffer::Show(bool instant, bool forceInstantBackground, float delay) {
    purchaseElement->Refresh();
    PopupBase::Show(instant, forceInstantBackground, delay);
    Time::scale = 0;
}

void PopupFastForwardOffer::Hide(bool instant) {
    PopupBase::Hide(instant);
    Time::scale = 1;
}

void PopupFastForwardOffer::OnPurchaseSuccessful() {
    Log::Info("Purchase done");
    Run(HideNextFrame(this));
}

}  // namespace zolvane
