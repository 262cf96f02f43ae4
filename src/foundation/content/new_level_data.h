#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Enemy;
class Level;

NAMED_ENUM(LevelTimeOfDay, None, Morning, Afternoon, Sunset, Night);
NAMED_ENUM(WorldType, None, Plains, Beach, Swamp, IceLake, Cave, Jungle, CastleRuins, DesertRuins, WinterForest,
           Desert);

struct EnemySpawnData {
    std::string type;  // the enemy's id
    float weight = 0;  // 0 or less: never drawn and not listed

    void Fields(JsonFields& f);
};

/// A weighted mix of enemies, and the shortest and longest delay between two of them.
struct SpawnPreset {
    float everyMin = 0;
    float everyMax = 0;
    std::vector<EnemySpawnData> datas;

    /// Each enemy id once, whatever its weight.
    std::vector<std::string> GetEnemyStrings() const;
    void Fields(JsonFields& f);
};

/// One stream of enemies. The blocks of a wave run side by side.
struct BlockData {
    float startAt = 0;
    bool isBoss = false;
    int maxAmount = 0;  // 0 or less: no limit
    int spawnPresetIndex = 0;

    void Fields(JsonFields& f);
};

struct NewWaveData {
    bool isHard = false;
    std::vector<BlockData> blockDatas;
    int maxPower = 0;  // the budget of each block; 0 or less: none

    void Fields(JsonFields& f);
};

/// A playable level: where and when it takes place, and its waves. Blocks name their spawn preset by its position in
/// `spawnPresetsInLevel`, which keeps the levels text short enough for the remote configuration.
class NewLevelData {
public:
    virtual ~NewLevelData() = default;

    int maxWave() const { return Count(waveDatas); }
    /// An index outside the level gives its first or last wave.
    virtual NewWaveData GetWaveData(int index) const;
    virtual bool WasThisLastWave(int waveIndex) const;
    virtual Ref<Level> GetLevelPrefab() const;

    const std::string& GetSpawnPresetID(int index) const;
    virtual Shared<SpawnPreset> GetSpawnPreset(const BlockData& block) const;
    Sprite LoadDioramaSprite() const;
    std::string GetFullNameKey() const;
    /// The distinct enemy templates, in the order in which they are first met.
    std::vector<Ref<Enemy>> GetEnemiesInLevel() const;
    std::vector<Ref<Enemy>> GetEnemiesInWave(const NewWaveData& wave) const;

    void Fields(JsonFields& f);

    std::string fullNameKeyOverride;
    LevelTimeOfDay time = LevelTimeOfDay::None;
    WorldType world = WorldType::None;
    std::vector<NewWaveData> waveDatas;
    std::vector<std::string> spawnPresetsInLevel;
};

}  // namespace zolvane
