/*
 * Decides what the start screen shows and starts the run. Init activates exactly one of the start
 * button and the two tutorials, Show writes the title for the current run, and ClickButtonStart
 * hands over to the GameManager.
 */
#include "ui_ingame/hud/menu_start.h"

#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/economy/social_mode_settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"

namespace zolvane {

namespace {

/// A league run and a resumed PvP match start here too, and are no chapter of the story.
std::string RunTitle() {
    if (ReloadSceneSettings::pvpMode) return Localization::GetTranslation("Pvp.Title");
    if (ReloadSceneSettings::currentLevelData.As<SocialModeLevelData>())
        return Localization::GetTranslation("SocialMode.Title");
    // The level index counts from zero, so level 0 is shown as chapter 1.
    return Format("{0} {1}", Localization::GetTranslation("Generic.Chapter"), R::get->currentLevelGlobal + 1);
}

}  // namespace

void MenuStart::Init() {
    const bool isFirstRun = !SaveManager::get->GetFirstTutoShown();
    const bool extendable = RemoteConfigsLoader::BagExtensionConfig.usesExtendableBags;
    firstTuto->SetActive(isFirstRun && !extendable);
    firstTutoExtendable->SetActive(isFirstRun && extendable);
    buttonStart->SetActive(!isFirstRun);
    // Marked as soon as the tutorial is chosen, not when it is finished. A later Init therefore
    // shows the start button instead.
    if (isFirstRun) SaveManager::get->SetFirstTutoShown(true);
}

void MenuStart::Show() {
    object->SetActive(true);
    levelText->SetText(RunTitle());
}

void MenuStart::Hide() {
    object->SetActive(false);
}

void MenuStart::ClickButtonStart() {
    R::get->game->StartGame();
}

}  // namespace zolvane
