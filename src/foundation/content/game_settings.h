#pragma once

#include "foundation/content/new_level_data.h"
#include "foundation/prelude.h"

namespace zolvane {

class BagSettings;
class CharacterData;
class EnemiesGlobalSettings;
class Item;
class ItemsSettings;
class PvpLevelData;
struct BoosterData;
struct EnemyExportData;
struct FlatItemJsonEntry;
struct RawWaveRewardsRoot;
struct ShopUpgradeData;
struct WorldData;

/// The content registry: heroes, levels, enemies, items and the tuning that belongs to no one system. One instance
/// serves every scene. It starts from assets/data/game_settings.json and the built-in levels; the loading scene then
/// calls the five loaders, each of which prefers a text of the remote configuration to its built-in one.
class GameSettings {
public:
    static Shared<GameSettings> Load();
    ~GameSettings();

    /// At each scene start.
    void Init();

    // The loaders, in the order in which they must run. They may run again.
    void LoadSpawnPresets();
    void LoadLevelsFromJSON();
    void LoadEnemiesFromJSON();
    void LoadItemsFromJSON();
    void LoadRewardsFromJSON();

    static std::string LoadPresetsFromDefaultJSON() { return LoadResourceTextfile(kPresetsPath); }
    static std::string LoadLevelsFromDefaultJSON() { return LoadResourceTextfile(kLevelsPath); }
    static std::string LoadEnemiesFromDefaultJSON() { return LoadResourceTextfile("DefaultJsons/enemies"); }
    static std::string LoadItemsFromDefaultJSON() { return LoadResourceTextfile("DefaultJsons/items"); }
    static std::string LoadRewardsFromDefaultJSON() { return LoadResourceTextfile(kRewardsPath); }
    static std::string LoadResourceTextfile(std::string_view path);
    /// The items of "Data" in a {"Version": ..., "Data":[...]} envelope; any other text comes back as it is.
    static std::string DecapsulateData(std::string_view encapsulatedJson);

    /// The first hero when the saved one is unknown.
    Shared<CharacterData> GetEquippedHero() const;
    /// Empty when there is no such hero.
    Shared<CharacterData> GetCharacterData(std::string_view ID) const;
    Shared<CharacterData> GetRandomCharacterData() const;
    int GetHeroesUnlockedCount() const;
    /// The level skin that reaching this hero level unlocks, or -1.
    int GetSkinUnlockIndex(int heroLevel) const;
    int GetMaxIndexUnlockedHeroSkins(int heroLevel) const;

    /// Throws unless exactly one entry describes that world.
    Shared<WorldData> GetWorldData(WorldType worldType) const;
    Ref<Level> GetPvpBattlefield() const;
    /// The first preset when the id is unknown, so that a wave still spawns something.
    Shared<SpawnPreset> GetSpawnPreset(const std::string& ID) const;
    /// These two throw on an unknown id.
    Ref<Enemy> GetEnemyPrefabFromID(const std::string& ID) const;
    std::vector<Ref<Enemy>> GetEnemiesPrefabsFromString(const std::vector<std::string>& IDs) const;
    /// The item template whose id is `name` + `lvl`, in any case; `lvl` is empty for the first level.
    Ref<Item> FindItem(std::string_view name, std::string_view lvl);

    void Fields(JsonFields& f);

    Shared<EnemiesGlobalSettings> enemiesGlobalSettings;
    Shared<ItemsSettings> itemsSettings;
    Shared<BagSettings> bagsSettings;
    std::vector<Shared<CharacterData>> heroesDataBase;
    std::vector<Shared<CharacterData>> heroesData;
    std::vector<Shared<PvpLevelData>> pvpLevels;
    std::vector<Shared<WorldData>> worldDatas;
    std::vector<Shared<BoosterData>> boosterDatas;
    std::vector<Ref<Item>> firstEverLootItems;
    std::vector<Shared<ShopUpgradeData>> firstEverUpgrades;

    int airplaneFightCheckEveryXWaves = 5;
    int purchasedAirplaneTimeInMinutes = 30;
    int charactersGlobalUpgradesEveryXLevels = 0;
    int charactersSkillUpgradesPerAscend = 10;
    int charactersMaxAscends = 4;
    int baseWavePL = 20;
    int shopEveryXWaves = 0;
    float characterAttackRange = 3.3f;
    float fastForwardSpeed = 2;
    bool forceDefaultItemsJson = false;
    /// The hero level of each level skin, rising from 0.
    std::vector<int> charactersSkinUnlockLevels;

    // What the loaders fill.
    OrderedMap<std::string, Shared<SpawnPreset>> spawnPresets;
    std::vector<Shared<NewLevelData>> levels;
    OrderedMap<std::string, Ref<Enemy>> enemiesDictionary;
    std::vector<Shared<EnemyExportData>> enemiesData;
    std::vector<Shared<FlatItemJsonEntry>> itemsData;
    Shared<RawWaveRewardsRoot> rawWaveRewardsRoot;

private:
    static constexpr std::string_view kPresetsPath = "DefaultJsons/spawnDataPresets";
    static constexpr std::string_view kLevelsPath = "DefaultJsons/legacyLevels";
    static constexpr std::string_view kRewardsPath = "DefaultJsons/overridenRewards";

    void LoadEnemiesDictionary();
    std::vector<Shared<NewLevelData>> ParseLevels(std::string_view text) const;
};

}  // namespace zolvane
