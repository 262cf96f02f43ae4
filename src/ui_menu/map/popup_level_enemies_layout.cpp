/*
 * Builds the popup's dialog around a scrolling column that starts with nothing but a hidden
 * template row.
 */
#include "ui_ingame/widgets/level_enemy_row.h"
#include "ui_kit/kit.h"
#include "ui_menu/map/popup_level_enemies.h"

namespace zolvane {

using namespace kit;

Ref<PopupLevelEnemies> BuildPopupLevelEnemies() {
    const auto popup = Node("PopupLevelEnemies").Add<PopupLevelEnemies>();
    const Node rows = Node("Rows").Column(16).FitHeight().As(popup->scrollContent);
    // The template is not in spawnedRows, so ShowForLevel never fills it or switches it; GetRow
    // activates each clone itself.
    rows.Holds({Node(BuildLevelEnemyRow()).Inactive().As(popup->rowTemplate)});
    PopupFrame(popup, Dialog("MapMenu.EnemiesPopup.Title", Tone::Red)
                          .Holds({
                              ScrollList("List", rows).As(popup->scroll),
                              CloseCross().OnClick(popup, &PopupBase::Hide, false),
                          }));
    return popup;
}

}  // namespace zolvane
