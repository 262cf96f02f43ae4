#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class PurchaseConfig;
enum class CurrencyType : int;
enum class PlacementTransaction : int;

/// What the screens do about a purchase, apart from what it grants. Unless it says otherwise, each of these does
/// nothing in a scene that lacks its screen.
namespace purchase_screens {

/// The cover that keeps the player's taps away while the store works.
void ShowWaitScreen();
void HideWaitScreen();

// In the menu.
void ReloadMenu();
void UnlockGearTab();
void UnlockHeroesTab();
void RefreshHeroes();
void RefreshTournament();
void ShowShopContent();
void ShowPremiumPopup();
void HideSpecialOffer();
/// Adds the amount to the wallet at once, and flies it to its counter. Needs the menu.
void GrantWithFlyIn(CurrencyType type, int amount, PlacementTransaction placement);
void ShowCompletedPurchase(const PurchaseConfig& offer);

// In a run.
void TellOfferPopupOfSuccess();

}  // namespace purchase_screens
}  // namespace zolvane
