/*
 * Plays the quests menu as a player would: quests are finished through the manager, rows are
 * tapped by name, and the wallet, the texts and what can be pressed are read back. The fixture
 * saves a fixed set of three daily quests and one weekly quest, then loads the menu again, so that
 * a row such as Daily/Quest1 stands for a known quest type. Tests that change settings, experience
 * or the clock do so before the menu is reloaded or the screen is shown again, since that is when
 * the new values are expected on screen.
 */
#include "ui_menu/quests/quests_screen.h"
#include "meta/quests/quests_manager.h"
#include "support/menu_fixture.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_menu/map/main_menu_map.h"
#include "ui_menu/quests/panel_mission_completed.h"
#include "ui_menu/quests/quest_bar_reward.h"
#include "ui_menu/quests/quest_tab.h"

namespace zolvane {
namespace {

using enum CurrencyType;
using enum QuestType;

class QuestsScreen : public MenuFixture {
protected:
    void SetUp() override {
        OpenMenu(5);
        std::vector<Shared<Quest>> daily;
        for (const QuestType type : {KillXEnemies, MergeXTimes, RerollXTimes}) daily.push_back(MakeShared<Quest>(type));
        SaveManager::get->SetCurrentQuests(daily, QuestDuration::Daily);
        SaveManager::get->SetCurrentQuests({MakeShared<Quest>(HealXLife, QuestDuration::Weekly)},
                                           QuestDuration::Weekly);
        ReloadMenu();
        playtest::DismissPopups(*game);
    }

    static Ref<QuestsManager> Quests() { return R::get->questsManager; }
    static Ref<MainMenuQuestsScreen> Screen() { return Menu()->map->questsScreen; }
    static bool HasDot() { return Menu()->map->questButtonNotif->visible; }
    void Open() { game->Tap(Menu()->map->questButtonNotif->object->Parent()); }
    /// And waits for its toast to leave.
    void Finish(QuestType type) {
        Quests()->AddValueToQuestsIfTheyExists(type, 100000);
        // The banner test at the end measures about 3.8 seconds for a whole showing, so 4 seconds
        // outlast it.
        game->Wait(4);
    }
};

TEST_F(QuestsScreen, OnlyADoneRowPaysAndOnlyOnce) {
    Finish(KillXEnemies);
    EXPECT_TRUE(HasDot());
    const int coins = Wallet(Soft);
    Open();
    Script("tap QuestsScreen/Back");
    Open();
    const int goal = Quests()->GetQuestGoal(KillXEnemies, QuestDuration::Daily);
    // Far more than the goal was added, yet the text stops at the goal: a goal of 50 reads
    // "50/50".
    EXPECT_EQ(TextOf("Daily/Quest1/Progress"), Format("{0}/{0}", goal));

    const auto tapTwice = [&](std::string_view row) {
        // The row is looked up again for the second tap, so it must still exist after it was
        // claimed; it leaves the list when the screen is next shown.
        for (int i = 0; i < 2; ++i) game->Tap(Vec2(game->Find(row)->Position()));
    };
    tapTwice("Daily/Quest2");
    EXPECT_EQ(Wallet(Soft), coins);
    tapTwice("Daily/Quest1");
    EXPECT_EQ(Wallet(Soft), coins + 20);
    EXPECT_FALSE(HasDot());

    Screen()->Show();
    EXPECT_FALSE(game->Find("Daily/Quest1"));
}

TEST_F(QuestsScreen, TheFirstClaimBringsTheOfferAndTheThirdTheBonus) {
    for (const QuestType type : {KillXEnemies, MergeXTimes, RerollXTimes}) Finish(type);
    Open();
    EXPECT_FALSE(game->Find("MoreQuests"));
    Script("tap Daily/Quest1\nwait 1\ntap Daily/Quest2\nwait 1");
    EXPECT_FALSE(game->Find("Daily/Bonus"));
    Script("tap Daily/Quest3\nwait 1\ntap MoreQuests\nwait 5");
    EXPECT_EQ(Count(Screen()->dailyTab->items), 5);
    EXPECT_FALSE(game->Find("MoreQuests"));

    const CurrencyWithAmount bonus = Quests()->settings->dailyBonus;
    const int before = Wallet(bonus.currency);
    Script("tap Daily/Bonus");
    // The handler is called directly, past the button, to show that a second claim pays nothing.
    // The wallet is compared after a restart, so the saved amount is what counts.
    Screen()->dailyTab->OnClickDailyBonusButton();
    Restart();
    playtest::DismissPopups(*game);
    Screen()->Show();
    EXPECT_EQ(Wallet(bonus.currency), before + bonus.amount);
    EXPECT_FALSE(game->Find("Daily/Bonus") || game->Find("MoreQuests"));
}

TEST_F(QuestsScreen, TheBarsRewardsUnlockAtEvenStepsAndPayOnce) {
    Quests()->settings->xpToFillBar = 1000;
    // Amounts of 1, 10 and 100 let the total tell which rewards were paid: 11 means the first two,
    // 111 all three. The thirds of 1000 are rounded down, so 333 and 666 already unlock, and
    // tapping all markers in each pass would expose a reward paid twice.
    Quests()->settings->questRewards = {{Hard, 1}, {Hard, 10}, {Hard, 100}};
    ReloadMenu();
    playtest::DismissPopups(*game);
    for (const auto& [xp, gems] : {std::pair{332, 0}, {333, 1}, {665, 1}, {666, 11}, {999, 11}, {1000, 111}}) {
        Quests()->currentWeeklyXP = xp;
        Screen()->Show();
        Script("tap Marker1\ntap Marker2\ntap Marker3");
        EXPECT_EQ(Wallet(Hard), gems) << xp;
    }
    EXPECT_FALSE(HasDot());
}

TEST_F(QuestsScreen, TheToastLeadsToTheTabOfItsQuestWhichCoversTheOther) {
    Finish(KillXEnemies);
    Script("tap TabShop\nwait 1");
    // Finish is not used here, as its wait would let the toast leave before it is tapped.
    Quests()->AddValueToQuestsIfTheyExists(HealXLife, 100000);
    Script("wait 1\ntap QuestToast\nwait 3");
    EXPECT_TRUE(game->CanPress("Weekly/Quest1"));
    EXPECT_FALSE(game->CanPress("Daily/Quest1"));
    Script("tap TabDaily\nwait 0.5");
    EXPECT_TRUE(game->CanPress("Daily/Quest1"));
}

TEST_F(QuestsScreen, TheWeeksEndIsCountedInDaysAndThenByTheClock) {
    // The week ends at midnight as 12 January begins. From noon on the 5th 6.5 days remain and
    // read "6 days", on the 10th 1.5 days read "1 day", and under a day the clock takes over.
    for (const auto& [day, left] : {std::pair{5, "6 days"}, {10, "1 day"}, {11, "12:00:00"}}) {
        Clock::Fix({2026, 1, day, 12});
        Screen()->Show();
        EXPECT_EQ(TextOf("Week/Countdown"), std::string("The week ends in ") + left);
    }
}

TEST_F(QuestsScreen, TheBannerShowsOneLabelAtATime) {
    const Ref<PanelMissionCompleted> banner = Menu()->panelMissionCompleted;
    const double start = Time::Now();
    banner->Show(Quests()->currentDailyQuests.at(0));
    game->WaitFor([&] {
        EXPECT_NE(banner->missionText->object->IsActiveSelf(), banner->missionCompletedText->IsActiveSelf());
        return !banner->object->IsActiveSelf();
    });
    EXPECT_NEAR(Time::Now() - start, 3.8, 0.1);
}

}  // namespace

}  // namespace zolvane
