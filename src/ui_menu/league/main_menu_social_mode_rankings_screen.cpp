/*
 * Draws the league from one ordered list: its head goes to the podium, the list widget gets all of
 * it, and both use one function for a place's rewards. Show redraws this, then leaves either a
 * still text or a countdown that hides the screen when it ends.
 */
#include "ui_menu/league/main_menu_social_mode_rankings_screen.h"

#include "foundation/boot/r.h"
#include "foundation/services/localization.h"
#include "meta/league/social_mode_manager.h"
#include "ui_ingame/widgets/league_cartel.h"
#include "ui_menu/league/league_display.h"
#include "ui_menu/league/podium_element.h"
#include "ui_menu/pvp/main_menu_leaderboard.h"

namespace zolvane {

void MainMenuSocialModeRankingsScreen::Init() {
    Hide();
}

void MainMenuSocialModeRankingsScreen::Show() {
    object->SetActive(true);
    Fill();
    // A countdown left from an earlier Show could otherwise write to the same text as the new one.
    eventTimeLeftTimer.Stop();

    const TimeSpan left = R::get->socialModeManager->GetEventTimeRemaining();
    timeRemainingText->object->Parent()->SetActive(left > TimeSpan());
    // From one hour up the text is set once and not refreshed; 59 minutes left takes the counting
    // branch.
    if (left.TotalHours() >= 1) {
        timeRemainingText->SetText(DaysAndHoursLeft(left));
    } else if (left > TimeSpan()) {
        eventTimeLeftTimer = Run(TimerText(left));
    }
}

void MainMenuSocialModeRankingsScreen::Fill() {
    const Ref<SocialModeManager> league = R::get->socialModeManager;
    const std::vector<FakePlayerInfo> players = league->GetFullOrderedPlayersList();
    const auto rewardsOf = [league](int place) {
        return league->GetRewardsForRank(place, league->currentPlayerLeague);
    };

    // Places count from 0 here, and the league needs at least as many players as the podium has
    // steps, or at() throws.
    for (int place = 0; place < Count(podium); ++place) podium.at(place)->SetUp(players.at(place), rewardsOf(place));
    leaderboard->Init(Count(players) - MainMenuLeaderboard::kPodiumPlaces);
    leaderboard->Show(players, rewardsOf);
    SetUpLeagueVisuals();
}

void MainMenuSocialModeRankingsScreen::SetUpLeagueVisuals() {
    const Ref<SocialModeManager> league = R::get->socialModeManager;
    leagueCartel->Setup(*league->GetCurrentLeagueData());
    promotionText->SetText(Replace(Localization::GetTranslation("SocialMode.FinishInTheFirstXSpots"), "@1",
                                   ToText(league->settings->promotionRank)));
}

Sequence MainMenuSocialModeRankingsScreen::TimerText(TimeSpan span) {
    // Counts by its own waits and does not ask the calendar again: 2.5 s left runs with 2.5, 1.5
    // and 0.5, then ends.
    for (; span > TimeSpan(); span -= TimeSpan::FromSeconds(1)) {
        timeRemainingText->SetText(ClockText(span) + Localization::GetTranslation("SocialMode.Remaining"));
        co_await Seconds(1);
    }
    // The league's screen, behind this one, is counting too, and reads the calendar anew.
    Hide();
}

}  // namespace zolvane
