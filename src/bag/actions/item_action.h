#pragma once

#include "bag/items/item_types.h"
#include "foundation/prelude.h"

namespace zolvane {

class Enemy;
class Hero;
class Item;
class ItemCPU;
class ItemSkinData;
class Throwable;

/// The numbers of one action. Every clone of an item shares its template's record.
struct ItemActionData {
    virtual ~ItemActionData() = default;
};

/// One thing that an item does when it is used. An item's actions are components beside its battle side, which tells
/// each of them when the projectile leaves and when it lands. Several throws may be in the air at once.
class ItemAction : public Component {
public:
    ActionType type;
    Shared<ItemActionData> Data;
    Ref<Item> parentItem;
    /// The projectile that the present call is about; empty for an immediate effect.
    Ref<Throwable> throwable;
    /// Added to its main amount: the skin's bonus for the item's main action, and 1 for any other.
    float mainStatSkinFlatBonus = 1;

    virtual void Init(Ref<Item> item) { parentItem = item; }
    /// Whether it has a reason to act. One action that agrees is enough for the item to be used.
    virtual bool TryStartAction(Ref<Enemy>) { return true; }
    virtual void OnAnimationStart(Ref<Enemy>) {}
    virtual void OnAnimationEnd(Ref<Enemy>) {}
    /// The number of its record that skins scale.
    virtual float GetMainStatValue() const { return 0; }

    ActionType GetActionType() const { return type; }
    void SetupMainStatFlatBonus(bool isMainAction, Shared<ItemSkinData> skin);

protected:
    explicit ItemAction(ActionType type) : type(type) {}

    struct Roll {
        int damage = 0;
        bool isCrit = false;
    };

    /// Applies the hero's stats to a base damage, with the chance of a critical hit.
    Roll RollDamage(float baseDamage) const;
    float GetCPUFlatBoost(CPUBoostType boostType, Ref<ItemCPU> cpuToIgnore = {}) const;
    Ref<Hero> OwnHero() const;
    bool IsPlayers() const;
    static bool IsAlive(Ref<Enemy> enemy);
    /// The enemies within reach of a target. `center` follows it, and stands in for it once it is gone.
    std::vector<Ref<Enemy>> EnemiesAround(Ref<Enemy> target, Vec3& center, float reach) const;
    /// How many times an area is hit.
    static int AreaRepeats();

    static constexpr float kAreaRepeatInterval = 0.15f;
};

/// An action of one kind, born with a blank record of its own.
template <ActionType kType, class Record>
class ItemActionOf : public ItemAction {
public:
    ItemActionOf() : ItemAction(kType) { Data = MakeShared<Record>(); }

    Shared<Record> ActionData() const { return Data.template As<Record>(); }
};

}  // namespace zolvane
