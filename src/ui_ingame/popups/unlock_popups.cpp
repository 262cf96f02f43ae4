/*
 * Sets up the buttons of the two unlock popups and passes the player's decision to the in-game
 * menu. The popups unlock nothing themselves: a paid button ends in one of the menu's Confirm
 * calls, and closing in one of its Cancel calls.
 */
#include "ui_ingame/popups/unlock_popups.h"

#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/services/localization.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/ui_manager.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {

void PopupUnlockItem::Show(bool instant, bool forceInstantBackground, float delay) {
    // With freeRVUnlock at 2, counts of 0 and 1 offer the video, and from 2 on the item costs
    // gems. The counter is only read here.
    const bool free = R::get->game->rvLockedItemThisGame < RemoteConfigsLoader::HCFocus.freeRVUnlock;
    const auto unlock = [] { R::get->ui->menuIngame->ConfirmItemRVUnlock(); };
    const auto placement = PlacementTransaction::InGameUnlockItem;
    // Both are set at every opening, since the popup may have last been shown with the other one.
    buttonRV->object->SetActive(free);
    buttonHard->object->SetActive(!free);
    if (free) {
        buttonRV->SetRV(unlock, Localization::GetTranslation("Generic.FreeUnlock"), placement);
    } else {
        buttonHard->SetGemPriceInRun(RemoteConfigsLoader::HCFocus.rvPrice, unlock,
                                     Localization::GetTranslation("Popups.Unlock") + "  ", placement);
    }
    PopupBase::Show(instant, forceInstantBackground, delay);
}

void PopupUnlockItem::Cancel() {
    R::get->ui->menuIngame->CancelItemRVUnlock();
}

void PopupUnlockBagSlot::ShowForRVLock(bool instant, bool forceInstantBackground, float delay) {
    // Leaves early so that a repeated call neither binds the button again nor restarts the
    // opening.
    if (IsOpen()) return;
    buttonPurchase->SetRV([] { R::get->ui->menuIngame->ConfirmBagSlotUnlock(); },
                          Localization::GetTranslation("Generic.FreeUnlock"),
                          PlacementTransaction::UnlockBagSlotWithRV);
    Show(instant, forceInstantBackground, delay);
}

void PopupUnlockBagSlot::Cancel() {
    R::get->ui->menuIngame->CancelBagSlotRVUnlock();
}

}  // namespace zolvane
