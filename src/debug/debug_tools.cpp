/*
 * Builds both tools under the kept root, taking the cheats menu's static pointer as the sign that
 * they exist.
 */
#include "debug/debug_tools.h"

#include "debug/cheats/cheats_menu.h"
#include "debug/debugger/debugger.h"

namespace zolvane {

void AddDebugTools() {
    if (CheatsMenu::cheatsMenu) return;
    Node(Scenes::KeptRoot()).Holds({BuildCheatsMenu(), BuildDebugger()});
}

}  // namespace zolvane
