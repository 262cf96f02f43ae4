#include "services/bridges/purchase_screens.h"

#include "foundation/boot/r.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/purchase_config.h"

namespace zolvane::purchase_screens {
namespace {

bool InMenu() {
    return R::get && R::get->mode == Mode::Menu;
}

}  // namespace

void ShowWaitScreen() {
    // TODO: ShowWaitForIAPScreen of the menu; in a run, of the fast-forward offer if it is active and enabled, else of
    // the missing-gems popup.
}

void HideWaitScreen() {
    // TODO: HideWaitForIAPScreen of the menu; in a run, of both offer popups.
}

void ReloadMenu() {
    if (InMenu()) Scenes::Load(Scenes::CurrentIndex());
}

void UnlockGearTab() {
    // TODO: the tab bar's Unlock(Gear).
}

void UnlockHeroesTab() {
    // TODO: the tab bar's Unlock(Heroes).
}

void RefreshHeroes() {
    // TODO: MainMenuHeroes::Refresh.
}

void RefreshTournament() {
    // TODO: MainMenuSocialMode::Init.
}

void ShowShopContent() {
    // TODO: MainMenuShopView::OnShopView(true).
}

void ShowPremiumPopup() {
    // TODO: Init, then Show(false, false, 0), of the menu's popupPremiumSubscription.
}

void HideSpecialOffer() {
    // TODO: hide the menu's specialOfferPopup at once.
}

void GrantWithFlyIn(CurrencyType type, int amount, PlacementTransaction placement) {
    // TODO: in place of this, the top bar's bank->ShowCurrencyFX(type, bank->object->Position(), amount, true,
    // placement, false).
    R::get->economyManager->AddCurrency(type, amount, placement, false);
}

void ShowCompletedPurchase(const PurchaseConfig&) {
    // TODO: in the menu, refresh the shop, HideSpecialOffer, refresh the wardrobe, and show skinUnlockedScreen with the
    // offer's skins if it has any.
}

void TellOfferPopupOfSuccess() {
    // TODO: OnPurchaseSuccessful of the fast-forward offer if it is active and enabled, else of the missing-gems popup.
}

}  // namespace zolvane::purchase_screens
