#pragma once

#include "bag/combat/item_battle.h"
#include "foundation/prelude.h"

namespace zolvane {

/// The battle side of a CPU item. It has no actions: only a boost, which the items linked to it read.
class ItemBattleCPU : public ItemBattleBase {
public:
    CPUBoostType boostType = CPUBoostType::Damage;
    /// Damage added, or seconds taken off the cooldown.
    float flatStatBoost = 0;

    std::vector<Ref<ItemAction>> GetActions() const override { return {}; }
    bool TryActions() override { return false; }
    bool IsCursed() const override { return false; }
    ActionType GetMainActionType() const override { return ActionType::CPU; }
    std::vector<ItemTag> GetTags() const override { return {ItemTag::CPU}; }
    bool CheckIfWeapon() const override { return false; }
    Ref<Enemy> GetCurrentTarget() const override { return {}; }
    void ForceMissNextAttack() override {}
    std::pair<std::string, std::string> GetTargetingDescription() const override;
    float GetCPUBoost(CPUBoostType, Ref<ItemCPU> = {}) const override { return 0; }
    float GetItemBuffMultiplierDPS() const override { return 0; }
    float GetItemBuffMultiplierHPS() const override { return 0; }
    float GetItemBuffMultiplierDefPS() const override { return 0; }
    bool CanHaveQuirk() const override { return false; }

    // What the linked items would lose each second without that CPU.
    float GetDPSImpact(Ref<ItemCPU> cpuToIgnore) const;
    float GetHPSImpact(Ref<ItemCPU> cpuToIgnore) const;
    float GetDefPSImpact(Ref<ItemCPU> cpuToIgnore) const;
};

}  // namespace zolvane
