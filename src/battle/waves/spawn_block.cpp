/*
 * Fixes the caps and delays of one block when it is constructed, then draws enemy templates within
 * them. The constructor reads the run's mode, the wave and the preset once, so later changes to
 * these settings do not alter the stored caps or delays. PickEnemies leaves the block unchanged
 * and makes a fresh weighted draw on every call.
 */
#include "battle/waves/spawn_block.h"

#include "battle/field/level.h"
#include "battle/fighters/enemy.h"
#include "battle/run/game_manager.h"
#include "battle/run/run_context.h"
#include "battle/waves/battle_manager.h"
#include "battle/waves/wave_difficulty.h"
#include "foundation/boot/r.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/new_level_data.h"
#include "foundation/economy/social_mode_settings.h"
#include "meta/league/social_mode_manager.h"

namespace zolvane {

namespace {

/// What an enemy without a power level of its own costs.
constexpr int kDefaultPower = 10;
/// League waves never end; their power grows as in a level of this many waves, and goes on growing.
constexpr int kLeagueCurveWaves = 10;

// A cap below 1 means unlimited, so it skips the multiplier, which would push kNoCap out of int
// range. With a multiplier of 1.5, a cap of 10 becomes 15.
int ScaledCap(int cap) {
    return cap < 1 ? SpawnBlock::kNoCap
                   : RoundToInt(run::Battle()->getSpawnValueMultiplier() * static_cast<float>(cap));
}

/// Each id once for every hundredth of its weight.
std::vector<std::string> GetWeightedEnemyIDsList(const std::vector<EnemySpawnData>& datas) {
    std::vector<std::string> ids;
    // A weight of 0.25 gives 25 entries and 0.001 still gives one. The floor of 0 matters because
    // a negative count would turn into a huge unsigned one.
    for (const EnemySpawnData& data : datas)
        ids.insert(ids.end(), std::max(0, CeilToInt(data.weight * 100)), data.type);
    return ids;
}

}  // namespace

SpawnBlock::SpawnBlock(const NewWaveData& wave, const BlockData& block)
    : preset(run::Field()->data->GetSpawnPreset(block)), startDelay(block.startAt) {
    if (run::Game()->inSocialMode) {
        const int level = R::get->socialModeManager->GetCurrentLeagueData()->difficultyModifier +
                          RemoteConfigsLoader::SocialModeConfig.unlockLevel;
        // The wave's own power cap is not used here, and maxSpawnCount stays at kNoCap.
        maxPower = WavePowerLevelCalculator::Calculate(level, run::Game()->currentWave, kLeagueCurveWaves);
    } else {
        maxSpawnCount = block.isBoss ? 1 : ScaledCap(block.maxAmount);
        maxPower = ScaledCap(wave.maxPower);
    }
    const float pace =
        wave.isHard ? RemoteConfigsLoader::DifficultyEnemiesGlobalSettings.hardWaveSpawnTimeMultiplier : 1;
    minSpawnDelay = preset->everyMin * pace;
    maxSpawnDelay = preset->everyMax * pace;
}

std::vector<Ref<Enemy>> SpawnBlock::PickEnemies() const {
    const int maxCount =
        std::min(maxSpawnCount, RemoteConfigsLoader::DifficultyEnemiesGlobalSettings.maxEnemiesSpawnedPerWave);
    std::vector<std::string> ids = GetWeightedEnemyIDsList(preset->datas);
    std::vector<Ref<Enemy>> picked;
    // Wider than int, as maxPower may be the largest int and the sum could overflow before
    // reaching it.
    std::int64_t powerLevelSpawnedThisBlock = 0;
    while (powerLevelSpawnedThisBlock < maxPower && Count(picked) < maxCount) {
        if (ids.empty()) {
            Log::Error("A spawn preset has no known enemy with a weight above 0; its block spawns nothing");
            break;
        }
        // A copy, because the erase below shifts the strings that a reference would point into.
        const std::string id = Random::Pick(ids);
        try {
            const Ref<Enemy> prefab = R::get->GS->GetEnemyPrefabFromID(id);
            // The cap is tested before each draw, so the total may pass it: a cap of 25 and
            // enemies of power 10 give three, worth 30.
            powerLevelSpawnedThisBlock += prefab->powerLevel < 1 ? kDefaultPower : prefab->powerLevel;
            picked.push_back(prefab);
        } catch (const std::exception& error) {
            Log::Error("Error adding new enemy to block spawn list. Details: {}", error.what());
            // Every entry of the failing id goes, so it cannot be drawn again, and the loop ends
            // once no ids remain.
            std::erase(ids, id);
        }
    }
    return picked;
}

}  // namespace zolvane
