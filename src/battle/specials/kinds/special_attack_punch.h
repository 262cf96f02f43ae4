#pragma once

#include "battle/specials/special_attack.h"
#include "foundation/prelude.h"

namespace zolvane {

/// Sends an enemy that has come close flying. Levels: damage, cooldown, distance.
class SpecialAttackPunch : public SpecialAttack {
public:
    int baseDMG = 0;
    float baseThrowback = 4;
    /// Its reach.
    float minDistance = 3;
    float timeBeforeKnockback = 0.3f;
    Ref<Object> punchFX;
    /// Inside `punchFX`.
    Ref<SpriteRenderer> fist;

    JSON_FIELDS_WITH_BASE(SpecialAttack, baseDMG, baseThrowback, minDistance, timeBeforeKnockback);

    void Init(Shared<SpecialAttackData> attackData, int attackLevel, Ref<Hero> source) override;
    void DoSpecialAttack() override;
    static void CompleteJump(Ref<Enemy> enemy);

protected:
    void ProcessCooldown() override { processedCooldown = ReducedCooldown(); }

private:
    Sequence PunchSequence(Ref<Enemy> target);
    void SwingFist(Vec3 at);

    int processedDMG = 0;
    float processedThrowback = 0;
};

}  // namespace zolvane
