#pragma once

#include "battle/specials/special_attack.h"
#include "foundation/prelude.h"

namespace zolvane {

/// A wave that sweeps the whole field and hits everyone once. Levels: damage, speed, chance of a second wave.
class SpecialAttackWave : public SpecialAttack {
public:
    Ref<Object> waveFX;
    int baseDMG = 0;
    /// World units a second.
    float baseSpeed = 1;

    JSON_FIELDS_WITH_BASE(SpecialAttack, baseDMG, baseSpeed);

    void Init(Shared<SpecialAttackData> attackData, int attackLevel, Ref<Hero> source) override;
    void DoSpecialAttack() override;

private:
    Sequence Sweep(Ref<Object> effect, float delay);

    Ref<Object> waveFX2;
    int processedDMG = 0;
    float processedSpeed = 0;
    float chanceToDoubleWave = 0;
};

}  // namespace zolvane
