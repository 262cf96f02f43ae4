/*
 * Runs one card of the upgrade shop in either of two forms. In the buy form, `Refresh` puts a
 * price in coins, gems or a video on the button, and a payment leads to `OnPurchase`. In the pick
 * form the card itself is the button, and the outcome arrives through `OnPurchasedWithRV` or
 * `OnNotPurchased`. Cards are reused: `Init` clears what the last offer left behind and must come
 * before `Show`.
 */
#include "ui_ingame/shop/gameplay_upgrades_item.h"

#include "bag/shop/upgrades_manager.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/economy/shop_upgrade_data.h"
#include "foundation/services/localization.h"
#include "meta/quests/quests_manager.h"
#include "services/bridges/zolvane_iap.h"
#include "ui_ingame/cards/menu_cards.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/popups/popup_purchase_shortcut_with_hard.h"
#include "ui_ingame/shop/popup_gameplay_upgrades.h"
#include "ui_ingame/ui_manager.h"
#include "ui_menu/widgets/button_purchase.h"

namespace zolvane {
namespace {

constexpr PlacementTransaction kPlacement = PlacementTransaction::InGameShopUpgrade;

Ref<MenuIngame> Hud() {
    return R::get->ui->menuIngame;
}

}  // namespace

bool GameplayUpgradesItem::HasOffer() const {
    // A card out of stock still has an upgrade, but one without data; its `special` flag is read
    // all the same.
    return _upgrade && _upgrade->data;
}

void GameplayUpgradesItem::Init(Shared<ShopUpgrade> upgrade) {
    // Goes first, as everything below reads `_upgrade`, which must not be null.
    UpgradePanel::Init(std::move(upgrade));
    taken = false;
    price = _upgrade->price;
    soldBase->SetActive(false);
    soldSpecial->SetActive(false);
    boughtLabel->object->SetActive(false);
    SetGray(0);

    const bool picking = PopupGameplayUpgrades::UsesPickMenu();
    picking ? SetSoldTexts("UpgradeShop.GotIt", "Upgrade.GotIt") : SetSoldTexts("Upgrade.Sold", "Upgrade.Sold");
    // One way to take the offer is open at a time: the card in the pick form, the buy button
    // otherwise, and neither without an offer.
    button->interactable = picking && HasOffer();
    buttonBuy->object->SetActive(!picking && HasOffer());
    SetUpgradePrice();

    // Measured once, because a taken card stays enlarged; measuring again would let a reused card
    // grow from 1 to 1.05 and then to 1.1025.
    if (!baseScale) baseScale = object->LocalScale();
    // A running scale tween would otherwise overwrite the size set next.
    Tweens(object).Kill();
    object->SetLocalScale(*baseScale);
}

void GameplayUpgradesItem::Show(bool /*isSummary*/) {
    outOfStockBase->SetActive(!HasOffer() && !_upgrade->special);
    outOfStockSpecial->SetActive(!HasOffer() && _upgrade->special);
    if (HasOffer()) {
        UpgradePanel::Show(/*isSummary=*/false);
        Refresh();
    } else {
        // An empty card is still shown, with its out-of-stock panel, but skips the base panel and
        // the price, which need data.
        object->SetActive(true);
    }
}

void GameplayUpgradesItem::SetSoldTexts(std::string_view statKey, std::string_view specialKey) {
    soldTextBase->SetText(Localization::GetTranslation(statKey));
    soldTextSpecial->SetText(Localization::GetTranslation(specialKey));
}

void GameplayUpgradesItem::SetGray(float amount) {
    for (const Ref<Image>& image : imgToGray) image->gray = amount;
}

// The price.

void GameplayUpgradesItem::Refresh() {
    if (PopupGameplayUpgrades::UsesPickMenu()) return;
    // Premium players are not offered videos, and the flag stays off until something outside this
    // class sets it again.
    if (ZolvaneIAP::get->HasPremium()) canBeSetToAd = false;
    if (canBeSetToAd) {
        buttonBuy->SetToCurrencyOrRV(price, CurrencyType::Ingame, Weak(this, [this] { OnPurchase(true); }), "",
                                     kPlacement);
    } else {
        SetUpgradePrice();
    }
}

void GameplayUpgradesItem::SetUpgradePrice() {
    // Gems replace coins only when the config lets videos pay and the player has premium.
    if (RemoteConfigsLoader::ShopUpgradesConfig.payWithRV && ZolvaneIAP::get->HasPremium()) {
        SetHardPrice();
    } else {
        SetCoinPrice();
    }
}

void GameplayUpgradesItem::SetHardPrice() {
    // The cost in gems is one figure from the config, whatever the card's price in coins.
    buttonBuy->SetGemPriceInRun(RemoteConfigsLoader::ShopUpgradesConfig.hardCostForPremiumUsers,
                                Weak(this, [this] { OnPurchase(true); }), "", kPlacement);
}

void GameplayUpgradesItem::SetCoinPrice() {
    const Action offerToPayInGems = Weak(this, [this] {
        // Counted at the moment of the tap, so coins earned since the price was set are included:
        // a price of 50 with 30 coins leaves 20 to cover. Once that is paid, the button is clicked
        // again and the purchase goes the usual way in coins.
        const int missing = price - R::get->economyManager->GetValue(CurrencyType::Ingame);
        R::get->ui->popupPurchaseShopUpgradeWithHard->Show({{CurrencyType::Ingame, missing}},
                                                           Weak(this, [this] { buttonBuy->OnClick(); }), kPlacement);
    });
    // The button stays enabled when coins are short, or the tap could not lead to the offer in
    // gems.
    buttonBuy->SetCurrencyPrice(price, CurrencyType::Ingame, Weak(this, [this] { OnPurchase(true); }), offerToPayInGems,
                                "", kPlacement, /*disableIfTooExpensive=*/false);
}

// Taking the upgrade.

void GameplayUpgradesItem::OnPurchase(bool showSoldPanel) {
    // `taken` is set and tested in one step, so a second callback cannot grant the upgrade twice;
    // `Init` clears it for the next offer.
    if (std::exchange(taken, true)) return;
    const Ref<GameManager> game = R::get->game;
    PopupGameplayUpgrades::OpenShopChest();
    R::get->questsManager->OnShopUpgradeBought();
    game->upgradesManager->AddUpgrade(_upgrade->data->ID);
    // An instant upgrade takes effect here, in addition to being recorded above.
    if (_upgrade->data->type == ShopUpgradeType::Instant) game->upgradesManager->ApplyInstantUpgrade(_upgrade);

    ShowTaken(showSoldPanel);
    // A purchase paid with a video uses up the HUD's permission, which has to be withdrawn before
    // the popup refreshes below.
    if (buttonBuy->lastPurchasePaymentType == ButtonPurchase::LastPurchasePaymentType::RV)
        Hud()->canUseAdToPurchaseUpgrade = false;
    R::get->ui->menuCards->Refresh(/*silent=*/true);
    Hud()->popupGameplayUpgrades->Refresh();
    game->battleManager->hero->RefreshMaxHealth();
}

void GameplayUpgradesItem::ShowTaken(bool showSoldPanel) {
    const bool special = _upgrade->special;
    buttonBuy->object->SetActive(false);
    // The pick form passes false and shows `boughtLabel` instead.
    if (showSoldPanel) (special ? soldSpecial : soldBase)->SetActive(true);
    Tween::Scale(object, *baseScale * 1.05f, 0.35f).Eased(Ease::InOutBack);
    Hud()->ShowUpgradeFX(icon->object->Position(), icon->sprite, special ? 1 : 5, special ? 200 : 110);
}

void GameplayUpgradesItem::OnIndividualPurchaseNewRVSystem() {
    OnPurchasedWithRV();
    // The popup is told last, when this card already counts as taken.
    Hud()->popupGameplayUpgrades->OnUniquePurchaseNewRVSystem(this);
}

void GameplayUpgradesItem::OnPurchasedWithRV() {
    OnPurchase(/*showSoldPanel=*/false);
    boughtLabel->object->SetActive(true);
}

void GameplayUpgradesItem::OnNotPurchased() {
    SetGray(1);
    Tween::PunchScale(object, -0.15f, 0.35f, 1);
    // The sold panels double as the notice on cards that were passed over; `Init` restores their
    // usual words. A card without an offer turns grey too, but gets no notice.
    SetSoldTexts("UpgradeShop.NotPurchased", "UpgradeShop.NotPurchased");
    (_upgrade->special ? soldSpecial : soldBase)->SetActive(HasOffer());
}

}  // namespace zolvane
