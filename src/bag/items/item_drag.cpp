/*
 * Turns a press on an item into a tap or a drag, and a drag into a sale, a merge, a placement or a
 * return to the loot. OnPressed starts the press, UpdatePress lifts the item through SetOnDrag,
 * and OnDrag then works out afresh what a drop would do, in `okToSell`, `okToMerge`, `okToPlace`,
 * `hoveringTempZone` and `currentBagSlots`. OnReleased runs OnDrag once more and then EndDrag,
 * whose Drop acts on those flags, so a change to the preview changes the drop as well.
 */
#include "bag/combat/item_battle.h"
#include "bag/grid/bag.h"
#include "bag/grid/bag_slot.h"
#include "bag/items/item.h"
#include "bag/loot/loot_zone.h"
#include "bag/loot/temporary_zone.h"
#include "bag/quirks/quirk.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "foundation/boot/r.h"
#include "foundation/services/haptic_manager.h"
#include "foundation/sorting_layers.h"
#include "ui_ingame/cards/card_ps.h"
#include "ui_ingame/cards/menu_cards.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/loot/loot_sell_zone.h"
#include "ui_ingame/popups/popup_summary.h"
#include "ui_ingame/tooltip/menu_item_tooltip.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {

namespace {

// A press becomes a drag once it has been held that long, or has moved that far.
constexpr float kHoldSeconds = 0.2f;
constexpr float kDragPixels = 30;
constexpr float kRefusalSeconds = 0.2f;

std::string ShakeId(Ref<Object> object) {
    return TweenId("TweenShakeItem", object);
}

}  // namespace

void Item::OnPressed() {
    if (!BelongsToPlayer() || onDrag || R::get->game->phase != GamePhase::Loot) return;
    if (R::get->ui->menuPause->object->IsActiveSelf() || R::get->ui->IsMouseOverUI()) return;
    onMouseDown = true;
    mousePositionOnDown = Input::PointerPosition();
    delayBeforeDragCO = Run(DelayBeforeDrag());
}

Sequence Item::DelayBeforeDrag() {
    okDelayToDrag = false;
    co_await Seconds(kHoldSeconds);
    okDelayToDrag = true;
}

void Item::UpdatePress() {
    if (!okDelayToDrag && Distance(Input::PointerPosition(), mousePositionOnDown) <= kDragPixels) return;
    // An item that cannot be purchased is refused, but one behind a video may be lifted all the
    // same: its drop makes the offer.
    failedToDrag = !CanBePurchased() && !lockedBehindRV;
    if (failedToDrag) {
        DoCanNotPurchaseFeedback();
    } else {
        SetOnDrag(false);
        OnDrag();
    }
}

bool Item::ReleasePress() {
    if (!BelongsToPlayer()) return false;
    onMouseDown = false;
    delayBeforeDragCO.Stop();
    // A refused press has had its answer, so its release is neither a drop nor a tap.
    if (std::exchange(failedToDrag, false)) return false;
    // A flick may end far from where the last frame left the item.
    if (onDrag) OnDrag();
    return true;
}

// OnPressed may have turned the press down, as it does outside the loot phase, yet the release can
// still count as a tap. DoTapOnFrozenItem can therefore be reached during a wave.
void Item::OnReleased() {
    if (!ReleasePress()) return;
    if (onDrag) {
        EndDrag(false, false);
    } else if (!R::get->ui->IsMouseOverUI()) {
        OnTapped();
    }
}

void Item::OnTapped() {
    if (frozen) {
        DoTapOnFrozenItem();
    } else if (timeUntilCanClick > 0) {
        return;
    } else if (lockedBehindRV) {
        OnTryUnlockRV();
    } else {
        R::get->ui->menuItem->Show(this, 0);
    }
}

void Item::SetOnDrag(bool fromMerge) {
    R::get->haptics->Haptic(HapticForce::Selection);
    bagSource->OnStartDraggingItem(this);
    if (currentZone == ItemZoneType::Bag) {
        bagSource->RemoveItem(this, fromMerge);
    } else {
        run::Loot()->RemoveItem(this);
    }
    if (!fromMerge) run::PlaySound("objets_on_pickup");

    sortingGroup->sorting.layer = layers::kDrag;
    slideTween.Kill();
    TiltTo(0, 0.15f);
    onDrag = true;
    if (run::LootHasPrices() && purchased && !lockedBehindRV) {
        run::Loot()->ShowSellZone(this);
        run::Loot()->RefreshPositions(false);
    }
    RefreshScale(true);
}

