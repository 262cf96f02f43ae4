#pragma once

#include "foundation/prelude.h"

// What a stored number can mean. Every record keeps its numbers within these bounds as it is read, from its file, the
// cloud or the save file, so that no hand-edited or damaged value reaches the game: a count is never negative and
// never so large that adding to it overflows, and a level or an index stays where the game can reach it.

namespace zolvane {

class ProgressionSaveData;
class CharactersSaveData;
class SkillsSaveData;
class ItemsSaveData;
class CurrenciesSaveData;
class CurrentGameSaveData;
class GearSaveData;
class AirplaneFightSaveData;
class QuestsSaveData;
class ShopSaveData;
class BoostersSaveData;
class EnemiesSaveData;
class VersionSaveData;
class SocialModeSaveData;
class AchievementsSaveData;
class PlayerLevelSaveData;
class PvpSaveData;

namespace saved {

/// The furthest global level: thirty-three times through every chapter, where waves are a hundred times their size.
inline constexpr int kLastLevel = 999;
/// The waves of one run. A league run has no last wave and its waves only grow stronger, so this is far past what
/// any bag can clear, and a run resumed there ends in its first wave, having won nothing.
inline constexpr int kMostWaves = 10'000;
/// A hero's perks, or the upgrades bought on the skill wheel: past their lists they have no limit but their price.
inline constexpr int kMostUpgrades = 1000;
/// The items of a bag, or of the stash: a bag holds no more than its cells, seven by five.
inline constexpr int kMostBagItems = 100;
/// What one run counts: rerolls, and the levels of its upgrades.
inline constexpr int kMostInARun = 1000;
/// The daily offers' rotation, which goes round once in a year of days.
inline constexpr int kDailyOfferRotations = 365;
/// The last year the clock is set to. A date saved later than it lies so near the calendar's end that adding a day to
/// it, as the timers do, runs off the calendar.
inline constexpr int kLastYear = 9000;
/// Any other count or level: far beyond play, and far enough from the largest int to be added to.
inline constexpr int kMostCount = 1'000'000'000;

/// The value brought into [lowest, highest].
inline void Keep(int& value, int lowest, int highest) {
    value = Clamp(value, lowest, highest);
}
inline void KeepCount(int& value) {
    Keep(value, 0, kMostCount);
}

}  // namespace saved

void KeepInRange(ProgressionSaveData& record);
void KeepInRange(CharactersSaveData& record);
void KeepInRange(SkillsSaveData& record);
void KeepInRange(ItemsSaveData& record);
void KeepInRange(CurrenciesSaveData& record);
void KeepInRange(CurrentGameSaveData& record);
void KeepInRange(GearSaveData& record);
void KeepInRange(AirplaneFightSaveData& record);
void KeepInRange(QuestsSaveData& record);
void KeepInRange(ShopSaveData& record);
void KeepInRange(BoostersSaveData& record);
void KeepInRange(EnemiesSaveData& record);
void KeepInRange(SocialModeSaveData& record);
void KeepInRange(PlayerLevelSaveData& record);
void KeepInRange(PvpSaveData& record);
/// Nothing in them is a number.
inline void KeepInRange(VersionSaveData& /*record*/) {}
inline void KeepInRange(AchievementsSaveData& /*record*/) {}

}  // namespace zolvane
