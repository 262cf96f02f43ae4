/*
 * Turns the content texts into the tables that the game looks things up in, and answers those
 * lookups. Each loader here takes the remote text if it parses and passes its checks, and
 * otherwise the built-in file. The checks throw `JsonError`, the same type as a syntax error, so
 * that content which is well formed but unusable falls back too. Levels are checked against
 * `worldDatas`, which must therefore be filled first. `Init()` derives the working hero list and
 * the skin levels from data that is already loaded.
 */
#include "foundation/content/game_settings.h"

#include "engine/platform/assets.h"
#include "foundation/config/remote_configs_loader.h"
#include "foundation/content/wave_rewards.h"
#include "foundation/content/world_data.h"
#include "foundation/save/save_manager.h"
#include "foundation/stats/character_data.h"

namespace zolvane {

namespace {

/// Parses the remote text, or the built-in one when that is absent or unusable. A broken built-in text is an error
/// that names its file.
template <class Parser>
auto ParseRemoteOrBuiltIn(const std::string& remoteText, std::string_view builtInPath, Parser parse) {
    // Only `JsonError` leads to the fallback; any other exception from `parse` goes to the caller.
    // An empty remote text is not an error and goes straight to the built-in file.
    if (!remoteText.empty()) {
        try {
            return parse(remoteText);
        } catch (const JsonError&) {
            // The player must not suffer from a mistake in the remote configuration.
        }
    }
    try {
        return parse(GameSettings::LoadResourceTextfile(builtInPath));
    } catch (const JsonError& error) {
        // The path is added to the parser's message, as in "DefaultJsons/legacyLevels.json: [2]:
        // no waves".
        throw JsonError(fmt::format("{}.json: {}", builtInPath, error.what()));
    }
}

OrderedMap<std::string, Shared<SpawnPreset>> ParsePresets(std::string_view text) {
    auto presets = FromJson<OrderedMap<std::string, Shared<SpawnPreset>>>(text);
    // `GetSpawnPreset()` falls back to the first preset, so there has to be one.
    if (presets.empty()) throw JsonError("there is no preset");
    for (const auto& [id, preset] : presets) {
        if (!preset) throw JsonError(id + " is null");
    }
    return presets;
}

bool HasNegativePresetIndex(const NewWaveData& wave) {
    return Any(wave.blockDatas, [](const BlockData& block) { return block.spawnPresetIndex < 0; });
}

}  // namespace

// `LoadHeroes()` ties each skin back to its hero. Unless that ring is cut here, the reference
// counts never reach zero and the heroes outlive the settings.
GameSettings::~GameSettings() {
    // A hero and its skins own each other.
    for (const Shared<CharacterData>& hero : heroesDataBase) {
        for (const Shared<CharacterSkinData>& skin : hero->GetAllSkins()) skin->characterData = nullptr;
    }
}

void GameSettings::Init() {
    // Copies the list, not the heroes: changes to `heroesData` are dropped at the next scene
    // start, while changes to a hero itself stay.
    heroesData = heroesDataBase;

    charactersSkinUnlockLevels.clear();
    // Pieces that are no number are skipped. "10,x,5" gives 10 and 5, sorted to 5 and 10, and then
    // 0 goes in front: {0, 5, 10}. With no usable piece the list is {0}, so the first skin needs
    // no level.
    for (const std::string& piece : Split(RemoteConfigsLoader::CharactersReworkConfig.heroSkinsUnlockLevels, ',')) {
        if (const std::optional<int> level = TryParseInt(piece)) charactersSkinUnlockLevels.push_back(*level);
    }
    std::sort(charactersSkinUnlockLevels.begin(), charactersSkinUnlockLevels.end());
    if (!Contains(charactersSkinUnlockLevels, 0))
        charactersSkinUnlockLevels.insert(charactersSkinUnlockLevels.begin(), 0);
}

void GameSettings::LoadSpawnPresets() {
    const std::string& remote = RemoteConfigsLoader::DifficultyEnemiesGlobalSettings.spawnPresetsConfigString;
    spawnPresets = ParseRemoteOrBuiltIn(remote, kPresetsPath, ParsePresets);
}

void GameSettings::LoadLevelsFromJSON() {
    const std::string& remote = RemoteConfigsLoader::DifficultyEnemiesGlobalSettings.levelsConfigString;
    levels = ParseRemoteOrBuiltIn(remote, kLevelsPath, [this](std::string_view text) { return ParseLevels(text); });
    // Builds the table behind `GetEnemyPrefabFromID()`, so enemies can be looked up as soon as the
    // levels are in.
    LoadEnemiesDictionary();
}

// One bad level rejects the whole text. The index in the message counts from 0.
std::vector<Shared<NewLevelData>> GameSettings::ParseLevels(std::string_view text) const {
    auto parsed = FromJson<std::vector<Shared<NewLevelData>>>(text);
    if (parsed.empty()) throw JsonError("there is no level");
    for (int index = 0; index < Count(parsed); ++index) {
        const Shared<NewLevelData>& level = parsed[index];
        const auto require = [index](bool condition, std::string_view problem) {
            if (!condition) throw JsonError(fmt::format("[{}]: {}", index, problem));
        };
        // Must stay the first check, as the ones below follow `level` without testing it for null.
        require(level && !level->waveDatas.empty(), "no waves");
        require(!level->spawnPresetsInLevel.empty(), "no spawn presets");
        require(!Any(level->waveDatas, HasNegativePresetIndex), "a negative preset index");
        require(Any(worldDatas, [&](const auto& data) { return data->worldType == level->world; }), "an unknown world");
    }
    return parsed;
}

void GameSettings::LoadRewardsFromJSON() {
    const std::string& remote = RemoteConfigsLoader::PaidIGItems.rewardsJsonOverride;
    std::string_view source = "local";
    // Null marks that no remote text was accepted, also when an earlier run had filled the root.
    rawWaveRewardsRoot = nullptr;
    if (!remote.empty()) {
        try {
            rawWaveRewardsRoot = RawWaveRewardsRoot::Parse(remote);
            source = "remote";
        } catch (const JsonError& error) {
            Log::Error("[REWARDS JSON] parse KO (source=remote) -> fallback local. Details : {}", error.what());
        }
    }
    // The empty first argument skips the remote attempt, which has been made and logged above.
    if (!rawWaveRewardsRoot) rawWaveRewardsRoot = ParseRemoteOrBuiltIn({}, kRewardsPath, RawWaveRewardsRoot::Parse);

    std::vector<std::string> rows;
    for (const RawWaveRewards& row : rawWaveRewardsRoot->Data) rows.push_back(fmt::format("{}({})", row.ID, row.Waves));
    Log::Info("[REWARDS JSON] source={} entries={}", source, Join(rows, ", "));
}

std::string GameSettings::LoadResourceTextfile(std::string_view path) {
    // The path may come with or without its extension: "DefaultJsons/items" and
    // "DefaultJsons/items.json" read the same file.
    return Assets::Read(Replace(path, ".json", "") + ".json");
}

std::string GameSettings::DecapsulateData(std::string_view encapsulatedJson) {
    constexpr std::string_view kOpening = "\"Data\":[";
    const std::size_t opening = encapsulatedJson.find(kOpening);
    const std::size_t closing = encapsulatedJson.rfind("]}");
    // A missing opening is `npos`, the largest value, so `opening < closing` fails for it as well.
    const bool isEnvelope =
        encapsulatedJson.starts_with("{\"Version") && closing != std::string_view::npos && opening < closing;
    if (!isEnvelope) return std::string(encapsulatedJson);
    // The tail is cut first, while `closing` still counts from the start of the text. In
    // {"Version":1,"Data":[{"a":1}]} the opening is at 13 and 8 long and the closing is at 28,
    // which leaves {"a":1}, without the brackets of the list.
    return std::string(encapsulatedJson.substr(0, closing).substr(opening + kOpening.size()));
}

Shared<CharacterData> GameSettings::GetEquippedHero() const {
    try {
        const std::string savedID = SaveManager::get->GetCurrentCharID();
        if (const auto hero = FindFirst(heroesData, [&](const auto& data) { return data->ID == savedID; })) return hero;

        std::vector<std::string> known;
        for (const Shared<CharacterData>& hero : heroesData) known.push_back(hero->ToString());
        Log::Error("GetEquippedHero() did not find char ID {} in heroesData : {}", savedID, Join(known, ","));
    } catch (const std::exception& error) {
        Log::Error("Something went wrong when trying to load selected hero. Details : {}", error.what());
    }
    // Outside the `try`: with no heroes at all this throws to the caller.
    return heroesData.at(0);
}

Shared<CharacterData> GameSettings::GetCharacterData(std::string_view ID) const {
    return FindFirst(heroesDataBase, [&](const auto& hero) { return hero->ID == ID; });
}

Shared<CharacterData> GameSettings::GetRandomCharacterData() const {
    return Random::Pick(heroesData);
}

int GameSettings::GetHeroesUnlockedCount() const {
    return CountIf(heroesDataBase, [](const auto& hero) { return hero->IsUnlocked(); });
}

// Matches the exact level only. With {0, 5, 10}, level 5 gives 1 and level 7 gives -1.
int GameSettings::GetSkinUnlockIndex(int heroLevel) const {
    return IndexOf(charactersSkinUnlockLevels, heroLevel);
}

// Relies on the rising order that `Init()` sets up. With {0, 5, 10}, level 7 gives 1 and level 10
// gives 2.
int GameSettings::GetMaxIndexUnlockedHeroSkins(int heroLevel) const {
    int highest = 0;
    for (int index = 0; index < Count(charactersSkinUnlockLevels); ++index) {
        if (charactersSkinUnlockLevels[index] <= heroLevel) highest = index;
    }
    return highest;
}

// `ParseLevels()` makes sure that a level's world has an entry; a second entry for the same world
// comes to light only here.
Shared<WorldData> GameSettings::GetWorldData(WorldType worldType) const {
    const auto matches = Where(worldDatas, [&](const auto& data) { return data->worldType == worldType; });
    if (matches.size() != 1)
        throw std::out_of_range(fmt::format("{} entries describe the world {}", matches.size(), worldType));
    return matches.front();
}

Shared<SpawnPreset> GameSettings::GetSpawnPreset(const std::string& ID) const {
    // The fallback argument is evaluated even when the id is known, so an empty map has to be
    // ruled out before `begin()` is followed.
    return spawnPresets.empty() ? nullptr : spawnPresets.value_or(ID, spawnPresets.begin()->second);
}

Ref<Enemy> GameSettings::GetEnemyPrefabFromID(const std::string& ID) const {
    return enemiesDictionary.at(ID);
}

// Keeps order and repeats: an id listed twice gives the same template twice. One unknown id fails
// the whole call.
std::vector<Ref<Enemy>> GameSettings::GetEnemiesPrefabsFromString(const std::vector<std::string>& IDs) const {
    std::vector<Ref<Enemy>> prefabs;
    for (const std::string& id : IDs) prefabs.push_back(GetEnemyPrefabFromID(id));
    return prefabs;
}

}  // namespace zolvane
