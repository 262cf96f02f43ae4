/*
 * Deals a weapon's direct hit in two stages. At the start of the animation the damage is rolled
 * once, stored under the projectile's key and announced to the target; at the end the stored roll
 * is taken out and applied. The impact then triggers the kickback, lifesteal and area blast that
 * the item has. `OnAnimationStart` must therefore run before `OnAnimationEnd` with the same
 * throwable, or there is no roll to apply.
 */
#include "bag/actions/action_damage.h"

#include "bag/combat/throwable.h"
#include "bag/items/item.h"
#include "bag/quirks/quirk.h"
#include "battle/fighters/enemies_global_settings.h"
#include "battle/fighters/hero.h"
#include "battle/fighters/kinds/enemy_flier.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"
#include "meta/passives/hero_passive_manager.h"
#include "meta/quests/quests_manager.h"

namespace zolvane {

namespace {

constexpr float kCheatDamage = 999999;

/// In PvP weapons grow stronger as the round goes on, so that it ends.
int WithOvertime(int damage) {
    if (!run::IsPvp()) return damage;
    const Curve& growth = R::get->GS->enemiesGlobalSettings->pvpWeaponsDamageOvertimeProgress;
    // The curve gives the extra share: at 0.5, a damage of 20 becomes (0.5 + 1) * 20 = 30, and at
    // 0 it stays 20.
    return RoundToInt((growth.Evaluate(run::Battle()->ElapsedTime()) + 1) * static_cast<float>(damage));
}

}  // namespace

float ActionDamage::GetDamage(bool ignoreCPUs, Ref<ItemCPU> cpuToIgnore) const {
    if (bigDamage) return kCheatDamage;
    return mainStatSkinFlatBonus + static_cast<float>(GetQuirkDamage()) +
           GetCPUFlatBoost(CPUBoostType::Damage, ignoreCPUs ? cpuToIgnore : Ref<ItemCPU>());
}

int ActionDamage::GetQuirkDamage() const {
    const int damage = ActionData()->damage;
    // `IsPlayers` comes first because it also rules out a missing `parentItem`, which the quirk
    // test dereferences.
    return IsPlayers() && parentItem->quirk ? parentItem->quirk->GetDamageModified(damage) : damage;
}

void ActionDamage::OnAnimationStart(Ref<Enemy> target) {
    if (target) HiddenHit(target);
}

void ActionDamage::HiddenHit(Ref<Enemy> target) {
    const Roll roll = RollDamage(GetDamage());
    rollsInFlight[throwable.Key()] = roll;
    // The stack is consumed before the throwable is tested, so it is spent even without one. The
    // boosted mark set here later selects the floating text in `ApplyHit`.
    if (run::Battle()->ItemsBuffConsumeStackBonus(IsPlayers(), StatType::Damage) && throwable) {
        throwable->SetBoosted(true);
        parentItem->DoBoostedItemFeedback();
    }
    target->HiddenHit(roll.damage, false, true);
}

void ActionDamage::OnAnimationEnd(Ref<Enemy> target) {
    // `extract` removes the roll even if the target has died meanwhile, so finished projectiles
    // leave nothing behind. An unknown key gives an empty handle and no hit.
    const auto landed = rollsInFlight.extract(throwable.Key());
    if (landed && IsAlive(target)) ApplyHit(target, landed.mapped());
}

void ActionDamage::ApplyHit(Ref<Enemy> target, Roll roll) {
    const auto data = ActionData();
    const auto hero = OwnHero();
    const int damage = WithOvertime(roll.damage);
    const FloatingTextType plain =
        throwable && throwable->boosted ? FloatingTextType::Boosted : FloatingTextType::Normal;
    const int dealt = run::Battle()->HitEnemy(target, damage, roll.isCrit ? FloatingTextType::Crit : plain,
                                              data->isPiercing, false, false);
    // Tested again after the hit, because everything below dereferences the target.
    if (!target) return;

    if (target->frozen && !parentItem->IsFreezing()) hero->passiveManager->OnFrozenEnemyHitByNonFreezingItem(target);
    if (parentItem->IsHeavy()) {
        target->Kickback(hero->GetComputedFloat(StatType::HeavyPush, parentItem, run::Catalogue()->kickbackStrength));
    }
    if (data->hasLifesteal) StealLife(target, dealt);
    if (data->isAOE && !target.As<EnemyFlier>()) Run(HitAround(target, damage));
}

void ActionDamage::StealLife(Ref<Enemy> target, int dealt) {
    // Based on the damage that `HitEnemy` returned, not on the roll. With 25 percent of 10 dealt
    // the share is 2.5; if the hero's stats leave it so, it rounds up to 3. The minimum of 1
    // applies even when nothing was dealt.
    const float share = ActionData()->lifestealPercentage / 100 * static_cast<float>(dealt);
    OwnHero()->StealLife(std::max(1, CeilToInt(OwnHero()->GetComputedFloat(StatType::Lifesteal, parentItem, share))),
                         target);
}

Sequence ActionDamage::HitAround(Ref<Enemy> target, int damage) {
    const int blast = WithOvertime(RoundToInt(ActionData()->aoeDamagePercent / 100 * static_cast<float>(damage)));
    // Computed once before the first wait, so all repeats have the same reach.
    const float reach = OwnHero()->GetComputedFloat(StatType::AOESize, parentItem, ActionData()->aoeRange);
    // Outlives the loop's passes: `EnemiesAround` refreshes it while the target exists, and later
    // passes strike around the last position.
    Vec3 center;
    for (int i = 0; i < AreaRepeats(); ++i) {
        for (const auto& enemy : EnemiesAround(target, center, reach)) {
            // The list was gathered before this pass dealt its hits, so an enemy in it may have
            // died since.
            if (!IsAlive(enemy)) continue;
            enemy->HiddenHit(blast, false, true);
            run::Battle()->HitEnemy(enemy, blast, FloatingTextType::Normal, false, true, false);
            R::get->questsManager->OnBlastDamageDealt(blast);
        }
        co_await Seconds(kAreaRepeatInterval);
    }
}

}  // namespace zolvane
