/*
 * Prepares the offer of a second life and carries out the answer. Show sets up the purchase
 * button, the portrait and the gem panel before the popup opens. Accepting leads through the
 * button's callback to the game's revival, while declining closes the popup and then ends the run.
 */
#include "ui_ingame/popups/popup_revive.h"

#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/services/localization.h"
#include "foundation/stats/character_data.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/ui_manager.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

void PopupRevive::Show(bool instant, bool forceInstantBackground, float delay) {
    const std::string label = Localization::GetTranslation("Stats.Revive");
    // Both ways of paying run this same callback. It holds a bare this, so the popup must live as
    // long as the button may call it.
    const auto revive = [this] { Revive(); };
    if (RemoteConfigsLoader::StoreConfig.reviveInRV) {
        buttonPurchase->SetRV(revive, label, PlacementTransaction::Revive);
    } else {
        buttonPurchase->SetGemPriceInRun(RemoteConfigsLoader::EconomySettings.CostToRevive, revive, label,
                                         PlacementTransaction::Revive);
    }
    // Read at each showing, so the portrait follows the character's current look.
    characterImage->sprite = R::get->game->characterData->CurrentPortrait();
    R::get->ui->menuBank->ShowPanel(CurrencyType::Hard);
    PopupBase::Show(instant, forceInstantBackground, delay);
}

void PopupRevive::Hide(bool instant) {
    R::get->ui->menuBank->HidePanel(CurrencyType::Soft);
    PopupBase::Hide(instant);
}

void PopupRevive::ClickButtonNoThanks() {
    Hide();
    R::get->ui->menuBank->HidePanel(CurrencyType::Hard);
    R::get->game->GameOver();
}

void PopupRevive::Revive() {
    R::get->game->OnPlayerRevive();
}

}  // namespace zolvane
