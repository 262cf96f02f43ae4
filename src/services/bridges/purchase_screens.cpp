#include "services/bridges/purchase_screens.h"

#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/purchase_config.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane::purchase_screens {

// TODO: the calls into MainMenu, PopupPurchaseHard and PopupFastForwardOffer, once those exist.
void ShowWaitScreen() {}
void HideWaitScreen() {}
void UnlockGearTab() {}
void UnlockHeroesTab() {}
void RefreshHeroes() {}
void RefreshTournament() {}
void ShowShopContent() {}
void ShowPremiumPopup() {}
void HideSpecialOffer() {}
void ShowCompletedPurchase(const PurchaseConfig&) {}
void TellOfferPopupOfSuccess() {}

void ReloadMenu() {
    if (R::get && R::get->mode == Mode::Menu) Scenes::Load(Scenes::CurrentIndex());
}

void GrantWithFlyIn(CurrencyType type, int amount, PlacementTransaction placement) {
    R::get->economyManager->AddCurrency(type, amount, placement, false);  // TODO: through the menu's bank.
}

}  // namespace zolvane::purchase_screens
