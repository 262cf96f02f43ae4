#pragma once

#include "foundation/prelude.h"

namespace zolvane {

// The three scenes, each put together from the builders of the game's areas.
void BuildPreloadScene(Ref<Object> root);
void BuildMenuScene(Ref<Object> root);
void BuildGameScene(Ref<Object> root);

}  // namespace zolvane
