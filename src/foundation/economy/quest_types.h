/*
 * Lists the kinds of quest, the two durations a quest can have and the stages of its progress up
 * to the collected reward.
 */
#pragma once

#include "foundation/prelude.h"

namespace zolvane {

NAMED_ENUM(QuestType, KillXEnemies, CompleteXLevels, OpenXSilverChests, UpgradeXSkillWheel, UpgradeXHero,
           CompleteXWaves, DoXBlastDamage, HealXLife, KillXElite, BuyXShopUpgrades, RerollXTimes, MergeXTimes,
           GainXCoins, SpendXCoins, GainXShield);
NAMED_ENUM(QuestDuration, Daily, Weekly);
NAMED_ENUM(QuestStatus, Unfinished, Done, RewardCollected);

}  // namespace zolvane
