/*
 * Takes payment for one offer at a time, in currency or by rewarded video, and tells the owner's
 * callback when it succeeds. A setup method stores the offer and its mode flags and draws the
 * price; OnClick then reads those flags and the wallet to choose between the video, the purchase
 * and the not-enough callback. Refresh works from the same stored state, so a setup has to come
 * before either of them; until then both just log a warning. Premium players skip the video and go
 * straight to the reward.
 */
#include "ui_menu/widgets/button_purchase.h"

#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/services/color_scheme.h"
#include "foundation/services/u.h"
#include "services/bridges/zolvane_ads.h"
#include "services/bridges/zolvane_iap.h"
#include "services/sdk/pelmora.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {
namespace {

// Without a purchase service the player counts as not premium.
bool HasPremium() {
    return ZolvaneIAP::get && ZolvaneIAP::get->HasPremium();
}

}  // namespace

void ButtonPurchase::SetCurrencyPrice(int price, CurrencyType currencyType, Action onPurchaseSuccessful,
                                      Action onClickWithNotEnoughCurrency, std::string textBefore,
                                      PlacementTransaction placement, bool disableIfTooExpensive) {
    isRV = isRVOrCurrency = false;
    isCurrency = isInit = true;
    this->price = price;
    this->currencyType = currencyType;
    this->onPurchaseSuccessful = std::move(onPurchaseSuccessful);
    this->onClickWithNotEnoughCurrency = std::move(onClickWithNotEnoughCurrency);
    this->disableIfTooExpensive = disableIfTooExpensive;
    currentTextBefore = std::move(textBefore);
    transactionPlacement = placement;

    RVIcon->object->SetActive(false);
    priceText->color = kWhite;
    SetPriceText(currentTextBefore, price, currencyType, {}, false);
    // Qualified, so that a subclass's override of Refresh is not entered from here; ButtonReroll
    // calls its own once this method has returned.
    ButtonPurchase::Refresh();
}

void ButtonPurchase::SetGemPriceInRun(int price, Action onPurchaseSuccessful, std::string textBefore,
                                      PlacementTransaction placement) {
    // Completing the offer clicks the button again, and with the wallet now covering the price
    // that click takes the ordinary purchase path.
    const auto offerGems = [this, price] { R::get->ui->OfferHardCurrency(price, Weak(this, [this] { OnClick(); })); };
    SetCurrencyPrice(price, CurrencyType::Hard, std::move(onPurchaseSuccessful), offerGems, std::move(textBefore),
                     placement, false);
}

void ButtonPurchase::SetRV(Action onPurchaseSuccessful, const std::string& displayedMessage,
                           PlacementTransaction placement) {
    isCurrency = isRVOrCurrency = false;
    isRV = isInit = true;
    this->onPurchaseSuccessful = std::move(onPurchaseSuccessful);
    transactionPlacement = placement;

    Enable();
    priceText->SetText(displayedMessage);
    RVIcon->object->SetActive(!HasPremium());
    if (!HasPremium()) Pelmora::OnRewardedVideoButtonShown(EnumName(placement));
}

void ButtonPurchase::SetToCurrencyOrRV(int price, CurrencyType currencyType, Action onPurchaseSuccessful,
                                       std::string textBefore, PlacementTransaction placement) {
    isCurrency = false;
    isRVOrCurrency = isInit = true;
    this->price = price;
    this->currencyType = currencyType;
    this->onPurchaseSuccessful = std::move(onPurchaseSuccessful);
    currentTextBefore = std::move(textBefore);
    transactionPlacement = placement;
    // IsWalletShort compares the stored currency and price, so both are assigned first. The answer
    // is kept in isRV at setup, while isRVOrCurrency makes OnClick look at the wallet again.
    isRV = IsWalletShort();
    ShowCurrencyOrRV();
}

// The video test comes first because SetRV stores no price: a video button that fell through to
// the purchase would charge whatever price is still held, 10 by default. With no not-enough
// callback, a click the wallet cannot cover does nothing.
void ButtonPurchase::OnClick() {
    if (!isInit) {
        Log::Warning("This button isnt init !" + object->name);
    } else if (isRV || (isRVOrCurrency && IsWalletShort())) {
        if (HasPremium()) {
            OnWatchedRVToTheEnd();
        } else {
            ZolvaneAds::get->ShowRewardedVideo(Weak(this, [this] { OnWatchedRVToTheEnd(); }), transactionPlacement);
        }
    } else if (CanPurchase()) {
        DoPurchase();
    } else if (const Action onNotEnough = onClickWithNotEnoughCurrency) {
        onNotEnough();
    }
}

bool ButtonPurchase::CanPurchase() const {
    return !IsWalletShort();
}

void ButtonPurchase::DoPurchase() {
    // Set before the callback runs, so that the callback can tell how the player paid.
    lastPurchasePaymentType = LastPurchasePaymentType::Currency;
    // Whoever watches the wallet may set this button up again, for something else, as the price is paid.
    const Action onSuccess = onPurchaseSuccessful;
    R::get->economyManager->AddCurrency(currencyType, -price, transactionPlacement, true);
    if (onSuccess) onSuccess();
}

void ButtonPurchase::OnWatchedRVToTheEnd() {
    lastPurchasePaymentType = LastPurchasePaymentType::RV;
    NotifySuccess();
}

void ButtonPurchase::NotifySuccess() const {
    // A copy, since the callback often replaces itself.
    if (const Action onSuccess = onPurchaseSuccessful) onSuccess();
}

void ButtonPurchase::Refresh() {
    if (!isInit) {
        Log::Warning("Trying to refresh a purchase button that's not init");
        return;
    }
    // A currency button set up without disableIfTooExpensive stays enabled when the wallet is
    // short, since its click must still reach the not-enough callback.
    if (isRVOrCurrency) {
        ShowCurrencyOrRV();
    } else if (isCurrency && disableIfTooExpensive && IsWalletShort()) {
        Disable();
    } else if (isCurrency) {
        Enable();
    }
    // The branches above leave a pure video button alone, so this is what removes its icon if the
    // player became premium after SetRV.
    if (HasPremium()) RVIcon->object->SetActive(false);
}

void ButtonPurchase::ShowCurrencyOrRV() {
    const bool isShort = IsWalletShort();
    // An empty colour makes SetPriceText leave out the colour tag, so an affordable price keeps
    // the text's own colour.
    const std::string color = isShort ? U::ColorToHex(R::get->colors->priceTooExpensiveColor) : "";
    SetPriceText(currentTextBefore, price, currencyType, color, false);
    Enable();
    RVIcon->object->SetActive(isShort && !HasPremium());
}

// Holding exactly the price is enough: at a price of 10, a wallet of 9 is short and one of 10 is
// not.
bool ButtonPurchase::IsWalletShort() const {
    return R::get->economyManager->GetValue(currencyType) < price;
}

// The space belongs to the amount, so it moves with it. For "Buy" and 50 without a colour, the
// text is "Buy 50" followed by the icon; when selling, it is "Buy", the icon, then " 50".
void ButtonPurchase::SetPriceText(const std::string& textBefore, int price, CurrencyType priceType,
                                  const std::string& colorText, bool selling) {
    std::string amount = " " + ToText(price);
    if (!colorText.empty()) amount = "<color=#" + colorText + ">" + amount + "</color>";
    const std::string icon = R::get->economyManager->GetCurrency(priceType).SpriteTag();
    priceText->SetText(textBefore + (selling ? icon + amount : amount + icon));
}

}  // namespace zolvane
