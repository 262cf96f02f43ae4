#pragma once

#include "foundation/prelude.h"
#include "foundation/stats/stat_type.h"

namespace zolvane {

NAMED_ENUM(ShopUpgradeType, Stat, Instant, Passive);
NAMED_ENUM(ShopUpgradeParamType, Base, Percent, Seconds);

struct ShopUpgradeParam {
    ShopUpgradeParamType type = ShopUpgradeParamType::Base;
    float value = 0;

    JSON_FIELDS(type, value);
};

/// An upgrade sold during a run. A stat upgrade takes its icon, name and first value from its stat when a run starts.
struct ShopUpgradeData {
    ShopUpgradeType type = ShopUpgradeType::Stat;
    std::string ID;
    Sprite icon;
    std::string fullName;
    std::string fullName_key;
    StatType statType = StatType::Empty;
    int maxLevel = 2;
    float priceModifier = 1;
    std::vector<ShopUpgradeParam> listParams;
    std::string desc_key;
    std::vector<Ref<Object>> fx;

    /// Zero past the end of the list.
    ShopUpgradeParam GetParam(int i) const;
    void Fields(JsonFields& f);
};

/// All the upgrades of a run.
struct ShopUpgradesData {
    std::vector<Shared<ShopUpgradeData>> statUpgradesData;
    std::vector<Shared<ShopUpgradeData>> specialUpgradesData;

    /// Empty when there is none of that id.
    Shared<ShopUpgradeData> Find(const std::string& ID) const;
    JSON_FIELDS(statUpgradesData, specialUpgradesData);
};

}  // namespace zolvane
