/*
 * Computes what levels and quests pay and picks the skill wheel's prizes. The level rewards are
 * formulas over the tuning fields and the remote configuration, with a random spread on the gatcha
 * coins. The prizes are not stored: GetCurrentPrizes rebuilds them from a generator seeded with
 * the number of the current time window, so repeated calls agree while the window, the prize table
 * and the skins left to win stay the same.
 */
#include "foundation/economy/loots_economy_data.h"

#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"
#include "foundation/services/date_time_manager.h"
#include "foundation/stats/character_data.h"

namespace zolvane {

namespace {

constexpr int kLevelsPerSoftRaise = 4;
constexpr float kSoftRaise = 0.03f;
constexpr int kBaseHeroTokens = 2;
constexpr int kLevelsPerHeroToken = 5;
constexpr int kLevelsAheadForReducedReward = 3;
constexpr int kPrizeCount = 2;

DateTime FirstPrizeWindow() {
    return {2024, 1, 1};
}

int PrizeWindowHours() {
    // At least 1, because CurrentPrizeWindow divides by it.
    return std::max(1, RemoteConfigsLoader::SkillsProgressionConfig.prizesResetEveryXHours);
}

int CurrentPrizeWindow() {
    const auto hours = static_cast<float>((DateTimeManager::GetNowDateTime() - FirstPrizeWindow()).TotalHours());
    // With 24-hour windows, 50 hours after the first window began give window 2, and
    // GetNextPrizesReset then answers hour 72.
    return FloorToInt(hours / static_cast<float>(PrizeWindowHours()));
}

std::vector<Shared<SkinData>> SkinsLeftToWin() {
    std::vector<Shared<SkinData>> skins;
    for (const Shared<CharacterData>& hero : R::get->GS->heroesData) {
        if (!hero->IsUnlocked()) continue;
        for (const Shared<CharacterSkinData>& skin : hero->specialSkins) {
            if (!hero->IsSkinUnlocked(skin->ID)) skins.push_back(skin);
        }
    }
    // Item skins join only once the highest level is past unlockLevel: with 5, a player at 5 still
    // gets hero skins alone.
    if (RemoteConfigsLoader::WardrobeConfig.unlockLevel >= R::get->maxLevelGlobal) return skins;
    for (const Shared<ItemSkinData>& skin : R::get->GS->itemsSettings->allItemSkins) {
        if (skin->IsPurchasable() && !skin->IsUnlocked() && skin->unlockMethod != SkinUnlockMethod::InIAPPack)
            skins.push_back(skin);
    }
    return skins;
}

/// Sorts by a random key for each element; equal keys keep their order.
template <class T>
void ShuffleByKeys(std::vector<T>& list, RandomGenerator& random) {
    std::multimap<int, T> byKey;
    for (const T& element : list) byKey.emplace(random.Range(0, 100), element);
    list.clear();
    for (const auto& [key, element] : byKey) list.push_back(element);
}

}  // namespace

int LootsEconomyData::GetSoftGainedAtLevel(int currentLevelGlobal) const {
    // With 200 per win a raise is 6, so level 9 has two raises and pays 212.
    const int raises = std::max(currentLevelGlobal, 0) / kLevelsPerSoftRaise;
    return softGainedPerWin + raises * RoundToInt(static_cast<float>(softGainedPerWin) * kSoftRaise);
}

int LootsEconomyData::GetHeroTokensWonAtLevel(int currentLevelGlobal) const {
    // The added 1 turns the level into a count from 1. With gear unlocked at 10, level 14 gives 5
    // and so one extra token, 3 in all; earlier levels stay at the base.
    const int levelsWithGear = currentLevelGlobal + 1 - RemoteConfigsLoader::GearConfig.gearUnlockLevel;
    return kBaseHeroTokens + std::max(levelsWithGear, 0) / kLevelsPerHeroToken;
}

int LootsEconomyData::GetGatchaCoinsWonAtLevel(int currentLevelGlobal) const {
    // The field counts from 1 and the argument from 0, hence the subtraction. Past this check each
    // call rolls anew, so a caller that shows and grants the coins must keep the result.
    if (currentLevelGlobal < gatchaCoinsFirstLevel - 1) return 0;
    return RoundToInt(static_cast<float>(gatchaCoinsPerLevelBase) * Random::Range(0.8f, 1.2f));
}

bool LootsEconomyData::DoYouGetReducedReward(int currentLevel) const {
    // A reduction of 0 turns the rule off. Otherwise level 4 pays less once the highest level
    // reaches 7.
    return RemoteConfigsLoader::EconomySettings.rewardReductionPercentForOldLevels != 0 &&
           R::get->maxLevelGlobal >= currentLevel + kLevelsAheadForReducedReward;
}

int LootsEconomyData::GetXPAmountForQuestType(QuestType type) const {
    if (xpAmountPerMissionType.contains(type)) return xpAmountPerMissionType.at(type);
    Log::Error("An error was encountered, returning default XP amount for a mission. Details :{} has no amount", type);
    return Random::Pick(possibleXPAmountsForMissionDefault);
}

std::vector<SkillWheelPrize> LootsEconomyData::GetCurrentPrizes() const {
    RandomGenerator random(CurrentPrizeWindow());
    std::vector<Shared<SkinData>> skins = SkinsLeftToWin();
    std::vector<CurrencyWithAmount> currencies = skillWheelPrizes;
    // Both shuffles and the picks below draw from one generator, so their order decides the
    // prizes, and a skin won in mid-window can change the currency prize too.
    ShuffleByKeys(skins, random);
    ShuffleByKeys(currencies, random);

    std::vector<SkillWheelPrize> prizes;
    if (!skins.empty()) prizes.push_back({.skin = random.Pick(skins)});
    while (Count(prizes) < kPrizeCount) {
        const int index = random.Range(0, Count(currencies));
        prizes.push_back({.currency = currencies.at(index)});
        // Removed so that the same entry cannot fill both places when no skin is left.
        RemoveAt(currencies, index);
    }
    return prizes;
}

DateTime LootsEconomyData::GetNextPrizesReset() {
    return FirstPrizeWindow().AddHours(static_cast<double>(CurrentPrizeWindow() + 1) * PrizeWindowHours());
}

}  // namespace zolvane
