/*
 * Picks what greets the player by trying candidates in a fixed order and stopping at the first
 * that applies. ShowStartupPopup looks for an interrupted run, then calls ShowDueTutorial, whose
 * result says whether it showed a popup; only on false does the special offer get its turn. Each
 * tutorial branch also writes to the save right after showing its popup.
 */
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/economy/progress_track_data.h"
#include "foundation/save/save_manager.h"
#include "meta/progress_track/progress_track_manager.h"
#include "ui_ingame/popups/popup_resume_game.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_panel_top.h"
#include "ui_menu/frame/main_menu_tab_bar.h"
#include "ui_menu/popups/compensation_popups.h"
#include "ui_menu/popups/feature_tutorials.h"
#include "ui_menu/popups/popup_special_offer.h"
#include "ui_menu/progress_track/progress_track_cartel.h"

namespace zolvane {

// Which one popup greets the player: an unfinished run, else the first feature still to be introduced, else an offer.

namespace {

/// Such a popup darkens the menu at once, and comes in when the cover is lifting.
void ShowAsCoverLifts(Ref<PopupBase> popup) {
    popup->Show(false, true, MainMenu::kStartupPopupDelay);
}

/// Levels count from 0, and unlock levels from 1.
bool Unlocks(int level, int unlockLevel) {
    // With an unlock level of 5, level 4 gives 4 + 1 >= 5 and is enough, while level 3 is not.
    return level + 1 >= unlockLevel;
}

}  // namespace

void MainMenu::ShowStartupPopup() {
    if (SaveManager::get->GetLeftDuringAGame()) {
        popupResume->Show();
    } else if (!ShowDueTutorial()) {
        ShowSpecialOffer();
    }
}

bool MainMenu::ShowDueTutorial() {
    using Remote = RemoteConfigsLoader;
    SaveManager& save = *SaveManager::get;
    const int level = R::get->currentLevelGlobal;
    // Both flags are needed. The old players' path in ShowProgressTrackPopup sets only the second,
    // so the track stays due until the first is set as well.
    const bool sawTrackPopups = save.IsPopupProgressTrackTutoSeen() && save.IsOldPlayersPopupProgressTrack2Seen();

    // The order of the branches is their priority: when several features are due, the first match
    // wins and the others wait for a later call. This one also needs the player to have just come
    // home from a level; otherwise the chain moves on.
    if (ReloadSceneSettings::clickedHomeAfterPlayingLevel && save.IsGearUnlocked() && !save.IsPopupGearSeen()) {
        ShowAsCoverLifts(popupGearTuto);
        save.SetPopupGearSeen(true);
        tabBar->RefreshNotifications(MainMenuButtonTabType::Shop);
    } else if (save.IsGatchaUnlocked() && !save.IsGatchaTutoSeen()) {
        ShowAsCoverLifts(popupGachaTuto);
        save.SetGatchaTutoSeen(true);
    } else if (R::get->progressTrackManager->isEnabled() && !sawTrackPopups) {
        ShowProgressTrackPopup();
    } else if (Unlocks(R::get->maxLevelGlobal, Remote::NewCollectionsConfig.unlockLevelBestiary) &&
               !save.IsBestiaryTutoSeen()) {
        ShowAsCoverLifts(popupBestiaryTuto);
        save.SetBestiaryTutoSeen(true);
    } else if (Unlocks(level, Remote::SocialModeConfig.unlockLevel) && !save.GetSocialModeTutorialPopupShown()) {
        popupSocialModeTuto->Show();
        save.SetSocialModeTutorialPopupShown(true);
    } else if (Unlocks(level, Remote::WardrobeConfig.unlockLevel) && !save.GetWardrobeTutorialPopupShown()) {
        popupWardrobeTuto->Show();
        save.SetWardrobePopupShown(true);
    } else if (Unlocks(level, Remote::PvPConfig.unlockLevel) && !save.GetPvPTutorialPopupShown()) {
        popupPvPTuto->Show();
        save.SetPvPPopupShown(true);
    } else {
        // Nothing was due, so ShowStartupPopup goes on to the offer.
        return false;
    }
    return true;
}

/// A player who was past the track's first chapter before it came is owed experience, and sees the tutorial after
/// claiming that.
void MainMenu::ShowProgressTrackPopup() {
    SaveManager& save = *SaveManager::get;
    // The unlock chapter itself still counts: with a value of 5, a maximum level of 5 passes and 6
    // does not.
    const bool justReachedIt = R::get->maxLevelGlobal <= R::get->progressTrackManager->data->GetUnlockChapter();
    if (justReachedIt && !save.IsPopupProgressTrackTutoSeen()) {
        popupProgressTrackTuto->Show();
        save.SetPopupProgressTrackTutoSeen(true);
    } else {
        popupOldPlayersProgressTrack->Show();
    }
    // Set on both paths, so that once the tutorial has been shown both flags hold and
    // ShowDueTutorial passes the track by.
    save.SetOldPlayersPopupProgressTrack2Seen(true);
    panelTop->experienceCartel->UpdateVisual();
}

void MainMenu::ShowSpecialOffer() {
    // Coming home from a level leaves the current level as it is. On any other start it is first
    // moved up to the highest one.
    if (ReloadSceneSettings::clickedHomeAfterPlayingLevel) return ShowAsCoverLifts(specialOfferPopup);
    R::get->SetCurrentLevelToMaxLevel();
    specialOfferPopup->ShowAtStartup(RemoteConfigsLoader::StartupOffersConfig.ShowPremiumOffers, false, true,
                                     kStartupPopupDelay);
}

}  // namespace zolvane
