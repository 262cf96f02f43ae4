#pragma once

#include "foundation/prelude.h"

namespace zolvane {

NAMED_ENUM(GamePhase, Loot, Battle, Shop);

/// The chest that the party walks to. Base and Lucky open the next loot, Gift ends the level with its first-completion
/// rewards, and Scale opens the boosters screen.
NAMED_ENUM(ChestBattleType, Base, Lucky, Gift, Scale);

}  // namespace zolvane
