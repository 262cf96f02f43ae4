#include "battle/fighters/kinds/enemy_ninja.h"

#include "battle/fighters/gaits/enemy_animation.h"

namespace zolvane {

void EnemyNinja::Attack() {
    constexpr float kLeapLength = 3;
    MeleeAttack();
    if (dead) return;

    // So that it takes no decision before it has landed.
    moving = true;
    const float beat = 0.5f * enemyAnimation->moveSpeedMultiplier;
    const Vec3 landing = object->Position() + Vec3(kLeapLength * orientationMultiply(), 0, 0);
    Tween::Jump(object, landing, Random::Range(0.9f, 1.3f), 1, beat).Delay(beat).OnComplete([this] {
        if (!dead) StartMoving();
    });
    // Local, so that it turns the other way under the opponent's mirrored spawn point.
    Tween::LocalRotate(refHolder->spriteRenderer->object, {0, 0, -360}, 0.4f, Turn::Full).Relative().Delay(beat);
}

}  // namespace zolvane
