/*
 * Stops game time while the hero's stats are open, and in a run also lists the passive upgrades
 * and lets the player leave. Show remembers the speed and Hide gives it back, so a way out that
 * skips Hide must set the speed itself. PopupSummaryGame fills its own parts first and then goes
 * through the same Show.
 */
#include "ui_ingame/popups/popup_summary.h"

#include "bag/shop/upgrades_manager.h"
#include "battle/run/controller.h"
#include "battle/run/game_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/boot/reload_scene_settings.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/services/localization.h"
#include "ui_ingame/shop/upgrade_panel.h"
#include "ui_ingame/widgets/stat_cartel.h"

namespace zolvane {

void PopupSummary::Show(bool instant, bool forceInstantBackground, float delay) {
    // Only the first Show may store the speed: a second one while open would store 0, and Hide
    // would then leave the game standing still.
    if (!IsOpen()) previousTimescale = Time::scale;
    Time::scale = 0;
    statsPanel->Show(false);
    PopupBase::Show(instant, forceInstantBackground, delay);
}

void PopupSummary::Hide(bool instant) {
    // Asked before the base closes the popup. If it is not open, the current speed is left alone,
    // as the stored one may be out of date.
    if (IsOpen()) Time::scale = previousTimescale;
    PopupBase::Hide(instant);
}

void PopupSummaryGame::Show(bool instant, bool forceInstantBackground, float delay) {
    const bool pvp = ReloadSceneSettings::pvpMode;
    const bool hasCards = ShowPassiveUpgrades();
    pvpIcon->object->SetActive(pvp);
    upgradesCont->Parent()->SetActive(hasCards);
    // In PvP the note shows even beside cards; otherwise it takes their place when there are none.
    specialUpgradesParent->SetActive(pvp || !hasCards);
    specialUpgradesAltText->SetText(
        Localization::GetTranslation(pvp ? "Menu.PvP.SummarySpecial" : "Menu.Summary.NoUpgrade"));
    PopupSummary::Show(instant, forceInstantBackground, delay);
}

bool PopupSummaryGame::ShowPassiveUpgrades() {
    const Ref<UpgradesManager> upgrades = R::get->game->upgradesManager;
    for (const auto& [id, level] : upgrades->dicoUpgradesLevel) {
        const Shared<ShopUpgradeData> data = upgrades->dicoUpgrades.at(id);
        if (level <= 0 || data->type != ShopUpgradeType::Passive) continue;
        Ref<UpgradePanel>& card = dicoUpgradePanels[id];
        // A card is cloned once for each id and then reused, so opening the pause again refreshes
        // its level instead of adding a second card.
        if (!card) card = Clone(upgradePanelPrefab, upgradesCont);
        card->Init(MakeShared<ShopUpgrade>(
            ShopUpgrade{.special = true, .data = data, .level = level, .maxLevel = data->maxLevel}));
        card->Show(true);
    }
    return !dicoUpgradePanels.empty();
}

void PopupSummaryGame::ClickButtonMainMenu() {
    if (R::get->game->inSocialMode) return EndLeagueRun();

    canvas->interactable = false;
    R::get->economyManager->SaveAllCurrencyValues();
    SaveManager::get->SetLeftDuringAGame(false);
    ReloadSceneSettings::resumePreviousGame = false;
    ReloadSceneSettings::clickedHomeAfterPlayingLevel = true;
    // The popup is left without Hide, so the stopped time must be started again here before the
    // menu loads.
    Time::scale = 1;
    R::get->LoadMainMenu();
}

void PopupSummaryGame::EndLeagueRun() {
    const Ref<GameManager> game = R::get->game;
    // Closing first gives the game its speed back before the run is ended.
    Hide(true);
    // First, so that the blast of a bomber that is stopped cannot end the run a second time.
    game->playerDead = true;
    if (game->phase == GamePhase::Battle) game->battleManager->OnPlayerDeath();
    game->GameOver();
    game->controls->Stop();
}

}  // namespace zolvane
