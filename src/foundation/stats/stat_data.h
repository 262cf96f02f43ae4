#pragma once

#include "foundation/prelude.h"
#include "foundation/stats/stat_type.h"

namespace zolvane {

/// One stat, and what each source of bonuses is worth for it. Bonuses are percent points, unless the stat has a unit
/// of its own.
struct StatData {
    StatType type = StatType::Empty;
    std::string ID;
    std::string fullName_key;
    Sprite icon;
    Color buffFontMat;  // the colour of the amount on a buff icon
    float startingValue = 0;
    float characterValue = 0;  // for the hero whose signature stat it is
    float skillValue = 0;      // for each level on the skill wheel
    float upgradeValue = 0;    // for each upgrade bought in a run
    float gearValue = 0;       // for each boost of the equipped gear
    float globalValue = 0;     // for each global upgrade of any hero
    float capValue = 0;        // bounds both the bonus and the computed value; 0 for no cap
    int levelMax = 0;
    StatTier tier = StatTier::Common;
    bool isPercent = true;
    bool baseStat = false;  // listed on stat panels even while it has no level
    bool isHidden = false;  // left off the skill wheel

    static constexpr int kCurrentLevel = -1;
    float GetSkillValue(int level = kCurrentLevel) const;
    float GetCharacterBaseValue(int level) const { return characterValue * static_cast<float>(level + 1); }
    float GetCharacterTreePerkValue(int count) const;
    float GetUpgradeValue(int level) const { return upgradeValue * static_cast<float>(level); }
    float GetGlobalValue(int level) const { return globalValue * static_cast<float>(level); }
    std::string GetName() const;

    JSON_FIELDS(type, ID, fullName_key, icon, buffFontMat, startingValue, characterValue, skillValue, upgradeValue,
                gearValue, globalValue, capValue, levelMax, tier, isPercent, baseStat, isHidden);
};

}  // namespace zolvane
