/*
 * Fills the resume popup from the save and carries out the player's answer. Show describes the
 * saved run before the popup opens. Yes then goes to the social mode manager or the main menu,
 * depending on the mode that was left, and no is passed to the main menu before the popup closes.
 */
#include "ui_ingame/popups/popup_resume_game.h"

#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/new_level_data.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "meta/league/social_mode_manager.h"
#include "ui_menu/frame/main_menu.h"

namespace zolvane {
namespace {

std::string DescribeSavedRun() {
    const auto word = [](std::string_view key) { return Localization::GetTranslation(key); };
    // The saved index counts from 0; the player counts waves and rounds from 1, as the wave bar does.
    const int wave = SaveManager::get->GetCurrentWave() + 1;
    if (SaveManager::get->GetLeftInPvpMode()) return Format("{0} {1}", word("Pvp.round"), wave);
    if (SaveManager::get->GetLeftInSocialMode()) {
        return Format("{0}  - {1} {2}", word("SocialMode.Title"), word("Generic.Wave"), wave);
    }
    // With currentLevelGlobal 2, a saved wave index of 4 and 20 waves, the numbers read 3 and
    // 5/20. The chapter comes from currentLevelGlobal but the wave count from currentLevel, which
    // must exist in levels, as at() throws otherwise.
    return Format("{0} {1} - {2} {3}/{4}", word("Generic.Chapter"), R::get->currentLevelGlobal + 1,
                  word("Generic.Wave"), wave, R::get->GS->levels.at(R::get->currentLevel)->maxWave());
}

}  // namespace

void PopupResumeGame::Show(bool instant, bool forceInstantBackground, float delay) {
    textLevel->SetText(DescribeSavedRun());
    pvpModeCont->SetActive(SaveManager::get->GetLeftInPvpMode());
    PopupBase::Show(instant, forceInstantBackground, delay);
}

void PopupResumeGame::ClickYes() {
    // Keeps a second press from starting the run twice.
    canvas->interactable = false;
    if (SaveManager::get->GetLeftInSocialMode()) {
        // Set before PlaySocialMode, so that the flag is in place when the mode starts.
        ReloadSceneSettings::resumePreviousGame = true;
        R::get->socialModeManager->PlaySocialMode();
    } else {
        R::get->mainMenu->ResumePreviousGame();
    }
}

void PopupResumeGame::ClickNo() {
    R::get->mainMenu->RefuseToResumePreviousGame();
    Hide();
}

}  // namespace zolvane
