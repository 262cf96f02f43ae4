/*
 * Lets the player drag loose cells onto free places of the bag and buy them. OnDrag works out
 * currentBagSlots and okToPlace anew at each step, and the drop in EndDrag acts on the last values
 * it left. A drop leads to a video request, a slot unlock popup, a purchase or a return to the
 * loot. A purchase unlocks the covered slots, grows the bag over them and destroys the item, as
 * its cells now belong to the bag.
 */
#include "bag/items/slot_loot_item.h"

#include "bag/grid/bag.h"
#include "bag/grid/bag_slot.h"
#include "bag/grid/scalable_bag.h"
#include "bag/loot/loot_zone.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/stats/skin_data.h"
#include "services/sdk/pelmora.h"
#include "ui_ingame/hud/menu_ingame.h"

namespace zolvane {

namespace {

/// Of a bag cell, so that the cells that it would cover show around it.
constexpr float kDraggedScale = 0.85f;

}  // namespace

void SlotLootItem::Init(Ref<Hero> source, bool rvLocked) {
    BindToSide(source);
    slotBG->color = bagSource->currentSkin->lootSlotsMainColor;
    for (const auto& seam : slotsSpacesVisuals) seam->color = bagSource->currentSkin->lootSlotsSewingColor;
    // The lock has to be set up before RefreshPrice, which shows no price while lockedBehindRV is
    // set.
    SetUpVideoLock(rvLocked);
    RefreshPrice();
    RefreshScale(false);
    isInit = true;
}

void SlotLootItem::RefreshScale(bool animated) {
    // A loose item follows the scale of the bag: with the bag at 0.8 it gets 0.85 * 0.8 = 0.68.
    ScaleTo(IsLoose() ? kDraggedScale * bagSource->object->LocalScale().x : run::Loot()->itemsScale, animated);
}

int SlotLootItem::GetPurchasePrice() const {
    if (purchased) return 0;
    const auto& config = RemoteConfigsLoader::BagExtensionConfig;
    return listSlots.size() > 1 ? config.doubleSlotPrice : config.singleSlotPrice;
}

bool SlotLootItem::Purchase() {
    // Tracked before Item::Purchase runs, because the event reports the coins before the payment
    // and GetPurchasePrice gives 0 once the item is purchased.
    if (!purchased && CanBePurchased()) {
        Pelmora::TrackCustomEventWithContext("ExtraSlotPurchased", {{"SlotsInBag", bagSource->width},
                                                                    {"CurrencyBeforePurchase", run::Coins()},
                                                                    {"PriceSlot", GetPurchasePrice()},
                                                                    {"Level", R::get->currentLevel},
                                                                    {"Wave", R::get->game->currentWave}});
    }
    return Item::Purchase();
}

void SlotLootItem::RefreshPrice() {
    ShowPrice(!purchased && !lockedBehindRV, kWhite);
}

void SlotLootItem::OnReleased() {
    if (ReleasePress() && onDrag) EndDrag(false, false);
}

void SlotLootItem::SetOnDrag(bool fromMerge) {
    Item::SetOnDrag(fromMerge);
    bagSource->ShowPossibleExtraSlotEmplacements();
}

void SlotLootItem::OnDrag() {
    FollowPointer();
    // The bag shrinks to show where it could grow.
    RefreshScale(false);
    ResetCoveredSlots();
    currentBagSlots.clear();
    for (const auto& cell : listSlots) {
        if (const auto slot = SlotUnder(cell); slot && slot->visible) currentBagSlots.push_back(slot);
    }

    // Cells over no visible slot add nothing to currentBagSlots, so a double item with one cell
    // outside compares 1 with 2 and turns the other slot red. A slot that is already active also
    // spoils the whole placement.
    okToPlace = currentBagSlots.size() == listSlots.size() &&
                !Any(currentBagSlots, [](const auto& slot) { return slot->active; });
    for (const auto& slot : currentBagSlots) {
        if (okToPlace) {
            slot->HighlightGreen();
        } else {
            slot->HighlightRed();
        }
    }
}

void SlotLootItem::EndDrag(bool fromSlotUnlock, bool beforeDeleting) {
    BeginDrop(beforeDeleting);
    if (DropNeedsVideo()) {
        OnTryUnlockRV();
    } else {
        ResetCoveredSlots();
        // Attach still reads okToPlace and currentBagSlots as the last OnDrag left them.
        Attach(fromSlotUnlock);
    }

    bagSource->CheckIfCanBattle();
    PutDown();
    run::Loot()->HideSellZone(false);
    bagSource->HidePossibleExtraSlots();
    bagSource->bagVisual->SetSize(bagSource->activeWidth, bagSource->activeHeight, true);
}

void SlotLootItem::Attach(bool fromSlotUnlock) {
    // Purchase stands last in the second condition, so no payment is tried for a bad spot. When
    // fromSlotUnlock is set and the item still covers an offered slot, both conditions fail and it
    // goes back to the loot.
    if (okToPlace && CoversOfferedSlot() && !fromSlotUnlock) {
        StartSlotUnlock();
    } else if (okToPlace && !CoversOfferedSlot() && Purchase()) {
        OnPlacedInBag();
    } else {
        ReturnToLoot();
    }
}

void SlotLootItem::StartSlotUnlock() {
    bagSource->itemDraggingWhenStartSlotUnlock = this;
    for (const auto& slot : currentBagSlots) run::Hud()->ShowUnlockRVBagSlotPopup(slot);
}

void SlotLootItem::OnPlacedInBag() {
    for (const auto& slot : currentBagSlots) {
        slot->SlotUnlock(true);
        bagSource->GrowToCover(slot);
    }
    run::PlaySound("objets_on_place");
    object->Destroy();
    if (run::IsPaidStory()) RefreshStock();
}

void SlotLootItem::DoCanNotPurchaseFeedback() {
    // The red mask doubles as the sign that a shake is running, so repeated refusals do not start
    // a second one.
    if (!redMask->object->IsActiveSelf()) Run(DoShakeForSeconds(0.2f));
}

Sequence SlotLootItem::DoShakeForSeconds(float time) {
    redMask->object->SetActive(true);
    co_await Item::DoShakeForSeconds(time);
    redMask->object->SetActive(false);
}

}  // namespace zolvane
