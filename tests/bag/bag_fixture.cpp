/*
 * Drives a real run for the bag tests: it reaches the loot phase or a battle, sets up items, and
 * then plays the player's part with taps and drags. StartEmpty or another start has to run first,
 * because the helpers reach the bag, the loot and the battle through the run in progress. Put
 * writes an item straight into the bag, while Offer followed by Drop takes it there by pointer as
 * a player would. Waits are part of the helpers, so a test can check the outcome as soon as one
 * returns.
 */
#include "bag/bag_fixture.h"

#include "bag/grid/bag_zone.h"
#include "battle/waves/battle_manager.h"

#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/stats/stats_settings.h"
#include "playtest/player.h"
#include "ui_ingame/pvp/pvp_loading_screen.h"

namespace zolvane {

void BagTest::StartEmpty(int level) {
    StartRun(level);
    // Opened before it is cleared: the other way round, whatever the opening deals out would stay
    // in the loot.
    OpenLoot();
    ClearLoot();
    ClearBag();
}

void BagTest::StartPvp() {
    StartInMenu();
    BuildPvpLoadingScreen()->Show();
    game->Until("Fight");
    game->Wait(1.5f);
}

void BagTest::FightAndResume() {
    // A run is only worth resuming once a wave has been won.
    R::get->game->currentWave = std::max(1, R::get->game->currentWave);
    Fight();
    QuitAndResume();
}

void BagTest::QuitAndResume() {
    Restart();
    game->WaitFor([this] { return game->CanPress("Resume"); });
    game->Until("Resume");
    game->Tap("Resume");
    // Both pointers are tested before the battle is asked for, since this may be polled while the
    // run is still being set up again.
    playtest::PlayUntil(*game, [] { return R::get && R::get->game && run::Battle()->isOn; });
}

// The stat has to change before the zone builds the new bag. The old bag object is destroyed, so a
// bag or slot fetched before this call must be fetched again.
void BagTest::SetBagLevel(int level) {
    SetStat(StatType::BackpackSlotOrMaxStock, static_cast<float>(level));
    run::PlayerBag()->object->Destroy();
    R::get->game->bagZone->Init();
    ClearBag();
}

// Zeroes the other two parts, so that the bonus is the one value left. The stat belongs to the
// game's assets and not to the run.
void BagTest::SetStat(StatType type, float bonus) {
    const auto stat = GameAssets::Stats()->GetStat(type);
    stat->startingValue = bonus;
    stat->characterValue = stat->capValue = 0;
}

Ref<Item> BagTest::Prefab(std::string_view ID) {
    return R::get->GS->FindItem(ID, "");
}

Ref<Item> BagTest::Offer(Ref<Item> prefab, bool rvLocked) {
    const Ref<Item> item = Clone(prefab, run::Loot()->itemsCont);
    item->Init(run::Battle()->hero, rvLocked);
    item->SendToLootZone(false);
    game->Wait(0.4f);
    return item;
}

Ref<Item> BagTest::Put(std::string_view ID, int x, int y) {
    const Ref<Bag> bag = run::PlayerBag();
    const Ref<Item> item = Clone(Prefab(ID), bag->itemsCont);
    // Whole coordinates are cell centres, so the item's middle lies half of its size less one
    // away: 2 wide and 1 high at (3, 2) gives (3.5, 2).
    const Vec2 center = Vec2(x, y) + Vec2(item->GetWidth() - 1, item->GetHeight() - 1) / 2.0f;
    // InitStartingItem is given no cell, so the position must be set before it runs.
    item->object->SetPosition(bag->slotsCont->ToWorld(Vec3(center, 0)));
    item->currentZone = ItemZoneType::Bag;
    item->Init(bag->heroSource, false);
    item->InitStartingItem(true);
    game->Frames(3);
    return item;
}

void BagTest::ClearLoot() {
    // The exchange empties the list first, so the loop walks its own copy, whatever destroying an
    // item does to the loot.
    for (const auto& item : std::exchange(run::Loot()->currentLoot, {})) {
        if (item) item->object->Destroy();
    }
}

void BagTest::ClearBag() {
    run::PlayerBag()->Restore({}, {});
}

Vec2 BagTest::Grid(float x, float y) {
    return playtest::ScreenPoint(run::PlayerBag()->slotsCont->ToWorld({x, y, 0}));
}

// Leaves the pointer down, so the caller has the item in hand and must end the drag.
void BagTest::PickUp(Ref<Item> item) {
    game->Press(playtest::PressPoint(item->object).value());
    game->Wait(0.5f);
}

void BagTest::Drop(Ref<Item> item, Vec2 point) {
    game->Drag(playtest::PressPoint(item->object).value(), point);
    game->Wait(0.5f);
}

void BagTest::Fight() {
    // Items from Put arrive without a drag, so the bag is asked to check again before the button
    // is tapped.
    run::PlayerBag()->CheckIfCanBattle();
    game->Tap("Fight");
    ASSERT_TRUE(game->WaitFor([] { return run::Battle()->isOn; }));
}

std::vector<std::string> BagTest::IDs(const std::vector<Ref<Item>>& items) {
    std::vector<std::string> IDs;
    for (const auto& item : items) {
        if (item) IDs.push_back(item->ID);
    }
    return IDs;
}

std::vector<Vec2Int> BagTest::OpenCells() {
    std::vector<Vec2Int> cells;
    for (const auto& slot : run::PlayerBag()->AllSlots()) {
        if (slot->active && !slot->isRVLocked && slot->object->IsActiveSelf()) cells.push_back({slot->x, slot->y});
    }
    return cells;
}

}  // namespace zolvane
