/*
 * Decides what one use of an item does: it picks a target, asks the actions whether they have a
 * reason to act, then acts at once, tosses a projectile over the hero or throws one at the enemy.
 * The actions are the components on the item's object, fetched anew at each question, so tags,
 * main action and quirk rules follow from what is attached, partly from its order. Between uses
 * only the last target and the forced miss are remembered.
 */
#include "bag/combat/item_battle.h"

#include "bag/actions/actions.h"
#include "bag/combat/item_battle_cpu.h"
#include "bag/items/item_cpu.h"
#include "bag/quirks/quirk.h"
#include "battle/fighters/hero.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/services/localization.h"
#include "meta/passives/hero_passive_manager.h"

namespace zolvane {

namespace {

// Damage and DOT are left out because `GetTags` reads their records for finer tags. Other types
// without a case, such as Freeze, give no tag.
std::optional<ItemTag> TagOf(ActionType type) {
    switch (type) {
        case ActionType::Curse: return ItemTag::Cursed;
        case ActionType::Slow: return ItemTag::Slow;
        case ActionType::Gold: return ItemTag::Coin;
        case ActionType::Heal: return ItemTag::Heal;
        case ActionType::Shield: return ItemTag::Shield;
        case ActionType::Food: return ItemTag::Food;
        case ActionType::Summon: return ItemTag::Summon;
        default: return std::nullopt;
    }
}

}  // namespace

void ItemBattle::Init(Ref<Item> item) {
    ItemBattleBase::Init(item);
    // The comparison is by type, so two actions of the main type both get the skin's bonus. The
    // item's skin must be set before this runs.
    const ActionType main = GetMainActionType();
    for (const auto& action : GetActions()) {
        action->Init(item);
        action->SetupMainStatFlatBonus(action->type == main, item->currentSkin);
    }
}

std::vector<Ref<ItemAction>> ItemBattle::GetActions() const {
    return object->GetAll<ItemAction>();
}

bool ItemBattle::TryActions() {
    target = ChooseTarget();
    // Counting asks each action, even after one has agreed. Those that declined are still told of
    // the launch and the impact.
    const int agreeing = CountIf(GetActions(), [this](const auto& action) { return action->TryStartAction(target); });
    if (agreeing == 0) return false;

    if (targeting == TargetingType::None) {
        ActAtOnce();
    } else if (targeting == TargetingType::Hero) {
        StartSelfAnimation();
    } else if (target) {
        Run(ThrowAt(target));
    }
    parentItem->heroSource->passiveManager->OnUseItem();
    // Cleared only after the flight has started, since the sequences copy the flag before their
    // first wait. A use refused above leaves it set for the next try.
    forcedToMissNextAttack = false;
    return true;
}

Ref<Enemy> ItemBattle::ChooseTarget() const {
    const auto hero = parentItem->heroSource;
    // A duel comes before the item's own targeting: a gun aims at the opponent in the duel,
    // whatever it would choose otherwise.
    if (Ref<Enemy> dueled; parentItem->isAGun && hero->passiveManager->IsInDuel(dueled)) return dueled;
    switch (targeting) {
        case TargetingType::Closest: return run::Battle()->GetClosestEnemyOnScreen(hero->isPlayer);
        case TargetingType::Random: return run::Battle()->GetRandomEnemyOnScreen(hero->isPlayer);
        case TargetingType::Highest: return run::Battle()->GetHighestHPEnemyOnScreen(hero->isPlayer);
        case TargetingType::Lowest: return run::Battle()->GetLowestHPEnemyOnScreen(hero->isPlayer);
        default: return {};
    }
}

bool ItemBattle::HasAction(ActionType type) const {
    return Any(GetActions(), [type](const auto& action) { return action->type == type; });
}

bool ItemBattle::IsCursed() const {
    return HasAction(ActionType::Curse);
}

bool ItemBattle::CheckIfWeapon() const {
    return HasAction(ActionType::Damage) || HasAction(ActionType::DOT) || HasAction(ActionType::Summon);
}

// The first action that is neither a curse nor a slow, in component order: Curse, Heal, Shield
// gives Heal. With nothing else attached the answer is Damage, though no such action exists.
ActionType ItemBattle::GetMainActionType() const {
    for (const auto& action : GetActions()) {
        if (action->type != ActionType::Curse && action->type != ActionType::Slow) return action->type;
    }
    return ActionType::Damage;
}

// Tags come in component order and are not merged. A damage action with both an area and lifesteal
// yields two.
std::vector<ItemTag> ItemBattle::GetTags() const {
    std::vector<ItemTag> tags;
    for (const auto& action : GetActions()) {
        if (const auto damage = action.As<ActionDamage>()) {
            if (damage->ActionData()->isAOE) tags.push_back(ItemTag::Blast);
            if (damage->ActionData()->hasLifesteal) tags.push_back(ItemTag::Lifesteal);
        } else if (const auto overTime = action.As<ActionDOT>()) {
            if (overTime->HasPoison()) tags.push_back(ItemTag::Poison);
        } else if (const auto tag = TagOf(action->type)) {
            tags.push_back(*tag);
        }
    }
    return tags;
}

std::pair<std::string, std::string> ItemBattle::GetTargetingDescription() const {
    // The table holds keys, not texts, so it can be built once while the translation is looked up
    // at each call. `None` has no entry and gives two empty strings.
    static const std::map<TargetingType, std::pair<std::string_view, std::string_view>> kKeys{
        {TargetingType::Closest, {"ItemStat.TargetsClosest", "ItemStat.TargetsClosestCompl"}},
        {TargetingType::Random, {"ItemStat.TargetsRandom", "ItemStat.TargetsRandomCompl"}},
        {TargetingType::Hero, {"ItemDetails.TargetsYou", "ItemDetails.TargetsYouCompl"}},
        {TargetingType::Highest, {"ItemStat.TargetsHP", "ItemStat.TargetsHPHighestCompl"}},
        {TargetingType::Lowest, {"ItemStat.TargetsHP", "ItemStat.TargetsHPLowestCompl"}},
    };
    const auto keys = kKeys.find(targeting);
    if (keys == kKeys.end()) return {};
    return {Localization::GetTranslation(keys->second.first), Localization::GetTranslation(keys->second.second)};
}

// Adds up the linked CPUs of one boost type. With damage boosts of 3 and 5, ignoring the second
// gives 3, which lets a caller compare the item with and without it.
float ItemBattle::GetCPUBoost(CPUBoostType boostType, Ref<ItemCPU> cpuToIgnore) const {
    if (!parentItem) return 0;
    float boost = 0;
    for (const auto& cpu : parentItem->connectedCPUs) {
        if (!cpu || cpu == cpuToIgnore) continue;
        const auto booster = cpu->itemBattle.As<ItemBattleCPU>();
        if (booster->boostType == boostType) boost += booster->flatStatBoost;
    }
    return boost;
}

// Only the first buff for the stat counts. 0 means that there is none; it is not a factor to
// multiply by.
float ItemBattle::BuffMultiplier(StatType stat) const {
    const auto buff = FindFirst(object->GetAll<ActionBuff>(),
                                [stat](const auto& each) { return each->ActionData()->boostedStat == stat; });
    return buff ? buff->GetDisplayStatMultiplier() : 0;
}

bool ItemBattle::CanHaveQuirk() const {
    const auto settings = R::get->quirkSettings;
    // A copy, because found types are struck off it. If Damage is mandatory and Slow is merely
    // possible, Damage with Slow passes, Slow alone leaves Damage missing, and Damage with Heal
    // fails at once.
    std::vector<ActionType> missing = settings->mandatoryActionTypes;
    for (const auto& action : GetActions()) {
        if (!Contains(settings->possibleActionTypes, action->type)) return false;
        Remove(missing, action->type);
    }
    return missing.empty();
}

}  // namespace zolvane
