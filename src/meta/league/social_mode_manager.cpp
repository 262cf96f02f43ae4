/*
 * Works out from the date which event is on, compares it with the last one the player took part
 * in, and starts, refreshes or closes the player's event. Init does this after reading the
 * calendar, and CatchUpWithCalendar repeats it on a new day. A finished event whose reward is
 * uncollected leads to a popup instead of a new event; CheckIfNewEvent can start the next one
 * after that. Score and tickets are kept as currencies in the economy manager, and the rest of the
 * progress in the save.
 */
#include "meta/league/social_mode_manager.h"

#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/date_time_manager.h"
#include "meta/announcements.h"
#include "ui_menu/frame/main_menu.h"

namespace zolvane {

namespace {

constexpr int kNeverPlayed = -1;
constexpr int kPodiumPlaces = 3;

float DaysSinceStart(DateTime date) {
    return static_cast<float>((date - SocialModeManager::eventsStartDate).TotalDays());
}

int GetDayNumber() {
    // Rounding keeps a difference of 9.99 days from counting as 9.
    return RoundToInt(DaysSinceStart(SocialModeManager::GetTodayDateTime()));
}

}  // namespace

void SocialModeManager::Init() {
    const Ref<SaveManager> save = SaveManager::get;
    dodgesCount = 0;
    ReadCalendar();
    Log::Info("eventIndex: {0}, dayInCycle {1}, inEvent {2}, currentPlayerLeague : {3}", eventIndex, dayInCycle,
              ToText(inEvent), save->GetPlayerLeague());
    Log::Info("CurrentEventRewardReceptionStatus {0}", ToText(save->GetCurrentEventRewardReceptionStatus()));
    Log::Info("HasRewardsPending {0}", ToText(save->GetHasRewardsPending()));
    // Set again by WaitForMainMenuInitToShowPopup if there is still a result to show.
    save->SetHasRewardsPending(false);

    const int lastPlayed = save->GetLastEventPlayedIndex();
    // Comes before the branches below, since both the score refresh and the player's rank need the
    // rivals.
    LoadSavedFakePlayers();
    // With an unlock level of 10, the league stays closed while the highest level is below 9. It
    // then counts as no event, whatever the calendar says, and the last event played is forgotten.
    if (R::get->maxLevelGlobal < RemoteConfigsLoader::SocialModeConfig.unlockLevel - 1) {
        save->SetLastEventPlayedIndex(kNeverPlayed);
        inEvent = false;
        return;
    }
    LoadLeague();

    // An index of 0 cannot be told from a save that never held one.
    if (lastPlayed <= 0) {
        if (inEvent) StartANewEvent();
    } else if (lastPlayed == eventIndex && inEvent) {
        UpdatePlayerScores(false);
    } else {
        // Either the player's event is in its break, or the calendar has moved on to a later
        // cycle.
        CloseFinishedEvent();
    }
}

bool SocialModeManager::CatchUpWithCalendar() {
    if (GetDayNumber() == calendarDay) return false;
    Init();
    return true;
}

void SocialModeManager::ReadCalendar() {
    // With 4 event days and 3 days' break, day 17 falls in cycle 17 / 7 = 2, on day 17 % 7 = 3,
    // which is still an event day because 3 < 4.
    eventIndex = FloorToInt(DaysSinceStart(GetNowDateTime()) / static_cast<float>(CycleLength()));
    calendarDay = GetDayNumber();
    dayInCycle = GetDayInCycleToday();
    inEvent = dayInCycle < settings->eventDurationInDays;
    const int modifiers = Count(EnumValues<SocialModeGameplayModifierType>());
    // Successive events take the modifiers in turn and begin again after the last. The cast relies
    // on the enum's values running from 0 without gaps.
    modifier = static_cast<SocialModeGameplayModifierType>(eventIndex % modifiers);
}

int SocialModeManager::GetDayInCycleToday() const {
    return GetDayNumber() % CycleLength();
}

void SocialModeManager::LoadLeague() {
    const int saved = SaveManager::get->GetPlayerLeague();
    // Keeps the index valid for GetCurrentLeagueData if the settings hold fewer leagues than the
    // save expects: 7 saved with 5 leagues becomes 4. At least one league must exist.
    currentPlayerLeague = Clamp(saved, 0, Count(settings->leagues) - 1);
    if (currentPlayerLeague != saved) SaveManager::get->SetPlayerLeague(currentPlayerLeague);
}

/// While the reward of the player's last event waits to be collected, no other starts.
void SocialModeManager::CloseFinishedEvent() {
    const Ref<SaveManager> save = SaveManager::get;
    if (save->GetLeftInSocialMode()) save->SetLeftDuringAGame(false, false);

    // With no points there is nothing to collect, and a true status means that the reward was
    // collected; in both cases the next event may start.
    if (GetCurrentPlayerScore() < 1 || save->GetCurrentEventRewardReceptionStatus()) {
        CheckIfNewEvent();
    } else if (R::get->mode == Mode::Menu) {
        // The rank is taken now, while the finished event's score still stands, and turned from
        // counting from 1 to counting from 0. Outside the menu nothing happens, so the event waits
        // for an Init there.
        Run(WaitForMainMenuInitToShowPopup(std::max(GetCurrentPlayerRank() - 1, 0)));
    }
}

Sequence SocialModeManager::WaitForMainMenuInitToShowPopup(int rank) {
    // The menu may not exist yet when Init runs, so each link is tested before the next is used.
    co_await Until([] { return R::get && R::get->mainMenu && R::get->mainMenu->isInit; });
    if (R::get->currentLevelGlobal < RemoteConfigsLoader::SocialModeConfig.unlockLevel) co_return;
    SaveManager::get->SetHasRewardsPending(true);
    announce::LeagueEventEnded(rank);
}

void SocialModeManager::CheckIfNewEvent() {
    if (inEvent && SaveManager::get->GetLastEventPlayedIndex() != eventIndex) StartANewEvent();
}

void SocialModeManager::StartANewEvent() {
    const Ref<SaveManager> save = SaveManager::get;
    // Entering the same event again must not wipe its score, tickets and rivals.
    if (eventIndex != save->GetLastEventPlayedIndex()) OnStartNewEvent();
    LoadLeague();
    bestWaveScore = save->GetEventBestWaveScore();
    // Has to follow OnStartNewEvent, whose reset of the tickets would otherwise take this one
    // away.
    if (GetTimeBeforeNextTicket() <= TimeSpan()) Run(GiveTicketAtEndOfFrame());
    save->SetLastEventPlayedIndex(eventIndex);
}

// Score and tickets are cleared here and not when an event ends, because the old score is still
// needed to rank and reward the player.
void SocialModeManager::OnStartNewEvent() {
    const Ref<SaveManager> save = SaveManager::get;
    GenerateNewFakePlayers();
    save->SetEventBestWaveScore(0);
    save->SetCurrentEventRewardReceptionStatus(false);
    R::get->economyManager->ResetCurrency(CurrencyType::EventTicket);
    R::get->economyManager->ResetCurrency(CurrencyType::EventScore);
    save->SetLastEventPlayedIndex(eventIndex);
}

Sequence SocialModeManager::GiveTicketAtEndOfFrame() {
    co_await EndOfFrame();
    GetFreeTicket();
}

void SocialModeManager::GetFreeTicket() {
    R::get->economyManager->AddCurrency(CurrencyType::EventTicket, 1, PlacementTransaction::FreeEventTicket, true);
    // The day is stored, not the hour, so the next ticket is due at midnight: one received at
    // 18:00 is followed by another six hours later.
    SaveManager::get->SetLastTicketReceivedBinary(GetTodayDateTime().ToBinaryText());
}

bool SocialModeManager::CheckIfRewardOfCurrentEventPending() const {
    const Ref<SaveManager> save = SaveManager::get;
    return !inEvent && save->GetLastEventPlayedIndex() == eventIndex && !save->GetCurrentEventRewardReceptionStatus();
}

DateTime SocialModeManager::GetNowDateTime() {
    return dateOverride.value_or(DateTimeManager::GetNowDateTime());
}

DateTime SocialModeManager::GetTodayDateTime() {
    return dateOverride.value_or(DateTimeManager::GetTodayDateTime());
}

// Empty text gives the fallback quietly, while unreadable text is logged first. The score refresh
// and the ticket timer pass yesterday, which makes both due at once.
DateTime SocialModeManager::GetDateTimeFromBinaryString(const std::string& text, DateTime fallback) {
    if (text.empty()) return fallback;
    const std::optional<DateTime> date = DateTime::TryFromBinaryText(text);
    if (!date) Log::Info("Error getting datetime from binary string, returning fallback date");
    return date.value_or(fallback);
}

TimeSpan SocialModeManager::GetTimeBeforeNextTicket() const {
    const DateTime lastTicketDay =
        GetDateTimeFromBinaryString(SaveManager::get->GetLastTicketReceivedDayBinary(), GetTodayDateTime().AddDays(-1));
    // Zero or less means that a ticket is due.
    return lastTicketDay.AddDays(1) - GetNowDateTime();
}

TimeSpan SocialModeManager::GetEventTimeRemaining() const {
    // On day 1 of a 4-day event at 18:00, this is 3 days less 18 hours, or 54 hours. It relies on
    // dayInCycle being today's, so the calendar must have been read since midnight.
    return GetTodayDateTime().AddDays(settings->eventDurationInDays - dayInCycle) - GetNowDateTime();
}

TimeSpan SocialModeManager::GetTimeUntilNextEvent() const {
    return GetTodayDateTime().AddDays(CycleLength() - dayInCycle) - GetNowDateTime();
}

int SocialModeManager::GetCurrentPlayerScore() const {
    return R::get->economyManager->GetValue(CurrencyType::EventScore);
}

bool SocialModeManager::CanPromote(bool& isMaxLeague) const {
    // The flag is written even when the answer is false, so a caller can tell the top league from
    // a rank that is too low. Without rivals both are false.
    isMaxLeague = !fakePlayers.empty() && currentPlayerLeague == Count(settings->leagues) - 1;
    return !fakePlayers.empty() && !isMaxLeague && GetCurrentPlayerRank() <= settings->promotionRank;
}

std::vector<CurrencyWithAmount> SocialModeManager::GetRewardsForRank(int rank, int league) const {
    const int multiplier = settings->leagues.at(league)->rewardsMultiplier;
    // The division is in whole numbers and comes before the multiplier: rank 7 with a multiplier
    // of 10 gives 300 / 7 = 42, then 420. Rank 0 never gets here, so nothing is divided by zero.
    if (rank >= kPodiumPlaces) return {{CurrencyType::Soft, 300 / rank * multiplier}};
    // With a multiplier of 10, ranks 0, 1 and 2 get 4, 3 and 2 GoldKey and 300, 200 and 100 Hard.
    return {{CurrencyType::GoldKey, RoundToInt(static_cast<float>(multiplier * (4 - rank)) / 10)},
            {CurrencyType::Hard, multiplier * (30 - 10 * rank)}};
}

}  // namespace zolvane
