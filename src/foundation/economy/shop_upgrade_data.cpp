/*
 * Reads an upgrade's fields and looks up upgrades by id and their parameters by position.
 */
#include "foundation/economy/shop_upgrade_data.h"

#include "foundation/content/asset_references.h"
#include "foundation/content/game_assets.h"

namespace zolvane {

// With two parameters, index 2 gives a Base parameter of value 0, so callers need not check the
// length. The index must not be negative.
ShopUpgradeParam ShopUpgradeData::GetParam(int i) const {
    return i < Count(listParams) ? listParams.at(i) : ShopUpgradeParam();
}

void ShopUpgradeData::Fields(JsonFields& f) {
    f("type", type);
    f("ID", ID);
    f("icon", icon);
    f("fullName", fullName);
    f("fullName_key", fullName_key);
    f("statType", statType);
    f("maxLevel", maxLevel);
    f("priceModifier", priceModifier);
    f("listParams", listParams);
    f("desc_key", desc_key);
    ReadNamed(f, "fx", fx, GameAssets::Effect);
}

// The stat upgrades are searched first, so one of them wins over a special upgrade with the same
// id.
Shared<ShopUpgradeData> ShopUpgradesData::Find(const std::string& ID) const {
    const auto matches = [&](const auto& upgrade) { return upgrade->ID == ID; };
    const Shared<ShopUpgradeData> statUpgrade = FindFirst(statUpgradesData, matches);
    return statUpgrade ? statUpgrade : FindFirst(specialUpgradesData, matches);
}

}  // namespace zolvane
