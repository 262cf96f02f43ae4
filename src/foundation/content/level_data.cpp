/*
 * Plays waves of the older form and converts whole levels into a NewLevelData. A wave deals its
 * enemies from a pool that is filled by rarity and shrinks with each draw. A conversion starts an
 * empty new level, walks the waves in order and registers each wave's name as a spawn preset,
 * which blocks then refer to by position. The presets themselves are built separately, by
 * MakeSpawnPreset.
 */
#include "foundation/content/level_data.h"

#include "battle/fighters/enemy.h"
#include "battle/waves/wave_difficulty.h"

namespace zolvane {

namespace {

constexpr float kShortestSpawnDelay = 0.5f;
constexpr float kLongestSpawnDelay = 1;
constexpr int kPvpWavePower = 100;

int TotalLife(const std::vector<Ref<Enemy>>& enemies) {
    int life = 0;
    for (const Ref<Enemy>& enemy : enemies) life += enemy->maxLife;
    return life;
}

}  // namespace

// Rarities 3 and 1 make a pool of four, three of them the first enemy. Negative rarities are
// raised to 0, since they would otherwise turn into huge unsigned counts.
void WaveData::Compute() {
    probabilities.clear();
    for (const EnemyLevelInfo& enemy : enemies)
        probabilities.insert(probabilities.end(), std::max(enemy.rarityValue, 0), enemy.prefab);
}

Ref<Enemy> WaveData::GetRandomEnemy() {
    // Refilled only once it has run out. If no enemy has a positive rarity the pool stays empty
    // and at() throws.
    if (probabilities.empty()) Compute();
    const int index = Random::Range(0, Count(probabilities));
    const Ref<Enemy> enemy = probabilities.at(index);
    RemoveAt(probabilities, index);
    return enemy;
}

std::vector<Ref<Enemy>> WaveData::GetEnemies() const {
    if (isBoss) return bossEnemies;
    std::vector<Ref<Enemy>> templates;
    for (const EnemyLevelInfo& enemy : enemies) {
        if (enemy.prefab) {
            templates.push_back(enemy.prefab);
        } else {
            Log::Error("Error caught when spawning enemy, wave is {}\nAn entry has no template", name);
        }
    }
    return templates;
}

// Average life times count: a full pool of 4 enemies with 200 life in all, for 10 spawns, gives
// 2.5 x 200 = 500. Refilling the pool also restarts any draw in progress.
int WaveData::GetTotalWaveHP(int spawnCount) {
    if (isBoss) return TotalLife(bossEnemies);
    Compute();
    const float pools = static_cast<float>(spawnCount) / static_cast<float>(probabilities.size());
    return RoundToInt(pools * static_cast<float>(TotalLife(probabilities)));
}

Shared<SpawnPreset> WaveData::MakeSpawnPreset() const {
    const auto preset = MakeShared<SpawnPreset>(kShortestSpawnDelay, kLongestSpawnDelay);
    if (isBoss) {
        for (const Ref<Enemy>& boss : bossEnemies) preset->datas.push_back({boss->object->name, 1});
        return preset;
    }
    for (const EnemyLevelInfo& enemy : enemies) {
        // A lone enemy gets weight 1 whatever its rarity, but still needs a rarity above 0 to be
        // listed.
        const int weight = enemies.size() < 2 ? 1 : enemy.rarityValue;
        if (enemy.rarityValue > 0) preset->datas.push_back({enemy.prefab->object->name, static_cast<float>(weight)});
    }
    return preset;
}

Shared<WaveData> FindWaveAtThreshold(const std::vector<WaveThreshold>& thresholds, int waveID) {
    // Starting from the first threshold covers waves before it; an empty list throws here.
    Shared<WaveData> wave = thresholds.at(0).waveData;
    for (const WaveThreshold& threshold : thresholds) {
        // Later matches overwrite earlier ones, hence the need for rising ids: with thresholds 0,
        // 5 and 10, wave 7 ends on that of 5.
        if (threshold.waveID <= waveID) wave = threshold.waveData;
    }
    return wave;
}

Shared<WaveData> LevelData::GetWaveData(int waveID) const {
    return FindWaveAtThreshold(waveThresholds, waveID);
}

bool LevelData::WasThisLastWave(int waveIndex) const {
    return waveIndex >= maxWave;
}

void LevelData::SetupNewLevelDataFromLegacy(int levelIndex) {
    // Must come first: PresetIndexOf and the loop write into the level that this creates.
    StartConversion();
    WaveDifficultyController difficulty;
    for (int index = 0; index < maxWave; ++index) {
        const Shared<WaveData> wave = GetWaveData(index);
        NewWaveData converted;
        if (wave->isBoss) {
            // One block for each boss, limited to one spawn. The wave keeps maxPower 0, so no
            // budget applies.
            for (int boss = 0; boss < wave->GetBossWaveEnemyCount(); ++boss) {
                converted.blockDatas.push_back(
                    {.isBoss = true, .maxAmount = 1, .spawnPresetIndex = PresetIndexOf(*wave)});
            }
        } else {
            // Must run before IsNextHard is read below. The controller is shared by the whole
            // loop, and boss waves bypass it.
            difficulty.CheckIfNextIsHard(maxWave, levelIndex, index, *this);
            converted.maxPower = difficulty.GetDifficultyData(index, maxWave, levelIndex, *this).PowerLevel;
            converted.isHard = difficulty.IsNextHard;
            converted.blockDatas.push_back({.spawnPresetIndex = PresetIndexOf(*wave)});
        }
        newLevelData->waveDatas.push_back(converted);
    }
}

void LevelData::SetupNewLevelDataFromLegacyPVP() {
    StartConversion();
    for (int index = 0; index < maxWave; ++index) {
        const BlockData block{.spawnPresetIndex = PresetIndexOf(*GetWaveData(index))};
        newLevelData->waveDatas.push_back({.blockDatas = {block}, .maxPower = kPvpWavePower});
    }
}

void LevelData::StartConversion() {
    newLevelData = MakeShared<NewLevelData>();
    newLevelData->time = timeOfDay;
    newLevelData->world = worldType;
    // The override is stored only when it differs from the key derived from time and world, so
    // both must be set before this comparison.
    if (fullName_key != newLevelData->GetFullNameKey()) newLevelData->fullNameKeyOverride = fullName_key;
}

// Waves that share a name share a preset: A, B, A gives the list A, B and the indexes 0, 1, 0.
int LevelData::PresetIndexOf(const WaveData& wave) {
    std::vector<std::string>& presets = newLevelData->spawnPresetsInLevel;
    if (!Contains(presets, wave.name)) presets.push_back(wave.name);
    return IndexOf(presets, wave.name);
}

std::string LevelData::GetNewDataJSON() const {
    return ToJson(newLevelData, {.indented = true});
}

void LevelData::DebugNewDataJSON() const {
    Log::Info(GetNewDataJSON());
}

}  // namespace zolvane
