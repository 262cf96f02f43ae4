/*
 * Adds a second cost to the ordinary purchase button: blueprints for gear, hero tokens for a perk.
 * In both classes CanPurchase also requires the extra amount, and DoPurchase takes it before the
 * base class deals with the price. The extra cost is worked out afresh at each call, so the slot
 * and level behind it must be up to date when the button is pressed.
 */
#include "ui_menu/widgets/upgrade_buttons.h"

#include "foundation/boot/r.h"
#include "foundation/economy/costs_economy_data.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/services/color_scheme.h"
#include "foundation/stats/gear_global_settings.h"
#include "meta/gear/gear_manager.h"

namespace zolvane {

void PurchaseButtonGearUpgrade::SetCurrencyPrice(GearSlot gearSlot, int currentGearLevel, int price,
                                                 CurrencyType currencyType, Action onPurchaseSuccessful,
                                                 Action onClickWithNotEnoughCurrency, PlacementTransaction placement,
                                                 std::string textBefore, bool disableIfTooExpensive) {
    // Slot and level go first, so that whatever the base call asks of CanPurchase is answered for
    // the new piece.
    this->gearSlot = gearSlot;
    gearLevel = currentGearLevel;
    SetCurrencyPrice(price, currencyType, std::move(onPurchaseSuccessful), std::move(onClickWithNotEnoughCurrency),
                     std::move(textBefore), placement, disableIfTooExpensive);
}

bool PurchaseButtonGearUpgrade::CanPurchase() const {
    return R::get->gearManager->GetBlueprintAmount(gearSlot) >= BlueprintCost().amount && ButtonPurchase::CanPurchase();
}

void PurchaseButtonGearUpgrade::DoPurchase() {
    const CurrencyWithAmount cost = BlueprintCost();
    // The amount is negated to take it away. Nothing here checks the balance, so CanPurchase must
    // have passed.
    R::get->economyManager->AddCurrency(cost.currency, -cost.amount, PlacementTransaction::GearUpgrade, true);
    ButtonPurchase::DoPurchase();
}

CurrencyWithAmount PurchaseButtonGearUpgrade::BlueprintCost() const {
    return {GearGlobalSettings::GetBlueprintCurrencyType(gearSlot),
            R::get->gearManager->settings->GetBlueprintsNeededAmount(gearLevel)};
}

bool ButtonPurchaseCharacterPerk::CanPurchase() const {
    return ButtonPurchase::CanPurchase() && R::get->economyManager->GetValue(CurrencyType::HeroToken) >= TokenCost();
}

void ButtonPurchaseCharacterPerk::DoPurchase() {
    R::get->economyManager->AddCurrency(CurrencyType::HeroToken, -TokenCost(), PlacementTransaction::HeroUpgrade, true);
    ButtonPurchase::DoPurchase();
}

void ButtonPurchaseCharacterPerk::Refresh() {
    ButtonPurchase::Refresh();
    const int owned = R::get->economyManager->GetValue(CurrencyType::HeroToken);
    // Owning exactly the cost is enough, as in CanPurchase.
    const bool isShort = owned < TokenCost();
    heroTokenText->SetText(Format("<sprite name=HeroToken>{0}{1}/{2}", isShort ? "" : " ", owned, TokenCost()));
    heroTokenText->color = isShort ? R::get->colors->priceTooExpensiveColor : kWhite;
}

// Calls heroLevel, which must be set before this runs: an empty std::function throws when called.
int ButtonPurchaseCharacterPerk::TokenCost() const {
    return R::get->economyManager->CostsEconomy()->GetCharacterPerkUpgradeHeroTokenPrice(heroLevel());
}

}  // namespace zolvane
