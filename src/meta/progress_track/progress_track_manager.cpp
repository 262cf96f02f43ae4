/*
 * Keeps the player's experience, level and collected rewards, and writes them to the save after
 * each change. Waves add to availableExperience; ConsumeExperienceToNextLevel moves it into
 * validatedExperience, at most one level per call; TakeReward then pays out the levels not yet
 * collected. Gains from waves and from the compensation both go through GainExperience, which
 * saves, reports to analytics and returns what the announcement shows.
 */
#include "meta/progress_track/progress_track_manager.h"

#include "bag/items/items_manager.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/content/game_settings.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"
#include "meta/announcements.h"
#include "meta/league/social_mode_manager.h"
#include "services/bridges/zolvane_analytics.h"

namespace zolvane {

namespace {

using Reward = ProgressTrackData::ProgressTrackRewardType;

// Caps the doubled sum, before the experience already held is subtracted.
constexpr int kMostCompensation = 12500;

}  // namespace

void ProgressTrackManager::Init() {
    SaveManager::get->LoadProgressTrackData(playerLevel, validatedExperience, availableExperience, lastCompletedChapter,
                                            levelLastRewardCollected);
    playerLevel = std::max(1, playerLevel);
    validatedExperience = std::max(0, validatedExperience);
    availableExperience = std::max(0, availableExperience);
    lastCompletedChapter = std::max(0, lastCompletedChapter);
    // Must follow the repair of playerLevel, which is the upper bound here: rewards cannot count
    // as collected beyond the level reached.
    levelLastRewardCollected = Clamp(levelLastRewardCollected, 0, playerLevel);
}

void ProgressTrackManager::Save() const {
    SaveManager::get->SaveProgressTrackData(playerLevel, validatedExperience, availableExperience, lastCompletedChapter,
                                            levelLastRewardCollected);
}

bool ProgressTrackManager::isEnabled() const {
    // The unlock chapter counts from 1 and currentLevelGlobal from 0: unlock chapter 5 is enabled
    // from index 4.
    return R::get->currentLevelGlobal >= data->GetUnlockChapter() - 1;
}

void ProgressTrackManager::OnWaveOver() {
    if (!isEnabled() || ReloadSceneSettings::pvpMode || R::get->socialModeManager->isOn) return;
    const int chapter = R::get->currentLevelGlobal + 1;
    // Only older chapters are refused. An equal number passes, so the further waves of the newest
    // chapter keep giving experience.
    if (chapter < lastCompletedChapter) return;

    // Has to be set before GainExperience, whose Save writes it too.
    lastCompletedChapter = chapter;
    const int amount = ExperienceForWave(R::get->game->currentWave);
    const announce::ExperienceGain gain = GainExperience(amount, PlacementTransaction::ProgressTrackXP);
    if (amount > 0) announce::ExperienceGainedInRun(gain);
}

int ProgressTrackManager::ExperienceForWave(int waveIndex) const {
    // With a base of 10 and an increase of 2, wave index 3 gives 10 + 3 * 2 = 16.
    return data->GetExperienceGainPerWave() + waveIndex * data->GetExperienceIncreasePerWave();
}

announce::ExperienceGain ProgressTrackManager::GainExperience(int amount, PlacementTransaction placement) {
    // Counts validated experience only, so the bar starts from what was applied and also covers
    // earlier gains that are still waiting.
    const float before = GetValidatedAdvancementTowardNextLevel();
    availableExperience += amount;
    Save();
    ZolvaneAnalytics::get->ItemTransaction(CurrencyType::XP, ZolvaneAnalytics::ItemTypeOf(CurrencyType::XP), amount,
                                           validatedExperience + availableExperience, placement);
    return {.amount = amount,
            .nextLevel = playerLevel + 1,
            .from = before,
            .to = GetTotalAdvancementTowardNextLevel(),
            .icon = experienceSprite,
            .iconCount = std::min(amount, maxParticlesCount)};
}

float ProgressTrackManager::AdvancementWith(int experience) const {
    const int needed = data->GetExperienceForLevel(playerLevel + 1);
    // A level that needs nothing counts as full, which also avoids a division by zero.
    return needed <= 0 ? 1 : Clamp01(static_cast<float>(experience) / static_cast<float>(needed));
}

float ProgressTrackManager::GetValidatedAdvancementTowardNextLevel() const {
    return AdvancementWith(validatedExperience);
}

float ProgressTrackManager::GetTotalAdvancementTowardNextLevel() const {
    return AdvancementWith(validatedExperience + availableExperience);
}

int ProgressTrackManager::GetReachableLevel() const {
    int level = playerLevel;
    int experience = validatedExperience + availableExperience;
    while (experience > 0 && level < levelMaximum()) {
        experience -= data->GetExperienceForLevel(level + 1);
        // If each level needs 100 and the player is at level 1, 250 in total leaves 150, then 50,
        // then -50, which gives level 3. Exactly 200 leaves 0 at the second step and gives level
        // 2.
        if (experience > 0) ++level;
    }
    return level;
}

void ProgressTrackManager::ConsumeExperienceToNextLevel(bool& reachedNextLevel, int& experienceConsumed) {
    reachedNextLevel = false;
    experienceConsumed = 0;
    if (availableExperience <= 0) return;

    // With 100 needed and 30 validated, 70 are missing. If 50 are available, all are consumed and
    // validated becomes 80; if 90 are available, 70 are consumed, the level rises and 20 stay
    // available for the next call.
    const int missing = std::max(0, data->GetExperienceForLevel(playerLevel + 1) - validatedExperience);
    experienceConsumed = std::min(availableExperience, missing);
    availableExperience -= experienceConsumed;
    reachedNextLevel = experienceConsumed == missing;
    if (reachedNextLevel) {
        ++playerLevel;
        validatedExperience = 0;
    } else {
        validatedExperience += experienceConsumed;
    }
    Save();
    // Raised after the save, so listeners see the new level and experience.
    onApplyExperience();
}

void ProgressTrackManager::TakeReward(int level, Ref<ProgressTrackLine> line) {
    std::vector<Ref<Item>> items;
    OrderedMap<CurrencyType, int> currencies;
    int rewardCount = 0;
    for (; levelLastRewardCollected < level; ++levelLastRewardCollected) {
        // The counter doubles as an index, as the reward of level n sits at n - 1. Going from 2 to
        // 4 takes entries 2 and 3. A level above levelMaximum() makes at() throw.
        const Reward& reward = data->levelUnlocks.at(levelLastRewardCollected);
        if (reward.rewardType == Reward::RewardType::None) continue;
        ++rewardCount;
        if (reward.rewardType == Reward::RewardType::Item) {
            items.push_back(reward.item);
        } else {
            // Amounts of the same currency are merged, so each is added to the economy once.
            currencies[reward.currency] += reward.currencyQuantity;
        }
    }

    for (const auto& item : items) R::get->itemsManager->UnlockItem(item);
    for (const auto& [currency, amount] : currencies) {
        R::get->economyManager->AddCurrency(currency, amount, PlacementTransaction::ProgressTrack, true);
    }
    Save();

    // One reward and no item means that the map holds exactly one entry, so begin() is valid. Two
    // rewards of the same currency also leave one entry, but rewardCount is 2 and they go to the
    // screen.
    if (rewardCount == 1 && items.empty()) {
        announce::TrackCurrencyTaken({currencies.begin()->first, currencies.begin()->second}, line);
    } else if (rewardCount > 0) {
        announce::TrackRewardsTaken(items, currencies);
    }
}

int ProgressTrackManager::GetOldPlayersCompensationXP() const {
    const auto& levels = R::get->GS->levels;
    int earned = 0;
    for (int chapter = data->GetUnlockChapter(); chapter < R::get->maxLevelGlobal; ++chapter) {
        // Chapters past the end of the list wrap around: with 20 levels, chapter 23 uses entry 3.
        const int waves = levels.at(chapter % Count(levels))->maxWave();
        for (int wave = 0; wave < waves; ++wave) earned += ExperienceForWave(wave);
    }
    // 4000 earned doubles to 8000; with 500 validated and 300 available, 7200 remain. 7000 earned
    // would double to 14000 and is cut to 12500 first.
    return std::max(0, std::min(2 * earned, kMostCompensation) - validatedExperience - availableExperience);
}

void ProgressTrackManager::GainOldPlayersCompensationXP(int amount, Ref<Object> from) {
    const announce::ExperienceGain gain = GainExperience(amount, PlacementTransaction::PTXPForOldPlayers);
    // An amount of 0 is still saved and reported, but not announced.
    if (amount > 0) announce::ExperienceGainedInMenu(gain, from);
}

}  // namespace zolvane
