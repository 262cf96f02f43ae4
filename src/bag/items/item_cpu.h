#pragma once

#include "bag/items/item.h"
#include "foundation/prelude.h"
#include "foundation/save/run_save.h"

namespace zolvane {

/// An item that never acts: it boosts the items on the neighbouring cells that its pins point at. It has one pin for
/// each merge level. Links are made afresh whenever anything in the bag moves.
class ItemCPU : public Item {
public:
    static constexpr std::array<Vec2Int, 8> kPinDirections{
        {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

    /// In the order of kPinDirections. The first child of each shows that it is connected.
    std::vector<Ref<SpriteRenderer>> pins;
    std::vector<Vec2Int> activePins;
    OrderedMap<Vec2Int, Ref<Item>> connectedItems;

    void Init(Ref<Hero> source, bool rvLocked) override;
    void SetUpTags() override { tags.clear(); }
    bool CheckIfWeapon() const override { return false; }
    void SetOnDrag(bool fromMerge) override;
    void SendToLootZone(bool afterMerge) override;
    void OnRemovedFromBag() override;
    void RefreshComputedCooldown() override;

    /// Keeps as many of the given directions as its level allows, in that order, and draws any that are missing.
    void SetupActivePinDirs(std::vector<Vec2Int> stayInPlacePins, const std::vector<Vec2Int>& movedPins);
    void SetupPinsVisuals();
    void CheckForConnectedItems();
    void OnSomethingMovedInBag() { CheckForConnectedItems(); }
    void DisconnectAllConnectedItems();

protected:
    void OnDestroy() override;
    void OnDrag() override;
    void HandleCooldown() override {}

private:
    static Vec2Int GetRandomPinDirection();
    Ref<Item> ItemAtPin(Vec2Int direction) const;
    bool CanBoost(Ref<Item> item) const;
};

}  // namespace zolvane
