/*
 * Handles what an item costs, what it sells for, and how it leaves the state of being locked
 * behind a video. Prices are worked out afresh at each call from the mode of the run, the item's
 * cells or level and its `purchased` flag, so the tags have to be refreshed when coins or that
 * flag change. Buying and unlocking both end up in SetPurchased, after which the purchase price is
 * 0.
 */
#include "bag/grid/bag.h"
#include "bag/items/item.h"
#include "bag/loot/loot_zone.h"
#include "bag/quirks/quirk.h"
#include "battle/run/boosters_manager.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/economy/economy_manager.h"
#include "foundation/services/color_scheme.h"
#include "foundation/services/fx.h"
#include "foundation/stats/stats_settings.h"
#include "meta/pvp/pvp_manager.h"
#include "ui_ingame/bank/menu_bank.h"
#include "ui_ingame/cards/menu_cards.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {

namespace {

// Reads past the end give the last entry: index 5 in {1, 0.9, 0.8} gives 0.8. The table must not
// be empty, as `at` would then throw.
float AtOrLast(const std::vector<float>& table, int index) {
    return table.at(std::min(index, Count(table) - 1));
}

Shared<PvpSettings> Pvp() {
    return R::get->game->pvpManager->settings;
}

}  // namespace

int Item::GetPurchasePrice() const {
    if (purchased || !run::LootHasPrices()) return 0;
    if (!run::IsPvp()) return storyModePrice;
    // One cell reads entry 0. The factor applies to the whole price, not per cell: three cells
    // with a factor of 0.9 and a price of 10 cost 9 at a bag multiplier of 1.
    const float sizeFactor = AtOrLast(Pvp()->discountPerCell, Count(listSlots) - 1);
    return RoundToInt(sizeFactor * static_cast<float>(pvpModePrice) * run::PlayerBag()->buyingPriceMultiply);
}

// The quirk has the last word, after all rounding and doubling, except that an unbought item in
// PvP returns 0 before reaching it.
int Item::GetSellPrice() const {
    int price = 0;
    if (run::IsPvp()) {
        if (!purchased) return 0;
        const auto cellsPrice = static_cast<float>(Count(listSlots) * Pvp()->sellCellPrice);
        price = RoundToInt(AtOrLast(Pvp()->sellMergeMultiplierPerLevel, level) * cellsPrice);
    } else {
        // sellPercentage is used as a fraction: 0.5 of a price of 10 gives 5, which GoldGain may
        // change before Banker doubles it.
        const int share =
            RoundToInt(RemoteConfigsLoader::PaidIGItems.sellPercentage * static_cast<float>(storyModePrice));
        price = R::get->stats->GetComputedInt(StatType::GoldGain, true, {}, static_cast<float>(share));
        if (R::get->boostersManager->HasActiveBooster(BoosterType::Banker)) price *= 2;
    }
    return quirk ? quirk->GetSellingPriceModified(price) : price;
}

bool Item::CanBePurchased() const {
    return run::Coins() >= GetPurchasePrice();
}

// True means the item is owned, including when it already was; nothing is charged then.
bool Item::Purchase() {
    if (purchased) return true;
    if (!CanBePurchased()) return false;
    // The price has to be read before SetPurchased, which turns it into 0.
    if (const int price = GetPurchasePrice(); price > 0) {
        R::get->economyManager->AddCurrency(CurrencyType::Ingame, -price, PlacementTransaction::pvpInGameShop, false);
    }
    SetPurchased();
    // With fewer coins left, other items in the loot may have become too dear.
    run::Loot()->RefreshPrice();
    return true;
}

void Item::SetPurchased() {
    purchased = true;
    shopPriceTag->SetActive(false);
}

// An item behind a video is left alone, so no price tag appears on it.
void Item::RefreshPrice() {
    if (lockedBehindRV) return;
    const bool discounted = !run::IsPvp() && run::PlayerBag()->buyingPriceMultiply != 1;
    ShowPrice(run::LootHasPrices() && !purchased,
              discounted ? R::get->quirkSettings->itemPriceReducedColors.at(0) : kWhite);
}

// Red for too dear overrides the colour passed in.
void Item::ShowPrice(bool shown, Color affordableColor) {
    shopPriceTag->SetActive(shown);
    shopPriceText->SetText(ToText(GetPurchasePrice()));
    shopPriceText->color = CanBePurchased() ? affordableColor : kRed;
}

// Position and price are read while the item still exists; after Destroy nothing here touches its
// own members.
void Item::Sell() {
    R::get->ui->menuBank->ShowCurrencyFX(CurrencyType::Ingame, object->Position(), GetSellPrice(), false,
                                         PlacementTransaction::NotSpecified, false);
    object->Destroy();
    run::PlayerBag()->OnSellDone();
    if (run::LootHasPrices()) run::Loot()->RefreshPrice();
}

void Item::OnTryUnlockRV() {
    if (!run::HasPremium()) {
        run::Hud()->ShowUnlockRVItemPopup(this);
        return;
    }
    // The drop may merge it away.
    const Vec3 position = object->Position();
    RVUnlock();
    run::Battle()->ShowFloatingText(position, "Free!", FloatingTextType::Free);
}

// The locks of this item and its merge partner are cleared before EndDrag, which carries out the
// drop and so must come last.
void Item::RVUnlock() {
    lockedBehindRV = false;
    SetPurchased();
    RVLockBubble->SetActive(false);
    rvTag->SetActive(false);
    RVUnlockFX->Show();
    if (okToMerge && mergeableItem) mergeableItem->lockedBehindRV = false;
    EndDrag(false, false);
}

// Undoes the pending drop. The partner's link back is cut first, so that its own reset runs
// without pointing at this item.
void Item::FailRVUnlock() {
    if (mergeableItem) {
        mergeableItem->mergeableItem = {};
        mergeableItem->ResetMergeState();
    }
    ResetMergeState();
    ResetCoveredSlots();
    ReturnToLoot();
    PutDown();
}

}  // namespace zolvane
