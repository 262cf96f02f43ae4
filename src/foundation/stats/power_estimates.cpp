// What the stat engine expects of an item, and of the player's bag, in a second of battle.

#include "foundation/stats/stats_settings.h"

#include "bag/actions/action_damage.h"
#include "bag/actions/action_dot.h"
#include "bag/actions/action_summon.h"
#include "bag/actions/support_actions.h"
#include "bag/combat/item_battle.h"
#include "bag/grid/bag.h"
#include "bag/grid/bag_zone.h"
#include "bag/items/item.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"

namespace zolvane {

namespace {

// Gives the bag's own list and not a copy, so the estimates follow what the bag holds now. The
// game, its bag zone and the bag must exist before this is called.
const std::vector<Ref<Item>>& BagItems() {
    return R::get->game->bagZone->bag->currentItems;
}

/// One item's actions, each as an amount per second.
struct Estimate {
    // Held by reference, so an Estimate must not outlive the settings. The callers below build one
    // and use it up within a single expression.
    const StatsSettings& stats;
    Ref<Item> item;
    bool ignoreCPUs;
    Ref<ItemCPU> cpuToIgnore;

    // An action of another kind counts as 0, here and in Healing and Shielding. Total can
    // therefore pass every action to each of them, and an item with mixed actions shows up in
    // several totals.
    float Damage(Ref<ItemAction> action) const {
        if (const auto hit = action.As<ActionDamage>()) {
            // An area hit counts aoeRange times; any other hit counts once.
            const float area = hit->ActionData()->isAOE ? hit->ActionData()->aoeRange : 1;
            return AverageHit(hit->GetDamage(ignoreCPUs, cpuToIgnore), area) / Cooldown(cpuToIgnore);
        }
        if (const auto summon = action.As<ActionSummon>())
            return AverageHit(summon->GetDamage(ignoreCPUs), 1) / Cooldown({});
        // Already an amount per second, so it is not divided by the cooldown as the hits above
        // are.
        if (const auto lasting = action.As<ActionDOT>()) return DamageOverTime(*lasting);
        return 0;
    }

    float Healing(Ref<ItemAction> action) const {
        const auto heal = action.As<ActionHeal>();
        if (!heal) return 0;
        const float share = static_cast<float>(heal->GetHealPercent()) / 100;
        // A heal is a share of the maximum life, rounded up before the division: 5% of 250 is
        // 12.5, so 13 per use, and with a cooldown of 2 seconds that makes 6.5 per second.
        return std::ceil(share * static_cast<float>(item->heroSource->maxLife)) / Cooldown(cpuToIgnore);
    }

    float Shielding(Ref<ItemAction> action) const {
        const auto shield = action.As<ActionShield>();
        // The hero's shield power raises every shield it takes, as the damage stat raises every hit.
        if (!shield) return 0;
        return Computed(StatType::Defense, static_cast<float>(shield->GetShieldAmount())) / Cooldown(cpuToIgnore);
    }

    /// Sums one kind of amount over the actions. Each food in the bag then multiplies the sum.
    float Total(float (Estimate::*amountOf)(Ref<ItemAction>) const,
                float (ItemBattleBase::*foodMultiplier)() const) const {
        float total = 0;
        for (const Ref<ItemAction>& action : item->itemBattle->GetActions()) total += (this->*amountOf)(action);
        for (const Ref<Item>& food : BagItems()) {
            // The bonuses compound instead of adding up: two foods at 0.1 each turn a sum of 100
            // into 110 and then 121.
            if (Contains(food->tags, ItemTag::Food)) total *= 1 + ((*food->itemBattle).*foodMultiplier)();
        }
        return total;
    }

    float Computed(StatType type, float base) const {
        // The owner's side decides which stats apply, so the item must have a heroSource, even for
        // an estimate outside battle.
        return stats.GetComputedFloat(type, item->heroSource->isPlayer, item, base);
    }

    float Cooldown(Ref<ItemCPU> without) const {
        // The attack speed stat works on the cooldown itself, so it reaches hits, heals and
        // shields alike through their division by this value.
        return Computed(StatType::AtkSpeed, item->GetMaxCooldown(ignoreCPUs, without));
    }

    float AverageHit(float rawDamage, float area) const {
        // The chance is in percent points and weighs the critical damage: a critical amount of 40
        // at a chance of 25 adds 40 * 25 / 100 = 10 to the average hit.
        const float critical = Computed(StatType::CritDmg, rawDamage) * Computed(StatType::CritRate, 0) / 100;
        return Computed(StatType::Damage, rawDamage) * area + critical;
    }

    float DamageOverTime(const ActionDOT& action) const {
        const Shared<ItemsSettings> settings = R::get->GS->itemsSettings;
        float total = 0;
        for (const WeaponDOTEffect& effect : action.ActionData()->effects) {
            const float ticksPerSecond = std::floor(1 / settings->GetDOTTicsEveryXSeconds(effect.type));
            // The duration follows from the tick count: a tick every 0.5 seconds makes 2 per
            // second, so 6 ticks last 3 seconds, and an effect with a full damage of 30 counts as
            // 10 per second.
            const float seconds = static_cast<float>(settings->GetDOTTicsAmount(effect.type)) / ticksPerSecond;
            const float perSecond =
                action.GetFullEffectDamage(static_cast<float>(effect.totalDamage), ignoreCPUs) / seconds;
            // An effect with no ticks lasts 0 seconds, and the division gives infinity or NaN.
            // Adding that would spoil the whole total, so it is left out.
            if (std::isfinite(perSecond)) total += perSecond;
        }
        return total;
    }
};

template <class ItemEstimate>
int SumOverBag(ItemEstimate estimate) {
    // Kept as a float and rounded once at the end, so small amounts are not lost: three items at
    // 0.4 give 1.2 and then 1, where rounding each of them would give 0.
    float total = 0;
    for (const Ref<Item>& item : BagItems()) total += estimate(item);
    return RoundToInt(total);
}

}  // namespace

float StatsSettings::GetItemDPS(Ref<Item> item, bool ignoreCurrentCPUs, Ref<ItemCPU> cpuToIgnore) const {
    // The amount and the food multiplier must be of the same kind, here and in the two methods
    // below; the compiler accepts any pairing, since their types match.
    return Estimate{*this, item, ignoreCurrentCPUs, cpuToIgnore}.Total(&Estimate::Damage,
                                                                       &ItemBattleBase::GetItemBuffMultiplierDPS);
}

float StatsSettings::GetItemHPS(Ref<Item> item, bool ignoreCurrentCPUs, Ref<ItemCPU> cpuToIgnore) const {
    return Estimate{*this, item, ignoreCurrentCPUs, cpuToIgnore}.Total(&Estimate::Healing,
                                                                       &ItemBattleBase::GetItemBuffMultiplierHPS);
}

float StatsSettings::GetItemDefPS(Ref<Item> item, bool ignoreCurrentCPUs, Ref<ItemCPU> cpuToIgnore) const {
    return Estimate{*this, item, ignoreCurrentCPUs, cpuToIgnore}.Total(&Estimate::Shielding,
                                                                       &ItemBattleBase::GetItemBuffMultiplierDefPS);
}

int StatsSettings::GetDPS() const {
    return SumOverBag([this](Ref<Item> item) { return GetItemDPS(item); });
}

int StatsSettings::GetHPS() const {
    return SumOverBag([this](Ref<Item> item) { return GetItemHPS(item); });
}

int StatsSettings::GetDefPS() const {
    return SumOverBag([this](Ref<Item> item) { return GetItemDefPS(item); });
}

}  // namespace zolvane
