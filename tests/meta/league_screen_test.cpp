/*
 * Plays through the league screen at fixed moments of the calendar: what a run costs, what the
 * screen says about time, which rewards it lists and how a run leads back to it. StartAt sets the
 * clock and opens the menu, Open taps through to the screen, and the tests then move Clock and let
 * the open screen catch up. The dates follow a five-day cycle, with an event from January 6 to the
 * end of January 8 and the next one from January 11.
 */
#include "meta/league/social_mode_manager.h"
#include "meta/meta_fixture.h"
#include "playtest/player.h"
#include "ui_ingame/widgets/currency_widgets.h"
#include "ui_ingame/widgets/leaderboard_item.h"
#include "ui_kit/buttons.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/league/main_menu_social_mode.h"
#include "ui_menu/league/main_menu_social_mode_rankings_screen.h"
#include "ui_menu/league/podium_element.h"
#include "ui_menu/map/main_menu_map.h"
#include "ui_menu/pvp/main_menu_leaderboard.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {
namespace {

using enum CurrencyType;

class LeagueScreen : public MetaTest {
protected:
    void StartAt(DateTime moment) {
        // Set before the menu starts, so that the game comes up at this moment.
        options.now = moment;
        StartInMenu(10);
        playtest::DismissPopups(*game);
    }
    void Open() {
        game->Tap(R::get->mainMenu->map->tournamentButton->object);
        game->Frames(1);
    }
    static Ref<MainMenuSocialMode> Screen() { return R::get->mainMenu->map->tournamentScreen; }
    static CurrencyWithAmount Price() { return {Screen()->fightButton->currencyType, Screen()->fightButton->price}; }
};

TEST_F(LeagueScreen, ARunCostsAnEventTicketThenAPermanentOneThenGems) {
    StartAt({2024, 1, 6, 12});
    Open();
    EXPECT_EQ(Price(), (CurrencyWithAmount{EventTicket, 1})) << "the first free ticket";
    EXPECT_EQ(Screen()->fightButton->priceText->GetText(),
              "Fight 1" + R::get->economyManager->GetCurrency(EventTicket).SpriteTag());
    // The event ends at midnight after January 8, 2 days and 12 hours from noon. Opening the
    // screen took a moment, so the hours shown are already down to 11.
    EXPECT_EQ(TextOf("LeagueScreen/TimeLeft"), "2d 11h remaining");

    SetOwned(EventTicketPermanent, 1);
    // Init reads the purse again. SetOwned alone does not count on the button to follow.
    Screen()->Init();
    EXPECT_EQ(Price(), (CurrencyWithAmount{EventTicket, 1}));
    SetOwned(EventTicket, 0);
    Screen()->Init();
    EXPECT_EQ(Price(), (CurrencyWithAmount{EventTicketPermanent, 1}));
    SetOwned(EventTicketPermanent, 0);
    Screen()->Init();
    EXPECT_EQ(Price(), (CurrencyWithAmount{Hard, 25}));

    // One gem short of the price of 25: the tap must neither start a run nor take the gems.
    SetOwned(Hard, 24);
    game->Tap("LeagueScreen/Enter");
    game->Wait(2);
    EXPECT_EQ(R::get->mode, Mode::Menu);
    EXPECT_EQ(Owned(Hard), 24);
}

TEST_F(LeagueScreen, TheLastHourIsCountedDown) {
    StartAt({2024, 1, 8, 23});
    // 40 minutes before midnight, when the event ends. Under an hour, the text shows a clock
    // instead of days and hours.
    Clock::Fix({2024, 1, 8, 23, 20});
    Screen()->Show();
    EXPECT_EQ(TextOf("LeagueScreen/TimeLeft"), " 00:40:00 remaining");
    EXPECT_FALSE(game->Find("FreeTicket"));
}

TEST_F(LeagueScreen, AnOpenScreenFollowsTheCalendarAndGivesEachDaysTicketOnce) {
    StartAt({2024, 1, 6, 23, 59, 30});
    Open();
    // Passes midnight into January 7 with the screen open, which brings the second day's ticket.
    game->Wait(40);
    EXPECT_EQ(Owned(EventTicket), 2);

    Clock::Fix({2024, 1, 8, 23, 59, 50});
    Screen()->Show();
    // Midnight again, now into January 9. The event is over and the next is two days away.
    game->Wait(15);
    EXPECT_FALSE(game->CanPress("LeagueScreen/Enter"));
    EXPECT_EQ(TextOf("NextEvent"), "Next event starts in 2 days");
    game->Tap("LeagueScreen/Rankings");
    game->Wait(3);
    game->Tap("LeagueRankings/Back");

    Clock::Fix({2024, 1, 10, 23, 59, 50});
    Screen()->Show();
    game->Wait(20);
    EXPECT_TRUE(game->CanPress("LeagueScreen/Enter"));
    // One ticket for the new event's first day: those from the last event are not carried over.
    EXPECT_EQ(Owned(EventTicket), 1);
}

TEST_F(LeagueScreen, AScreenLeftOpenForDaysSellsNoRunOfAnEventThatIsOver) {
    StartAt({2024, 1, 6, 12});
    Open();
    // Jumps five days, to the first day of the next event. A check of the day within the cycle
    // alone would see no change, so the event's index has to be compared.
    Clock::Fix({2024, 1, 11, 12});
    game->Wait(2);
    EXPECT_EQ(Save()->GetLastEventPlayedIndex(), 2) << "the same day of the next cycle";

    Clock::Fix({2024, 1, 14, 12});
    game->Wait(2);
    EXPECT_FALSE(game->CanPress("LeagueScreen/Enter"));
}

TEST_F(LeagueScreen, EachPlaceShowsItsOwnReward) {
    StartAt({2024, 1, 6, 12});
    Open();
    game->Tap("LeagueScreen/Rankings");
    const Ref<MainMenuSocialModeRankingsScreen> rankings = R::get->mainMenu->rankingScreen;
    // Reads the first reward of a place. It takes any type of place, so podium steps and list rows
    // share it.
    const auto shown = [](const auto& place) { return place->currencyRewards.at(0)->quantityText->GetText(); };
    EXPECT_EQ(shown(rankings->podium.at(0)), "30");
    EXPECT_EQ(shown(rankings->podium.at(2)), "10");
    const auto& rows = rankings->leaderboard->listItems;
    // The podium takes the first three places, so row 0 is the fourth. The count is asserted
    // first, as row 27 is read below.
    ASSERT_EQ(Count(rows), 28);
    for (const auto& [row, coins] : {std::pair{0, "100"}, {1, "75"}, {2, "60"}, {27, "10"}}) {
        EXPECT_EQ(shown(rows.at(row)), coins);
    }
    // The player has not played yet and stands in the last row.
    EXPECT_EQ(rows.at(27)->textName->GetText(), Save()->GetPlayerName());
}

TEST_F(LeagueScreen, GivingUpInABattleEndsTheRunWithItsReward) {
    StartAt({2024, 1, 6, 12});
    Open();
    game->Tap("LeagueScreen/Enter");
    playtest::PlayUntil(*game, [] { return R::get && Game() && Game()->currentWave == 1 && Battle()->isOn; });
    // Taken once the battle is on, so that the comparison covers what giving up pays.
    const int soft = Owned(Soft);

    Script("wait 1\ntap Pause\nuntil Leave\ntap Leave\nwait 6\ntap NoThanks\nuntil LeagueScreen/Score");
    EXPECT_GT(Owned(Soft), soft);
    // The run was left from the pause menu, and the game's time must run at normal speed again.
    EXPECT_EQ(Time::scale, 1);
    EXPECT_FALSE(Save()->GetLeftDuringAGame());
}

TEST_F(LeagueScreen, AWholeRunScoresEachWaveAndLeadsBackToTheScreen) {
    StartAt({2024, 1, 6, 12});
    Save()->SetTotalSkillsCount(60);
    Open();
    game->Tap("LeagueScreen/Enter");
    playtest::PlayUntil(*game, [] { return R::get && Game() && Game()->currentWave == 3 && Battle()->isOn; });
    // The score grows during the run, before the player dies, and the screen shows the same number
    // afterwards.
    EXPECT_EQ(Owned(EventScore), 33);

    Player()->Die();
    playtest::PlayUntil(*game, [] { return R::get && R::get->mode == Mode::Menu; });
    game->Until("LeagueScreen/Score");
    EXPECT_EQ(TextOf("Score/Number"), "33");
    EXPECT_EQ(Owned(EventTicket), 0);
    // The same level as in StartAt: a league run does not move the player on along the map.
    EXPECT_EQ(R::get->maxLevelGlobal, 10);
}

}  // namespace
}  // namespace zolvane
