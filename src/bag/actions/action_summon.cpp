/*
 * Launches a summoned flier when the item's animation ends. Damage, crit and boost are settled at
 * that moment and handed to the summon, so later stat changes do not alter these values.
 */
#include "bag/actions/action_summon.h"

#include "bag/combat/summon.h"
#include "bag/items/item.h"
#include "battle/field/level.h"
#include "battle/field/level_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"

namespace zolvane {

float ActionSummon::GetDamage(bool ignoreCPUs) const {
    return ActionData()->damage + mainStatSkinFlatBonus + (ignoreCPUs ? 0 : GetCPUFlatBoost(CPUBoostType::Damage));
}

void ActionSummon::SummonFairy() {
    const Roll roll = RollDamage(GetDamage());
    // Consumed once per summon, and before `Init`, which needs the outcome.
    const bool boosted = run::Battle()->ItemsBuffConsumeStackBonus(IsPlayers(), StatType::Damage);
    if (boosted) parentItem->DoBoostedItemFeedback();
    const auto summon = Clone(ActionData()->summonTemplate, R::get->levelManager->level->enemiesSpawn);
    summon->Init(parentItem, roll.damage, roll.isCrit, boosted);
}

}  // namespace zolvane
