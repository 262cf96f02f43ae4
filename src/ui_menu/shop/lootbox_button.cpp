/*
 * Prices a lootbox in keys or gems and shows that on its shop card. The price is fixed when
 * Refresh runs, so the card needs another Refresh after the number of keys changes.
 */
#include "ui_menu/shop/lootbox_button.h"

#include "foundation/boot/r.h"
#include "foundation/economy/costs_economy_data.h"
#include "foundation/economy/economy_manager.h"
#include "meta/gear/gear_manager.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

CurrencyType KeyOf(LootboxType type) {
    return type == LootboxType::Silver ? CurrencyType::SilverKey : CurrencyType::GoldKey;
}

CurrencyWithAmount LootboxPrice(LootboxType type) {
    const Ref<EconomyManager> economy = R::get->economyManager;
    // With 3 keys the price is still 1 key; with none it is the gem cost of that lootbox type.
    if (economy->GetValue(KeyOf(type)) > 0) return {KeyOf(type), 1};
    return {CurrencyType::Hard, economy->CostsEconomy()->GetLootboxCost(type)};
}

std::string LootboxPicture(LootboxType type) {
    return "props/lootbox_" + ToLower(EnumName(type));
}

void MainMenuShopLootboxButton::Refresh() {
    const CurrencyWithAmount price = LootboxPrice(type);
    purchaseButton->SetCurrencyPrice(
        price.amount, price.currency, [this] { R::get->gearManager->LootRandomGear(type, false); },
        [] { R::get->mainMenu->ScrollToShopCurrencyCategory(CurrencyType::Hard, true, true); }, {},
        PlacementTransaction::ShopChest, false);

    const int keys = R::get->economyManager->GetValue(KeyOf(type));
    keyAmountCartel->SetActive(keys > 0);
    keyAmountText->SetText(R::get->economyManager->GetCurrency(KeyOf(type)).SpriteTag() + ToText(keys));
    const std::string pulseId = TweenId("TweenPulse", object);
    // The old pulse ends first, as each Refresh would otherwise add another endless tween to the
    // button. The id includes the object, which keeps the two cards' pulses apart.
    Tweens(pulseId).Kill();
    if (keys > 0) Tween::PunchScale(purchaseButton->object, 0.125f, 0.9f, 1).Loops(kEndless).Id(pulseId);
}

}  // namespace zolvane
