/*
 * Implements how the records are read and written, and the few operations that need more than a
 * field access. STORED_MEMBERS turns one member list into both the names and the variables handed
 * to JsonFields, so the two cannot drift apart, and clamps the record after reading. Lookups in an
 * optional collection go through Created, so even a question can turn a null collection into an
 * empty one. Values set by the functions below are not clamped until they are next read.
 */
#include "foundation/save/save_records.h"

#include "foundation/save/save_ranges.h"

// Lists a record's members, in the order of the file, under their own names. What is read is kept within range.
#define STORED_MEMBERS(RecordClass, ...)       \
    void RecordClass::Fields(JsonFields& f) {  \
        f.ByNames(#__VA_ARGS__, __VA_ARGS__);  \
        if (f.IsReading()) KeepInRange(*this); \
    }                                          \
    static_assert(true)

namespace zolvane {

// A member added to a class must be added to its list here too, or it is neither read nor written.
STORED_MEMBERS(ProgressionSaveData, currentWaveProgression, currentLevelGlobal, gameLoop, maxLevelGlobal, levelAttempts,
               firstTutoShown, gatchaTutoShown, bestiaryTutoShown, tutoTooltipsSeen, gatchaUnlocked);
STORED_MEMBERS(CharactersSaveData, heroesUnlocked, currentlyPlayingCharacterID, charactersSaveData,
               CheckGatchaOldUsers);
STORED_MEMBERS(SkillsSaveData, globalStatsLevels, skillLevels, totalSkillsCount, skillsItemUnlockedCount, pithyCounter);
STORED_MEMBERS(ItemsSaveData, hasSkillWheelBeenOpened, collectedCurrentLevelUpCount, collectedCurrentItemUnlockReward,
               itemsPlayedWith, itemsRewardCollected, itemsSkinsEquipped, itemsSkinsUnlocked, bagSkinsUnlocked,
               bagSkinEquipped, tutoWardrobeShown, lastPackShownID);
STORED_MEMBERS(CurrenciesSaveData, values, hasReceivedFirstHeroToken);
STORED_MEMBERS(CurrentGameSaveData, currentWaveIndex, leftDuringAGame, heroLife, knightPassiveStacks, bagSaveItems,
               stashSaveItems, activeBoosters, upgradesSave, inAcceleratedMode, RVUnlockedSlots, isSocialMode,
               isPvpMode, pvpHealthLeft, pvpUpgradeLevel, pvpLastUpgradeWave);
STORED_MEMBERS(GearSaveData, equippedIDs, slotLevels, ownedGearInstances, gearUnlocked, popupGearSeen,
               openedASilverChestAlready);
STORED_MEMBERS(AirplaneFightSaveData, wavesUntilAirplaneCheck, lastAirplaneTimePurchaseTimeString);
STORED_MEMBERS(QuestsSaveData, lastDayPlayedString, dailyBonusCollectedToday, additionalDailyQuestsAddedToday,
               lastWeekPlayedIndex, totalDaysPlayed, currentWeeklyXP, currentRewardsCollectedIndex, currentDailyQuests,
               currentWeeklyQuests, dailyMissionProgress, weeklyMissionProgress);
STORED_MEMBERS(ShopSaveData, dailyOfferAddIndex, adsForRewardsCurrentIndex, lastAdsForRewardResetTimeBinary,
               purchasedShopConfigs, purchasedNoAds, purchasesTransferedFromPlayerPrefs, premiumSubUntilBinary,
               premiumSubPopupLastShownBinary);
STORED_MEMBERS(BoostersSaveData, lastBoosterActivationDates, lastBoosterResetDate, boostersTakenThisHalfDay);
STORED_MEMBERS(EnemiesSaveData, enemiesKilled, EnemiesDiscovered, enemiesRewardCollected);
// The macro calls KeepInRange for every record, so one without numbers still needs an overload:
// this one uses the empty function in save_ranges.h.
STORED_MEMBERS(VersionSaveData, transitionToSaveNotDone, hasInit, versionID);
STORED_MEMBERS(SocialModeSaveData, lastDayScoresRefreshedBinary, lastDayScoresTicketReceivedBinary, currentEvent,
               lastEventPlayed, bestWaveScore, leagueIndex, fakePlayerInfos, tutorialPopupShown, playerName,
               gotCurrentEventReward, hasRewardsPending);
STORED_MEMBERS(AchievementsSaveData, AchievementsSaved, AchivementRewardCollected);
STORED_MEMBERS(PlayerLevelSaveData, playerLevel, validatedExperience, availableExperience, lastCompletedChapter,
               levelLastRewardCollected, tutoShown, oldPlayersPopup2Shown);
STORED_MEMBERS(PvpSaveData, attempts, VP, currentRankIndex, tutoShown);

bool ProgressionSaveData::ShouldReplaceWith(const ServerBaseData& other) const {
    // Strictly less, so equal progress changes nothing: 12 against 15 gives true, 15 against 15
    // false. The cast is to a reference and throws std::bad_cast if the other record is of another
    // class.
    return maxLevelGlobal < dynamic_cast<const ProgressionSaveData&>(other).maxLevelGlobal;
}

int ProgressionSaveData::GetLevelAttempts(int level) {
    const std::vector<int>& attempts = Created(levelAttempts);
    // A level past the end of the list has no attempts recorded and counts as 0.
    return level < Count(attempts) ? attempts.at(level) : 0;
}

void ProgressionSaveData::SetLevelAttempts(int level, int count) {
    std::vector<int>& attempts = Created(levelAttempts);
    // Grows just far enough to hold the level and fills the gap with zeros: with 2 entries,
    // setting level 5 makes 6, and levels 2 to 4 then read as 0 attempts.
    if (level >= Count(attempts)) attempts.resize(level + 1);
    attempts.at(level) = count;
}

OneCharacterSaveData& CharactersSaveData::SafeGetCharacterSaveData(const std::string& heroID) {
    // try_emplace leaves an existing entry alone, so the ID is written only into a new one, where
    // it repeats the map's key.
    const auto [entry, added] = Created(charactersSaveData).try_emplace(heroID);
    if (added) entry->second.ID = heroID;
    return entry->second;
}

void SkillsSaveData::SetGlobalStatLevel(StatType type, int level) {
    // The key is the stat's name as text and not its number.
    Created(globalStatsLevels)[EnumName(type)] = level;
}

void SkillsSaveData::SetSkillLevel(const std::string& skillID, int level) {
    Created(skillLevels)[skillID] = level;
}

OneGearInstanceSaveData GearSaveData::SafeGetGearInstance(int id) const {
    // Returned by value: changing the result changes nothing in the record. SetInstanceLevel and
    // SetInstanceRarity do that.
    return ownedGearInstances.value_or(id, {});
}

void GearSaveData::SetInstanceLevel(int id, int level) {
    // An id that is not owned is passed over without a log entry, unlike in AddNewInstanceData and
    // DestroyGearInstance.
    if (ownedGearInstances.contains(id)) ownedGearInstances.at(id).level = level;
}

void GearSaveData::SetInstanceRarity(int id, GearRarity rarity) {
    if (ownedGearInstances.contains(id)) ownedGearInstances.at(id).rarity = rarity;
}

void GearSaveData::AddNewInstanceData(int id, const std::string& dataID, int level, GearRarity rarity) {
    // The id goes in twice, as the map's key and as the instance's own ID, and the two must agree.
    // The second part of the result is false when the id was already taken.
    if (!ownedGearInstances.emplace(id, {level, rarity, dataID, id}).second) {
        Log::Error("Gear instance with ID {} already exists but you're trying to create a new one", id);
    }
}

void GearSaveData::DestroyGearInstance(int id) {
    // Only ownedGearInstances changes here; equippedIDs is a separate map and keeps the ids it
    // holds.
    if (ownedGearInstances.erase(id) == 0) {
        Log::Error("Gear instance with ID {} does not exist, so it can't be destroyed", id);
    }
}

SavedList<Shared<Quest>>& QuestsSaveData::QuestsOf(QuestDuration duration) {
    // The optional itself is returned, so the caller must check for null or create the list.
    return duration == QuestDuration::Daily ? currentDailyQuests : currentWeeklyQuests;
}

std::vector<std::string>& ShopSaveData::SafeGetPurchasedConfigStrings() {
    return Created(purchasedShopConfigs);
}

void ShopSaveData::SafeAddToPurchasedConfigs(const std::string& key) {
    std::vector<std::string>& keys = SafeGetPurchasedConfigStrings();
    // Keeps each key once, however often it is added.
    if (!Contains(keys, key)) keys.push_back(key);
}

void ShopSaveData::SafeRemoveFromPurchasedConfigs(const std::string& key) {
    Remove(SafeGetPurchasedConfigStrings(), key);
}

bool EnemiesSaveData::HasCollectedEnemyReward(const std::string& enemyID, int threshold) {
    auto& rewards = Created(enemiesRewardCollected);
    const auto entry = std::ranges::find(rewards, enemyID, &EnemyCollectionReward::enemyTypeID);
    // An enemy without an entry and a threshold without a state both read as not collected. The
    // test against end must come first, as otherwise there is no entry to look into.
    return entry != rewards.end() && entry->thresholdCollectionState.value_or(threshold, false);
}

void EnemiesSaveData::SetHasCollectedEnemyReward(const std::string& enemyID, int threshold, bool collected) {
    auto& rewards = Created(enemiesRewardCollected);
    auto entry = std::ranges::find(rewards, enemyID, &EnemyCollectionReward::enemyTypeID);
    // insert can move the list's storage and so invalidate the old iterator, which is why its
    // result is taken over. The new entry starts with thresholds 0, 1 and 2 not collected.
    if (entry == rewards.end()) entry = rewards.insert(entry, {.enemyTypeID = enemyID});
    entry->thresholdCollectionState[threshold] = collected;
}

}  // namespace zolvane
