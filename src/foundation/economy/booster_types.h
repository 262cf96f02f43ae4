/*
 * Names the kinds, rarities and duration types that booster data refers to.
 */
#pragma once

#include "foundation/prelude.h"

namespace zolvane {

NAMED_ENUM(BoosterType, SoftBet, StartingItem, ExtraLife, SoftPower, Banker);
NAMED_ENUM(BoosterRarity, Common, Epic, Legendary);
NAMED_ENUM(BoosterDurationType, Run, Minutes);

}  // namespace zolvane
