/*
 * Turns an enemy's base life and damage into the values for a level and wave. The story and the
 * league multiply linear growth factors from the remote config, with a steeper factor for late
 * league waves; PvP multiplies bonuses read from curves. Results are rounded to whole numbers
 * once, at the end.
 */
#include "battle/fighters/enemies_global_settings.h"

#include "battle/fighters/agent.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_balance_adjustments_manager.h"
#include "foundation/config/remote_configs_loader.h"
#include "meta/league/social_mode_manager.h"

namespace zolvane {

namespace {

// Wave 5 of the league therefore deals 1.5 times the damage of wave 0.
constexpr float kLeagueDamageStepBetweenWaves = 0.1f;

// Read at the time of each computation, not stored in the settings object.
const DifficultyEnemiesGlobalSettings& Difficulty() {
    return RemoteConfigsLoader::DifficultyEnemiesGlobalSettings;
}

/// 1 at first, and `step` more for each level or wave.
float Growth(float step, int count) {
    // With a step of 0.2, a count of 5 gives 2.
    return step * static_cast<float>(count) + 1;
}

float Factor(const Curve& bonus, int at) {
    return bonus.Evaluate(static_cast<float>(at)) + 1;
}

}  // namespace

// The order of the products is part of the balance: each is rounded to single precision.

bool EnemiesGlobalSettings::IsOnSteepCurve(int currentWave) const {
    // Needs the league to be on, its new difficulty to be enabled, and the wave to have reached
    // the start index.
    return R::get->socialModeManager->isOn && RemoteConfigsLoader::SocialModeConfig.isNewDifficulty &&
           currentWave >= startGettingHarderExponentiallyWaveIndex;
}

int EnemiesGlobalSettings::ComputeHP(int baseHP, int levelGlobal, int currentWave) const {
    const auto base = static_cast<float>(baseHP);
    const float extra = Difficulty().enemiesHPModifierExtra;
    const float byLevel = Growth(Difficulty().enemyHPStepBetweenLevels, levelGlobal);
    const float byWave = Growth(Difficulty().enemyHPWaveIncrement, currentWave);
    if (IsOnSteepCurve(currentWave)) {
        // The extra factor is linear and starts at 1, on the first steep wave. With a start at 10
        // and an expoFactorHP of 4, wave 12 gives 2 / 4 + 1 = 1.5. The remote balance multiplier
        // is not part of this branch.
        const auto wavesIn = static_cast<float>(currentWave - startGettingHarderExponentiallyWaveIndex);
        const float steep = wavesIn / RemoteConfigsLoader::SocialModeConfig.expoFactorHP + 1;
        return RoundToInt(steep * (byWave * (extra * (byLevel * base))));
    }
    const float balance = run::Battle()->remoteBalanceAdjustmentsManager->GetEnemiesHPMultiplier(levelGlobal);
    return RoundToInt(extra * (balance * base * byLevel * byWave));
}

int EnemiesGlobalSettings::ComputeDamage(int baseDamage, int levelGlobal, int currentWave) const {
    const auto base = static_cast<float>(baseDamage);
    const float extra = Difficulty().enemiesDamageModifierExtra;
    const float byLevel = Growth(Difficulty().enemyDamageStepBetweenLevels, levelGlobal);
    // Outside the league, damage grows with the level alone and currentWave has no effect.
    if (!R::get->socialModeManager->isOn) {
        const float balance = run::Battle()->remoteBalanceAdjustmentsManager->GetEnemiesDamageMultiplier(levelGlobal);
        return RoundToInt(extra * (balance * base * byLevel));
    }
    const float league = Growth(kLeagueDamageStepBetweenWaves, currentWave) * (extra * (byLevel * base));
    if (!IsOnSteepCurve(currentWave)) return RoundToInt(league);
    const auto wavesIn = static_cast<float>(currentWave - startGettingHarderExponentiallyWaveIndex);
    // Comes on top of the wave growth already in `league`: at wave 12, with a start at 10 and an
    // expoFactorDPS of 5, the two factors are 1.4 and 2.2, together 3.08.
    return RoundToInt((wavesIn / RemoteConfigsLoader::SocialModeConfig.expoFactorDPS + 1) * league);
}

// Here levelGlobal is the index of the player's PvP rank, and elapsedTime is in whole seconds. The
// bonuses multiply rather than add: 0.5, 0.2 and 0.1 on a base of 100 give 100 * 1.5 * 1.2 * 1.1 =
// 198.
int EnemiesGlobalSettings::PVPComputeHP(int baseHP, int levelGlobal, int currentWave, int elapsedTime) const {
    return RoundToInt(Factor(pvpEnemyHPStepBetweenRanks, levelGlobal) * static_cast<float>(baseHP) *
                      Factor(pvpEnemyHPStepBetweenWaves, currentWave) *
                      Factor(pvpEnemyHPOvertimeProgress, elapsedTime));
}

int EnemiesGlobalSettings::PvpComputeDamage(int baseDamage, int levelGlobal, int currentWave, int elapsedTime) const {
    return RoundToInt(Factor(pvpEnemyDamageStepBetweenRanks, levelGlobal) * static_cast<float>(baseDamage) *
                      Factor(pvpEnemyDamageStepBetweenWaves, currentWave) *
                      Factor(pvpEnemyDamageOvertimeProgress, elapsedTime));
}

float EnemiesGlobalSettings::RandomLaneOffset() const {
    // The band is local to the spawn point, hence the fighter scale. A range of 1 gives about
    // 0.083 up or down.
    const float reach = enemiesYRange * kFighterScale / 2;
    return Random::Range(-reach, reach);
}

}  // namespace zolvane
