/*
 * Holds what the item actions share: rolling damage with the hero's stats, looking up CPU boosts
 * and finding enemies in an area. The derived actions build a base damage first and pass it to
 * `RollDamage`.
 */
#include "bag/actions/item_action.h"

#include "bag/combat/item_battle.h"
#include "bag/items/item.h"
#include "bag/shop/upgrades_manager.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/stats/skin_data.h"

namespace zolvane {

void ItemAction::SetupMainStatFlatBonus(bool isMainAction, Shared<ItemSkinData> skin) {
    // A template wears no skin, which is worth as much as its base skin.
    const float skinBonus = skin ? skin->GetMainStatFlatBonus() : 0;
    mainStatSkinFlatBonus = isMainAction ? skinBonus : 1;
}

ItemAction::Roll ItemAction::RollDamage(float baseDamage) const {
    const auto hero = OwnHero();
    Roll roll;
    // A computed rate of 25 crits on about a quarter of the rolls.
    roll.isCrit = Random::Range(0.0f, 100.0f) <= hero->GetComputedFloat(StatType::CritRate, parentItem, 1);
    roll.damage = hero->GetComputedInt(StatType::Damage, parentItem, baseDamage);
    // Crit damage builds on the value already raised by the Damage stat, so the order matters.
    if (roll.isCrit) roll.damage = hero->GetComputedInt(StatType::CritDmg, parentItem, static_cast<float>(roll.damage));
    return roll;
}

float ItemAction::GetCPUFlatBoost(CPUBoostType boostType, Ref<ItemCPU> cpuToIgnore) const {
    // Without a parent item the boost is 0, so damage can still be asked for.
    return parentItem ? parentItem->itemBattle->GetCPUBoost(boostType, cpuToIgnore) : 0;
}

Ref<Hero> ItemAction::OwnHero() const {
    // Requires a parent item; `IsPlayers` tests for one before calling this.
    return parentItem->heroSource;
}

bool ItemAction::IsPlayers() const {
    return parentItem && OwnHero() && OwnHero()->isPlayer;
}

bool ItemAction::IsAlive(Ref<Enemy> enemy) {
    return enemy && !enemy->dead;
}

// `center` is both input and output: an existing target overwrites it, a missing one makes it the
// search position. Callers that repeat must pass the same variable each time.
std::vector<Ref<Enemy>> ItemAction::EnemiesAround(Ref<Enemy> target, Vec3& center, float reach) const {
    if (!target) return run::Battle()->GetEnemiesAroundPos(IsPlayers(), center, reach);
    center = target->object->Position();
    return run::Battle()->GetEnemiesAroundTarget(IsPlayers(), target, reach);
}

int ItemAction::AreaRepeats() {
    // Level 0 gives one pass, level 2 gives three.
    return 1 + R::get->game->upgradesManager->GetUpgradeLevel("AOERepeat");
}

}  // namespace zolvane
