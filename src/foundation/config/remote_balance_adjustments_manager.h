#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// Scales the life and damage of the enemies of chosen levels, as the remote configuration says.
class RemoteBalanceAdjustmentsManager : public Component {
public:
    void Init();
    float GetEnemiesHPMultiplier(int currentLevelGlobal) const;
    float GetEnemiesDamageMultiplier(int currentLevelGlobal) const;

    /// Reads "12:1.5/13:2" as multipliers by level. A bad pair is logged and skipped.
    static OrderedMap<int, float> ProcessString(std::string_view stringValue);

private:
    OrderedMap<int, float> hpMultipliersByLevel;
    OrderedMap<int, float> damagemultipliersByLevel;
};

}  // namespace zolvane
