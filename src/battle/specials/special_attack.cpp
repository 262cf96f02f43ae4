/*
 * Gives the kinds of special attack their common timing, level scaling and access to the battle.
 * Init stores the level and hero and leaves the attack paused; once OnWaveStart lifts the pause,
 * Update counts down and calls the kind's DoSpecialAttack.
 */
#include "battle/specials/special_attack.h"

#include "battle/field/level.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/run/run_context.h"
#include "battle/specials/special_attack_data.h"
#include "battle/waves/battle_manager.h"

namespace zolvane {

void SpecialAttack::Init(Shared<SpecialAttackData> attackData, int attackLevel, Ref<Hero> source) {
    data = attackData;
    level = attackLevel;
    heroSource = source;
    pause = true;
    // Comes after data and level are set, as ReducedCooldown reads both, and before the counter,
    // which draws from its result.
    ProcessCooldown();
    // So that several attacks do not all fire together.
    cooldownCounter = Random::Range(0.0f, processedCooldown);
}

void SpecialAttack::Update() {
    if (pause) return;
    cooldownCounter -= Time::Delta();
    if (cooldownCounter > 0) return;
    // Restarted before firing, whether or not the attack finds a target.
    cooldownCounter = processedCooldown;
    DoSpecialAttack();
}

float SpecialAttack::ReducedCooldown() const {
    if (!Has(2)) return baseCooldown;
    // A base of 5 with a value of 25 gives 3.75, rounded to 4 seconds.
    return static_cast<float>(RoundToInt(baseCooldown * (1 - data->GetUpgradeValue(2) / 100)));
}

float SpecialAttack::Raise(int parameter) const {
    // A value of 25 gives a factor of 1.25; parameter 1 counts from level 2.
    return Has(parameter) ? 1 + data->GetUpgradeValue(parameter) / 100 : 1;
}

int SpecialAttack::ComputeDamage(float base) const {
    return RoundToInt(heroSource->GetComputedFloat(StatType::Damage, {}, base));
}

bool SpecialAttack::IsPlayer() const {
    return heroSource->isPlayer;
}

Ref<Object> SpecialAttack::EnemySpawn() const {
    return run::Field()->AttackersSpawn(IsPlayer());
}

Ref<Object> SpecialAttack::HeroSpawn() const {
    return IsPlayer() ? run::Field()->heroSpawn : run::Field()->opponentSpawn;
}

std::vector<Ref<Enemy>> SpecialAttack::Enemies() const {
    return run::Battle()->TargetsOf(IsPlayer());
}

void SpecialAttack::Strike(Ref<Enemy> enemy, int damage, bool fromAOE) {
    // Gets the same amount as HitEnemy, so that what is reserved matches what is dealt.
    enemy->HiddenHit(damage, false, fromAOE);
    run::Battle()->HitEnemy(enemy, damage, FloatingTextType::Normal, false, fromAOE, false);
}

}  // namespace zolvane
