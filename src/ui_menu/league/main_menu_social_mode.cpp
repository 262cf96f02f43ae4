/*
 * Runs the league screen: during an event the player's rank, score, tickets and the leader, and
 * otherwise the wait for the next event. Init redraws it from the league manager and restarts the
 * countdowns; Show calls it on opening, and OnCalendarTurned when the calendar moves on.
 * Countdowns are sequences made by TimerText, and their end leads back to OnCalendarTurned or on
 * to the next free ticket.
 */
#include "ui_menu/league/main_menu_social_mode.h"

#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/services/color_scheme.h"
#include "foundation/services/localization.h"
#include "meta/league/social_mode_manager.h"
#include "ui_ingame/widgets/hero_portrait.h"
#include "ui_ingame/widgets/league_cartel.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/league/league_display.h"
#include "ui_menu/league/main_menu_social_mode_rankings_screen.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

namespace {

Ref<SocialModeManager> League() {
    return R::get->socialModeManager;
}

int Owned(CurrencyType currency) {
    return R::get->economyManager->GetValue(currency);
}

}  // namespace

void MainMenuSocialMode::Init() {
    const bool inEvent = League()->inEvent;
    inEventCont->SetActive(inEvent);
    notInEventCont->SetActive(!inEvent);
    leagueCartel->Setup(*League()->GetCurrentLeagueData());
    if (inEvent) {
        currentRankText->SetText(ToText(League()->GetCurrentPlayerRank()));
        scoreText->SetText(ToText(League()->GetCurrentPlayerScore()));
        gameplayVariantDescriptionText->SetText(League()->GetModifierGameplayDescription());
        ShowTickets();
        ShowLeader();
    }
    RestartClocks();
}

// Activation comes first, because RestartClocks starts nothing on an inactive object. Update is
// called at once so that the reward button is right from the start.
void MainMenuSocialMode::Show() {
    object->SetActive(true);
    // Since the menu was built the day may have changed, and an event's first ticket has arrived.
    League()->CatchUpWithCalendar();
    Init();
    Update();
}

void MainMenuSocialMode::Update() {
    // No countdown runs while the event's end is an hour or more away, yet the screen may stay open until then.
    if (League()->CatchUpWithCalendar()) Run(OnCalendarTurned());
    getRewardButton->object->SetActive(League()->CheckIfRewardOfCurrentEventPending());
}

bool MainMenuSocialMode::CheckIfNeedNotif() {
    return R::get->maxLevelGlobal >= RemoteConfigsLoader::SocialModeConfig.unlockLevel &&
           Owned(CurrencyType::EventTicket) > 0;
}

// With 0 event tickets and 2 permanent ones the text shows 2 and a fight costs one permanent
// ticket; with none of either it costs Hard, the ratio cut to a whole number.
void MainMenuSocialMode::ShowTickets() {
    const int tickets = Owned(CurrencyType::EventTicket) + Owned(CurrencyType::EventTicketPermanent);
    availableTicketsText->SetText(ToText(tickets) +
                                  R::get->economyManager->GetCurrency(CurrencyType::EventTicket).SpriteTag());
    availableTicketsText->color = tickets > 0 ? kWhite : R::get->colors->priceTooExpensiveColor;
    fightButtonTicketsCartel->SetActive(tickets > 0);

    // The tickets that expire with the event go first.
    CurrencyWithAmount price{CurrencyType::EventTicket, 1};
    if (Owned(CurrencyType::EventTicket) < 1) price.currency = CurrencyType::EventTicketPermanent;
    if (tickets < 1)
        price = {CurrencyType::Hard, TruncateToInt(RemoteConfigsLoader::EconomySettings.RatioHardEventTicket)};
    fightButton->SetCurrencyPrice(
        price.amount, price.currency, [this] { OnFightButtonPurchase(); }, [this] { OnFailFightButtonPurchase(); },
        Localization::GetTranslation("SocialMode.Fight"),
        tickets < 1 ? PlacementTransaction::HardInsteadOfEventTicket : PlacementTransaction::PlayEvent, false);
}

// Relies on at least one player in the list, whose first element is taken as the leader.
void MainMenuSocialMode::ShowLeader() {
    const FakePlayerInfo leader = League()->GetFullOrderedPlayersList().at(0);
    firstPortrait->Setup(SkinOf(leader));
}

void MainMenuSocialMode::OnFightButtonPurchase() {
    League()->PlaySocialMode();
}

