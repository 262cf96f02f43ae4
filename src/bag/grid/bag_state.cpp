/*
 * Turns the bag's items into save records and builds them again from such records. Restore empties
 * the bag, reopens the recorded cells and only then spawns the items. A record that fails is
 * logged and skipped, so the others still come back.
 */
#include "bag/grid/bag.h"
#include "bag/items/item_cpu.h"
#include "battle/run/run_context.h"
#include "foundation/content/items_settings.h"
#include "foundation/save/run_save.h"

namespace zolvane {

namespace {

/// From the origin of a stored PvP bag to that of the items' container.
const Vec3 kStoredBagOffset{2.225f, 1.5f, 0};

}  // namespace

std::vector<BagSaveItem> Bag::GetBagState() const {
    std::vector<BagSaveItem> state;
    for (const auto& item : currentItems) {
        state.push_back(item->GetSaveState());
        if (const auto cpu = item.As<ItemCPU>()) state.back().cpuDirections = cpu->activePins;
    }
    return state;
}

// The indices are replayed in their saved order, as each one counts within a list that the earlier
// unlocks have shortened. They are taken by value because every unlock appends to the bag's own
// record while this loop runs.
void Bag::Restore(const std::vector<BagSaveItem>& savedItems, std::vector<int> RVUnlockedSlots) {
    itemsCont->DestroyChildren();
    currentItems.clear();
    RefreshDiscountPrices();

    for (const int index : RVUnlockedSlots) {
        try {
            UnlockSlot(index);
        } catch (const std::exception& error) {
            Log::Error("Error when restoring RV unlocked slot :{}", error.what());
        }
    }
    for (const BagSaveItem& saved : savedItems) {
        try {
            RestoreItem(saved);
        } catch (const std::exception& error) {
            Log::Error("Error when restoring item {}. Details: \n{}", saved.itemID, error.what());
        }
    }
}

void Bag::RestoreItem(const BagSaveItem& saved) {
    if (saved.itemName.empty()) {
        Log::Error("Trying to restore an item with null item name");
        return;
    }
    const Ref<Item> prefab = run::Catalogue()->GetItemLevel(saved.itemName, saved.itemID);
    if (!prefab) {
        Log::Error("Can't restore {}: there is no such item", saved.itemName);
        return;
    }
    // Positions are relative to the items' container for the player, while an opponent's are
    // shifted: a stored (0, 0) lands at (2.225, 1.5).
    const Ref<Item> item = SpawnItem(prefab, saved.Position() + (IsPlayers() ? Vec3() : kStoredBagOffset), true);
    item->RestoreQuirk(saved);
    if (const auto cpu = item.As<ItemCPU>()) cpu->SetupActivePinDirs(saved.cpuDirections, {});
}

}  // namespace zolvane
