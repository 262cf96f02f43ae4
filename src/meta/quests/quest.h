#pragma once

#include "foundation/economy/quest_types.h"
#include "foundation/prelude.h"

namespace zolvane {

/// One daily or weekly quest, held as Shared<Quest> by both the quests manager and the save. It is saved under these
/// field names.
struct Quest {
    QuestType questType = QuestType::KillXEnemies;
    QuestDuration duration = QuestDuration::Daily;
    int currentValue = 0;
    QuestStatus status = QuestStatus::Unfinished;

    JSON_FIELDS(questType, duration, currentValue, status);
};

}  // namespace zolvane
