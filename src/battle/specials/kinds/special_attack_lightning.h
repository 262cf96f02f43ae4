#pragma once

#include "battle/specials/special_attack.h"
#include "foundation/prelude.h"

namespace zolvane {

/// The looks of one strike: a mark on the ground, then the bolt.
class LightningStrike : public Component {
public:
    Ref<SpriteRenderer> mark;
    Ref<SpriteRenderer> bolt;
    Ref<Object> burst;

    /// Destroys its object afterwards.
    void Play(float delay);
};

/// Strikes a random spot of the field. Levels: damage, cooldown, radius.
class SpecialAttackLightning : public SpecialAttack {
public:
    Ref<LightningStrike> lightingPrefab;
    float fxDuration = 0.3f;
    int baseDMG = 0;
    float baseBlastRadius = 1;

    JSON_FIELDS_WITH_BASE(SpecialAttack, fxDuration, baseDMG, baseBlastRadius);

    void Init(Shared<SpecialAttackData> attackData, int attackLevel, Ref<Hero> source) override;
    void DoSpecialAttack() override { Run(ShootLighting()); }
    void OnWaveStart() override;
    void OnWaveOver() override;

protected:
    void ProcessCooldown() override { processedCooldown = ReducedCooldown(); }

private:
    Sequence ShootLighting();

    int processedDMG = 0;
    float processedBlastRadius = 0;
};

}  // namespace zolvane
