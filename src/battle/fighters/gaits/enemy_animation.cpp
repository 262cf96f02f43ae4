/*
 * Walks an enemy by a chain of hops: ContinueMovement tweens one hop and leaves a delayed call
 * that asks the enemy either for the next hop or to stop. Walk and attack tweens carry separate
 * ids built from the enemy's ID, so one group can be killed without touching the other. Init has
 * to run first, because the ids, the body and the shadow are all reached through the enemy it
 * stores.
 */
#include "battle/fighters/gaits/enemy_animation.h"

#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "foundation/boot/r.h"
#include "meta/league/social_mode_manager.h"

namespace zolvane {

namespace {

/// The share of a hop's time in which it covers its ground; the rest is the landing.
constexpr float kTravelShare = 0.7f;

float LeagueSpeedMultiplier() {
    return R::get->socialModeManager->GetEnemyMovementSpeedMultiplier();
}

}  // namespace

Ref<Object> EnemyAnimation::Body() const {
    return enemy->refHolder->spriteRenderer->object;
}

Ref<Object> EnemyAnimation::Shadow() const {
    return enemy->refHolder->shadow->object;
}

std::string EnemyAnimation::WalkId() const {
    return ToText(enemy->ID) + "walk";
}

std::string EnemyAnimation::AttackId() const {
    return "EnemyAttack" + ToText(enemy->ID);
}

void EnemyAnimation::Init(Ref<Enemy> owner) {
    enemy = owner;
    tweenedTransforms = {object, Shadow(), Body()};
    RestoreSpeed();
}

void EnemyAnimation::ContinueMovement(Vec3 destination) {
    // Two kickbacks in a row each send it walking; it must not end up with two chains of hops.
    Tweens(WalkId()).Kill();

    const float away = enemy->orientationMultiply();
    Vec3 landing = object->Position() - Vec3(jumpLength * away, 0, 0);
    // With away at 1, jumpLength 0.7 and a destination at x = 0, a hop from 0.5 would land at
    // -0.2, so it is cut short at the destination and is the last. The factor away makes the same
    // test hold for a walk in the other direction.
    const bool isLast = (landing.x - destination.x) * away <= 0;
    if (isLast) landing = destination;

    const float seconds = jumpTime * moveSpeedMultiplier;
    Tween::Move(object, landing, kTravelShare * seconds).Eased(HopEase()).Id(WalkId());
    // At the default lengths and a multiplier of 1, the move ends after 0.42 s and this call comes
    // after 0.65 s.
    After(seconds + moveSpeedMultiplier * delayBetweenJumps, [this, isLast] {
        if (isLast) {
            enemy->StopMoving();
        } else {
            enemy->ContinueMovement();
        }
    }).Id(WalkId());

    // The new hop is paused rather than dropped, so Unfreeze can resume the chain.
    if (enemy->frozen) {
        Freeze();
    } else {
        AnimateHop(seconds);
    }
}

void EnemyAnimation::DoAttackAnimation() {
    Tweens(AttackId()).Kill();
    Tween::PunchRotation(Body(), {0, 0, 20}, 0.2f * moveSpeedMultiplier, 1, 1).Id(AttackId());
    Tween::PunchPosition(Body(), {-1.8f, 0, 0}, 0.5f * moveSpeedMultiplier, 1, 1).Id(AttackId());
}

void EnemyAnimation::StopMoving() {
    Tweens(WalkId()).Kill();
    object->SetLocalY(enemy->localY);
}

void EnemyAnimation::Freeze() {
    Tweens(AttackId()).Pause();
    Tweens(WalkId()).Pause();
}

void EnemyAnimation::Unfreeze() {
    Tweens(AttackId()).Resume();
    Tweens(WalkId()).Resume();
}

void EnemyAnimation::ResetMovement() {
    for (const Ref<Object>& tweened : tweenedTransforms) Tweens(tweened).Complete();
}

void EnemyAnimation::MultiplySpeed(float factor) {
    const float slowness = enemy->heroTarget->GetComputedFloat(StatType::Slowness, {}, factor);
    if (factor == 0 && !std::exchange(sentSpeedTo0ErrorAlready, true)) {
        Log::Error(
            "Multypling enemy animation speed by 0, i dont think you should do that. Computed slow multiplier is {} "
            "and socialMode enemyMovementSpeedMultiplier is {}",
            slowness, LeagueSpeedMultiplier());
        return;
    }
    moveSpeedMultiplier = slowness * LeagueSpeedMultiplier();
}

// Durations are worked out when a hop starts, so a hop in progress keeps its old pace.
void EnemyAnimation::RestoreSpeed() {
    moveSpeedMultiplier = LeagueSpeedMultiplier();
}

}  // namespace zolvane
