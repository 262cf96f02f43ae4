#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class LeagueCartel;
class MainMenuLeaderboard;
class PodiumElement;

/// Everyone in the player's league, with the first three on a podium and each place's reward.
class MainMenuSocialModeRankingsScreen : public Component {
public:
    /// Leaves it hidden.
    void Init();
    void Show();
    void Hide() { object->SetActive(false); }
    void SetUpLeagueVisuals();

    Ref<MainMenuLeaderboard> leaderboard;
    /// First place first.
    std::vector<Ref<PodiumElement>> podium;
    Ref<Text> timeRemainingText;
    Ref<Text> promotionText;
    Ref<LeagueCartel> leagueCartel;

private:
    void Fill();
    Sequence TimerText(TimeSpan span);

    SequenceHandle eventTimeLeftTimer;
};

/// Covers the menu's canvas, above the league's screen.
Ref<MainMenuSocialModeRankingsScreen> BuildMainMenuSocialModeRankingsScreen();

}  // namespace zolvane
