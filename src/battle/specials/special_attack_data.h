#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class SpecialAttack;

/// The definition of one attack that gear can give. Its level is the number of equipped boosts that name it, and each
/// level after the first unlocks one more parameter.
class SpecialAttackData {
public:
    NESTED_NAMED_ENUM(SpecialAttackUpgradeParamType, Base, Percent, Seconds);

    struct SpecialAttackUpgradeParam {
        float floatValue = 0;
        SpecialAttackUpgradeParamType type = SpecialAttackUpgradeParamType::Base;
        /// The text has "$" where the value goes.
        std::string description_key;

        JSON_FIELDS(floatValue, type, description_key);
    };

    std::string ID;
    std::string fullName;
    std::vector<SpecialAttackUpgradeParam> upgradeParams;
    Ref<SpecialAttack> gameplayPrefab;

    /// From 0.
    float GetUpgradeValue(int index) const;
    /// From 1.
    std::string GetUpgradeDesc(int paramIndex) const;
    int GetMaxLevel() const { return Count(upgradeParams); }
};

}  // namespace zolvane
