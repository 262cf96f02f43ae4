#pragma once

#include "foundation/prelude.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

/// Rerolls the loot or the PvP shop: for nothing while the run has free rerolls left, then at a price.
class ButtonReroll : public ButtonPurchase {
public:
    Ref<Text> freeRerollText;

    void SetCurrencyPrice(int price, bool hasQuirkDiscount, CurrencyType currencyType, Action onPurchaseSuccessful,
                          Action onClickWithNotEnoughCurrency, std::string textBefore, PlacementTransaction placement,
                          bool disableIfTooExpensive);
    void SetCurrencyPrice(int price, CurrencyType currencyType, Action onPurchaseSuccessful,
                          Action onClickWithNotEnoughCurrency, std::string textBefore, PlacementTransaction placement,
                          bool disableIfTooExpensive) override;
    /// A free reroll is counted down by the success callback.
    void OnClick() override;
    void Refresh() override;
    void SetPriceText(const std::string& textBefore, int price, CurrencyType priceType, const std::string& colorText,
                      bool selling) override;

private:
    bool hasQuirkDiscount = false;
};

/// Captioned "Reroll", so its price needs no text before it.
Ref<ButtonReroll> BuildButtonReroll(std::string name = "Reroll");

}  // namespace zolvane
