/*
 * Draws an offer from its config and carries a purchase through to the rewards. SetConfig and
 * Start lead to Refresh, which fills the contents and price and starts the hiding of a sold out
 * card. There are two ways to pay: OnClick hands the purchase to the config, while purchaseButton
 * takes a currency of the game, and both finish in OnPurchaseDone. PurchaseButton and
 * purchaseButton are different fields.
 */
#include "ui_menu/shop/purchase_element.h"

#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/purchase_config.h"
#include "foundation/services/sound_manager.h"
#include "services/bridges/zolvane_iap.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/shop/main_menu_shop_view.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

namespace {

// A category adds up its currencies: 100 of one and 50 of another in it show as 150, and other
// categories are left out.
int AmountShownBy(const PurchaseElement::CurrencyIndicator& indicator, const PurchaseConfig& offer) {
    if (!indicator.isCurrencyCategory) return offer.GetAmountOf(indicator.type);
    int sum = 0;
    for (const auto& [type, amount] : offer.currenciesCounts) {
        if (R::get->economyManager->GetCurrency(type).category == indicator.category) sum += amount;
    }
    return sum;
}

}  // namespace

void PurchaseElement::SetConfig(Shared<PurchaseConfig> config) {
    Config = std::move(config);
    Refresh();
}

void PurchaseElement::Refresh() {
    // Start can come before SetConfig; the card then stays as built until a config arrives.
    if (!Config) return;
    ShowContents();
    RefreshPrice();
    if (PurchaseButton) PurchaseButton->interactable = Config->CanPurchase() && !IsSoldOut();
    if (IsSoldOut()) Run(HideNextFrame());
}

bool PurchaseElement::IsSoldOut() const {
    return !Config->CanRepeatPurchase() ||
           (Config->OncePerLevel && Config->AlreadyBoughtChapter(R::get->maxLevelGlobal));
}

void PurchaseElement::ShowContents() {
    if (Title) Title->SetText(Config->Title());
    for (const CurrencyIndicator& indicator : CurrencyIndicators) {
        const int amount = AmountShownBy(indicator, *Config);
        // An indicator whose currency is not in the offer hides its container.
        indicator.cont->SetActive(amount > 0);
        indicator.text->SetText(ToText(amount));
    }
    // The marker shows only while the purchase would bring something new: not for owners, and not
    // where premium is a subscription.
    const bool removesAds = Config->HasNoAds && !ZolvaneIAP::get->HasPurchasedNoAds() &&
                            !RemoteConfigsLoader::IAPAvailableSetupConfig.PremiumIsSubscription;
    for (const Ref<Object>& marker : NoAdsCont) marker->SetActive(removesAds);
}

void PurchaseElement::RefreshPrice() {
    if (PercentOff) PercentOff->SetText(Format("-{0}%", Config->PercentOff));
    if (Price) Price->SetText(Config->GetPrice());
    if (OldPrice) OldPrice->SetText("<s>" + Config->GetOldPrice() + "</s>");
    if (!purchaseButton) return;

    const auto priced = Config.As<CurrencyPurchaseConfig>();
    purchaseButton->object->SetActive(static_cast<bool>(priced));
    if (!priced) return;
    const CurrencyType currency = priced->currencyType;
    purchaseButton->SetCurrencyPrice(
        priced->Price, currency, [this] { OnPurchaseDone(); },
        [currency] { R::get->mainMenu->ScrollToShopCurrencyCategory(currency, true, true); }, {},
        ParseEnum<PlacementTransaction>(Placement).value_or(PlacementTransaction::NotSpecified), false);
}

Sequence PurchaseElement::HideNextFrame() {
    co_await NextFrame();
    Hide();
}

void PurchaseElement::OnClick() {
    // Asked again here, since things may have changed since the last Refresh set the button.
    if (!Config->CanPurchase() || IsSoldOut()) return;
    Config->DoPurchase(Weak(this, [this] { OnPurchaseDone(); }), {}, Placement);
    Refresh();
}

/// What the store sells does not come through here: the purchases bridge grants that.
void PurchaseElement::OnPurchaseDone() {
    Log::Info("Purchase done");
    // Marked before the shop refreshes below, so that the refresh already sees the offer as
    // bought.
    if (Config->OnlyOnce) Config->SetAlreadyBought(true);
    SoundManager::get->Play(Config->SoundFXString);
    if (FX) FX->Play();
    ZolvaneIAP::get->GiveRewards(*Config);
    if (const Ref<MainMenu> menu = R::get->mainMenu) menu->shop->Refresh();
    // An offer sold once goes at once; one sold per chapter goes through Refresh, which hides it a
    // frame later if it is sold out.
    Config->OnlyOnce ? Hide() : Refresh();
}

}  // namespace zolvane
