// Puts the content registry together from its data files and from the templates of the other areas.

#include "foundation/content/game_settings.h"

#include "battle/fighters/enemy.h"
#include "foundation/content/asset_references.h"
#include "foundation/content/content_builders.h"
#include "foundation/content/game_assets.h"
#include "foundation/content/world_data.h"
#include "foundation/economy/booster_data.h"
#include "foundation/economy/shop_upgrade_data.h"
#include "foundation/stats/character_data.h"
#include "meta/pvp/pvp_settings.h"

namespace zolvane {

namespace {

// All heroes share the one fighter template. The link from skin to hero closes a ring of
// ownership, which `~GameSettings()` has to cut.
std::vector<Shared<CharacterData>> LoadHeroes() {
    const auto heroes = LoadData<std::vector<Shared<CharacterData>>>("data/heroes");
    const Ref<Hero> fighter = BuildHeroTemplate();
    for (const Shared<CharacterData>& hero : heroes) {
        hero->heroPrefab = fighter;
        for (const Shared<CharacterSkinData>& skin : hero->GetAllSkins()) skin->characterData = hero;
    }
    return heroes;
}

}  // namespace

// The order matters: `Init()` copies `heroesDataBase`, and `LoadLevelsFromJSON()` rejects levels
// whose world is not yet in `worldDatas`. This runs inside `GameAssets::GS()`, whose slot is still
// empty, so nothing called from here may ask for `GS()`.
Shared<GameSettings> GameSettings::Load() {
    const auto settings = LoadData<Shared<GameSettings>>("data/game_settings");
    settings->enemiesGlobalSettings = LoadEnemiesGlobalSettings();
    settings->itemsSettings = GameAssets::Items();
    settings->bagsSettings = GameAssets::Bags();
    settings->heroesDataBase = LoadHeroes();
    settings->worldDatas = LoadData<std::vector<Shared<WorldData>>>("data/worlds");
    settings->pvpLevels = LoadPvpLevels();

    // The save starts before the loading scene has run the loaders, and needs the heroes and the number of levels.
    settings->Init();
    settings->LoadLevelsFromJSON();
    return settings;
}

void GameSettings::Fields(JsonFields& f) {
    f("airplaneFightCheckEveryXWaves", airplaneFightCheckEveryXWaves);
    f("purchasedAirplaneTimeInMinutes", purchasedAirplaneTimeInMinutes);
    f("charactersGlobalUpgradesEveryXLevels", charactersGlobalUpgradesEveryXLevels);
    f("charactersSkillUpgradesPerAscend", charactersSkillUpgradesPerAscend);
    f("charactersMaxAscends", charactersMaxAscends);
    f("baseWavePL", baseWavePL);
    f("shopEveryXWaves", shopEveryXWaves);
    f("characterAttackRange", characterAttackRange);
    f("fastForwardSpeed", fastForwardSpeed);
    f("forceDefaultItemsJson", forceDefaultItemsJson);
    f("boosterDatas", boosterDatas);
    f("firstEverLootItems", firstEverLootItems);
    // The file holds ids, which are swapped for the upgrades themselves. This makes reading the
    // settings load the shop upgrades, which in turn must not depend on these settings.
    ReadNamed(f, "firstEverUpgrades", firstEverUpgrades,
              [](const std::string& id) { return GameAssets::ShopUpgrades()->Find(id); });
}

// Keyed by the name of the template's object, which is thus the id that lookups must use. Starting
// from empty lets the level loader run again.
void GameSettings::LoadEnemiesDictionary() {
    enemiesDictionary.clear();
    for (const Ref<Enemy>& enemy : GameAssets::Enemies()) enemiesDictionary.emplace(enemy->object->name, enemy);
}

Ref<Level> GameSettings::GetPvpBattlefield() const {
    // Uses the first entry of `pvpLevels` and throws when there is none.
    return WorldData::LoadLevelFromResources(pvpLevels.at(0)->prefabString);
}

}  // namespace zolvane
