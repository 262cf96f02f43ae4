#pragma once

#include "foundation/prelude.h"
#include "foundation/stats/stat_type.h"

namespace zolvane {
class CharacterData;
class Item;
}  // namespace zolvane

// What the stat engine asks of the gear, the battle and the bag. Bonuses are 0 where a source does not apply.
namespace zolvane::stat_sources {

/// The run's hero, or in the menu the equipped one.
Shared<CharacterData> PlayerHero();
float Gear(StatType type);
/// The least that a cooldown can be multiplied by.
float MinCooldownFactor();

// In a run only.
float Opponent(StatType type);
/// Both sides of a PvP match read the same levels.
int RunUpgradeLevel(StatType type);
float League(StatType type);
float ItemBuffs(StatType type, bool isPlayer);
float Passive(StatType type, bool isPlayer);
/// What the other side's items have done to a PvP hero, such as slowing them.
float PvpModifiers(StatType type, bool isPlayer);
/// The attack speed that a heavy item draws from the bag's empty cells.
float HeavyItemHaste(Ref<Item> item);

}  // namespace zolvane::stat_sources
