#pragma once

#include "foundation/boot/r.h"
#include "foundation/prelude.h"

namespace zolvane {

/// Adds what the menu scene and the game scene share: the registry, its managers, the camera and the sound. The
/// registry finds the scene's own MainMenu, or its GameManager, LevelManager and UIManager, wherever they are under
/// `root`.
Ref<R> AddRegistry(Ref<Object> root, Mode mode);

}  // namespace zolvane
