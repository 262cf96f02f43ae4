/*
 * Drives the league event through the real game by fixing the clock and setting the player's
 * level, then letting two frames pass so that the manager can react. Results are read back from
 * the manager, the save and the currency balances, which all tests here share through the running
 * game. Join has to come first, since it starts the game on a known date; ComeBackOn then moves
 * that same session to a later moment.
 */
#include "foundation/stats/stats_settings.h"
#include "meta/league/social_mode_manager.h"
#include "meta/meta_fixture.h"
#include "ui_ingame/hud/menu_start.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {
namespace {

using enum CurrencyType;

class League : public MetaTest {
protected:
    static Ref<SocialModeManager> Manager() { return R::get->socialModeManager; }
    /// On the first day of event 1.
    void Join(int level = 10) {
        // The date is set before the game starts, so that the start itself already happens inside
        // the event.
        options.now = {2024, 1, 6, 12};
        StartInMenu(level);
        game->Frames(2);
    }
    // Nothing is restarted here: the clock jumps, the level is set to the value it already has,
    // and two frames let the manager take in the new date.
    void ComeBackOn(DateTime moment) {
        Clock::Fix(moment);
        game->SetLevel(R::get->maxLevelGlobal);
        game->Frames(2);
    }
    static std::vector<int> Scores() {
        std::vector<int> scores;
        for (const FakePlayerInfo& player : Save()->GetFakePlayersInfos()) scores.push_back(player.currentPoints);
        return scores;
    }
};

TEST_F(League, AnEventStartsWithAFieldOfThirtyAndOneTicket) {
    Join(8);
    EXPECT_FALSE(Manager()->inEvent) << "still locked";
    EXPECT_EQ(Owned(EventTicket), 0);

    game->SetLevel(9);
    game->Frames(2);
    EXPECT_EQ(Manager()->eventIndex, 1);
    EXPECT_EQ(Owned(EventTicket), 1);
    // The player has no points yet and stands behind all 30 others. Ranks count from 1, which is
    // why the list below is read at rank - 1.
    EXPECT_EQ(Manager()->GetCurrentPlayerRank(), 31);
    const std::vector<FakePlayerInfo> field = Save()->GetFakePlayersInfos();
    EXPECT_EQ(Count(field), 30);
    EXPECT_NEAR(CountIf(field, [](const auto& player) { return player.type == FakePlayerType::Nullos; }), 11, 1);

    SetOwned(EventScore, field.at(0).currentPoints);
    const int rank = Manager()->GetCurrentPlayerRank();
    EXPECT_GE(rank, 2) << "a tie goes to the other";
    EXPECT_TRUE(Manager()->GetFullOrderedPlayersList().at(rank - 1).isRealPlayer);
}

TEST_F(League, ScoresMoveOnceACalendarDayAndStopInTheBreak) {
    Join();
    const std::vector<int> firstDay = Scores();
    ComeBackOn({2024, 1, 6, 23, 59});
    EXPECT_EQ(Scores(), firstDay);
    ComeBackOn({2024, 1, 7, 0, 1});
    // Vectors compare by their first differing entry, so this proves that the first score to
    // change went up and says nothing of the ones after it.
    EXPECT_GT(Scores(), firstDay);

    // Event 1 covers 6 to 8 January to the last minute. The break begins at midnight of the 9th
    // and freezes the scores as they were.
    ComeBackOn({2024, 1, 8, 23, 59});
    EXPECT_TRUE(Manager()->inEvent);
    const std::vector<int> lastDay = Scores();
    ComeBackOn({2024, 1, 9, 0, 0});
    EXPECT_FALSE(Manager()->inEvent);
    EXPECT_EQ(Scores(), lastDay);
}

TEST_F(League, AnEventWithoutAScoreIsClosedSilentlyButAnUncollectedOneHoldsUpTheNext) {
    Join();
    SetOwned(EventTicket, 4);
    SetOwned(EventTicketPermanent, 2);
    // Events start five days apart: the 6th, the 11th, the 16th. Event 1 ended with no score, so
    // event 2 opens at once and resets the plain tickets from 4 to 1, while the permanent ones
    // stay.
    ComeBackOn({2024, 1, 11, 12});
    EXPECT_EQ(Save()->GetLastEventPlayedIndex(), 2);
    EXPECT_EQ(Owned(EventTicket), 1);
    EXPECT_EQ(Owned(EventTicketPermanent), 2);

    // A score makes event 2 worth a reward. On the 16th the index therefore stays at 2 and the
    // score is kept until the reward is collected.
    SetOwned(EventScore, 40);
    ComeBackOn({2024, 1, 16, 12});
    EXPECT_EQ(Save()->GetLastEventPlayedIndex(), 2);
    EXPECT_EQ(Owned(EventScore), 40);
    EXPECT_TRUE(Save()->GetHasRewardsPending());
}

TEST_F(League, PlacesArePaidByTheLeaguesMultiplierAndTheFirstTenMoveUp) {
    using Rewards = std::vector<CurrencyWithAmount>;
    constexpr int kFivefold = 3;
    Join();
    EXPECT_EQ(Manager()->GetRewardsForRank(0, 0), (Rewards{{GoldKey, 0}, {Hard, 30}}));
    // Places count from 0. The fivefold league turns 30 Hard into 150, but the keys don't follow
    // that factor: they go from 0 to 2.
    EXPECT_EQ(Manager()->GetRewardsForRank(0, kFivefold), (Rewards{{GoldKey, 2}, {Hard, 150}}));
    EXPECT_EQ(Manager()->GetRewardsForRank(1, kFivefold), (Rewards{{GoldKey, 2}, {Hard, 100}}));
    EXPECT_EQ(Manager()->GetRewardsForRank(9, kFivefold), (Rewards{{Soft, 165}}));

    bool isMaxLeague = false;
    // Ties go to the other player, so equalling the score at index 9 is not enough to move up, and
    // one point more is.
    SetOwned(EventScore, Scores().at(9));
    EXPECT_FALSE(Manager()->CanPromote(isMaxLeague));
    SetOwned(EventScore, Scores().at(9) + 1);
    EXPECT_TRUE(Manager()->CanPromote(isMaxLeague));
    // An index past the last league counts as the highest one. Init makes the manager read it from
    // the save, and isMaxLeague then tells this refusal from a poor rank.
    Save()->SetPlayerLeague(99);
    Manager()->Init();
    EXPECT_FALSE(Manager()->CanPromote(isMaxLeague));
    EXPECT_TRUE(isMaxLeague);
}

TEST_F(League, TheModifierActsInLeagueRunsAlone) {
    using enum SocialModeGameplayModifierType;
    Join();
    EXPECT_EQ(Manager()->GetHealingMultiplier(), 1);
    Manager()->PlaySocialMode();
    // R::get can be null while scenes change, so it is tested before Game() reads through it.
    ASSERT_TRUE(game->WaitFor([] { return R::get && Game(); }));
    // The run is no chapter of the story, whatever chapter the map had selected.
    EXPECT_EQ(R::get->ui->menuStart->levelText->GetText(), "League");
    EXPECT_EQ(Player()->maxLife, 70);
    EXPECT_EQ(Manager()->GetHealingMultiplier(), 1.5f);

    Manager()->modifier = DodgeIncreaseDamage;
    // Each dodge adds 5, so 3 give 15; 50 would give 250 but stop at the cap of 100.
    for (const auto [dodges, bonus] : {std::pair{3, 15}, {50, 100}}) {
        Manager()->dodgesCount = dodges;
        EXPECT_EQ(R::get->stats->GetStatBonus(StatType::Damage), bonus);
    }
    Manager()->modifier = EnemiesMoveFaster;
    // A faster enemy has a multiplier below 1, here about 0.67.
    EXPECT_FLOAT_EQ(Manager()->GetEnemyMovementSpeedMultiplier(), 1 / 1.5f);
}

}  // namespace
}  // namespace zolvane
