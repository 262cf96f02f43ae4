#include "bag/actions/item_action.h"

//INC run_context battle_manager item_battle item upgrades_manager enemy hero game_manager r skin_data

namespace zolvane {

void ItemAction::SetupMainStatFlatBonus(bool isMainAction, Shared<ItemSkinData> skin) {
    mainStatSkinFlatBonus = isMainAction ? skin->GetMainStatFlatBonus() : 1;
}

ItemAction::Roll ItemAction::RollDamage(float baseDamage) const {
    const auto hero = OwnHero();
    Roll roll;
    roll.isCrit = Random::Range(0.0f, 100.0f) <= hero->GetComputedFloat(StatType::CritRate, parentItem, 1);
    roll.damage = hero->GetComputedInt(StatType::Damage, parentItem, baseDamage);
    if (roll.isCrit) roll.damage = hero->GetComputedInt(StatType::CritDmg, parentItem, static_cast<float>(roll.damage));
    return roll;
}

float ItemAction::GetCPUFlatBoost(CPUBoostType boostType, Ref<ItemCPU> cpuToIgnore) const {
    return parentItem ? parentItem->itemBattle->GetCPUBoost(boostType, cpuToIgnore) : 0;
}

Ref<Hero> ItemAction::OwnHero() const { return parentItem->heroSource; }

bool ItemAction::IsPlayers() const { return parentItem && OwnHero() && OwnHero()->isPlayer; }

bool ItemAction::IsAlive(Ref<Enemy> enemy) { return enemy && !enemy->dead; }

std::vector<Ref<Enemy>> ItemAction::EnemiesAround(Ref<Enemy> target, Vec3& center, float reach) const {
    if (target) center = target->object->Position();
    auto enemies = run::Battle()->GetEnemiesAroundPos(IsPlayers(), center, reach);
    Remove(enemies, target);
    return enemies;
}

int ItemAction::AreaRepeats() { return 1 + R::get->game->upgradesManager->GetUpgradeLevel("AOERepeat"); }

}  // namespace zolvane
