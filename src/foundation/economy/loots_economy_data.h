#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/economy/quest_types.h"
#include "foundation/prelude.h"

namespace zolvane {

class SkinData;

/// A skin when `skin` is set, and otherwise an amount of a currency.
struct SkillWheelPrize {
    Shared<SkinData> skin;
    CurrencyWithAmount currency;

    bool operator==(const SkillWheelPrize&) const = default;
};

/// What playing pays. Levels count from 0.
class LootsEconomyData {
public:
    int GetSoftGainedAtLevel(int currentLevelGlobal) const;
    int GetHeroTokensWonAtLevel(int currentLevelGlobal) const;
    int GetGatchaCoinsWonAtLevel(int currentLevelGlobal) const;
    /// Whether the player is so far past that level that replaying it pays less.
    bool DoYouGetReducedReward(int currentLevel) const;
    int GetBlueprintsAmountAtEndOfLevel() const { return blueprintsPerLevelComplete; }
    int GetGemsInUpgradesAfterAllItemsUnlocked() const { return gemsGainedInUpgradesAfterAllItemsUnlocked; }
    int GetUpradesAmountBetweenGems() const { return gemsEveryXUpgradesAfterAllItemsUnlocked; }
    int GetXPAmountForQuestType(QuestType type) const;

    /// The skill wheel's two prizes, the same throughout a window of some hours. A skin comes first, if one is left.
    std::vector<SkillWheelPrize> GetCurrentPrizes() const;
    /// When the current window ends, by the game's clock.
    static DateTime GetNextPrizesReset();
    const std::vector<CurrencyWithAmount>& GetJackpotReward() const { return skillWheelJackpot; }

    JSON_FIELDS(softGainedPerWin, softBonusForLevelCompletion, maxParticleCurrencyGold, maxParticleCurrencySoft,
                maxParticleCurrencyHard, endGameRewardsRVMultiplier, hardPerBossKilled, blueprintsPerLevelComplete,
                gatchaCoinsFirstLevel, gatchaCoinsPerLevelBase, gemsGainedInUpgradesAfterAllItemsUnlocked,
                gemsEveryXUpgradesAfterAllItemsUnlocked, xpAmountPerMissionType, possibleXPAmountsForMissionDefault,
                skillWheelPrizes, skillWheelJackpot);

    int softGainedPerWin = 200;
    int softBonusForLevelCompletion = 10;
    int maxParticleCurrencyGold = 60;
    int maxParticleCurrencySoft = 15;
    int maxParticleCurrencyHard = 15;
    int endGameRewardsRVMultiplier = 3;
    int hardPerBossKilled = 1;
    int blueprintsPerLevelComplete = 10;
    int gatchaCoinsFirstLevel = 1;  // counts from 1
    int gatchaCoinsPerLevelBase = 10;
    int gemsGainedInUpgradesAfterAllItemsUnlocked = 100;
    int gemsEveryXUpgradesAfterAllItemsUnlocked = 20;
    OrderedMap<QuestType, int> xpAmountPerMissionType;
    std::vector<int> possibleXPAmountsForMissionDefault;
    std::vector<CurrencyWithAmount> skillWheelPrizes;  // at least two
    std::vector<CurrencyWithAmount> skillWheelJackpot;
};

}  // namespace zolvane
