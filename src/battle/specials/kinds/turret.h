#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Agent;
class BattleManager;
class Enemy;
class Hero;
class Throwable;

/// Stands beside a hero and shoots at random enemies.
class Turret : public Component {
public:
    /// World units a second.
    float projectilesMoveSpeed = 10;
    Ref<Object> shootFrom;
    Ref<Object> muzzleFlash;
    Ref<Object> turretHead;
    Ref<Throwable> projectilePrefab;
    Ref<Agent> agent;

    void Init(Ref<Hero> source, int shotDamage, float shotCooldown);
    void StartAttacking() { pause = false; }
    void OnWaveClear() { pause = true; }

private:
    void Update() override;
    void OnDestroy() override;
    void ChooseTarget();
    void TurnHead();
    Sequence ShotSequence(Ref<Enemy> target);

    Ref<BattleManager> battle;
    Ref<Hero> heroSource;
    Ref<Enemy> currentTargetEnemy;
    bool pause = true;
    int damage = 0;
    float cooldown = 0;
    float cooldownCounter = 0;
    /// Where the head points, in the turret's own space.
    Vec3 aim{1, 0, 0};
};

}  // namespace zolvane
