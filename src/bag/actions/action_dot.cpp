/*
 * Applies damage over time at the impact: each effect goes onto the target directly, then `Spread`
 * applies it to enemies nearby, repeating at intervals. Both routes end in `AddEffect`, which
 * works out the hero's stats afresh for each enemy, so a change between passes affects later ones.
 */
#include "bag/actions/action_dot.h"

#include "bag/combat/throwable.h"
#include "bag/items/item.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/content/items_settings.h"

namespace zolvane {

float ActionDOT::GetMainStatValue() const {
    int total = 0;
    // Effects of 12 and 8 give 20, before any bonus.
    for (const WeaponDOTEffect& effect : ActionData()->effects) total += effect.totalDamage;
    return static_cast<float>(total);
}

float ActionDOT::GetFullEffectDamage(float baseEffectDamage, bool ignoreCPUs) const {
    return baseEffectDamage + mainStatSkinFlatBonus + (ignoreCPUs ? 0 : GetCPUFlatBoost(CPUBoostType::Damage));
}

bool ActionDOT::HasPoison() const {
    return Any(ActionData()->effects, [](const WeaponDOTEffect& effect) { return effect.type == DOTType::Poison; });
}

void ActionDOT::OnAnimationEnd(Ref<Enemy> target) {
    // A target that died before the impact stops the spread as well.
    if (!IsAlive(target)) return;
    for (const WeaponDOTEffect& effect : ActionData()->effects) {
        AddEffect(effect, target, throwable);
        Run(Spread(effect, target, throwable));
    }
}

void ActionDOT::AddEffect(WeaponDOTEffect effect, Ref<Enemy> enemy, Ref<Throwable> carrier) {
    if (!IsAlive(enemy)) return;
    const auto hero = OwnHero();
    const float base = GetFullEffectDamage(static_cast<float>(effect.totalDamage), false);
    // The inner call applies the Damage stat first, and its float result is the base for
    // PoisonDamage. Only the final result becomes an int.
    const int total = hero->GetComputedInt(StatType::PoisonDamage, parentItem,
                                           hero->GetComputedFloat(StatType::Damage, parentItem, base));
    for (const StatType stat : {StatType::Damage, StatType::PoisonDamage}) {
        // The consume call comes first, so a stack is spent even without a carrier to mark.
        if (run::Battle()->ItemsBuffConsumeStackBonus(IsPlayers(), stat) && carrier) carrier->SetBoosted(true);
    }
    const DOTInfos timing = run::Catalogue()->GetDotInfo(effect.type);
    enemy->AddDOTEffect(total, timing.ticsAmount, timing.ticEveryXSeconds, effect.type);
}

// Takes copies because it goes on after `OnAnimationEnd` has returned and its loop variable is
// gone.
Sequence ActionDOT::Spread(WeaponDOTEffect effect, Ref<Enemy> target, Ref<Throwable> carrier) {
    // Kept across passes, so the spread continues around the last known position once the target
    // is gone.
    Vec3 center;
    for (int i = 0; i < AreaRepeats(); ++i) {
        // Computed anew in each pass, so a change in the hero's area size counts from the next
        // one.
        const float reach = OwnHero()->GetComputedFloat(StatType::AOESize, parentItem, ActionData()->aoeRange);
        for (const auto& enemy : EnemiesAround(target, center, reach)) AddEffect(effect, enemy, carrier);
        co_await Seconds(kAreaRepeatInterval);
    }
}

}  // namespace zolvane
