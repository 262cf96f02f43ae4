/*
 * Passes the news of a purchase on to whichever screens exist, so that the purchase code needs to
 * know nothing of the UI. Calls look their screen up again through the registry and keep no state,
 * so nothing goes stale when the scene changes. Menu calls go to the main menu and its parts,
 * while a run's go to one of its two offer popups.
 */
#include "services/bridges/purchase_screens.h"

#include "foundation/boot/r.h"
#include "foundation/economy/purchase_config.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/ui_manager.h"
#include "ui_menu/frame/main_menu.h"
#include "ui_menu/frame/main_menu_panel_top.h"
#include "ui_menu/frame/main_menu_tab_bar.h"
#include "ui_menu/heroes/main_menu_heroes.h"
#include "ui_menu/league/main_menu_social_mode.h"
#include "ui_menu/map/main_menu_map.h"
#include "ui_menu/popups/popup_premium_subscription.h"
#include "ui_menu/popups/popup_special_offer.h"
#include "ui_menu/popups/run_offer_popups.h"
#include "ui_menu/shop/main_menu_shop_view.h"
#include "ui_menu/wardrobe/skin_unlocked_screen.h"
#include "ui_menu/wardrobe/wardrobe_screen.h"

namespace zolvane::purchase_screens {
namespace {

// Each is empty in the other scenes.
Ref<MainMenu> Menu() {
    return R::get ? R::get->mainMenu : nullptr;
}
Ref<UIManager> RunScreens() {
    return R::get ? R::get->ui : nullptr;
}

/// Of a run's two offers, the one that a purchase belongs to.
template <class Use>
void WithOfferPopup(Use use) {
    const Ref<UIManager> ui = RunScreens();
    if (!ui) return;
    // popupPurchaseHard is the fallback: it is used whenever the fast-forward popup is not active,
    // even if it is hidden itself. The callback is generic, so the two popups need no common base.
    ui->popupFastForwardOffer->IsActiveAndEnabled() ? use(ui->popupFastForwardOffer) : use(ui->popupPurchaseHard);
}

}  // namespace

void ShowWaitScreen() {
    if (Menu()) Menu()->ShowWaitForIAPScreen();
    WithOfferPopup([](auto popup) { popup->ShowWaitForIAPScreen(); });
}

void HideWaitScreen() {
    if (Menu()) Menu()->HideWaitForIAPScreen();
    // Both popups are told, as the active one may have changed since ShowWaitScreen picked it.
    if (const Ref<UIManager> ui = RunScreens()) {
        ui->popupFastForwardOffer->HideWaitForIAPScreen();
        ui->popupPurchaseHard->HideWaitForIAPScreen();
    }
}

void ReloadMenu() {
    if (Menu()) Scenes::Load(Scenes::CurrentIndex());
}

void UnlockGearTab() {
    if (Menu()) Menu()->tabBar->Unlock(MainMenuButtonTabType::Gear);
}

void UnlockHeroesTab() {
    if (Menu()) Menu()->tabBar->Unlock(MainMenuButtonTabType::Heroes);
}

void RefreshHeroes() {
    if (Menu()) Menu()->heroes->Refresh();
}

void RefreshTournament() {
    if (Menu()) Menu()->map->tournamentScreen->Init();
}

void ShowShopContent() {
    if (Menu()) Menu()->shop->Show();
}

void ShowPremiumPopup() {
    if (!Menu()) return;
    Menu()->popupPremiumSubscription->Init();
    Menu()->popupPremiumSubscription->Show();
}

void HideSpecialOffer() {
    if (Menu()) Menu()->specialOfferPopup->Hide(true);
}

// Nothing here tests for the menu, so callers must check first, as GiveRewards does through the
// registry's mode.
void GrantWithFlyIn(CurrencyType type, int amount, PlacementTransaction placement) {
    const Vec3 middleOfScreen(Menu()->object->WorldRect().Center(), 0);
    Menu()->panelTop->menuBank->ShowCurrencyFX(type, middleOfScreen, amount, true, placement, false);
}

void ShowCompletedPurchase(const PurchaseConfig& offer) {
    if (!Menu()) return;
    Menu()->shop->Refresh();
    HideSpecialOffer();
    Menu()->map->wardrobeScreen->Refresh();
    // An offer without skins skips this screen, which would have nothing to show.
    if (!offer.skinsUnlocked.empty()) Menu()->skinUnlockedScreen->Show(offer.skinsUnlocked);
}

void TellOfferPopupOfSuccess() {
    WithOfferPopup([](auto popup) { popup->OnPurchaseSuccessful(); });
}

}  // namespace zolvane::purchase_screens