void Item::SlideTo(Vec3 localPosition) {
    slideTween.Kill();
    slideTween = Tween::LocalMove(object, localPosition, 0.3f).Eased(Ease::OutCubic);
}

void Item::TiltTo(float degrees, float seconds) {
    tiltTween.Kill();
    tiltTween = Tween::LocalRotate(object, {0, 0, degrees}, seconds);
}

void Item::FollowPointer() {
    object->SetPosition(R::get->mainCamera->ScreenToWorld(Input::PointerPosition()));
}

Ref<Object> Item::ProbeUnder(Ref<ItemSlot> cell) const {
    // By the bag's pitch rather than the item's own: just picked up, it is still small and askew.
    const Vec3 point = object->Position() + cell->object->LocalPosition() * bagSource->object->WorldScale();
    const auto collider = BoxCollider::At(Vec2(point), bagLayer);
    return collider ? collider->object : Ref<Object>();
}

Ref<BagSlot> Item::SlotUnder(Ref<ItemSlot> cell) const {
    // Only the first cell is rounded to the grid. Rounded one by one, cells that lie on its lines could fall on the
    // same slot, or leave a gap.
    const Vec3 first = listSlots.front()->object->LocalPosition();
    const Vec3 anchor = bagSource->slotsCont->ToLocal(object->Position()) + first;
    const Vec3 step = cell->object->LocalPosition() - first;
    // With the first cell at x 1.4 and the next a full step to its right, the columns are 1 and 1
    // + 1 = 2. With the first at 1.6 they are 2 and 3, so the shape moves as a whole.
    const auto slot =
        bagSource->SlotAt(RoundToInt(anchor.x) + RoundToInt(step.x), RoundToInt(anchor.y) + RoundToInt(step.y));
    return slot && slot->object->IsActiveSelf() ? slot : Ref<BagSlot>();
}

void Item::ResetCoveredSlots() {
    for (const auto& slot : currentBagSlots) slot->ResetBackground();
}

void Item::OnDrag() {
    // Read before ScanUnderCells clears `okToSell`, so that the scale is refreshed only when the
    // item enters or leaves the sale.
    const bool wasSelling = okToSell;
    FollowPointer();
    if (run::IsPaidStory()) run::Stock()->OnItemDragStart();
    const std::vector<Ref<Item>> displaced = ScanUnderCells();

    if (okToSell != wasSelling) RefreshScale(true);
    if (okToSell) {
        SetOnSellState();
        return;
    }
    PreviewPlacement(displaced);
    bagSource->OnDraggingItem(this);
    // Holds only on the frame in which the item leaves the zone, so GetUnhovered is not called
    // over and over.
    if (std::exchange(previouslyHoveringBuyInTempZone, hoveringTempZone) && !hoveringTempZone)
        run::Stock()->GetUnhovered();
    // This comes last, so the scan and the preview above work with the partner found on the frame
    // before.
    UpdateMergePartner();
}

std::vector<Ref<Item>> Item::ScanUnderCells() {
    okToSell = hoveringTempZone = hoveringSellZone = false;
    ResetCoveredSlots();
    currentBagSlots.clear();

    // The finger counts too: the cells of a wide item would lie on either side of the dock.
    const auto underFinger = BoxCollider::At(Vec2(object->Position()), bagLayer);
    if (underFinger && underFinger->object->GetInParents<LootSellZone>() && purchased && !lockedBehindRV) {
        okToSell = hoveringSellZone = true;
        return {};
    }

    std::vector<Ref<Item>> displaced;
    for (const auto& cell : listSlots) {
        const Ref<Object> under = ProbeUnder(cell);
        if (under && under->GetInParents<LootSellZone>()) {
            hoveringSellZone = true;
            // An item not yet purchased cannot be sold, but `hoveringSellZone` still keeps it from
            // finding a merge partner, and this cell adds no slot, so it cannot be placed either.
            okToSell = purchased && !lockedBehindRV;
            if (okToSell) break;
        } else if (under && under->GetInParents<TemporaryZone>()) {
            if (!run::IsPaidStory() || lockedBehindRV) continue;
            hoveringTempZone = true;
            run::Stock()->GetHovered();
            // This cell has added no slot, so `okToPlace` comes out false: a drop is meant either
            // for this zone or for the bag, not for both.
            break;
        } else if (const auto slot = SlotUnder(cell); slot && slot->active) {
            currentBagSlots.push_back(slot);
            const Ref<Item> there = slot->currentItem;
            // The partner will be merged with, not pushed out, so it must not tremble or count as
            // displaced.
            const bool isPartner = okToMerge && there == mergeableItem;
            if (there && !isPartner && !Contains(displaced, there)) displaced.push_back(there);
        }
    }
    return displaced;
}

