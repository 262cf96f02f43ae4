#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class ButtonPurchase;
class HeroPortrait;
class LeagueCartel;

/// The league's screen. During an event it shows the player's standing and sells a run for a ticket; in a break it says
/// when the next event starts.
class MainMenuSocialMode : public Component {
public:
    /// Shows the standing, tickets and price as they are now.
    void Init();
    void Show();
    void Hide() { object->SetActive(false); }
    static bool CheckIfNeedNotif();

    void OnClicOnMenuGetReward();
    void OnClickRankingsButton();

    Ref<Object> inEventCont;
    Ref<Object> notInEventCont;
    Ref<Text> timeRemainingText;
    Ref<Text> gameplayVariantDescriptionText;
    Ref<Text> currentRankText;
    Ref<Text> scoreText;
    Ref<Text> freeTicketInXTimeText;
    Ref<Text> availableTicketsText;
    Ref<Text> timeUntilNextEventText;
    Ref<ButtonPurchase> fightButton;
    Ref<Object> fightButtonTicketsCartel;
    Ref<LeagueCartel> leagueCartel;
    Ref<HeroPortrait> firstPortrait;
    Ref<Button> getRewardButton;

private:
    void Update() override;

    void ShowTickets();
    void ShowLeader();
    void OnFightButtonPurchase();
    void OnFailFightButtonPurchase();

    void RestartClocks();
    void ResetEventTimeLeftTimer();
    void ResetFreeTicketTimer();
    void ResetTimeUntilNextEventTimer();
    void OnTicketTimerFinished();
    Sequence OnCalendarTurned();
    Sequence TimerText(TimeSpan span, Ref<Text> text, std::string textBefore, std::string textAfter, Action onEnd);
};

/// Covers the menu's canvas.
Ref<MainMenuSocialMode> BuildMainMenuSocialMode();

}  // namespace zolvane
