#pragma once

#include "bag/actions/item_action.h"
#include "foundation/prelude.h"

namespace zolvane {

struct ActionDamageData : ItemActionData {
    int damage = 0;
    bool isPiercing = false;
    bool isAOE = false;
    float aoeRange = 0;
    /// Of the hit, for each enemy around the target.
    float aoeDamagePercent = 0;
    bool hasLifesteal = false;
    float lifestealPercentage = 0;
};

/// A direct hit. It is rolled at the launch and reserved on the target, so that other items leave a doomed enemy alone,
/// and dealt at the impact.
class ActionDamage : public ItemActionOf<ActionType::Damage, ActionDamageData> {
public:
    /// The debug tools' one-hit kills.
    static inline bool bigDamage = false;

    bool TryStartAction(Ref<Enemy> target) override { return static_cast<bool>(target); }
    void OnAnimationStart(Ref<Enemy> target) override;
    void OnAnimationEnd(Ref<Enemy> target) override;
    float GetMainStatValue() const override { return static_cast<float>(ActionData()->damage); }

    /// Before the hero's stats. `ignoreCPUs` leaves out only `cpuToIgnore`.
    float GetDamage(bool ignoreCPUs = false, Ref<ItemCPU> cpuToIgnore = {}) const;
    int GetQuirkDamage() const;

private:
    void HiddenHit(Ref<Enemy> target);
    void ApplyHit(Ref<Enemy> target, Roll roll);
    void StealLife(Ref<Enemy> target, int dealt);
    Sequence HitAround(Ref<Enemy> target, int damage);

    /// By the key of the projectile that carries each.
    std::map<std::uint64_t, Roll> rollsInFlight;
};

}  // namespace zolvane
