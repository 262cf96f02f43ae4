/*
 * Holds the figures behind daily and weekly quests. One QuestData serves both durations, and its
 * methods choose between the two sets of figures. QuestsSettings gathers these kinds with the
 * settings shared by the quests.
 */
#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/economy/quest_types.h"
#include "foundation/prelude.h"

namespace zolvane {

/// A kind of quest, with its daily and its weekly goal.
struct QuestData {
    QuestType questType = QuestType::KillXEnemies;
    std::string description_key;  // "@1" in the text stands for the goal
    int dailyGoalValue = 0;
    int weeklyGoalValue = 0;
    int dailyXPGained = 0;
    int weeklyXPGained = 0;
    // GetGoal and GetXPGained do not look at this flag or the next one; they return the figure for
    // the duration asked for even where it is excluded.
    bool noDaily = false;
    bool noWeekly = false;

    int GetGoal(QuestDuration duration) const;
    int GetXPGained(QuestDuration duration) const;
    std::string GetDescription(QuestDuration duration) const;

    JSON_FIELDS(questType, description_key, dailyGoalValue, weeklyGoalValue, dailyXPGained, weeklyXPGained, noDaily,
                noWeekly);
};

// The quest kinds together with the amounts and rewards that do not belong to a single kind.
struct QuestsSettings {
    int dailyQuestsAmount = 3;
    int weeklyQuestsAmount = 3;
    int dailyQuestsAddableWithButton = 2;
    int softByDailyQuest = 20;
    int softByWeeklyQuest = 20;
    std::vector<Shared<QuestData>> questDatas;
    int xpToFillBar = 0;
    CurrencyWithAmount dailyBonus;
    std::vector<CurrencyWithAmount> questRewards;  // along the weekly bar

    JSON_FIELDS(dailyQuestsAmount, weeklyQuestsAmount, dailyQuestsAddableWithButton, softByDailyQuest,
                softByWeeklyQuest, questDatas, xpToFillBar, dailyBonus, questRewards);
};

}  // namespace zolvane
