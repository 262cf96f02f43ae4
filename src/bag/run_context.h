#pragma once

#include "foundation/prelude.h"

// What the bag's code keeps asking about the run around it.

namespace zolvane {

class Bag;
class BattleManager;
class ItemsSettings;
class LootZone;
class MenuCards;
class MenuIngame;
class TemporaryZone;

namespace run {

bool IsPvp();
/// Loot has to be bought: in PvP, and in a story run with paid items.
bool LootHasPrices();
/// A story run with paid items, which is the only kind with a stock.
bool IsPaidStory();
bool HasExtendableBags();
bool HasPremium();
int Coins();

Ref<Bag> PlayerBag();
Ref<LootZone> Loot();
Ref<TemporaryZone> Stock();
Ref<BattleManager> Battle();
Ref<MenuIngame> Hud();
Ref<MenuCards> StatCards();
Shared<ItemsSettings> Catalogue();

/// Does nothing for an empty name.
void PlaySound(const std::string& name);

}  // namespace run

}  // namespace zolvane
