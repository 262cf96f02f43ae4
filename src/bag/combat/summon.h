#pragma once

#include "battle/fighters/agent.h"
#include "foundation/prelude.h"

namespace zolvane {

class Enemy;
class Item;

/// The flapping and bobbing of a summon.
class SummonAnim : public Component {
public:
    Ref<Object> body;
    /// Left, then right.
    std::vector<Ref<SpriteRenderer>> wings;
    float wingFlapTime = 0.15f;

    void StartWingAnim();
    void SetOnDash();

private:
    Tween bobbing;
};

/// A small flier that an item has called up. It flies ahead of its hero, dashes at the first enemy that comes near,
/// hits it once and is gone.
class Summon : public Agent {
public:
    Ref<Object> visual;
    Ref<Object> boostedFX;
    Ref<Object> onHitFX;
    Ref<SummonAnim> anim;
    float detectionRange = 3;
    /// World units a second.
    float moveSpeed = 1;
    bool dead = false;

    using Agent::Init;
    void Init(Ref<Item> parentItem, int rolledDamage, bool crit, bool boosted);

private:
    void Update() override;

    float Heading() const { return isPlayer ? 1 : -1; }
    float LaneOffset() const;
    Ref<Enemy> FindPrey() const;
    bool HasLeftTheField() const;
    void DashOn(Ref<Enemy> enemy);
    void HitEnemy(Ref<Enemy> enemy);

    bool isPlayer = true;
    int damage = 0;
    bool isCrit = false;
    bool isBoosted = false;
    bool inDash = false;
};

}  // namespace zolvane
