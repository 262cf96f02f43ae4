#pragma once

#include "bag/actions/item_action.h"
#include "foundation/prelude.h"

namespace zolvane {

class Summon;

struct ActionSummonData : ItemActionData {
    Ref<Summon> summonTemplate;
    float damage = 0;
};

/// Calls up a small flier, which carries one hit.
class ActionSummon : public ItemActionOf<ActionType::Summon, ActionSummonData> {
public:
    void OnAnimationEnd(Ref<Enemy>) override { SummonFairy(); }
    float GetMainStatValue() const override { return ActionData()->damage; }

    /// Before the hero's stats.
    float GetDamage(bool ignoreCPUs = false) const;

private:
    void SummonFairy();
};

}  // namespace zolvane
