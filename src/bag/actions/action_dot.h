#pragma once

#include "bag/actions/item_action.h"
#include "foundation/prelude.h"
#include "foundation/stats/dot_type.h"

namespace zolvane {

struct WeaponDOTEffect {
    DOTType type = DOTType::Poison;
    /// Over all its ticks.
    int totalDamage = 0;

    JSON_FIELDS(type, totalDamage);
};

struct ActionDOTData : ItemActionData {
    std::vector<WeaponDOTEffect> effects;
    bool isAOE = false;
    float aoeRange = 0;
};

/// Poison and burns, which tick on the target and spread to the enemies around it.
class ActionDOT : public ItemActionOf<ActionType::DOT, ActionDOTData> {
public:
    void OnAnimationEnd(Ref<Enemy> target) override;
    float GetMainStatValue() const override;

    /// Before the hero's stats.
    float GetFullEffectDamage(float baseEffectDamage, bool ignoreCPUs) const;
    bool HasPoison() const;

private:
    void AddEffect(WeaponDOTEffect effect, Ref<Enemy> enemy, Ref<Throwable> carrier);
    Sequence Spread(WeaponDOTEffect effect, Ref<Enemy> target, Ref<Throwable> carrier);
};

}  // namespace zolvane
