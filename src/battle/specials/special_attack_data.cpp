/*
 * Looks up an attack's upgrade values and builds their descriptions. Too high an index is logged
 * and lowered to the last entry; an empty list still ends in an exception from at().
 */
#include "battle/specials/special_attack_data.h"

#include "foundation/services/localization.h"

namespace zolvane {

float SpecialAttackData::GetUpgradeValue(int index) const {
    if (index >= GetMaxLevel()) {
        // With four parameters, index 5 becomes 3.
        index = GetMaxLevel() - 1;
        Log::Error("Level is too high, we don't have that many upgrades, setting it to {}", index);
    }
    return upgradeParams.at(index).floatValue;
}

std::string SpecialAttackData::GetUpgradeDesc(int paramIndex) const {
    if (paramIndex > GetMaxLevel()) {
        paramIndex = GetMaxLevel();
        Log::Error("ParamIndex is too high, we don't have that many upgrades, setting it to {}", paramIndex - 1);
    }
    const SpecialAttackUpgradeParam& param = upgradeParams.at(paramIndex - 1);
    std::string value = ToText(param.floatValue);
    if (param.type == SpecialAttackUpgradeParamType::Percent) value += "%";
    if (param.type == SpecialAttackUpgradeParamType::Seconds) value += " sec";

    std::string text = Localization::GetTranslation(param.description_key);
    if (text.starts_with('\\')) text.erase(0, 1);
    // A Percent value of 20 turns "+$ damage" into "+20% damage".
    return Replace(text, "$", value);
}

}  // namespace zolvane