// Hides the screen first, so that it does not cover the shop.
void MainMenuSocialMode::OnFailFightButtonPurchase() {
    Hide();
    R::get->mainMenu->ScrollToShopCurrencyCategory(CurrencyType::Hard, true, true);
}

void MainMenuSocialMode::OnClicOnMenuGetReward() {
    const Ref<SocialModeManager> league = League();
    if (!league->CheckIfRewardOfCurrentEventPending()) return;
    // The manager's rank counts from 1 and the value passed on from 0: rank 3 becomes 2, and 0
    // stays 0.
    Run(league->WaitForMainMenuInitToShowPopup(std::max(league->GetCurrentPlayerRank() - 1, 0)));
}

void MainMenuSocialMode::OnClickRankingsButton() {
    R::get->mainMenu->rankingScreen->Show();
}

void MainMenuSocialMode::RestartClocks() {
    // Without this, each Init would leave the old countdowns writing to the same texts as the new
    // ones.
    StopAllSequences();
    if (!object->IsActiveInScene()) return;
    if (League()->inEvent) {
        ResetEventTimeLeftTimer();
        ResetFreeTicketTimer();
    } else {
        ResetTimeUntilNextEventTimer();
    }
}

void MainMenuSocialMode::ResetEventTimeLeftTimer() {
    const TimeSpan left = League()->GetEventTimeRemaining();
    // From one hour up the text is written once, as days and hours; below that a countdown runs to
    // the event's end.
    if (left.TotalHours() >= 1) return timeRemainingText->SetText(DaysAndHoursLeft(left));
    Run(TimerText(left, timeRemainingText, "", Localization::GetTranslation("SocialMode.Remaining"),
                  [this] { Run(OnCalendarTurned()); }));
}

void MainMenuSocialMode::ResetFreeTicketTimer() {
    const TimeSpan wait = League()->GetTimeBeforeNextTicket();
    // Whole hours are compared: a wait of 2:50 with 3:10 left is shown, as 2 < 3, but 2:10 with
    // 2:50 left is not.
    const bool comesInTime =
        TruncateToInt(wait.TotalHours()) < TruncateToInt(League()->GetEventTimeRemaining().TotalHours());
    freeTicketInXTimeText->object->SetActive(comesInTime);
    if (!comesInTime) return;
    freeTicketInXTimeText->SetText("");
    Run(TimerText(wait, freeTicketInXTimeText, Localization::GetTranslation("SocialMode.FreeTicketIn"), "",
                  [this] { OnTicketTimerFinished(); }));
}

void MainMenuSocialMode::OnTicketTimerFinished() {
    // The wait is read again, and the ticket is taken only if it is due by now; the countdown is
    // then set up anew from a fresh wait.
    if (League()->GetTimeBeforeNextTicket() <= TimeSpan()) League()->GetFreeTicket();
    ShowTickets();
    ResetFreeTicketTimer();
}

void MainMenuSocialMode::ResetTimeUntilNextEventTimer() {
    const TimeSpan wait = League()->GetTimeUntilNextEvent();
    const std::string startsIn = Localization::GetTranslation("SocialMode.NextTournamentStartsIn");
    if (wait.Days() <= 0) {
        Run(TimerText(wait, timeUntilNextEventText, startsIn, "", [this] { Run(OnCalendarTurned()); }));
    } else {
        // Part of a day counts as a whole one: 2 days and 3 hours give 3.
        timeUntilNextEventText->SetText(Format("{0} {1} {2}", startsIn, wait.Days() + 1,
                                               Localization::GetTranslation("DailyQuestsMenu.DaysPlural")));
    }
}

Sequence MainMenuSocialMode::OnCalendarTurned() {
    League()->CatchUpWithCalendar();
    // For a new event's first ticket.
    co_await NextFrame();
    // Has to stay last, since it stops all sequences, this one included.
    Init();
}

// The strings are taken by value because the sequence goes on after its caller has returned.
Sequence MainMenuSocialMode::TimerText(TimeSpan span, Ref<Text> text, std::string textBefore, std::string textAfter,
                                       Action onEnd) {
    for (; span > TimeSpan(); span -= TimeSpan::FromSeconds(1)) {
        text->SetText(textBefore + " " + ClockText(span) + textAfter);
        co_await Seconds(1);
    }
    // One more second passes after the last text, so a span of 3 seconds calls onEnd after 4. It
    // also keeps a span of zero from calling back at once.
    co_await Seconds(1);
    onEnd();
}

}  // namespace zolvane
