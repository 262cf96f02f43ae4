#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"
#include "foundation/stats/gear_types.h"
#include "foundation/stats/stat_type.h"

namespace zolvane {

class SpecialAttackData;

/// What a piece gains from a rarity on: a stat, or one level of a special attack.
struct GearStatBoostInfo {
    GearRarity rarityUnlock = GearRarity::Common;
    bool isSpecial = false;
    StatType type = StatType::Damage;
    std::string specialEffectID;

    JSON_FIELDS(rarityUnlock, isSpecial, type, specialEffectID);
};

/// A kind of gear piece. The pieces that the player owns are GearInstances.
struct GearData {
    std::string ID;
    std::string fullName;  // for logs and sorting
    std::string nameKey;
    Sprite icon;
    GearSlot slot = GearSlot::Head;
    std::vector<GearStatBoostInfo> statBoosts = {
        {GearRarity::Uncommon}, {GearRarity::Rare}, {GearRarity::Epic}, {GearRarity::Legendary}};

    JSON_FIELDS(ID, fullName, nameKey, icon, slot, statBoosts);
};

/// A piece's main bonus is the base plus the step for each level.
struct GearRaritySettings {
    GearRarity rarity = GearRarity::Common;
    int levelMax = 0;
    Color mainColor = kClear;
    Color bgColor = kClear;
    std::string displayName;
    float healthBaseBonus = 0;
    float healthStepBonus = 0;
    float damageBaseBonus = 0;
    float damageStepBonus = 0;

    JSON_FIELDS(rarity, levelMax, mainColor, bgColor, displayName, healthBaseBonus, healthStepBonus, damageBaseBonus,
                damageStepBonus);
};

struct RarityWeight {
    GearRarity rarity = GearRarity::Common;
    float percent = 0;
};

/// The gear catalogue, and the draws of a lootbox.
class GearGlobalSettings {
public:
    struct LootboxSettings {
        GearRarity rarity = GearRarity::Common;
        int rarityValue = 0;

        JSON_FIELDS(rarity, rarityValue);
    };

    struct LootboxTypeSettings {
        LootboxType type = LootboxType::Silver;
        std::vector<LootboxSettings> lootRarities;

        JSON_FIELDS(type, lootRarities);
    };

    GearRaritySettings GetRaritySettings(GearRarity rarity) const;
    /// Empty, with an error in the log, when there is no such piece.
    Shared<GearData> GetGearData(const std::string& gearID) const;
    static CurrencyType GetBlueprintCurrencyType(GearSlot slot);
    int GetGearUpgradePrice(int currentLevel) const;
    int GetBlueprintsNeededAmount(int currentLevel) const { return 2 * currentLevel; }

    std::vector<RarityWeight> GetRarityWeights(LootboxType type) const;
    GearRarity GetRandomLootboxRarity(LootboxType type) const;
    /// The rarity that a roll from 0 to 100 gives.
    GearRarity GetLootboxRarity(LootboxType type, float roll) const;
    Shared<GearData> GetRandomGearOfType(GearSlot slot) const;
    /// The slot is drawn first, so the odds shown are only true while every slot has as many pieces.
    Shared<GearData> GetRandomGearOfRandomSlot() const;

    JSON_FIELDS(allGearData, raritySettings, lootboxTypeSettings);

    std::vector<Shared<GearData>> allGearData;
    std::vector<GearRaritySettings> raritySettings;
    std::vector<Shared<SpecialAttackData>> specialAttackDatas;
    std::vector<LootboxTypeSettings> lootboxTypeSettings;
};

}  // namespace zolvane
