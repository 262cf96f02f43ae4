#pragma once

#include "foundation/prelude.h"

// The two questions about the kind of run that the bag keeps asking.

namespace zolvane {

/// Loot has to be bought: in PvP, and in a story run with paid items.
bool LootHasPrices();
/// A story run with paid items, which is the only kind with a stock.
bool IsPaidStoryRun();

}  // namespace zolvane
