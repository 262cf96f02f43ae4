#pragma once

#include "battle/fighters/enemy.h"
#include "foundation/prelude.h"

namespace zolvane {

class Throwable;

/// What shooters and bosses share: a projectile lobbed at the hero, which lands even if its thrower has died meanwhile.
class EnemyThrower : public Enemy {
public:
    Ref<Throwable> prefabThrowable;
    /// The projectile's first and last angle.
    Vec2 rotationBounds;
    /// Its flight time, which must be shorter than the time that a dead enemy lingers.
    float duration = 0.5f;

protected:
    Sequence ShotSequence(Vec3 from);
    /// The projectile has reached the hero.
    virtual void HeroHit();
};

/// Stands back and throws.
class EnemyShooter : public EnemyThrower {
public:
    Ref<Object> shootFrom;

protected:
    void Attack() override;
    float GetIdealStandingDistance() const override;
};

/// A shooter whose hits also freeze an item in the hero's bag.
class EnemyFreezer : public EnemyShooter {
protected:
    void HeroHit() override;
};

}  // namespace zolvane
