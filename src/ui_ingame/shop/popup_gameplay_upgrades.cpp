/*
 * Fills the three cards, sets up the buttons around them and, in the pick form, closes the shop
 * after the choice. Show hands out the upgrades and ends in HandleUI, which picks the form through
 * UsesPickMenu and makes the popup visible. A single pick and the watched video both end in
 * ContinueAfterPurchaseNewRVSystem, which locks the popup and starts the delayed exit through the
 * in-game menu.
 */
#include "ui_ingame/shop/popup_gameplay_upgrades.h"

#include "bag/shop/upgrades_manager.h"
#include "battle/field/level.h"
#include "battle/field/level_manager.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/economy/costs_economy_data.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/services/localization.h"
#include "services/bridges/zolvane_iap.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/shop/gameplay_upgrades_item.h"
#include "ui_ingame/ui_manager.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {
namespace {

/// How long the pick form stays up after the choice, in real seconds.
constexpr float kCloseDelay = 1.2f;

}  // namespace

// Premium rules the pick form out unless paid items are on: with payWithRV set, a premium player
// without paid items gets the price form.
bool PopupGameplayUpgrades::UsesPickMenu() {
    return RemoteConfigsLoader::ShopUpgradesConfig.payWithRV &&
           (!ZolvaneIAP::get->HasPremium() || RemoteConfigsLoader::PaidIGItems.usesPaidItems);
}

void PopupGameplayUpgrades::OpenShopChest() {
    if (RemoteConfigsLoader::PaidIGItems.usesPaidItems && !R::get->game->inSocialMode)
        R::get->levelManager->level->OpenChest();
}

void PopupGameplayUpgrades::Show(const std::vector<Shared<ShopUpgrade>>& upgrades) {
    // The loop goes by the cards, so with three cards a list of two upgrades makes at() throw, and
    // a fourth upgrade is ignored.
    for (size_t i = 0; i < upgradeItems.size(); ++i) {
        upgradeItems[i]->Init(upgrades.at(i));
        upgradeItems[i]->Show(/*isSummary=*/false);
    }
    HandleUI();
}

void PopupGameplayUpgrades::HandleUI() {
    // Asked once, so that the banner and the two buttons agree: either Get all or Continue is up,
    // not both.
    const bool picking = UsesPickMenu();
    chooseUpgradeBanner->SetActive(picking);
    buttonGetAll->object->SetActive(picking);
    buttonContinue->object->SetActive(!picking);
    buttonReroll->object->SetActive(!R::get->game->upgradesManager->IsFirstEverUpgradesShop());
    if (picking) {
        buttonGetAll->SetRV(Weak(this, [this] { OnAdWatchedForNewRVSystem(); }),
                            Localization::GetTranslation("Generic.GetAll"), PlacementTransaction::ProgressiveAdOffer);
    }
    object->SetActive(true);
}

void PopupGameplayUpgrades::Refresh() {
    for (const Ref<GameplayUpgradesItem>& card : upgradeItems) {
        // Set before the card's own Refresh, so that a refresh that reads it sees the current
        // value.
        card->canBeSetToAd = R::get->ui->menuIngame->canUseAdToPurchaseUpgrade;
        card->Refresh();
    }
    RefreshCurrency();
}

void PopupGameplayUpgrades::RefreshCurrency() {
    const int price = R::get->economyManager->CostsEconomy()->GetCostToReroll(CostsEconomyData::RerollPlace::Shop);
    buttonReroll->SetGemPriceInRun(
        price, [] { R::get->ui->menuIngame->RerollShop(); }, Localization::GetTranslation("Gameplay.Reroll") + " ",
        PlacementTransaction::InGameShopReroll);
}

void PopupGameplayUpgrades::OnUniquePurchaseNewRVSystem(Ref<GameplayUpgradesItem> bought) {
    for (const Ref<GameplayUpgradesItem>& card : upgradeItems) {
        if (card != bought) card->OnNotPurchased();
    }
    ContinueAfterPurchaseNewRVSystem();
}

void PopupGameplayUpgrades::OnAdWatchedForNewRVSystem() {
    for (const Ref<GameplayUpgradesItem>& card : upgradeItems) {
        if (card->HasOffer()) card->OnPurchasedWithRV();
    }
    ContinueAfterPurchaseNewRVSystem();
}

void PopupGameplayUpgrades::ContinueAfterPurchaseNewRVSystem() {
    // The cards lock and the buttons go before the wait begins; otherwise a second pick or a
    // reroll could come in while the shop is closing.
    for (const Ref<GameplayUpgradesItem>& card : upgradeItems) card->button->interactable = false;
    buttonReroll->object->SetActive(false);
    buttonGetAll->object->SetActive(false);
    Run(ContinueAfterDelay());
}

Sequence PopupGameplayUpgrades::ContinueAfterDelay() {
    // The chest opens at the start of the wait, so the player sees it before the menu moves on.
    OpenShopChest();
    co_await RealSeconds(kCloseDelay);
    R::get->ui->menuIngame->ClickButtonContinue();
}

}  // namespace zolvane
