#pragma once

#include "foundation/prelude.h"
#include "ui_menu/frame/main_menu_panel.h"

namespace zolvane {

class ButtonBase;
class ButtonCool;
class EnemiesPreview;
class MainMenuCollectionScreen;
class MainMenuQuestsScreen;
class MainMenuSocialMode;
class MainMenuWardrobeScreen;
class NotAvailablePopup;
class Notification;

/// The Battle page. It shows the level of the next run, lets the player browse the levels reached so far, and holds the
/// ways into the quests, the collection, the wardrobe and the league. The selected level itself is the registry's.
class MainMenuMap : public MainMenuPanel {
public:
    // The level's card.
    Ref<Object> panel;
    Ref<Image> worldIcon;
    Ref<Text> chapterText;
    /// The level's name.
    Ref<Text> waveText;
    /// How many of its waves were reached.
    Ref<Text> levelText;
    Ref<Image> progressFill;
    Ref<Object> reducedRewardWarning;
    Ref<EnemiesPreview> enemiesPreview;
    Ref<ButtonBase> leftArrowButton;
    Ref<ButtonBase> rightArrowButton;

    Ref<Object> premiumIcon;
    Ref<Object> premiumPattern;
    Ref<Object> normalPattern;
    Ref<Object> airplaneFightTextCont;
    Ref<Text> airplaneFightTimerText;

    // The entry buttons, and their screens.
    Ref<ButtonCool> questsButton;
    Ref<Image> questsButtonIcon;
    Ref<Notification> questButtonNotif;
    Ref<Notification> collectionButtonNotif;
    Ref<ButtonCool> wardrobeButton;
    Ref<Image> wardrobeButtonIcon;
    Ref<Notification> wardrobeButtonNotif;
    Ref<ButtonCool> tournamentButton;
    Ref<Image> tournamentIcon;
    Ref<Notification> tournamentNotif;
    Ref<MainMenuQuestsScreen> questsScreen;
    Ref<MainMenuCollectionScreen> collectionScreen;
    Ref<MainMenuWardrobeScreen> wardrobeScreen;
    Ref<MainMenuSocialMode> tournamentScreen;
    Ref<NotAvailablePopup> notAvailablePopup;

    void Init();
    /// Draws the selected level.
    void SetupInstant();

    void ClickPreviousLevel();
    void ClickNextLevel();
    void ClickPlayButton();
    void ClickEnemiesInfoButton();
    void ClickQuestsButton();
    void ClickCollectionButton();
    void ClickWardrobeButton();
    void ClickTournamentButton();
    void ClickSettingsButton();

    /// What is left of the offline play that was bought; 0 or less when there is none.
    static float GetTimeLeftWithNoAirplaneInSeconds();

private:
    void Update() override;
    void InitScreens();
    void InitNotifications();
    void CheckForMapFeaturesLock();
    void CheckForPremium();
    void OpenOnceReached(Ref<ButtonCool> button, Ref<Image> icon, int unlockLevel, void (MainMenuMap::*open)());
    void ShowProgress();
    void ShowLevelChange();
    void ShowAirplaneTime();
};

/// The page; its four screens are built with the menu's other full screens.
Ref<MainMenuMap> BuildMainMenuMap();

}  // namespace zolvane
