/*
 * Turns a hit on a frozen enemy into a blast: the enemy thaws, an effect plays, and the enemies
 * found around it take damage and may be frozen in turn.
 */
#include "meta/passives/hero_passive_manager.h"

#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/effects/effects.h"
#include "meta/passives/character_passive_data.h"

namespace zolvane {

void HeroPassiveManager::OnFrozenEnemyHitByNonFreezingItem(Ref<Enemy> enemy) {
    const auto shatter = InForce<CharacterPassiveShatterData>();
    // Reacts only for enemies that target this hero.
    if (!shatter || enemy->heroTarget != heroSource) return;

    enemy->UnFreeze();
    const Ref<Object> ice = enemy->refHolder->freezeCont;
    // Without an ice object the effect falls back to the enemy's own position.
    Effects::Play(shatter->freezeShatterFX, (ice ? ice : enemy->object)->Position());

    const Ref<BattleManager> battle = R::get->game->battleManager;
    // Computed once, so all targets of one blast take the same damage value.
    const int damage = ComputeDamage(static_cast<float>(shatter->GetBlastDamage(heroAscensionLevel)));
    const float freezeChance = shatter->GetFreezePercent(heroAscensionLevel) / 100;
    for (const auto& target : battle->GetEnemiesAroundPos(IsPlayer(), enemy->object->Position(), shatter->AOERange)) {
        if (!target) continue;
        target->HiddenHit(damage, false, true);
        battle->HitEnemy(target, damage, FloatingTextType::Normal, false, true, false);
        // The reference is tested again because the hit may have removed the enemy.
        if (Random::Value() < freezeChance && target) target->Freeze(shatter->freezeDuration, {});
    }
}

}  // namespace zolvane
