#pragma once

#include "bag/actions/item_action.h"
#include "foundation/prelude.h"
#include "foundation/stats/stat_type.h"

// The actions that deal no damage to enemies. All of them act when the projectile lands.

namespace zolvane {

class ItemsBuffsManager;

struct ActionBuffData : ItemActionData {
    BuffDurationType durationType = BuffDurationType::Wave;
    StatType boostedStat = StatType::Damage;
    /// In percent points.
    float statBoostValue = 0;
    int maxStacks = 0;
    float buffDuration = 0;
};

/// Raises a stat of its side: for the wave, for the next item or for some seconds.
class ActionBuff : public ItemActionOf<ActionType::Food, ActionBuffData> {
public:
    bool TryStartAction(Ref<Enemy>) override;
    void OnAnimationEnd(Ref<Enemy>) override;

    /// All copies of one item share one buff.
    std::string GetID() const;
    /// A rough share by which it raises its stat over a wave, for the stat cards.
    float GetDisplayStatMultiplier() const;

private:
    Ref<ItemsBuffsManager> Buffs() const;
};

struct ActionCursedData : ItemActionData {
    float playerLifeDamagePercentage = 0;
};

/// Hurts its own hero.
class ActionCursed : public ItemActionOf<ActionType::Curse, ActionCursedData> {
public:
    void OnAnimationEnd(Ref<Enemy>) override;
    float GetMainStatValue() const override { return ActionData()->playerLifeDamagePercentage; }
};

struct ActionFreezeData : ItemActionData {
    float freezeDuration = 0;
};

class ActionFreeze : public ItemActionOf<ActionType::Freeze, ActionFreezeData> {
public:
    void OnAnimationEnd(Ref<Enemy> target) override;
    float GetMainStatValue() const override { return ActionData()->freezeDuration; }
    float GetFreezeDuration() const { return GetMainStatValue() + mainStatSkinFlatBonus; }
};

struct ActionSlowData : ItemActionData {};

class ActionSlow : public ItemActionOf<ActionType::Slow, ActionSlowData> {
public:
    void OnAnimationEnd(Ref<Enemy> target) override;
    float GetMainStatValue() const override;
};

struct ActionGoldData : ItemActionData {
    int goldAmount = 0;
};

/// Gains run coins at each use; where items are paid for, once at the end of each wave instead.
class ActionGold : public ItemActionOf<ActionType::Gold, ActionGoldData> {
public:
    void OnAnimationEnd(Ref<Enemy> target) override;
    float GetMainStatValue() const override { return static_cast<float>(ActionData()->goldAmount); }
    int GetGoldAmount() const { return RoundToInt(GetMainStatValue() + mainStatSkinFlatBonus); }
    void GiveGoldOnWaveEnd();

private:
    Sequence PayWave();
};

struct ActionHealData : ItemActionData {
    int healPercent = 0;
};

class ActionHeal : public ItemActionOf<ActionType::Heal, ActionHealData> {
public:
    void OnAnimationEnd(Ref<Enemy>) override;
    float GetMainStatValue() const override { return static_cast<float>(ActionData()->healPercent); }
    int GetHealPercent() const { return RoundToInt(GetMainStatValue() + mainStatSkinFlatBonus); }
};

struct ActionShieldData : ItemActionData {
    int shieldAmount = 0;
};

class ActionShield : public ItemActionOf<ActionType::Shield, ActionShieldData> {
public:
    void OnAnimationEnd(Ref<Enemy>) override;
    float GetMainStatValue() const override { return static_cast<float>(ActionData()->shieldAmount); }
    int GetShieldAmount() const { return RoundToInt(GetMainStatValue() + mainStatSkinFlatBonus); }
};

}  // namespace zolvane
