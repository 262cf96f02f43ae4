#pragma once

#include "foundation/content/game_assets.h"
#include "foundation/economy/quests_settings.h"
#include "foundation/prelude.h"
#include "foundation/stats/gear_types.h"
#include "meta/quests/quest.h"

namespace zolvane {

class Enemy;
enum class PlacementTransaction : int;

/// The daily and the weekly quests. It draws a new set at the first scene start of a new day or week, counts what the
/// rest of the game reports to its hooks, and keeps the weekly bar.
class QuestsManager : public Component {
public:
    using Quests = std::vector<Shared<Quest>>;

    void Init();

    // Nothing counts in PvP, or before quests are introduced.
    void OnEnemyKilled(Ref<Enemy> enemy);
    void OnLevelComplete(int) { AddValueToQuestsIfTheyExists(QuestType::CompleteXLevels, 1); }
    void OnChestOpened(LootboxType lootboxType);
    void OnSkillWheelUpgrade() { AddValueToQuestsIfTheyExists(QuestType::UpgradeXSkillWheel, 1); }
    void OnHeroUpgrade() { AddValueToQuestsIfTheyExists(QuestType::UpgradeXHero, 1); }
    void OnWaveComplete() { AddValueToQuestsIfTheyExists(QuestType::CompleteXWaves, 1); }
    void OnBlastDamageDealt(int amount) { AddValueToQuestsIfTheyExists(QuestType::DoXBlastDamage, amount); }
    void OnPlayerHeal(int amount) { AddValueToQuestsIfTheyExists(QuestType::HealXLife, amount); }
    void OnPlayerShield(int amount) { AddValueToQuestsIfTheyExists(QuestType::GainXShield, amount); }
    void OnShopUpgradeBought() { AddValueToQuestsIfTheyExists(QuestType::BuyXShopUpgrades, 1); }
    void OnReroll() { AddValueToQuestsIfTheyExists(QuestType::RerollXTimes, 1); }
    void OnMergeItems() { AddValueToQuestsIfTheyExists(QuestType::MergeXTimes, 1); }
    void OnCurrencyGainedOrSpent(CurrencyType currency, int amount);
    void AddValueToQuestsIfTheyExists(QuestType type, int value);

    const Quests& GetCurrentQuests(QuestDuration duration) const;
    int GetSoftReward(QuestDuration duration) const;
    int GetQuestGoal(QuestType type, QuestDuration duration) const;
    std::string GetQuestDescription(QuestType type, QuestDuration duration) const;
    int GetQuestXPAmount(QuestType type, QuestDuration duration) const;
    /// How many of today's quests have been collected.
    int GetDailyQuestsProgress() const;
    bool gotAdditionalQuestsToday() const;
    DateTime GetNextWeeklyResetDateTime() const;

    void AddDailyQuestsFromButton();
    void GetNewDailyMissions() { ResetQuests(QuestDuration::Daily); }
    /// Ignores a quest that is not Done. The screen pays its coins.
    void OnQuestRewardCollected(Shared<Quest> quest);
    void OnBarRewardCollected(int index, bool isFinalReward);
    void OnLastBarRewardCollected();
    void SaveQuests(QuestDuration duration) const;

    Shared<QuestsSettings> settings = GameAssets::Quests();
    Quests currentDailyQuests;
    Quests currentWeeklyQuests;
    int currentWeeklyXP = 0;
    /// Into the settings' `questRewards`.
    std::vector<int> currentRewardsCollectedIndexes;
    /// In the menu only.
    Event<> onQuestComplete;

private:
    void OnWake() override;
    void OnDestroy() override { SaveProgress(); }
    void SaveProgress();

    void LoadDailyQuests();
    void LoadWeeklyQuests(int week);
    void LoadOrDraw(QuestDuration duration);
    void ResetQuests(QuestDuration duration);
    std::vector<QuestType> TypesFor(QuestDuration duration) const;
    void DrawUpTo(int setSize, std::vector<QuestType> candidates, QuestDuration duration);
    Quests& SetOf(QuestDuration duration);
    void OnQuestCompleted(Shared<Quest> quest);
    void PayBarReward(int index, bool fromUI, PlacementTransaction placement);

    std::map<QuestType, Shared<QuestData>> datasDictionary;
    bool hasUnsavedProgress = false;
};

}  // namespace zolvane
