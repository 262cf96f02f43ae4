/*
 * Checks how quests gain progress, are rewarded, and are replaced as the date moves on. A test
 * usually puts one known quest into the save, lets the manager take it up through Init, then feeds
 * the manager's event handlers or kills dummies. The quest object is shared with the manager, so
 * its value and status can be read directly until a restart builds new ones.
 */
#include "foundation/boot/reload_scene_settings.h"
#include "meta/meta_fixture.h"
#include "meta/quests/quests_manager.h"

namespace zolvane {
namespace {

using enum QuestDuration;
using enum QuestType;

class Quests : public MetaTest {
protected:
    static Ref<QuestsManager> Manager() { return R::get->questsManager; }
    /// Makes it the only quest of its set.
    static Shared<Quest> Give(QuestType type, QuestDuration duration = Daily) {
        const auto quest = MakeShared<Quest>(type, duration);
        // The save has to hold the set before Init runs. Only the set of this duration is
        // replaced, so a daily and a weekly quest can be given side by side.
        Save()->SetCurrentQuests({quest}, duration);
        Manager()->Init();
        return quest;
    }
    static std::set<QuestType> DailyTypes() {
        // A set drops repeated types, so its size is the number of distinct ones.
        std::set<QuestType> types;
        for (const auto& quest : Manager()->currentDailyQuests) types.insert(quest->questType);
        return types;
    }
};

TEST_F(Quests, KillsCountFromTheIntroductionOnAndNeverInPvp) {
    StartRun(2);
    const Shared<Quest> kills = Give(KillXEnemies);
    const Shared<Quest> elites = Give(KillXElite, Weekly);
    Dummy(0)->AutoKill();
    EXPECT_EQ(kills->currentValue, 0);

    // At level 3 kills begin to count. The elite adds to both quests, which makes two kills and
    // one elite.
    R::get->maxLevelGlobal = 3;
    Dummy(0)->AutoKill();
    Dummy(0, 10, "SlimeElite")->AutoKill();
    EXPECT_EQ(kills->currentValue, 2);
    EXPECT_EQ(elites->currentValue, 1);

    // The flag is static and would carry over into later tests if it were not put back.
    ReloadSceneSettings::pvpMode = true;
    Manager()->OnEnemyKilled(Dummy(0));
    ReloadSceneSettings::pvpMode = false;
    EXPECT_EQ(kills->currentValue, 2);
}

TEST_F(Quests, ProgressSurvivesClosingTheGameInMidRun) {
    StartRun(4);
    Give(MergeXTimes);
    game->Wait(1);
    Manager()->OnMergeItems();
    Restart();
    EXPECT_EQ(Manager()->currentDailyQuests.at(0)->currentValue, 1);
}

TEST_F(Quests, MidnightBringsANewDailySetAndMondayANewWeeklyOne) {
    // This is a Saturday. Two minutes later it is Sunday, which replaces the daily set alone; a
    // further day gives Monday 12 January, when the weekly set and its XP go too.
    options.now = {2026, 1, 10, 23, 59};
    Start();
    const Shared<Quest> daily = Give(MergeXTimes);
    const Shared<Quest> weekly = Give(MergeXTimes, Weekly);
    Save()->SetCurrentWeeklyXP(70);
    // Uses up today's extra quests, so that the check after midnight shows the flag being cleared.
    Manager()->AddDailyQuestsFromButton();
    EXPECT_EQ(Save()->GetAmountOfDaysPlayed(), 0);
    EXPECT_EQ(Manager()->GetNextWeeklyResetDateTime(), DateTime(2026, 1, 12));

    Clock::Advance(TimeSpan::FromMinutes(2));
    Manager()->Init();
    EXPECT_EQ(Save()->GetAmountOfDaysPlayed(), 1);
    EXPECT_FALSE(Manager()->gotAdditionalQuestsToday());
    EXPECT_EQ(DailyTypes().size(), 3);
    EXPECT_FALSE(Contains(Manager()->currentDailyQuests, daily));
    EXPECT_TRUE(Contains(Manager()->currentWeeklyQuests, weekly));
    EXPECT_EQ(Manager()->currentWeeklyXP, 70);

    Clock::Advance(TimeSpan::FromDays(1));
    Manager()->Init();
    EXPECT_FALSE(Contains(Manager()->currentWeeklyQuests, weekly));
    EXPECT_EQ(Manager()->currentWeeklyXP, 0);
}

TEST_F(Quests, TheOfferMakesFiveDistinctOrAsManyAsThereAre) {
    Start();
    Manager()->AddDailyQuestsFromButton();
    EXPECT_EQ(DailyTypes().size(), 5);

    // Types after CompleteXLevels in the enum are barred from daily use. Two remain, and both
    // calls must settle for those instead of repeating one.
    for (const auto& data : Manager()->settings->questDatas) data->noDaily = data->questType > CompleteXLevels;
    Manager()->GetNewDailyMissions();
    Manager()->AddDailyQuestsFromButton();
    EXPECT_EQ(Count(Manager()->currentDailyQuests), 2);
}

TEST_F(Quests, OnlyADoneQuestIsCollectedAndOnlyOnce) {
    StartInMenu(4);
    const Shared<Quest> quest = Give(SpendXCoins);
    const int goal = Manager()->GetQuestGoal(SpendXCoins, Daily);
    // Gaining Soft and spending Hard must not count. With a goal of 500, the third call spends 499
    // Soft, one short, so collecting has no effect yet.
    Manager()->OnCurrencyGainedOrSpent(CurrencyType::Soft, goal);
    Manager()->OnCurrencyGainedOrSpent(CurrencyType::Hard, -goal);
    Manager()->OnCurrencyGainedOrSpent(CurrencyType::Soft, 1 - goal);
    Manager()->OnQuestRewardCollected(quest);
    EXPECT_EQ(quest->status, QuestStatus::Unfinished);

    Manager()->OnCurrencyGainedOrSpent(CurrencyType::Soft, -1);
    EXPECT_EQ(quest->status, QuestStatus::Done);
    Manager()->OnQuestRewardCollected(quest);
    // Spending after the reward was collected must not make the quest collectable again.
    Manager()->OnCurrencyGainedOrSpent(CurrencyType::Soft, -1);
    Manager()->OnQuestRewardCollected(quest);
    EXPECT_EQ(Manager()->GetDailyQuestsProgress(), 1);
    EXPECT_EQ(Save()->GetCurrentWeeklyXP(), Manager()->GetQuestXPAmount(SpendXCoins, Daily));
}

}  // namespace
}  // namespace zolvane
