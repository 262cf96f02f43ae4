/*
 * Answers an enemy's death by poison with a delayed blast over the opposing side. The hook filters
 * and shows the effect, then the coroutine computes the damage and deals it.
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

void HeroPassiveManager::OnEnemyDeathFromPoison(Ref<Enemy> deadEnemy) {
    const auto magic = InForce<CharacterPassiveDarkMagicData>();
    // Only enemies that were facing this hero count, so in PvP one hero's passive ignores the
    // other's kills.
    if (!magic || deadEnemy->heroTarget != heroSource) return;
    Effects::Play(magic->poisonHitFX, deadEnemy->object->Position());
    Run(PoisonBlast());
}

/// The blast counts as poison, so each enemy that it kills sets off another.
Sequence HeroPassiveManager::PoisonBlast() {
    constexpr int kMostTargets = 30;
    co_await Seconds(0.3f);

    const int baseDamage = InForce<CharacterPassiveDarkMagicData>()->GetBlastDamage(heroAscensionLevel);
    // The base goes through the damage stat, and that result through the poison stat. It stays a
    // float in between, so rounding happens only once.
    const float raised = heroSource->GetComputedFloat(StatType::Damage, {}, static_cast<float>(baseDamage));
    const int damage = heroSource->GetComputedInt(StatType::PoisonDamage, {}, raised);

    const Ref<BattleManager> battle = R::get->game->battleManager;
    std::vector<Ref<Enemy>> targets = battle->TargetsOf(IsPlayer());
    // Limits one blast to 30 enemies; a shorter list keeps its length.
    targets.resize(std::min(Count(targets), kMostTargets));
    for (const auto& target : targets) {
        // An earlier hit in this loop may have removed a later target.
        if (!target) continue;
        target->FlashPoison();
        target->HiddenHit(damage, false, false);
        battle->HitEnemy(target, damage, FloatingTextType::Dot, false, false, true);
    }
}

}  // namespace zolvane
