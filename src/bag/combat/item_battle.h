#pragma once

#include "bag/items/item_types.h"
#include "foundation/prelude.h"
#include "foundation/stats/stat_type.h"

namespace zolvane {

class Enemy;
class Item;
class ItemAction;
class ItemCPU;
class Throwable;

/// The battle side of an item, a component beside it: what it does in a wave, and what screens may ask about that.
class ItemBattleBase : public Component {
public:
    Ref<Item> parentItem;

    virtual void Init(Ref<Item> item) { parentItem = item; }
    virtual std::vector<Ref<ItemAction>> GetActions() const = 0;
    /// Uses the item once, and says whether anything came of it.
    virtual bool TryActions() = 0;
    virtual bool IsCursed() const = 0;
    virtual ActionType GetMainActionType() const = 0;
    virtual std::vector<ItemTag> GetTags() const = 0;
    virtual bool CheckIfWeapon() const = 0;
    virtual Ref<Enemy> GetCurrentTarget() const = 0;
    virtual void ForceMissNextAttack() = 0;
    /// A title and its complement, translated.
    virtual std::pair<std::string, std::string> GetTargetingDescription() const = 0;
    virtual float GetCPUBoost(CPUBoostType boostType, Ref<ItemCPU> cpuToIgnore = {}) const = 0;
    virtual float GetItemBuffMultiplierDPS() const = 0;
    virtual float GetItemBuffMultiplierHPS() const = 0;
    virtual float GetItemBuffMultiplierDefPS() const = 0;
    virtual bool CanHaveQuirk() const = 0;
};

/// The battle side of every item but a CPU. It chooses a target, throws a projectile at it or tosses one over its own
/// hero, and tells its actions of the launch and of the impact. The flights are in item_battle_throws.cpp.
class ItemBattle : public ItemBattleBase {
public:
    TargetingType targeting = TargetingType::Closest;
    Ref<Throwable> throwableTemplate;
    ItemAnimType animType = ItemAnimType::Arc;
    bool useOwnSprite = true;
    bool flipSprite = false;
    /// Points the projectile's right side at the target instead of spinning it.
    bool aimAtDestination = false;
    /// Degrees: for ArcPerfect the first and last angle, otherwise the range of the spin per second.
    Vec2 rotationBounds;
    /// Seconds of flight; for Straight, over three units.
    float duration = 0.5f;
    // The names of effects and sounds; empty for none.
    std::string startFX;
    std::string endFX;
    std::string soundOnThrow = "armes_jet";
    std::string soundOnAnimationEnd;

    void Init(Ref<Item> item) override;
    std::vector<Ref<ItemAction>> GetActions() const override;
    bool TryActions() override;
    bool IsCursed() const override;
    ActionType GetMainActionType() const override;
    std::vector<ItemTag> GetTags() const override;
    bool CheckIfWeapon() const override;
    Ref<Enemy> GetCurrentTarget() const override { return target; }
    void ForceMissNextAttack() override { forcedToMissNextAttack = true; }
    std::pair<std::string, std::string> GetTargetingDescription() const override;
    float GetCPUBoost(CPUBoostType boostType, Ref<ItemCPU> cpuToIgnore = {}) const override;
    float GetItemBuffMultiplierDPS() const override { return BuffMultiplier(StatType::Damage); }
    float GetItemBuffMultiplierHPS() const override { return 0; }
    float GetItemBuffMultiplierDefPS() const override { return BuffMultiplier(StatType::Defense); }
    bool CanHaveQuirk() const override;

    void StartSelfAnimation();

private:
    Ref<Enemy> ChooseTarget() const;
    bool HasAction(ActionType type) const;
    float BuffMultiplier(StatType stat) const;

    void ActAtOnce();
    Sequence ThrowAt(Ref<Enemy> enemy);
    Sequence SelfAnimation();
    Ref<Throwable> Launch(Vec3 from);
    /// Gives the seconds that the flight takes.
    float Fly(Ref<Object> projectile, Vec3 destination, float distance) const;
    void AnnounceThrow() const;
    void StartActions(Ref<Throwable> projectile, Ref<Enemy> enemy) const;
    void EndActions(Ref<Throwable> projectile, Ref<Enemy> enemy) const;
    Vec3 AboveHero(float height) const;

    bool forcedToMissNextAttack = false;
    Ref<Enemy> target;
};

}  // namespace zolvane
