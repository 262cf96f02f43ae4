#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/economy/placement_transaction.h"
#include "foundation/prelude.h"
#include "ui_kit/buttons.h"
#include "ui_kit/theme.h"

namespace zolvane {

/// The one price button of the game. Its owner says how the player pays (a currency, a rewarded video, or a video when
/// the wallet is short) and what to do then; the button does the paying. Set it up again when what it sells changes.
class ButtonPurchase : public ButtonCool {
public:
    enum class LastPurchasePaymentType { Currency, RV };

    /// A caption above the price, hidden until its owner activates it.
    Ref<Text> purchaseButtonText;
    Ref<Text> priceText;
    Ref<Image> RVIcon;

    /// `onClickWithNotEnoughCurrency` may be empty.
    virtual void SetCurrencyPrice(int price, CurrencyType currencyType, Action onPurchaseSuccessful,
                                  Action onClickWithNotEnoughCurrency, std::string textBefore,
                                  PlacementTransaction placement, bool disableIfTooExpensive);
    /// A price in gems. A player who lacks them is offered a pack, and buying it completes this purchase too.
    void SetGemPriceInRun(int price, Action onPurchaseSuccessful, std::string textBefore,
                          PlacementTransaction placement);
    /// A premium player gets the reward without the video.
    void SetRV(Action onPurchaseSuccessful, const std::string& displayedMessage, PlacementTransaction placement);
    /// A button set up while the wallet is short keeps asking for a video until it is set up again.
    void SetToCurrencyOrRV(int price, CurrencyType currencyType, Action onPurchaseSuccessful, std::string textBefore,
                           PlacementTransaction placement);

    virtual void OnClick();
    virtual bool CanPurchase() const;
    /// Brings the look up to date with the wallet.
    virtual void Refresh();
    /// `colorText` is hexadecimal, or empty. A selling price has its icon first.
    virtual void SetPriceText(const std::string& textBefore, int price, CurrencyType priceType,
                              const std::string& colorText, bool selling);
    void ForcePriceText(const std::string& newText) { priceText->SetText(newText); }

    int price = 10;
    CurrencyType currencyType = CurrencyType::Soft;
    bool isInit = false;
    bool isRV = false;
    bool isRVOrCurrency = false;
    bool isCurrency = false;
    LastPurchasePaymentType lastPurchasePaymentType = LastPurchasePaymentType::Currency;

protected:
    virtual void DoPurchase();
    bool IsWalletShort() const;
    void NotifySuccess() const;

private:
    void OnWatchedRVToTheEnd();
    void ShowCurrencyOrRV();

    bool disableIfTooExpensive = false;
    PlacementTransaction transactionPlacement = PlacementTransaction::NotSpecified;
    Action onPurchaseSuccessful;
    Action onClickWithNotEnoughCurrency;
    std::string currentTextBefore;
};

/// A button of the usual size, with its click bound. It may be given any size; its words shrink to fit.
Ref<ButtonPurchase> BuildButtonPurchase(std::string name, kit::Tone tone = kit::Tone::Gold);
/// The same look for a subclass that is already on its object: Content/RVIcon, and the column Content/Lines that holds
/// Caption and Price and takes any further labels.
Node DressPurchaseButton(Ref<ButtonPurchase> button, kit::Tone tone);
/// Shows the translation of a key above the price.
void CaptionPurchaseButton(Ref<ButtonPurchase> button, std::string key);

}  // namespace zolvane
