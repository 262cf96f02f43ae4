#pragma once

#include "foundation/prelude.h"

// What the battle's and the bag's code keep asking about the run around them, through the registry. Only in the game
// scene.

namespace zolvane {

class Bag;
class BattleManager;
class EnemiesGlobalSettings;
class GameManager;
class ItemsSettings;
class Level;
class LootZone;
class MenuBank;
class MenuCards;
class MenuIngame;
class TemporaryZone;

namespace run {

bool IsPvp();
/// Loot is bought with run coins in story levels too.
bool UsesPaidItems();
/// Loot has to be bought: in PvP, and in a story run with paid items.
bool LootHasPrices();
/// A story run with paid items, which is the only kind with a stock.
bool IsPaidStory();
bool HasExtendableBags();
bool HasPremium();
int Coins();

Ref<GameManager> Game();
Ref<BattleManager> Battle();
Ref<Level> Field();
Ref<MenuIngame> Hud();
Ref<MenuBank> Bank();
Ref<MenuCards> StatCards();
const EnemiesGlobalSettings& EnemySettings();
Ref<Bag> PlayerBag();
Ref<LootZone> Loot();
Ref<TemporaryZone> Stock();
Shared<ItemsSettings> Catalogue();

/// Does nothing for an empty name.
void PlaySound(const std::string& name);

}  // namespace run

/// Plays an effect from its start, also when it is playing.
void Replay(Ref<Object> effect);

}  // namespace zolvane
