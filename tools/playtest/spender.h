#pragma once

#include "playtest/session.h"

namespace zolvane::playtest {

/// In the menu, turns what play has earned into strength: the progress track's rewards, chests, the best gear, and then
/// always the cheapest upgrade. It pays the real prices but goes round the screens, and leaves out quests, wheel
/// prizes, summons and free offers, so a real player is somewhat better off.
void Spend(Session& session);

}  // namespace zolvane::playtest
