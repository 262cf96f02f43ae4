#pragma once

#include "bag/grid/bag.h"
#include "bag/grid/bag_slot.h"
#include "bag/items/item.h"
#include "bag/loot/loot_zone.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "foundation/boot/r.h"
#include "foundation/save/run_save.h"
#include "foundation/stats/stat_type.h"
#include "support/game_fixture.h"

namespace zolvane {

/// A real run in its loot phase, with the means to set up a bag and a loot and to drag between them.
class BagTest : public GameTest {
protected:
    static constexpr std::string_view kPaid = R"({"PaidIGItems": {"usesPaidItems": true}})";
    static constexpr std::string_view kExtendable =
        R"({"PaidIGItems": {"usesPaidItems": true}, "BagExtensionConfig": {"usesExtendableBags": true}})";

    /// With an empty bag and an empty loot.
    void StartEmpty(int level = 1);
    void StartPvp();
    /// Starts a wave, closes the game in the middle of it, and takes the run up again.
    void FightAndResume();
    void QuitAndResume();
    /// Builds the player's bag afresh, empty.
    void SetBagLevel(int level);
    static void SetStat(StatType type, float bonus);
    void SetCoins(int coins) { game->SetCurrency(CurrencyType::Ingame, coins); }

    static Ref<Item> Prefab(std::string_view ID);
    /// Adds an item to the loot.
    Ref<Item> Offer(Ref<Item> prefab, bool rvLocked = false);
    Ref<Item> Offer(std::string_view ID, bool rvLocked = false) { return Offer(Prefab(ID), rvLocked); }
    /// Puts an item in the bag, with the lower left of its bounding box on a cell.
    Ref<Item> Put(std::string_view ID, int x, int y);
    static void ClearLoot();
    static void ClearBag();

    /// The screen point of a place on the bag's grid.
    static Vec2 Grid(float x, float y);
    void PickUp(Ref<Item> item);
    /// Drags an item by pointer, and waits for things to settle.
    void Drop(Ref<Item> item, Vec2 point);
    /// Presses Fight, and waits for the wave to begin.
    void Fight();

    static Ref<Item> At(int x, int y) { return run::PlayerBag()->SlotAt(x, y)->currentItem; }
    static std::vector<std::string> IDs(const std::vector<Ref<Item>>& items);
    static std::vector<Vec2Int> OpenCells();
};

}  // namespace zolvane
