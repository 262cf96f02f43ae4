/*
 * Arranges loot by dragging items with the pointer, one move at a time. Each move reads the items
 * and the bag afresh, merges two alike items if an untried pair is left, and otherwise has Pack
 * plan the whole bag and carries out the first step that is not yet done. When no move is left, or
 * the limit is reached, items still outside the bag may be sold. A run must be in progress, as the
 * bag is reached through R::get->game.
 */
#include "playtest/packer.h"

#include "bag/grid/bag.h"
#include "bag/grid/bag_slot.h"
#include "bag/grid/bag_zone.h"
#include "bag/items/item.h"
#include "bag/loot/loot_zone.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "playtest/packing.h"
#include "ui_ingame/loot/loot_sell_zone.h"

namespace zolvane::playtest {
namespace {

/// For items to slide to their places after a drop.
constexpr float kSettleSeconds = 0.4f;
// Both kinds of move report true once the drag is over, whether or not the item went where it was
// sent, so this limit is what ends a drop that fails again and again.
constexpr int kMostMoves = 24;

// A rule of thumb for what an item is worth, for each cell that it takes.
constexpr float kWorthPerTier = 0.3f;
// Levels multiply where tiers add: a weapon of two cells at tier 2 and level 1 is worth 2 * 1.3 *
// 1.9 = 4.94, and a non-weapon 0.6 of that.
constexpr float kWorthPerMergeLevel = 1.9f;
constexpr float kSupportWorth = 0.6f;

Ref<Bag> PlayerBag() {
    return R::get->game->bagZone->bag;
}

bool IsWithinReach(const Ref<Item>& item) {
    return item && item->itemBattle && !item->lockedBehindRV && item->CanBePurchased() && PressPoint(item->object);
}

/// Those in the bag come first.
std::vector<Ref<Item>> ItemsWithinReach() {
    std::vector<Ref<Item>> items = PlayerBag()->currentItems;
    for (const Ref<Item>& item : Scenes::Root()->GetAllInChildren<Item>()) {
        if (item->object->IsActiveInScene() && item->bagSource == PlayerBag() && !Contains(items, item))
            items.push_back(item);
    }
    return Where(items, IsWithinReach);
}

bool IsInBag(const Ref<Item>& item) {
    return Contains(PlayerBag()->currentItems, item);
}

Vec2 OffsetOf(const Ref<Item>& item, const Ref<ItemSlot>& cell) {
    return item->object->ToLocal(cell->object->Position());
}

Piece PieceOf(const Ref<Item>& item) {
    Piece piece;
    const Vec2 first = OffsetOf(item, item->listSlots.at(0));
    for (const Ref<ItemSlot>& cell : item->listSlots) {
        const Vec2 offset = OffsetOf(item, cell) - first;
        piece.shape.push_back({RoundToInt(offset.x), RoundToInt(offset.y)});
    }
    piece.worth = static_cast<float>(piece.shape.size()) * (1 + kWorthPerTier * static_cast<float>(item->tier - 1)) *
                  std::pow(kWorthPerMergeLevel, static_cast<float>(item->level)) *
                  (item->CheckIfWeapon() ? 1 : kSupportWorth);
    if (!IsInBag(item)) return piece;

    const auto covered = [&](Cell cell) {
        return Any(item->currentBagSlots, [&](const Ref<BagSlot>& slot) { return Cell{slot->x, slot->y} == cell; });
    };
    for (const Ref<BagSlot>& slot : item->currentBagSlots) {
        const Cell at{slot->x, slot->y};
        // The first cell is the slot from which the whole shape is covered. Shape {0,0}, {1,0} on
        // slots (3,1) and (4,1) gives (3,1), since (4,1) would need (5,1).
        if (std::ranges::all_of(piece.shape, [&](Cell offset) { return covered(at + offset); })) piece.present = at;
    }
    return piece;
}

std::vector<Cell> OpenCells() {
    std::vector<Cell> cells;
    for (const Ref<BagSlot>& slot : PlayerBag()->AllSlots()) {
        if (slot->active && !slot->isRVLocked && IsOnScreen(slot->object)) cells.push_back({slot->x, slot->y});
    }
    return cells;
}

void Carry(Session& session, const Ref<Item>& item, Vec3 worldPoint) {
    session.Drag(PressPoint(item->object).value(), ScreenPoint(worldPoint));
    session.Wait(kSettleSeconds);
}

/// Remembers the pairs that it has tried, as one may be too dear to merge.
bool MergeOnePair(Session& session, std::set<std::uint64_t>& tried) {
    const auto items = ItemsWithinReach();
    for (int kept = 0; kept < Count(items); ++kept) {
        // Items in the bag head the list, so going from the end carries loot to its match in the
        // bag rather than the reverse.
        for (int moved = Count(items) - 1; moved > kept; --moved) {
            // The insert stands last, so an item is marked only when a drag follows. Only the
            // moved item's key is kept: it is carried to a merge once at most in a call of
            // ArrangeLoot.
            if (!items[kept]->upgrade || items[kept]->ID != items[moved]->ID ||
                !tried.insert(items[moved].Key()).second)
                continue;
            Carry(session, items[moved], items[kept]->object->Position());
            return true;
        }
    }
    return false;
}

/// Makes the first move towards the best packing. Planning anew after each move copes with prices and displacements.
bool PlaceOneItem(Session& session) {
    const auto items = ItemsWithinReach();
    std::vector<Piece> pieces;
    for (const Ref<Item>& item : items) pieces.push_back(PieceOf(item));
    for (const auto [index, at] : Pack(pieces, OpenCells())) {
        if (pieces[index].present == at) continue;
        const Ref<Object> cell = PlayerBag()->slots.at(at.x).at(at.y)->object;
        // The drop point is for the item's origin, so the offset of its first cell, scaled to the
        // bag's size in the world, is taken off the planned cell's position.
        const Vec2 offset = OffsetOf(items[index], items[index]->listSlots.at(0)) * PlayerBag()->object->WorldScale().x;
        Carry(session, items[index], cell->Position() - Vec3(offset, 0));
        return true;
    }
    return false;
}

void SellLeftovers(Session& session) {
    const Ref<LootZone> zone = R::get->game->LootZone();
    if (zone == R::get->game->defaultLootZone) return;
    for (const Ref<Item>& item : ItemsWithinReach()) {
        // The list dates from before the first sale, so reach is tested again before value()
        // relies on there being a press point.
        if (!IsWithinReach(item) || IsInBag(item) || !item->purchased) continue;
        // The dock only slides in once the item is lifted.
        session.Press(PressPoint(item->object).value());
        session.Wait(2 * kSettleSeconds);
        // Measured only after the wait, when the dock has had time to slide in.
        session.MoveTo(ScreenRect(zone->lootSellZone->object).Center());
        session.Frames(4);
        session.Release();
        session.Wait(kSettleSeconds);
    }
}

}  // namespace

void ArrangeLoot(Session& session) {
    std::set<std::uint64_t> tried;
    for (int move = 0; move < kMostMoves; ++move) {
        if (!MergeOnePair(session, tried) && !PlaceOneItem(session)) break;
    }
    SellLeftovers(session);
}

}  // namespace zolvane::playtest
