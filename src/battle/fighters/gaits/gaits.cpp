/*
 * Gives each gait its look on top of the shared hop: punches on the body and shadow that last
 * about as long as the hop itself. The flying gait also runs endless wing loops, started by its
 * first hop, and the tunneling one adds a timed underground trip that reports back to its enemy.
 */
#include "battle/fighters/gaits/gaits.h"

#include "battle/fighters/kinds/enemy_tunneler.h"

namespace zolvane {

void SlimeAnimation::AnimateHop(float seconds) {
    Tween::PunchPosition(Body(), {0, 0.9f, 0}, seconds, 1, 1);
    // A slower enemy wobbles fewer times: 5 at a multiplier of 1, 1 at a multiplier of 5. The
    // floor of 0.1 prevents a division by zero and caps the count at 50.
    Tween::PunchRotation(Body(), {0, 0, 20}, seconds, RoundToInt(5 / std::max(moveSpeedMultiplier, 0.1f)), 1);
    Tween::PunchScale(Body(), {-0.15f, 0.15f, 0}, 0.4f * seconds, 1, 1);
    Tween::PunchScale(Body(), {0.15f, -0.15f, 0}, 0.5f * seconds, 1, 1).Delay(0.6f * seconds);
    Tween::PunchScale(Shadow(), {-0.4f, -0.4f, 0}, seconds, 1, 1);
}

void ZombieAnimation::AnimateHop(float seconds) {
    Tween::PunchPosition(Body(), {0, 0.5f, 0}, seconds, 1, 1);
    Tween::PunchRotation(Body(), {0, 0, 7 * lastJumpDirection}, seconds, 1, 1);
    Tween::PunchScale(Shadow(), -0.05f, seconds, 1, 1);
    // Successive hops lean by -7, then 7 degrees, and so on.
    lastJumpDirection = -lastJumpDirection;
}

void FlyingSlimeAnimation::Init(Ref<Enemy> owner) {
    EnemyAnimation::Init(owner);
    // The base Init assigns the whole list, so wings added before it would be lost.
    for (const auto& wing : wings) tweenedTransforms.push_back(wing->object);
}

void FlyingSlimeAnimation::AnimateHop(float seconds) {
    if (!wingsMovementOn) StartWings();
    Tween::PunchRotation(Body(), {0, 0, 20}, 0.95f * seconds, 1, 1);
    Tween::PunchScale(Shadow(), {-0.2f, -0.2f, 0}, seconds, 1, 1);
}

void FlyingSlimeAnimation::StartWings() {
    wingsMovementOn = true;
    float angle = 12;
    for (const auto& wing : wings) {
        // The first wing swings from 12 to -12 and the second from -12 to 12, so they mirror each
        // other.
        wing->object->SetLocalRotation({0, 0, angle});
        angle = -angle;
        Tween::LocalRotate(wing->object, {0, 0, angle}, wingFlapTime)
            .Eased(Ease::InOutQuad)
            .Loops(kEndless, LoopType::Yoyo);
    }
    // One bob lasts a full flap, there and back: 0.2 s at the default wingFlapTime.
    Tween::PunchPosition(Body(), {0, 0.4f, 0}, 2 * wingFlapTime, 1, 0).Loops(kEndless);
}

void FlyingSlimeAnimation::Freeze() {
    EnemyAnimation::Freeze();
    for (const auto& wing : wings) Tweens(wing->object).Pause();
}

void FlyingSlimeAnimation::ResetMovement() {
    wingsMovementOn = false;
    EnemyAnimation::ResetMovement();
}

std::string EnemyTunnelerAnimation::TunnelId() const {
    return ToText(enemy->ID) + "tunnel";
}

void EnemyTunnelerAnimation::TryTunnelTo(Vec3 destination) {
    const float seconds = Distance(object->Position(), destination) / tunnelSpeed;
    Tween::Move(object, destination, seconds).Id(TunnelId());
    // It shares the move's id, so the kill in ComeOut also cancels a pending arrival.
    After(seconds, [this] { enemy.As<EnemyTunneler>()->GoBackOnGround(); }).Id(TunnelId());
}

void EnemyTunnelerAnimation::ComeOut() {
    Tweens(TunnelId()).Kill();
    Tween::PunchPosition(Body(), {0, 2, 0}, 0.6f, 0, 0).OnComplete([this] {
        enemy.As<EnemyTunneler>()->FinishComingOutAnim();
    });
    Tween::LocalRotate(Body(), {0, 0, -25}, 0.3f).Loops(2, LoopType::Yoyo);
}

}  // namespace zolvane
