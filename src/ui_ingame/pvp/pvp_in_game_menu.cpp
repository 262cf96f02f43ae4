/*
 * Runs the shop bar between PvP rounds. Show lays out the match state, and Update compares coins
 * and reroll cost with the cached values and calls OnCurrencyChanged when either differs, which
 * reprices the buttons and the loot. A paid reroll and a paid tier upgrade both end in DoReroll.
 * The lock lives in the loot zone's isLocked, and the lock button just mirrors it.
 */
#include "ui_ingame/pvp/pvp_in_game_menu.h"

#include "bag/grid/bag.h"
#include "bag/grid/bag_slot.h"
#include "bag/grid/bag_zone.h"
#include "bag/loot/paid_items_loot_zone.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/economy/costs_economy_data.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/services/localization.h"
#include "meta/pvp/pvp_manager.h"
#include "ui_ingame/cards/menu_cards.h"
#include "ui_ingame/popups/popup_purchase_shortcut_with_hard.h"
#include "ui_ingame/pvp/heart_panel.h"
#include "ui_ingame/pvp/lock_button.h"
#include "ui_ingame/pvp/pvp_texts.h"
#include "ui_ingame/pvp/pvp_upgrade_button.h"
#include "ui_ingame/pvp/rounds_bar.h"
#include "ui_ingame/ui_manager.h"
#include "ui_menu/widgets/button_reroll.h"

