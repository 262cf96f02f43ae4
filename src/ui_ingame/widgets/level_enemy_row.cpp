/*
 * Describes an enemy through its icon and two translated texts.
 */
#include "ui_ingame/widgets/level_enemy_row.h"

#include "battle/fighters/enemy.h"
#include "foundation/services/localization.h"
#include "ui_ingame/bars/enemy_icon_ui.h"

namespace zolvane {

void LevelEnemyRow::Setup(Ref<Enemy> enemy) {
    icon->SetupCommonScale(enemy);
    // Both keys end in `typeID`, so a new enemy type needs an entry under each prefix.
    nameText->SetText(Localization::GetTranslation("Enemies.Name." + enemy->typeID));
    gameplayText->SetText(Localization::GetTranslation("Enemies.GameplayText." + enemy->typeID));
}

}  // namespace zolvane
