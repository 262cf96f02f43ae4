#pragma once

#include "battle/fighters/enemy.h"
#include "foundation/prelude.h"

namespace zolvane {

class Throwable;

/// What shooters and bosses share: a projectile lobbed at the hero, which lands even if its thrower has died meanwhile.
class EnemyThrower : public Enemy {
public:
    struct Entry {
        std::string prefabThrowable;
        Vec2 rotationBounds;
        float duration = 0.5f;

        JSON_FIELDS(prefabThrowable, rotationBounds, duration);
    };

    Ref<Throwable> prefabThrowable;
    /// The projectile's first and last angle.
    Vec2 rotationBounds;
    /// Its flight time, which must be shorter than the time that a dead enemy lingers.
    float duration = 0.5f;

    void Equip(const Entry& entry, const EnemyBuild& build);

protected:
    Sequence ShotSequence(Vec3 from);
    /// The projectile has reached the hero.
    virtual void HeroHit();
};

/// Stands back and throws.
class EnemyShooter : public EnemyThrower {
public:
    struct Entry : EnemyThrower::Entry {
        Vec2 shootFrom;

        JSON_FIELDS_WITH_BASE(EnemyThrower::Entry, shootFrom);
    };

    Ref<Object> shootFrom;

    void Equip(const Entry& entry, const EnemyBuild& build);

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
