#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"
#include "foundation/stats/gear_types.h"

namespace zolvane {

struct CharacterProgressionRefund {
    int soft = 0;
    int heroTokens = 0;
};

/// What things cost. Hero and ascension levels count from 0.
class CostsEconomyData {
public:
    /// The upgrade shop of a run, the loot zone, and the loot zone of a PvP match.
    enum class RerollPlace { Shop, Loot, PvpShop };

    struct LootboxCost {
        LootboxType type = LootboxType::Silver;
        int cost = 0;

        JSON_FIELDS(type, cost);
    };

    int GetCostToReroll(RerollPlace rerollPlace) const;
    int GetLootRerollCost(int rerollsMade) const;
    int GetPvpRerollCost(int rerollsMade, float priceMultiplier, int maxRerollPrice) const;
    int GetLootboxCost(LootboxType type) const;

    int GetCharacterPerkUpgradeSoftPrice(int currentLevel) const;
    int GetCharacterPerkUpgradeHeroTokenPrice(int currentLevel) const;
    int GetCharacterSoftAscendPrice(int currentLevel) const;
    int GetCharacterTokensAscendPrice(int currentLevel) const;
    /// The gems that resetting a hero's levels costs, and what it gives back.
    int GetRefundCost(int heroLevel) const;
    CharacterProgressionRefund GetCharacterRefund(int heroLevel) const;

    // The remote configuration may give single heroes and skins a price of their own.
    void InitCharactersSpecialPrices();
    void InitSpecialSkinsPrices();
    bool CharacterHasSpecialUnlockPrice(const std::string& characterID, CurrencyWithAmount& price);
    bool SkinHasSpecialUnlockPrice(const std::string& skinID, CurrencyWithAmount& price);

    JSON_FIELDS(pvpCostToReroll, pvpIncreaseStepCostToReroll, shopUpgradesCost, gearBaseUpgradePrice,
                gearStepUpgradePrice, characterPerkBaseUpgradePrice, characterStepUpgradePrice,
                characterAscendBaseUpgradePrice, characterAscendStepUpgradePrice, characterAscendMinCurrencyPossessed,
                characterProgressionRefundGratuityEndLevel, characterProgressionRefundPricePerLevel, lootboxCosts);

    int pvpCostToReroll = 10;
    int pvpIncreaseStepCostToReroll = 5;
    int shopUpgradesCost = 0;
    int gearBaseUpgradePrice = 100;
    int gearStepUpgradePrice = 10;
    int characterPerkBaseUpgradePrice = 50;
    int characterStepUpgradePrice = 20;
    int characterAscendBaseUpgradePrice = 10;
    int characterAscendStepUpgradePrice = 20;
    /// The share of an ascension's tokens from which the rest may be paid in gems.
    float characterAscendMinCurrencyPossessed = 0.5f;
    int characterProgressionRefundGratuityEndLevel = 2;
    int characterProgressionRefundPricePerLevel = 10;
    std::vector<LootboxCost> lootboxCosts;

private:
    std::optional<OrderedMap<std::string, CurrencyWithAmount>> specialCharacterPrices;
    std::optional<OrderedMap<std::string, CurrencyWithAmount>> specialSkinPrices;
};

}  // namespace zolvane
