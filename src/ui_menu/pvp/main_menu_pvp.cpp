/*
 * Runs the page where the player edits a name, opens the PvP popups and starts a match. Init must
 * run first: it wires the page up and chooses between the unlocked and the locked content. The
 * name and the hero are read afresh from the save and the equipped hero by ShowPlayer, and an
 * edited name goes back to the save when editing ends.
 */
#include "ui_menu/pvp/main_menu_pvp.h"

#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_settings.h"
#include "foundation/save/save_manager.h"
#include "foundation/stats/character_data.h"
#include "ui_ingame/pvp/popup_pvp_leaderboard.h"
#include "ui_ingame/pvp/popup_pvp_rankings.h"
#include "ui_ingame/pvp/pvp_loading_screen.h"
#include "ui_ingame/pvp/pvp_rank_ui.h"
#include "ui_ingame/widgets/hero_portrait.h"
#include "ui_ingame/widgets/notification.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/map/main_menu_map.h"
#include "ui_menu/wardrobe/wardrobe_screen.h"

namespace zolvane {

namespace {

constexpr char kNameFieldTween[] = "ColorInputField";
constexpr Color kNameFieldAtRest = Color::Hex(0xffd6bc);

}  // namespace

void MainMenuPVP::Init() {
    ShowPlayer();
    // The wardrobe can change the equipped hero or skin, so the portrait is set up again when it
    // closes.
    R::get->mainMenu->map->wardrobeScreen->onHidden.Add(this, [this] { ShowPlayer(); });
    playerNameField->color = kNameFieldAtRest.WithAlpha(playerNameField->color.a);
    // The popups are prepared before the lock is checked, because the leaderboard button sits
    // outside the unlocked content and works while the page is locked.
    leaderboardPopup->Init();
    rankingsPopup->Init();

    const int unlockLevel = RemoteConfigsLoader::PvPConfig.unlockLevel;
    // With an unlock level of 10, a maxLevelGlobal of 9 is enough.
    const bool unlocked = R::get->maxLevelGlobal + 1 >= unlockLevel;
    pvpActiveCont->SetActive(unlocked);
    pvpNotActiveCont->SetActive(!unlocked);
    if (!unlocked) {
        pvpNotActiveReasonText->SetText(MainMenu::UnlockMessage(unlockLevel));
        // The badge and the rank belong to the unlocked content, so a locked page leaves them
        // uninitialised.
        return;
    }
    wardrobeButtonNotif->Init();
    rankUI->Refresh();
}

void MainMenuPVP::OnScrollToPanel() {
    MainMenuPanel::OnScrollToPanel();
    ShowPlayer();
}

void MainMenuPVP::ShowPlayer() {
    playerName->SetText(SaveManager::get->GetPlayerName());
    heroPortrait->Setup(R::get->GS->GetEquippedHero()->GetCurrentSkin());
}

void MainMenuPVP::OnClickPlayButton() {
    // Set first, so that the mode is already in place when the loading screen is shown.
    ReloadSceneSettings::pvpMode = true;
    R::get->mainMenu->pvpLoadingScreen->Show();
}

void MainMenuPVP::ClickWardrobeButton() {
    R::get->mainMenu->map->wardrobeScreen->Show(MainMenuWardrobeScreen::WardrobeTabTypes::Offers);
}

void MainMenuPVP::ClickLeaderboardButton() {
    leaderboardPopup->Show(false, false, 0);
}

void MainMenuPVP::ClickRankingsButton() {
    rankingsPopup->Show(false, false, 0);
}

void MainMenuPVP::OnEnterPlayerName() {
    TintNameField(kBlack);
}

void MainMenuPVP::OnExitPlayerName() {
    TintNameField(kNameFieldAtRest);
    Tween::PunchScale(playerName->object, 0.1f, 0.4f, 1);
    SaveManager::get->SetPlayerName(playerName->GetText());
}

void MainMenuPVP::TintNameField(Color color) {
    // Completing the running tint first keeps two tweens from fighting over the field when editing
    // starts and ends within 0.3 s. The field's own alpha is carried into the target, so only the
    // hue changes.
    Tweens(kNameFieldTween).Complete();
    Tween::Tint(playerNameField, color.WithAlpha(playerNameField->color.a), 0.3f).Id(kNameFieldTween);
}

}  // namespace zolvane