void Item::PreviewPlacement(const std::vector<Ref<Item>>& displaced) {
    // Each cell over an active slot has added one entry. A shape of three cells with one off the
    // grid has 2 entries against 3, and does not fit.
    okToPlace = currentBagSlots.size() >= listSlots.size();
    // A drop that does not fit sends the item back, and changes nothing: the cards say so rather than show a gain.
    if (!(okToMerge && mergeableItem && upgrade)) {
        if (okToPlace) {
            run::StatCards()->PreviewItem(this, displaced, false);
        } else {
            const Ref<MenuCards> cards = run::StatCards();
            for (const Ref<CardPS>& card : {cards->cardDPS, cards->cardHPS, cards->cardDefPS}) {
                card->PreviewValue(0, false);
            }
        }
    }
    for (const auto& item : bagSource->currentItems) {
        if (Contains(displaced, item)) {
            item->SetOnShake();
        } else {
            item->StopShake();
        }
    }

    for (const auto& slot : currentBagSlots) {
        if (okToPlace) {
            slot->HighlightGreen();
        } else if (slot->IsFree()) {
            slot->HighlightYellow();
        } else {
            slot->HighlightRed();
        }
    }
}

void Item::UpdateMergePartner() {
    const Ref<Item> previousMergeableItem = mergeableItem;
    mergeableItem = hoveringSellZone ? Ref<Item>() : R::get->game->GetMergeableItemWith(this);
    // A partner left behind would otherwise stay yellow and marked for a merge.
    if (previousMergeableItem && previousMergeableItem != mergeableItem) previousMergeableItem->ResetMergeState();
    if (mergeableItem) {
        SetOnMergeState();
        mergeableItem->SetOnMergeState();
    } else {
        ResetMergeState();
    }
}

void Item::SetOnMergeState() {
    run::StatCards()->PreviewItem(this, {}, true);
    okToMerge = true;
    spriteRenderer->color = kYellow;
}

void Item::ResetMergeState() {
    okToMerge = false;
    spriteRenderer->color = kWhite;
}

// Selling shuts out the other outcomes, so the marks of a merge or a placement are taken back.
// `mergeableItem` itself stays set, which is why a drop reads it together with `okToMerge`. The
// green goes when the item leaves the zone, as UpdateMergePartner then paints it yellow or white.
void Item::SetOnSellState() {
    if (mergeableItem) mergeableItem->ResetMergeState();
    bagSource->ResetItemsShake();
    currentBagSlots.clear();
    okToPlace = okToMerge = false;
    spriteRenderer->color = kGreen;
}

bool Item::DropNeedsVideo() const {
    // A locked item that would land nowhere needs no video and just goes back to the loot. An
    // unlocked one needs it only when its merge partner is locked.
    if (lockedBehindRV) return okToPlace || okToMerge;
    return okToMerge && mergeableItem && mergeableItem->lockedBehindRV;
}

bool Item::CoversOfferedSlot() const {
    return Any(currentBagSlots, [](const auto& slot) { return slot->isRVLocked; });
}

void Item::BeginDrop(bool beforeDeleting) {
    if (beforeDeleting) {
        okToPlace = false;
    } else {
        bagSource->OnStopDraggingItem(this);
    }
    bagSource->ResetItemsShake();
}

void Item::EndDrag(bool fromSlotUnlock, bool beforeDeleting) {
    BeginDrop(beforeDeleting);
    if (DropNeedsVideo()) {
        // The cells stay highlighted and the drop flags keep their values here, since the offer is
        // yet to be answered.
        OnTryUnlockRV();
    } else {
        ResetCoveredSlots();
        Drop(fromSlotUnlock);
    }

    bagSource->CheckIfCanBattle();
    PutDown();
    if (run::IsPaidStory()) {
        run::Stock()->OnItemDragEnd();
        run::Stock()->UpdateItemCount();
    }
    run::Loot()->HideSellZone(false);
    run::StatCards()->Refresh();
}

