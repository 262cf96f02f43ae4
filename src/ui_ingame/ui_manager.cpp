/*
 * Prepares the screens of the game and sets which of them are visible at the start. Init has to
 * run first, as it calls InitScreens before it shows or hides anything. Later calls pass a
 * purchase on to its popup or put up a short message, which a sequence takes down when its counter
 * runs out.
 */
#include "ui_ingame/ui_manager.h"

#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/cards/menu_cards.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/hud/menu_start.h"
#include "ui_ingame/loot/loot_screen.h"
#include "ui_ingame/popups/airplane_fight_popup.h"
#include "ui_ingame/popups/popup_purchase_shortcut_with_hard.h"
#include "ui_ingame/popups/popup_revive.h"
#include "ui_ingame/popups/popup_summary.h"
#include "ui_ingame/popups/run_end/popup_win_lose.h"
#include "ui_ingame/pvp/pvp_end_final_screen.h"
#include "ui_ingame/pvp/pvp_end_transition_screen.h"
#include "ui_ingame/pvp/pvp_loot_screen.h"
#include "ui_ingame/toasts/toasts.h"
#include "ui_ingame/tooltip/menu_item_tooltip.h"
#include "ui_ingame/widgets/loading_overlay.h"
#include "ui_menu/popups/run_offer_popups.h"
#include "ui_menu/widgets/not_available_popup.h"

namespace zolvane {
namespace {

constexpr float kMessageSeconds = 2;

}  // namespace

void UIManager::Init() {
    InitScreens();
    notAvailablePopup->object->SetActive(false);

    menuStart->Show();
    menuBank->Show();
    menuCards->Show();

    // The popups have hidden themselves in their own Init.
    menuIngame->Hide();
    menuItem->Hide();
    popupAirplaneFight->HidePopup();

    overlayFX->SetActive(true);
    FSFadeIn->object->SetActive(false);
    // Set last, so it is true only once the screens are ready.
    isInit = true;
}

// A popup that hides itself in its own Init depends on being listed here, because UIManager::Init
// hides only a few by hand.
void UIManager::InitScreens() {
    questCompletedCartel->Init();
    achievementCompletedCartel->Init();
    menuStart->Init();
    menuBank->Init();
    menuIngame->Init();
    menuCards->Init();
    menuWin->Init();
    menuWinSocialMode->Init();
    menuLose->Init();
    menuItem->Init();
    menuPause->Init();
    menuRevive->Init();
    lootScreen->Init();
    pvpLootScreen->Init();
    popupPurchaseHard->Init();
    popupFastForwardOffer->Init();
    popupRerollWithHard->Init();
    popupPurchaseShopUpgradeWithHard->Init();
    loadingOverlay->Init();
    pvpTransitionScreen->Init();
    pvpEndFinalScreen->Init();
}

void UIManager::OfferHardCurrency(int price, Action onPurchased) {
    popupPurchaseHard->Show(price, std::move(onPurchased));
}

void UIManager::ShowMessage(const std::string& message) {
    notAvailablePopup->object->GetInChildren<Text>()->SetText(message);
    // Read before the counter is refilled, so that only one sequence runs at a time; two would
    // drain the counter twice as fast. A second message 1.5 seconds after the first replaces its
    // text and stays until 3.5.
    const bool isUp = notEnoughCurrencyMessageCounter > 0;
    notEnoughCurrencyMessageCounter = kMessageSeconds;
    if (!isUp) Run(KeepMessageUp());
}

Sequence UIManager::KeepMessageUp() {
    notAvailablePopup->object->SetActive(true);
    // ShowMessage can refill the counter between frames, which simply keeps this loop going.
    while (notEnoughCurrencyMessageCounter > 0) {
        co_await NextFrame();
        notEnoughCurrencyMessageCounter -= Time::Delta();
    }
    notAvailablePopup->object->SetActive(false);
}

}  // namespace zolvane
