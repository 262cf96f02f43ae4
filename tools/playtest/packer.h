#pragma once

#include "playtest/session.h"

namespace zolvane::playtest {

/// Does what a sensible player does with the loot, by pointer: merges what can be merged, packs the best of the rest,
/// and where items cost coins, sells what no longer fits.
void ArrangeLoot(Session& session);

}  // namespace zolvane::playtest
