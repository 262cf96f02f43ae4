/*
 * Marks the enemy with the most health, follows it for half a second, then shoots it and kicks it
 * back. DoSpecialAttack finds the target, AimSequence moves the marker frame by frame, and Shoot
 * deals the damage.
 */
#include "battle/specials/kinds/special_attack_sniper.h"

#include "battle/fighters/enemy.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/effects/effects.h"
#include "foundation/services/sound_manager.h"

namespace zolvane {

void SpecialAttackSniper::Init(Shared<SpecialAttackData> attackData, int attackLevel, Ref<Hero> source) {
    SpecialAttack::Init(attackData, attackLevel, source);
    eliteAndBossMultiplier = Raise(1);
    processedKickback = baseKickback * Raise(3);
}

void SpecialAttackSniper::DoSpecialAttack() {
    // Without a target on screen nothing happens until the next cooldown ends.
    if (const Ref<Enemy> target = run::Battle()->GetHighestHPEnemyOnScreen(IsPlayer())) Run(AimSequence(target));
}

Sequence SpecialAttackSniper::AimSequence(Ref<Enemy> target) {
    constexpr float kAimTime = 0.5f;
    Log::Info("Sniping {}", target->object->name);
    viseur->SetActive(true);
    viseur->SetLocalScale(2.2f);
    viseur->SetLocalRotation({0, 0, 90});
    // The marker settles after 0.4 s, shortly before the shot at 0.5 s.
    Tween::Scale(viseur, 1, kAimTime * 0.8f).Eased(Ease::OutCubic);
    Tween::LocalRotate(viseur, {}, kAimTime * 0.8f).Eased(Ease::OutCubic);

    // The target is tested again after each frame's wait, since something else may kill or remove
    // it while the marker follows.
    for (float time = 0; target && !target->dead; time += Time::Delta()) {
        viseur->SetPosition(target->refHolder->targetForHit->Position());
        if (time > kAimTime) {
            Shoot(target);
            break;
        }
        co_await NextFrame();
    }
    viseur->SetActive(false);
}

void SpecialAttackSniper::Shoot(Ref<Enemy> target) {
    SoundManager::get->Play("item_shot");
    Effects::Play("battle_crit", viseur->Position());
    target->ResetMovement();
    // With dmg 10 and a multiplier of 1.5, a Base enemy takes 10 and other types 15, before the
    // hero's bonuses.
    const float factor = target->type == EnemyType::Base ? 1 : eliteAndBossMultiplier;
    run::Battle()->HitEnemy(target, ComputeDamage(factor * static_cast<float>(dmg)), FloatingTextType::Snipe, false,
                            false, false);
    target->Kickback(processedKickback);
}

}  // namespace zolvane
