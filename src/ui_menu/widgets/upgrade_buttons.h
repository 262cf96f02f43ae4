#pragma once

#include "foundation/prelude.h"
#include "foundation/stats/gear_types.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

/// Raises a piece of gear by a level, which costs blueprints of its slot as well as the price.
class PurchaseButtonGearUpgrade : public ButtonPurchase {
public:
    using ButtonPurchase::SetCurrencyPrice;
    void SetCurrencyPrice(GearSlot gearSlot, int currentGearLevel, int price, CurrencyType currencyType,
                          Action onPurchaseSuccessful, Action onClickWithNotEnoughCurrency,
                          PlacementTransaction placement, std::string textBefore, bool disableIfTooExpensive);
    bool CanPurchase() const override;

private:
    void DoPurchase() override;
    CurrencyWithAmount BlueprintCost() const;

    GearSlot gearSlot = GearSlot::Head;
    int gearLevel = 0;
};

/// Raises the hero selected in the menu by a level, which costs hero tokens as well as the price.
class ButtonPurchaseCharacterPerk : public ButtonPurchase {
public:
    Ref<Text> heroTokenText;
    /// The level of the hero whose upgrade is on sale.
    std::function<int()> heroLevel;

    bool CanPurchase() const override;
    void Refresh() override;

private:
    void DoPurchase() override;
    int TokenCost() const;
};

Ref<PurchaseButtonGearUpgrade> BuildPurchaseButtonGearUpgrade(std::string name = "Upgrade");
/// Named CharacterPerkPurchaseButton. Its owner sets `heroLevel`.
Ref<ButtonPurchaseCharacterPerk> BuildButtonPurchaseCharacterPerk();

}  // namespace zolvane
