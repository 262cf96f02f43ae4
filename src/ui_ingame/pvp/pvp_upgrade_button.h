#pragma once

#include "foundation/prelude.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

/// Buys the PvP shop's next tier, and says which one it has now.
class PvpUpgradeButton : public ButtonPurchase {
public:
    void SetCurrencyPrice(int price, CurrencyType currencyType, Action onPurchaseSuccessful,
                          Action onClickWithNotEnoughCurrency, std::string textBefore, PlacementTransaction placement,
                          bool disableIfTooExpensive) override;
    void Refresh() override;
    void OnClick() override;

    Ref<Text> currentLevelText;
};

}  // namespace zolvane
