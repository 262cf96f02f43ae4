/*
 * Links a CPU to the items that its active pins point at. SetupActivePinDirs settles the
 * directions; CheckForConnectedItems looks along each of them, tells items that they have gained
 * or lost this CPU, and redraws the pins. `connectedItems` records the standing links, and
 * DisconnectFromCPU has to reach the items in it before it is cleared, or they would not learn
 * that the link is gone.
 */
#include "bag/items/item_cpu.h"

#include "bag/combat/item_battle_cpu.h"
#include "bag/grid/bag.h"
#include "bag/grid/bag_slot.h"

namespace zolvane {

void ItemCPU::Init(Ref<Hero> source, bool rvLocked) {
    Item::Init(source, rvLocked);
    SetupActivePinDirs({}, {});
}

void ItemCPU::SetOnDrag(bool fromMerge) {
    Item::SetOnDrag(fromMerge);
    DisconnectAllConnectedItems();
}

void ItemCPU::SendToLootZone(bool) {
    Item::SendToLootZone(false);
    // The base class has emptied `currentBagSlots` by now, so this check finds no neighbours and
    // cuts all links.
    CheckForConnectedItems();
}

void ItemCPU::OnRemovedFromBag() {
    Item::OnRemovedFromBag();
    DisconnectAllConnectedItems();
}

void ItemCPU::OnDrag() {
    Item::OnDrag();
    CheckForConnectedItems();
}

void ItemCPU::OnDestroy() {
    DisconnectAllConnectedItems();
}

void ItemCPU::RefreshComputedCooldown() {
    maxCooldown = std::numeric_limits<float>::infinity();
}

Vec2Int ItemCPU::GetRandomPinDirection() {
    return Random::Pick(kPinDirections);
}

void ItemCPU::SetupActivePinDirs(std::vector<Vec2Int> stayInPlacePins, const std::vector<Vec2Int>& movedPins) {
    Append(stayInPlacePins, movedPins);
    // At level 1 two pins are wanted: given (0, 1) to stay and (0, 1), (1, 0) as moved, the repeat
    // is dropped and nothing needs to be drawn. The cap lets the drawing below end, as it looks
    // for that many different directions.
    const int wanted = std::min(level + 1, Count(kPinDirections));
    activePins.clear();
    const auto add = [&](Vec2Int direction) {
        const bool usable = Contains(kPinDirections, direction) && !Contains(activePins, direction);
        if (usable && Count(activePins) < wanted) activePins.push_back(direction);
    };
    for (const Vec2Int direction : stayInPlacePins) add(direction);
    while (Count(activePins) < wanted) add(GetRandomPinDirection());
    CheckForConnectedItems();
}

void ItemCPU::SetupPinsVisuals() {
    for (int i = 0; i < Count(pins); ++i) {
        pins[i]->object->SetActive(Contains(activePins, kPinDirections.at(i)));
        pins[i]->object->Child(0)->SetActive(connectedItems.contains(kPinDirections.at(i)));
    }
}

void ItemCPU::CheckForConnectedItems() {
    OrderedMap<Vec2Int, Ref<Item>> links;
    std::vector<Ref<Item>> linked;
    for (const Vec2Int direction : activePins) {
        const Ref<Item> item = ItemAtPin(direction);
        if (!item || !CanBoost(item)) continue;
        links[direction] = item;
        linked.push_back(item);
    }
    // Links that stay are left alone: this runs on every frame of a drag, and their markers would restart.
    for (const auto& [direction, item] : connectedItems) {
        // Compared by item rather than by direction, so one that has passed from one pin to
        // another keeps its link.
        if (item && !Contains(linked, item)) item->DisconnectFromCPU(this);
    }
    // This is reached for links that already stand, and twice for an item under two pins, so
    // ConnectToCPU must put up with repeats.
    for (const auto& item : linked) item->ConnectToCPU(this);
    connectedItems = std::move(links);
    SetupPinsVisuals();
}

Ref<Item> ItemCPU::ItemAtPin(Vec2Int direction) const {
    if (currentBagSlots.empty()) return {};
    const Ref<BagSlot> home = currentBagSlots.front();
    if (const auto placed = bagSource->GetItemNearSlot(home, direction)) return placed;
    // Of several items dragged over the cell, the last one listed is the one shown linked.
    const auto& dragging = bagSource->draggingItems;
    const auto over = std::find_if(dragging.rbegin(), dragging.rend(), [&](const Ref<Item>& dragged) {
        return dragged && bagSource->CPUCanConnectToThisSlot(home, direction, dragged);
    });
    return over == dragging.rend() ? Ref<Item>() : *over;
}

bool ItemCPU::CanBoost(Ref<Item> item) const {
    // A damage boost needs a weapon, which a CPU never is. For the other boosts CPUs are ruled out
    // explicitly, so that they do not boost each other.
    if (itemBattle.As<ItemBattleCPU>()->boostType == CPUBoostType::Damage) return item->CheckIfWeapon();
    return item->itemBattle && !item.As<ItemCPU>();
}

void ItemCPU::DisconnectAllConnectedItems() {
    for (const auto& [direction, item] : connectedItems) {
        if (item) item->DisconnectFromCPU(this);
    }
    connectedItems.clear();
}

}  // namespace zolvane
