#pragma once

#include "battle/specials/special_attack.h"
#include "foundation/prelude.h"

namespace zolvane {

class Turret;

/// Sets up one more turret each time, for the rest of the wave. Levels: damage, cooldown, number of turrets.
class SpecialAttackTurrets : public SpecialAttack {
public:
    int baseDMG = 0;
    float turretsAttackEveryXSeconds = 1;
    Ref<Turret> turretPrefab;
    // From the hero.
    Vec2 turret1position{0, 0.5f};
    Vec2 turret2position{-0.25f, -0.5f};
    Vec2 turret3position{-0.4f, 0.1f};

    JSON_FIELDS_WITH_BASE(SpecialAttack, baseDMG, turretsAttackEveryXSeconds, turret1position, turret2position,
                          turret3position);

    void Init(Shared<SpecialAttackData> attackData, int attackLevel, Ref<Hero> source) override;
    void DoSpecialAttack() override;
    void OnWaveOver() override;

protected:
    void ProcessCooldown() override { processedCooldown = ReducedCooldown(); }

private:
    Vec3 NextPosition() const;

    int processedDMG = 0;
    int processedMaxTurretsAmount = 0;
    std::vector<Ref<Turret>> turrets;
};

}  // namespace zolvane
