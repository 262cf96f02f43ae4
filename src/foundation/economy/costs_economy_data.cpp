/*
 * Works out prices for rerolls, lootboxes, character upgrades and refunds, and looks up special
 * unlock prices. Base values come from this object's own fields or from the remote configuration,
 * and most upgrade prices rise linearly with level. Special prices are parsed from configuration
 * strings on the first request and kept, so a later change of those strings shows only after the
 * matching Init method runs again.
 */
#include "foundation/economy/costs_economy_data.h"

#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "meta/pvp/pvp_manager.h"
#include "meta/pvp/pvp_settings.h"

namespace zolvane {

namespace {

using PriceTable = OrderedMap<std::string, CurrencyWithAmount>;

constexpr int kFallbackLootboxCost = 100;
constexpr CurrencyWithAmount kFallbackSpecialPrice{CurrencyType::Soft, 500};
constexpr float kRefundedShare = 0.6f;

// Accepts a number or a currency name, trying the number first. Failure is an invalid_argument,
// which ParsePrices catches for each entry.
CurrencyType ParseCurrency(std::string_view text) {
    if (const std::optional<int> number = TryParseInt(text)) return static_cast<CurrencyType>(*number);
    if (const std::optional<CurrencyType> type = ParseEnum<CurrencyType>(Trim(text))) return *type;
    throw std::invalid_argument(fmt::format("\"{}\" is not a currency", text));
}

/// Reads "id, amount, currency;id, amount, currency". A bad entry is logged and skipped.
PriceTable ParsePrices(std::string_view text, std::string_view kind, bool trimIds) {
    PriceTable prices;
    for (const std::string& entry : Split(text, ';', true)) {
        try {
            const std::vector<std::string> parts = Split(entry, ',');
            if (parts.size() < 3) throw std::invalid_argument("Expected an id, an amount and a currency");
            const CurrencyWithAmount price{ParseCurrency(parts[2]), ParseInt(parts[1])};
            // emplace() keeps the first entry of a repeated id; the later one is reported. Without
            // trimIds, blanks around an id are part of it and must match in lookups.
            if (!prices.emplace(trimIds ? Trim(parts[0]) : parts[0], price).second)
                throw std::invalid_argument("The id is listed twice");
        } catch (const std::invalid_argument& error) {
            Log::Error("Error parsing {} {} special price string.Details:\n{}", entry, kind, error.what());
        }
    }
    return prices;
}

// Writes `price` in both cases, the fallback of 500 Soft included; only the result tells whether
// the id is listed.
bool FindPrice(const PriceTable& prices, const std::string& id, CurrencyWithAmount& price) {
    price = prices.value_or(id, kFallbackSpecialPrice);
    return prices.contains(id);
}

}  // namespace

int CostsEconomyData::GetCostToReroll(RerollPlace rerollPlace) const {
    // Returns before the game is touched, so the shop price needs no run.
    if (rerollPlace == RerollPlace::Shop) return RemoteConfigsLoader::EconomySettings.ShopRerollshardCost;
    const Ref<GameManager> game = R::get->game;
    if (rerollPlace == RerollPlace::PvpShop) {
        return GetPvpRerollCost(game->rerollCount, game->bagZone->bag->rerollPriceMultiply,
                                game->pvpManager->settings->maxRerollPrice);
    }
    const PaidIGItems& paidItems = RemoteConfigsLoader::PaidIGItems;
    // Both switches must be on for the count to restart with each wave; otherwise the count of the
    // whole run applies.
    const bool startsOverEachWave = paidItems.usesPaidItems && paidItems.resetRerollCostEachWave;
    return GetLootRerollCost(startsOverEachWave ? game->rerollCountThisWave : game->rerollCount);
}

int CostsEconomyData::GetLootRerollCost(int rerollsMade) const {
    const EconomySettings& economy = RemoteConfigsLoader::EconomySettings;
    const int price = economy.ShopRerollIngameCost + rerollsMade * economy.ShopRerollIngameIncreaseStep;
    // A ceiling below 1 means none. With a base of 10, a step of 5 and 3 rerolls the price is 25,
    // or 20 under a ceiling of 20.
    return economy.CeilingRerollCost >= 1 ? std::min(price, economy.CeilingRerollCost) : price;
}

int CostsEconomyData::GetPvpRerollCost(int rerollsMade, float priceMultiplier, int maxRerollPrice) const {
    const auto scaled = [priceMultiplier](int price) {
        return RoundToInt(priceMultiplier * static_cast<float>(price));
    };
    // The multiplier scales the cap too: with a base of 10, a step of 5, 4 rerolls, a cap of 20
    // and a multiplier of 0.5, the smaller of 10 and 15 is charged.
    return std::min(scaled(maxRerollPrice), scaled(pvpCostToReroll + pvpIncreaseStepCostToReroll * rerollsMade));
}

int CostsEconomyData::GetLootboxCost(LootboxType type) const {
    // The first entry of a type wins; a missing type is logged and priced at the fallback instead
    // of failing.
    for (const LootboxCost& entry : lootboxCosts) {
        if (entry.type == type) return entry.cost;
    }
    Log::Error("Lootbox {} cost not found, returnin {}", type, kFallbackLootboxCost);
    return kFallbackLootboxCost;
}

int CostsEconomyData::GetCharacterPerkUpgradeSoftPrice(int currentLevel) const {
    // The first upgrade, from level 0, costs the base price alone.
    return characterPerkBaseUpgradePrice + currentLevel * characterStepUpgradePrice;
}

int CostsEconomyData::GetCharacterPerkUpgradeHeroTokenPrice(int currentLevel) const {
    // Levels start at 0, hence the + 1: a multiplier of 5 asks 5 tokens at level 0 and 15 at level
    // 2.
    return RemoteConfigsLoader::GatchaRemoteConfig.characterPerkUpgradeHeroTokenPriceMultiplier * (currentLevel + 1);
}

int CostsEconomyData::GetCharacterSoftAscendPrice(int currentLevel) const {
    return RemoteConfigsLoader::GatchaRemoteConfig.softByLevel * (currentLevel + 1);
}

int CostsEconomyData::GetCharacterTokensAscendPrice(int currentLevel) const {
    return characterAscendBaseUpgradePrice + currentLevel * characterAscendStepUpgradePrice;
}

// From the end level on, all levels are charged, not just those above it: with an end level of 10
// and 20 per level, level 9 is free and level 10 costs 200.
int CostsEconomyData::GetRefundCost(int heroLevel) const {
    return heroLevel < characterProgressionRefundGratuityEndLevel ? 0
                                                                  : heroLevel * characterProgressionRefundPricePerLevel;
}

CharacterProgressionRefund CostsEconomyData::GetCharacterRefund(int heroLevel) const {
    CharacterProgressionRefund refund;
    // Adds up the upgrades already made: a hero at level 3 paid the prices of levels 0, 1 and 2.
    // Tokens come back in full, soft currency in part, rounded up at each level: two prices of 12
    // return 8 + 8 = 16, where rounding the total would give 15.
    for (int level = 0; level < heroLevel; ++level) {
        refund.heroTokens += GetCharacterPerkUpgradeHeroTokenPrice(level);
        // In single precision, where 50 x 0.6 is just over 30: players have always been given 31.
        refund.soft += CeilToInt(static_cast<float>(GetCharacterPerkUpgradeSoftPrice(level)) * kRefundedShare);
    }
    return refund;
}

void CostsEconomyData::InitCharactersSpecialPrices() {
    specialCharacterPrices =
        ParsePrices(RemoteConfigsLoader::CharactersReworkConfig.specialHeroesUnlockPricesString, "character", false);
}

void CostsEconomyData::InitSpecialSkinsPrices() {
    specialSkinPrices = ParsePrices(RemoteConfigsLoader::WardrobeConfig.specialSkinUnlockPricesString, "skin", true);
}

bool CostsEconomyData::CharacterHasSpecialUnlockPrice(const std::string& characterID, CurrencyWithAmount& price) {
    if (!specialCharacterPrices) InitCharactersSpecialPrices();
    return FindPrice(*specialCharacterPrices, characterID, price);
}

bool CostsEconomyData::SkinHasSpecialUnlockPrice(const std::string& skinID, CurrencyWithAmount& price) {
    if (!specialSkinPrices) InitSpecialSkinsPrices();
    return FindPrice(*specialSkinPrices, skinID, price);
}

}  // namespace zolvane
