#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// `Empty` stands for no stat.
NAMED_ENUM(StatType, Damage, AtkSpeed, CritRate, CritDmg, MaxHealth, Defense, Dodge, Luck, Empty, FreeReroll, AOESize,
           DropGemOnKillChance, GoldGain, ExtraItemChance, Lifesteal, PoisonDamage, FreezeEliteBoss, Slowness,
           HeavyPush, LessCursed, Revive, MorePoisonLoot, MoreBlastLoot, MoreHealLoot, MoreHeavyLoot, MoreFreezeLoot,
           MoreShieldLoot, BackpackSlotOrMaxStock, SlownessAndFreeze, SlotDropChance);

/// The block of the skill wheel that a stat is shown in.
NAMED_ENUM(StatTier, Common, Rare, Epic);

}  // namespace zolvane