// Takes the first outcome that applies. Purchase comes last in its conditions because it acts as
// well as answers. It is asked at most once in a drop: an item that fits has a slot for each cell,
// while one over the temporary zone lacks at least one.
void Item::Drop(bool fromSlotUnlock) {
    const bool fits = okToPlace && !currentBagSlots.empty();
    if (okToSell) {
        if (quirk) quirk->OnitemSold();
        Sell();
    } else if (okToMerge && mergeableItem) {
        R::get->game->MergeItems(mergeableItem, this);
    } else if (fits && CoversOfferedSlot()) {
        if (fromSlotUnlock) {
            // The offer has been answered and a covered cell is still locked, so asking again
            // would go round in a circle.
            ReturnToLoot();
        } else {
            StartSlotUnlock();
        }
    } else if (fits && Purchase()) {
        bagSource->AddItem(this, currentBagSlots, false);
        OnPlacedInBag();
    } else if (hoveringTempZone && Purchase()) {
        ReturnToLoot();
        // The drag is over, so no further OnDrag will come to notice that the hover has ended.
        run::Stock()->GetUnhovered();
    } else {
        ReturnToLoot();
    }
}

void Item::PutDown() {
    onDrag = false;
    // Drop may have sold or merged the item away, so its sorting group is touched only if the item
    // still exists.
    if (!IsDestroyed()) sortingGroup->sorting.layer = layers::kItems;
}

void Item::ReturnToLoot() {
    OnRemovedFromBag();
    SendToLootZone(false);
    run::StatCards()->HidePreviews();
}

void Item::SendToLootZone(bool afterMerge) {
    // The list is what ResetCoveredSlots goes by, so highlighted cells have to be reset before it
    // is emptied, as EndDrag does.
    currentBagSlots.clear();
    okToPlace = hoveringTempZone = false;
    run::Loot()->AddItem(this, afterMerge);
    RefreshScale(true);
    bagSource->UpdateCPUItemsPins();
}

void Item::StartSlotUnlock() {
    bagSource->itemDraggingWhenStartSlotUnlock = this;
    run::Hud()->ShowUnlockRVBagSlotPopup(bagSource->currentUnlockableSlot);
}

void Item::OnPlacedInBag() {
    if (itemBattle->IsCursed()) DoCurseInBagFX();
    bagSource->UpdateCPUItemsPins();
    run::PlaySound("objets_on_place");
    RefreshScale(true);
    if (run::IsPaidStory()) RefreshStock();
}

void Item::RefreshStock() {
    run::Stock()->UpdateItemCount();
    run::Loot()->RefreshPositions(false);
}

void Item::OnRemovedFromBag() {
    curseInBagFX->SetActive(false);
}

void Item::EmptyBagSlots() {
    for (const auto& slot : currentBagSlots) {
        // During a drag the list holds the cells hovered over, which may belong to another item;
        // those are left alone.
        if (slot->currentItem == this) slot->RemoveItem();
    }
}

void Item::SetOnShake() {
    if (std::exchange(onShake, true)) return;
    // The pictures tremble and the item stays put, so that distances to it and its saved position hold.
    cont->SetLocalRotation({0, 0, -2});
    // The random part gives a swing of 0.11 to 0.16 s, so that neighbours do not tremble in step.
    // Both tweens carry the same id, by which StopShake ends them together.
    Tween::LocalRotate(cont, {0, 0, 2}, 0.11f + Random::Range(0.0f, 0.05f))
        .Eased(Ease::Linear)
        .Loops(kEndless, LoopType::Yoyo)
        .Id(ShakeId(object));
    Tween::ShakePosition(cont, {0.025f, 0.025f, 0}, 3, 10, 90, false).Loops(kEndless).Id(ShakeId(object));
}

void Item::StopShake() {
    if (!std::exchange(onShake, false)) return;
    Tweens(ShakeId(object)).Kill();
    cont->SetLocalRotation({});
}

void Item::DoCanNotPurchaseFeedback() {
    Tweens(spriteRenderer).Kill();
    spriteRenderer->color = kRed;
    Tween::Tint(spriteRenderer, kWhite, kRefusalSeconds);
    // An item that already trembles is left to it, as DoShakeForSeconds would end that tremble
    // when its own time is up.
    if (!onShake) Run(DoShakeForSeconds(kRefusalSeconds));
}

Sequence Item::DoShakeForSeconds(float time) {
    SetOnShake();
    co_await Seconds(time);
    StopShake();
}

}  // namespace zolvane
