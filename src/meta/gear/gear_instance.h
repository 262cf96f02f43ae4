#pragma once

#include "foundation/prelude.h"
#include "foundation/stats/gear_global_settings.h"

namespace zolvane {

/// One piece of gear. Several of these may describe the same saved piece: it is the id that tells them apart.
class GearInstance {
public:
    /// The id of a preview, which nobody owns.
    static constexpr int kNotOwned = -1;

    GearInstance(int level, GearRarity rarity, Shared<GearData> data, int ID)
        : level(level), rarity(rarity), data(std::move(data)), ID(ID) {}

    /// Life for a Head or Body piece, damage for the others.
    StatType GetMainStat() const;
    float GetMainBonus() const;
    /// Those that its rarity has unlocked.
    std::vector<GearStatBoostInfo> GetActiveStatBoosts() const;
    bool IsEquipped() const;
    bool CanBeUpgraded() const;

    int level;
    GearRarity rarity;
    Shared<GearData> data;
    int ID;
};

}  // namespace zolvane
