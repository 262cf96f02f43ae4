#pragma once

#include "foundation/prelude.h"

namespace zolvane {

class GameManager;

/// The run controller with the wave engine and the managers that belong to a run. Those of the bag are set afterwards,
/// by BuildBagStage.
Ref<GameManager> BuildGameManager();

}  // namespace zolvane
