#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Enemy;
class Hero;
class SpecialAttackData;

/// An extra attack that gear gives a hero. It fires on a cooldown of its own while a wave runs. The kinds, in kinds/,
/// work out their numbers from their level and say what firing does.
class SpecialAttack : public Component {
public:
    float baseCooldown = 5;
    Shared<SpecialAttackData> data;
    int level = 1;
    Ref<Hero> heroSource;
    bool pause = true;
    float processedCooldown = 0;
    /// Seconds to the next use; they carry over from one wave to the next.
    float cooldownCounter = 0;

    JSON_FIELDS(baseCooldown);

    virtual void Init(Shared<SpecialAttackData> attackData, int attackLevel, Ref<Hero> source);
    virtual void DoSpecialAttack() = 0;
    virtual void OnWaveStart() { pause = false; }
    virtual void OnWaveOver() { pause = true; }

protected:
    virtual void ProcessCooldown() { processedCooldown = baseCooldown; }
    /// For the kinds whose third level shortens it; in whole seconds.
    float ReducedCooldown() const;
    /// Whether the level has unlocked the parameter at that index.
    bool Has(int parameter) const { return level > parameter; }
    /// The factor of a parameter that raises something by a percentage; 1 until it is unlocked.
    float Raise(int parameter) const;
    int Raised(float value, int parameter) const { return RoundToInt(value * Raise(parameter)); }
    /// With its hero's damage bonuses.
    int ComputeDamage(float base) const;

    bool IsPlayer() const;
    /// Towards the side's targets.
    float Direction() const { return IsPlayer() ? 1 : -1; }
    Ref<Object> EnemySpawn() const;
    Ref<Object> HeroSpawn() const;
    /// A copy, which a hit may not change.
    std::vector<Ref<Enemy>> Enemies() const;
    /// Reserves the damage and deals it.
    static void Strike(Ref<Enemy> enemy, int damage, bool fromAOE);

private:
    void Update() override;
};

}  // namespace zolvane
