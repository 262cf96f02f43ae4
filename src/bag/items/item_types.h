#pragma once

#include "foundation/prelude.h"

namespace zolvane {

NAMED_ENUM(ItemZoneType, Loot, Bag);
NAMED_ENUM(ItemRarityTier, Common, Rare, Epic);
NAMED_ENUM(ItemTag, Heavy, Blast, Lifesteal, Poison, Cursed, Slow, Heal, Shield, Coin, Food, CPU, Summon, Firearm);

/// Food is the kind of a buff. CPU is what a CPU item reports, and belongs to no action.
NAMED_ENUM(ActionType, Damage, Heal, Shield, Gold, Curse, DOT, Freeze, Slow, Food, CPU, Summon);
NAMED_ENUM(TargetingType, Closest, Random, Hero, Highest, Lowest, None);
NAMED_ENUM(ItemAnimType, Arc, ArcPerfect, Straight);
NAMED_ENUM(BuffDurationType, Wave, NextItem, Seconds);
NAMED_ENUM(CPUBoostType, Damage, Cooldown);

/// The colliders that an item can be dropped on: bag cells, the sell dock and the stock zone.
inline constexpr LayerMask kDropLayer = 1 << 1;

}  // namespace zolvane
