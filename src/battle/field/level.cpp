/*
 * Runs the walk between waves. MoveToLoot and MoveToShop clone a chest under the ground layer, set
 * it moving and await WalkTo, which scrolls the scenery until the chest clears its own onMove
 * flag. The scenery then brakes in a sequence that the caller doesn't wait for.
 */
#include "battle/field/level.h"

#include "battle/field/chests.h"
#include "battle/field/parallax_element.h"
#include "battle/fighters/hero.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"

namespace zolvane {

void Level::Init(Shared<NewLevelData> levelData) {
    if (levelData) data = levelData;
    // This has to come before a chest is cloned under the ground: a layer takes the sprites it
    // finds now as its tiles, and would make a chest's sprites leapfrog too.
    for (const auto& layer : parallax) layer->Init();
}

Sequence Level::MoveToLoot(ChestBattleType chestType) {
    Log::Info("MoveToLoot");
    RemoveChest();
    currentChest = Clone(chestPrefab, parallax.at(0)->object);
    currentChest->Init(true);
    currentChest->StartMove(chestType);
    co_await WalkTo(currentChest);
}

Sequence Level::MoveToShop() {
    Log::Info("MoveToShop");
    if (currentShop) currentShop->object->Destroy();
    currentShop = Clone(shopPrefab, parallax.at(0)->object);
    currentShop->Init();
    currentShop->StartMove();
    co_await WalkTo(currentShop);
}

// The prop's StartMove must have run already, since the wait ends as soon as onMove is false. The
// prop has no motion of its own here; its parent, the ground, carries it.
Sequence Level::WalkTo(Ref<BattleProp> prop) {
    prop->object->SetPosition(holderChest->Position());
    for (const auto& layer : parallax) layer->StartMove();
    run::Battle()->hero->SetOnWalk();
    co_await While([prop] { return prop->onMove; });
    StopMove();
}

void Level::StopMove() {
    Run(AnimStopMove());
}

// The layers take 0.3 seconds to slow down, so the hero keeps walking for most of that time
// instead of sliding to a halt.
Sequence Level::AnimStopMove() {
    for (const auto& layer : parallax) layer->Stop();
    co_await Seconds(0.25f);
    run::Battle()->hero->StopWalk();
}

void Level::TweenChestToLoot() {
    // The callback holds this chest's object rather than reading currentChest, which may be
    // another chest by the time the tween ends.
    const Ref<Object> chest = currentChest->object;
    Tween::Scale(chest, 0, 0.4f).Eased(Ease::InBack).OnComplete([chest] { chest->SetActive(false); });
}

void Level::OpenChest() {
    // The debug tools can open the shop without a walk to it.
    if (currentShop) currentShop->OpenChestVisual();
}

void Level::RemoveChest() {
    if (currentChest) currentChest->object->Destroy();
}

}  // namespace zolvane
