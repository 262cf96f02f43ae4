/*
 * Brings stored numbers and dates back within bounds, in place, just after a record is read: the
 * record's Fields function calls the KeepInRange overload for its class. A number is clamped to
 * the nearest bound, a bad index is dropped from its list, and a bad date becomes null. Nothing is
 * reported, so a damaged value costs that value and not the whole record. Null collections stay
 * null.
 */
#include "foundation/save/save_ranges.h"

#include <stdexcept>

#include "foundation/save/save_records.h"

namespace zolvane {
namespace {

using saved::Keep;
using saved::KeepCount;
using saved::kLastLevel;
using saved::kMostCount;
using saved::kMostWaves;

template <class Key>
void KeepCounts(std::optional<OrderedMap<Key, int>>& counts) {
    if (counts) {
        for (auto& [key, count] : *counts) KeepCount(count);
    }
}

/// Indexes, of bag cells or of rewards, are never negative.
void KeepIndexes(std::optional<std::vector<int>>& indexes) {
    // Bad entries are removed and not clamped, since a clamp would turn them into other, valid
    // indexes: {-3, 4} becomes {4}, where clamping would give {0, 4} and so name cell 0.
    if (indexes) std::erase_if(*indexes, [](int index) { return index < 0 || index > kMostCount; });
}

/// A date is forgotten when no clock could have saved it, as if it had never been saved.
void KeepDate(SavedText& date) {
    if (!date) return;
    try {
        const std::optional<DateTime> read = DateTime::TryFromBinaryText(*date);
        // The one way out that keeps a saved date: it could be read and its year is 9000 or
        // earlier. Unreadable text, the year 9001 and the exception below all go on to the reset.
        if (!read || read->Year() <= saved::kLastYear) return;
    } catch (const std::out_of_range&) {
        // A local time that its zone moves past the calendar's end.
    }
    date.reset();
}

}  // namespace

void KeepInRange(ProgressionSaveData& record) {
    Keep(record.currentWaveProgression, 0, kMostWaves);
    Keep(record.currentLevelGlobal, 0, kLastLevel);
    Keep(record.gameLoop, 0, kLastLevel);
    Keep(record.maxLevelGlobal, 0, kLastLevel);
    if (record.levelAttempts) {
        std::vector<int>& attempts = *record.levelAttempts;
        // The list is indexed by level, so levels 0 to 999 need 1000 entries. Any surplus is cut
        // first, then the rest is clamped.
        if (Count(attempts) > kLastLevel + 1) attempts.resize(kLastLevel + 1);
        for (int& count : attempts) KeepCount(count);
    }
}

void KeepInRange(CharactersSaveData& record) {
    if (!record.charactersSaveData) return;
    for (auto& [id, hero] : *record.charactersSaveData) {
        Keep(hero.level, 0, saved::kMostUpgrades);
        Keep(hero.AscendLevel, 0, saved::kMostUpgrades);
    }
}

void KeepInRange(SkillsSaveData& record) {
    KeepCounts(record.globalStatsLevels);
    KeepCounts(record.skillLevels);
    Keep(record.totalSkillsCount, 0, saved::kMostUpgrades);
    KeepCount(record.skillsItemUnlockedCount);
    KeepCount(record.pithyCounter);
}

void KeepInRange(ItemsSaveData& record) {
    KeepCount(record.collectedCurrentLevelUpCount);
}

void KeepInRange(CurrenciesSaveData& record) {
    if (!record.values) return;
    for (auto& [key, amount] : *record.values) KeepCount(amount);
}

void KeepInRange(CurrentGameSaveData& record) {
    // The clamp has to come first: a stored -5 becomes 0 here and is then caught by the test for
    // wave 0 below.
    Keep(record.currentWaveIndex, 0, kMostWaves);
    // A run is first saved before its second wave: one that would go on from its first was never saved.
    if (record.currentWaveIndex == 0) record.leftDuringAGame = false;
    KeepCount(record.heroLife);
    KeepCount(record.knightPassiveStacks);
    // The bag is optional and the stash is not, so a bag that was never saved comes in as a null
    // pointer and is skipped.
    for (std::vector<BagSaveItem>* items :
         {record.bagSaveItems ? &*record.bagSaveItems : nullptr, &record.stashSaveItems}) {
        if (!items) continue;
        // Laying out each item again looks at all those already placed, so a long list would take minutes.
        if (Count(*items) > saved::kMostBagItems) items->resize(saved::kMostBagItems);
        for (BagSaveItem& item : *items) KeepCount(item.quirkLevel);
    }
    // A booster is on for the run or it is not: a second copy would count twice.
    if (record.activeBoosters) {
        // Keeps the first of each booster, in order: {A, B, A} becomes {A, B}.
        std::vector<BoosterType> once;
        for (const BoosterType booster : *record.activeBoosters) {
            if (!Contains(once, booster)) once.push_back(booster);
        }
        record.activeBoosters = std::move(once);
    }
    if (auto& levels = record.upgradesSave.dicoUpgradesLevel) {
        for (auto& [id, level] : *levels) Keep(level, 0, saved::kMostInARun);
    }
    Keep(record.upgradesSave.rerollsCount, 0, saved::kMostInARun);
    Keep(record.upgradesSave.freeRerollsLeft, 0, saved::kMostInARun);
    KeepIndexes(record.upgradesSave.bagSlotsUnlocked);
    KeepIndexes(record.RVUnlockedSlots);
    KeepCount(record.pvpHealthLeft);
    KeepCount(record.pvpUpgradeLevel);
    Keep(record.pvpLastUpgradeWave, 0, kMostWaves);
}

void KeepInRange(GearSaveData& record) {
    // The lower bound is -1, so a stored -7 ends as a slot with no instance and not as instance 0.
    for (auto& [slot, id] : record.equippedIDs) Keep(id, GearSaveData::kNoInstance, kMostCount);
    // A slot's level starts at 1, so a stored 0 is raised to 1.
    for (auto& [slot, level] : record.slotLevels) Keep(level, 1, kMostCount);
    for (auto& [id, instance] : record.ownedGearInstances) KeepCount(instance.level);
}

void KeepInRange(AirplaneFightSaveData& record) {
    KeepCount(record.wavesUntilAirplaneCheck);
}

void KeepInRange(QuestsSaveData& record) {
    KeepDate(record.lastDayPlayedString);
    KeepCount(record.totalDaysPlayed);
    KeepCount(record.currentWeeklyXP);
    KeepIndexes(record.currentRewardsCollectedIndex);
    // Both the list and a quest in it can be null, hence the two checks before a value is touched.
    for (SavedList<Shared<Quest>>* quests : {&record.currentDailyQuests, &record.currentWeeklyQuests}) {
        if (!*quests) continue;
        for (const Shared<Quest>& quest : **quests) {
            if (quest) KeepCount(quest->currentValue);
        }
    }
}

void KeepInRange(ShopSaveData& record) {
    // The highest index is one less than the number of rotations: 364 for 365.
    Keep(record.dailyOfferAddIndex, 0, saved::kDailyOfferRotations - 1);
    KeepCount(record.adsForRewardsCurrentIndex);
    for (SavedText* date : {&record.lastAdsForRewardResetTimeBinary, &record.premiumSubUntilBinary,
                            &record.premiumSubPopupLastShownBinary}) {
        KeepDate(*date);
    }
}

void KeepInRange(BoostersSaveData& record) {
    KeepCounts(record.boostersTakenThisHalfDay);
    KeepDate(record.lastBoosterResetDate);
    if (!record.lastBoosterActivationDates) return;
    auto& expiries = *record.lastBoosterActivationDates;
    for (auto entry = expiries.begin(); entry != expiries.end();) {
        // Works on a copy, because the map holds plain strings and KeepDate marks a bad date by
        // emptying its optional. The whole entry then goes; erase hands back the next iterator, as
        // the erased one can no longer be advanced.
        SavedText date = entry->second;
        KeepDate(date);
        entry = date ? std::next(entry) : expiries.erase(entry);
    }
}

void KeepInRange(EnemiesSaveData& record) {
    KeepCounts(record.enemiesKilled);
}

void KeepInRange(SocialModeSaveData& record) {
    KeepDate(record.lastDayScoresRefreshedBinary);
    KeepDate(record.lastDayScoresTicketReceivedBinary);
    // The fields start at -1, so it has to survive here: a lower bound of 0 would make a fresh
    // record name event 0.
    Keep(record.currentEvent, -1, kMostCount);
    Keep(record.lastEventPlayed, -1, kMostCount);
    Keep(record.bestWaveScore, 0, kMostWaves);
    KeepCount(record.leagueIndex);
    if (!record.fakePlayerInfos) return;
    for (FakePlayerInfo& player : *record.fakePlayerInfos) {
        KeepCount(player.pointsCurveIndex);
        KeepCount(player.currentPoints);
    }
}

void KeepInRange(PlayerLevelSaveData& record) {
    KeepCount(record.playerLevel);
    KeepCount(record.validatedExperience);
    KeepCount(record.availableExperience);
    KeepCount(record.lastCompletedChapter);
    KeepCount(record.levelLastRewardCollected);
}

void KeepInRange(PvpSaveData& record) {
    KeepCount(record.attempts);
    KeepCount(record.VP);
    KeepCount(record.currentRankIndex);
}

}  // namespace zolvane
