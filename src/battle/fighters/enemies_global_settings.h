#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// What all enemies share: where they stand, and how their base life and damage grow with the level and the wave.
/// The PvP curves give bonuses: 0 is no change, 0.5 is half as much again.
class EnemiesGlobalSettings {
public:
    float brawlersAttackMinDistance = 2;
    float brawlersAttackDistanceRandomFactorMax = 1.5f;
    float shootersAttackMinDistance = 5;
    float shootersAttackDistanceRandomFactorMax = 1.3f;
    float bomber50percentDamageDistance = 2;
    /// The height of the band that enemies walk in, local to their spawn point.
    float enemiesYRange = 1;
    /// The first wave of the league's steeper curve.
    int startGettingHarderExponentiallyWaveIndex = 10;
    Curve pvpEnemyHPStepBetweenRanks;
    Curve pvpEnemyHPStepBetweenWaves;
    Curve pvpEnemyHPOvertimeProgress;
    Curve pvpEnemyDamageStepBetweenRanks;
    Curve pvpEnemyDamageStepBetweenWaves;
    Curve pvpEnemyDamageOvertimeProgress;
    Curve pvpWeaponsDamageOvertimeProgress;

    JSON_FIELDS(brawlersAttackMinDistance, brawlersAttackDistanceRandomFactorMax, shootersAttackMinDistance,
                shootersAttackDistanceRandomFactorMax, bomber50percentDamageDistance, enemiesYRange,
                startGettingHarderExponentiallyWaveIndex, pvpEnemyHPStepBetweenRanks, pvpEnemyHPStepBetweenWaves,
                pvpEnemyHPOvertimeProgress, pvpEnemyDamageStepBetweenRanks, pvpEnemyDamageStepBetweenWaves,
                pvpEnemyDamageOvertimeProgress, pvpWeaponsDamageOvertimeProgress);

    int ComputeHP(int baseHP, int levelGlobal, int currentWave) const;
    int ComputeDamage(int baseDamage, int levelGlobal, int currentWave) const;
    int PVPComputeHP(int baseHP, int levelGlobal, int currentWave, int elapsedTime) const;
    int PvpComputeDamage(int baseDamage, int levelGlobal, int currentWave, int elapsedTime) const;
    /// A random height within the band, in world units from a spawn point.
    float RandomLaneOffset() const;

private:
    bool IsOnSteepCurve(int currentWave) const;
};

}  // namespace zolvane
