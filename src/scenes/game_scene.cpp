/*
 * Assembles the battle scene under its root.
 */
#include "bag/bag_layout.h"
#include "battle/battle_layout.h"
#include "battle/field/level_manager.h"
#include "battle/run/game_manager.h"
#include "debug/debug_tools.h"
#include "foundation/boot/r.h"
#include "scenes/registry.h"
#include "scenes/scene_builders.h"
#include "ui_ingame/ui_manager.h"

namespace zolvane {

void BuildGameScene(Ref<Object> root) {
    AddRegistry(root, Mode::Game);
    AddDebugTools();
    // Built ahead of the list because the bag stage needs it too.
    const Ref<GameManager> game = BuildGameManager();
    // The level manager's object has a parent, and that parent is what goes under the root.
    Node(root).Holds({
        BuildLevelManager()->object->Parent(),
        game,
        BuildBagStage(game),
        BuildUIManager(),
    });
}

}  // namespace zolvane
