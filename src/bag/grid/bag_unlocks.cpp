/*
 * Picks locked cells to offer or open, and widens the bag around cells added at its edge. Where
 * bags are extendable, cells are added beside the active block and GrowToCover resizes the frame;
 * otherwise the holes inside the block are offered one at a time. All of it works on
 * initiallyLockedSlots, whose indices hold only until the next SlotUnlock.
 */
#include <glm/common.hpp>

#include "bag/grid/bag.h"
#include "bag/grid/bag_slot.h"
#include "bag/grid/scalable_bag.h"
#include "bag/items/item.h"
#include "bag/loot/loot_zone.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"

namespace zolvane {

namespace {

/// The steps from an active cell to those on which a slot item of that size may be dropped.
std::vector<Vec2Int> ReachOf(int itemWidth, int itemHeight) {
    // A single cell reaches its 4 side neighbours, an item of 2 by 1 reaches 10 cells, and one of
    // 2 by 2 reaches 12.
    std::vector<Vec2Int> steps{{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    if (itemWidth == 2 || itemHeight == 2) Append(steps, {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}});
    if (itemWidth == 2) Append(steps, {{2, 0}, {-2, 0}});
    if (itemHeight == 2) Append(steps, {{0, 2}, {0, -2}});
    return steps;
}

/// By how much `value` lies below the range (negative) or above it.
int Overshoot(int value, const std::set<int>& range) {
    // For columns 2 to 4, a value of 5 gives 1, 1 gives -1 and 3 gives 0. The range must not be
    // empty, as its ends are read directly.
    return value - Clamp(value, *range.begin(), *range.rbegin());
}

bool WasLetGo(const Ref<BagSlot>& slot) {
    return !slot->object->IsActiveSelf();
}

}  // namespace

bool Bag::CheckIfBagHasLockedSlot() const {
    return Any(AllSlots(), WasLetGo);
}

bool Bag::IsHole(Ref<BagSlot> slot) const {
    const auto isActive = [](const Ref<BagSlot>& cell) { return cell->active; };
    // There must be an active cell both in its column and in its row. Beside an active block of
    // columns 2 to 4, a cell in column 5 is no hole, as nothing in that column is active.
    return !slot->active && Any(slots.at(slot->x), isActive) &&
           Any(slots, [&](const auto& column) { return isActive(column.at(slot->y)); });
}

int Bag::UnlockRandomSlot(bool lucky) {
    if (run::HasExtendableBags()) {
        if (!lucky) run::Loot()->SpawnRVSlotInBubble();
        return -1;
    }
    const auto holes = Where(initiallyLockedSlots, [this](const auto& slot) { return IsHole(slot); });
    if (holes.empty()) return -1;
    const Ref<BagSlot> slot = Random::Pick(holes);
    // Being active, the cell is no longer a hole, so it is not picked here again even if its offer
    // lapses. OpenRandomSlot finds such cells through WasLetGo.
    slot->SetActive(true);
    return IndexOf(initiallyLockedSlots, slot);
}

void Bag::SetRandomSlotToUnlock(bool lucky) {
    // One offer at a time: the flag is cleared when the cell is opened or let go, and only then
    // can another be made.
    const bool offerPending = currentUnlockableSlot && currentUnlockableSlot->isRVLocked;
    if (offerPending || initiallyLockedSlots.empty()) return;
    const int index = UnlockRandomSlot(lucky);
    if (index < 0) return;

    currentUnlockableSlot = initiallyLockedSlots.at(index);
    currentUnlockableSlot->SetToRVUnlock();
    if (run::HasPremium()) {
        currentUnlockableSlot->SlotUnlock(true);
        run::Battle()->ShowFloatingText(currentUnlockableSlot->object->Position(), "Free!", FloatingTextType::Free);
    }
}

int Bag::OpenRandomSlot() {
    const auto candidates =
        Where(initiallyLockedSlots, [this](const auto& slot) { return IsHole(slot) || WasLetGo(slot); });
    if (candidates.empty()) return -1;
    const Ref<BagSlot> slot = Random::Pick(candidates);
    // Read before the unlock, which takes the cell out of the list.
    const int index = IndexOf(initiallyLockedSlots, slot);
    slot->SlotUnlock(false);
    return index;
}

void Bag::UnlockSlot(int index) {
    if (index < 0 || index >= Count(initiallyLockedSlots)) {
        Log::Error("Can't unlock slot");
        return;
    }
    const Ref<BagSlot> slot = initiallyLockedSlots[index];
    slot->SlotUnlock(true);
    if (run::HasExtendableBags()) GrowToCover(slot, false);
}

void Bag::GrowToCover(Ref<BagSlot> slot, bool instant) {
    std::set<int> columns;
    std::set<int> rows;
    for (const auto& other : AllSlots()) {
        // The new cell is already active by now and is left out, so that the ranges describe the
        // old block. If that spans columns 2 to 4 and the cell is in column 5, the width grows by
        // 1 and the offset moves by 1, which shifts the frame's centre by half a cell to 3.5.
        if (!other->active || other == slot) continue;
        columns.insert(other->x);
        rows.insert(other->y);
    }
    const Vec2Int growth{Overshoot(slot->x, columns), Overshoot(slot->y, rows)};
    activeWidth += std::abs(growth.x);
    activeHeight += std::abs(growth.y);
    bagVisual->bagExpansionOffset.x += growth.x;
    bagVisual->bagExpansionOffset.y += growth.y;
    bagVisual->SetSize(activeWidth, activeHeight, instant);
}

void Bag::ShowPossibleExtraSlotEmplacements() {
    // Needs an item being dragged, since at(0) throws on an empty list.
    const int itemWidth = draggingItems.at(0)->GetWidth();
    const int itemHeight = draggingItems.at(0)->GetHeight();
    const std::vector<Vec2Int> steps = ReachOf(itemWidth, itemHeight);
    for (const auto& slot : AllSlots()) {
        if (!slot->active) continue;
        for (const Vec2Int step : steps) {
            const auto neighbour = GetSlotNearSlot(slot, step);
            if (neighbour && !neighbour->active) neighbour->ShowPreviewForExtension();
        }
    }

    // The frame wraps all that is now shown, which at the grid's edge is more to one side than to the other.
    Rect shown{Vec2(width, height), {}};
    // The rectangle starts inside out, so the first cell sets both corners. Columns 1 to 5 give a
    // width of 4, to which Preview adds 1 to count cells.
    for (const auto& slot : AllSlots()) {
        const Vec2 cell(slot->x, slot->y);
        if (slot->active || slot->visible) shown = {glm::min(shown.min, cell), glm::max(shown.max, cell)};
    }
    bagVisual->Preview(shown);
    run::Loot()->SetItemsLayer(true);
}

void Bag::HidePossibleExtraSlots() {
    for (const auto& slot : initiallyLockedSlots) slot->HidePreviewForExtension();
    run::Loot()->SetItemsLayer(false);
}

}  // namespace zolvane
