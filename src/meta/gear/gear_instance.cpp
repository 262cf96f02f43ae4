/*
 * Works out what one piece of gear gives from its own level and rarity, its shared data and the
 * settings held by the gear manager, which must be reachable through R for bonuses, caps and the
 * worn check.
 */
#include "meta/gear/gear_instance.h"

#include "foundation/boot/r.h"
#include "meta/gear/gear_manager.h"

namespace zolvane {

StatType GearInstance::GetMainStat() const {
    return data->slot == GearSlot::Head || data->slot == GearSlot::Body ? StatType::MaxHealth : StatType::Damage;
}

// Level 0 gives the base alone; with a base of 10 and a step of 2, level 3 gives 16.
float GearInstance::GetMainBonus() const {
    const GearRaritySettings bonuses = R::get->gearManager->settings->GetRaritySettings(rarity);
    const float steps = static_cast<float>(level);
    if (GetMainStat() == StatType::MaxHealth) return bonuses.healthBaseBonus + bonuses.healthStepBonus * steps;
    return bonuses.damageBaseBonus + bonuses.damageStepBonus * steps;
}

std::vector<GearStatBoostInfo> GearInstance::GetActiveStatBoosts() const {
    return Where(data->statBoosts, [this](const GearStatBoostInfo& boost) { return boost.rarityUnlock <= rarity; });
}

bool GearInstance::IsEquipped() const {
    const Shared<GearInstance> worn = R::get->gearManager->currentGear.value_or(data->slot, {});
    // Ids are compared, not pointers, as the worn object may be another one.
    return worn && worn->ID == ID;
}

bool GearInstance::CanBeUpgraded() const {
    return level < R::get->gearManager->settings->GetRaritySettings(rarity).levelMax;
}

}  // namespace zolvane
