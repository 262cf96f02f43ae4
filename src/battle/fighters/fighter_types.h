#pragma once

#include "foundation/prelude.h"

namespace zolvane {

NAMED_ENUM(EnemyType, Base, Elite, Boss);

/// The status icons over an enemy.
NAMED_ENUM(UIEffectType, Poison, Slow, Freeze, Shield, Barrier);

NAMED_ENUM(HitReturnType, Hit, Crit, BlockedByShield, BlockedByBarrier, Miss, Hidden);

struct HitReturnInfo {
    HitReturnType type = HitReturnType::Hit;
    /// The life that was taken.
    int damageAmount = 0;
    /// The number to show: the full damage of a hit that met no shield, otherwise 0.
    int totalDamage = 0;

    bool operator==(const HitReturnInfo&) const = default;
};

}  // namespace zolvane
