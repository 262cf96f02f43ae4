#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class Bag;
class BagSkinData;
class CharacterPassiveBaseData;
class EnemiesGlobalSettings;
class Enemy;
class Hero;
class Item;
class ItemsSettings;
class Level;
class PvpLevelData;
class QuirkSettings;
class ScalableBag;
class SpecialAttackData;

// What the data assets hold but cannot make themselves. Each function is defined by the area that owns the type. They
// run while the content registry is being built, before any scene registry or save exists, so they may use neither,
// nor GameAssets::GS. Every template that they make must be kept across scenes.

// Battle.

/// Every enemy template, each object named by its id. Called once, through GameAssets::Enemies.
std::vector<Ref<Enemy>> BuildEnemyTemplates();
Shared<EnemiesGlobalSettings> LoadEnemiesGlobalSettings();
/// One template serves every hero, who differ by their skins.
Ref<Hero> BuildHeroTemplate();
/// By a name of assets/data/worlds.json, such as "Cave", "CaveSunset" or "CaveNight". Called once for each name.
Ref<Level> BuildBattlefieldTemplate(const std::string& name);
/// With the ids "Hex", "Lightning", "Punch", "Sniper", "Turrets" and "Wave", which the gear names.
std::vector<Shared<SpecialAttackData>> LoadSpecialAttackDatas();

// Bag.

/// The catalogue with its templates and skins. Called once, through GameAssets::Items.
Shared<ItemsSettings> LoadItemsSettings();
Shared<QuirkSettings> LoadQuirkSettings();
Ref<Bag> BuildBagTemplate();
/// The frame that stretches around the cells, in the looks of a skin.
Ref<ScalableBag> BuildBagFrameTemplate(const BagSkinData& skin);
/// The loot item that extends the bag by that many cells.
Ref<Item> BuildSlotItemTemplate(int width, int height);

// Meta progression.

/// By the name of its kind, such as "LuckyBoy".
Shared<CharacterPassiveBaseData> LoadHeroPassive(const std::string& name);
/// Called once: the PvP settings take their levels from GameSettings::pvpLevels.
std::vector<Shared<PvpLevelData>> LoadPvpLevels();

}  // namespace zolvane
