/*
 * Gives two separate enemy kinds the same melee blow and the same way of choosing a distance, so a
 * change to DrawMeleeDistance affects both.
 */
#include "battle/fighters/kinds/enemy_brawler.h"

#include "battle/fighters/enemies_global_settings.h"
#include "battle/run/run_context.h"

namespace zolvane {

namespace {

// Draws anew at each call: a minimum of 1 and a factor of 1.2 give 1 to 1.2.
float DrawMeleeDistance() {
    const EnemiesGlobalSettings& settings = run::EnemySettings();
    return settings.brawlersAttackMinDistance * Random::Range(1.0f, settings.brawlersAttackDistanceRandomFactorMax);
}

}  // namespace

void EnemyBrawler::Attack() {
    MeleeAttack();
}

float EnemyBrawler::GetIdealStandingDistance() const {
    return DrawMeleeDistance();
}

void EnemyRanger::Attack() {
    MeleeAttack();
}

float EnemyRanger::GetIdealStandingDistance() const {
    return DrawMeleeDistance();
}

}  // namespace zolvane
