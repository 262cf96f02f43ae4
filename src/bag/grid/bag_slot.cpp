/*
 * Takes one grid cell through its states: locked, previewed as room to grow, on offer, opened. A
 * cell counts as locked while it is in the bag's initiallyLockedSlots, and SlotUnlock is what
 * takes it out. SetToRVUnlock puts up an offer, a press on it asks for the popup, and SlotUnlock
 * or HideIfNotRVUnlocked ends it. Both the look and the colours come from the bag, so a cell needs
 * its bagSource before it can draw itself.
 */
#include "bag/grid/bag_slot.h"

#include "bag/grid/bag.h"
#include "bag/items/item.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "foundation/boot/r.h"
#include "foundation/services/haptic_manager.h"
#include "foundation/stats/skin_data.h"
#include "ui_ingame/hud/menu_ingame.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {
namespace {

/// The share of its size from which an opened cell's background pops out.
constexpr float kOpenedBackgroundPopsFrom = 0.2f / 0.45f;

}  // namespace

void BagSlot::Init(int column, int row, Ref<Bag> bag) {
    x = column;
    y = row;
    bagSource = bag;
    object->name = Format("Cell{0}_{1}", x, y);
    object->SetLocalPosition(Vec3(x, y, 0));
    SetRVLocked(false);
    ResetBackground();
}

void BagSlot::SetActive(bool value) {
    active = value;
    activeBackground->SetAlpha(value ? 1 : 0);
    activeBackground->object->SetActive(value);
    for (const auto& sewing : sewings) sewing->object->SetActive(!value);
}

// Holds the item in a local, so the last two calls do not depend on currentItem once the bag has
// let the item go.
void BagSlot::TryEmpty(bool skipPsUpdate) {
    const Ref<Item> item = currentItem;
    if (!item) return;
    bagSource->RemoveItem(item, skipPsUpdate);
    item->OnRemovedFromBag();
    item->SendToLootZone(false);
}

void BagSlot::ResetBackground() {
    const auto skin = bagSource->currentSkin;
    // A locked cell gets alpha 0, so a preview can switch its background on and still show the
    // stitches alone.
    activeBackground->color = skin->slotsColor.WithAlpha(Contains(bagSource->initiallyLockedSlots, this) ? 0 : 1);
    for (const auto& sewing : sewings) sewing->color = skin->slotsColor.WithAlpha(1);
}

void BagSlot::Highlight(Color color) {
    activeBackground->color = color.WithAlpha(0.5f);
    for (const auto& sewing : sewings) sewing->color = color.WithAlpha(0.5f);
}

void BagSlot::SetRVLocked(bool value) {
    isRVLocked = value;
    // Only an offer answers a press.
    SetEnabled(value);
}

void BagSlot::SetToRVUnlock() {
    SetRVLocked(true);
    // Reveal comes before the scale is set to 0, because it ends older tweens and puts the scale
    // at 1.
    Reveal();
    RVLockedCont->SetActive(true);
    activeBackground->object->SetActive(false);
    for (const auto& sewing : sewings) sewing->object->SetActive(true);
    object->SetLocalScale(0);
    Tween::Scale(object, 1, 0.5f).Eased(Ease::OutBack, 0.5f);
}

void BagSlot::Reveal() {
    // A shrink left over from HideIfNotRVUnlocked would otherwise switch the object off when it
    // completes.
    Tweens(object).Kill();
    object->SetLocalScale(1);
    object->SetActive(true);
}

void BagSlot::SlotUnlock(bool fromRV) {
    const int index = IndexOf(bagSource->initiallyLockedSlots, this);
    if (index < 0) return;
    // The index is the cell's place in the list as it is now, and the list then shrinks. With
    // cells a, b and c locked, opening a and then b records 0 and 0, so the records can only be
    // replayed in order.
    bagSource->RVOrHardUnlockedSlots.push_back(index);
    RemoveAt(bagSource->initiallyLockedSlots, index);

    SetRVLocked(false);
    visible = true;
    RVLockedCont->SetActive(false);
    Reveal();
    SetActive(true);
    // Has to follow the removal from the locked list, or the background would be given alpha 0.
    ResetBackground();
    activeBackground->object->SetLocalScale(kOpenedBackgroundPopsFrom);
    Tween::Scale(activeBackground->object, 1, 0.3f).Eased(Ease::OutBack).Unscaled();

    if (fromRV) R::get->game->OnRVSlotTaken();
    R::get->haptics->Haptic(HapticForce::Medium);
}

void BagSlot::HideIfNotRVUnlocked() {
    if (!isRVLocked) return;
    SetRVLocked(false);
    RVLockedCont->SetActive(false);
    Tweens(object).Kill();
    Tween::Scale(object, 0, 0.5f).OnComplete([this] { object->SetActive(false); });
}

void BagSlot::ShowPreviewForExtension() {
    visible = true;
    // A stitch still fading out from HidePreviewForExtension would hide the whole container again
    // on completion.
    for (const auto& sewing : sewings) Tweens(sewing).Kill();
    ResetBackground();
    activeBackground->object->SetActive(true);
    RVLockedCont->SetActive(true);
    RVIcon->object->SetActive(false);
}

void BagSlot::HidePreviewForExtension() {
    visible = false;
    activeBackground->object->SetActive(false);
    for (const auto& sewing : sewings) {
        Tweens(sewing).Kill();
        Tween::Fade(sewing, 0, 0.2f).OnComplete([this] { RVLockedCont->SetActive(false); });
    }
}

void BagSlot::OnPressed() {
    if (!R::get->ui->IsMouseOverUI()) run::Hud()->ShowUnlockRVBagSlotPopup(this);
}

}  // namespace zolvane
