/*
 * Maps levels, waves, blocks and spawn presets to their short text keys and resolves what a level
 * refers to. A block's index leads to a preset id in the level, the id to a preset in the game
 * settings, and the preset's entries to enemy templates. Battlefield and picture come from the
 * world data for the level's world and time, except in PvP, which has its own battlefield.
 */
#include "foundation/content/new_level_data.h"

#include "foundation/boot/reload_scene_settings.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/world_data.h"

namespace zolvane {

namespace {

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
    if (!Contains(list, value)) list.push_back(value);
}

}  // namespace

// The one-letter keys, here and below, are the stored format: changing one stops existing texts
// from being read. Case matters, and a key's meaning depends on its owner: "B" is a flag in a
// block but the block list in a wave.
void EnemySpawnData::Fields(JsonFields& f) {
    f("t", type);
    f("w", weight);
}

void SpawnPreset::Fields(JsonFields& f) {
    f("m", everyMin);
    f("M", everyMax);
    f("datas", datas);
}

void BlockData::Fields(JsonFields& f) {
    f("S", startAt);
    f("B", isBoss);
    f("MA", maxAmount);
    f("I", spawnPresetIndex);
}

void NewWaveData::Fields(JsonFields& f) {
    f("H", isHard);
    f("B", blockDatas);
    f("mP", maxPower);
}

void NewLevelData::Fields(JsonFields& f) {
    f("NO", fullNameKeyOverride);
    f("T", time);
    f("w", world);
    f("W", waveDatas);
    f("P", spawnPresetsInLevel);
}

std::vector<std::string> SpawnPreset::GetEnemyStrings() const {
    std::vector<std::string> ids;
    for (const EnemySpawnData& entry : datas) AddOnce(ids, entry.type);
    return ids;
}

NewWaveData NewLevelData::GetWaveData(int index) const {
    // With 10 waves, index 12 gives the wave at 9. A level without waves makes at() throw.
    return waveDatas.at(Clamp(index, 0, maxWave() - 1));
}

bool NewLevelData::WasThisLastWave(int waveIndex) const {
    return waveIndex >= maxWave();
}

Ref<Level> NewLevelData::GetLevelPrefab() const {
    if (ReloadSceneSettings::pvpMode) return GameAssets::GS()->GetPvpBattlefield();
    return GameAssets::GS()->GetWorldData(world)->GetDecorPrefab(time);
}

const std::string& NewLevelData::GetSpawnPresetID(int index) const {
    // Only the upper end is limited: an index past the list gives the last preset, while a
    // negative one or an empty list throws. The reference returned points into this level's own
    // list.
    return spawnPresetsInLevel.at(std::min(index, Count(spawnPresetsInLevel) - 1));
}

Sprite NewLevelData::LoadDioramaSprite() const {
    return GameAssets::GS()->GetWorldData(world)->GetDioramaSprite(time);
}

std::string NewLevelData::GetFullNameKey() const {
    return fullNameKeyOverride.empty() ? fmt::format("Level.{}{}", world, time) : fullNameKeyOverride;
}

std::vector<Ref<Enemy>> NewLevelData::GetEnemiesInLevel() const {
    std::vector<Ref<Enemy>> enemies;
    for (const NewWaveData& wave : waveDatas) {
        for (const Ref<Enemy>& enemy : GetEnemiesInWave(wave)) AddOnce(enemies, enemy);
    }
    return enemies;
}

std::vector<Ref<Enemy>> NewLevelData::GetEnemiesInWave(const NewWaveData& wave) const {
    const Shared<GameSettings> settings = GameAssets::GS();
    std::vector<Ref<Enemy>> enemies;
    for (const BlockData& block : wave.blockDatas) {
        const Shared<SpawnPreset> preset = GetSpawnPreset(block);
        for (const EnemySpawnData& entry : preset->datas) {
            // An id that the settings don't know gives an empty reference, which the next line
            // skips along with weights of 0 or less. The preset itself must exist.
            const Ref<Enemy> enemy = settings->enemiesDictionary.value_or(entry.type, {});
            if (entry.weight > 0 && enemy) AddOnce(enemies, enemy);
        }
    }
    return enemies;
}

Shared<SpawnPreset> NewLevelData::GetSpawnPreset(const BlockData& block) const {
    return GameAssets::GS()->GetSpawnPreset(GetSpawnPresetID(block.spawnPresetIndex));
}

}  // namespace zolvane
