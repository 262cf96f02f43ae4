#pragma once

#include "bag/quirks/quirk_type.h"
#include "foundation/prelude.h"

namespace zolvane {

class BagSkinData;
class BagSlot;
class Hero;
class Item;
class ItemCPU;
class ScalableBag;
struct BagSaveItem;
struct Vec2Int;

/// The grid on which one side's items lie. Only an inner block of it is active at first; the other cells can be opened
/// during a run. Cell (x, y) is `slots[x][y]`, with y up, and the smallest bag is x 2 to 4 by y 1 to 3.
///
/// Opening cells is in bag_unlocks.cpp, saving and restoring in bag_state.cpp.
class Bag : public Component {
public:
    Ref<Object> slotsCont;
    Ref<Object> itemsCont;
    /// Holds the frame.
    Ref<Object> background;
    Ref<BagSlot> slotPrefab;
    int maxWidth = 7;
    int maxHeight = 5;

    Ref<Hero> heroSource;
    Shared<BagSkinData> currentSkin;
    Ref<ScalableBag> bagVisual;
    std::vector<std::vector<Ref<BagSlot>>> slots;
    /// Of the whole grid.
    int width = 0;
    int height = 0;
    /// Of the block around the active cells.
    int activeWidth = 3;
    int activeHeight = 3;
    /// In order of placement.
    std::vector<Ref<Item>> currentItems;
    std::vector<Ref<Item>> draggingItems;
    /// From the discount quirks of the placed items.
    float rerollPriceMultiply = 1;
    float buyingPriceMultiply = 1;

    /// The cells still locked, column by column.
    std::vector<Ref<BagSlot>> initiallyLockedSlots;
    /// For each cell opened in this run, its index in `initiallyLockedSlots` at that moment.
    std::vector<int> RVOrHardUnlockedSlots;
    int baseNbOfLockedSlots = 0;
    /// The cell last offered for a video.
    Ref<BagSlot> currentUnlockableSlot;
    /// The item whose drop waits for the answer to that offer.
    Ref<Item> itemDraggingWhenStartSlotUnlock;

    void Init(Ref<Hero> source);
    void Show() { object->SetActive(true); }
    void Hide() { object->SetActive(false); }
    bool IsPlayers() const;

    // Items.
    /// Whatever lay on those cells goes back to the loot.
    void AddItem(Ref<Item> item, std::vector<Ref<BagSlot>> cells, bool startingItem);
    void RemoveItem(Ref<Item> item, bool skipPSUpdate);
    int GetItemsCount() const { return Count(currentItems); }
    void UpgradeStartingItem();
    void RefreshDiscountPrices();
    void OnMergeDone() { LevelUpQuirks(QuirkType::MergeBonus); }
    void OnSellDone() { LevelUpQuirks(QuirkType::SellBonus); }
    void OnRerollDone() { LevelUpQuirks(QuirkType::RerollBonus); }

    // Dragging.
    void OnStartDraggingItem(Ref<Item> item);
    void OnDraggingItem(Ref<Item>) { UpdateCPUItemsPins(); }
    void OnStopDraggingItem(Ref<Item> item);
    void DestroyDraggingItems();
    void ResetItemsShake();

    // Cells and their neighbours, which are empty outside the grid.
    Ref<BagSlot> SlotAt(int x, int y) const;
    Ref<BagSlot> SlotAt(Vec3 worldPoint) const;
    Ref<BagSlot> GetSlotNearSlot(Ref<BagSlot> slot, Vec2Int direction) const;
    Ref<Item> GetItemNearSlot(Ref<BagSlot> slot, Vec2Int direction) const;
    bool CPUCanConnectToThisSlot(Ref<BagSlot> slot, Vec2Int direction, Ref<Item> draggingItem) const;
    std::vector<Ref<ItemCPU>> GetAllCPUs() const;
    void UpdateCPUItemsPins();

    // Waves.
    /// Also sets the battle button accordingly.
    bool CheckIfCanBattle();
    void StartBattle();
    void EndBattle();
    void FreezeRandomItem();
    void UnFreezeAllItems();
    void OnItemFrozen();
    void OnItemUnfrozen();

    // Locked cells.
    /// Column by column.
    std::vector<Ref<BagSlot>> AllSlots() const;
    int GetNbOfLockedSlot() const;
    int GetBaseNbOfLockedSlots() const { return baseNbOfLockedSlots; }
    int GetNbOfEmptySlot() const;
    /// Whether an offered cell has been let go.
    bool CheckIfBagHasLockedSlot() const;
    /// Offers a hole of the block for a video, or with extendable bags a slot item in the loot.
    void SetRandomSlotToUnlock(bool lucky);
    /// Opens for good a hole of the block or a cell that was let go. Gives its index among the locked cells, or -1.
    int OpenRandomSlot();
    /// Opens the locked cell of that index again, as the save recorded it.
    void UnlockSlot(int index);
    /// Widens the active block, if need be, to take in a cell that has just been opened. The frame follows at once, or
    /// with its resize animation, as when the cells of a resumed run are opened again.
    void GrowToCover(Ref<BagSlot> slot, bool instant = true);
    void ShowPossibleExtraSlotEmplacements();
    void HidePossibleExtraSlots();

    // The run's save.
    std::vector<BagSaveItem> GetBagState() const;
    /// The items take their cells at the next physics step.
    void Restore(const std::vector<BagSaveItem>& savedItems, std::vector<int> RVUnlockedSlots);

private:
    void GenerateSlots();
    void OpenCellsOfLevel(int bagLevel);
    int BagLevel() const;
    void SpawnStartingItem();
    Ref<Item> SpawnItem(Ref<Item> prefab, Vec3 localPosition, bool isFromRestore);
    void LevelUpQuirks(QuirkType type);

    int UnlockRandomSlot(bool lucky);
    bool IsHole(Ref<BagSlot> slot) const;

    void RestoreItem(const BagSaveItem& saved);
};

}  // namespace zolvane
