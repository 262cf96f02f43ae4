/*
 * Runs the page around the level selected in the registry. Init prepares the screens, locks and
 * dots once; SetupInstant redraws the card from the registry and can be called at any time after a
 * change. The arrows change the registry's level first and then redraw, so the page keeps no copy
 * of the selection. Update only serves the offline play clock.
 */
#include "ui_menu/map/main_menu_map.h"

#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/new_level_data.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/loots_economy_data.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "services/bridges/zolvane_iap.h"
#include "ui_ingame/popups/airplane_fight_popup.h"
#include "ui_ingame/popups/popup_settings.h"
#include "ui_ingame/widgets/locked_icon_visual.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_kit/buttons.h"
#include "ui_menu/collection/collection_screen.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_tab_bar.h"
#include "ui_menu/league/main_menu_social_mode.h"
#include "ui_menu/map/enemies_preview.h"
#include "ui_menu/map/popup_level_enemies.h"
#include "ui_menu/quests/quests_screen.h"
#include "ui_menu/wardrobe/wardrobe_screen.h"
#include "ui_menu/widgets/not_available_popup.h"

namespace zolvane {

void MainMenuMap::Init() {
    InitScreens();
    // Update refreshes the clock only while this label is active, so this is where the clock
    // starts. Once it has run out and hidden the label, nothing but another Init shows it again.
    airplaneFightTextCont->SetActive(GetTimeLeftWithNoAirplaneInSeconds() > 0);
    CheckForMapFeaturesLock();
    CheckForPremium();
    InitNotifications();
}

void MainMenuMap::InitScreens() {
    questsScreen->Init();
    collectionScreen->Init();
    collectionScreen->Hide();
    wardrobeScreen->Init();
    tournamentScreen->Init();
    tournamentScreen->Hide();
}

void MainMenuMap::InitNotifications() {
    // Passes the check as a function, so the dot can ask again later; the lambda holds this page
    // and needs it alive for as long as the dot may call it.
    questButtonNotif->Init([this] { return questsScreen->NeedsNotif(); });
    // The collection's tabs make their dots children of this one.
    collectionButtonNotif->Init();
    wardrobeButtonNotif->Init();
    tournamentNotif->Init(MainMenuSocialMode::CheckIfNeedNotif);
    for (const Ref<Notification>& dot : {questButtonNotif, collectionButtonNotif, wardrobeButtonNotif}) {
        R::get->mainMenu->tabBar->SetNotificationChild(MainMenuButtonTabType::Battle, dot);
    }
}

// Runs from Init alone, so a button locked here stays locked until the page is set up again.
void MainMenuMap::CheckForMapFeaturesLock() {
    OpenOnceReached(questsButton, questsButtonIcon, RemoteConfigsLoader::QuestsConfig.introductionLevel,
                    &MainMenuMap::ClickQuestsButton);
    OpenOnceReached(wardrobeButton, wardrobeButtonIcon, RemoteConfigsLoader::WardrobeConfig.unlockLevel,
                    &MainMenuMap::ClickWardrobeButton);
    OpenOnceReached(tournamentButton, tournamentIcon, RemoteConfigsLoader::SocialModeConfig.unlockLevel,
                    &MainMenuMap::ClickTournamentButton);
}

/// Until its level is reached, an entry button only says when that will be.
void MainMenuMap::OpenOnceReached(Ref<ButtonCool> button, Ref<Image> icon, int unlockLevel,
                                  void (MainMenuMap::*open)()) {
    Event<>& onClick = button->button->onClick;
    // maxLevelGlobal counts from 0 and unlock levels from 1: an unlock level of 5 is met once
    // maxLevelGlobal is 4, which the card calls chapter 5. The return keeps the lock and the
    // message off an open button.
    if (R::get->maxLevelGlobal + 1 >= unlockLevel) return onClick.Bind(Ref(this), open);
    icon->object->Get<LockedIconVisual>()->SetLocked(true);
    onClick.Bind(notAvailablePopup, &NotAvailablePopup::ShowPopupMessageOnClick, MainMenu::UnlockMessage(unlockLevel));
}

// Also called by SetupInstant, so a change of premium shows at the next redraw without a new Init.
void MainMenuMap::CheckForPremium() {
    const bool premium = ZolvaneIAP::get->HasPremium();
    premiumIcon->SetActive(premium);
    premiumPattern->SetActive(premium);
    normalPattern->SetActive(!premium);
}

// The level's card.

void MainMenuMap::SetupInstant() {
    const int levelGlobal = R::get->currentLevelGlobal;
    const Shared<NewLevelData> level = R::get->GetNextLevelData();
    // Hiding the arrows is what keeps browsing between level 0 and the furthest one reached; the
    // click handlers make no check here.
    leftArrowButton->object->SetActive(levelGlobal != 0);
    rightArrowButton->object->SetActive(levelGlobal < R::get->maxLevelGlobal);
    worldIcon->sprite = level->LoadDioramaSprite();
    waveText->SetText(Localization::GetTranslation(level->GetFullNameKey()));
    chapterText->SetText(Localization::GetTranslation("Generic.Chapter") + " " + ToText(levelGlobal + 1));
    ShowProgress();
    CheckForPremium();
    reducedRewardWarning->SetActive(R::get->economyManager->LootsEconomy()->DoYouGetReducedReward(levelGlobal));
    // The level's index is the seed, which gives each level its own fixed arrangement.
    enemiesPreview->RefreshEnemiesPreview(*level, levelGlobal);
}

void MainMenuMap::ShowProgress() {
    const int waves = R::get->GetNextLevelData()->maxWave();
    // The saved wave progress is used for the furthest level only; a level behind it counts as
    // complete. With 20 waves and a best progress of 4, the furthest level reads 5/20 and fills a
    // quarter of the bar, while an earlier one reads 20/20.
    const bool beaten = R::get->currentLevelGlobal < R::get->maxLevelGlobal;
    const int progress = beaten ? waves : SaveManager::get->GetBestWaveProgress() + 1;
    levelText->SetText(Format("{0} : {1}/{2}", Localization::GetTranslation("MapMenu.Progress"), progress, waves));
    progressFill->fillAmount = Clamp(static_cast<float>(progress) / static_cast<float>(waves), 0.0f, 1.0f);
}

void MainMenuMap::ClickPreviousLevel() {
    R::get->SetToPreviousLevel();
    ShowLevelChange();
}

void MainMenuMap::ClickNextLevel() {
    R::get->SetToNextLevel();
    ShowLevelChange();
}

void MainMenuMap::ShowLevelChange() {
    constexpr char kPunchId[] = "ChangeLevelPanelScale";
    // Quick clicks would otherwise start a punch from a panel that is still scaled by the last
    // one.
    Tweens(kPunchId).Complete();
    Tween::PunchScale(panel, 0.1f, 0.5f, 0, 0).Eased(Ease::InOutBack).Id(kPunchId);
    SetupInstant();
    // Has to follow SetupInstant, because it punches the icons that the refresh has just put in
    // use.
    enemiesPreview->Punch();
}

// The buttons.

void MainMenuMap::ClickPlayButton() {
    // The flag is not part of this page and may still be set from an earlier fight, so it is
    // cleared before the level loads.
    ReloadSceneSettings::pvpMode = false;
    R::get->LoadNextLevel();
}

void MainMenuMap::ClickEnemiesInfoButton() {
    R::get->mainMenu->popupLevelEnemies->ShowForLevel(*R::get->GetNextLevelData());
}

void MainMenuMap::ClickQuestsButton() {
    questsScreen->Show();
}

void MainMenuMap::ClickCollectionButton() {
    collectionScreen->Show(CollectionType::Items);
}

void MainMenuMap::ClickWardrobeButton() {
    wardrobeScreen->Show(MainMenuWardrobeScreen::WardrobeTabTypes::Offers);
}

void MainMenuMap::ClickTournamentButton() {
    tournamentScreen->Show();
}

void MainMenuMap::ClickSettingsButton() {
    R::get->mainMenu->settings->Show();
}

// Offline play.

float MainMenuMap::GetTimeLeftWithNoAirplaneInSeconds() {
    return AirplaneFightPopup::GetTimeLeftWithNoAirplaneInMinutes() * 60;
}

void MainMenuMap::Update() {
    if (airplaneFightTextCont->IsActiveSelf()) ShowAirplaneTime();
}

void MainMenuMap::ShowAirplaneTime() {
    // Rounds to whole seconds, so the label goes once less than half a second is left. Minutes do
    // not roll over into hours: 3725 seconds read 62:05.
    const int seconds = RoundToInt(GetTimeLeftWithNoAirplaneInSeconds());
    airplaneFightTextCont->SetActive(seconds > 0);
    airplaneFightTimerText->SetText(Format(
        "{0}\n{1:00}:{2:00}", Localization::GetTranslation("MapMenu.AirplaneTimeLeft"), seconds / 60, seconds % 60));
}

}  // namespace zolvane
