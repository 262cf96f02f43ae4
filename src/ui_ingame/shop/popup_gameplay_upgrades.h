#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class ButtonPurchase;
class GameplayUpgradesItem;
class ShopUpgrade;

/// The upgrade shop of a run, in one of two forms. In the price form the player buys any of the three cards and then
/// goes on; in the pick form one card is free, or all of them for a video, and the shop closes by itself.
class PopupGameplayUpgrades : public Component {
public:
    Ref<ButtonPurchase> buttonReroll;
    Ref<Button> buttonContinue;
    Ref<ButtonPurchase> buttonGetAll;
    std::vector<Ref<GameplayUpgradesItem>> upgradeItems;
    Ref<Object> chooseUpgradeBanner;

    static bool UsesPickMenu();
    /// With paid items the shop is a chest, which opens as the player takes from it or leaves.
    static void OpenShopChest();

    void Show(const std::vector<Shared<ShopUpgrade>>& upgrades);
    void Hide() { object->SetActive(false); }
    /// After each purchase.
    void Refresh();
    /// Prices the reroll.
    void RefreshCurrency();

    // The pick form.
    void OnUniquePurchaseNewRVSystem(Ref<GameplayUpgradesItem> bought);
    void OnAdWatchedForNewRVSystem();

private:
    void HandleUI();
    void ContinueAfterPurchaseNewRVSystem();
    Sequence ContinueAfterDelay();
};

Ref<PopupGameplayUpgrades> BuildPopupGameplayUpgrades();

}  // namespace zolvane
