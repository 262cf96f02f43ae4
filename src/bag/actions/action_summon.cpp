#include "bag/actions/action_summon.h"

//INC summon item run_context level level_manager battle_manager r

namespace zolvane {

float ActionSummon::GetDamage(bool ignoreCPUs) const {
    return ActionData()->damage + mainStatSkinFlatBonus + (ignoreCPUs ? 0 : GetCPUFlatBoost(CPUBoostType::Damage));
}

void ActionSummon::SummonFairy() {
    const Roll roll = RollDamage(GetDamage());
    const bool boosted = run::Battle()->ItemsBuffConsumeStackBonus(IsPlayers(), StatType::Damage);
    if (boosted) parentItem->DoBoostedItemFeedback();
    const auto summon = Clone(ActionData()->summonTemplate, R::get->levelManager->level->enemiesSpawn);
    summon->Init(parentItem, roll.damage, roll.isCrit, boosted);
}

}  // namespace zolvane
