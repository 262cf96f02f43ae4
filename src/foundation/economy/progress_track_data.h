/*
 * Holds the settings of the progress track: the experience figures and the list of rewards by
 * level. The methods answer questions about levels, waves and display counts, and change nothing,
 * since they are const.
 */
#pragma once

#include "foundation/content/asset_references.h"
#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"

namespace zolvane {

/// The progress track: the experience that each level takes, and what it gives.
struct ProgressTrackData {
    struct ProgressTrackRewardType {
        NESTED_NAMED_ENUM(RewardType, Item, Currency, None);

        // An entry that sets no fields is an Item reward with an empty item, not a None reward.
        RewardType rewardType = RewardType::Item;
        Ref<Item> item;
        CurrencyType currency = CurrencyType::Soft;
        int currencyQuantity = 0;

        JSON_FIELDS(rewardType, item, currency, currencyQuantity);
    };

    int experiencePerLevelBase = 250;
    int experiencePerLevelAdvanced = 350;
    int experiencePerLevelThreshold = 15;
    // Level 1 gives entry 0, so inserting an entry in the middle shifts the reward of the levels
    // after it.
    std::vector<ProgressTrackRewardType> levelUnlocks;  // level n gives entry n - 1

    int GetExperienceForLevel(int levelToReach) const;
    int GetUnlockChapter() const;
    int GetExperienceGainPerWave() const;
    int GetExperienceIncreasePerWave() const;
    int GetShowPreviousLevelCount() const;
    int GetShowNextLevelCount() const;

    JSON_FIELDS(experiencePerLevelBase, experiencePerLevelAdvanced, experiencePerLevelThreshold, levelUnlocks);
};

}  // namespace zolvane
