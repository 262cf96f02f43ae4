/*
 * Picks a quest's daily or weekly figures by duration. The description takes its number from
 * GetGoal, so the text shows the same goal that other callers get.
 */
#include "foundation/economy/quests_settings.h"

#include "foundation/services/localization.h"

namespace zolvane {

int QuestData::GetGoal(QuestDuration duration) const {
    return duration == QuestDuration::Daily ? dailyGoalValue : weeklyGoalValue;
}

int QuestData::GetXPGained(QuestDuration duration) const {
    return duration == QuestDuration::Daily ? dailyXPGained : weeklyXPGained;
}

std::string QuestData::GetDescription(QuestDuration duration) const {
    return Replace(Localization::GetTranslation(description_key), "@1", ToText(GetGoal(duration)));
}

}  // namespace zolvane
