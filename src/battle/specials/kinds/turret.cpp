/*
 * Runs one turret: it picks random targets, eases its head towards them and fires on a cooldown.
 * Init registers it with the battle and must come before StartAttacking, because Update uses the
 * battle as soon as the pause is lifted. Shots hit by timing, not by collision: ShotSequence waits
 * out the flight and then deals the damage.
 */
#include "battle/specials/kinds/turret.h"

#include "bag/combat/throwable.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/services/sound_manager.h"

namespace zolvane {

namespace {

// Yields degrees around z: a direction of (1, 0) gives 0 and (0, 1) gives 90.
Vec3 RotationAlong(Vec3 direction) {
    return {0, 0, std::atan2(direction.y, direction.x) / kDegreesToRadians};
}

}  // namespace

void Turret::Init(Ref<Hero> source, int shotDamage, float shotCooldown) {
    heroSource = source;
    damage = shotDamage;
    cooldown = shotCooldown;
    // A random start keeps turrets from firing in step.
    cooldownCounter = Random::Range(0.0f, cooldown);
    battle = run::Battle();
    battle->turrets.push_back(this);
    battle->UpdateAgentsOrder();
}

void Turret::OnDestroy() {
    // A turret that never went through Init, such as the template, has no battle to leave.
    if (battle) Remove(battle->turrets, this);
}

void Turret::Update() {
    if (pause) return;
    ChooseTarget();
    if (currentTargetEnemy) TurnHead();
    cooldownCounter -= Time::Delta();
    if (cooldownCounter > 0) return;
    // Restarts even without a target, so the next chance to shoot is a full cooldown away.
    cooldownCounter = cooldown;
    if (currentTargetEnemy) Run(ShotSequence(currentTargetEnemy));
}

void Turret::ChooseTarget() {
    constexpr float kNotWorthTurning = 0.25f;
    // Drawn anew each frame; a pick within 0.25 of the living current target doesn't replace it,
    // and no pick at all clears it.
    const Ref<Enemy> pick = battle->GetRandomEnemyOnScreen(heroSource->isPlayer);
    const bool keep = pick && currentTargetEnemy && !currentTargetEnemy->dead &&
                      BattleManager::Get2DDistance(pick->object, currentTargetEnemy->object) <= kNotWorthTurning;
    if (!keep) currentTargetEnemy = pick;
}

void Turret::TurnHead() {
    const Vec3 target = object->ToLocal(currentTargetEnemy->object->Position() + Vec3(0, 0.5f, 0));
    // Moving 5% of the way per frame smooths the jumps between random targets.
    aim = Normalized(Lerp(aim, target - turretHead->LocalPosition(), 0.05f));
    turretHead->SetLocalRotation(RotationAlong(aim));
}

Sequence Turret::ShotSequence(Ref<Enemy> target) {
    const Vec3 from = shootFrom->Position();
    const Vec3 to = target->object->Position() + Vec3(-0.3f, 0.3f, 0);
    // The end point is fixed at launch; 5 units away at speed 10 means 0.5 s, used for both the
    // tween and the wait.
    const float flightTime = Distance(from, to) / projectilesMoveSpeed;

    const Ref<Throwable> projectile = Clone(projectilePrefab, Scenes::Root());
    projectile->Init();
    const Ref<Object> shot = projectile->object;
    shot->SetPosition(from);
    shot->SetLocalRotation(RotationAlong(to - from));
    shot->SetLocalScale(0);
    Tween::Scale(shot, 1, 0.15f);
    Tween::Move(shot, to, flightTime).Eased(Ease::Linear);
    Replay(muzzleFlash);
    SoundManager::get->Play("item_shot", 0.1f);
    co_await Seconds(flightTime);

    if (target && !target->dead) battle->HitEnemy(target, damage, FloatingTextType::Normal, false, false, false);
    projectile->OnHitEvent();
    shot->Destroy();
}

}  // namespace zolvane
