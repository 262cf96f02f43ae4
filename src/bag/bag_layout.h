#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class GameManager;

/// Builds the bag's side of the game scene, in world units: the panel, the bag zone, both loot zones and the upgrade
/// shop's manager. It sets `bagZone`, `defaultLootZone`, `pvpLootZone` and `upgradesManager` on `game`, and gives the
/// inert tree, to be put under the scene at the origin.
Ref<Object> BuildBagStage(Ref<GameManager> game);

}  // namespace zolvane
