/*
 * Creates the special attacks of the hero and the opponent and passes the start and end of each
 * wave on to them. Attacks are clones of the templates in their data, placed under this manager's
 * object. New ones are paused, so they wait for the next OnWaveStart.
 */
#include "battle/specials/special_attacks_manager.h"

#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/specials/special_attack.h"
#include "battle/specials/special_attack_data.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "meta/gear/gear_manager.h"
#include "meta/pvp/pvp_manager.h"

namespace zolvane {

namespace {

std::vector<Ref<SpecialAttack>> CreateAttacks(const GearManager::SpecialAttackLevels& levels, Ref<Hero> source,
                                              Ref<Object> parent) {
    std::vector<Ref<SpecialAttack>> attacks;
    for (const auto& [data, level] : levels) {
        attacks.push_back(Clone(data->gameplayPrefab, parent));
        // Level and hero are set on the clone, which leaves the shared template unchanged.
        attacks.back()->Init(data, level, source);
    }
    return attacks;
}

}  // namespace

void SpecialAttacksManager::Init() {
    // The battle's hero must exist by now, as each attack keeps a reference to it.
    specialAttacksList = CreateAttacks(R::get->gearManager->GetSpecialAttacks(), run::Battle()->hero, object);
}

void SpecialAttacksManager::ReplaceOpponent() {
    // Replacing the list alone would leave the old clones in the scene, still counting down. On
    // the first call the list is empty.
    for (const auto& attack : opponentSpecialAttacksList) attack->object->Destroy();
    opponentSpecialAttacksList = CreateAttacks(run::Game()->pvpManager->enemyConfig->specialAttackDatasAndLevels,
                                               run::Battle()->opponent, object);
}

void SpecialAttacksManager::OnWaveStart() {
    for (const auto& attack : specialAttacksList) attack->OnWaveStart();
    for (const auto& attack : opponentSpecialAttacksList) attack->OnWaveStart();
}

void SpecialAttacksManager::OnWaveOver() {
    for (const auto& attack : specialAttacksList) attack->OnWaveOver();
    for (const auto& attack : opponentSpecialAttacksList) attack->OnWaveOver();
}

}  // namespace zolvane
