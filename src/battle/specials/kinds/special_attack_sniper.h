#pragma once

#include "battle/specials/special_attack.h"
#include "foundation/prelude.h"

namespace zolvane {

/// Takes aim at the healthiest enemy, then shoots it back. Levels: damage to elites and bosses, cooldown, kickback.
class SpecialAttackSniper : public SpecialAttack {
public:
    int dmg = 0;
    float baseKickback = 2;
    /// The aim marker.
    Ref<Object> viseur;

    JSON_FIELDS_WITH_BASE(SpecialAttack, dmg, baseKickback);

    void Init(Shared<SpecialAttackData> attackData, int attackLevel, Ref<Hero> source) override;
    void DoSpecialAttack() override;

protected:
    void ProcessCooldown() override { processedCooldown = ReducedCooldown(); }

private:
    Sequence AimSequence(Ref<Enemy> target);
    void Shoot(Ref<Enemy> target);

    float eliteAndBossMultiplier = 1;
    float processedKickback = 0;
};

}  // namespace zolvane
