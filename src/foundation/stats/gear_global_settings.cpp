/*
 * Looks up gear and rarity settings in the loaded lists, prices gear levels and draws what a
 * lootbox gives. For a random rarity, a roll from 0 to 100 goes to GetLootboxRarity, which walks
 * the percentages that GetRarityWeights makes from the raw weights. The piece is drawn apart from
 * the rarity: first a slot, then a piece within it. These methods only read the lists, so they can
 * run in any order once the lists are filled.
 */
#include "foundation/stats/gear_global_settings.h"

#include "foundation/boot/r.h"
#include "foundation/economy/costs_economy_data.h"
#include "foundation/economy/economy_manager.h"

namespace zolvane {

GearRaritySettings GearGlobalSettings::GetRaritySettings(GearRarity rarity) const {
    return FindFirst(raritySettings, [rarity](const auto& settings) { return settings.rarity == rarity; });
}

Shared<GearData> GearGlobalSettings::GetGearData(const std::string& gearID) const {
    // If two pieces share an ID, the first in the list wins.
    const Shared<GearData> data = FindFirst(allGearData, [&](const auto& gear) { return gear->ID == gearID; });
    if (!data) Log::Error("Data with ID : {} not found, returning null", gearID);
    return data;
}

CurrencyType GearGlobalSettings::GetBlueprintCurrencyType(GearSlot slot) {
    switch (slot) {
        case GearSlot::Head: return CurrencyType::HeadBlueprint;
        case GearSlot::Body: return CurrencyType::BodyBlueprint;
        case GearSlot::Book: return CurrencyType::BookBlueprint;
        case GearSlot::Jewel: return CurrencyType::JewelBlueprint;
    }
    Log::Error("Gear slot does not have blueprint currency");
    return CurrencyType::HeadBlueprint;
}

int GearGlobalSettings::GetGearUpgradePrice(int currentLevel) const {
    const Shared<CostsEconomyData> costs = R::get->economyManager->CostsEconomy();
    // Level 1 pays the base price alone and each later level adds one step: with a base of 100 and
    // a step of 50, level 3 costs 100 + 50 * 2 = 200.
    return costs->gearBaseUpgradePrice + costs->gearStepUpgradePrice * (currentLevel - 1);
}

std::vector<RarityWeight> GearGlobalSettings::GetRarityWeights(LootboxType type) const {
    const auto box = std::find_if(lootboxTypeSettings.begin(), lootboxTypeSettings.end(),
                                  [type](const auto& settings) { return settings.type == type; });
    if (box == lootboxTypeSettings.end()) {
        Log::Error("No lootbox settings for chest type : {}", type);
        return {};
    }
    int sum = 0;
    for (const LootboxSettings& entry : box->lootRarities) sum += entry.rarityValue;
    // The division below needs a sum above zero; an entry list that is empty also ends here.
    if (sum <= 0) {
        Log::Error("Lootbox settings for chest type {} have no weight at all", type);
        return {};
    }
    // Weights are relative and need not add up to 100: 12, 6 and 2 become 60, 30 and 10 percent.
    std::vector<RarityWeight> weights;
    for (const LootboxSettings& entry : box->lootRarities) {
        weights.push_back(
            {entry.rarity, static_cast<float>(std::max(entry.rarityValue, 0)) * 100 / static_cast<float>(sum)});
    }
    return weights;
}

GearRarity GearGlobalSettings::GetRandomLootboxRarity(LootboxType type) const {
    return GetLootboxRarity(type, Random::Value() * 100);
}

GearRarity GearGlobalSettings::GetLootboxRarity(LootboxType type, float roll) const {
    const std::vector<RarityWeight> weights = GetRarityWeights(type);
    if (weights.empty()) {
        Log::Error("Error when getting chest rarities");
        return GearRarity::Common;
    }
    // The percentages are stacked into ranges that leave out their upper end. With 60, 30 and 10,
    // a roll of 60 fails 60 < 60 and goes to the second entry, whose range ends at 90.
    float reached = 0;
    for (const RarityWeight& weight : weights) {
        reached += weight.percent;
        if (roll < reached) return weight.rarity;
    }
    // Catches a roll of exactly 100, or one that float rounding leaves just above the last sum.
    return weights.back().rarity;
}

Shared<GearData> GearGlobalSettings::GetRandomGearOfType(GearSlot slot) const {
    const auto pieces = Where(allGearData, [slot](const auto& gear) { return gear->slot == slot; });
    return pieces.empty() ? nullptr : Random::Pick(pieces);
}

Shared<GearData> GearGlobalSettings::GetRandomGearOfRandomSlot() const {
    const Shared<GearData> gear = GetRandomGearOfType(Random::Pick(EnumValues<GearSlot>()));
    // A slot without pieces gives null, and the draw then falls back to the whole catalogue.
    return gear ? gear : Random::Pick(allGearData);
}

}  // namespace zolvane
