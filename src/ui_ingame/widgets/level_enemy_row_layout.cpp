/*
 * Builds the enemy row on a paper card, with the icon on the left and two texts beside it.
 */
#include "ui_ingame/widgets/level_enemy_row.h"

#include "ui_ingame/bars/enemy_icon_ui.h"
#include "ui_kit/kit.h"

namespace zolvane {

using namespace kit;

Ref<LevelEnemyRow> BuildLevelEnemyRow() {
    const Node root = Paper("LevelEnemyRow");
    const auto row = root.Add<LevelEnemyRow>();
    // The icon starts at 20 and is 210 wide, so it ends at 230, just short of the texts at 240.
    root.Size(kDialogContentWidth, 240)
        .Holds({
            Node(BuildEnemyIconUI(210, 212)).At(Anchor::Left, 20, 6).As(row->icon),
            Label("Name").Stretch({240, 16, 28, 154}).Align(Anchor::Left).As(row->nameText),
            Label("Gameplay", kSmallProse).Stretch({240, 88, 28, 28}).Align(Anchor::TopLeft).As(row->gameplayText),
        });
    return row;
}

}  // namespace zolvane
