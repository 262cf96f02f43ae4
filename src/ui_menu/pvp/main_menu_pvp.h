#pragma once

#include "foundation/prelude.h"
#include "ui_menu/frame/main_menu_panel.h"

namespace zolvane {

class HeroPortrait;
class Notification;
class PopupPVPLeaderboard;
class PopupPvPRankings;
class PvpRankUI;

/// The Tournament page: the player's hero, name and PvP rank, and the way into a match.
class MainMenuPVP : public MainMenuPanel {
public:
    void Init();
    void OnScrollToPanel() override;

    void OnClickPlayButton();
    void ClickWardrobeButton();
    void ClickLeaderboardButton();
    void ClickRankingsButton();
    void OnEnterPlayerName();
    void OnExitPlayerName();

    Ref<Notification> wardrobeButtonNotif;
    Ref<HeroPortrait> heroPortrait;
    Ref<PvpRankUI> rankUI;
    Ref<PopupPVPLeaderboard> leaderboardPopup;
    Ref<PopupPvPRankings> rankingsPopup;
    Ref<Object> pvpActiveCont;
    Ref<Object> pvpNotActiveCont;
    Ref<Text> pvpNotActiveReasonText;
    Ref<TextField> playerName;
    Ref<Image> playerNameField;

private:
    void ShowPlayer();
    void TintNameField(Color color);
};

/// Its two popups are put under `popupsParent`, which must cover the screen.
Ref<MainMenuPVP> BuildMainMenuPVP(Ref<Object> popupsParent);

}  // namespace zolvane
