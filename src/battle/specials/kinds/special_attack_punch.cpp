/*
 * Knocks back one random enemy within reach. When the base class's cooldown runs out,
 * DoSpecialAttack picks the target and PunchSequence holds it still while SwingFist animates the
 * fist. After that wait come the damage and a jump tween, and CompleteJump gives the enemy back
 * its movement and attacks on landing.
 */
#include "battle/specials/kinds/special_attack_punch.h"

#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/effects/effects.h"
#include "foundation/services/sound_manager.h"

namespace zolvane {

void SpecialAttackPunch::Init(Shared<SpecialAttackData> attackData, int attackLevel, Ref<Hero> source) {
    SpecialAttack::Init(attackData, attackLevel, source);
    processedDMG = Raised(baseDMG, 1);
    // Needs level 4. Raised rounds to a whole number, so 4 raised by 30% gives 5, not 5.2.
    processedThrowback = Has(3) ? static_cast<float>(Raised(baseThrowback, 3)) : baseThrowback;
}

void SpecialAttackPunch::DoSpecialAttack() {
    const auto inReach = Where(Enemies(), [this](const Ref<Enemy>& enemy) {
        return enemy->targetable && BattleManager::Get2DDistance(enemy->object, heroSource->object) < minDistance;
    });
    // With nobody in reach the use is lost, as Update has already restarted the cooldown.
    if (!inReach.empty()) Run(PunchSequence(Random::Pick(inReach)));
}

Sequence SpecialAttackPunch::PunchSequence(Ref<Enemy> target) {
    Log::Info("Punching {}", target->object->name);
    target->ResetMovement();
    target->attacksPaused = true;
    SwingFist(target->object->Position() - Vec3(Direction() * 0.3f, 0, 0));
    co_await Seconds(timeBeforeKnockback);
    // A hero's proxy has no body to send flying.
    if (!target || target->dead || !target->refHolder->spriteRenderer) co_return;

    SoundManager::get->Play("item_hit_blunt");
    Effects::Play("battle_crit", target->refHolder->targetForHit->Position());
    run::Battle()->HitEnemy(target, ComputeDamage(processedDMG), FloatingTextType::Normal, false, false, false);

    constexpr float kFlightTime = 0.5f;
    // The throw goes away from the puncher's side: from x = 5 with a throwback of 4, the hero's
    // target lands at 9, the opponent's at 1.
    const Vec3 landing = target->object->Position() + Vec3(Direction() * processedThrowback, 0, 0);
    Tween::Jump(target->object, landing, processedThrowback / 3, 1, kFlightTime)
        .Eased(Ease::OutCirc)
        .OnComplete([target] { CompleteJump(target); });
    // Local, so that it turns the other way under the opponent's mirrored spawn point.
    Tween::LocalRotate(target->refHolder->spriteRenderer->object, {0, 0, -360}, kFlightTime, Turn::Full)
        .Relative()
        .Eased(Ease::OutCirc);
}

void SpecialAttackPunch::SwingFist(Vec3 at) {
    punchFX->SetPosition(at);
    // Gives 0 degrees for the player and 180 for the opponent, which mirrors the fist.
    punchFX->SetLocalRotation({0, 90 - 90 * Direction(), 0});
    punchFX->SetActive(true);
    fist->SetAlpha(0);
    // The fist starts behind its rest position and reaches it after timeBeforeKnockback, just as
    // PunchSequence deals the hit.
    fist->object->SetLocalX(-0.45f);
    Tween::Timeline(fist)
        .Append(Tween::LocalMoveX(fist->object, 0, timeBeforeKnockback).Eased(Ease::InBack, 5))
        .Join(Tween::Fade(fist, 1, 0.1f))
        .AppendInterval(0.15f)
        .Append(Tween::Fade(fist, 0, 0.15f));
}

void SpecialAttackPunch::CompleteJump(Ref<Enemy> enemy) {
    enemy->attacksPaused = false;
    // The punch itself may have killed it in the meantime.
    if (!enemy->dead) enemy->StartMoving();
}

}  // namespace zolvane
