#pragma once

#include "foundation/prelude.h"

/// What keeps a cheat from acting on bad input or in the wrong place. Each check logs why it says no.
namespace zolvane::cheats {

/// Logs an exception instead of letting it become a fault. What was done before it stays done.
void Guarded(const Action& cheat);
std::optional<int> TypedNumber(Ref<TextField> field);
/// The same for a level or a count, which must not reach the save if it is negative.
std::optional<int> TypedCount(Ref<TextField> field);
/// The game counts its way up to a chapter or a hero's level, so a huge one in the save would hang every launch.
bool NeedSaneLevel(int level);
bool NeedMenu();
bool NeedRun();
bool NeedLootPhase();

}  // namespace zolvane::cheats