namespace zolvane {

namespace {

int Coins() {
    return R::get->economyManager->GetValue(CurrencyType::Ingame);
}

int RerollCost() {
    return R::get->economyManager->CostsEconomy()->GetCostToReroll(CostsEconomyData::RerollPlace::PvpShop);
}

/// In whole hundreds, rounded down.
std::string HealthBonusText(float multiplier) {
    // 2.9 becomes 2 and gives "+100% HP", 3 gives "+200% HP", and anything below 2 gives an empty
    // text.
    const int whole = TruncateToInt(multiplier);
    return whole >= 2 ? Format("+{0}% HP", (whole - 1) * 100) : "";
}

}  // namespace

void PvpInGameMenu::Show() {
    const Ref<GameManager> game = R::get->game;
    object->SetActive(true);
    heartPanel->Refresh();
    roundsBar->Refresh(game->currentWave);
    pvpLockButton->SetUnlocked();
    ShopLevelUp->SetActive(false);

    // The top bar moves under the menu cards, as their first child. Its scale and position are set
    // again because they now count from the new parent.
    topBar->SetParent(R::get->ui->menuCards->object);
    topBar->SetAsFirstSibling();
    topBar->SetLocalScale(1);
    topBar->SetAnchoredPosition({0, 0});
    topBar->SetActive(true);

    // Called directly, since Update would skip the refresh if coins and cost had not changed since
    // the last visit.
    OnCurrencyChanged();
    // Waves count from 0, so wave 0 reads as round 1.
    RoundText->SetText(Numbered("Pvp.round", game->currentWave + 1));
    HPText->SetText(HealthBonusText(game->pvpManager->GetPlayerHealthMultiplicator()));
}

void PvpInGameMenu::Hide() {
    object->SetActive(false);
    // No longer a child of this object after Show, so it has to be switched off by itself.
    topBar->SetActive(false);
}

void PvpInGameMenu::Update() {
    if (Coins() != currentMoney || RerollCost() != currentRerollCost) OnCurrencyChanged();
}

void PvpInGameMenu::OnCurrencyChanged() {
    // Both values are stored before the refreshes, which read them; storing them also keeps Update
    // from firing again.
    currentRerollCost = RerollCost();
    currentMoney = Coins();
    RefreshRerollButton();
    RefreshUpgradeButton();
    R::get->game->pvpLootZone->RefreshPrice();
}

void PvpInGameMenu::RefreshRerollButton() {
    const Ref<GameManager> game = R::get->game;
    buttonReroll->SetCurrencyPrice(
        currentRerollCost, game->bagZone->bag->rerollPriceMultiply != 1, CurrencyType::Ingame,
        [this] { OnRerollClicked(); }, [this] { OfferCoinsForReroll(); },
        Localization::GetTranslation("Gameplay.Reroll") + " ", PlacementTransaction::Reroll, false);
    // Apart from the lock, the button stays enabled even when coins are short, as such a click
    // leads to OfferCoinsForReroll.
    if (game->pvpLootZone->isLocked) {
        buttonReroll->Disable();
    } else {
        buttonReroll->Enable();
    }
    rerollRemainingBackground->object->SetActive(game->freeRerollLeft > 0);
}

void PvpInGameMenu::RefreshUpgradeButton() {
    const Ref<PvpManager> pvp = R::get->game->pvpManager;
    const int price = pvp->GetUpgradePrice();
    // There is no callback for too few coins: the button is disabled in that case. Having exactly
    // the price is enough.
    upgradeButton->SetCurrencyPrice(
        price, CurrencyType::Ingame, [this] { OnUpgradeClicked(); }, {}, {}, PlacementTransaction::pvpUpgradeLoot,
        false);
    if (!pvp->IsUpgradeMaxed() && currentMoney >= price) {
        upgradeButton->Enable();
    } else {
        upgradeButton->Disable();
    }
}

void PvpInGameMenu::OfferCoinsForReroll() {
    // The coins are read afresh: at a cost of 30 with 12 owned, the popup asks for 18. Afterwards
    // the reroll button is clicked again, so the reroll itself is still paid in the usual way.
    R::get->ui->popupRerollWithHard->Show({{CurrencyType::Ingame, currentRerollCost - Coins()}},
                                          Weak(this, [this] { buttonReroll->OnClick(); }),
                                          PlacementTransaction::Reroll);
}

void PvpInGameMenu::OnRerollClicked() {
    const Ref<GameManager> game = R::get->game;
    // A free reroll leaves rerollCount alone. With one free left, the first reroll takes it to 0
    // and the second raises the count by one.
    if (game->freeRerollLeft > 0) {
        --game->freeRerollLeft;
    } else {
        ++game->rerollCount;
    }
    DoReroll();
}

// Shared by reroll and upgrade, so an upgrade also releases the lock and brings new stock, but
// uses up no free reroll and does not raise rerollCount. The prices are refreshed last, after the
// bag has been told.
void PvpInGameMenu::DoReroll() {
    const Ref<GameManager> game = R::get->game;
    game->pvpLootZone->isLocked = false;
    pvpLockButton->SetUnlocked();
    game->pvpLootZone->Reroll();
    game->bagZone->bag->OnRerollDone();
    OnCurrencyChanged();
}

void PvpInGameMenu::OnUpgradeClicked() {
    const Ref<PvpManager> pvp = R::get->game->pvpManager;
    // Raised before the reroll, so that the new stock and the refreshed upgrade price come after
    // the tier change.
    pvp->UpgradeTier();
    DoReroll();
    // Activating it anew replays its animation.
    ShopLevelUp->SetActive(false);
    ShopLevelUp->SetActive(true);
    // Tiers count from 0, so tier 1 is announced as shop level 2.
    for (const auto& text : shopLevelUpTexts) text->SetText(Numbered("Pvp.ShopLevel", pvp->tierUpgradeLevel + 1));
}

void PvpInGameMenu::OnLockClicked() {
    // A reference, so the flip below changes the loot zone's own flag, which RefreshRerollButton
    // then reads.
    bool& locked = R::get->game->pvpLootZone->isLocked;
    locked = !locked;
    if (locked) {
        pvpLockButton->SetLocked();
    } else {
        pvpLockButton->SetUnlocked();
    }
    RefreshRerollButton();
}

void PvpInGameMenu::OnBattleClicked() {
    R::get->game->pvpManager->StartRound();
    // The slot is null when none is on offer.
    if (const Ref<BagSlot> offered = R::get->game->bagZone->bag->currentUnlockableSlot) offered->HideIfNotRVUnlocked();
}

}  // namespace zolvane
