#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"
#include "foundation/stats/stat_data.h"

namespace zolvane {

class Item;
class ItemCPU;

/// The stat engine. It adds up every source of bonuses for a stat and a side, and applies the sum to a base value;
/// nothing else in the game adds bonuses of its own. It also drives the skill wheel, and estimates what a bag does in a
/// second. `isPlayer` is false for the PvP opponent.
class StatsSettings {
public:
    /// Holds the wheel at `upgradesCount` upgrades until the player reaches a level.
    struct UpgradesLock {
        int upgradesCount = 0;
        int progressionLevelToGoFurther = 0;

        std::string GetMessage() const;
        JSON_FIELDS(upgradesCount, progressionLevelToGoFurther);
    };

    /// Counts the wheel's and the heroes' levels from the save. At each scene start, before any value is asked for.
    void Init();
    void UpdateGlobalUpgradeLevels();

    /// Empty for StatType::Empty; the first entry for a stat that has none.
    Shared<StatData> GetStat(StatType type) const;
    const std::vector<Shared<StatData>>& StatsData() const { return statsData; }
    int GetSkillLevel(StatType type) const { return statLevels.value_or(type, 0); }
    int GetGlobalSkillLevel(StatType type) const;

    /// `skipShop` leaves out the run's upgrades, and `forItem` adds the buffs that food gives to items.
    float GetStatBonus(StatType type, bool isPlayer = true, bool skipShop = false, bool forItem = false) const;
    float GetComputedFloat(StatType type, bool isPlayer, Ref<Item> sourceItem, float baseValue) const;
    int GetComputedInt(StatType type, bool isPlayer, Ref<Item> sourceItem, float baseValue) const;
    /// In a run: the stat is the hero's signature, or has been upgraded.
    bool HasStatBonus(StatType type) const;
    float GetMergedSkillWheelValue(StatType type) const;

    // The skill wheel.

    /// The order of the wheel's upgrades. With extendable bags, two of its stats are replaced.
    const std::vector<StatType>& Upgrades() const;
    void SetUpgrades(std::vector<StatType> order);
    static StatType GetExtendableBagsEquivalent(StatType type);
    bool IsInSkillWheel(StatType type) const;
    std::vector<StatType> GetStatsOfTierForWheel(StatTier tier) const;
    /// How many upgrades have been bought.
    int GetUpgradesLevel() const;
    int GetMaxUpgradesAmount() const { return Count(upgrades); }
    StatType GetNextUpgrade() const;
    /// How many upgrades the player's progress allows. `levelToProgress` is the level that allows more, or -1.
    int GetCurrentMaxUpgrade(int& levelToProgress) const;
    int GetSkillPrice(int level) const;
    /// In memory only: the caller saves the new total.
    void LevelUpSkill(StatType type);
    /// The level that a stat has after `level` upgrades.
    int CalculateSkillPotential(StatType type, int level) const;
    /// The number of upgrades after which a stat has that level.
    int CalculateMinimumLevelFor(StatType type, int level) const;
    /// Sets each stat's `levelMax` to the number of times that the order names it.
    void SetStatsMaxLevelEditor();

    // Damage, healing and shield per second, of one item and of the player's bag.

    float GetItemDPS(Ref<Item> item, bool ignoreCurrentCPUs = false, Ref<ItemCPU> cpuToIgnore = {}) const;
    float GetItemHPS(Ref<Item> item, bool ignoreCurrentCPUs = false, Ref<ItemCPU> cpuToIgnore = {}) const;
    float GetItemDefPS(Ref<Item> item, bool ignoreCurrentCPUs = false, Ref<ItemCPU> cpuToIgnore = {}) const;
    int GetDPS() const;
    int GetHPS() const;
    int GetDefPS() const;

    JSON_FIELDS(statsData, upgrades, upgradesCurrency, upgradeLocks, characterTreePerkStatBonus);

    std::vector<Shared<StatData>> statsData;
    CurrencyType upgradesCurrency = CurrencyType::Soft;
    std::vector<UpgradesLock> upgradeLocks;
    int characterTreePerkStatBonus = 1;

private:
    void AddPermanentBonuses(float& bonus, const StatData& stat, StatType type) const;

    std::vector<StatType> upgrades;
    mutable std::vector<StatType> remappedUpgrades;
    OrderedMap<StatType, int> statLevels;
    OrderedMap<StatType, int> globalStatLevels;
};

}  // namespace zolvane
