#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"
#include "foundation/stats/gear_types.h"

namespace zolvane {

class ButtonPurchase;

CurrencyType KeyOf(LootboxType type);
/// One key while the player has any, and gems after that.
CurrencyWithAmount LootboxPrice(LootboxType type);
std::string LootboxPicture(LootboxType type);

/// The shop's card of a lootbox.
class MainMenuShopLootboxButton : public Component {
public:
    LootboxType type = LootboxType::Silver;
    Ref<ButtonPurchase> purchaseButton;
    Ref<Object> keyAmountCartel;
    Ref<Text> keyAmountText;

    void Refresh();
};

}  // namespace zolvane
