#pragma once

#include "foundation/content/asset_references.h"
#include "foundation/content/new_level_data.h"
#include "foundation/prelude.h"

namespace zolvane {

struct EnemyLevelInfo {
    Ref<Enemy> prefab;
    int rarityValue = 0;  // from 1, very rare, to 10, very common; 0 or less: never drawn

    JSON_FIELDS(prefab, rarityValue);
};

/// A wave in the older, hand-made form, which PvP and the league still use: enemies with rarities, or a list of bosses.
class WaveData {
public:
    /// Refills the pool, with each enemy as many times as its rarity says.
    void Compute();
    /// Draws from the pool without putting back, so that the mix is exact over each pool.
    Ref<Enemy> GetRandomEnemy();
    std::vector<Ref<Enemy>> GetEnemies() const;
    const std::vector<Ref<Enemy>>& GetBossEnemies() const { return bossEnemies; }
    int GetBossWaveEnemyCount() const { return Count(bossEnemies); }
    /// The base life of that many average enemies; for a boss wave, of its bosses.
    int GetTotalWaveHP(int spawnCount);
    Shared<SpawnPreset> MakeSpawnPreset() const;

    JSON_FIELDS(name, enemies, isBoss, bossEnemies);

    std::string name;  // also the id of its spawn preset
    std::vector<EnemyLevelInfo> enemies;
    bool isBoss = false;
    std::vector<Ref<Enemy>> bossEnemies;

private:
    std::vector<Ref<Enemy>> probabilities;
};

/// From wave `waveID` on, play `waveData`.
struct WaveThreshold {
    int waveID = 0;
    Shared<WaveData> waveData;

    JSON_FIELDS(waveID, waveData);
};

/// The wave of the last threshold that has been reached, or of the first when none has.
Shared<WaveData> FindWaveAtThreshold(const std::vector<WaveThreshold>& thresholds, int waveID);

/// A level in the older form. The run only plays a NewLevelData, which the two conversions build from it.
class LevelData {
public:
    virtual ~LevelData() = default;

    virtual Shared<WaveData> GetWaveData(int waveID) const;
    virtual bool WasThisLastWave(int waveIndex) const;

    /// Powers and hard waves follow the difficulty curve of the story level `levelIndex`.
    void SetupNewLevelDataFromLegacy(int levelIndex);
    /// Every wave becomes one block of the same power.
    void SetupNewLevelDataFromLegacyPVP();
    /// The converted level, as an entry of the levels text.
    std::string GetNewDataJSON() const;
    void DebugNewDataJSON() const;

    JSON_FIELDS(maxWave, waveThresholds, fullName_key, prefabString, timeOfDay, worldType);

    int maxWave = 15;
    Vec2 spawnEveryXYSeconds{0.5f, 1};
    std::vector<WaveThreshold> waveThresholds;  // by rising waveID
    std::string fullName_key;
    std::string prefabString;  // the name of its battlefield
    LevelTimeOfDay timeOfDay = LevelTimeOfDay::None;
    WorldType worldType = WorldType::None;
    Shared<NewLevelData> newLevelData;

private:
    void StartConversion();
    int PresetIndexOf(const WaveData& wave);
};

}  // namespace zolvane
