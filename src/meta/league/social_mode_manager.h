#pragma once

#include "foundation/content/game_assets.h"
#include "foundation/economy/currency_type.h"
#include "foundation/economy/social_mode_settings.h"
#include "foundation/prelude.h"
#include "foundation/stats/stat_type.h"

namespace zolvane {

/// The league: a few event days, then a few days' break, on a fixed calendar. In an event tickets buy endless runs,
/// whose waves earn a score; the player is ranked against players generated on the device, and paid and promoted by
/// that rank once the event is over.
///
/// The generated players are in league_players.cpp, and what a league run changes in league_run.cpp.
class SocialModeManager : public Component {
public:
    static inline const DateTime eventsStartDate{2024, 1, 1};

    /// Reads the calendar, and starts, continues or closes the player's event accordingly.
    void Init();
    /// Does so again if midnight has passed since, and says whether it had.
    bool CatchUpWithCalendar();

    // The league's clock, which the debug tools may override.
    static DateTime GetNowDateTime();
    static DateTime GetTodayDateTime();
    static DateTime GetDateTimeFromBinaryString(const std::string& text, DateTime fallback);
    TimeSpan GetEventTimeRemaining() const;
    TimeSpan GetTimeUntilNextEvent() const;
    TimeSpan GetTimeBeforeNextTicket() const;

    // An event's life.
    void StartANewEvent();
    /// Starts the event that had to wait for the last one's reward to be collected.
    void CheckIfNewEvent();
    void GetFreeTicket();
    /// In the break that follows the player's event, until its reward is collected.
    bool CheckIfRewardOfCurrentEventPending() const;
    /// `rank` counts from 0.
    Sequence WaitForMainMenuInitToShowPopup(int rank);

    // Standings.
    Shared<SocialModeLeagueData> GetCurrentLeagueData() const { return settings->leagues.at(currentPlayerLeague); }
    int GetCurrentPlayerScore() const;
    /// From 1. A generated player with the same score comes first.
    int GetCurrentPlayerRank() const;
    /// Best first, the player included.
    std::vector<FakePlayerInfo> GetFullOrderedPlayersList() const;
    const FakePlayerInfo& GetFakePlayerInfo(int index) const { return fakePlayers.at(index); }
    bool CanPromote(bool& isMaxLeague) const;
    /// `rank` counts from 0.
    std::vector<CurrencyWithAmount> GetRewardsForRank(int rank, int league) const;
    void GenerateNewFakePlayers();
    /// At most once a day, unless they were just generated.
    void UpdatePlayerScores(bool justGenerated);

    // A league run. Outside one the modifier has no effect.
    void PlaySocialMode();
    void TurnOn() { isOn = true; }
    int GetTokensGained(int waveIndex) const { return waveIndex + settings->tokensPerWave; }
    std::string GetModifierGameplayDescription() const;
    float GetStatBonusOrMalusInPercent(StatType type) const;
    /// A factor on the time that a step takes, so below 1 when enemies are faster.
    float GetEnemyMovementSpeedMultiplier() const;
    float GetHealingMultiplier() const;

    /// Set by the debug tools; it then stands for both now and today.
    static inline std::optional<DateTime> dateOverride;

    Shared<SocialModeSettings> settings = GameAssets::League();
    /// This run is a league run.
    bool isOn = false;
    /// Today is an event day.
    bool inEvent = false;
    int eventIndex = 0;
    int dayInCycle = 0;
    SocialModeGameplayModifierType modifier = SocialModeGameplayModifierType::DodgeIncreaseDamage;
    int currentPlayerLeague = 0;
    int bestWaveScore = 0;
    /// The hero's, in this run.
    int dodgesCount = 0;

private:
    int CycleLength() const { return settings->eventDurationInDays + settings->breakDurationInDays; }
    int GetDayInCycleToday() const;
    void ReadCalendar();
    void LoadLeague();
    void CloseFinishedEvent();
    void OnStartNewEvent();
    Sequence GiveTicketAtEndOfFrame();
    void LoadSavedFakePlayers();
    std::vector<FakePlayerType> DrawPlayerTypes() const;
    /// The modifier's data while a league run has that modifier; otherwise empty.
    Shared<SocialModeModifierData> InForce(SocialModeGameplayModifierType type) const;

    /// Best first.
    std::vector<FakePlayerInfo> fakePlayers;
    /// The day on which the calendar was last read, counted from its start.
    int calendarDay = 0;
};

}  // namespace zolvane
