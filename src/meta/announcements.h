#pragma once

#include "foundation/economy/currency_type.h"
#include "foundation/prelude.h"
#include "foundation/stats/gear_types.h"

namespace zolvane {

class GearInstance;
class Item;
class ProgressTrackLine;
struct Achievement;
struct Quest;
enum class PlacementTransaction : int;

/// Everything that the meta game's rules ask of the screens, in one place so that the rules include none of them.
namespace announce {

void LootboxOpened(Shared<GearInstance> gear, LootboxType type, bool fromOneMore);
void QuestCompleted(Shared<Quest> quest);
void AchievementCompleted(const Achievement& achievement);
/// Grants it with icons that fly from its button on the weekly bar.
void PayQuestBarReward(int index, CurrencyWithAmount reward, bool fromUI, PlacementTransaction placement);

/// The progress track's widget fills from one share of a level to another, and the icons then fly into it.
struct ExperienceGain {
    int amount = 0;
    int nextLevel = 0;
    float from = 0;
    float to = 0;
    Sprite icon;
    int iconCount = 0;
};
void ExperienceGainedInRun(const ExperienceGain& gain);
void ExperienceGainedInMenu(const ExperienceGain& gain, Ref<Object> origin);
void TrackCurrencyTaken(CurrencyWithAmount reward, Ref<ProgressTrackLine> line);
void TrackRewardsTaken(const std::vector<Ref<Item>>& items, const OrderedMap<CurrencyType, int>& currencies);

/// `rank` counts from 0.
void LeagueEventEnded(int rank);

}  // namespace announce

}  // namespace zolvane
