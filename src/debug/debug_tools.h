#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// Makes the cheats menu and the debugger, unless an earlier scene has. Both are hidden, and last until the game quits.
void AddDebugTools();

}  // namespace zolvane
